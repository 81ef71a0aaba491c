#pragma once
// Stand-in for the doors (built, never stepped) until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class Doors : public PlaceholderModel
{
public:
    explicit Doors(GenericSimSharedMemory* record);
    ~Doors();

    Doors(const Doors&) = delete;
    Doors& operator=(const Doors&) = delete;
};
