#pragma once
// Stand-in for the pneumatic system (built, never stepped) until its subsystem is built: it keeps the record
// and accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_PneumaticSystem : public PlaceholderModel
{
public:
    explicit KWP0001_02_PneumaticSystem(GenericSimSharedMemory* record);
    ~KWP0001_02_PneumaticSystem();

    KWP0001_02_PneumaticSystem(const KWP0001_02_PneumaticSystem&) = delete;
    KWP0001_02_PneumaticSystem& operator=(const KWP0001_02_PneumaticSystem&) = delete;
};
