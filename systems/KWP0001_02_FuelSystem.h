#pragma once
// Stand-in for the fuel system until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_FuelSystem : public PlaceholderModel
{
public:
    explicit KWP0001_02_FuelSystem(GenericSimSharedMemory* record);
    ~KWP0001_02_FuelSystem();

    KWP0001_02_FuelSystem(const KWP0001_02_FuelSystem&) = delete;
    KWP0001_02_FuelSystem& operator=(const KWP0001_02_FuelSystem&) = delete;

    void Update(double dt);
    double GetFuelOnBoard() const;
};
