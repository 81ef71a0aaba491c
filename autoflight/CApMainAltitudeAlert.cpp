// The channel's altitude alert: the flag is raised between 250 ft and 1000 ft from the altitude target,
// approaching it, or having left it after capture; never on the glide slope or in the final approach.
#include "autoflight/CApMain.h"

#include "core/RevisionRegistry.h"

#include <cmath>

namespace {

const char kSourceRevision[] =
    "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-007 CApMainAltitudeAlert.cpp $Revision: 1.2 $";

} // namespace

void RegisterApMainAltitudeAlertVersion()
{
    AddRevision(kSourceRevision);
}

// Leaves the channel uncaptured, so AltitudeAlert returns true until the aircraft comes within 150
// ft of the target.
void CApMain::ResetAltitudeAlert()
{
    alertCaptureDirection = false;
    alertCaptured = false;
    alertLastTarget = 0.0;
}

// Sets the alert flag in the block and returns whether the target is uncaptured or left far
// behind. The early exit leaves the capture state and the last target as they were.
bool CApMain::AltitudeAlert()
{
    APDataBlock& b = block;
    const int pitch = b.activePitchMode;
    if (!b.baroAltitudeValid || pitch == CApMode::kPitchGlideSlopeCapture ||
        pitch == CApMode::kPitchGlideSlope || pitch == CApMode::kPitchFinal) {
        b.altitudeAlert = false;
        return false;
    }
    // Positive with the target above. In a climb, 600 ft to go raises the flag, 200 ft clears it,
    // and below 150 ft the capture is taken with the upward direction.
    const double d = b.selectedAltitude - b.baroAltitude;
    const bool band = d > 0.0 ? (d >= kAlertInnerBand && d < kAlertOuterBand)
                              : (d > -kAlertOuterBand && d <= -kAlertInnerBand);
    if (d > -kAlertCaptureBand && d < kAlertCaptureBand && !alertCaptured) {
        alertCaptureDirection = d > 0.0;
        alertCaptured = true;
    }
    bool deviation = false;
    bool beyond = true;
    if (alertCaptured) {
        if (alertCaptureDirection) {
            deviation = d >= -kAlertOuterBand && d < -kAlertInnerBand;
            beyond = d < -kAlertOuterBand;
        } else {
            deviation = d > kAlertInnerBand && d <= kAlertOuterBand;
            beyond = d > kAlertOuterBand;
        }
    }
    b.altitudeAlert = band || deviation;
    // The flag above still used the old capture; the next step may capture the new target. The
    // comparison is with the previous step, so a change of 100 ft (30.48 m) drops the capture.
    if (std::fabs(alertLastTarget - b.selectedAltitude) > kAlertTargetChange) {
        alertCaptureDirection = false;
        alertCaptured = false;
    }
    alertLastTarget = b.selectedAltitude;
    if (beyond) {
        alertCaptured = false;
    }
    return beyond;
}
