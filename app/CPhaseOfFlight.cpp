#include "app/CPhaseOfFlight.h"

CPhaseOfFlight::CPhaseOfFlight(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

CPhaseOfFlight::~CPhaseOfFlight() = default;

void CPhaseOfFlight::Update(double dt)
{
    Trace("CPhaseOfFlight::Update", dt);
}
