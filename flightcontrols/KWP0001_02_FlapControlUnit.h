#pragma once
// Stand-in for the slat/flap control unit until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_FlapControlUnit : public PlaceholderModel
{
public:
    explicit KWP0001_02_FlapControlUnit(GenericSimSharedMemory* record);
    ~KWP0001_02_FlapControlUnit();

    KWP0001_02_FlapControlUnit(const KWP0001_02_FlapControlUnit&) = delete;
    KWP0001_02_FlapControlUnit& operator=(const KWP0001_02_FlapControlUnit&) = delete;

    void Update(double dt);
    // The flap lever state as text; the stand-in has none and says "XXX".
    const char* GetFlapText() const { return "XXX"; }
};
