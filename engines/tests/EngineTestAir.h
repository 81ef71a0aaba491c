#pragma once
// The air state of a record on the ground at sea level, as the atmosphere writes it, with the
// bleed manifolds at ambient pressure (no start air) and the buses powered as the Power action does.
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

inline void SetSeaLevelOnGround(GenericSimSharedMemory& record)
{
    AircraftStateArea& a = record.aircraftState;
    a.staticPressure = Units::kIsaSeaLevelPressure;
    a.airDensity = 1.225;
    a.staticAirTemperatureCelsius = 15.0;
    a.bleedLeftManifoldPressure = Units::kIsaSeaLevelPressure;
    a.bleedRightManifoldPressure = Units::kIsaSeaLevelPressure;
    a.onGround = 1;
    for (int bus = 0; bus <= 8; ++bus)
        a.electricalBuses[bus].powered = 1;
}
