// The main dialog's status block: twelve lines drawn into the cockpit picture
// beside the displays with the aircraft's altitude, speed, heading, position,
// time, flight phase, FMS targets, flight-plan state, trim or freeze state,
// fuel and flaps.
#include "app/CZidozizDlg.h"
#include "app/SimManager.h"
#include "core/RecordInputs.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/gdi/GdiTypes.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

constexpr int kLineLength = 25; // the line item keeps 24
constexpr int kTextSize = 24;   // at most 23 characters shown
constexpr int kOriginX = 892;
constexpr int kOriginY = 12;
constexpr double kFirstShownSeconds = 5.0;
constexpr int kVerticalSpeedLimit = 9999;

constexpr int kRed = EcamLineRecord::kRed;
constexpr int kAmber = EcamLineRecord::kAmber;
constexpr int kCyan = EcamLineRecord::kCyan;
constexpr int kGreen = EcamLineRecord::kGreen;
constexpr int kMagenta = EcamLineRecord::kMagenta;
constexpr int kBlack = 7;

// The upper limit of 8 is the last index of the nine names and must change with the table. A phase
// outside it, such as -1 or 9, gives dashes instead of a read beyond the array.
const char* PhaseName(int phase)
{
    static constexpr const char* kNames[] = {"-N/A-",   "PREFLIGHT", "TAKEOFF", "CLIMB", "CRUISE",
                                             "DESCENT", "APPROACH",  "G/A",     "DONE"};
    return phase >= 0 && phase <= 8 ? kNames[phase] : "----";
}

} // namespace

void CZidozizDlg::CreateStatusLines()
{
    for (int i = 0; i < kStatusLineCount; ++i) {
        DisplayEcamLine& line = m_statusLines[i];
        line.SetLength(kLineLength);
        ItemPlacement placement;
        placement.width = 62.0;
        placement.height = 0.0;
        placement.x = 2.0;
        placement.y = 2.0 + 4.0 * i;
        placement.scale = m_surface.GetScale();
        placement.originX = kOriginX;
        placement.originY = kOriginY;
        placement.surface = &m_surface;
        line.SetPlacement(placement);
        line.SetBackground(gdi::Rgb(0, 0, 0));
    }
}

// The line number indexes three arrays and must lie from 0 to kStatusLineCount - 1. The text is
// first copied into a record of the stored size, so an overlong text is compared in the form in
// which it would be drawn.
void CZidozizDlg::ShowStatusLine(int line, const char* text, int colour)
{
    EcamLineRecord& record = m_statusTexts[line];
    EcamLineRecord next;
    BoundedCopy(next.text, text, sizeof next.text);
    next.flags = 0;
    next.type = colour;
    // A line already showing this text in this colour is left as it is.
    if (m_statusDrawn[line] && record.type == next.type && record.flags == next.flags &&
        std::strcmp(record.text, next.text) == 0) {
        return;
    }
    record = next;
    // Stays false if there is no main picture, so the next call with the same text tries again
    // instead of taking the line as drawn.
    m_statusDrawn[line] = false;
    if (m_mainPicture.IsCreated()) {
        // The display manager draws through the same surface, so it is aimed at the memory picture
        // again before this line is drawn.
        m_surface.SetTarget(&m_memoryDc, m_record);
        m_statusLines[line].DrawLine(record);
        m_statusDrawn[line] = true;
        m_damage.AddStatusLine(m_statusLines[line].GetRect());
        // A later line that this one's erase reached is drawn again over it,
        // so that the block looks as if every line were drawn in order.
        const gdi::Rect drawn = m_statusLines[line].GetRect();
        for (int later = line + 1; later < kStatusLineCount; ++later) {
            const gdi::Rect r = m_statusLines[later].GetRect();
            // Rectangles that merely touch do not count: a line starting at 20 is unaffected by
            // one ending at 20. A marked line is redrawn when it is next passed to ShowStatusLine,
            // so callers should show the lines in ascending order.
            if (r.left < drawn.right && drawn.left < r.right && r.top < drawn.bottom &&
                drawn.top < r.bottom) {
                m_statusDrawn[later] = false;
            }
        }
    }
}

void CZidozizDlg::FormatTimeText(char* text, int size) const
{
    // Without a record the time is 0, which gives "TIME:00:00:00".
    const std::time_t utc = m_record != nullptr ? m_record->simulatedTime.utc : 0;
    std::tm broken{};
    gmtime_r(&utc, &broken);
    BoundedFormat(text, size, "TIME:%02d:%02d:%02d", broken.tm_hour, broken.tm_min, broken.tm_sec);
}

void CZidozizDlg::ShowStoppedText()
{
    ShowStatusLine(9, "SIMULATION STOPPED", kRed);
}

void CZidozizDlg::ShowStatusTexts()
{
    if (m_shutDown || m_record == nullptr || m_frameStep.GetSimulationTime() < kFirstShownSeconds) {
        return;
    }
    const AircraftStateArea& state = m_record->aircraftState;
    const McduFmsExchangeArea& fms = m_record->mcduFms;
    char text[kTextSize];
    char part[kTextSize];

    const int altitudeFt = static_cast<int>(state.altitude * Units::kFeetPerMetreLegacy);
    const double verticalSpeedFtMin = -(state.verticalVelocityDown * Units::kFeetPerMetreLegacy * 60.0);
    // Limited while still a double, so the conversion to int cannot overflow. The record counts
    // velocity downwards, hence the minus sign: -5 m/s is a climb of about 984 feet a minute.
    const int verticalSpeed = static_cast<int>(
        std::clamp(verticalSpeedFtMin, double(-kVerticalSpeedLimit), double(kVerticalSpeedLimit)));
    BoundedFormat(text, sizeof text, "ALT :%5d %+4d", altitudeFt, verticalSpeed);
    ShowStatusLine(0, text, kGreen);

    BoundedFormat(text, sizeof text, "IAS :% 3d/%4.2f",
                  static_cast<int>(state.calibratedAirspeed * Units::kKnotsPerMpsLegacy),
                  static_cast<double>(state.mach));
    ShowStatusLine(1, text, kGreen);

    BoundedFormat(text, sizeof text, "HDG :% 3d", static_cast<int>(state.headingDegrees));
    ShowStatusLine(2, text, kGreen);

    FormatLatLonDegrees(part, sizeof part, state.latitudeDegrees, 0);
    BoundedFormat(text, sizeof text, "LAT :%s", part);
    ShowStatusLine(3, text, kGreen);
    FormatLatLonDegrees(part, sizeof part, state.longitudeDegrees, 1);
    BoundedFormat(text, sizeof text, "LNG :%s", part);
    ShowStatusLine(4, text, kGreen);

    FormatTimeText(text, sizeof text);
    ShowStatusLine(5, text, kGreen);

    const int phase = fms.fmsOutputs.fmsPhase;
    m_lastFmsPhase = phase;
    BoundedFormat(text, sizeof text, "POF :%s", PhaseName(phase));
    ShowStatusLine(6, text, kGreen);

    part[0] = '\0';
    // A target speed of 1 or more takes precedence over Mach. Mach comes in thousandths, so 780
    // shows as "0.780", and asking for more than 100 ensures three digits after the point. With
    // neither, nothing follows the slash: flight level 350 gives "TGT :35000/".
    if (fms.fmsTargetSpeed >= 1) {
        BoundedFormat(part, sizeof part, "%03d",
                      static_cast<int>(fms.fmsTargetSpeed * Units::kKnotsPerMpsLegacy));
    } else if (fms.fmsTargetMach > 100) {
        BoundedFormat(part, sizeof part, "0.%3d", static_cast<int>(fms.fmsTargetMach));
    }
    BoundedFormat(text, sizeof text, "TGT :%d/%s", fms.fmsTargetFlightLevel * 100, part);
    ShowStatusLine(7, text, kGreen);

    // A hold hides a route discontinuity, which shows again once the hold is over. With neither,
    // the underscores replace the earlier text.
    if (m_executive.IsInHold()) {
        if (m_executive.IsHoldExitArmed()) {
            ShowStatusLine(8, "HOLD EXIT ARMED", kAmber);
        } else {
            ShowStatusLine(8, "IN HOLDING PATERN", kMagenta);
        }
    } else if (m_executive.HasRouteDiscontinuity()) {
        ShowStatusLine(8, "ROUTE DISC EXISTS", kAmber);
    } else {
        ShowStatusLine(8, "_________________", kBlack);
    }

    const int progress = m_executive.GetTrimProgress();
    // After a crash the aircraft rests where it came down until a reposition.
    const int trimState = m_simManager != nullptr && m_simManager->IsCrashed() ? -1 : state.trimState;
    switch (trimState) {
    case -1:
        ShowStatusLine(9, "CRASHED", kRed);
        break;
    case 1:
        // The first condition that holds wins: a paused run hides a position freeze, and either
        // hides the speed brake. The blank text clears what an earlier state left on the line.
        if (m_paused) {
            ShowStatusLine(9, "FROZEN", kRed);
        } else if (m_record->requests.holdPosition.flag != 0) {
            ShowStatusLine(9, "POSITION FROZEN", kRed);
        } else if (m_speedBrakeOut) {
            ShowStatusLine(9, "SPD BRAKE", kAmber);
        } else {
            ShowStatusLine(9, " ", kRed);
        }
        break;
    case 2:
        // The words are padded to 18 characters in this and the following trim texts, so the
        // percent signs line up. With a progress of 100 the text has 23 characters, which just
        // fits kTextSize with its terminator.
        BoundedFormat(text, sizeof text, "TRIMMING LIFT     %% %d", progress);
        ShowStatusLine(9, text, kRed);
        break;
    case 3:
        BoundedFormat(text, sizeof text, "TRIMMING CM       %% %d", progress);
        ShowStatusLine(9, text, kRed);
        break;
    case 4:
        BoundedFormat(text, sizeof text, "TRIMMING THRUST   %% %d", progress);
        ShowStatusLine(9, text, kRed);
        break;
    case 5:
        BoundedFormat(text, sizeof text, "TRIM COMPLETE     %% %d", progress);
        ShowStatusLine(9, text, kRed);
        break;
    case 6:
        BoundedFormat(text, sizeof text, "RESETTING ON GRND %% %d", progress);
        ShowStatusLine(9, text, kRed);
        break;
    default:
        ShowStatusLine(9, " ", kRed);
        break;
    }

    const int tonnes = TruncateToInt(m_executive.GetFuelOnBoard() / 1000.0);
    BoundedFormat(text, sizeof text, "FOB   :%d  N1 :%4.1f", tonnes, static_cast<double>(state.engine1N1));
    // The colour follows the truncated figure that is shown: 1999 gives 1 and red, 4900 gives 4
    // and amber, 5000 gives 5 and cyan.
    ShowStatusLine(10, text, tonnes < 2 ? kRed : tonnes < 5 ? kAmber : kCyan);

    // With a stabiliser figure of four characters the fixed part takes 20, so a flap text of up to
    // three characters fits in the 23 available.
    BoundedFormat(text, sizeof text, "Flaps :%s  Stab :%4.1f ", m_executive.GetFlapText(),
                  static_cast<double>(state.stabiliserPosition));
    ShowStatusLine(11, text, kCyan);
}
