#pragma once
// Stand-in for the engine container until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_Engines : public PlaceholderModel
{
public:
    explicit KWP0001_02_Engines(GenericSimSharedMemory* record);
    ~KWP0001_02_Engines();

    KWP0001_02_Engines(const KWP0001_02_Engines&) = delete;
    KWP0001_02_Engines& operator=(const KWP0001_02_Engines&) = delete;

    static void RegisterVersion();
    void Update(double dt);
};
