#pragma once
// SRS: the speed reference of the take-off (pitch mode 9) and go-around (pitch mode 10) phases, flown on
// the level-change law, always on the calibrated airspeed. It also gives the channel its two targets:
// V2 + 10 kt for the take-off (when the FMC gives V2 and managed speed) and the go-around speed.
#include "autoflight/CLvlChange.h"

class CSrs : public CLvlChange
{
public:
    CSrs();

    // The target speed (m/s), kept within 0 .. 2000.
    void SetTargetSpeed(double speed);
    double GetTargetSpeed() const { return srsTarget; }
    // The SRS step on the target speed; returns the pitch command (degrees).
    double Update(bool firstStep);
    bool CanContinueTakeOff() const;
    bool CanContinueGoAround() const;

    // The take-off target (m/s): V2 + 10 kt with a valid V2 and managed speed, else the selected speed.
    double TakeOffTargetSpeed() const;
    // The go-around target (m/s): the present CAS kept between the VLS and the VLS plus 25 kt with both
    // engines up (15 kt otherwise). The VLS is that of the direct law while an AP is engaged, else that
    // of the normal law; the CAS stands in for a VLS the flight controls do not publish.
    double GoAroundSpeed() const;

private:
    double srsTarget = 0.0;
};
