#pragma once
// The world grid table: four quadrants (0 north-west, 1 south-west, 2 south-east,
// 3 north-east) of 18 longitude rows by 9 latitude columns of 10 degrees.

struct WorldGridEntry
{
    int surfaceType;
    double magVar; // degrees, east positive, at the cell's corner nearest the equator and meridian
};

extern const WorldGridEntry kWorldGrid[4][18][9];
