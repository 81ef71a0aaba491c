/*
 * Provides the take-off and go-around speed references and flies the chosen one through the
 * inherited speed law. The target functions only compute a value; it takes effect once
 * SetTargetSpeed has stored it and Update has passed it on.
 */
#include "autoflight/CSrs.h"

#include "autoflight/APDataBlock.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-025 CSrs.cpp $Revision: 1.4 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-025 CSrs.h $Revision: 1.2 $";

constexpr double kMaximumTarget = 2000.0;               // m/s
constexpr double kTakeOffIncrement = 10.0 * Units::kKnotLegacy; // m/s, 10 kt above V2
constexpr double kBothEnginesMargin = 12.86114083;      // m/s, 25 kt
constexpr double kOneEngineMargin = 7.716684501;        // m/s, 15 kt
constexpr int kBothEnginesRunning = 2;

} // namespace

CSrs::CSrs() : CLvlChange(kSourceRevision, kHeaderRevision) {}

void CSrs::SetTargetSpeed(double speed)
{
    // The minimum and maximum speeds of the data block are applied later, in SpeedError, so even a
    // target of 0 is flown as the minimum speed.
    srsTarget = Clamp(0.0, speed, kMaximumTarget);
}

double CSrs::Update(bool firstStep)
{
    // machMode keeps its constructed value: SRS always flies the calibrated airspeed.
    return SpeedLaw(srsTarget, 0.0, firstStep);
}

bool CSrs::CanContinueTakeOff() const
{
    if (!dataBlock)
        return false;
    const APDataBlock& b = *dataBlock;
    return b.calibratedAirspeedValid && b.speedTrendValid && b.verticalSpeedValid && b.v2SpeedValid;
}

bool CSrs::CanContinueGoAround() const
{
    if (!dataBlock)
        return false;
    const APDataBlock& b = *dataBlock;
    return b.calibratedAirspeedValid && b.trueAirspeedValid && b.speedTrendValid && b.verticalSpeedValid;
}

double CSrs::TakeOffTargetSpeed() const
{
    if (!dataBlock)
        return 0.0;
    const APDataBlock& b = *dataBlock;
    return b.v2SpeedValid && b.managedSpeed ? b.v2Speed + kTakeOffIncrement : b.selectedSpeed;
}

double CSrs::GoAroundSpeed() const
{
    if (!dataBlock || !sharedRecord)
        return 0.0;
    const APDataBlock& b = *dataBlock;
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    const double cas = b.calibratedAirspeed;
    // With the CAS as base the clamp below returns the CAS itself, so a missing VLS simply holds
    // the present speed.
    const double direct = af.vlsDirect > 0.0 ? af.vlsDirect : cas;
    const double normal = af.vlsNormal > 0.0 ? af.vlsNormal : cas;
    const bool apEngaged = af.autopilot1Engaged != 0 || af.autopilot2Engaged != 0;
    const double base = apEngaged ? direct : normal;
    const double margin = b.engineN1State == kBothEnginesRunning ? kBothEnginesMargin : kOneEngineMargin;
    // For a VLS of 70 m/s and both engines running, a CAS of 75 is kept, 90 is cut to 82.86 and 65
    // is raised to 70. Otherwise the upper end is 77.72.
    return Clamp(base, cas, base + margin);
}
