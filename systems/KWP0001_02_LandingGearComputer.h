#pragma once
// Stand-in for the landing-gear computer (built, never stepped) until its subsystem is built: it keeps the
// record and accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_LandingGearComputer : public PlaceholderModel
{
public:
    explicit KWP0001_02_LandingGearComputer(GenericSimSharedMemory* record);
    ~KWP0001_02_LandingGearComputer();

    KWP0001_02_LandingGearComputer(const KWP0001_02_LandingGearComputer&) = delete;
    KWP0001_02_LandingGearComputer& operator=(const KWP0001_02_LandingGearComputer&) = delete;
};
