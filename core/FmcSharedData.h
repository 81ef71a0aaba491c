#pragma once
// The FMC data block of one flight plan, as far as the flight-plan file hands
// entries to it: the INIT A page's CRZ FL, FLT NBR and COST INDEX entries.
// The flight management computer completes the block with its own fields.

struct FmcTextEntry
{
    bool entered;
    bool changed;
    char text[25];
};

struct FmcFlightNumberEntry
{
    bool entered;
    bool changed;
    char text[8];
};

struct FmcIntEntry
{
    bool entered;
    bool changed;
    int value;
};

struct FmcSharedData
{
    FmcTextEntry CruiseFlightLevel; // "FLVL": the entry as typed
    FmcFlightNumberEntry FlightNumber;
    FmcIntEntry CostIndex; // 0..999
};
