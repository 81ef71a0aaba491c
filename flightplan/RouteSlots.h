#pragma once
// The size of a flight plan: 250 numbered slots, of which an edit reaches
// slots 0..248 only.

inline constexpr int kMaxPlanWayPoints = 250;
inline constexpr int kMaxReachablePlanWayPoints = 249;
