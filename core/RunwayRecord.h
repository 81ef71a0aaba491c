#pragma once
// One runway end of the runway database, as the database and the pages that
// keep copies of it hold it.

struct RunwayRecord
{
    char airport[5]; // ICAO, at most 4 characters
    char runway[4];  // designator, at most 3 characters
    char ilsIdent[5];
    double length;       // m
    double ilsFrequency; // MHz
    double heading;      // degrees true; the runway is valid below 360
    double thresholdLatitude;
    double thresholdLongitude;
    double thresholdElevation; // m
};
