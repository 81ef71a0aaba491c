#pragma once
// The numbers of the data-bus signals (0..126), one name each. The bus tables give most of
// them a type and a name text; the others carry values without a table entry.

namespace bussignal {

// Air data computers, bus 1.
constexpr int kAdc270Valid = 0;

// Inertial reference units, bus 1.
constexpr int kSideslip = 13;        // no table entry
constexpr int kAngleOfAttack = 14;   // no table entry
constexpr int kFlightPathAngle = 15; // no table entry
constexpr int kVertAccel = 16;
constexpr int kLatitude = 17;
constexpr int kLongitude = 18;
constexpr int kVerticalSpeed = 19; // no table entry
constexpr int kYaw = 20;
constexpr int kPitch = 21;
constexpr int kRoll = 22;
constexpr int kGroundSpeed = 23;
constexpr int kPitchRate = 24;
constexpr int kRollRate = 25;
constexpr int kYawRate = 26;
constexpr int kLongAccel = 27;
constexpr int kLatAccel = 28;
constexpr int kTrack = 29;
constexpr int kIruDiscrete271 = 30;

// Flight control computers, bus 4.
constexpr int kElevatorSurface = 31;
constexpr int kAileronSurface = 32;
constexpr int kRudderSurface = 33;
constexpr int kStabPosition = 34;
constexpr int kApPitchSync = 35;
constexpr int kApRollSync = 36;
constexpr int kFccDiscrete270 = 38;

// Air data computers, bus 1.
constexpr int kAltitude = 40;
constexpr int kAltitudeStd = 41;
constexpr int kBaroSet = 42;
constexpr int kMach = 43;
constexpr int kVcas = 44;
constexpr int kTat = 45;
constexpr int kOat = 46;
constexpr int kAltRate = 47;
constexpr int kVtas = 48;

// Slat/flap control units, buses 3 and 4.
constexpr int kFlapLeft = 51;
constexpr int kFlapRight = 52;
constexpr int kSlatLeft = 53;
constexpr int kSlatRight = 54;
constexpr int kFlapSetting = 55;

// Landing-gear control unit, bus 3.
constexpr int kLgDiscrete272 = 56;

// Engines, bus 3.
constexpr int kN1 = 60;
constexpr int kN2 = 61;
constexpr int kEgt = 62;
constexpr int kFuelFlow = 63;
constexpr int kFuelUsed = 64;
constexpr int kVibN1 = 65;
constexpr int kVibN2 = 66;
constexpr int kOilTemperature = 67;
constexpr int kOilPressure = 68;
constexpr int kOilQuantity = 69;
constexpr int kN1Predict = 70;
constexpr int kEprPredict = 71; // no table entry
constexpr int kEpr = 72;        // no table entry
constexpr int kN3 = 73;         // no table entry
constexpr int kVibN3 = 74;      // no table entry

// Flight management, bus 2.
constexpr int kFmsTargetAltitude = 76;
constexpr int kFmsTargetSpeed = 77;
constexpr int kFmsTargetHeading = 78;
constexpr int kFmsTargetVs = 79;
constexpr int kFmsCourse = 80;
constexpr int kFmsDeviation = 81;
constexpr int kFmc270Discrete = 87;

// Fuel system, bus 3.
constexpr int kTotalFuelQuantity = 91;
constexpr int kQtyOutL = 92;
constexpr int kQtyMidL = 93;
constexpr int kQtyInnerL = 94;
constexpr int kQtyCentre = 95;
constexpr int kQtyTail = 97;
constexpr int kQtyOutR = 98;
constexpr int kQtyMidR = 99;
constexpr int kQtyInnerR = 100;
constexpr int kFmu270 = 101;
constexpr int kFmu271 = 102;
constexpr int kFmu272 = 103;

// Radio altimeter, bus 1.
constexpr int kRadioAltitude = 116;

// Clock, bus 3: the simulated time of day in whole seconds.
constexpr int kClockTime = 118; // no table entry

// Weight and balance computer, bus 3.
constexpr int kWeight = 119;
constexpr int kCg = 120;

} // namespace bussignal
