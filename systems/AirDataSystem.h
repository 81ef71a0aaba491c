#pragma once
// Stand-in for the air-data system until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class AirDataSystem : public PlaceholderModel
{
public:
    explicit AirDataSystem(GenericSimSharedMemory* record);
    ~AirDataSystem();

    AirDataSystem(const AirDataSystem&) = delete;
    AirDataSystem& operator=(const AirDataSystem&) = delete;

    static void RegisterVersion();
    void Update(double dt);
};
