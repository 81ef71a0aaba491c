#include "systems/KWP0001_02_LandingGearComputer.h"

KWP0001_02_LandingGearComputer::KWP0001_02_LandingGearComputer(GenericSimSharedMemory* record)
    : PlaceholderModel(record)
{
}

KWP0001_02_LandingGearComputer::~KWP0001_02_LandingGearComputer() = default;
