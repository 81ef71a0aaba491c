#pragma once
// Stand-in for the AFCS (two autopilot and flight-director channels) until its subsystem is built: it keeps
// the record and accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class CAfcs : public PlaceholderModel
{
public:
    explicit CAfcs(GenericSimSharedMemory* record);
    ~CAfcs();

    CAfcs(const CAfcs&) = delete;
    CAfcs& operator=(const CAfcs&) = delete;

    void Update(double dt);
};
