#pragma once
// The compiled-in maps of the generic turbofan: breakpoints and values of each one-dimensional map.
#include "core/Lfi.h"

struct SimpleEngineMap
{
    LfiArray Axis;
    LfiArray Data;
};

namespace SimpleEngineMaps {

extern const SimpleEngineMap kN1Tla;          // lever command % -> N1 demand %
extern const SimpleEngineMap kN2Tla;          // lever command % -> N2 demand %
extern const SimpleEngineMap kN1Acceleration; // N1 % -> N1 spool rate, rpm/s
extern const SimpleEngineMap kN2Acceleration; // N1 % -> N2 spool rate, rpm/s
extern const SimpleEngineMap kStarter;        // N1 % -> starter spool rate, rpm/s
extern const SimpleEngineMap kMinFuelFlow;    // air density kg/m^3 -> minimum fuel flow, kg/h
extern const SimpleEngineMap kEgt;            // N1 % -> EGT above outside air, deg C

} // namespace SimpleEngineMaps
