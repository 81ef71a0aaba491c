/*
 * Draws the print function page and turns its right-hand keys into print jobs. Each Update sends
 * the screen, lets ManagePrintFunction act on the key and then resolves the links of the bottom
 * line. The flight phase decides which report a key stands for: preflight and in-flight reports
 * are written when requested, while the end-of-flight report is printed from the file
 * WriteEndOfFlightReport stored earlier. The report text passes through one shared line buffer
 * into one shared file object, so the Write helpers need that file open. m_reportCount links both
 * paths, since a stored report can still be printed in a later preflight phase.
 */
#include "mcdu/pages/CPrintPage.h"
#include "core/CLocaleScope.h"
#include "core/FmsPhases.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"
#include "platform/Clock.h"
#include "platform/ProgramPaths.h"
#include "platform/Shell.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-026 PrintPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-026 PrintPage.h $Revision: 1.1 $";

using namespace McduLineKeys;
// Upper end of the key range that Update passes on to ProcessLskEntry; higher key codes cannot
// follow a link here.
constexpr int kLastEntryKey = k6R;

using namespace FmsPhases;

constexpr int kA320Type = 10;
constexpr int kA320Type2 = 13;
// Cap for a predicted leg, applied before the value is truncated to an int.
constexpr double kMaxLegDistance = 50000.0; // NM

constexpr const char* kFltReportName = "FltReport.txt";
constexpr const char* kEndFltReportName = "EndFltReport.txt";
constexpr const char* kPrintFailedHelp = "Failed to print file , sorry. ";
constexpr const char* kPrinterNotAvailable = "PRINTER NOT AVAILABLE";

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "AUTO             MANUAL ", " NO                     ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                  ACARS ", "<RETURN        FUNCTION>", //
};

// The position is the engine type number, so the order is part of the data: inserting a name would
// relabel the engines behind it. One name stands twice because two numbers print the same text.
constexpr const char* kEngines[] = {"TRENT-700", "CF6-80E1", "PW-4001", "CF6-80E1",
                                    "V2507",     "CFM-56",   "PW6022"};
constexpr int kEngineCount = static_cast<int>(sizeof kEngines / sizeof kEngines[0]);

// A fixed-size text of the data block, terminated.
template <std::size_t N, std::size_t M> void CopyField(char (&buffer)[N], const char (&field)[M])
{
    static_assert(N > M, "the buffer holds the field and its terminator");
    // A full field need not hold a terminator, so all M bytes are copied and the zero is set
    // behind them. A shorter text still ends at its own zero.
    std::memcpy(buffer, field, M);
    buffer[M] = '\0';
}

} // namespace

CPrintPage::CPrintPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[5][0] = kFieldLinkAlways;
    m_fieldTypes[5][1] = kFieldLink;
}

// ---- Page ------------------------------------------------------------------

int CPrintPage::Update(int key, const char* scratchpad, int pageId)
{
    // The helpers below use m_fmcData without a check, so this test has to stay ahead of them.
    if (m_fmcData == nullptr)
        return pageId;
    SendTitle(McduText("PRINT FUNCTION", McduScreenBlock::kWhite, true, 0, 0));
    SendLines(kLines, McduScreenBlock::kWhite);
    UpdatePage();
    ComputePageData();
    ManagePrintFunction(key);
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    int result = pageId;
    // A link is followed only if the previous cycle had no key: holding 6R changes the page once,
    // and later cycles return pageId. kNoKey lies inside the range, so ProcessLskEntry also sees a
    // cycle without a key.
    if (m_keyReleased && key >= McduKeyRecord::kNoKey && key <= kLastEntryKey) {
        // Of the two links set in the constructor, 6R leads to the ACARS page and 6L to the top
        // page.
        const int type = ProcessLskEntry(key, LskEntry{});
        if (type == kFieldLink || type == kFieldLinkAlways)
            result = key == k6R ? McduPageId::kAcars : McduPageId::kTop;
    }
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}

bool CPrintPage::IsEndOfFlightReportOffered() const
{
    // In the done phase the count does not matter. In preflight the report is offered only if this
    // page object has stored one, so the last flight stays printable after the phase starts over.
    // IsPrintRequested repeats this rule for 3R and must change with it.
    const int phase = m_fmcData->FmsPhase;
    return phase == kDonePhase || (phase == kPreflightPhase && m_reportCount > 0);
}

void CPrintPage::UpdatePage()
{
    const int phase = m_fmcData->FmsPhase;
    // One flag for each of the keys 1R, 2R and 3R, matching what IsPrintRequested accepts. In
    // preflight row 0 is offered, and row 2 too once a report is stored; in the done phase only
    // row 2; in the other phases only row 1.
    const bool offered[3] = {phase == kPreflightPhase, phase != kPreflightPhase && phase != kDonePhase,
                             IsEndOfFlightReportOffered()};
    static constexpr const char* kReports[3] = {"F-PLN INIT", "F-PLN INFLT", "F-PLN RPT"};
    for (int row = 0; row < 3; ++row) {
        SendText(McduText(kReports[row], McduScreenBlock::kWhite, false, row, 7));
        // The star marks a key that works now. "PRINT*" starts at column 18 and is six characters
        // long, so it ends in column 23, the last of a 24-character row.
        SendText(McduText(offered[row] ? "PRINT*" : "PRINT", McduScreenBlock::kAmber, true, row, 18));
    }
}

// ---- Print requests ----------------------------------------------------------

bool CPrintPage::IsPrintRequested(int key)
{
    const int phase = m_fmcData->FmsPhase;
    // Reset first, so a key without a meaning in this phase leaves kNoPrint and the result is
    // false. Update gets here in each cycle, so the print kind describes the latest cycle only.
    m_printKind = kNoPrint;
    if (phase == kPreflightPhase) {
        if (key == k1R)
            m_printKind = kPreflightReport;
        else if (key == k3R && m_reportCount > 0)
            m_printKind = kEndOfFlightReport;
    } else if (phase == kDonePhase) {
        if (key == k3R)
            m_printKind = kEndOfFlightReport;
    } else if (key == k2R) {
        m_printKind = kInFlightReport;
    }
    return m_printKind != kNoPrint;
}

void CPrintPage::ReportPath(const char* name, char (&path)[kPathSize]) const
{
    // Without a record the caller gets an empty path instead of whatever its buffer held before.
    path[0] = '\0';
    if (m_record == nullptr)
        return;
    char folder[sizeof m_record->paths.logFilePath + 1];
    CopyField(folder, m_record->paths.logFilePath);
    char joined[kPathSize];
    // The parts are joined with a backslash first, and NormalisePath then converts the separator
    // together with those already in the folder text.
    BoundedFormat(joined, kPathSize, "%s\\%s", folder, name);
    NormalisePath(joined, path, kPathSize);
}

void CPrintPage::FailPrint()
{
    SendHelpMessage(kPrintFailedHelp);
    ShowMessage(kPrinterNotAvailable, 0);
}

void CPrintPage::ManagePrintFunction(int key)
{
    if (!IsPrintRequested(key))
        return;
    char path[kPathSize];
    // This report is not rebuilt on request: the stored file is printed as it is. In the next
    // preflight phase the shared data may already describe another flight.
    if (m_printKind == kEndOfFlightReport) {
        ReportPath(kEndFltReportName, path);
    } else {
        // Preflight and in-flight reports share this one file name; only the title line written by
        // WriteReportBody tells them apart.
        ReportPath(kFltReportName, path);
        if (!m_reportFile.Open(path, SettingsFileClass::kWrite)) {
            m_reportFile.Close();
            FailPrint();
            return;
        }
        WriteReportBody(m_printKind);
        // Closed before the print request, so the program that prints the file finds the complete
        // text.
        m_reportFile.Close();
    }
    // The crew sees one general message for any failure, while the actual reason, left in
    // m_printError by OnPrintIt, goes to the log.
    if (!OnPrintIt(path)) {
        SendHelpMessage(kPrintFailedHelp);
        LogMessagef("CPrintPage::ManagePrintFunction print error recived was : %s", m_printError.c_str());
        ShowMessage(kPrinterNotAvailable, 0);
    }
}

void CPrintPage::PrintErrorText(int error, char* buffer, int size)
{
    // The numbers are errno values. A number not listed is printed in the text itself, for example
    // "Unknown Error 5", so it can still be found in the log.
    switch (error) {
    case ENOENT:
        BoundedCopy(buffer, "File Not Found for printing", size);
        break;
    case ENOTDIR:
        BoundedCopy(buffer, "Path Not Found for printing", size);
        break;
    case EACCES:
        BoundedCopy(buffer, "Access denied for the file to print", size);
        break;
    case ENOMEM:
        BoundedCopy(buffer, "not enough memory to complete the operation", size);
        break;
    default:
        BoundedFormat(buffer, size, "Unknown Error %d", error);
        break;
    }
}

bool CPrintPage::OnPrintIt(const char* path)
{
    // Cleared at the start, so after a successful request the error text is empty and does not
    // show an older failure.
    m_printError.clear();
    ShellRequest request;
    request.verb = "print";
    // A null path becomes an empty one, which also skips the step that puts the current folder in
    // front.
    request.path = path != nullptr ? path : "";
    // The shell's working folder must not change which file a relative path names.
    if (!request.path.empty() && request.path[0] != '/') {
        // With a current folder of /opt/fms, "logs/a.txt" becomes "/opt/fms/logs/a.txt". If getcwd
        // fails, the path stays relative and is passed on as it is.
        char current[kPathSize];
        if (getcwd(current, sizeof current) != nullptr)
            request.path = std::string(current) + "/" + request.path;
    }
    request.folder = TemporaryFolder();
    request.showNormal = false;
    const ShellResult result = ShellOpen(request);
    if (result.ok)
        return true;
    // The longest fixed text of PrintErrorText has 43 characters, so 64 bytes hold each of its
    // results with the terminator.
    char text[64];
    PrintErrorText(result.error, text, static_cast<int>(sizeof text));
    m_printError = text;
    m_log.WriteFormatted("CPrintPage::OnPrintIt->%s", text);
    return false;
}

// ---- Reports -------------------------------------------------------------------

void CPrintPage::WriteEndOfFlightReport()
{
    // WriteReportBody reads both the shared data and the record's options without a check of its
    // own.
    if (m_fmcData == nullptr || m_record == nullptr)
        return;
    char path[kPathSize];
    ReportPath(kEndFltReportName, path);
    if (!m_reportFile.Open(path, SettingsFileClass::kWrite)) {
        LogMessage("Unable to create end of flight file ");
        LogMessage(m_reportFile.GetErrorText());
        m_reportFile.Close();
        return;
    }
    // Counted after the file is open and before the line is written, so the first stored report is
    // No. 1 and a failed open uses up no number. A count above zero is also what enables 3R in
    // preflight.
    ++m_reportCount;
    WriteReportLine("Report No. %d", m_reportCount);
    // Written as a flight report, whatever print request the page holds.
    WriteReportBody(kEndOfFlightReport);
    m_reportFile.Close();
}

void CPrintPage::WriteReportLine(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // m_line is reused for each line, so no argument may point into it. Formatting is bounded by
    // kLineBufferSize.
    BoundedFormatV(m_line, kLineBufferSize, format, arguments);
    va_end(arguments);
    // Write errors stay in the file object's error text.
    m_reportFile.WriteLine(m_line);
}

void CPrintPage::WriteFourColumns(const char* label1, const char* value1, const char* label2,
                                  const char* value2)
{
    // The widths are minimums: 18 + 2 + 18, a blank, then 18 + 2 + 18 make 77 characters. A longer
    // text is not cut but pushes the rest of its line to the right.
    WriteReportLine("%-18s :%-18s %-18s :%-18s", label1, value1, label2, value2);
}

void CPrintPage::WriteTwoColumns(const char* label, const char* value)
{
    // Same widths as the left half of WriteFourColumns, so the colons stand in one column.
    WriteReportLine("%-18s :%-18s", label, value);
}

const char* CPrintPage::EntryValue(const FmcTextEntry& entry,
                                   char (&buffer)[sizeof(FmcTextEntry::text) + 1]) const
{
    // The result points either to the default text or into the caller's buffer. It holds only
    // until that buffer is filled again, so two values on one line need two buffers.
    if (!entry.entered)
        return m_defaultText;
    CopyField(buffer, entry.text);
    return buffer;
}

void CPrintPage::WriteReportBody(int kind)
{
    // Lives until the body ends, so the decimal numbers written by the helpers called below are
    // formatted under it too.
    const CLocaleScope cLocale;
    const FmcSharedData& d = *m_fmcData;
    WriteReportLine("%s", kind == kPreflightReport     ? "FM PREFLIGHT REPORT"
                          : kind == kEndOfFlightReport ? "FM FLIGHT REPORT"
                                                       : "FM IN-FLIGHT REPORT");
    const std::time_t now = GetClock().WallTime();
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so a tm_mon of 2 prints as 03. The empty string
    // with width 57 is only an indent.
    WriteReportLine("%57sDATE:%02d %02d %02d", "", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    WriteReportLine("%57sTIME:%02d %02d", "", local.tm_hour, local.tm_min);

    const int aircraft = m_record->options.aircraftType;
    if (aircraft == kA320Type || aircraft == kA320Type2)
        WriteFourColumns("A/C TYPE", "A320", "DATABASE", "KWP014");
    else
        WriteFourColumns("A/C TYPE", "A330-200", "DATABASE", "KWP0005");
    const int engine = m_record->options.engineType;
    // The table has entries 0 to 6. For another number the whole line is left out, including the
    // database cycle.
    if (engine >= 0 && engine < kEngineCount) {
        char period[sizeof d.ActiveDatabasePeriod + 1];
        CopyField(period, d.ActiveDatabasePeriod);
        WriteFourColumns("ENG TYPE", kEngines[engine], "CYCLE", period);
    }

    char first[sizeof(FmcTextEntry::text) + 1];
    char second[sizeof(FmcTextEntry::text) + 1];
    char flightNumber[sizeof d.FlightNumber.text + 1];
    CopyField(flightNumber, d.FlightNumber.text);
    // The flight number has a buffer sized from its own field, so the entered test is made here
    // rather than in EntryValue.
    WriteFourColumns("FLT NUMBER", d.FlightNumber.entered ? flightNumber : m_defaultText, "FROM/TO",
                     EntryValue(d.FromTo, first));
    // Both entries are evaluated before the line is formatted; with a single buffer the second
    // would overwrite the first.
    WriteFourColumns("CO ROUTE", EntryValue(d.CompanyRoute, first), "ALTN", EntryValue(d.AltnRoute, second));
    char costIndex[16];
    BoundedFormat(costIndex, static_cast<int>(sizeof costIndex), "%d", d.CostIndex.value);
    WriteFourColumns("PERF FACTOR", "+0.0", "COST INDEX", d.CostIndex.entered ? costIndex : m_defaultText);
    WriteTwoColumns("CRZ FL 1", EntryValue(d.CruiseFlightLevel, first));
    for (const StepAltEntry& step : d.StepAlts) {
        if (!step.AltitudeEntered)
            continue;
        char level[16];
        // The altitude is held in metres: 11300 m is about 37070 ft, or 370.7 hundreds, and the
        // fraction is cut to give FL370.
        BoundedFormat(level, static_cast<int>(sizeof level), "FL%d",
                      McduTextFunctions::TruncatedInt(step.Altitude * Units::kFeetPerMetreLegacy / 100.0));
        WriteTwoColumns("STEP ", level);
    }

    WriteReportLine("FLIGHTPLAN DATA");
    WriteReportLine("%18sDIST   TIME   CRZ FL", "");
    WriteDestinationLines();
    // This heading serves both the actual and the predicted rows, so its columns must move
    // together with the widths in WriteValuesLine.
    WriteReportLine("WPT      TIME     SPD/ALT     FOB    T.WIND    TAS    SAT   CRS   DIST");
    WriteReportLine("%s", "=========================================================================");
    WriteActualValues();
    WritePredictedValues();
}

void CPrintPage::WriteDestinationLines()
{
    const FmcSharedData& d = *m_fmcData;
    waypoint destination{};
    // Without a route or a destination these lines are left out, and WriteReportBody goes on with
    // the table.
    if (m_route == nullptr || !m_route->GetDestinationData(&destination))
        return;
    char ident[sizeof destination.ident + 1];
    CopyField(ident, destination.ident);
    char utc[sizeof d.PerfUtcText + 1];
    CopyField(utc, d.PerfUtcText);
    char level[sizeof(FmcTextEntry::text) + 1];
    // The route distance is held in metres and printed in whole nautical miles: 1852000 m gives
    // 1000.
    WriteReportLine("%s %-16s :%-7.0f nm     %s   %s", "DEST-", ident,
                    d.RouteDistance * Units::kNmPerMetreLegacy, utc, EntryValue(d.CruiseFlightLevel, level));

    const int alternateSlot = m_route->GetAlternateSlot();
    waypoint alternate{};
    // The slot is tested first, so a negative one never reaches GetWayPointData.
    if (alternateSlot < 0 || !m_route->GetWayPointData(alternateSlot, &alternate))
        return;
    char alternateIdent[sizeof alternate.ident + 1];
    CopyField(alternateIdent, alternate.ident);
    char alternateTime[sizeof alternate.predictedTimeText + 1];
    CopyField(alternateTime, alternate.predictedTimeText);
    WriteReportLine("%s %-16s :%-7.0f     %s   FL250", "ALTN-", alternateIdent,
                    alternate.distanceToNext * Units::kNmPerMetreLegacy, alternateTime);
    char runway[sizeof d.TakeOffRunwayText + 1];
    CopyField(runway, d.TakeOffRunwayText);
    WriteReportLine("%s :%s", "DEP RWY", runway);
    if (m_route->GetDestinationData(&destination))
        WriteReportLine("%s  :%s", "DEP PRC", "xxx");
}

void CPrintPage::WriteValuesLine(const char* ident, const char* time, double speed, double altitude,
                                 double fuel, const char* wind, int tas, int sat, int course, int distance)
{
    char speedText[12];
    // Copied to a local buffer, so the row does not depend on the storage behind the returned
    // text.
    BoundedCopy(speedText, FormatSpeedOrMach(speed, altitude), static_cast<int>(sizeof speedText));
    // Altitude comes in metres and is printed in feet; fuel is divided by 1000, so 5400 prints as
    // 5.4. The wind arrives as finished text because predicted rows have no figure for it.
    WriteReportLine("%-8s %-8s %3s/%-7.0f %-4.1f   %s    %-3d    %+3d   %03d    %-6d", ident, time, speedText,
                    altitude * Units::kFeetPerMetreLegacy, fuel / 1000.0, wind, tas, sat, course, distance);
}

void CPrintPage::WriteActualValues()
{
    const FmcSharedData& d = *m_fmcData;
    // The count is limited to the array's capacity before it is used as a loop bound. A count of
    // zero or less writes no heading either.
    const int count = d.FlownWaypointCount < FmcSharedData::kFlownWaypointCapacity
                          ? d.FlownWaypointCount
                          : FmcSharedData::kFlownWaypointCapacity;
    if (count <= 0)
        return;
    WriteReportLine("ACTUAL VALUES");
    for (int i = 0; i < count; ++i) {
        const FlownWaypointEntry& flown = d.FlownWaypoints[i];
        char ident[sizeof flown.ident + 1];
        CopyField(ident, flown.ident);
        char time[sizeof flown.time + 1];
        CopyField(time, flown.time);
        const int windKnots = McduTextFunctions::TruncatedInt(flown.wind * Units::kKnotsPerMpsLegacy);
        char wind[16];
        BoundedFormat(wind, static_cast<int>(sizeof wind), windKnots < 0 ? "HD/%03d" : "TL/%03d", windKnots);
        // The true airspeed fills two columns: unconverted for the speed or Mach text, and in
        // whole knots for TAS.
        WriteValuesLine(ident, time, flown.trueAirspeed, flown.altitude, flown.fuelOnBoard, wind,
                        McduTextFunctions::TruncatedInt(flown.trueAirspeed * Units::kKnotsPerMpsLegacy),
                        McduTextFunctions::TruncatedInt(flown.staticAirTemperature),
                        McduTextFunctions::TruncatedInt(flown.course),
                        McduTextFunctions::TruncatedInt(flown.distanceFlown * Units::kNmPerMetreLegacy));
    }
}

void CPrintPage::WritePredictedValues()
{
    if (m_route == nullptr)
        return;
    // The last waypoint is not listed: five waypoints give the slots 0 to 3. A route with one
    // waypoint or none prints no heading.
    const int last = m_route->GetNumberOfWayPoints() - 1;
    if (last <= 0)
        return;
    WriteReportLine("PREDICTED VALUES");
    for (int slot = 0; slot < last; ++slot) {
        waypoint record{};
        // Two sources feed a row: the record gives ident, time, target speed, course and distance,
        // m_wayPoint gives altitude and fuel. The record must be read first, as its uniqueId
        // selects the waypoint. A slot that fails either call is skipped.
        if (!m_route->GetWayPointData(slot, &record) ||
            !m_route->AcquireWayPoint(&m_wayPoint, record.uniqueId))
            continue;
        const double altitude = m_wayPoint.GetEstimatedAlt();
        double speed = record.targetSpeed;
        // A target between 0 and 1 is a Mach number and is turned into true airspeed at the
        // estimated altitude; 0.80 is converted, while 230.0 already counts as metres per second.
        if (speed > 0.0 && speed < 1.0)
            speed = m_atmosphere.TasFromMach(speed, altitude);
        double distance = record.distanceToNext * Units::kNmPerMetreLegacy;
        // Negative distances become 0 and large ones the cap, which keeps the later conversion to
        // int in range.
        distance = distance < 0.0 ? 0.0 : (distance > kMaxLegDistance ? kMaxLegDistance : distance);
        char ident[sizeof record.ident + 1];
        CopyField(ident, record.ident);
        char time[sizeof record.predictedTimeText + 1];
        CopyField(time, record.predictedTimeText);
        // The temperature is converted from kelvin and cut toward zero: 216.65 K is -56.5 and
        // prints as -56. The wind is a fixed dash text.
        WriteValuesLine(
            ident, time, speed, altitude, m_wayPoint.GetFuelOnBoard(), "HD/---",
            McduTextFunctions::TruncatedInt(speed * Units::kKnotsPerMpsLegacy),
            McduTextFunctions::TruncatedInt(m_atmosphere.Temperature(altitude) - Units::kZeroCelsius),
            McduTextFunctions::TruncatedInt(record.courseToNext), McduTextFunctions::TruncatedInt(distance));
    }
}
