#pragma once
// Stand-in for the hydraulic systems (built, never stepped) until its subsystem is built: it keeps the record
// and accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_HydraulicSystem : public PlaceholderModel
{
public:
    explicit KWP0001_02_HydraulicSystem(GenericSimSharedMemory* record);
    ~KWP0001_02_HydraulicSystem();

    KWP0001_02_HydraulicSystem(const KWP0001_02_HydraulicSystem&) = delete;
    KWP0001_02_HydraulicSystem& operator=(const KWP0001_02_HydraulicSystem&) = delete;
};
