#pragma once
// Stand-in for the weight-and-balance computer until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_Wbc : public PlaceholderModel
{
public:
    explicit KWP0001_02_Wbc(GenericSimSharedMemory* record);
    ~KWP0001_02_Wbc();

    KWP0001_02_Wbc(const KWP0001_02_Wbc&) = delete;
    KWP0001_02_Wbc& operator=(const KWP0001_02_Wbc&) = delete;

    void Update(double dt);
    double GetCentreOfGravity() const;
};
