#pragma once
// Stand-in for the lights (built, never stepped) until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_Lights : public PlaceholderModel
{
public:
    explicit KWP0001_02_Lights(GenericSimSharedMemory* record);
    ~KWP0001_02_Lights();

    KWP0001_02_Lights(const KWP0001_02_Lights&) = delete;
    KWP0001_02_Lights& operator=(const KWP0001_02_Lights&) = delete;
};
