#pragma once

#include <cstddef>

// An aircraft-state block laid out byte for byte as the record's aircraft-state
// area (400 bytes): the free body fills one as its output, to be copied whole
// into the record when it is the published model.
struct AircraftStateBlock
{
    double altitude;     // m
    double trueAirspeed; // m/s
    double flightPathAngle;
    double pitch; // rad
    double roll;
    double heading;
    double headingDegrees;
    double pitchDegrees;
    double rollDegrees;
    double alpha; // rad
    double beta;
    double northVelocity; // m/s
    double eastVelocity;
    double downVelocity;
    double downAcceleration; // m/s^2
    double normalLoadFactor; // g
    unsigned char spare0;
    unsigned char spare1;
    unsigned char pad0[6];
    double trimStabiliser;
    double trimThrust;
    double u, v, w; // m/s, body axes
    double uDot, vDot, wDot;
    double fx, fy, fz; // specific force, m/s^2
    double p, q, r;    // rad/s
    double pDot, qDot, rDot;
    double extra[4];     // written 0 by the equations of motion
    double unwritten[6]; // not written by the equations of motion
    double trueAirspeedKnots;
    double totalMass; // kg
    double weight;    // N
    int trimState;
    int pad1;
    double spare2;
    double groundSpeed; // m/s
};
static_assert(sizeof(AircraftStateBlock) == 400);
static_assert(offsetof(AircraftStateBlock, spare0) == 128);
static_assert(offsetof(AircraftStateBlock, trimStabiliser) == 136);
static_assert(offsetof(AircraftStateBlock, u) == 152);
static_assert(offsetof(AircraftStateBlock, p) == 224);
static_assert(offsetof(AircraftStateBlock, extra) == 272);
static_assert(offsetof(AircraftStateBlock, trueAirspeedKnots) == 352);
static_assert(offsetof(AircraftStateBlock, trimState) == 376);
static_assert(offsetof(AircraftStateBlock, groundSpeed) == 392);
