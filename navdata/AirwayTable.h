#pragma once
// The points of one airway look-up, as the airways reader fills them and the pages keep
// copies of them (one table per airway line of the AIRWAYS page).

#include <cstdint>

struct AirwayPoint
{
    std::int32_t sequence; // -1: a slot emptied by a reset
    char ident[10];        // at most 9 characters
    double latitude;       // degrees
    double longitude;      // degrees
    bool marker;           // the line's tenth field begins with "h"
};

struct AirwayTable
{
    static constexpr int kMaxPoints = 200;

    std::int32_t lastIndex; // index of the last point stored
    std::int32_t region;    // region number, 1..11
    char ident[10];         // airway ident, at most 9 characters
    AirwayPoint points[kMaxPoints];
};
