#pragma once
// The A/THR mode of the step, chosen from the engagement flags, the thrust-lever positions and
// detents, the engines and the flight state; alpha floor and the thrust lock after a
// disconnection come first.
#include "autoflight/autothrust/CAtBase.h"
#include "core/KW_Remember.h"
#include "core/Units.h"

class CAtMode : public CAtBase
{
public:
    static constexpr double kAlphaFloorHoldTime = 4.0; // s of A FLOOR after alpha floor ends
    static constexpr int kFlexLimit = 70;              // degrees C: FLEX below
    static constexpr double kIdleN1 = 18.0;            // %
    static constexpr double kRetardHeight = 20.0 * Units::kFoot; // m, 20 ft
    static constexpr double kLockedLeverMove = 1.0;    // lever units (sum of both)

    CAtMode();

    // The mode code of the step; while it runs the block still holds the previous step's.
    int Update();

    double GetLockedLeverSum() const { return m_lockedLeverSum; }
    double GetAlphaFloorHoldTime() const { return m_alphaFloorHoldTime; }

private:
    void UpdateLeverFlags();
    bool ThrustLimitRequested() const;
    bool RetardRequired() const;
    bool AirDataValid() const;
    int ThrustMode(bool flexAvailable) const;

    KW_Remember m_active;
    double m_lockedLeverSum = 0.0;
    double m_alphaFloorHoldTime = 0.0;
};
