#include "systems/KWP0001_02_HydraulicSystem.h"

KWP0001_02_HydraulicSystem::KWP0001_02_HydraulicSystem(GenericSimSharedMemory* record)
    : PlaceholderModel(record)
{
}

KWP0001_02_HydraulicSystem::~KWP0001_02_HydraulicSystem() = default;
