#pragma once
// What the route manager calls on the performance manager of its plan. The
// performance manager implements it; the route manager holds it without owning it.

class PerformanceManagerInterface
{
public:
    // Fuel at the hold exit and the exit time, from the extra fuel.
    virtual void ComputeTimeToExit() = 0;
    // Clears a step line (0..3) and retargets its waypoints to the altitude (m);
    // failed tells a sequenced step that did not take place.
    virtual void ClearStep(int line, double altitude, bool failed) = 0;

protected:
    ~PerformanceManagerInterface() = default;
};
