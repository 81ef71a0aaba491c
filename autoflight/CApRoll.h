#pragma once
// The roll output law of one autopilot channel: passes the active roll mode's bank command (degrees) to
// the flight controls and builds the flight director's roll bar from the bank error. The bar is removed (90)
// with no roll mode or in steep bank.
#include "autoflight/CApBase.h"
#include "core/EngineeringFilter.h"

class CApRoll : public CApBase
{
public:
    static constexpr double kBarRemoved = 90.0;
    static constexpr double kA320RollGainFactor = 0.75;
    static constexpr double kRollGainFactor = 1.0;

    CApRoll();
    ~CApRoll() override = default;

    // Publishes the fit's roll gain factor (for the flight controls of the A320 fit).
    void SetFitGain();
    void Update(double command, double dt);

private:
    EngineeringFilter fdRollFilter;
};
