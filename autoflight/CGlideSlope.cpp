/*
 * Flies the glide slope by adding deviation, damping and integrator terms to the command of an
 * inner vertical-speed law. Update is the entry for the capture and restarts the law on its first
 * step; TrackLaw does the work in both phases and carries the fade-in, the lowest radio altitude
 * and the integrator from one step to the next. Initialise has to run first, as it writes the
 * gains that the law reads from the record.
 */
#include "autoflight/CGlideSlope.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-018 CGlideSlope.cpp $Revision: 1.8 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-018 CGlideSlope.h $Revision: 1.3 $";

constexpr double kDeviationGain = 1.5;
constexpr double kRateGain = 5.0;
constexpr double kIntegratorGain = 0.3;
constexpr double kRateTimeConstant = 1.0; // s, the washout's gain and time constant

constexpr double kNoRadioAltitude = 500000.0; // m
constexpr double kRadioGainHeight = 100.0;    // m: the deviation gain falls below it
constexpr double kBlendRate = 0.1;            // per second: the capture fades in over 10 s
constexpr double kPathAngle = -3.0;           // degrees
constexpr double kDeviationLimit = 30.0;      // degrees

constexpr double kIntegratorDeadBand = 0.02; // degrees
constexpr double kIntegratorBleed = 0.25;    // per second
constexpr double kIntegratorLimit = 2.0;

constexpr double kCaptureDeviation = 0.25; // degrees
constexpr double kCompleteDeviation = 0.1; // degrees
constexpr double kCompleteTime = 5.0;      // s
constexpr int kGlideSlopeMode = 7;
constexpr int kLocCaptureMode = 8;
constexpr int kLocTrackMode = 7;

} // namespace

CGlideSlope::CGlideSlope()
    : CApBase(kSourceRevision, kHeaderRevision),
      deviationRateFilter(EngineeringFilter::Washout, kRateTimeConstant, kRateTimeConstant),
      minRadioAltitude(kNoRadioAltitude)
{
}

bool CGlideSlope::SetUp(APDataBlock* block, GenericSimSharedMemory* record, int s)
{
    CApBase::SetUp(block, record, s);
    return innerVs.SetUp(block, record, s);
}

// Leaves the deviation-rate filter and the last deviation as they are; the filter is reset in
// Initialise. The very large minimum lets the first valid radio altitude take its place.
void CGlideSlope::ResetLaw()
{
    minRadioAltitude = kNoRadioAltitude;
    integrator = 0.0;
    radioGain = 1.0;
    blend = 0.0;
    captureTimer = 0.0;
}

void CGlideSlope::Initialise()
{
    if (sharedRecord) {
        sharedRecord->options.glideSlopeDeviationGain = kDeviationGain;
        sharedRecord->options.glideSlopeRateGain = kRateGain;
        sharedRecord->options.glideSlopeIntegratorGain = kIntegratorGain;
    }
    deviationRateFilter = EngineeringFilter(EngineeringFilter::Washout, kRateTimeConstant, kRateTimeConstant);
    deviationRateFilter.Reset(0.0);
    ResetLaw();
    // The inner object keeps the record pointer its three-argument set-up gave it.
    innerVs.SetUp(dataBlock, side);
    innerVs.Initialise();
}

bool CGlideSlope::IsAvailable() const
{
    return dataBlock && dataBlock->glideSlopeValid;
}

bool CGlideSlope::CaptureCondition() const
{
    if (!dataBlock)
        return false;
    const APDataBlock& b = *dataBlock;
    const bool localiser = b.activeRollMode == kLocTrackMode || b.activeRollMode == kLocCaptureMode;
    const bool near = b.glideSlopeDeviation > -kCaptureDeviation && b.glideSlopeDeviation < kCaptureDeviation;
    // Once G/S is the active mode the deviation no longer counts, so an excursion beyond 0.25
    // degrees does not end the condition, but losing the signal or the localiser mode does.
    return b.glideSlopeValid && localiser && (near || b.activePitchMode == kGlideSlopeMode);
}

bool CGlideSlope::IsCaptureInProgress()
{
    const double dt = dataBlock ? dataBlock->deltaTime : 0.0;
    return OffDelayTimer(std::fabs(lastDeviation) > kCompleteDeviation, kCompleteTime, captureTimer, dt);
}

double CGlideSlope::Update(bool firstStep)
{
    if (firstStep)
        ResetLaw();
    return TrackLaw();
}

void CGlideSlope::StepIntegrator(double input, double dt)
{
    // Inside the dead band the integrator first bleeds off towards zero.
    if (std::fabs(input) < kIntegratorDeadBand) {
        // The bleed outweighs the input in the dead band, at 0.25 per second against less than
        // 0.02 * 0.3 = 0.006 per second, so a small steady deviation cannot build up the
        // integrator.
        if (integrator >= 0.0)
            integrator -= kIntegratorBleed * dt;
        else
            integrator += kIntegratorBleed * dt;
    }
    integrator += input * dt * sharedRecord->options.glideSlopeIntegratorGain;
    integrator = Clamp(-kIntegratorLimit, integrator, kIntegratorLimit);
}

double CGlideSlope::TrackLaw()
{
    // StepIntegrator relies on this test, as it uses the record without one of its own.
    if (!dataBlock || !sharedRecord)
        return 0.0;
    APDataBlock& b = *dataBlock;
    const double dt = b.deltaTime;
    blend = Clamp(0.0, blend + kBlendRate * dt, 1.0);
    if (!b.radioAltitudeValid) {
        radioGain = 1.0;
    } else {
        // Never rises again during the approach.
        minRadioAltitude = std::fmin(minRadioAltitude, b.radioAltitude);
        // A lowest reading of 40 m gives a gain of 0.4, which stays if the height goes back up to
        // 60 m. An invalid reading gives 1.0 for as long as it lasts but keeps the minimum.
        radioGain = Clamp(0.0, minRadioAltitude / kRadioGainHeight, 1.0);
    }
    // Half faded in, the path is 1.5 degrees down: at 70 m/s that asks for about -1.83 m/s,
    // against -3.66 m/s when fully faded in.
    const double pathVs = b.trueAirspeed * std::sin(kPathAngle * blend * MathConstants::kDegToRad);
    const double vsCommand = innerVs.Command(pathVs);

    lastDeviation = -static_cast<double>(b.glideSlopeDeviation);
    const double deviation = Clamp(-kDeviationLimit, lastDeviation, kDeviationLimit) * blend;
    // The filter takes the deviation with its own sign while the proportional part uses the
    // negated one, which is why the total subtracts the rate term. The rate is neither faded in
    // nor scaled by the radio altitude.
    const double rate = deviationRateFilter.Filter(b.glideSlopeDeviation, dt);
    StepIntegrator(deviation, dt);

    const double proportional = deviation * radioGain * sharedRecord->options.glideSlopeDeviationGain;
    const double damping = rate * sharedRecord->options.glideSlopeRateGain;
    const double total = proportional + vsCommand - damping + integrator;

    // The debug page's "CMD" shows the inner V/S command and its "TGT" the total.
    b.modeProportional = proportional;
    b.modeDamping = damping;
    b.modeCommand = vsCommand;
    b.modeTarget = total;
    b.modeActual = b.glideSlopeDeviation;
    b.modeIntegral = integrator;
    return total;
}
