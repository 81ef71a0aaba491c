// PRINT FUNCTION on the page manager: the prompts of each phase, the report
// files written from a fixed plan and clock, the desktop's print action, its
// failures, and the end-of-flight report when the flight is done.
#include "mcdu/pages/CPrintPage.h"
#include "McduManagerFixture.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/tests/PlanBuilder.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/CDualFmc.h"
#include "navdata/tests/LogCapture.h"
#include "platform/FakeClock.h"
#include "platform/ProgramPaths.h"
#include "platform/ShellRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kPage = CPrintPage::kPageId;
// The right line-select keys have consecutive codes, so the third one is two above k1R. The tests
// pair 1R, 2R and 3R with the three print prompts from top to bottom.
constexpr int k3R = k1R + 2;

// Local time is UTC while a test runs, so that the report's date and time are fixed.
class UtcZone
{
public:
    // The old zone has to be read before setenv replaces it. It goes into a string because the
    // pointer from getenv may no longer hold the old text once the variable is changed.
    UtcZone()
    {
        const char* zone = std::getenv("TZ");
        // A variable that is unset and one that is set but empty are different states. The flag
        // keeps them apart, so that the destructor can remove TZ again instead of leaving it
        // empty.
        m_had = zone != nullptr;
        if (m_had)
            m_zone = zone;
        setenv("TZ", "UTC", 1);
        // The C library converts local time with the zone it last loaded, so a changed TZ is
        // loaded explicitly here and again after it is put back.
        tzset();
    }
    ~UtcZone()
    {
        if (m_had)
            setenv("TZ", m_zone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_zone;
};

// The separate declaration carries the printf attribute, which lets the compiler check the
// arguments against the format. GCC does not accept the attribute at this place on a definition.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    // vsnprintf ends the text within 512 bytes, and anything longer would be cut without notice.
    // The longest report line built here is well under 100 characters.
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

// Builds a line of two label and value pairs. Each of the four fields is padded to 18 columns, so
// the second label starts at column 39 and the line is 77 characters long. The blanks after the
// last value count in the comparison.
std::string Four(const char* l1, const char* v1, const char* l2, const char* v2)
{
    return Format("%-18s :%-18s %-18s :%-18s", l1, v1, l2, v2);
}

// The left half of a Four line, 38 characters with its trailing blanks.
std::string Two(const char* label, const char* value)
{
    return Format("%-18s :%-18s", label, value);
}

// A file that is absent gives an empty vector, since the first getline already fails. Comparing
// whole vectors then fails cleanly, but a test that indexes the result relies on the file having
// been written.
std::vector<std::string> ReadLines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One plan slot with the predictions that the report prints.
struct PlanSlot
{
    const char* ident;
    double latitude;
    double longitude;
    int type;
    // BuildPlan copies this with memcpy over the full size of the waypoint's time field, so the
    // literal must be at least that long with its terminator.
    const char* time;
    double targetSpeed; // m/s, or Mach below 1
    double estimatedAltitude;
    // The report prints this in thousands with one decimal: 60000.0 becomes 60.0.
    double fuelOnBoard;
    double course;
    // Printed in nautical miles, so 18520.0 reads 10. For the alternate it is the distance on the
    // ALTN line: 46300 / 1852 = 25.
    double distanceToNext; // m
};

const PlanSlot kPlan[] = {
    {"EGCC", 53.35, -2.27, FIRST_WAYPOINT, "09:30", 100.0, 0.0, 60000.0, 231.4, 18520.0},
    {"HON", 52.36, -1.66, STANDARD_WAYPOINT, "09:45", 0.5, 0.0, 56000.0, 45.9, 1.0e8}, // a leg above 50000 NM
    {"EGLL", 51.47, -0.46, END_WAYPOINT, "10:15", 0.0, 0.0, 52000.0, 0.0, 0.0},
    {"EGKK", 51.15, -0.19, ALTERNATE_WAYPOINT, "10:40", 0.0, 0.0, 49000.0, 0.0, 46300.0},
};

const std::string kBlank57(57, ' ');
const std::string kHeading = "WPT      TIME     SPD/ALT     FOB    T.WIND    TAS    SAT   CRS   DIST";
const std::string kRule(73, '=');
// Speed and wind go in as finished text, so that a case can pass "0  " or "HD/---" exactly as the
// page lays them out. The other columns are numbers formatted here.
const char* kValues = "%-8s %-8s %3s/%-7.0f %-4.1f   %s    %-3d    %+3d   %03d    %-6d";

// Runs the page under the page manager with everything variable pinned down: the zone, the wall
// clock and the print action are replaced, and the log folder belongs to the test alone. A test
// fills the active side's data, shows the page and presses a key, then compares the file on disk,
// the recorded print action and the message.
class PrintPageTest : public McduManagerFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below already use the route, the active
        // side and the shared record.
        McduManagerFixture::SetUp();
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        active->HelpText = &help;
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name make the folder unique, so test processes running side
        // by side do not delete or overwrite each other's reports.
        folder = fs::path(::testing::TempDir()) / ("print_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        SetLogFolder(folder.string());
        // Types 7 and 0 are the pair that the expected report shows as A330-200 with database
        // KWP0005 and TRENT-700.
        record->options.aircraftType = 7;
        record->options.engineType = 0;
        clock.SetWallTime(kWallTime);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Only writes the path into the shared record and does not create the folder. Tests use that
    // to point the page at a folder that does not exist and so make the creation of a file fail.
    void SetLogFolder(const std::string& path)
    {
        BoundedCopy(record->paths.logFilePath, path.c_str(),
                    static_cast<int>(sizeof record->paths.logFilePath));
    }

    // The flag is set together with the text, because an entry whose flag is clear is printed as
    // "---" whatever its text holds.
    static void SetText(FmcTextEntry& entry, const char* text)
    {
        entry.entered = true;
        BoundedCopy(entry.text, text, static_cast<int>(sizeof entry.text));
    }

    // The entries, steps, flown waypoints and plan of the fixed report.
    void FillFlight()
    {
        BoundedCopy(active->FlightNumber.text, "KW123", static_cast<int>(sizeof active->FlightNumber.text));
        active->FlightNumber.entered = true;
        SetText(active->FromTo, "EGCC/EGLL");
        SetText(active->CompanyRoute, "EGCCEGLL1");
        active->CostIndex = FmcIntEntry{true, false, 80};
        SetText(active->CruiseFlightLevel, "FL350");
        BoundedCopy(active->ActiveDatabasePeriod, "07MAR-03APR",
                    static_cast<int>(sizeof active->ActiveDatabasePeriod));
        // 37073 ft is 370.73 hundreds of feet, and the expected STEP line reads FL370, not FL371.
        active->StepAlts[0].Altitude = 11300.0; // 37073 ft
        active->StepAlts[0].AltitudeEntered = true;
        active->StepAlts[1].Altitude = 12000.0; // flag clear: no line
        active->StepAlts[2].Altitude = 11900.0; // 39042 ft
        active->StepAlts[2].AltitudeEntered = true;
        active->RouteDistance = 370000.0; // 199.8 NM
        // The DEST line shows 09:30, although the EGLL slot of the plan predicts 10:15.
        BoundedCopy(active->PerfUtcText, "09:30", static_cast<int>(sizeof active->PerfUtcText));
        BoundedCopy(active->TakeOffRunwayText, "23R", static_cast<int>(sizeof active->TakeOffRunwayText));

        active->FlownWaypointCount = 2;
        // The wind of -10.3 m/s is -20.02 kt and prints as HD/-20. The course of 231.6 prints as
        // 231 and the temperature of 15.7 as 15, so these columns cut the fraction instead of
        // rounding.
        active->FlownWaypoints[0] =
            FlownWaypointEntry{"EGCC", "09:31", 0.0, 0.0, 61000.0, -10.3, 100.0, 15.7, 231.6, 9260.0};
        // Values just short of the next whole number show the cut again: 130 m/s is 252.7 kt and
        // prints 252, and 185160 m is 99.98 NM and prints 99. The temperature of -4.8 prints as
        // -4, towards zero. The tail wind of 2.6 m/s is 5.05 kt, hence TL/005.
        active->FlownWaypoints[1] =
            FlownWaypointEntry{"HON", "09:44", 0.0, 3048.0, 58500.0, 2.6, 130.0, -4.8, 45.2, 185160.0};
        BuildPlan(std::size(kPlan));
    }

    // Appends the first slots of kPlan to whatever the route already holds. A caller that wants a
    // plan of its own has to delete the old waypoints first.
    void BuildPlan(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const PlanSlot& s = kPlan[i];
            waypoint w{};
            BoundedCopy(w.ident, s.ident, sizeof w.ident);
            w.latitude = s.latitude;
            w.longitude = s.longitude;
            w.type = s.type;
            w.phase = POF_CRUISE;
            w.constraint = NO_CSTR;
            w.airway[0] = ' ';
            // The field gets exactly its own size in bytes, with no search for a terminator in the
            // source.
            std::memcpy(w.predictedTimeText, s.time, sizeof w.predictedTimeText);
            w.targetSpeed = s.targetSpeed;
            w.courseToNext = s.course;
            w.distanceToNext = s.distanceToNext;
            CWayPoint* point = Access(*route).CreateNewWayPoint(w);
            // A fatal assertion in a helper leaves only the helper. The calling test goes on with
            // a shorter plan and fails at its own comparisons.
            ASSERT_NE(point, nullptr);
            // The index names the next free slot. It is read before it is advanced, and the same
            // number is used to open the slot, to place the point and to tell the point where it
            // stands.
            const int slot = route->GetWayPointIndex();
            Access(*route).OpenSlot(slot);
            Access(*route).SetSlotWayPoint(slot, point);
            Access(*route).IncrementWayPointIndex();
            point->SetSlot(slot);
            // Altitude and fuel are given to the created point, while the time, speed, course and
            // distance travel in the waypoint it is made from.
            point->SetEstimatedAlt(s.estimatedAltitude);
            point->SetFuelOnBoard(s.fuelOnBoard);
            // The route keeps the destination apart from the slot list, so it is set as well when
            // the plan reaches EGLL. A plan cut off earlier has no destination and gets no DEST
            // line.
            if (s.type == END_WAYPOINT)
                Access(*route).SetEndWayPoint(w);
        }
    }

    // The fixed report of FillFlight under a title.
    static std::vector<std::string> ExpectedReport(const char* title)
    {
        // The preflight and in-flight reports differ in the title alone, and the end-of-flight
        // report adds a numbered line above it. The DEST distance is 370000 / 1852 = 199.8 and is
        // rounded to 200. The alternate has an ALTN line but no row under PREDICTED VALUES.
        return {
            title,
            kBlank57 + "DATE:07 03 2026",
            kBlank57 + "TIME:09 04",
            Four("A/C TYPE", "A330-200", "DATABASE", "KWP0005"),
            Four("ENG TYPE", "TRENT-700", "CYCLE", "07MAR-03APR"),
            Four("FLT NUMBER", "KW123", "FROM/TO", "EGCC/EGLL"),
            Four("CO ROUTE", "EGCCEGLL1", "ALTN", "---"),
            Four("PERF FACTOR", "+0.0", "COST INDEX", "80"),
            Two("CRZ FL 1", "FL350"),
            Two("STEP ", "FL370"),
            Two("STEP ", "FL390"),
            "FLIGHTPLAN DATA",
            std::string(18, ' ') + "DIST   TIME   CRZ FL",
            "DEST- EGLL             :200     nm     09:30   FL350",
            "ALTN- EGKK             :25          10:40   FL250",
            "DEP RWY :23R",
            "DEP PRC  :xxx",
            kHeading,
            kRule,
            "ACTUAL VALUES",
            // Sea level: the CAS is the TAS; 130 m/s at 10000 ft is 219 kt CAS.
            Format(kValues, "EGCC", "09:31", "195", 0.0, 61.0, "HD/-20", 194, 15, 231, 5),
            Format(kValues, "HON", "09:44", "219", 10000.0, 58.5, "TL/005", 252, -4, 45, 99),
            "PREDICTED VALUES",
            Format(kValues, "EGCC", "09:30", "195", 0.0, 60.0, "HD/---", 194, 15, 231, 10),
            // Mach 0.5 at sea level is 170.1 m/s.
            Format(kValues, "HON", "09:45", "331", 0.0, 56.0, "HD/---", 330, 15, 45, 50000),
            // The speed text is left-justified ("%-3d") before it fills its three columns.
            Format(kValues, "EGLL", "10:15", "0  ", 0.0, 52.0, "HD/---", 0, 15, 0, 0),
        };
    }

    // Preflight and in-flight reports share this name, so a later print replaces an earlier one.
    fs::path Report() const { return folder / "FltReport.txt"; }
    // Written when the flight is done and only read by 3R, which is why it needs a name of its
    // own.
    fs::path EndReport() const { return folder / "EndFltReport.txt"; }

    // A message may still be waiting as a request or may already have been moved to its slot. The
    // slot is looked at first, and the result is empty when neither holds text.
    std::string Message() const
    {
        if (active->MessageSlot[0].text[0] != '\0')
            return active->MessageSlot[0].text;
        return active->MessageRequest[0].text;
    }
    void ForgetMessages()
    {
        active->MessageRequest[0] = FmcMessageRequest{};
        active->MessageSlot[0] = FmcMessageSlot{};
        help = FmcHelpText{};
    }

    // Saturday 7 March 2026, 09:04:30 UTC.
    static constexpr std::time_t kWallTime = 1772874270;

    UtcZone zone;
    FakeClock clock;
    // Holds a reference to the clock, so it has to be declared after it. Members are destroyed in
    // reverse order, which takes the clock out of use before it goes.
    ScopedClock installed{clock};
    // Records each print action instead of starting one, and can be told to fail the next.
    ShellRecorder shell;
    // The active side points at this object, so the tests can read the help text directly.
    FmcHelpText help{};
    fs::path folder;
};

TEST_F(PrintPageTest, the_page_offers_each_report_in_its_phase_and_links_to_the_status_and_acars_pages)
{
    struct Case
    {
        int phase;
        const char* init;
        const char* inflight;
        const char* report;
    };
    // The star marks the one report offered: preflight in phase 1, the end-of-flight report in
    // phase 8, and the in-flight report in the others listed, phase 0 among them.
    const Case cases[] = {
        {1, "PRINT*", "PRINT", "PRINT"}, {0, "PRINT", "PRINT*", "PRINT"}, {2, "PRINT", "PRINT*", "PRINT"},
        {7, "PRINT", "PRINT*", "PRINT"}, {8, "PRINT", "PRINT", "PRINT*"},
    };
    // White large fixed lines, the report names small white at column 7, the prompts amber large at 18.
    const auto Row = [](const char* name, const char* prompt) {
        // The widths 7, 11 and 6 add up to the 24 columns of the screen.
        const std::string text = Format("%-7s%-11s%-6s", "", name, prompt);
        std::string colours = std::string(7, 'W') + std::string(std::strlen(name), 'w');
        // resize fills the gap between the name and the prompt with the plain colour. "F-PLN INIT"
        // ends at column 17, so one W is added to reach 18.
        colours.resize(18, 'W');
        colours += std::string(std::strlen(prompt), 'A');
        // "PRINT*" already fills the row to 24, while "PRINT" stops at 23 and needs one more W.
        colours.resize(24, 'W');
        return text + "|" + colours;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        active->FmsPhase = c.phase;
        Show(kPage);
        EXPECT_EQ(Line(0), "     PRINT FUNCTION     |wwwwwwwwwwwwwwwwwwwwwwww");
        EXPECT_EQ(Line(1), "AUTO             MANUAL |wwwwwwwwwwwwwwwwwwwwwwww");
        // The first prompt row also carries " NO" in its left margin. It takes the place of three
        // blanks, so the length and the colour half of the string stay as Row made them.
        EXPECT_EQ(Line(2), " NO" + Row("F-PLN INIT", c.init).substr(3));
        EXPECT_EQ(Line(4), Row("F-PLN INFLT", c.inflight));
        EXPECT_EQ(Line(6), Row("F-PLN RPT", c.report));
        EXPECT_EQ(Line(11), "                  ACARS |wwwwwwwwwwwwwwwwwwwwwwww");
        EXPECT_EQ(Line(12), "<RETURN        FUNCTION>|WWWWWWWWWWWWWWWWWWWWWWWW");
    }

    Show(kPage);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kTop) << "6L goes to the status page, not back";
    Show(kPage);
    Step();
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), McduPageId::kAcars);
}

// Follows one key press through to the end: the file is written first, and its full path then goes
// to the print action. No message appears and the page stays in view.
TEST_F(PrintPageTest, preflight_1R_writes_the_preflight_report_and_hands_it_to_the_print_action)
{
    FillFlight();
    Show(kPage);
    PressKey(k1R);
    EXPECT_EQ(ReadLines(Report()), ExpectedReport("FM PREFLIGHT REPORT"));
    ASSERT_EQ(shell.Count(), 1);
    EXPECT_EQ(shell.Last().verb, "print");
    EXPECT_EQ(shell.Last().path, Report().string());
    EXPECT_TRUE(shell.Last().arguments.empty());
    EXPECT_EQ(shell.Last().folder, TemporaryFolder());
    EXPECT_FALSE(shell.Last().showNormal);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(manager->GetCurrentPageId(), kPage);

    // A second print writes the file anew.
    SetText(active->AltnRoute, "EGLLEGKK");
    PressKey(k1R);
    EXPECT_EQ(ReadLines(Report())[6], Four("CO ROUTE", "EGCCEGLL1", "ALTN", "EGLLEGKK"));
    EXPECT_EQ(shell.Count(), 2);
}

// A key beside a prompt without a star must neither write a file nor start a print, so both are
// checked for each case.
TEST_F(PrintPageTest, only_the_key_of_the_offered_report_prints)
{
    FillFlight();
    struct Case
    {
        int phase;
        int key;
        bool prints;
        const char* file; // the file handed to the print action
    };
    const Case cases[] = {
        {1, k2R, false, ""},
        {1, k3R, false, ""}, // no flight of this run done yet
        {4, k1R, false, ""},
        {4, k3R, false, ""},
        {4, k2R, true, "FltReport.txt"},
        {0, k2R, true, "FltReport.txt"},
        {8, k1R, false, ""},
        {8, k2R, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phase << " key " << c.key);
        // Removing the file first makes its presence afterwards proof that this key press wrote
        // it.
        fs::remove(Report());
        active->FmsPhase = c.phase;
        Show(kPage);
        // The recorder keeps counting over the whole loop, so each case looks at the difference.
        const int before = shell.Count();
        PressKey(c.key);
        EXPECT_EQ(shell.Count() - before, c.prints ? 1 : 0);
        EXPECT_EQ(fs::exists(Report()), c.prints);
        if (c.prints) {
            EXPECT_EQ(shell.Last().path, (folder / c.file).string());
        }
    }
    // The loop ended in phase 8, where 2R does nothing, so the phase goes back to an in-flight
    // one. The page is still shown and follows the phase without being opened again.
    active->FmsPhase = 4;
    PressKey(k2R);
    EXPECT_EQ(ReadLines(Report()), ExpectedReport("FM IN-FLIGHT REPORT"));
}

TEST_F(PrintPageTest, in_phase_done_3R_prints_the_end_of_flight_file_without_rewriting_it)
{
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the key is pressed.
    std::ofstream(EndReport()) << "Report No. 7\nkept as it is\n";
    active->FmsPhase = 8;
    Show(kPage);
    PressKey(k3R);
    ASSERT_EQ(shell.Count(), 1);
    EXPECT_EQ(shell.Last().path, EndReport().string());
    EXPECT_EQ(ReadLines(EndReport()), (std::vector<std::string>{"Report No. 7", "kept as it is"}));
    EXPECT_FALSE(fs::exists(Report()));
}

TEST_F(PrintPageTest, a_failed_print_shows_printer_not_available_with_the_error_in_help_and_log)
{
    FillFlight();
    Show(kPage);
    // Applies to the next print only. The report itself is still written, and just handing it over
    // fails.
    shell.ScriptFailure(EACCES);
    LogCapture capture;
    PressKey(k1R);
    const std::string log = capture.Take();
    EXPECT_EQ(Message(), "PRINTER NOT AVAILABLE");
    EXPECT_EQ(active->MessageSlot[0].colour, 0);
    EXPECT_STREQ(help.text, "Failed to print file , sorry. ");
    // The help text keeps a general wording. The reason appears only in the log, once from the
    // print call and once from the function that manages it.
    EXPECT_NE(log.find("CPrintPage::OnPrintIt->Access denied for the file to print"), std::string::npos)
        << log;
    EXPECT_NE(
        log.find(
            "CPrintPage::ManagePrintFunction print error recived was : Access denied for the file to print"),
        std::string::npos)
        << log;
    EXPECT_TRUE(fs::exists(Report())) << "the report stays in the log folder";
    EXPECT_EQ(manager->GetCurrentPageId(), kPage);
}

TEST_F(PrintPageTest, print_errors_map_onto_their_texts)
{
    // The last two cases have no text of their own and fall back to the number, so EIO reads as 5,
    // its value on Linux.
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "File Not Found for printing"},
        {ENOTDIR, "Path Not Found for printing"},
        {EACCES, "Access denied for the file to print"},
        {ENOMEM, "not enough memory to complete the operation"},
        {EIO, "Unknown Error 5"},
        {0, "Unknown Error 0"},
    };
    CPrintPage page;
    for (const auto& [error, text] : cases) {
        SCOPED_TRACE(error);
        char buffer[64];
        // The static function and the page's stored error must give the same text, so each case
        // checks both.
        CPrintPage::PrintErrorText(error, buffer, static_cast<int>(sizeof buffer));
        EXPECT_STREQ(buffer, text);
        shell.ScriptFailure(error);
        EXPECT_FALSE(page.OnPrintIt("/tmp/none.txt"));
        EXPECT_EQ(page.GetPrintError(), text);
    }
    // The scripted failure was used up by the last case of the loop, so this print succeeds and
    // shows that an old error does not linger.
    EXPECT_TRUE(page.OnPrintIt("/tmp/none.txt"));
    EXPECT_EQ(page.GetPrintError(), "") << "emptied before each print";
}

TEST_F(PrintPageTest, the_real_shell_reports_a_missing_end_of_flight_file_as_not_found)
{
    // The call hands back the handler it replaces. It is put back before the checks, so that the
    // recorder is in place again when the fixture is taken down. No end-of-flight file was
    // written, so the path leads nowhere.
    ShellHandler* recorder = SetShellHandler(nullptr); // the desktop shell
    active->FmsPhase = 8;
    Show(kPage);
    PressKey(k3R);
    SetShellHandler(recorder);
    EXPECT_EQ(Message(), "PRINTER NOT AVAILABLE");
    EXPECT_STREQ(help.text, "Failed to print file , sorry. ");
}

// With nothing on disk there is nothing to hand over, so the print action is not called at all.
// The crew still sees the same message as for a failed print.
TEST_F(PrintPageTest, a_report_that_cannot_be_created_prints_nothing)
{
    FillFlight();
    SetLogFolder((folder / "missing").string());
    Show(kPage);
    PressKey(k1R);
    EXPECT_EQ(shell.Count(), 0);
    EXPECT_EQ(Message(), "PRINTER NOT AVAILABLE");
    EXPECT_STREQ(help.text, "Failed to print file , sorry. ");
}

TEST_F(PrintPageTest, the_report_leaves_out_what_the_plan_and_fit_do_not_have)
{
    FillFlight();
    fs::path file = Report();
    // Prints afresh and returns the new file's lines. The old file is removed first, so a print
    // that wrote nothing gives an empty result instead of the previous report.
    auto Print = [&] {
        fs::remove(file);
        Show(kPage);
        PressKey(k1R);
        return ReadLines(file);
    };

    // An engine code outside the table: no ENG TYPE line, so no cycle either.
    record->options.engineType = 7;
    record->options.aircraftType = 13;
    std::vector<std::string> lines = Print();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], Four("A/C TYPE", "A320", "DATABASE", "KWP014"));
    EXPECT_EQ(lines[4], Four("FLT NUMBER", "KW123", "FROM/TO", "EGCC/EGLL"));
    // Tests the lower end of the engine table as 7 tests the upper one. Index 4 is the flight
    // number line in both cases because the engine line has dropped out.
    record->options.engineType = -1;
    EXPECT_EQ(Print()[4], Four("FLT NUMBER", "KW123", "FROM/TO", "EGCC/EGLL"));
    // The highest code that still has a name, one below the 7 refused above.
    record->options.engineType = 6;
    EXPECT_EQ(Print()[4], Four("ENG TYPE", "PW6022", "CYCLE", "07MAR-03APR"));

    // Entries not made read "---"; no STEP line without a set flag.
    active->FlightNumber.entered = false;
    active->CostIndex.entered = false;
    active->CruiseFlightLevel.entered = false;
    for (StepAltEntry& step : active->StepAlts)
        step.AltitudeEntered = false;
    // The engine line is back since code 6, so the flight number is at index 5 again. With all
    // three step flags clear, the plan section follows straight after the cruise level, at index
    // 9.
    lines = Print();
    EXPECT_EQ(lines[5], Four("FLT NUMBER", "---", "FROM/TO", "EGCC/EGLL"));
    EXPECT_EQ(lines[7], Four("PERF FACTOR", "+0.0", "COST INDEX", "---"));
    EXPECT_EQ(lines[8], Two("CRZ FL 1", "---"));
    EXPECT_EQ(lines[9], "FLIGHTPLAN DATA");
    EXPECT_EQ(lines[11], "DEST- EGLL             :200     nm     09:30   ---");
}

TEST_F(PrintPageTest, destination_alternate_and_predicted_lines_follow_the_plan)
{
    // Rebuilds the plan with the given number of slots, prints it, and returns the report from the
    // plan section on. If that heading were missing, the search would end at the end of the lines
    // and the result would be empty.
    const auto Body = [&](std::size_t slots) {
        Access(*route).DeleteAllWayPoints();
        BuildPlan(slots);
        fs::remove(Report());
        Show(kPage);
        PressKey(k1R);
        std::vector<std::string> lines = ReadLines(Report());
        // From the FLIGHTPLAN DATA heading on.
        const auto at = std::find(lines.begin(), lines.end(), "FLIGHTPLAN DATA");
        return std::vector<std::string>(at, lines.end());
    };
    // FillFlight is not called here, so no waypoint has been flown and no take-off runway is set.
    // The expected lines therefore have neither an ACTUAL VALUES block nor the DEP lines.
    SetText(active->CruiseFlightLevel, "FL350");
    BoundedCopy(active->PerfUtcText, "09:30", static_cast<int>(sizeof active->PerfUtcText));
    active->RouteDistance = 370000.0;

    // One waypoint: no destination, no PREDICTED VALUES heading.
    const std::string dataHeading = std::string(18, ' ') + "DIST   TIME   CRZ FL";
    EXPECT_EQ(Body(1), (std::vector<std::string>{"FLIGHTPLAN DATA", dataHeading, kHeading, kRule}));
    // Two waypoints: the first only gets a predicted line.
    std::vector<std::string> lines = Body(2);
    // Two headings, the column titles, the rule, the PREDICTED VALUES heading and one row make
    // six.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "PREDICTED VALUES");
    EXPECT_EQ(lines[5].substr(0, 4), "EGCC");
    // With a destination but no ALTERNATE waypoint: the DEST line only.
    lines = Body(3);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "DEST- EGLL             :200     nm     09:30   FL350");
    EXPECT_EQ(lines[3], kHeading);
}

TEST_F(PrintPageTest, steps_without_a_request_touch_no_file)
{
    FillFlight();
    // With the folder gone, its absence after the steps shows that nothing made it again. The
    // phases cover each of the three reports.
    fs::remove_all(folder);
    for (int phase : {1, 4, 8}) {
        active->FmsPhase = phase;
        Show(kPage);
        Step(30);
    }
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(shell.Count(), 0);
}

TEST_F(PrintPageTest, the_flight_done_hook_writes_the_end_of_flight_report_and_offers_it_in_preflight)
{
    FillFlight();
    Show(kPage);
    EXPECT_EQ(Text(6), "       F-PLN RPT  PRINT ");
    // This call alone writes the file. The key pressed later only hands it to the print action.
    manager->OnFlightDone();
    std::vector<std::string> lines = ReadLines(EndReport());
    std::vector<std::string> expected = ExpectedReport("FM FLIGHT REPORT");
    expected.insert(expected.begin(), "Report No. 1");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(shell.Count(), 0) << "nothing is printed";

    Step();
    // Still preflight, yet 3R is now offered, because a flight of this run has been finished.
    EXPECT_EQ(Text(6), "       F-PLN RPT  PRINT*");
    PressKey(k3R);
    ASSERT_EQ(shell.Count(), 1);
    EXPECT_EQ(shell.Last().path, EndReport().string());

    manager->OnFlightDone();
    // The number counts the reports of this run. It stands on the first line only because the file
    // is replaced, not added to.
    EXPECT_EQ(ReadLines(EndReport())[0], "Report No. 2");
}

// A failure in this hook is not the crew's doing, so it reaches the log but no message line. The
// report is not offered afterwards either, which keeps 3R from printing a file that was never
// made.
TEST_F(PrintPageTest, an_end_of_flight_file_that_cannot_be_created_is_logged_only)
{
    SetLogFolder((folder / "missing").string());
    LogCapture capture;
    manager->OnFlightDone();
    const std::string log = capture.Take();
    EXPECT_NE(log.find("Unable to create end of flight file "), std::string::npos) << log;
    EXPECT_NE(log.find("No such file or directory"), std::string::npos) << log;
    EXPECT_EQ(Message(), "");
    Show(kPage);
    EXPECT_EQ(Text(6), "       F-PLN RPT  PRINT ") << "no report was written";
}

// The dual FMC calls the hook of both sides when the FMGS phase enters DONE.
TEST(PrintPageDualFmc, entering_phase_done_writes_end_flt_report)
{
    const fs::path folder = fs::path(::testing::TempDir()) / ("print_dual_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto record = std::make_unique<GenericSimSharedMemory>();
    const std::string navData = std::string(ZZ_DATA_DIR) + "/NavData";
    const std::string fix = navData + "/pssfix.dat";
    BoundedCopy(record->paths.fixDataFile, fix.c_str(), static_cast<int>(sizeof record->paths.fixDataFile));
    BoundedCopy(record->paths.navDataPath, navData.c_str(),
                static_cast<int>(sizeof record->paths.navDataPath));
    BoundedCopy(record->paths.logFilePath, folder.c_str(),
                static_cast<int>(sizeof record->paths.logFilePath));
    // Created before the FMC, so that no update can reach the desktop's print action.
    ShellRecorder shell;
    CDualFmc fmc(record.get(), std::make_unique<CMcduManagement>(), std::make_unique<CMcduManagement>());
    ASSERT_TRUE(fmc.IsInitialised()) << fmc.GetErrorText();
    record->mcduFms.fmsOutputs.fmsOutputFlag1 = 1;
    // Steps of a thirtieth of a second: the first loop runs two thirds of a second in which no
    // report may appear.
    const double dt = 2.0 / 60.0;
    for (int i = 0; i < 20; ++i)
        fmc.Update(dt);
    EXPECT_FALSE(fs::exists(folder / "EndFltReport.txt"));
    // The change into phase 8 is what triggers the report. The few updates that follow give it
    // time to pass through both sides.
    record->autoflight.fmgsFlightPhase = 8;
    for (int i = 0; i < 4; ++i)
        fmc.Update(dt);
    const std::vector<std::string> lines = ReadLines(folder / "EndFltReport.txt");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Report No. 1") << "the second side's report replaces the first one's";
    EXPECT_EQ(lines[1], "FM FLIGHT REPORT");
    EXPECT_EQ(shell.Count(), 0);
    // There is no fixture here, so the test removes its folder itself.
    fs::remove_all(folder);
}

} // namespace
