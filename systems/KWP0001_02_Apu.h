#pragma once
// Stand-in for the APU (built, never stepped) until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_Apu : public PlaceholderModel
{
public:
    explicit KWP0001_02_Apu(GenericSimSharedMemory* record);
    ~KWP0001_02_Apu();

    KWP0001_02_Apu(const KWP0001_02_Apu&) = delete;
    KWP0001_02_Apu& operator=(const KWP0001_02_Apu&) = delete;

    static void RegisterVersion();
};
