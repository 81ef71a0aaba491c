#pragma once
// The fly-by turn between two legs: the angle between them, the side and the
// radius flown. Courses and angles in degrees, speeds in m/s, radii in metres.

inline constexpr int kTurnLeft = 0;
inline constexpr int kTurnRight = 1;

// The included angle between the outbound and the inbound course (180 for a
// leg straight on) and the side of the turn; false, with neither written, for
// a course change within 1.1 degrees or a reversal.
bool TurnAngle(double outbound, double inbound, double* includedAngle, int* direction);
// At a bank of three times the included angle, at most 30 degrees, plus 250 m
// and at most 75 km; 0 below 1 m/s or 0.1 degree of bank.
double TurnRadius(double includedAngle, double speed);
