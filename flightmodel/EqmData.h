#pragma once

// The inputs, state and results of the equations of motion that its parts
// (moments, attitude, earth and body axes) share. SI units; body axes x forward,
// y right, z down; earth axes north, east, down.
struct EqmData
{
    // Inputs, set by the owner before each update.
    double lift = 0.0; // wind axes
    double drag = 0.0;
    double sideForce = 0.0;
    double engineForce[3] = {}; // body axes X, Y, Z
    double gearForce[3] = {};
    double aeroRollingMoment = 0.0; // about stability axes
    double aeroPitchingMoment = 0.0;
    double aeroYawingMoment = 0.0; // about stability axes
    double gearMoment[3] = {};     // body axes L, M, N
    double engineMoment[3] = {};
    double cosAlpha = 1.0; // resolves the aerodynamic terms: the previous step's angle of attack
    double sinAlpha = 0.0;

    // Mass properties of the step, copied from the inertia.
    double ixx = 0.0;
    double iyy = 0.0;
    double izz = 0.0;
    double ixz = 0.0;
    double mass = 0.0;
    double weight = 0.0;

    double dt = 0.0;

    // Attitude, as the direction-cosine integrator gives it.
    double rollRate = 0.0; // Euler angle rates, rad/s
    double headingRate = 0.0;
    double pitchRate = 0.0;
    double roll = 0.0;    // -pi .. pi
    double heading = 0.0; // 0 .. 2 pi
    double pitch = 0.0;   // -pi/2 .. pi/2
    double cosPitch = 1.0;
    double cosRoll = 1.0;
    double cosHeading = 1.0;
    double sinPitch = 0.0;
    double sinRoll = 0.0;
    double sinHeading = 0.0;
    double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}; // earth to body, row by row

    // Body rates, from the moments part.
    double p = 0.0;
    double q = 0.0;
    double r = 0.0;

    // Working forces of the step, body axes.
    double aeroForce[3] = {};
    double aeroMoment[3] = {};
    double gravity[3] = {};
    double totalForce[3] = {}; // aerodynamic + undercarriage + engine
    double specificForce[3] = {};

    // Earth axes.
    double velocity[3] = {}; // north, east, down
    double acceleration[3] = {};
    double groundSpeed = 0.0;

    // Body axes, ground-relative.
    double u = 0.0;
    double v = 0.0;
    double w = 0.0;
    double uDot = 0.0;
    double vDot = 0.0;
    double wDot = 0.0;
    double nz = 0.0; // g

    // Air data.
    double windNed[3] = {};
    double airVelocityNed[3] = {};
    double airVelocityBody[3] = {};
    double trueAirspeed = 0.0;
    double alpha = 0.0;
    double alphaRate = 0.0;
    double beta = 0.0;
    double betaRate = 0.0;
    double gamma = 0.0;

    double altitude = 0.0;
    double downVelocity = 0.0;
};
