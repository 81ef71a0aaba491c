#pragma once
// The fixed conversion factors of the MCDU pages. The FMC data holds SI
// units; the pages show and take feet, knots, nautical miles, degrees, inches
// of mercury and thousands of pounds.
namespace McduUnits {

inline constexpr double kFeetToMetres = 0.3048000000012192;
inline constexpr double kMetresToFeet = 3.280839895;
inline constexpr double kKnotsToMetresPerSecond = 0.5144456333854638;
inline constexpr double kMetresPerSecondToKnots = 1.94384;
inline constexpr double kNmToMetres = 1851.60413505;
inline constexpr double kMetresToNm = 0.0005400722438832728;
inline constexpr double kRadiansToDegrees = 57.29577951308232;
inline constexpr double kInHgToHpa = 3386.535810922933 / 100.0;
// Thousands of pounds per tonne, for the pound option of the weight displays.
inline constexpr double kPoundsPerKilogram = 2.204622622;

} // namespace McduUnits
