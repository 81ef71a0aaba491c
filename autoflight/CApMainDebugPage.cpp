// The channel's pitch-law trace and its page of the data-screen page area: the pitch mode laws, the yaw
// build-up and the course-tracking laws. Every line is a bounded text of at most 23 characters.
#include "autoflight/CApMain.h"

#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-008 CApMainDebugPage.cpp $Revision: 1.1 $";

// Taken from the record's own line array, so the bounded writes on this page follow the size of
// that storage.
constexpr int kLineSize = sizeof OptionsArea::dataScreenLines[0];
constexpr int kYawModeTextSize = 20;

// The texts are at most 12 characters, which fits the 20-character buffer of WriteYawView.
// kNotAssigned, which CApMode sets while the runway roll mode is active, has no case of its own
// and takes the default text.
const char* YawModeText(int mode)
{
    switch (mode) {
    case CApYaw::kNoYawMode:
        return "NO YAW MODE";
    case CApYaw::kRunwayAlign:
        return "RNWY_ALIGN";
    case CApYaw::kRollOut:
        return "NWS_ROLL_OUT";
    default:
        return "NOT ASSIGNED";
    }
}

} // namespace

void RegisterApMainDebugPageVersion()
{
    AddRevision(kSourceRevision);
}

// Does nothing until a record is set. The text lines are touched only while the selector shows
// this page, because the line area serves whichever page is selected.
void CApMain::WriteDebugPage()
{
    if (record == nullptr)
        return;
    OptionsArea& o = record->options;
    // The trace values are copied before the page test, so they stay current with another page
    // selected.
    o.apTraceModeProportional = block.modeProportional;
    o.apTraceModeDamping = block.modeDamping;
    o.apTracePitchIntegral = block.pitchIntegralTerm;
    o.apTraceModeTarget = block.modeTarget;
    o.apTraceModeActual = block.modeActual;
    o.apTracePitchDemand = block.pitchDemandCopy;
    if (o.dataScreenPage != kDebugPage)
        return;

    auto& lines = o.dataScreenLines;
    BoundedCopy(lines[0], "   AUTO  PILOT ", kLineSize);
    // An out-of-range sub-page is corrected in the record itself, not just for this view: 12 or -1
    // becomes 0. Sub-page 11 is accepted and shows the title alone.
    if (o.dataScreenSubPage < 0 || o.dataScreenSubPage > kDebugLastSubPage)
        o.dataScreenSubPage = 0;
    const int pitchMode = block.activePitchMode;
    switch (o.dataScreenSubPage) {
    case 0:
        BoundedCopy(lines[1], "STD:", kLineSize);
        WritePitchLawLines();
        break;
    case 1:
        BoundedCopy(lines[1], "LOC C LAW:", kLineSize);
        loc.WriteDebugLines(channelSide);
        break;
    case 2:
        WriteModeLawView("V/S C LAW", pitchMode == CApMode::kPitchVerticalSpeed);
        break;
    case 3:
        WriteModeLawView("LVL CHG", pitchMode == CApMode::kPitchLevelChange);
        break;
    case 4:
        // The capture phase has its own mode code, so this view reports the glide slope as not
        // active until tracking begins.
        WriteModeLawView("G/S", pitchMode == CApMode::kPitchGlideSlope);
        break;
    case 5:
        WriteModeLawView("ALT * LAW", pitchMode == CApMode::kPitchAltAcquire);
        // Runs after the common view, so where both write the same line the text of the acquire
        // law remains.
        altAcquire.WriteDebugLines();
        break;
    case 6:
        WriteModeLawView("FLT PATH ANGLE", pitchMode == CApMode::kPitchFlightPathAngle);
        break;
    case 7:
        WriteYawView();
        break;
    case 8:
        WriteCourseLawView(loc);
        break;
    case 9:
        WriteCourseLawView(nav);
        break;
    case 10:
        WriteCourseLawView(rollOut);
        break;
    default: // the title only
        break;
    }
}

void CApMain::WritePitchLawLines()
{
    auto& lines = record->options.dataScreenLines;
    BoundedFormat(lines[11], kLineSize, "Cp   %5.2f", block.pitchProportionalTerm);
    BoundedFormat(lines[12], kLineSize, "Ci   %5.2f", block.pitchIntegralTerm);
    BoundedFormat(lines[13], kLineSize, "Qdmp %5.2f", block.pitchRateTerm);
    BoundedFormat(lines[14], kLineSize, "ELV  %5.2f", block.pitchDemandCopy);
}

void CApMain::WriteModeLawView(const char* name, bool active)
{
    auto& lines = record->options.dataScreenLines;
    BoundedFormat(lines[1], kLineSize, "%s", name);
    // The longest name, FLT PATH ANGLE, makes an inactive text of 27 characters, more than a line
    // holds, so the bounded write is needed here.
    if (active)
        BoundedFormat(lines[10], kLineSize, "%s ACTIVE", name);
    else
        BoundedFormat(lines[10], kLineSize, "-%s NOT ACTIVE-", name);
    BoundedFormat(lines[3], kLineSize, "TGT  %5.2f", block.modeTarget);
    BoundedFormat(lines[4], kLineSize, "ACT  %5.2f", block.modeActual);
    BoundedFormat(lines[5], kLineSize, "PROP %5.2f", block.modeProportional);
    BoundedFormat(lines[6], kLineSize, "INT  %5.2f", block.modeIntegral);
    BoundedFormat(lines[7], kLineSize, "DMP  %5.2f", block.modeDamping);
    BoundedFormat(lines[8], kLineSize, "CMD  %5.2f", block.modeCommand);
    WritePitchLawLines();
}

// Follows the yaw path from the parts of the build-up, through the outputs in the block, to the
// rudder and nose wheel in the aircraft state, so that command and response can be compared on one
// page.
void CApMain::WriteYawView()
{
    auto& lines = record->options.dataScreenLines;
    const AircraftStateArea& a = record->aircraftState;
    char modeText[kYawModeTextSize];
    BoundedFormat(modeText, kYawModeTextSize, "%s", YawModeText(block.yawMode));
    BoundedCopy(lines[1], "YAW", kLineSize);
    BoundedCopy(lines[3], modeText, kLineSize);
    BoundedFormat(lines[4], kLineSize, "EasyOn...%5.2f", yawBuildUp.GetBlendFactor());
    BoundedFormat(lines[5], kLineSize, "C Law Cmd...%6.3f", yawBuildUp.GetBlendedCommand());
    BoundedFormat(lines[6], kLineSize, "E O Cmd...%6.3f", yawBuildUp.GetSideslipCommand());
    BoundedFormat(lines[7], kLineSize, "YAW CMD...%6.3f", yawBuildUp.GetTotalYawCommand());
    BoundedFormat(lines[9], kLineSize, "TRM CMD...%6.3f", block.rudderTrimCommand);
    BoundedFormat(lines[10], kLineSize, "CMD...%6.3f", block.yawCommandOut);
    BoundedFormat(lines[11], kLineSize, "FD...%6.3f", block.fdYawBar);
    // The factor turns the record's radians into degrees: 0.1 is shown as 5.730.
    BoundedFormat(lines[12], kLineSize, "Beta...%6.3f", a.eqmBeta * MathConstants::kRadToDeg);
    BoundedFormat(lines[13], kLineSize, "Rudder...%6.3f", a.rudderPosition);
    // The flight controls publish the rudder trim as whole degrees.
    BoundedFormat(lines[14], kLineSize, "Rdr Trim...%6.3f", static_cast<double>(a.rudderTrimWhole));
    BoundedFormat(lines[15], kLineSize, "NWS Cmd...%6.3f", a.noseWheelSteeringCommand);
    BoundedFormat(lines[16], kLineSize, "NWS ...%6.3f", a.noseWheelSteeringAngle);
}

// Takes the common base class, so the localiser, NAV and roll-out laws share one layout.
void CApMain::WriteCourseLawView(const CTrack& law)
{
    // Zeroed first, so a field that the law does not fill prints as 0 and not as leftover stack
    // contents.
    TrackLawDebugRecord d = {};
    law.GetDebugData(d);
    auto& lines = record->options.dataScreenLines;
    // The precision limits the read to the size of lawName, so a name that fills the array without
    // a terminating zero is not read past its end. The cast is needed because the star takes an
    // int.
    BoundedFormat(lines[1], kLineSize, "C LAW...%.*s", static_cast<int>(sizeof d.lawName), d.lawName);
    BoundedFormat(lines[2], kLineSize, "DEV...%5.2f", d.deviation);
    BoundedFormat(lines[3], kLineSize, "DEV LM...%5.2f", d.deviationLimit);
    BoundedFormat(lines[4], kLineSize, "DEV G...%5.2f", d.deviationGain);
    BoundedFormat(lines[5], kLineSize, "BM...%5.2f", d.deviationRate);
    BoundedFormat(lines[6], kLineSize, "DEV CMD... %5.2f", d.deviationCommand);
    BoundedFormat(lines[7], kLineSize, "CRS TGT...%5.2f", d.courseTarget);
    BoundedFormat(lines[8], kLineSize, "CRS...%5.2f", d.course);
    BoundedFormat(lines[9], kLineSize, "CRS ERR...%5.2f", d.courseError);
    BoundedFormat(lines[10], kLineSize, "CRS G...%5.2f", d.courseGain);
    BoundedFormat(lines[11], kLineSize, "CMD...%5.2f", d.command);
    BoundedFormat(lines[12], kLineSize, "CMD LM...%5.2f", d.commandLimit);
    BoundedFormat(lines[13], kLineSize, "CMD G... %5.2f", d.commandGain);
    BoundedFormat(lines[14], kLineSize, "CMD OUT... %5.2f", d.commandOut);
    BoundedFormat(lines[15], kLineSize, "CMD INTEG... %5.2f", d.integrator);
    BoundedFormat(lines[16], kLineSize, "CMD FINAL... %5.2f", d.commandFinal);
    BoundedFormat(lines[17], kLineSize, "IS LOC... %c", d.isLocLaw ? 'T' : 'F');
}
