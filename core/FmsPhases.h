#pragma once
// The flight phases as the FMS numbers them: the record's fmsPhase, the FMC
// data block's FmsPhase and the autoflight's FMGS phase.
namespace FmsPhases {
inline constexpr int kUndeterminedPhase = 0;
inline constexpr int kPreflightPhase = 1;
inline constexpr int kTakeOffPhase = 2;
inline constexpr int kClimbPhase = 3;
inline constexpr int kCruisePhase = 4;
inline constexpr int kDescentPhase = 5;
inline constexpr int kApproachPhase = 6;
inline constexpr int kGoAroundPhase = 7;
inline constexpr int kDonePhase = 8;
} // namespace FmsPhases
