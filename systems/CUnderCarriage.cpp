#include "systems/CUnderCarriage.h"

CUnderCarriage::CUnderCarriage(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

CUnderCarriage::~CUnderCarriage() = default;

void CUnderCarriage::Update(double dt)
{
    Trace("CUnderCarriage::Update", dt);
}
