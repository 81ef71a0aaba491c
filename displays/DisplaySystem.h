#pragma once
// Stand-in for the display management logic until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class DisplaySystem : public PlaceholderModel
{
public:
    explicit DisplaySystem(GenericSimSharedMemory* record);
    ~DisplaySystem();

    DisplaySystem(const DisplaySystem&) = delete;
    DisplaySystem& operator=(const DisplaySystem&) = delete;

    void Update(double dt);
};
