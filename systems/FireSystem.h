#pragma once
// Stand-in for the fire protection (built, never stepped) until its subsystem is built: it keeps the record
// and accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class FireSystem : public PlaceholderModel
{
public:
    explicit FireSystem(GenericSimSharedMemory* record);
    ~FireSystem();

    FireSystem(const FireSystem&) = delete;
    FireSystem& operator=(const FireSystem&) = delete;
};
