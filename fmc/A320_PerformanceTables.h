#pragma once

#include "fmc/A330_PerformanceTables.h"

// The A320 table set: the same object over the A320 weight axis and the A320
// climb, descent and fuel-burn families.
class A320_PerformanceTables : public A330_PerformanceTables
{
public:
    // Indices of the A320 set's tables where they differ from the A330 set's.
    enum A320Table
    {
        kA320FirstClimbRate = 10,
        kA320FirstDescentRate = 13,
        kA320ConfigurationSpeed = 17,
        kA320FirstFuelBurn = 18,
        kA320ClimbCas = 22,
        kA320CruiseCas = 23,
        kA320DescentCas = 24,
        kA320TableCount = 25
    };

    A320_PerformanceTables();
};
