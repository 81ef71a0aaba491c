#include "systems/KWP0001_02_Clock.h"

KWP0001_02_Clock::KWP0001_02_Clock(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

KWP0001_02_Clock::~KWP0001_02_Clock() = default;

void KWP0001_02_Clock::Update(double dt)
{
    Trace("KWP0001_02_Clock::Update", dt);
}
