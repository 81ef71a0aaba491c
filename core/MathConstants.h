#pragma once

// Numeric constants of the maths library, with the exact values the models
// were tuned with (9.8065 m/s^2 is the system's gravity, not 9.80665).
namespace MathConstants {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;
inline constexpr double kGravity = 9.8065;

} // namespace MathConstants
