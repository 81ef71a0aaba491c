#pragma once

// Sees every model call of an executive's schedule in order, with its time step
// (a flag argument as 1 or 0); tests check the schedules through it.
class ScheduleObserver
{
public:
    virtual ~ScheduleObserver() = default;
    virtual void OnModelCall(const char* operation, double timeStep) = 0;

    static void Note(ScheduleObserver* observer, const char* operation, double timeStep)
    {
        if (observer)
            observer->OnModelCall(operation, timeStep);
    }
};
