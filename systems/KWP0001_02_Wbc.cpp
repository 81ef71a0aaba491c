#include "systems/KWP0001_02_Wbc.h"

KWP0001_02_Wbc::KWP0001_02_Wbc(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

KWP0001_02_Wbc::~KWP0001_02_Wbc() = default;

void KWP0001_02_Wbc::Update(double dt)
{
    Trace("KWP0001_02_Wbc::Update", dt);
}

double KWP0001_02_Wbc::GetCentreOfGravity() const
{
    return 0.0;
}
