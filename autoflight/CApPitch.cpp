/*
 * Turns a pitch command into two outputs in the data block: a PI demand with rate damping and a
 * separately filtered flight director bar. The gains start at zero, so SetModeGains must have run
 * with a mode from 1 to 13 before Update gives more than the integrator. The two methods share the
 * integrator through pitchIntegratorHold, which Update writes at each step and SetModeGains reads
 * back.
 */
#include "autoflight/CApPitch.h"

#include "autoflight/APDataBlock.h"
#include "autoflight/CApInterface.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"

#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-011 ApPitch.cpp $Revision: 1.4 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-011 ApPitch.h $Revision: 1.2 $";

constexpr double kIntegratorLimit = 14.0;
// The bar is removed above this pitch until the attitude falls below the release value; the same downwards.
constexpr double kPitchUpSet = 25.0;
constexpr double kPitchUpRelease = 22.0;
constexpr double kPitchDownSet = -13.0;
constexpr double kPitchDownRelease = -10.0;

} // namespace

CApPitch::CApPitch()
    : CApBase(kSourceRevision, kHeaderRevision),
      fdPitchFilter(EngineeringFilter::Definition(EngineeringFilter::Lag, 0.5, 0.1, 0.1))
{
    fdPitchFilter.Reset(0.0);
}

void CApPitch::SetModeGains(int mode)
{
    APDataBlock& b = *dataBlock;
    if (mode < 1 || mode > 13) {
        b.pitchIntegratorHold = b.pitchSync + b.pitchAttitude;
    } else {
        integratorUpperLimit = kIntegratorLimit;
        integratorLowerLimit = -kIntegratorLimit;
        commandGain = 1.0;
        switch (mode) {
        case 2:  // FPA
        case 5:  // level change
        case 13: // final approach
            ki = 0.3;
            kp = 1.5;
            kq = 0.5;
            break;
        case 6: // glide slope
        case 7:
            ki = 0.5;
            kp = 2.0;
            kq = 0.5;
            break;
        default:
            ki = 0.3;
            kp = 1.5;
            kq = 1.0;
            break;
        }
    }
    // Between valid modes the integral carries on from the value in the hold, so that only the
    // gains change.
    integrator = b.pitchIntegratorHold;
}

void CApPitch::Update(double command, double dt)
{
    APDataBlock& b = *dataBlock;
    const double cosRoll = std::cos(b.rollAttitude * MathConstants::kDegToRad);
    // Equals 3 times the squared sine of the bank: 0 with wings level and 0.75 at 30 degrees, to
    // either side.
    const double turnCompensation = 3.0 * (1.0 - cosRoll * cosRoll);

    // Between the two values the latch keeps its state: at 24 degrees the bar stays on the way up
    // from 20, but is still removed on the way down from 26.
    if (b.pitchAttitude > kPitchUpSet) {
        pitchUpLatch = true;
    } else if (b.pitchAttitude < kPitchUpRelease) {
        pitchUpLatch = false;
    }
    if (b.pitchAttitude < kPitchDownSet) {
        pitchDownLatch = true;
    } else if (b.pitchAttitude > kPitchDownRelease) {
        pitchDownLatch = false;
    }
    const bool barRemoved = b.activePitchMode == 0 || b.bankAbove45 || pitchUpLatch || pitchDownLatch;

    const double barCommand =
        Clamp(CApInterface::GetPitchDownLimit(), (command + turnCompensation) * commandGain,
              CApInterface::GetPitchUpLimit());
    // The filter also runs while the bar is removed, so the bar returns at the current filtered
    // command.
    b.fdPitchBar = fdPitchFilter.Filter(barCommand, dt);
    if (barRemoved) {
        b.fdPitchBar = kBarRemoved;
    }

    // The turn compensation is not integrated. A command of 2 with ki 0.3 adds 0.06 in 0.1 s.
    integrator = Clamp(integratorLowerLimit, integrator + command * ki * dt, integratorUpperLimit);
    if (!b.apEngaged) {
        // Follows the elevator so that an engagement starts without a step.
        integrator = b.elevatorPosition;
    }

    const double proportional = (command + turnCompensation) * kp;
    const double damping = b.pitchRate * kq;
    b.pitchDemand = b.onGroundFor5s ? 0.0 : proportional + integrator - damping;

    b.pitchIntegratorHold = integrator;
    b.pitchIntegratorCopy = integrator;
    b.pitchProportionalTerm = proportional;
    b.pitchIntegralTerm = integrator;
    b.pitchRateTerm = damping;
    b.pitchDemandCopy = b.pitchDemand;
}
