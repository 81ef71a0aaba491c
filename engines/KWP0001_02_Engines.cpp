#include "engines/KWP0001_02_Engines.h"

KWP0001_02_Engines::KWP0001_02_Engines(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

KWP0001_02_Engines::~KWP0001_02_Engines() = default;

// A stand-in has no revision strings of its own.
void KWP0001_02_Engines::RegisterVersion() {}

void KWP0001_02_Engines::Update(double dt)
{
    Trace("KWP0001_02_Engines::Update", dt);
}
