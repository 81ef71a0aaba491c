// The outputs of the autothrust interface: flags, detents and lever rate to the record, the A/THR
// column, engagement cell, thrust messages and speed-selection line of both FMA blocks.
#include "autoflight/autothrust/AtsDataBlock.h"
#include "autoflight/autothrust/CAtInterface.h"
#include "core/FmsPhases.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <climits>

namespace {

using D = AtsDataBlock;

// FMA attribute words.
constexpr int kGreenCentred = 0x11;
constexpr int kWhiteCentred = 0x41;
constexpr int kCyanCentred = 0x101;
constexpr int kRedCentred = 0x21;
constexpr int kYellowCentred = 0x09;
constexpr int kAmberText = 0x29;
constexpr int kWhiteBox = 0x200;
constexpr int kAmberBox = 0x400;
constexpr int kJoinedBox = 0x1000;
constexpr int kCyanValue = 0x8000;

constexpr const char* kEmptyCell = "  ";

constexpr double kCasForTakeOffHold = 80.0 * Units::kKnotLegacy;
constexpr double kTakeOffHoldHeight = 400.0 * Units::kFoot;
constexpr double kOffWarningGroundTime = 10.0;          // s
constexpr double kLowClimbAltitude = 25000.0 * Units::kFoot;

using namespace FmsPhases;

// Lever windows of the manual-thrust cells.
constexpr double kManualThrust = 80.1;
// The windows leave two amber zones around the MCT position: 80.1 up to 91 and 93 up to 96 show
// MAN THR. From 91 up to 93 the cell names FLX or MCT, and from 96 upwards TOGA.
constexpr double kManualMct = 91.0;
constexpr double kManualMctTop = 93.0;
constexpr double kManualToga = 96.0;

bool IsOneOf(int x, int a, int b)
{
    return x == a || x == b;
}

} // namespace

// Publishes the results of the step. The private writers called below use the block and the record
// without testing them, so this check has to come first.
void CAtInterface::WriteOutputs()
{
    if (!m_data || !m_record)
        return;
    WriteEngagementFlags();
    WriteFma();
    WriteLeverRateCommand();
    WriteAltitude();
    WriteDetents();
    UpdateOffWarning();
    UpdateTakeOffHold();
    WriteThrustLockFlag();
}

// Needs only the record, so it also works with no data block attached.
void CAtInterface::WriteUnpoweredOutputs()
{
    if (!m_record)
        return;
    AutoflightInterfaceArea& a = m_record->autoflight;
    a.athrOn = 0;
    a.athrEngaged = 0;
    a.athrArmed = 0;
    a.athrMode12 = 0;
    a.athrLeverRate[0] = 0.0;
    a.athrLeverRate[1] = 0.0;
    for (int row = 0; row < kRows; ++row) {
        SetCell(row, kEmptyCell, 0);
        PutAthrCell(row);
    }
    // The engagement cell belongs to another FMA column, which the row loop above does not reach.
    PutEngagementCell("     ", kRedCentred);
}

void CAtInterface::WriteEngagementFlags()
{
    AutoflightInterfaceArea& a = m_record->autoflight;
    a.athrEngaged = m_data->athrEngaged;
    a.athrOn = m_data->athrOn;
    a.athrArmed = m_data->athrArmed;
}

void CAtInterface::SetCell(int row, const char* text, int attribute)
{
    BoundedCopy(m_cells[row].text, text, kCellTextSize);
    // The cell holds 16 bits; the highest attribute bit in use, 0x8000, still fits.
    m_cells[row].attribute = static_cast<std::uint16_t>(attribute);
}

// Copies a row of the working cells to every FMA block, so all displays show the same text.
void CAtInterface::PutAthrCell(int row)
{
    for (FmaBlock& block : m_record->displayOutputs.fma) {
        FmaCell& cell = block.cells[FmaBlock::Cell(FmaBlock::kAutothrustColumn, row)];
        BoundedCopy(cell.text, m_cells[row].text, kCellTextSize);
        cell.attribute = m_cells[row].attribute;
    }
}

void CAtInterface::PutEngagementCell(const char* text, int attribute)
{
    for (FmaBlock& block : m_record->displayOutputs.fma) {
        FmaCell& cell = block.cells[FmaBlock::Cell(FmaBlock::kEngagementColumn, kEngagementRow)];
        BoundedCopy(cell.text, text, kCellTextSize);
        cell.attribute = static_cast<std::uint16_t>(attribute);
    }
}

// Composes the column in m_cells and publishes it at the end. Blanking the rows first is what
// makes flashing messages disappear: their writers skip SetCell in the dark half of the flash, and
// the row then stays empty.
void CAtInterface::WriteFma()
{
    for (int row = 0; row < kRows; ++row)
        SetCell(row, kEmptyCell, 0);
    WriteModeCell();
    WriteEngagementCell();
    WriteThrustMessages();
    for (int row = 0; row < kRows; ++row)
        PutAthrCell(row);
}

void CAtInterface::WriteModeCell()
{
    const AtsDataBlock& d = *m_data;
    // The white box around a mode lasts as long as the block's box timer is above zero.
    const bool boxed = d.modeBoxTimer > 0.0;
    const int changeBox = boxed ? kWhiteBox : 0;
    const int flashBox = d.fastFlash ? kAmberBox : 0;
    switch (d.mode) {
    case D::kModeSpeed:
        SetCell(0, "SPEED", kGreenCentred | changeBox);
        break;
    case D::kModeMach:
        SetCell(0, "MACH", kGreenCentred | changeBox);
        break;
    case D::kModeTakeOff:
        SetCell(0, "THR TO", kGreenCentred | changeBox);
        break;
    case D::kModeMct:
    case D::kModeFlex:
        SetCell(0, "THR MCT", kGreenCentred | changeBox);
        break;
    case D::kModeClimb: {
        // The derated climb labels need the climb phase and a valid altitude below 25000 ft;
        // otherwise the text stays THR CLB. If both derates are selected, DCLB1 wins.
        const bool lowClimb = m_record->autoflight.fmgsFlightPhase == kClimbPhase && d.baroAltitudeValid &&
                              d.baroAltitude < kLowClimbAltitude;
        const AutoflightInterfaceArea& a = m_record->autoflight;
        const char* text = "THR CLB";
        if (a.dclb1Selected && lowClimb)
            text = "THR DCLB1";
        else if (a.dclb2Selected && lowClimb)
            text = "THR DCLB2";
        SetCell(0, text, kGreenCentred | changeBox);
        break;
    }
    // Armed has no text of its own; rows 0 and 1 show the manual thrust setting instead.
    case D::kModeArmed:
        WriteManualThrustCells();
        break;
    case D::kModeNotEngaged:
        SetCell(0, " ", kWhiteCentred);
        break;
    case D::kModeTogaLockout:
        SetCell(0, "TOGA LK", kGreenCentred | flashBox);
        break;
    case D::kModeAlphaLockout:
        SetCell(0, "A LOCKOUT", kYellowCentred | (boxed ? kWhiteBox : kAmberBox));
        break;
    case D::kModeIdle:
        SetCell(0, "THR IDLE", kGreenCentred | changeBox);
        break;
    case D::kModeAlphaProt:
        SetCell(0, "A FLOOR", kGreenCentred | flashBox);
        break;
    default:
        SetCell(0, kEmptyCell, 0);
        break;
    }
}

// Shows the manual thrust setting in rows 0 and 1, with the joined-box attribute on both. Both
// rows stay blank while the A/THR is active or the higher lever is below 80.1.
void CAtInterface::WriteManualThrustCells()
{
    const AtsDataBlock& d = *m_data;
    if (d.athrActive)
        return;
    const int amberJoined = kJoinedBox | kAmberBox | kWhiteCentred;
    const int whiteJoined = kJoinedBox | kWhiteBox | kWhiteCentred;
    // The higher lever decides: levers at 85 and 92 give 92, and so the white FLX or MCT cells.
    const double lever = std::max(d.leverPosition[0], d.leverPosition[1]);
    if (lever < kManualThrust)
        return;
    if (lever < kManualMct || (lever >= kManualMctTop && lever < kManualToga)) {
        SetCell(0, "MAN", amberJoined);
        SetCell(1, "THR", amberJoined);
    } else if (lever < kManualMctTop) {
        SetCell(0, "MAN", whiteJoined);
        // A flex temperature of 55 shows as "FLX@ 55"; from 99 upwards the cell reads MCT.
        if (d.flexTemperature < 99) {
            char text[kCellTextSize];
            BoundedFormat(text, kCellTextSize, "FLX@ %2d", d.flexTemperature);
            SetCell(1, text, whiteJoined | kCyanValue);
        } else {
            SetCell(1, "MCT", whiteJoined);
        }
    } else {
        SetCell(0, "MAN", whiteJoined);
        SetCell(1, "TOGA", whiteJoined);
    }
}

// Writes straight to the FMA blocks and not through m_cells, which holds only the A/THR column.
// Active is tested before armed, so white wins over cyan.
void CAtInterface::WriteEngagementCell()
{
    const AtsDataBlock& d = *m_data;
    if (d.athrActive)
        PutEngagementCell("A/THR", kWhiteCentred);
    else if (d.athrArmed)
        PutEngagementCell("A/THR", kCyanCentred);
    else
        PutEngagementCell("     ", kRedCentred);
}

// Clears the message flags, then tries the messages in order of priority. The chain stops at the
// first that applies, so the later functions do not run in that step; this includes the arming
// logic inside LvrClbMessage.
void CAtInterface::WriteThrustMessages()
{
    for (FmaBlock& block : m_record->displayOutputs.fma)
        block.messageShown = 0;
    m_record->autoflight.athrThrustMessage = 0;
    if (ThrLckMessage() || LvrAsymMessage() || LvrMctMessage() || LvrClbMessage())
        return;
    SpeedSelectionMessage();
}

bool CAtInterface::ThrLckMessage()
{
    if (m_data->mode != D::kModeThrustLock)
        return false;
    // Only the text flashes. The flag and the return value hold through the dark half too, so no
    // lower message shows up in the gaps.
    if (m_data->fastFlash)
        SetCell(2, "THR LCK", kYellowCentred | kAmberBox);
    m_record->autoflight.athrThrustMessage = 1;
    return true;
}

bool CAtInterface::LvrAsymMessage()
{
    const AtsDataBlock& d = *m_data;
    if (!d.bothEnginesRunning)
        return false;
    const int* detent = d.leverDetent;
    // Both levers at MCT or both in the active range count as matched, and so does any pair with
    // one lever at idle or at TOGA. MCT with active range is therefore asymmetric, while idle with
    // MCT is not.
    const bool matched = (detent[0] == D::kDetentMct && detent[1] == D::kDetentMct) ||
                         (detent[0] == D::kDetentActiveRange && detent[1] == D::kDetentActiveRange) ||
                         IsOneOf(D::kDetentIdle, detent[0], detent[1]) ||
                         IsOneOf(D::kDetentToga, detent[0], detent[1]);
    if (matched)
        return false;
    SetCell(2, "LVR ASYM", kAmberText);
    return true;
}

bool CAtInterface::LvrMctMessage()
{
    const AtsDataBlock& d = *m_data;
    // This range test depends on the numeric order of the mode codes: a mode placed between SPEED
    // and CLIMB would count as a thrust mode.
    const bool thrustMode = d.mode >= D::kModeSpeed && d.mode <= D::kModeClimb;
    // One lever at MCT is enough to silence the message.
    if (!thrustMode || !d.oneEngineRunning || IsOneOf(D::kDetentMct, d.leverDetent[0], d.leverDetent[1]))
        return false;
    if (d.fastFlash)
        SetCell(2, "LVR MCT", kWhiteCentred);
    m_record->autoflight.athrThrustMessage = 1;
    return true;
}

// Asks for the levers to come back to climb, once per arming. The listed flight phases arm it;
// once it has been shown, moving the levers out of the triggering detents disarms it. Pushing a
// lever to TOGA again later then stays silent until one of those phases returns.
bool CAtInterface::LvrClbMessage()
{
    const AtsDataBlock& d = *m_data;
    const int phase = m_record->autoflight.fmgsFlightPhase;
    if (phase == 0 || phase == 1 || phase == 6 || phase == 8)
        m_lvrClbArmed = true;
    const int* detent = d.leverDetent;
    const bool toga = IsOneOf(D::kDetentToga, detent[0], detent[1]);
    // With one engine out MCT is no trigger, as LvrMctMessage asks for that very detent; only TOGA
    // counts.
    const bool levers = d.oneEngineRunning ? toga : toga || IsOneOf(D::kDetentMct, detent[0], detent[1]);
    bool applies = false;
    if (m_record->mcduFms.fmcClimb && levers && m_lvrClbArmed) {
        m_lvrClbShown = true;
        if (d.fastFlash)
            SetCell(2, "LVR CLB", kWhiteCentred | kWhiteBox);
        m_record->autoflight.athrThrustMessage = 1;
        applies = true;
    }
    // Runs even when the message does not apply in this step, so the disarming does not depend on
    // fmcClimb still being set.
    if (m_lvrClbShown && !levers)
        m_lvrClbArmed = m_lvrClbShown = false;
    return applies;
}

// Shows the preset speed or Mach on the message line, choosing by size: 0.78 gives "MACH SEL :
// 0.780" and 250.9 gives "SPD SEL : 250".
bool CAtInterface::SpeedSelectionMessage()
{
    const McduFmsExchangeArea& f = m_record->mcduFms;
    if (f.presetState != 1)
        return false;
    const double v = f.presetValue;
    char text[kSelectionLineSize];
    if (v < 1.0) {
        BoundedFormat(text, kSelectionLineSize, "   MACH SEL : %4.3f", v);
    } else {
        // Cut toward zero, inside the int range (not-a-number gives 0).
        const int knots = v == v ? static_cast<int>(std::min(v, static_cast<double>(INT_MAX))) : 0;
        BoundedFormat(text, kSelectionLineSize, "   SPD SEL : %3d", knots);
    }
    // WriteThrustMessages has already cleared messageShown, so the line has to be written again in
    // each step it should be visible.
    for (FmaBlock& block : m_record->displayOutputs.fma) {
        BoundedCopy(block.message, text, kSelectionLineSize);
        block.messageAttribute = kCyanCentred;
        block.messageShown = 1;
    }
    return true;
}

void CAtInterface::WriteLeverRateCommand()
{
    // Bounds the command by the rate of the aircraft fit, and both levers get the same value. With
    // the A330 limit of 6, a command of 9 becomes 6 and -9 becomes -6. Until a fit is set the
    // limit is 0, which holds the levers still.
    const double c = Clamp(-m_leverRateLimit, m_data->leverRateCommand, m_leverRateLimit);
    m_record->autoflight.athrLeverRate[0] = c;
    m_record->autoflight.athrLeverRate[1] = c;
}

void CAtInterface::WriteAltitude()
{
    m_record->autoflight.fcuSpeedMachAltitude = m_data->baroAltitude;
}

void CAtInterface::WriteDetents()
{
    m_record->autoflight.leftThrustLeverDetent = m_data->leverDetent[0];
    m_record->autoflight.rightThrustLeverDetent = m_data->leverDetent[1];
}

// Raises the off warning when the A/THR goes from on (active or armed) to off. The byte in the
// record is itself the state that carries over between steps.
void CAtInterface::UpdateOffWarning()
{
    const AtsDataBlock& d = *m_data;
    std::uint8_t& warning = m_record->autoflight.athrOffWarning;
    m_disconnectSwitch.SetBool(d.disconnectSwitch);
    // A new press clears the warning before the on-to-off test runs. A press that takes the A/THR
    // off in this same step therefore still raises it, and the next press cancels it.
    if (m_disconnectSwitch.RisingEdge())
        warning = 0;
    const bool on = d.athrActive || d.athrArmed;
    if (on)
        warning = 0;
    else if (m_wasOn)
        warning = 1;
    // Must follow the comparison above; stored earlier, the change from on to off would never be
    // seen.
    m_wasOn = on;
    if (warning)
        m_offWarningTimer += d.deltaTime;
    else
        m_offWarningTimer = 0.0;
    // On the ground the warning goes out by itself after more than 10 s. The timer is zeroed on
    // the next step, when it finds the warning off.
    if (d.onGround && m_offWarningTimer > kOffWarningGroundTime && warning)
        warning = 0;
}

void CAtInterface::UpdateTakeOffHold()
{
    const AtsDataBlock& d = *m_data;
    std::uint8_t& hold = m_record->autoflight.athrTakeOffHold;
    if (!d.radioAltitudeValid || !d.calibratedAirspeedValid) {
        hold = 0;
        return;
    }
    const bool takeOffMode = d.mode == D::kModeTakeOff || d.mode == D::kModeMct || d.mode == D::kModeFlex;
    // The old value of hold feeds back as a latch. Above 80 kt in a take-off mode it sets, and a
    // drop to 75 kt does not release it; leaving the mode, climbing above 400 ft or losing either
    // validity does.
    hold = takeOffMode && (d.calibratedAirspeed > kCasForTakeOffHold || hold) &&
           d.radioAltitude <= kTakeOffHoldHeight;
}

void CAtInterface::WriteThrustLockFlag()
{
    m_record->autoflight.athrMode12 = m_data->mode == D::kModeThrustLock;
}
