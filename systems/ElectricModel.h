#pragma once
// Stand-in for the electrical network (built, never stepped) until its subsystem is built: it keeps the
// record and accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class ElectricModel : public PlaceholderModel
{
public:
    explicit ElectricModel(GenericSimSharedMemory* record);
    ~ElectricModel();

    ElectricModel(const ElectricModel&) = delete;
    ElectricModel& operator=(const ElectricModel&) = delete;

    static void RegisterVersion();
};
