/*
 * Flies the transition from a climb or descent to the selected altitude. CaptureCondition compares
 * the altitude error with a distance that grows with vertical speed and reports when the
 * transition may start. Update then turns the remaining error into a shrinking target for the
 * channel's V/S object, and IsCaptured tells when the altitude is reached. CaptureCondition
 * subtracts deltaTime from its hold-off timers at each call, so it must run once per model step,
 * during ALT HOLD too.
 */
#include "autoflight/CAltAcquire.h"
#include "core/Units.h"

#include "autoflight/APDataBlock.h"
#include "autoflight/CVerticalSpeed.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-001 CAltAcquire.cpp $Revision: 1.7 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-001 CAltAcquire.h $Revision: 1.3 $";

constexpr double kSpareGain = 0.15;
constexpr double kRecaptureHoldOff = 10.0;         // s out of ALT HOLD before a capture near the altitude
constexpr double kChangeHoldOff = 2.0;             // s after a change of the altitude target
constexpr double kCaptureDistanceGain = 3.0;       // m per (m/s)^2
constexpr double kDeadBand = 5.0;                  // m
constexpr double kMaximumCaptureDistance = 1200.0 * Units::kFoot;
constexpr double kForcedCaptureSquare = 4389.12;   // m^2, within 66.25 m
constexpr double kCapturedBand = 20.0 * Units::kFoot; // m, 20 ft
constexpr double kTimeConstant = 15.0;             // s
constexpr double kMinimumVs = 200.0 * Units::kFoot / 60.0; // m/s, 200 ft/min

constexpr int kPitchVerticalSpeed = 1;
constexpr int kPitchFpa = 2;
constexpr int kPitchAltHold = 3;
constexpr int kPitchAltAcquire = 4;

constexpr int kLineSize = sizeof OptionsArea::dataScreenLines[0];
constexpr int kFirstDebugLine = 9; // +94650

} // namespace

CAltAcquire::CAltAcquire() : CApBase(kSourceRevision, kHeaderRevision) {}

void CAltAcquire::Initialise()
{
    if (sharedRecord)
        sharedRecord->options.altAcquireSpareGain = kSpareGain;
}

bool CAltAcquire::CaptureCondition()
{
    if (!dataBlock)
        return false;
    const APDataBlock& block = *dataBlock;
    const int pitchMode = block.activePitchMode;
    const double dt = block.deltaTime;
    const double error = block.selectedAltitude - block.baroAltitude;

    if (pitchMode == kPitchAltHold)
        recaptureTimer = kRecaptureHoldOff;
    recaptureTimer -= dt;
    // The hold-off keeps a target that is being turned through the present altitude from starting
    // a capture. A capture already running (mode 4) is not interrupted by it.
    if (block.selectedAltitude != lastSelectedAltitude)
        changeTimer = kChangeHoldOff;
    changeTimer -= dt;
    lastSelectedAltitude = block.selectedAltitude;
    if (changeTimer > 0.0 && pitchMode != kPitchAltAcquire)
        return false;

    // The distance grows with the square of the speed: 10 m/s gives 300 m. From about 11 m/s the
    // 1200 ft limit (365.76 m) decides instead.
    const double distance = kCaptureDistanceGain * block.verticalSpeed * block.verticalSpeed;
    const bool descending = (pitchMode == kPitchVerticalSpeed && block.selectedVerticalSpeed < 0.0) ||
                            (pitchMode == kPitchFpa && block.selectedFlightPathAngle < 0.0);
    const bool climbing = (pitchMode == kPitchVerticalSpeed && block.selectedVerticalSpeed > 0.0) ||
                          (pitchMode == kPitchFpa && block.selectedFlightPathAngle > 0.0);
    const bool other = pitchMode != kPitchVerticalSpeed && pitchMode != kPitchFpa;
    bool capture;
    // A negative error means the target is below. At 10 m/s and 250 m above it, -250 + 300 is
    // positive, so a descending V/S captures; a V/S selected upwards does not.
    if (error < -kDeadBand)
        capture = error + distance > 0.0 && error > -kMaximumCaptureDistance && (descending || other);
    else if (error > kDeadBand)
        capture = error - distance < 0.0 && error < kMaximumCaptureDistance && (climbing || other);
    else
        capture = recaptureTimer < 0.0;
    // In level flight the distance above is 0, so this test lets modes other than V/S and FPA
    // capture nearby. It also overrides the recapture timer.
    forcedCapture = error * error < kForcedCaptureSquare && other;
    return capture || forcedCapture;
}

bool CAltAcquire::IsCaptured()
{
    if (!dataBlock)
        return false;
    const double error = dataBlock->selectedAltitude - dataBlock->baroAltitude;
    // Written at every call, captured or not. The first step of CAltHold::Update adds it to the
    // standard altitude.
    dataBlock->captureResidual = error;
    return std::fabs(error) < kCapturedBand;
}

double CAltAcquire::Update(bool firstStep)
{
    if (!dataBlock)
        return 0.0;
    APDataBlock& block = *dataBlock;
    if (firstStep) {
        entryVs = std::fabs(block.verticalSpeed);
        // Taking the smaller value keeps the floor from exceeding the entry speed, which is the
        // ceiling.
        minimumVs = entryVs < kMinimumVs ? entryVs : kMinimumVs;
        if (sharedRecord)
            block.captureFcuAltitude = sharedRecord->autoflight.fcuAltitude * 100.0 * Units::kFoot;
    }
    const double error = block.selectedAltitude - block.baroAltitude;
    // The error is removed with a 15 s time constant, never faster than the entry vertical speed,
    // and never slower than 200 ft/min (or the entry speed) until the capture completes.
    targetVs = Clamp(-entryVs, error / kTimeConstant, entryVs);
    // With an entry at 10 m/s, an error of 300 m asks for 20 and gets 10, 75 m gives 5, and 9 m
    // gives 0.6, raised to 1.016.
    if (error < 0.0)
        targetVs = std::min(targetVs, -minimumVs);
    else
        targetVs = std::max(targetVs, minimumVs);
    CVerticalSpeed* verticalSpeedMode = block.objects.verticalSpeed;
    return verticalSpeedMode ? verticalSpeedMode->Command(targetVs) : 0.0;
}

void CAltAcquire::WriteDebugLines()
{
    if (!sharedRecord)
        return;
    char(&lines)[20][kLineSize] = sharedRecord->options.dataScreenLines;
    BoundedFormat(lines[kFirstDebugLine], kLineSize, "Bleed   %5.2f", bleed);
    BoundedFormat(lines[kFirstDebugLine + 1], kLineSize, "Tgt Vs  %5.2f", targetVs);
    BoundedFormat(lines[kFirstDebugLine + 2], kLineSize, "Entry   %5.2f", entryVs);
    BoundedFormat(lines[kFirstDebugLine + 3], kLineSize, "Forced  %c", forcedCapture ? 'Y' : 'N');
}
