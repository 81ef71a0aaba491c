#pragma once
// Stand-in for the radio altimeters until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_RadioAltimeter : public PlaceholderModel
{
public:
    explicit KWP0001_02_RadioAltimeter(GenericSimSharedMemory* record);
    ~KWP0001_02_RadioAltimeter();

    KWP0001_02_RadioAltimeter(const KWP0001_02_RadioAltimeter&) = delete;
    KWP0001_02_RadioAltimeter& operator=(const KWP0001_02_RadioAltimeter&) = delete;

    void Update(double dt);
};
