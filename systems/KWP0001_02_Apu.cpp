#include "systems/KWP0001_02_Apu.h"

KWP0001_02_Apu::KWP0001_02_Apu(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

KWP0001_02_Apu::~KWP0001_02_Apu() = default;

// A stand-in has no revision strings of its own.
void KWP0001_02_Apu::RegisterVersion() {}
