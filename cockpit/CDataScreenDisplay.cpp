/*
 * Draws the text lines held in the shared record, then turns the panel keys into page and sub-page
 * changes and rewrites the lines when page 0 is selected. Because drawing comes first, text
 * written at the end of one Draw is seen in the next. Page, sub-page and text all live in the
 * record's options area, while the key edges are remembered in the object. Initialise has to run
 * before Draw and needs a record for anything to appear. Each fill method formats its lines
 * through Write, which goes straight into the record.
 */
#include "cockpit/CDataScreenDisplay.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstdarg>
#include <cstring>
#include <ctime>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-03 ZZ-COCKPIT-010 CDataScreenDisplay.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-010 CDataScreenDisplay.h $Revision: 1.1 $";

} // namespace

// Defined with the checklists.
const char* DataScreenChecklistRevision();

void CDataScreenDisplay::RegisterVersion()
{
    // One flag for the whole process, so further displays do not register the revisions again.
    static bool registered = false;
    RegisterRevisionsOnce(registered, "CDataScreenDisplay",
                          {kSourceRevision, kHeaderRevision, DataScreenChecklistRevision()});
}

CDataScreenDisplay::CDataScreenDisplay() = default;

void CDataScreenDisplay::Initialise(const DisplayInit& init, int aircraftFit)
{
    // Initialise drops the take-off source, so SetTakeOffSource has to be called after it, and
    // again after each new Initialise.
    m_takeOffSource = nullptr;
    RegisterVersion();
    m_record = init.record;
    // The black background reaches two units beyond the text area on every side. PlaceLines uses
    // the same left and top offset as its origin.
    m_borderLeft = init.left - 2;
    m_borderTop = init.top - 2;
    m_borderRight = init.right + 2;
    m_borderBottom = init.bottom + 2;
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    PlaceLines(init);
    m_initialised = true;
    // Without a record there is nothing to reset. SetAircraftFit then returns false too, so the
    // error text below is set, and Draw returns at once.
    if (m_record != nullptr) {
        OptionsArea& options = m_record->options;
        std::memset(options.dataScreenLines, 0, sizeof options.dataScreenLines);
        options.dataScreenPage = 0;
        options.dataScreenSubPage = 1;
    }
    if (!SetAircraftFit(aircraftFit)) {
        SetErrorText("CDataScreenDisplay::Initialise --> Incorrect aircraft fit");
    }
}

bool CDataScreenDisplay::SetAircraftFit(int fit)
{
    if (m_record == nullptr) {
        return false;
    }
    // The fit decides which part of the record the keys are read from, and m_a320 also shortens
    // the take-off data page. A fit outside both ranges changes neither member.
    if (fit >= 7 && fit <= 9) {
        m_keys = &m_record->panels.dataScreenKeys;
        m_a320 = false;
        return true;
    }
    if (fit >= 10 && fit <= 13) {
        m_keys = &m_record->a320Cockpit.dataScreenKeys;
        m_a320 = true;
        return true;
    }
    return false;
}

void CDataScreenDisplay::PlaceLines(const DisplayInit& init)
{
    for (int i = 0; i < kShownLines; ++i) {
        m_lines[i].SetLength(kLineSize);
        ItemPlacementInRect p;
        p.centreHorizontally = false;
        p.centreVertically = false;
        p.left = init.left;
        p.top = init.top;
        p.right = init.right;
        p.bottom = init.bottom;
        p.width = 100.0;
        p.height = 0.0;
        p.x = 2.0;
        p.y = 5.0 * i;
        p.scale = init.scale;
        p.originX = init.left - 2;
        p.originY = init.top - 2;
        p.surface = init.surface;
        m_lines[i].SetPlacementInRect(p);
    }
}

void CDataScreenDisplay::Write(int k, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // Neither k nor m_record is checked here. Callers pass fixed line numbers, and Draw has made
    // sure of the record before FillPage runs. The arguments must match the format, which the
    // attribute on the declaration lets the compiler check.
    BoundedFormatV(m_record->options.dataScreenLines[k], m_lineSize, format, arguments);
    va_end(arguments);
}

void CDataScreenDisplay::DrawLine(int k, const char* text)
{
    if (k < 0 || k >= kShownLines) {
        return;
    }
    BoundedCopy(m_lineRecord.text, text, EcamLineRecord::kTextSize);
    m_lineRecord.flags = 0;
    // The last shown line stands out in red; the page texts above it are green.
    m_lineRecord.type = k == kShownLines - 1 ? EcamLineRecord::kRed : EcamLineRecord::kGreen;
    m_lines[k].Draw(m_lineRecord, DisplayColour::White);
}

void CDataScreenDisplay::Draw()
{
    if (!m_initialised || m_record == nullptr) {
        return;
    }
    OptionsArea& options = m_record->options;
    // The background is painted before the lines so that the previous frame's text does not show
    // through.
    if (BaseDisplay* surface = GetSurface()) {
        surface->FillRect(gdi::Rect{m_borderLeft, m_borderTop, m_borderRight, m_borderBottom},
                          DisplayColour::Black);
    }
    for (int k = 0; k < kShownLines; ++k) {
        char text[kLineSize];
        BoundedCopy(text, options.dataScreenLines[k], kLineSize);
        DrawLine(k, text);
    }
    // A text written to the last line shows for one frame.
    options.dataScreenLines[kShownLines - 1][0] = '\0';

    if (m_keys != nullptr) {
        // Acting on the rising edge makes a key that is held down turn one page, not one per
        // frame. Pages wrap at both ends: from 39 the next is 0, and from 0 the previous is 39.
        m_nextPageKey.SetBool(m_keys->nextPage != 0);
        if (m_nextPageKey.IsRisingEdge(true)) {
            const int page = options.dataScreenPage + 1;
            options.dataScreenPage = static_cast<std::int16_t>(page > kLastPage ? 0 : page);
            ClearPage();
        }
        m_previousPageKey.SetBool(m_keys->previousPage != 0);
        if (m_previousPageKey.IsRisingEdge(true)) {
            const int page = options.dataScreenPage - 1;
            options.dataScreenPage = static_cast<std::int16_t>(page < 0 ? kLastPage : page);
            ClearPage();
        }
        // This key is a value with two directions, so a change is looked for and not a rising
        // edge. Returning to neutral is a change as well: it moves no sub-page but still clears
        // the lines.
        m_subPageKey.SetInt(static_cast<std::int32_t>(m_keys->subPageStep));
        if (m_subPageKey.ChangedAndRemember()) {
            if (m_keys->subPageStep == DataScreenKeys::kStepForward) {
                // The number may leave the range here, for example 12 to 13 or 0 to -1. FillPage
                // wraps it, but only on page 0; on other pages it stays as counted.
                options.dataScreenSubPage = static_cast<std::int16_t>(options.dataScreenSubPage + 1);
            } else if (m_keys->subPageStep == DataScreenKeys::kStepBack) {
                options.dataScreenSubPage = static_cast<std::int16_t>(options.dataScreenSubPage - 1);
            }
            ClearPage();
        }
    }
    // Runs on every frame and not just after a key, so the values on page 0 stay current.
    FillPage();
}

void CDataScreenDisplay::ClearPage()
{
    for (int k = 0; k < kShownLines; ++k) {
        BoundedCopy(m_record->options.dataScreenLines[k], " ", kLineSize);
    }
    BoundedFormat(m_record->options.dataScreenLines[0], kLineSize, "%i",
                  static_cast<int>(m_record->options.dataScreenPage));
}

void CDataScreenDisplay::FillPage()
{
    OptionsArea& options = m_record->options;
    // The lines of any other page belong to the component that fills it and must not be touched
    // here.
    if (options.dataScreenPage != 0) {
        return;
    }
    int subPage = options.dataScreenSubPage;
    // Wraps the sub-page and stores it back below, so that the next key step counts on from the
    // wrapped value: -1 becomes 12, and 13 becomes 0.
    if (subPage < 0) {
        subPage = kLastSubPage;
    } else if (subPage > kLastSubPage) {
        subPage = 0;
    }
    options.dataScreenSubPage = static_cast<std::int16_t>(subPage);
    m_lineSize = kLineSize;
    switch (subPage) {
    case 0:
        FillBlankTitle();
        break;
    case 1:
        FillTakeOffData();
        break;
    case 2:
        FillBeforeStart();
        break;
    case 3:
        FillAfterStart();
        break;
    case 4:
        FillBeforeTakeoff();
        break;
    case 5:
        FillAfterTakeoff();
        break;
    case 6:
        FillDescent();
        break;
    case 7:
        FillApproach();
        break;
    case 8:
        FillLanding();
        break;
    case 9:
        FillAfterLanding();
        break;
    case 10:
        FillBasicData();
        break;
    case 11:
        FillBasicData1();
        break;
    // After the wrap above, only sub-page 12 can arrive here.
    default:
        FillBasicDataWind();
        break;
    }
}

void CDataScreenDisplay::FillBlankTitle()
{
    Write(0, "               ");
}

void CDataScreenDisplay::FillBasicData()
{
    const AircraftStateArea& a = m_record->aircraftState;
    Write(0, "  BASIC DATA ");
    Write(2, "Altitude ... %7.1f", a.scenarioAltitude * Units::kFeetPerMetreLegacy);
    Write(3, "VTAS ... %7.1f", a.scenarioSpeed * Units::kKnotsPerMpsLegacy);
    Write(4, "PITCH ... %7.1f", static_cast<double>(a.eqmPitchDegrees));
    Write(5, "ROLL ... %7.1f", static_cast<double>(a.eqmRollDegrees));
    Write(6, "HDG ... %7.1f", static_cast<double>(a.eqmHeadingDegrees));
}

void CDataScreenDisplay::FillBasicData1()
{
    const AircraftStateArea& a = m_record->aircraftState;
    const OptionsArea& o = m_record->options;
    Write(0, "  BASIC DATA 1");
    char text[kLineSize];
    // The last argument tells the two calls apart: 0 for the latitude, 1 for the longitude.
    FormatLatLonDegrees(text, kLineSize, a.latitudeDegrees, 0);
    Write(2, "LAT ... %s", text);
    FormatLatLonDegrees(text, kLineSize, a.longitudeDegrees, 1);
    Write(3, "LONG ... %s", text);

    // The record holds the digits without separators, and the colons are put in here: "134502"
    // becomes "13:45:02". A shorter "1345" ends after the second colon, as "13:45:".
    char utc[sizeof m_record->mcduFms.clockUtcText];
    BoundedCopy(utc, m_record->mcduFms.clockUtcText, static_cast<int>(sizeof utc));
    const char clock[] = {utc[0], utc[1], ':', utc[2], utc[3], ':', utc[4], utc[5], '\0'};
    // The record's text ends where it ends: the shown text stops at its terminator.
    char shown[sizeof clock];
    BoundedCopy(shown, clock, static_cast<int>(sizeof shown));
    Write(4, "UTC ... %s", shown);

    // gmtime_r splits the count without applying a time zone, so localTime must already be local
    // time: 3661 shows as 01:01:01. It returns null when the year cannot be represented, and then
    // the dashes are shown.
    const std::time_t local = m_record->simulatedTime.localTime;
    std::tm parts{};
    if (gmtime_r(&local, &parts) != nullptr) {
        char text2[kLineSize];
        BoundedFormat(text2, kLineSize, "%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
        Write(5, "LCL ... %s", text2);
    } else {
        Write(5, "LCL ... %s", "-- -- --");
    }
    // Divided by 100 and cut to a whole number, so 101325 shows as 1013.
    Write(6, "Po ... %d", static_cast<int>(o.seaLevelPressure / 100.0));
    Write(7, "To ... %f", o.seaLevelTemperature - Units::kZeroCelsius);
    Write(8, "ALT ...%f", a.altitude * Units::kFeetPerMetreLegacy);
    Write(9, "Terrain ... %f", a.groundElevation * Units::kFeetPerMetreLegacy);
}

// Speeds are converted from metres per second to knots, while the two angles are printed as
// stored. The track comes from the first entry of the nd array.
void CDataScreenDisplay::FillBasicDataWind()
{
    const AircraftStateArea& a = m_record->aircraftState;
    const OptionsArea& o = m_record->options;
    Write(0, "  BASIC  DATA : WIND ");
    Write(2, "WIND SPEED ... %f", o.windSpeed * Units::kKnotsPerMpsLegacy);
    Write(3, "WIND DIR  ... %f", static_cast<double>(o.windDirection));
    Write(5, "WIND N/S ... %f", o.windNorth * Units::kKnotsPerMpsLegacy);
    Write(6, "WIND E/W ... %f", o.windEast * Units::kKnotsPerMpsLegacy);
    Write(7, "WIND Vert ... %f", o.windDown * Units::kKnotsPerMpsLegacy);
    Write(8, "N/S Velocity ... %f", a.eqmNorthVelocity2 * Units::kKnotsPerMpsLegacy);
    Write(9, "E/W Velocity ... %f", a.eqmEastVelocity2 * Units::kKnotsPerMpsLegacy);
    Write(10, "Track Angle ... %f", static_cast<double>(m_record->displayOutputs.nd[0].track));
}
