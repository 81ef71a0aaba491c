#pragma once
// A reposition on the ground, handed to the run-state manager.
struct GroundReposition
{
    double latitude = 0.0;  // degrees north (request type 3)
    double longitude = 0.0; // degrees east (request type 4)
    double heading = 0.0;   // degrees (request type 5)
    double altitude = 0.0;  // m (request type 1)
    double fuel = 0.0;      // kg on board; carried, not requested
    double trim = -99.0;    // stabiliser trim (request type 11), requested only above -20
};
