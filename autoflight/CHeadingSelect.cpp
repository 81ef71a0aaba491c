/*
 * Steers to a heading with a command made of the heading error less a filtered yaw-rate term,
 * limited to 30 degrees either way. Update follows the selected heading, while UpdateHold freezes
 * the present one through a latch and then runs the same law. The latch stays set until Update is
 * called with a first step.
 */
#include "autoflight/CHeadingSelect.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-020 CHeadingSelect.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-020 CHeadingSelect.h $Revision: 1.1 $";

constexpr double kYawRateLag = 0.25;   // s
constexpr double kCommandLimit = 30.0; // deg

// Yaw-damping factor over calibrated airspeed (m/s).
constexpr double kSpeeds[] = {120.0, 160.0, 200.0, 240.0, 300.0, 350.0, 400.0};
constexpr double kFactors[] = {1.3, 1.2, 1.0, 1.0, 0.9, 0.8, 0.6};
const LfiArray kSpeedAxis{kSpeeds, 7};
const LfiArray kSpeedFactors{kFactors, 7};

} // namespace

CHeadingSelect::CHeadingSelect()
    : CApBase(kSourceRevision, kHeaderRevision), yawRateFilter(kYawRateLag),
      speedGainTable(&kSpeedAxis, &kSpeedFactors)
{
    yawRateFilter.Reset(0.0);
}

void CHeadingSelect::Initialise()
{
    if (sharedRecord == nullptr)
        return;
    sharedRecord->options.headingErrorGain = kHeadingErrorGain;
    sharedRecord->options.headingYawRateGain = kYawRateGain;
    sharedRecord->options.headingSpareGain = kSpareGain;
}

bool CHeadingSelect::CanEngage() const
{
    return dataBlock != nullptr && dataBlock->stdAltitudeValid && dataBlock->verticalSpeedValid;
}

double CHeadingSelect::HeadingError(double target, double heading)
{
    // The FCU gives 0 .. 360, the IRS -180 .. 180 or 0 .. 360; each is brought into -180 .. 180 once, and
    // an error of exactly 180 is kept as it is.
    double h = heading;
    if (h > 180.0)
        h -= 360.0;
    else if (h < -180.0)
        h += 360.0;
    // One correction is enough, as a selection from 0 to 360 cannot fall below -180. Target 350
    // and heading 10 become -10 and 10, an error of -20; target 170 and heading -170 differ by
    // 340, which the wrap below also turns into -20.
    double t = target;
    if (t > 180.0)
        t -= 360.0;
    double e = t - h;
    if (e > 180.0)
        e -= 360.0;
    else if (e < -180.0)
        e += 360.0;
    return e;
}

double CHeadingSelect::Update(bool firstStep)
{
    if (dataBlock == nullptr)
        return 0.0;
    if (firstStep) {
        holdLatch = false;
        yawRateFilter.Reset(dataBlock->yawRate);
    }
    if (!holdLatch)
        targetHeading = dataBlock->selectedHeading;

    const double e = HeadingError(targetHeading, dataBlock->heading);
    const double y = yawRateFilter.Filter(dataBlock->yawRate, dataBlock->deltaTime);
    const double k = speedGainTable.Lookup(dataBlock->calibratedAirspeed);

    // The constants stand in when there is no record, so the law still gives a command.
    double errorGain = kHeadingErrorGain;
    double yawGain = kYawRateGain;
    if (sharedRecord != nullptr) {
        errorGain = sharedRecord->options.headingErrorGain;
        yawGain = sharedRecord->options.headingYawRateGain;
    }
    // The speed factor scales the yaw damping alone: at 160 m/s it is 1.2, at 400 m/s 0.6.
    return Clamp(-kCommandLimit, e * errorGain - y * yawGain * k, kCommandLimit);
}

double CHeadingSelect::UpdateHold(bool firstStep)
{
    if (dataBlock == nullptr)
        return 0.0;
    if (firstStep) {
        targetHeading = dataBlock->heading;
        holdLatch = true;
        yawRateFilter.Reset(dataBlock->yawRate);
    }
    // The first step is not passed on, because Update would then clear the latch and replace the
    // held heading with the selected one.
    return Update(false);
}
