#pragma once
// Stand-in for the thrust-lever box until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class ThrottleBox : public PlaceholderModel
{
public:
    explicit ThrottleBox(GenericSimSharedMemory* record);
    ~ThrottleBox();

    ThrottleBox(const ThrottleBox&) = delete;
    ThrottleBox& operator=(const ThrottleBox&) = delete;

    static void RegisterVersion();
    void Update(double dt);
};
