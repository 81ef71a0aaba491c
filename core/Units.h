#pragma once

// Unit conversion factors, each defined once; the models hold SI units (the
// angle and gravity constants are in MathConstants.h). The exact international
// factors come first. The legacy ones after them are the trainer's own: its
// pages, data files, tables and texts were made with them, so they stay.
namespace Units {

inline constexpr double kFoot = 0.3048;          // m per ft
inline constexpr double kKnot = 1852.0 / 3600.0; // m/s per kt
inline constexpr double kNm = 1852.0;            // m per NM
inline constexpr double kZeroCelsius = 273.15;   // K at 0 degrees C

// The standard atmosphere at sea level and the gas constant of its air.
inline constexpr double kIsaSeaLevelPressure = 101325.0;   // Pa
inline constexpr double kIsaSeaLevelPressureHpa = 1013.25; // hPa
inline constexpr double kIsaSeaLevelTemperature = 288.15;  // K
inline constexpr double kIsaSeaLevelDensity = 1.225;       // kg/m3
inline constexpr double kAirGasConstant = 287.05;          // J/(kg K)

// Feet shown from metres x 3.280839895 (pages, displays, logs, the terrain and
// airport files); 0.3048000000012192 m per ft where those parse feet back.
inline constexpr double kFeetPerMetreLegacy = 3.280839895;
inline constexpr double kFootLegacy = 1.0 / kFeetPerMetreLegacy;
// The system display pages show the cabin altitude and landing elevation, and
// the descent monitor log its altitudes, in feet from metres x 3.28084.
inline constexpr double kFeetPerMetreShortLegacy = 3.28084;
// Vertical speeds shown in ft/min from m/s x 196.848 (the PFD, the system
// display pages and the FMGS debug pages).
inline constexpr double kFpmPerMpsLegacy = 196.848;
// Knots shown from m/s x 1.94384; 0.5144456333854638 m/s per kt where knots are
// entered or set (MCDU, FCU, air data, performance tables).
inline constexpr double kKnotsPerMpsLegacy = 1.94384;
inline constexpr double kKnotLegacy = 1.0 / kKnotsPerMpsLegacy;
// The flight controls turn their stall speed tables from knots with this
// rounded factor.
inline constexpr double kKnotAlphaSpeedsLegacy = 0.5144456334; // m/s per kt
// The nautical mile of 1851.60413505 m, one minute of arc of the destination
// point, in which the route, the pages and the displays measure distances.
inline constexpr double kNmPerMetreLegacy = 0.0005400722438832728;
inline constexpr double kNmLegacy = 1.0 / kNmPerMetreLegacy;
// The FMS publishes the entered V1, VR and V2 with this rounded factor.
inline constexpr double kKnotTakeoffSpeedsLegacy = 0.51444566; // m/s per kt
// The inch of mercury of the baro setting and the MCDU's QNH entries.
inline constexpr double kPascalsPerInHgLegacy = 3386.535810922933;
inline constexpr double kHpaPerInHgLegacy = kPascalsPerInHgLegacy / 100.0;
// The baro knob shows a hPa setting in inches of mercury with this factor.
inline constexpr double kInHgPerHpaLegacy = 0.0295287;
// The pound option of the weight displays and entries.
inline constexpr double kPoundsPerKilogramLegacy = 2.204622622;

} // namespace Units
