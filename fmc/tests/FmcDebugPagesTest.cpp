// The FMGS pages of the debug text display.

#include "DualFmcFixture.h"
#include "core/CAtmosphere.h"
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/tests/PlaceRecord.h"

#include <cstdio>
#include <string>

namespace {

// Selects a debug page through the record's options, steps the FMC once and compares the text
// lines it leaves in the record. The lines are filled with a marker character beforehand, which
// tells a written line from an untouched one and exposes remains of the old text. Fixed labels are
// compared as line beginnings, while speed limits and predictions are compared as complete lines
// against figures taken from the FMC itself. The tests rely on a page being drawn within the same
// call that sees the selection.
constexpr int kFmgsSystem = 27;

// Powers the FMC in SetUp, so each test starts with one that runs and needs only Fill, Show and
// Line.
class FmcDebugPagesTest : public DualFmcFixture
{
protected:
    std::string Line(int line) const
    {
        const char* text = record->options.dataScreenLines[line - 1];
        return std::string(text, strnlen(text, sizeof record->options.dataScreenLines[0]));
    }

    // Keeps the last byte as terminator: a line of 24 bytes holds 23 markers, the length the
    // untouched lines are compared with.
    void Fill(char c)
    {
        for (auto& line : record->options.dataScreenLines) {
            std::memset(line, c, sizeof line - 1);
            line[sizeof line - 1] = '\0';
        }
    }

    void SetUp() override
    {
        DualFmcFixture::SetUp();
        PowerUp();
    }

    // One call of the powered FMC with the system and page selected.
    void Show(int system, int page)
    {
        record->options.dataScreenPage = static_cast<std::int16_t>(system);
        record->options.dataScreenSubPage = static_cast<std::int16_t>(page);
        Step(1);
    }
};

TEST_F(FmcDebugPagesTest, pages_write_their_lines)
{
    record->autoflight.fmgsFlightPhase = 4;
    struct Case
    {
        int page;
        int line;
        const char* text; // the line's beginning
    };
    // Each text is only the constant start of its line; the figures that follow depend on the
    // state and are not compared here.
    const Case cases[] = {
        {0, 1, "       FMGS 0 "},
        {0, 3, "Is In Hold ... F"},
        {0, 4, "Exit Requested ...F"},
        {0, 5, "Turn Direction ...R"},
        {0, 6, "Circuits ..."},
        {0, 7, "Up leg crs ..."},
        {0, 8, "Dn leg crs ..."},
        {0, 9, "Course ..."},
        {0, 10, "Leg ..."},
        {1, 1, "       FMGS 1 "},
        {1, 3, "Phase Of Flight ... CRZ"},
        {1, 4, "Green Dot VCAS ..."},
        {1, 5, "Green Dot VTAS ..."},
        {1, 6, "Green Dot MACH ..."},
        {1, 7, "CMD Mach ..."},
        {1, 8, "CMD Vcas ..."},
        {2, 2, "Pilot units ft, knots e"},
        {2, 3, "Weight ..."},
        {2, 4, "Alt ..."},
        {2, 5, "Vtas ..."},
        {2, 6, "Mach ..."},
        {2, 8, "Pred ROC ..."},
        {2, 9, "Actual ROC ..."},
        {2, 11, "Pred Ff ..."},
        {2, 12, "Actual Ff ..."},
        {2, 14, "Pred Decs ..."},
        {2, 15, "Actual Decs ..."},
        {3, 3, "VOR 1 ... "},
        {3, 4, "VOR 2 ... "},
        {3, 5, "ADF 1 ... "},
        {3, 6, "ADF 2 ... "},
        {3, 7, "SELECTED L ... "},
        {3, 8, "SELECTED R ... "},
        {3, 9, "MANUAL TUNE L ... "},
        {3, 10, "MANUAL TUNE R ... "},
        {4, 3, "IN MNGD PROFILE ... "},
        {4, 4, "IN POF DESCENT ... "},
        {4, 5, "THRUST AT IDLE ... "},
        {4, 6, "VDEV VALID ... "},
        {4, 7, "VDEV AT LIMIT ... "},
        {4, 8, "VDEV ... "},
        {5, 3, "SPEEDS IN KNOTS"},
        {5, 4, "VLS ... "},
        {5, 5, "G DOT ... "},
        {5, 6, "G DOT ... "},
        {5, 7, "A/THR TGT ... "},
        {5, 8, "A/THR TGT ... "},
        {5, 9, "DES UPPER ... "},
        {5, 10, "DES LOWER ... "},
        {5, 11, "VMO ... "},
        {6, 3, "VMO KTS ... "},
        {6, 4, "VMO m/s ... "},
        {6, 5, "VMO Use Kts ... "},
        {6, 6, "VMO Use m/s ... "},
        {6, 7, "VMO/MMO Kts ... "},
        {6, 8, "VMO/MMO m/s ... "},
        {6, 9, "MMO ... "},
        {6, 10, "MMO Use ... "},
        {6, 11, "MMO/VMO ... "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.line));
        // Filled again for every case, so that a line written by the case before cannot pass for
        // this one.
        Fill('#');
        Show(kFmgsSystem, c.page);
        EXPECT_EQ(Line(c.line).substr(0, std::strlen(c.text)), c.text) << Line(c.line);
        // A marker left over means the line was written without ending the string, so old text
        // would show behind the new.
        EXPECT_EQ(Line(c.line).find('#'), std::string::npos) << Line(c.line);
    }
    // The speed limits of the aircraft fit, as the speed targets use them.
    Show(kFmgsSystem, 6);
    char expected[24];
    // The width of 7 with 3 decimals is part of the expected text: 350 gives "350.000", 0.82 gives
    // "  0.820" with two leading spaces.
    std::snprintf(expected, sizeof expected, "VMO KTS ... %7.3f", fmc->GetVmoKt());
    EXPECT_EQ(Line(3), expected);
    std::snprintf(expected, sizeof expected, "MMO ... %7.3f", fmc->GetMmo());
    EXPECT_EQ(Line(9), expected);
}

// Page 2's predictions are the active performance manager's at the aircraft's
// present weight, altitude and speed, in feet per minute and kilograms per hour.
TEST_F(FmcDebugPagesTest, page_2_shows_the_predictions_of_the_present_step)
{
    CRouteManager& route = fmc->GetRouteManager(0);
    ASSERT_EQ(PlaceRecord(route, 0, PositionPoint("FROM", FIRST_WAYPOINT, 50.0, 5.0)), 0);
    ASSERT_EQ(PlaceRecord(route, 1, PositionPoint("DEST", END_RWY_WAYPOINT, 51.5, 5.0)), 1);
    ASSERT_EQ(PlaceRecord(route, 1, PositionPoint("P1", STANDARD_WAYPOINT, 50.5, 5.0)), 1);
    CPerformanceManager& performance = fmc->GetPerformanceManager(0);
    struct Case
    {
        int phase;
        double weight, altitude, tas; // kg, m, m/s
    };
    // A climb, and a cruise, where the fuel flow comes from the fuel-burn tables; the page reads the
    // A320 rate tables, whose climb at FL350 is still positive at 65 t.
    for (const Case c : {Case{3, 190000.0, 3000.0, 150.0}, Case{4, 65000.0, 10668.0, 240.0}}) {
        SCOPED_TRACE(c.phase);
        // The phase is set in both places of the record, so that the FMS input and the autoflight
        // state agree.
        Fms().fmsPhase = c.phase;
        record->autoflight.fmgsFlightPhase = c.phase;
        Fms().grossWeight = c.weight;
        Fms().altitude = static_cast<float>(c.altitude);
        Fms().trueAirspeed = static_cast<float>(c.tas);
        Show(kFmgsSystem, 2);
        // Read back after the cast to float, so the expected figures start from the inputs the
        // page has. The present values are whole numbers a float holds exactly; a fraction might
        // differ in the last printed digit.
        const double altitude = Fms().altitude;
        const double tas = Fms().trueAirspeed;
        const double mach = CAtmosphere().MachFromTas(tas, altitude);
        const double climb = performance.DebugClimbValue(altitude, tas, c.weight) * Units::kFpmPerMpsLegacy;
        // From kilograms per second: 0.7 would be printed as 2520.00.
        const double flow = performance.DebugFuelFlow(c.weight, altitude, tas, mach) * 3600.0;
        const double descent =
            performance.DebugDescentValue(altitude, tas, c.weight) * Units::kFpmPerMpsLegacy;
        // Near its ceiling the climb rate is small, but none of them is nothing.
        ASSERT_GT(climb, 1.0);
        // A zero on both sides would compare equal and prove nothing about the page.
        ASSERT_GT(flow, 100.0);
        ASSERT_GT(descent, 100.0);
        char expected[24];
        std::snprintf(expected, sizeof expected, "Pred ROC ...%7.2f", climb);
        EXPECT_EQ(Line(8), expected);
        std::snprintf(expected, sizeof expected, "Pred Ff ...%7.2f", flow);
        EXPECT_EQ(Line(11), expected);
        std::snprintf(expected, sizeof expected, "Pred Decs ...%7.2f", descent);
        EXPECT_EQ(Line(14), expected);
    }
}

// The title keeps the number asked for while the selection and the lines below fall back: page 11
// gives "FMGS 11" above the hold lines of page 0, with the sub-page in the record set to 0.
TEST_F(FmcDebugPagesTest, out_of_range_pages_show_page_0_in_the_same_call)
{
    // One value above the page range and one below it.
    for (int page : {11, -1}) {
        SCOPED_TRACE(page);
        Fill('#');
        Show(kFmgsSystem, page);
        EXPECT_EQ(record->options.dataScreenSubPage, 0);
        EXPECT_EQ(Line(1), "       FMGS " + std::to_string(page) + " ");
        EXPECT_EQ(Line(3), "Is In Hold ... F");
    }
}

// Untouched lines must still hold all 23 markers, so a page that blanked the rest of the screen
// would fail as well.
TEST_F(FmcDebugPagesTest, spare_pages_write_only_the_title_and_other_systems_nothing)
{
    Fill('#');
    Show(kFmgsSystem, 8);
    EXPECT_EQ(Line(1), "       FMGS 8 ");
    for (int line = 2; line <= 20; ++line)
        EXPECT_EQ(Line(line), std::string(23, '#')) << line;

    Fill('#');
    Show(12, 0);
    for (int line = 1; line <= 20; ++line)
        EXPECT_EQ(Line(line), std::string(23, '#')) << line;
}

} // namespace
