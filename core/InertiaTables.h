#pragma once

// The compiled-in mass and inertia table: per aircraft three rows, for the
// loadings 0, 1 and 2.

struct InertiaRow
{
    double baseMass; // kg
    double ixx;      // kg m2, roll
    double iyy;      // kg m2, pitch
    double izz;      // kg m2, yaw
    double ixz;      // kg m2, product of inertia
};

struct InertiaTable
{
    const char* name;   // the designation, with its spaces
    InertiaRow rows[3]; // loadings 0, 1 and 2
};

enum class InertiaTableIndex
{
    B747_400,
    B737_700,
    A340_200,
    A330_200,
    A320_200,
    A321_200,
    A319_100,
    A318_100,
    N250_100
};

inline constexpr int kInertiaTableCount = 9;

extern const InertiaTable kInertiaTables[kInertiaTableCount];
