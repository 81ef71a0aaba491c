#include "systems/KWP0001_02_Irs.h"

KWP0001_02_Irs::KWP0001_02_Irs(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

KWP0001_02_Irs::~KWP0001_02_Irs() = default;

// A stand-in has no revision strings of its own.
void KWP0001_02_Irs::RegisterVersion() {}

void KWP0001_02_Irs::Update(double dt)
{
    Trace("KWP0001_02_Irs::Update", dt);
}
