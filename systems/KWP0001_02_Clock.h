#pragma once
// Stand-in for the cockpit clock until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_Clock : public PlaceholderModel
{
public:
    explicit KWP0001_02_Clock(GenericSimSharedMemory* record);
    ~KWP0001_02_Clock();

    KWP0001_02_Clock(const KWP0001_02_Clock&) = delete;
    KWP0001_02_Clock& operator=(const KWP0001_02_Clock&) = delete;

    void Update(double dt);
};
