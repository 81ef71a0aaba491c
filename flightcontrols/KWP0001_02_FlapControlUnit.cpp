#include "flightcontrols/KWP0001_02_FlapControlUnit.h"

KWP0001_02_FlapControlUnit::KWP0001_02_FlapControlUnit(GenericSimSharedMemory* record)
    : PlaceholderModel(record)
{
}

KWP0001_02_FlapControlUnit::~KWP0001_02_FlapControlUnit() = default;

void KWP0001_02_FlapControlUnit::Update(double dt)
{
    Trace("KWP0001_02_FlapControlUnit::Update", dt);
}
