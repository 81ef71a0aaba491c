/*
 * Builds the yaw command as the sum of a steering part chosen by the yaw mode and a sideslip part.
 * YawCommand runs once per step: it gets the steering part from ModeCommand, fades it in after a
 * mode change and then adds the result of SideslipYawCommand. The fade depends on values kept from
 * the step before.
 */
#include "autoflight/CApYawBuildUp.h"

#include "autoflight/APDataBlock.h"
#include "autoflight/CApYaw.h"
#include "autoflight/CRollOut.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-014 Yaw.cpp $Revision: 1.5 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-014 ApYawBuildUp.h $Revision: 1.1 $";

} // namespace

double CApYawBuildUp::notAssignedFactor = -1.0;

CApYawBuildUp::CApYawBuildUp() : CApBase(kSourceRevision, kHeaderRevision) {}

double CApYawBuildUp::ModeCommand(int mode, double rollOutGain)
{
    APDataBlock& b = *dataBlock;
    CRollOut* rollOut = b.objects.rollOut;
    // Still the mode of the last step, because YawCommand updates it only after this call.
    // Roll-out and the unassigned mode therefore pass true to the steering law on their first step
    // only.
    const int previous = previousYawMode;
    if (rollOut == nullptr) {
        return 0.0;
    }
    switch (mode) {
    case CApYaw::kRunwayAlign:
        rollOut->ClearOnLocaliser();
        return rollOut->SteeringLaw(previous != CApYaw::kRollOut, b.heading) * rollOutGain;
    case CApYaw::kRollOut:
        rollOut->SetOnLocaliser(previous != CApYaw::kRollOut);
        return rollOut->SteeringLaw(previous != CApYaw::kRollOut, b.heading) * rollOutGain;
    case CApYaw::kNotAssigned:
        rollOut->ClearOnLocaliser();
        return rollOut->SteeringLaw(previous != CApYaw::kNotAssigned, b.heading) * notAssignedFactor;
    default:
        return 0.0;
    }
}

double CApYawBuildUp::YawCommand(double dt, double sideslipGain, double sideslipRateGain, double rollOutGain)
{
    const int mode = dataBlock->yawMode;
    const double modeCommand = ModeCommand(mode, rollOutGain);
    if (mode != previousYawMode) {
        // The new mode fades in from what the old one gave at its last step.
        blendFactor = 0.0;
        // Taking the blended value, not the old mode's full command, avoids a jump when the mode
        // changes again in mid-fade.
        heldCommand = blendedCommand;
        previousYawMode = mode;
    }
    // The factor already grows in the step of the change: with dt 0.05 it is 0.2, so a new command
    // of 10 over a held 0 gives 2.
    blendFactor = Clamp(0.0, blendFactor + kBlendRate * dt, 1.0);
    blendedCommand = modeCommand * blendFactor + (1.0 - blendFactor) * heldCommand;
    if (mode != CApYaw::kRunwayAlign && mode != CApYaw::kRollOut && mode != CApYaw::kNotAssigned &&
        blendFactor >= 1.0) {
        // Without a yaw mode nothing is held once the fade is over.
        heldCommand = 0.0;
    }
    // Added after the blend, so a mode change does not fade the sideslip part.
    sideslipCommand = SideslipYawCommand(sideslipGain, sideslipRateGain);
    totalYawCommand = sideslipCommand + blendedCommand;
    return totalYawCommand;
}

double CApYawBuildUp::SideslipYawCommand(double sideslipGain, double sideslipRateGain) const
{
    const AircraftStateArea& a = sharedRecord->aircraftState;
    if (a.engine1Running == 0 && a.engine2Running == 0) {
        return 0.0;
    }
    const double beta = a.eqmBeta * MathConstants::kRadToDeg;
    const double betaRate = a.eqmBetaRate * MathConstants::kRadToDeg;
    const double command =
        Clamp(-kSideslipLimit, sideslipGain * beta - sideslipRateGain * betaRate, kSideslipLimit);
    const APDataBlock& b = *dataBlock;
    // The limit comes before the fade: a raw command of 30 at 5 m is cut to 20 and then halved to
    // 10. An invalid radio altitude gives full weight, unless the aircraft is on the ground.
    double heightFactor = b.radioAltitudeValid ? b.radioAltitude / kSideslipFadeHeight : 1.0;
    heightFactor = Clamp(0.0, heightFactor, 1.0);
    if (b.onGround) {
        heightFactor = 0.0;
    }
    return command * heightFactor;
}

bool CApYawBuildUp::IsRunwayAlignPossible() const
{
    const APDataBlock& b = *dataBlock;
    return b.radioAltitudeValid && b.radioAltitude < kRunwayAlignHeight && b.locValid &&
           std::fabs(AngleDifference(b.ilsCourse, b.heading)) < kRunwayAlignHeading;
}
