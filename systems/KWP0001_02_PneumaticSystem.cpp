#include "systems/KWP0001_02_PneumaticSystem.h"

KWP0001_02_PneumaticSystem::KWP0001_02_PneumaticSystem(GenericSimSharedMemory* record)
    : PlaceholderModel(record)
{
}

KWP0001_02_PneumaticSystem::~KWP0001_02_PneumaticSystem() = default;
