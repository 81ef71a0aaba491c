#pragma once
// One recorded point of the aircraft track.
struct TrackSample
{
    double longitude = 0.0; // degrees
    double latitude = 0.0;  // degrees
    double value = 0.0;     // not written by the track recorder
};
