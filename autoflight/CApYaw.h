#pragma once
// The yaw output law of one autopilot channel: the yaw command and the rudder-trim command for the flight
// controls, and the flight director's yaw bar, by the yaw mode (runway align, roll-out). Without a yaw mode
// the bar is stowed (-90).
#include "autoflight/CApBase.h"
#include "core/EngineeringFilter.h"

class CApYaw : public CApBase
{
public:
    // Yaw modes of the block.
    static constexpr int kNoYawMode = 0;
    static constexpr int kRunwayAlign = 1;
    static constexpr int kRollOut = 2;
    static constexpr int kNotAssigned = 3;

    CApYaw();
    ~CApYaw() override = default;

    // Stows the bar: lagged command -45 with the filter at 45.
    void Reset();
    void Update(double command, double dt);

    double GetLaggedCommand() const { return laggedCommand; }
    double GetRudderTrimIntegrator() const { return rudderTrimIntegrator; }

private:
    EngineeringFilter fdYawFilter;
    double laggedCommand = 0.0;
    double rudderTrimIntegrator = 0.0;
};
