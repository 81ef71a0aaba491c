// The interface's output step: the channel's FMA cells, the altitude-alert flag and the FCU window
// requests; and the FCU section of a scenario.
#include "autoflight/APDataBlock.h"
#include "autoflight/CApInterface.h"
#include "core/Ini_File_Reader.h"
#include "core/NavFcns.h"
#include "core/ScenarioSection.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// 400 ft in the unit of the radio altitude it is compared with: 121.92 m. WriteCommonCell() needs
// the aircraft below this height before it shows LAND.
constexpr double kLandHeight = 400.0 * Units::kFoot;
// Half the width of the "at target" zone in AltitudeTargetDirection(), which therefore spans 20 m.
constexpr double kTargetBand = 10.0;        // m
constexpr double kDecelerateAltitude = 100; // m
constexpr double kDecelerateSpeed = 2.0;    // m/s
constexpr double kManTrimFlashTime = 9.0;   // s
constexpr double kMaxWindowSpeed = 1000.0;  // m/s
// Divides the two readings of a speed request. A Mach argument above this value goes to the window
// as Mach; anything lower, including the 0.0 passed by WriteOutputs(), selects the airspeed
// instead.
constexpr double kMachWindow = 0.4;
// Box timers count down in steps of 1/60 s; this keeps rounding from adding a step to the 10 s box.
constexpr double kTimerEpsilon = 1e-9;
constexpr int kFlashPeriod = 20;
constexpr int kFlashOn = 10;
// The longest narrow-cell text, "FINAL ALT CST", has 13 characters, so with its terminator it
// fills this size exactly. A longer mode text needs a larger cell as well as a larger constant.
constexpr int kCellTextSize = 14;
constexpr int kMessageCellTextSize = 28;

// Pitch and roll mode codes.
constexpr int kVs = 1;
constexpr int kFpa = 2;
constexpr int kAltHold = 3;
constexpr int kAltAcquire = 4;
constexpr int kLevelChange = 5;
constexpr int kGsCapture = 6;
constexpr int kGlideSlope = 7;
constexpr int kFlare = 8;
constexpr int kTakeOff = 9;
constexpr int kGoAround = 10;
constexpr int kAltHoldPb = 11;
constexpr int kVnav = 12;
constexpr int kFinal = 13;
// Roll codes reuse pitch numbers: 5 is kLevelChange in pitch but kNav here, 7 is kGlideSlope or
// kLoc, 13 is kFinal or kAppNav. Compare each constant only with the mode field of its own axis.
constexpr int kNav = 5;
constexpr int kLoc = 7;
constexpr int kAppNav = 13;
constexpr int kRollOutYaw = 2;

const char* const kBlanks19 = "                   ";
const char* const kBlanks18 = "                  ";

} // namespace

// The block this channel writes. sharedRecord is not checked here; WriteOutputs() does that before
// any cell is written.
FmaBlock* CApInterface::OwnFma() const
{
    return &sharedRecord->displayOutputs.fma[side];
}

FmaBlock* CApInterface::SourceFma() const
{
    return &sharedRecord->displayOutputs.fma[GetFmaSourceSide()];
}

// Codes 0 and 2 both select side 0, and an unlisted code keeps the present choice. Code 3 stores
// -1, which is no index into the fma array, so the cell writers take their side from
// GetFmaSourceSide() and not from the field.
void CApInterface::SetFmaSource(int code)
{
    switch (code) {
    case 0:
    case 2:
        fmaSourceSide = 0;
        break;
    case 1:
        fmaSourceSide = 1;
        break;
    case 3:
        fmaSourceSide = -1;
        break;
    default:
        break;
    }
}

// Writes to this side's block in both cases. When the source is the other side, the text and
// attribute passed in are ignored and the other side's cell is copied, so callers can build their
// text and run their box timers without knowing which side is shown.
void CApInterface::WriteCell(int index, const char* text, std::uint16_t attribute)
{
    FmaCell& cell = OwnFma()->cells[index];
    if (GetFmaSourceSide() != side) {
        const FmaCell& source = SourceFma()->cells[index];
        std::memcpy(cell.text, source.text, sizeof cell.text);
        cell.attribute = source.attribute;
        return;
    }
    BoundedCopy(cell.text, text, kCellTextSize);
    cell.attribute = attribute;
}

// Follows the same source rule as WriteCell(), for the common cell and the message cell.
void CApInterface::WriteWideCell(int index, const char* text, int textSize, std::uint16_t attribute)
{
    FmaWideCell& cell = OwnFma()->wide[index];
    if (GetFmaSourceSide() != side) {
        const FmaWideCell& source = SourceFma()->wide[index];
        std::memcpy(cell.text, source.text, sizeof cell.text);
        cell.attribute = source.attribute;
        return;
    }
    // Never past the cell, whatever size the caller gives.
    BoundedCopy(cell.text, text, std::min(textSize, static_cast<int>(sizeof cell.text)));
    cell.attribute = attribute;
}

// The last call in a step wins. WriteLateralArmed() sets the dot first, and WriteLateralActive()
// then overrides it for some modes; a mode that makes no call keeps the armed row's result.
void CApInterface::SetHeadingDot(bool on)
{
    if (fcuWindows != nullptr) {
        fcuWindows->headingManaged = on ? 1 : 0;
    }
}

// The order matters. The lateral armed row is written before the active row, which may take its
// text from it. WriteLateralActive() also runs before WriteCommonCell(), so the landDisplayed it
// tests is the one worked out in the previous step.
void CApInterface::WriteOutputs()
{
    if (sharedRecord == nullptr || dataBlock == nullptr) {
        return;
    }
    APDataBlock& b = *dataBlock;
    WriteVerticalArmed();
    WriteVerticalActive();
    WriteLateralArmed();
    WriteLateralActive();
    WriteCommonCell();
    WriteMessageCell();
    // Counted down before the speed resynchronisation below, so a request started in this step
    // keeps its full count until the next one.
    CountDownWindowRequests();
    sharedRecord->displayOutputs.pfd[side].altitudeFlash = b.altitudeAlert ? 1 : 0;

    // Acts on the rising edge, so a pulse that stays set for several steps synchronises the window
    // once and does not keep overwriting it.
    speedResyncDetector.SetBool(sharedRecord->autoflight.engagementPulse != 0);
    if (speedResyncDetector.RisingEdge()) {
        SynchroniseSpeedWindow(0.0, b.calibratedAirspeed);
    }
    // The counter runs from 0 to 20 and flashBit is true for 0 to 9. It is updated after the cells
    // are written, so the amber box uses the new value from the next step on.
    ++flashCounter;
    if (flashCounter > kFlashPeriod) {
        flashCounter = 0;
    }
    flashBit = flashCounter < kFlashOn;
}

bool CApInterface::IsConstraintAltitude() const
{
    return sharedRecord->autoflight.altitudeTargetKind == 1 && managedAltitudeSelected;
}

// Kinds 1 and 3 get their own wording only while the managed altitude is selected; otherwise they
// read plain ALT. The same rule holds in AltCaptureText(). Both return string literals, so the
// pointer stays valid after the call.
const char* CApInterface::AltText() const
{
    const int kind = sharedRecord->autoflight.altitudeTargetKind;
    if (kind == 1 && managedAltitudeSelected) {
        return "ALT CST ";
    }
    if (kind == 3 && managedAltitudeSelected) {
        return "ALT CRZ";
    }
    return "ALT";
}

const char* CApInterface::AltCaptureText() const
{
    const int kind = sharedRecord->autoflight.altitudeTargetKind;
    if (kind == 1 && managedAltitudeSelected) {
        return "ALT CST *";
    }
    if (kind == 3 && managedAltitudeSelected) {
        return "ALT CRZ *";
    }
    return "ALT *";
}

// True when the commanded vertical path leads towards the selected altitude. Selected 3000 m,
// aircraft at 2000 m and a positive V/S: above and climbing are both true, so the altitude will be
// met. With a negative V/S they differ and the result is false. A zero command counts as not
// climbing.
bool CApInterface::IsAltitudeAhead() const
{
    const APDataBlock& b = *dataBlock;
    const bool above = b.selectedAltitude > b.baroAltitude;
    const bool climbing = (b.activePitchMode == kVs && b.selectedVerticalSpeed > 0.0) ||
                          (b.activePitchMode == kFpa && b.selectedFlightPathAngle > 0.0);
    return above == climbing;
}

// Tells where the FCU altitude lies from the aircraft: 0 above, 1 below, 2 within 10 m, limits
// included. The FCU value is in hundreds of feet: 100 gives 10000 ft or 3048 m. At 3060 m the
// result is 1, since 3058 < 3060; at 3050 m it is 2; at 3030 m it is 0, since 3038 > 3030.
int CApInterface::AltitudeTargetDirection() const
{
    const double fcuAltitude = sharedRecord->autoflight.fcuAltitude * 100.0 * Units::kFoot;
    const double baro = dataBlock->baroAltitude;
    if (fcuAltitude + kTargetBand < baro) {
        return 1;
    }
    if (fcuAltitude - kTargetBand <= baro) {
        return 2;
    }
    return 0;
}

// Chooses the armed text from the active pitch mode first and the armed mode second, because the
// same armed mode reads differently according to what is being flown. A case that sets nothing
// writes an empty text, which clears the cell.
void CApInterface::WriteVerticalArmed()
{
    const APDataBlock& b = *dataBlock;
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    const int kind = af.altitudeTargetKind;
    const bool cst = IsConstraintAltitude();
    const bool gsArmed = b.armedPitchMode == kGlideSlope;
    const bool finalArmed = b.armedPitchMode == kFinal;
    const char* text = "";
    std::uint16_t attribute = kCyanCentred;

    // "G/S ALT", "FINAL ALT" or the ALT to be captured.
    auto altitudeOrApproach = [&]() {
        // Magenta marks a constraint altitude only in the combined texts; the plain ALT of this
        // branch stays cyan.
        if (gsArmed || finalArmed) {
            text = gsArmed ? "G/S ALT" : "FINAL ALT";
            attribute = cst ? kMagentaCentred : kCyanCentred;
        } else {
            text = "ALT";
            attribute = kCyanUnchanged;
        }
    };
    // For modes in which no altitude capture is to be announced. With neither approach mode armed
    // it leaves the text empty.
    auto approachOnly = [&]() {
        if (gsArmed) {
            text = "G/S";
        } else if (finalArmed) {
            text = "FINAL";
        }
    };

    switch (b.activePitchMode) {
    case 0:
    case kTakeOff:
        if (b.armedPitchMode == kVnav) {
            const float fmsAltitude = sharedRecord->mcduFms.takeOffAccelerationAltitude;
            // The altitude target comes first when it lies below the acceleration altitude, so ALT
            // is announced instead of CLB. The finite test matters for infinity, which would
            // otherwise pass the comparison.
            text = std::isfinite(fmsAltitude) && fmsAltitude > af.altitudeTarget ? "ALT" : "CLB";
            attribute = kind == 1 ? kMagentaUnchanged : kCyanUnchanged;
        }
        break;
    case kVs:
    case kFpa:
        if (IsAltitudeAhead()) {
            altitudeOrApproach();
        } else {
            approachOnly();
        }
        break;
    case kAltHold:
    case kAltAcquire:
    case kAltHoldPb:
        approachOnly();
        break;
    case kLevelChange:
    case kGoAround:
        altitudeOrApproach();
        break;
    case kVnav:
        switch (b.vnavSubMode) {
        case 2:
            // While this sub-mode holds an altitude of kind 1 or 2, the armed row tells what
            // follows, and that depends on which side of the aircraft the FCU altitude lies.
            // Example: FCU altitude above and glide slope armed gives "G/S CLB".
            if (kind == 1 || kind == 2) {
                const int direction = AltitudeTargetDirection();
                if (direction == 0) {
                    text = gsArmed ? "G/S CLB" : (finalArmed ? "FINAL CLB" : "CLB");
                } else if (direction == 1) {
                    text = gsArmed ? "G/S DES" : (finalArmed ? "FINAL DES" : "DES");
                } else {
                    text = gsArmed ? "G/S" : (finalArmed ? "FINAL" : " ");
                }
                attribute = kMagentaCentred;
            }
            break;
        case 3:
            if (gsArmed) {
                text = cst ? "G/S ALT CST" : "G/S ALT";
                attribute = cst ? kMagentaCentred : kCyanCentred;
            } else if (finalArmed) {
                text = cst ? "FINAL ALT CST" : "FINAL ALT";
                attribute = cst ? kMagentaCentred : kCyanCentred;
            }
            break;
        case 4:
        case 5:
            if (gsArmed || finalArmed) {
                text = gsArmed ? "G/S ALT" : "FINAL ALT";
                attribute = cst ? kMagentaCentred : kCyanCentred;
            } else {
                // The cruise wording is used only when the fit is not A320; the A320 shows plain
                // ALT for kind 3 as well.
                text = kind == 3 && !a320Fit ? "ALT CRZ" : "ALT";
                attribute = (kind == 1 || kind == 2) ? kMagentaUnchanged : kCyanUnchanged;
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    WriteCell(FmaBlock::Cell(FmaBlock::kVerticalColumn, 1), text, attribute);
}

// Besides choosing the text, this runs the white box. A mode change loads verticalBoxTimer, the
// box is drawn while time remains, and the timer is reduced after the test so that the step of the
// change already shows it.
void CApInterface::WriteVerticalActive()
{
    const APDataBlock& b = *dataBlock;
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    const char* text = "";
    std::uint16_t attribute = kGreenCentred;

    if (b.pitchModeChanged) {
        verticalBoxTimer = kBoxTime;
    }
    switch (b.activePitchMode) {
    case kVs:
    case kFpa: {
        const bool trkFpa = af.trkFpaSelected != 0;
        const bool excursion = IsSpeedExcursionPredicted(trkFpa);
        // During a predicted speed excursion the number disappears in one phase of the slow blink
        // and only the mode name stays.
        if (excursion && sharedRecord->blink.slow != 0) {
            BoundedCopy(verticalText, trkFpa ? " FPA" : " V/S", sizeof verticalText);
        } else {
            // The window's value: ft/min, or tenths of a degree with TRK/FPA.
            double window = af.fcuVerticalSpeed;
            // Converting a non-finite or out-of-range double to int is undefined in C++, so NaN
            // and infinity become 0 here and the size is limited next.
            if (!std::isfinite(window)) {
                window = 0.0;
            }
            // The limit also keeps the text inside the cell. The widest case is 99999 with
            // TRK/FPA: " FPA @+9999.9" has 13 characters and, with its terminator, fills the 14 of
            // a narrow cell.
            window = window > 99999.0 ? 99999.0 : (window < -99999.0 ? -99999.0 : window);
            if (trkFpa) {
                // The same window field serves both readings: -25 is shown as " FPA @-2.5", while
                // without TRK/FPA -1200 is shown as " V/S @-1200".
                BoundedFormat(verticalText, sizeof verticalText, " FPA @%+3.1f", window / 10.0);
            } else {
                BoundedFormat(verticalText, sizeof verticalText, " V/S @%+5d", static_cast<int>(window));
            }
        }
        text = verticalText;
        attribute = kGreenWithValue;
        // The amber box follows flashBit, not the blink flag that hides the number, so the two
        // flash independently.
        if (excursion && flashBit) {
            attribute |= kAmberBox;
        }
        break;
    }
    case kAltHold:
    case kAltHoldPb:
        text = AltText();
        break;
    case kAltAcquire:
        text = AltCaptureText();
        break;
    case kLevelChange:
        text = b.levelChangeClimb ? "OP CLB" : "OP DES";
        break;
    case kGsCapture:
        text = "G/S *";
        break;
    case kGlideSlope:
        text = "G/S";
        break;
    case kFlare:
        text = "FLARE";
        break;
    case kTakeOff:
    case kGoAround:
        text = "SRS";
        break;
    case kVnav:
        switch (b.vnavSubMode) {
        case 2:
            text = AltText();
            break;
        case 3:
            text = AltCaptureText();
            break;
        case 4:
        case 5:
            // Expedite changes the wording only in these two sub-modes; levelChangeClimb gives the
            // direction with or without it.
            if (b.expedite) {
                text = b.levelChangeClimb ? "EXP CLB" : "EXP DES";
            } else {
                text = b.levelChangeClimb ? "CLB" : "DES";
            }
            break;
        default:
            break;
        }
        break;
    default:
        // Replaces the time that a mode change in this same step has just loaded, so that going to
        // no mode does not box an empty cell.
        verticalBoxTimer = kNoBoxTime;
        break;
    }
    if (verticalBoxTimer > kTimerEpsilon) {
        attribute |= kWhiteBox;
    }
    verticalBoxTimer -= b.deltaTime;
    WriteCell(FmaBlock::Cell(FmaBlock::kVerticalColumn, 0), text, attribute);
}

void CApInterface::WriteLateralArmed()
{
    const APDataBlock& b = *dataBlock;
    const char* text = "";
    switch (b.armedRollMode) {
    case 1:
        text = "HDG";
        break;
    case 2:
        text = "HDG HLD";
        break;
    case kNav:
        text = "NAV";
        break;
    case 6:
        text = "VOR";
        break;
    case kLoc:
        text = "LOC";
        break;
    case kAppNav:
        text = "APP NAV";
        break;
    default:
        break;
    }
    // On the ground, NAV armed is enough to light the dot. In other cases this puts it out, and
    // WriteLateralActive() may light it again later in the same step.
    SetHeadingDot(b.onGround && b.armedRollMode == kNav);
    WriteCell(FmaBlock::Cell(FmaBlock::kLateralColumn, 1), text, kCyanCentred);
}

void CApInterface::WriteLateralActive()
{
    const APDataBlock& b = *dataBlock;
    const char* text = "";
    std::uint16_t attribute = kGreenCentred;
    const bool navArmed = b.armedRollMode == kNav;

    if (b.rollModeChanged) {
        lateralBoxTimer = kBoxTime;
    }
    switch (b.activeRollMode) {
    case 1:
        text = "HDG";
        SetHeadingDot(false);
        break;
    case 2:
        text = "HDG HLD";
        break;
    case 3:
        text = "TRACK";
        break;
    case kNav:
    case kAppNav:
        // In the final pitch mode this cell stays empty, because WriteCommonCell() shows FINAL APP
        // for both axes.
        if (b.activePitchMode != kFinal) {
            text = b.activeRollMode == kAppNav ? "APP NAV" : "NAV";
        }
        SetHeadingDot(true);
        break;
    case 6:
        text = "VOR";
        break;
    case kLoc:
        // LOC gives way once the common cell has shown LAND or a yaw mode is active.
        if (!b.landDisplayed && b.yawMode == 0) {
            text = "LOC";
        } else {
            // Nothing is shown; the text field keeps the armed row's text.
            const FmaBlock* fma = GetFmaSourceSide() != side ? SourceFma() : OwnFma();
            text = fma->cells[FmaBlock::Cell(FmaBlock::kLateralColumn, 1)].text;
            // A zero attribute also keeps the white box off below, while the box timer goes on
            // running.
            attribute = 0;
        }
        break;
    case 8:
        text = "LOC *";
        break;
    case 10:
        text = "RWY";
        // In the runway modes the dot follows the armed NAV whether or not the aircraft is on the
        // ground, unlike the rule in WriteLateralArmed().
        SetHeadingDot(navArmed);
        break;
    case 11:
        text = "RWYTRK";
        SetHeadingDot(navArmed);
        break;
    case 12:
        text = "GA TRK";
        break;
    default:
        attribute = kWhiteCentred;
        lateralBoxTimer = kNoBoxTime;
        break;
    }
    if (lateralBoxTimer > kTimerEpsilon && attribute != 0) {
        attribute |= kWhiteBox;
    }
    lateralBoxTimer -= b.deltaTime;
    // A copy: the text may be the armed cell's own field.
    char activeText[kCellTextSize];
    BoundedCopy(activeText, text, sizeof activeText);
    WriteCell(FmaBlock::Cell(FmaBlock::kLateralColumn, 0), activeText, attribute);
}

// Each later test overrides the earlier ones, so the priority from the top is ROLL OUT, FINAL APP,
// FLARE, LAND. Moving a block changes what is shown when several conditions hold.
void CApInterface::WriteCommonCell()
{
    APDataBlock& b = *dataBlock;
    const bool gsOrFlare = b.activePitchMode == kGlideSlope || b.activePitchMode == kFlare;
    // Worked out afresh in each step, with no latch: climbing back above the height or losing LOC
    // removes LAND. The flag lives in the data block because WriteLateralActive() reads it in the
    // next step.
    b.landDisplayed = gsOrFlare && b.activeRollMode == kLoc && b.radioAltitude < kLandHeight;
    const char* text = "";
    if (b.landDisplayed) {
        text = "LAND";
    }
    if (b.activePitchMode == kFlare) {
        text = "FLARE";
    }
    if (b.activePitchMode == kFinal) {
        text = "FINAL APP";
    }
    if (b.yawMode == kRollOutYaw) {
        text = "ROLL OUT";
    }
    WriteWideCell(FmaBlock::kCommonCell, text, kCellTextSize, text[0] != '\0' ? kGreen : 0);
}

// Remembers the altitude and airspeed last seen in managed cruise, then asks for deceleration if
// the aircraft is still there when the FMS wants it slower. It changes the latch and the reference
// as it answers, so it is more than a query; WriteMessageCell() skips it while a trim message is
// up.
bool CApInterface::IsDecelerateRequired()
{
    const APDataBlock& b = *dataBlock;
    // Without a valid altitude the cruise reference cannot be compared, so it is forgotten and
    // must be taken again in cruise.
    if (!b.baroAltitudeValid) {
        decelerateArmed = false;
        decelerateLatched = false;
        return false;
    }
    // Refreshed on each call in cruise, so what remains after the target changes is the last
    // cruise state.
    if (sharedRecord->autoflight.altitudeTargetKind == 3 && managedAltitudeSelected) {
        decelerateAltitude = b.baroAltitude;
        decelerateCas = b.calibratedAirspeed;
        decelerateArmed = true;
    }
    if (b.activePitchMode == 0) {
        decelerateArmed = false;
        decelerateLatched = false;
    }
    // Leaving altitude hold hides the message but keeps the latch, so a return to it can show the
    // message without a new FMS flag.
    if (b.activePitchMode != kAltHold) {
        return false;
    }
    if ((b.fmsDecelerateFlag || decelerateLatched) && decelerateArmed) {
        // The latch carries the message on after the FMS flag drops. With 10000 m and 130 m/s
        // stored, 9950 m and 129 m/s keep it (50 < 100, 1 < 2); slowing to 127 m/s ends it (3 is
        // not < 2). Flying faster than the stored speed gives a negative difference and keeps it
        // too.
        decelerateLatched = std::fabs(decelerateAltitude - b.baroAltitude) < kDecelerateAltitude &&
                            decelerateCas - b.calibratedAirspeed < kDecelerateSpeed;
        return decelerateLatched;
    }
    return false;
}

// One cell serves several messages, and the first that applies wins: manual trim only, use manual
// trim, decelerate, then the FMS message.
void CApInterface::WriteMessageCell()
{
    const APDataBlock& b = *dataBlock;
    const bool fastFlash = sharedRecord->blink.fast != 0;
    // Cleared while the request is off, so each new request flashes for its own first 9 s and then
    // stays steady.
    if (!manPitchTrimOnly) {
        manPitchTrimOnlyTimer = 0.0;
    }
    if (!useManPitchTrim) {
        useManPitchTrimTimer = 0.0;
    }
    if (manPitchTrimOnly) {
        manPitchTrimOnlyTimer += b.deltaTime;
        const bool blank = manPitchTrimOnlyTimer < kManTrimFlashTime && fastFlash;
        WriteWideCell(FmaBlock::kMessageCell, blank ? kBlanks19 : "MAN PITCH TRIM ONLY", kMessageCellTextSize,
                      kRed);
        return;
    }
    if (useManPitchTrim) {
        // Reached only when the higher message is absent, so this timer stands still behind it and
        // the remaining flash time is used once the message becomes visible.
        useManPitchTrimTimer += b.deltaTime;
        const bool blank = useManPitchTrimTimer < kManTrimFlashTime && fastFlash;
        WriteWideCell(FmaBlock::kMessageCell, blank ? kBlanks18 : "USE MAN PITCH TRIM", kMessageCellTextSize,
                      kAmber);
        return;
    }
    if (IsDecelerateRequired()) {
        WriteWideCell(FmaBlock::kMessageCell, "DECELERATE", kMessageCellTextSize, kWhite);
        return;
    }
    const char* text = nullptr;
    // An unlisted code, 7 for instance, leaves the pointer null; the cell is then written empty
    // with attribute 0, which clears an earlier message.
    switch (b.fmsMessageCode) {
    case 2:
        text = "SET MNG SPD";
        break;
    case 3:
        text = "SET HOLD SPD";
        break;
    case 4:
        text = "SET GREEN DOT SPD";
        break;
    case 5:
        text = "VERT DISC AHEAD";
        break;
    case 6:
        text = "CHECK APP SEL";
        break;
    case 8:
        text = "MORE DRAG";
        break;
    default:
        break;
    }
    WriteWideCell(FmaBlock::kMessageCell, text != nullptr ? text : "", kMessageCellTextSize,
                  text != nullptr ? kWhite : 0);
}

// One count serves all windows: a request for one window also prolongs the requests still standing
// for the others. The caller must have checked dataBlock.
void CApInterface::StartWindowRequest()
{
    dataBlock->windowRequestCount = kWindowRequestSteps;
}

// Withdraws only the "given" flags; the target values stay in place and count for nothing without
// them.
void CApInterface::ClearWindowRequests()
{
    if (fcuWindows == nullptr) {
        return;
    }
    fcuWindows->speedTargetGiven = 0;
    fcuWindows->headingTargetGiven = 0;
    fcuWindows->altitudeTargetGiven = 0;
    fcuWindows->fpaTargetGiven = 0;
    fcuWindows->vsTargetGiven = 0;
}

// The count rests at -1. Started at 3, it goes 2, 1, 0 and then -1 on the fourth call, which
// clears the flags. At rest the flags are cleared in every step, so code that sets one must also
// start the count or the request is lost at the next step.
void CApInterface::CountDownWindowRequests()
{
    int& count = dataBlock->windowRequestCount;
    if (count > -1) {
        --count;
    }
    if (count < 0) {
        ClearWindowRequests();
    }
}

void CApInterface::SynchroniseSpeedWindow(double mach, double cas)
{
    if (fcuWindows == nullptr || dataBlock == nullptr) {
        return;
    }
    const APDataBlock& b = *dataBlock;
    float value;
    // speedTarget carries either Mach or knots, with no separate marker; the size of the number
    // tells them apart.
    if (mach > kMachWindow) {
        value = static_cast<float>(mach);
    } else {
        // A speed not above the minimum, or NaN, is replaced by the present airspeed, which is
        // then held between the minimum and 1000 m/s. With a minimum of 60, a request of 0 and an
        // airspeed of 50, the result is 60.
        double c = cas > b.minSpeed ? cas : b.calibratedAirspeed;
        c = c < b.minSpeed ? b.minSpeed : (c > kMaxWindowSpeed ? kMaxWindowSpeed : c);
        value = static_cast<float>((c + 0.5) * Units::kKnotsPerMpsLegacy);
    }
    fcuWindows->speedTargetGiven = 1;
    fcuWindows->speedTarget = value;
    StartWindowRequest();
}

// Does nothing while vsWindowHoldCount is running, so the window is not overwritten then. Example:
// 5.2 m/s is about 1024 ft/min, rounds to 10 hundreds and is sent as 1000; -5.2 m/s is sent as
// -1000.
void CApInterface::SynchroniseVsWindow(double verticalSpeed)
{
    if (fcuWindows == nullptr || dataBlock == nullptr || dataBlock->vsWindowHoldCount > 0) {
        return;
    }
    // To the nearest 100 ft/min, climbing and descending alike.
    const double hundreds = std::round(verticalSpeed * Units::kFeetPerMetreLegacy * 60.0 / 100.0);
    fcuWindows->vsTargetGiven = 1;
    fcuWindows->vsTarget = static_cast<float>(100.0 * hundreds);
    StartWindowRequest();
}

void CApInterface::SynchroniseFpaWindow(double flightPathAngle)
{
    if (fcuWindows == nullptr || dataBlock == nullptr || dataBlock->vsWindowHoldCount > 0) {
        return;
    }
    fcuWindows->fpaTargetGiven = 1;
    // The window takes tenths of a degree, so -3.0 degrees is sent as -30; WriteVerticalActive()
    // divides by ten again for display.
    fcuWindows->fpaTarget = static_cast<float>(flightPathAngle * 10.0);
    StartWindowRequest();
}

void CApInterface::SynchroniseHeadingValue()
{
    if (fcuWindows == nullptr || dataBlock == nullptr || sharedRecord == nullptr) {
        return;
    }
    const bool trkFpa = sharedRecord->autoflight.trkFpaSelected != 0;
    // The one window shows track with TRK/FPA selected and heading otherwise, so the synchronised
    // value must come from the same choice.
    const double direction = trkFpa ? dataBlock->track : dataBlock->heading;
    // Wrapped first so that a bearing given as 0..360 keeps its value.
    fcuWindows->headingTargetGiven = 1;
    fcuWindows->headingTarget = static_cast<float>(To360(Wrap180(direction)));
    StartWindowRequest();
}

// Gives all the windows fixed starting values. While a request is still counting down it does
// nothing, so it neither replaces those targets nor prolongs them.
void CApInterface::RequestAllWindows()
{
    if (fcuWindows == nullptr || dataBlock == nullptr || dataBlock->windowRequestCount > 0) {
        return;
    }
    fcuWindows->speedTargetGiven = 1;
    fcuWindows->speedTarget = 100.0f;
    fcuWindows->headingTargetGiven = 1;
    fcuWindows->headingTarget = 0.0f;
    fcuWindows->altitudeTargetGiven = 1;
    fcuWindows->altitudeTarget = 0.0f;
    fcuWindows->fpaTargetGiven = 1;
    fcuWindows->fpaTarget = 0.0f;
    fcuWindows->vsTargetGiven = 1;
    fcuWindows->vsTarget = 0.0f;
    StartWindowRequest();
}

// The argument has no effect on the result. The null check is needed because CApMain passes this
// question on without looking at its own record. With neither autopilot engaged the answer is
// false whatever the speed.
bool CApInterface::IsSpeedExcursionPredicted(bool /*trkFpa*/) const
{
    if (sharedRecord == nullptr) {
        return false;
    }
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    if (af.autopilot1Engaged == 0 && af.autopilot2Engaged == 0) {
        return false;
    }
    return IsSpeedOutOfRange();
}

bool CApInterface::SaveFcuData(SettingsFileClass* file)
{
    if (file == nullptr || sharedRecord == nullptr) {
        return false;
    }
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    bool ok = file->WriteLine("[FCU_DATA]");
    // The write stands to the left of "&& ok", so the remaining lines are still written after one
    // has failed, and the result reports any failure. The names must match the keys that
    // ReadFcuData() looks for.
    ok = file->WriteFormattedLine("SPD     = %f", af.fcuSpeedTarget) && ok;
    ok = file->WriteFormattedLine("MACH    = %f", af.fcuMachTarget) && ok;
    ok = file->WriteFormattedLine("ALT     = %f", af.fcuAltitude) && ok;
    ok = file->WriteFormattedLine("HDG     = %f", af.fcuSelectedHeading) && ok;
    ok = file->WriteFormattedLine("VS\t\t= %f", af.fcuVerticalSpeed) && ok;
    ok = file->WriteFormattedLine("FPA\t\t= %f", af.fcuFlightPathAngle) && ok;
    ok = file->WriteLine(af.trkFpaSelected != 0 ? "FPATRK\t= TRUE" : "FPATRK\t= FALSE") && ok;
    return ok;
}

bool CApInterface::ReadFcuData(Ini_File_Reader& reader, FcuScenario& fcu, std::string& reason)
{
    // Each value within its window's range.
    ScenarioSection section(reader, "FCU_DATA");
    // Read into a local first, so a section with a bad value leaves the caller's fcu untouched;
    // reason is set only on failure.
    FcuScenario read;
    section.Float("SPD", 0.0f, 1000.0f, read.speed);
    section.Float("MACH", 0.0f, 5.0f, read.mach);
    // In hundreds of feet, like the FCU altitude it was saved from: 1000 stands for 100000 ft.
    section.Float("ALT", -100.0f, 1000.0f, read.altitude);
    section.Float("HDG", -360.0f, 360.0f, read.heading);
    section.Float("VS", -20000.0f, 20000.0f, read.verticalSpeed);
    section.Float("FPA", -90.0f, 90.0f, read.flightPathAngle);
    section.Bool("FPATRK", read.trkFpa);
    if (!section.Ok()) {
        reason = section.GetReason();
        return false;
    }
    fcu = read;
    return true;
}

// Takes only the name from the given file and reads it again through its own reader. Nothing
// reaches the windows unless the whole section is accepted, and the reason for a refusal is not
// passed on.
bool CApInterface::RestoreFcuData(SettingsFileClass* file)
{
    if (file == nullptr || fcuWindows == nullptr || dataBlock == nullptr) {
        return false;
    }
    const char* name = file->GetFileName();
    if (name == nullptr) {
        return false;
    }
    Ini_File_Reader reader;
    FcuScenario fcu;
    std::string reason;
    if (!reader.OpenFile(name) || !ReadFcuData(reader, fcu, reason)) {
        return false;
    }
    return ApplyFcuData(fcu);
}

bool CApInterface::ApplyFcuData(const FcuScenario& fcu)
{
    if (fcuWindows == nullptr || dataBlock == nullptr) {
        return false;
    }
    // A Mach above 0.4 takes precedence over a stored speed: MACH 0.78 with SPD 250 requests 0.78.
    // The limit is cast to float because 0.4 as a float is slightly more than 0.4 as a double, and
    // a stored 0.4 would otherwise count as above it.
    if (fcu.mach > static_cast<float>(kMachWindow)) {
        fcuWindows->speedTargetGiven = 1;
        fcuWindows->speedTarget = fcu.mach;
    } else if (fcu.speed > 10.0f) {
        fcuWindows->speedTargetGiven = 1;
        fcuWindows->speedTarget = fcu.speed;
    }
    fcuWindows->headingTargetGiven = 1;
    fcuWindows->headingTarget = fcu.heading;
    fcuWindows->altitudeTargetGiven = 1;
    fcuWindows->altitudeTarget = fcu.altitude;
    // FPA and V/S are alternatives. With TRK/FPA set but an angle of about zero, the vertical
    // speed is tried instead; if that is near zero too, neither window gets a request.
    if (fcu.trkFpa && std::fabs(fcu.flightPathAngle) > 0.01f) {
        fcuWindows->fpaTargetGiven = 1;
        fcuWindows->fpaTarget = fcu.flightPathAngle * 10.0f;
    } else if (std::fabs(fcu.verticalSpeed) > 0.1f) {
        fcuWindows->vsTargetGiven = 1;
        fcuWindows->vsTarget = fcu.verticalSpeed;
    }
    // Sets the count directly, as a scenario uses its own number of steps and not that of
    // StartWindowRequest().
    dataBlock->windowRequestCount = kScenarioRequestSteps;
    return true;
}
