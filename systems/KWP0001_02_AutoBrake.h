#pragma once
// Stand-in for the autobrake (built, never stepped) until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_AutoBrake : public PlaceholderModel
{
public:
    explicit KWP0001_02_AutoBrake(GenericSimSharedMemory* record);
    ~KWP0001_02_AutoBrake();

    KWP0001_02_AutoBrake(const KWP0001_02_AutoBrake&) = delete;
    KWP0001_02_AutoBrake& operator=(const KWP0001_02_AutoBrake&) = delete;
};
