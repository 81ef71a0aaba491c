#pragma once
// Stand-in for the inertial reference system until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_Irs : public PlaceholderModel
{
public:
    explicit KWP0001_02_Irs(GenericSimSharedMemory* record);
    ~KWP0001_02_Irs();

    KWP0001_02_Irs(const KWP0001_02_Irs&) = delete;
    KWP0001_02_Irs& operator=(const KWP0001_02_Irs&) = delete;

    static void RegisterVersion();
    void Update(double dt);
};
