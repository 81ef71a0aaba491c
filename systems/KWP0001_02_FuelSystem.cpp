#include "systems/KWP0001_02_FuelSystem.h"

#include "core/record/GenericSimSharedMemory.h"

KWP0001_02_FuelSystem::KWP0001_02_FuelSystem(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

KWP0001_02_FuelSystem::~KWP0001_02_FuelSystem() = default;

void KWP0001_02_FuelSystem::Update(double dt)
{
    Trace("KWP0001_02_FuelSystem::Update", dt);
}

double KWP0001_02_FuelSystem::GetFuelOnBoard() const
{
    return GetRecord() ? static_cast<double>(GetRecord()->aircraftState.fuelOnBoard) : 0.0;
}
