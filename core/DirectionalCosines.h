#pragma once

#include "core/Angle.h"

// The attitude integrator of the flight model: the attitude as a quaternion,
// stepped from the body rates, with the direction-cosine matrix from the earth
// (north, east, down) axes to the body axes, the Euler angles with their sines
// and cosines, and the Euler angle rates. The quaternion is stored scalar
// first, then its yaw (z), pitch (y) and roll (x) components.
//
// Constructed with a zero quaternion: set it from angles before the first update.

struct BodyRates
{
    double p;        // roll rate, rad/s
    double q;        // pitch rate, rad/s
    double r;        // yaw rate, rad/s
    double timeStep; // s
};

struct AttitudeOutput
{
    double rollRate;    // rad/s
    double headingRate; // rad/s
    double pitchRate;   // rad/s
    double roll;        // rad
    double heading;     // rad, 0 to 2 pi
    double pitch;       // rad
    double cosPitch;
    double cosRoll;
    double cosHeading;
    double sinPitch;
    double sinRoll;
    double sinHeading;
};

class DirectionalCosines
{
public:
    DirectionalCosines();
    ~DirectionalCosines() = default;

    void SetOwner(void* owner) { owner_ = owner; }
    // Note the order: pitch, roll, heading (radians).
    void SetFromAngles(double pitch, double roll, double heading);
    void Update(const BodyRates& rates);
    void Extract(AttitudeOutput& out);
    // The 9 elements m11 ... m33, row by row.
    void GetMatrix(double out[9]) const;
    // The normalised quaternion, in the stored order.
    void GetQuaternion(double out[4]) const;
    void ClearQuaternion();

    double GetNormalisationError() const { return normError_; }

    static void RegisterVersion();

private:
    void Normalise();
    void MatrixFromQuaternion();

    void* owner_ = nullptr;
    Angle pitchAngle_;
    Angle rollAngle_;
    Angle headingAngle_;
    double timeStep_ = 0.0;
    double normError_ = 1.0;
    double normFactor_ = 1.0;
    double gain_ = 0.0;
    double p_ = 0.0;
    double q_ = 0.0;
    double r_ = 0.0;
    double quat_[4] = {}; // q0, qz, qy, qx
    double quatRate_[4] = {};
    double quatNorm_[4] = {};
    double m_[9] = {};
    double rollRate_ = 0.0;
    double headingRate_ = 0.0;
    double pitchRate_ = 0.0;
    double roll_ = 0.0;
    double heading_ = 0.0;
    double pitch_ = 0.0;
    double cosPitch_ = 1.0;
    double cosRoll_ = 1.0;
    double cosHeading_ = 1.0;
    double sinPitch_ = 0.0;
    double sinRoll_ = 0.0;
    double sinHeading_ = 0.0;
    double secPitch_ = 1.0;
};
