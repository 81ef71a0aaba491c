#pragma once
// A reposition in the air, handed to the run-state manager.
struct AirReposition
{
    double latitude = 0.0;  // degrees north (request type 3)
    double longitude = 0.0; // degrees east (request type 4)
    double heading = 0.0;   // degrees, heading or course (request type 5)
    double altitude = 0.0;  // m (request type 1); 5000 m or more repositions at cruise
    double fuel = 0.0;      // kg on board; carried, not requested
    double speed = 0.0;     // m/s (request type 2)
    double value6 = 0.0;    // request type 6
    double value7 = 0.0;    // request type 7
    double trim = 0.0;      // stabiliser trim (request type 11)
    double value8 = 0.0;    // request type 8
};
