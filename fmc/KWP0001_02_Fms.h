#pragma once
// Stand-in for the FMS system unit until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_Fms : public PlaceholderModel
{
public:
    explicit KWP0001_02_Fms(GenericSimSharedMemory* record);
    ~KWP0001_02_Fms();

    KWP0001_02_Fms(const KWP0001_02_Fms&) = delete;
    KWP0001_02_Fms& operator=(const KWP0001_02_Fms&) = delete;

    void Update(double dt);
};
