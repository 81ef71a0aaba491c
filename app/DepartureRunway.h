#pragma once
// The departure runway of the active flight plan: its first waypoint.
struct DepartureRunway
{
    double latitude = 0.0;  // degrees
    double longitude = 0.0; // degrees
    double heading = 0.0;   // degrees
};
