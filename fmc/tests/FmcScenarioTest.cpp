// The FMGS sections of a scenario file, both plans restored from them, and the file name.

#include "flightplan/tests/PlaceRecord.h"
#include "DualFmcFixture.h"

#include "core/SettingsFileClass.h"
#include "core/Units.h"
#include "navdata/CAirportManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Each test gets its own scratch folder and works on the pair of units from DualFmcFixture. The
// usual path is PrepareBlocks to fill both plans, Save to write them out, Read to get the text,
// Replace and Write to make an altered copy, and Restore to load a file into whatever fmc holds at
// that moment. Tests that want a clean receiver put a new object into fmc between Save and
// Restore.
class FmcScenarioTest : public DualFmcFixture
{
protected:
    // The base fixture is set up first, then the folder is named from the process id and the test
    // name, so two test processes running at once do not write into each other's files. Process
    // 4711 running file_names would use fmc_4711_file_names.
    void SetUp() override
    {
        DualFmcFixture::SetUp();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("fmc_" + std::to_string(getpid()) + "_" + info->name());
        // A folder that already exists is no error here, so a leftover from an aborted run does
        // not stop the test.
        std::filesystem::create_directories(folder);
    }
    // Removes the folder with everything in it, so tests may leave their files open to this
    // clean-up and need not delete them one by one.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Builds a waypoint record without any constraint. Fields not passed in, such as the target
    // altitude, the speed and the block, stay zero until the caller sets them.
    static waypoint Record(const char* ident, double latitude, double longitude, int type, int phase, int index)
    {
        // The zeroing matters for the ident: strncpy copies at most one byte less than the field,
        // so the last byte stays zero and terminates even an ident that is too long.
        waypoint w{};
        std::strncpy(w.ident, ident, sizeof w.ident - 1);
        w.latitude = latitude;
        w.longitude = longitude;
        w.type = type;
        w.phase = phase;
        w.constraint = NO_CSTR;
        w.databaseIndex = index;
        return w;
    }

    // The active plan: origin, a climb point with an AT constraint, a hold on it,
    // and the destination runway.
    void BuildSmallPlan()
    {
        // Index 0 is the active plan's route; index 1 is the secondary's, which stays empty in
        // these tests.
        CRouteManager& route = fmc->GetRouteManager(0);
        // PlaceRecord answers with the index at which the waypoint landed, so each assertion also
        // proves the order of the plan. A failed ASSERT leaves only this function, not the test
        // that called it.
        ASSERT_EQ(PlaceRecord(route, 0, Record("EGCC", 53.35, -2.275, FIRST_WAYPOINT, POF_TAKEOFF, -1)), 0);
        ASSERT_EQ(PlaceRecord(route, 1, Record("WAL", 53.3925, -3.1339, STANDARD_WAYPOINT, POF_CLIMB, 20001)), 1);
        // The hold repeats the ident, position and database index of the point before it. The
        // restore test relies on this pair when it checks that the hold is linked to waypoint 1.
        ASSERT_EQ(PlaceRecord(route, 2, Record("WAL", 53.3925, -3.1339, HOLD_WAYPOINT, POF_CRUISE, 20001)), 2);
        waypoint end = Record("EGLL", 51.47, -0.4543, END_RWY_WAYPOINT, POF_APPROACH, 4321);
        end.targetAltitude = 25.0;
        // Runway ends are given longitude first, while the file writes latitude first: this
        // threshold appears there as 51.477500|-0.433900.
        end.block.runway.threshold = {-0.4339, 51.4775};
        end.block.runway.farEnd = {-0.4875, 51.4647};
        ASSERT_EQ(PlaceRecord(route, 3, end), 3);

        CWayPoint* wal = route.GetWayPoint(1);
        // 1828.8 m is 6000 ft. In the saved line the number stands twice, once as the altitude and
        // once after the database index. The altitude has to be set before SetTargetSpeed, which
        // reads it and puts it back.
        wal->SetTgtAlt(1828.8, AT_ALT);
        SetTargetSpeed(*wal, 128.6);
        CWayPoint* hold = route.GetWayPoint(2);
        hold->SetTgtAlt(5000.0, POF_UNSET);
        SetTargetSpeed(*hold, 120.0);
        hold->InitialiseHold({270.0, 60.0, 120.0, 53.3925, -3.1339, "WAL"});
        // This 2 is the last field of the HOLD2 line.
        hold->SetHoldKind(2);
        // The display block as drawn, with numbers that show the written order.
        waypoint r{};
        // The record is fetched whole, changed and put back, so the fields not touched here keep
        // what the calls above gave them.
        hold->GetRecord(&r);
        // Point i holds i + 1, which makes the written order readable in the file: the HOLD2 line
        // runs 1, 2, 5, 6, 3, 4, then the turn letter, then 7, 8, 11, 12, 9, 10. Points stored in
        // a different order would show up as swapped numbers.
        for (int i = 0; i < 12; ++i)
            r.block.hold.points[i] = static_cast<float>(i + 1);
        r.block.hold.inboundCourse = 270.0f;
        r.block.hold.turnRadius = 3500.0f;
        r.block.hold.turnLetter = 'L';
        r.block.hold.exitFlag = 1;
        hold->SetFromRecord(r);
    }

    // Sets the speed by way of the record: read it, change one field, write it all back. The
    // constraint and its altitude are read before the write and set again after it, so the
    // waypoint ends with the ones it had, whatever SetFromRecord makes of them.
    static void SetTargetSpeed(CWayPoint& w, double speed)
    {
        waypoint r{};
        w.GetRecord(&r);
        r.targetSpeed = speed;
        const int constraint = w.GetConstraint();
        const double altitude = w.GetAltConstraint();
        w.SetFromRecord(r);
        w.SetConstraint(constraint);
        w.SetAltConstraint(altitude);
    }

    // Fills the active plan with values that mostly differ from one another, so that a value
    // written under a neighbouring key is noticed. ExpectedActiveSection repeats these numbers; a
    // change here needs the same change there.
    void FillActiveBlock()
    {
        FmcSharedData& b = fmc->GetActiveData();
        std::strcpy(b.ORIG, "EGCC");
        std::strcpy(b.DEST, "EGLL");
        // 10668 m is 35000 ft, in line with the FL350 text below.
        b.CruiseAltitude = 10668.0;
        // Here and for the other entries where just a value or text is written, the entered flag
        // stays off. The restore test expects those flags on, so they come from the restore and
        // not from this block.
        b.CostIndex.value = 45;
        std::strcpy(b.FromTo.text, "EGCC/EGLL");
        std::strcpy(b.CruiseFlightLevel.text, "FL350");
        std::strcpy(b.FlightNumber.text, "ZZ123");
        b.CG.value = 28.5;
        b.ZFW.value = 120.5;
        b.BLOCK.value = 40.2;
        b.CG_NOW = 29.1;
        // The current weights are in kilograms while ZFW and BLOCK are in tonnes: 120.5 t and 40.2
        // t give 120500 + 40200 = 160700 for GW_NOW.
        b.FUEL_NOW = 40200.0;
        b.GW_NOW = 160700.0;
        b.FUEL_T = 30000.0;
        b.FUEL_R = 1500.0;
        b.FUEL_X = 200.0;
        b.FUEL_A = 2500.0;
        b.FUEL_F = 1000.0;
        b.FUEL_B = 35200.0;
        b.DestinationEfob = 8500.0;
        // The first index of the winds is the group: 0 is written as WND_CLB, 1 as WND_CRZ and 2
        // as WND_DES. The descent count stays 0.
        b.WindCount[0] = 1;
        b.WindCount[1] = 1;
        // The two booleans are entered and second. Entered adds an E line to the file and second
        // adds a P line, each just when true, so this wind gets E alone and the cruise wind below
        // gets both.
        b.Winds[0][0] = {250.0, 20.5, 3000.0, "250/40", true, false};
        b.Winds[1][0] = {270.0, 30.0, 10000.0, "270/58", true, true};
        // The fifth line of a group is never saved.
        b.Winds[2][4] = {90.0, 5.0, 1000.0, "090/10", true, true};
        std::strcpy(b.ApproachQnh.text, "1013");
        b.ApproachQnh.value = 1013;
        b.ApproachQnh.entered = true;
        b.ApproachTemperature = {true, false, 15};
        b.ApproachWind = {true, 240.0, 10.0};
        // 60.96 m is 200 ft.
        b.Dh = 60.96;
        b.LandingConf3 = true;
        b.Vls = 65.5;
        b.Vapp = 70.25;
        b.V1 = {true, false, 140};
        b.V2 = {true, false, 150};
        b.Vr = {true, false, 145};
        b.FlexTemperature = {true, false, 45};
        // Thrust reduction is the one altitude entered by hand. THRREDF therefore reads TRUE with
        // 500, while the acceleration altitudes keep their default of 457.2 m, which is 1500 ft,
        // with FALSE.
        b.TakeOffAccelAlts.ThrRed = 500.0;
        b.TakeOffAccelAlts.ThrRedEntered = true;
        b.ILS_T_IND = 3;
        b.ILS_L_IND = 7;
        b.ILS_M_IND = 120;
        b.ILS_CRS = 270;
        b.ILS_FREQ = 110.3;
        std::strcpy(b.ILS_ID, "ILL");
        b.ILS_SET = true;
        for (int i = 0; i < 4; ++i)
            Mcdu(0).SetNameCounter(i, i + 1);
    }

    // Puts both plans into the state that the two expected sections describe. The clearing has to
    // come first, because it would wipe the values filled in after it.
    void PrepareBlocks()
    {
        ClearFmcMainPart(fmc->GetActiveData());
        ClearFmcMainPart(fmc->GetSecondaryData());
        FillActiveBlock();
        FmcSharedData& s = fmc->GetSecondaryData();
        std::strcpy(s.ORIG, "EGCC");
        std::strcpy(s.DEST, "LFPG");
        // Besides its two idents this is the one value the secondary plan gets, and it differs
        // from the active plan's 40200 so that the restored weights show which plan they came
        // from.
        s.FUEL_NOW = 30000.0;
        BuildSmallPlan();
    }

    // Writes both plans to scenario.zuz and returns the path. The file is closed before the
    // return, so a Read that follows sees all of it. The checks are EXPECT because a fatal
    // assertion cannot be used in a function that returns a value.
    std::string Save()
    {
        const std::string name = (folder / "scenario.zuz").string();
        SettingsFileClass file(name, SettingsFileClass::kWrite);
        EXPECT_TRUE(fmc->SaveFmgsState(&file));
        EXPECT_TRUE(file.Close());
        return name;
    }

    // Reads in binary mode so that line ends, tabs and trailing blanks are compared as they were
    // written. A file that cannot be opened gives an empty string.
    static std::string Read(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Uses a second file name, so the good scenario.zuz stays as it was and can be restored again
    // after a damaged copy.
    std::string Write(const std::string& text)
    {
        const std::string name = (folder / "edited.zuz").string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its name is handed out.
        std::ofstream(name, std::ios::binary) << text;
        return name;
    }

    // Hands the result back instead of checking it, since some tests expect a refusal.
    bool Restore(const std::string& name)
    {
        SettingsFileClass file(name, SettingsFileClass::kRead);
        return fmc->RestoreFmgsState(&file);
    }

    // Swaps the first occurrence of a piece of text. If the piece is absent the test fails and the
    // text comes back unchanged; without the check, replace would throw on a position past the
    // end.
    static std::string Replace(std::string text, const std::string& from, const std::string& to)
    {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }

    std::filesystem::path folder;
};

// The four lines of a wind entry neither entered nor flagged.
std::string EmptyWind(const std::string& prefix)
{
    // Only D, S, F and T are written for such an entry; the P and E lines are left out. The T line
    // keeps its blank after the equals sign even with no text.
    return prefix + "D = 0.000000\n" + prefix + "S = 0.000000\n" + prefix + "F = 0.000000\n" + prefix + "T = \n";
}

// Gives the unused entries of one group from first up to 3. With WND_CLB and 1 it yields the lines
// for WND_CLB1, WND_CLB2 and WND_CLB3; a group without any wind starts at 0.
std::string EmptyWinds(const char* group, int first)
{
    std::string text;
    for (int n = first; n < 4; ++n)
        text += EmptyWind(group + std::to_string(n));
    return text;
}

// The active plan's section of the file as PrepareBlocks fills it.
std::string ExpectedActiveSection()
{
    // The text is spelled out with its uneven padding and tabs because the comparison is exact.
    // After the ident and position, a waypoint line carries type, constraint, phase, altitude,
    // speed and database index, then four more numbers, which are the runway ends for EGLL. The
    // hold has a HOLD line in place of those four. ENDWPT repeats the last waypoint.
    return
        " \n"
        "[FMGS_ACT]\n"
        "ORIG     = EGCC\n"
        "DEST     = EGLL\n"
        "CRZ_ALT  = 10668.000000\n"
        "COST_IDX = 45\n"
        "FROM     = EGCC/EGLL\n"
        "FLVL\t = FL350\n"
        "FLNBR    = ZZ123\n"
        "CG\t     = 28.500000\n"
        "ZFW  \t = 120.500000\n"
        "BLOCK  \t = 40.200000\n"
        "CG_NOW \t = 29.100000\n"
        "FUEL_NOW = 40200.000000\n"
        "GW_NOW \t = 160700.000000\n"
        "FUEL_T \t = 30000.000000\n"
        "FUEL_R \t = 1500.000000\n"
        "FUEL_X \t = 200.000000\n"
        "FUEL_A \t = 2500.000000\n"
        "FUEL_F \t = 1000.000000\n"
        "FUEL_B \t = 35200.000000\n"
        "EOF  \t = 8500.000000\n"
        "WND_CLB  = 1\n"
        "WND_CRZ  = 1\n"
        "WND_DES  = 0\n"
        "WND_CLB0D = 250.000000\n"
        "WND_CLB0S = 20.500000\n"
        "WND_CLB0F = 3000.000000\n"
        "WND_CLB0T = 250/40\n"
        "WND_CLB0E = TRUE\n" +
        EmptyWinds("WND_CLB", 1) +
        "WND_CRZ0D = 270.000000\n"
        "WND_CRZ0S = 30.000000\n"
        "WND_CRZ0F = 10000.000000\n"
        "WND_CRZ0T = 270/58\n"
        "WND_CRZ0P = TRUE\n"
        "WND_CRZ0E = TRUE\n" +
        EmptyWinds("WND_CRZ", 1) + EmptyWinds("WND_DES", 0) +
        "QNH_TEXT = 1013\n"
        "QNH_VAL  = 1013\n"
        "APP_TEMP = 15\n"
        "LND_WND_D = 240.000000\n"
        "LND_WND_S = 10.000000\n"
        "MDA      = 0.000000\n"
        "DH       = 60.960000\n"
        "CONFIG_3  = TRUE\n"
        "TEMP_SET = TRUE\n"
        "MAG_WND_SET = TRUE\n"
        "QNH_SET = TRUE\n"
        "VLS_APP   = 65.500000\n"
        "VAP_APP   = 70.250000\n"
        "V1 = 140\n"
        "V2 = 150\n"
        "VR = 145\n"
        "FLEX = 45\n"
        "EOACC = 457.200000\n"
        "THRRED = 500.000000\n"
        "ACCALT = 457.200000\n"
        "V1F = TRUE\n"
        "V2F = TRUE\n"
        "VRF = TRUE\n"
        "FLEXF = TRUE\n"
        "EOACCF = FALSE\n"
        "THRREDF = TRUE\n"
        "ACCALTF = FALSE\n"
        "ILS_T_IND = 3\n"
        "ILS_L_IND = 7\n"
        "ILS_M_IND = 120\n"
        "ILS_CRS   = 270\n"
        "ILS_FREQ  = 110.300000\n"
        "ILS_ID    = ILL\n"
        "ILS_SET = TRUE\n"
        "ILS_MAN = FALSE\n"
        "GA_EOACC = 457.200000\n"
        "GA_THRRED = 457.200000\n"
        "GA_ACCALT = 457.200000\n"
        "LL_INDEX    = 1\n"
        "PBD_INDEX   = 2\n"
        "PD_INDEX    = 3\n"
        "PDX_INDEX   = 4\n"
        "\n"
        "WPTS\t = 4\n"
        "\n"
        "WAYPOINT0 = 1||EGCC|53.350000|-2.275000|3|5|0|0.000000|0.000000|-1|0.000000|0.000000|0.000000|0.000000\n"
        "WAYPOINT1 = 1||WAL|53.392500|-3.133900|6|3|2|1828.800000|128.600000|20001|1828.800000|0.000000|0.000000|"
        "0.000000\n"
        "WAYPOINT2 = 1||WAL|53.392500|-3.133900|1|5|3|5000.000000|120.000000|20001\n"
        "HOLD2 = WAL|1.000000|2.000000|5.000000|6.000000|3.000000|4.000000|L|7.000000|8.000000|11.000000|"
        "12.000000|9.000000|10.000000|1|270.000000|3500.000000|2\n"
        "WAYPOINT3 = 1||EGLL|51.470000|-0.454300|10|5|5|25.000000|0.000000|4321|51.477500|-0.433900|51.464700|"
        "-0.487500\n"
        "ENDWPT = 1||EGLL|51.470000|-0.454300|10|5|5|25.000000|0.000000|4321|51.477500|-0.433900|51.464700|"
        "-0.487500\n";
}

// The secondary plan's section: its own origin and destination, the rest as a cleared plan keeps it.
std::string ExpectedSecondarySection()
{
    // A cleared plan is not all zeros: the acceleration and thrust reduction altitudes read 457.2
    // with their flags FALSE. The four name counters are the same 1 to 4 as in the active section,
    // although they were set just once. With no waypoints the section ends after the count,
    // without an ENDWPT line.
    return
        " \n"
        "[FMGS_SEC]\n"
        "ORIG     = EGCC\n"
        "DEST     = LFPG\n"
        "CRZ_ALT  = 0.000000\n"
        "COST_IDX = 0\n"
        "FROM     = \n"
        "FLVL\t = \n"
        "FLNBR    = \n"
        "CG\t     = 0.000000\n"
        "ZFW  \t = 0.000000\n"
        "BLOCK  \t = 0.000000\n"
        "CG_NOW \t = 0.000000\n"
        "FUEL_NOW = 30000.000000\n"
        "GW_NOW \t = 0.000000\n"
        "FUEL_T \t = 0.000000\n"
        "FUEL_R \t = 0.000000\n"
        "FUEL_X \t = 0.000000\n"
        "FUEL_A \t = 0.000000\n"
        "FUEL_F \t = 0.000000\n"
        "FUEL_B \t = 0.000000\n"
        "EOF  \t = 0.000000\n"
        "WND_CLB  = 0\n"
        "WND_CRZ  = 0\n"
        "WND_DES  = 0\n" +
        EmptyWinds("WND_CLB", 0) + EmptyWinds("WND_CRZ", 0) + EmptyWinds("WND_DES", 0) +
        "QNH_TEXT = \n"
        "QNH_VAL  = 0\n"
        "APP_TEMP = 0\n"
        "LND_WND_D = 0.000000\n"
        "LND_WND_S = 0.000000\n"
        "MDA      = 0.000000\n"
        "DH       = 0.000000\n"
        "CONFIG_3  = FALSE\n"
        "TEMP_SET = FALSE\n"
        "MAG_WND_SET = FALSE\n"
        "QNH_SET = FALSE\n"
        "VLS_APP   = 0.000000\n"
        "VAP_APP   = 0.000000\n"
        "V1 = 0\n"
        "V2 = 0\n"
        "VR = 0\n"
        "FLEX = 0\n"
        "EOACC = 457.200000\n"
        "THRRED = 457.200000\n"
        "ACCALT = 457.200000\n"
        "V1F = FALSE\n"
        "V2F = FALSE\n"
        "VRF = FALSE\n"
        "FLEXF = FALSE\n"
        "EOACCF = FALSE\n"
        "THRREDF = FALSE\n"
        "ACCALTF = FALSE\n"
        "ILS_T_IND = 0\n"
        "ILS_L_IND = 0\n"
        "ILS_M_IND = 0\n"
        "ILS_CRS   = 0\n"
        "ILS_FREQ  = 0.000000\n"
        "ILS_ID    = \n"
        "ILS_SET = FALSE\n"
        "ILS_MAN = FALSE\n"
        "GA_EOACC = 457.200000\n"
        "GA_THRRED = 457.200000\n"
        "GA_ACCALT = 457.200000\n"
        "LL_INDEX    = 1\n"
        "PBD_INDEX   = 2\n"
        "PD_INDEX    = 3\n"
        "PDX_INDEX   = 4\n"
        "\n"
        "WPTS\t = 0\n"
        "\n";
}

// One comparison of the whole file covers spelling, order, number format and the blank lines, so
// an added or moved key fails here first.
TEST_F(FmcScenarioTest, writes_the_keys_of_both_plans_in_order)
{
    PrepareBlocks();
    // The active section comes first and the secondary follows directly, with its own leading
    // blank line as the separator.
    const std::string expected = ExpectedActiveSection() + ExpectedSecondarySection();
    EXPECT_EQ(Read(Save()), expected);
}

TEST_F(FmcScenarioTest, a_null_file_writes_and_reads_nothing)
{
    EXPECT_FALSE(fmc->SaveFmgsState(nullptr));
    // A known ident is planted first, so the last check can tell a refused restore from one that
    // cleared the plan.
    std::strcpy(fmc->GetActiveData().ORIG, "EGCC");
    EXPECT_FALSE(fmc->RestoreFmgsState(nullptr));
    EXPECT_STREQ(fmc->GetActiveData().ORIG, "EGCC");
}

// Saves from one object and restores into another, then checks the entries, the route, the weights
// and the displayed page in turn.
TEST_F(FmcScenarioTest, restores_both_plans_their_entries_and_weights)
{
    PrepareBlocks();
    const std::string name = Save();
    // A new object does the restoring, so its entries do not simply survive from the one that was
    // filled and saved.
    fmc = MakeDualFmc(record.get());
    // The help text is a pointer that the file does not hold. It is attached before the restore to
    // prove that loading the block leaves it in place.
    FmcHelpText help{};
    fmc->SetHelpText(&help);
    ASSERT_TRUE(Restore(name));

    const FmcSharedData& b = fmc->GetActiveData();
    EXPECT_EQ(b.HelpText, &help);
    EXPECT_STREQ(b.ORIG, "EGCC");
    EXPECT_STREQ(b.DEST, "EGLL");
    EXPECT_STREQ(b.FromTo.text, "EGCC/EGLL");
    EXPECT_STREQ(b.CruiseFlightLevel.text, "FL350");
    EXPECT_STREQ(b.FlightNumber.text, "ZZ123");
    EXPECT_DOUBLE_EQ(b.CruiseAltitude, 10668.0);
    EXPECT_EQ(b.CostIndex.value, 45);
    // Entered flags follow the values; CO RTE is set.
    EXPECT_TRUE(b.FromTo.entered);
    EXPECT_TRUE(b.CruiseFlightLevel.entered);
    EXPECT_TRUE(b.CostIndex.entered);
    EXPECT_TRUE(b.ZFW.entered);
    EXPECT_TRUE(b.CG.entered);
    EXPECT_TRUE(b.BLOCK.entered);
    EXPECT_TRUE(b.CompanyRoute.entered);
    EXPECT_DOUBLE_EQ(b.ZFW.value, 120.5);
    EXPECT_DOUBLE_EQ(b.FUEL_NOW, 40200.0);
    EXPECT_DOUBLE_EQ(b.PerfBlockFuel, 40200.0);
    // The restore propagates the fuel on board along the plan again: the saved
    // 8.5 t gives way to the fuel on board less the legs, which burn nothing yet.
    EXPECT_DOUBLE_EQ(b.DestinationEfob, 40200.0);
    EXPECT_DOUBLE_EQ(b.FUEL_B, 35200.0);
    EXPECT_EQ(b.WindCount[0], 1);
    EXPECT_STREQ(b.Winds[1][0].text, "270/58");
    EXPECT_TRUE(b.Winds[1][0].second);
    EXPECT_TRUE(b.Winds[1][0].entered);
    // These two winds differ in why they are off: the first was saved without an E line, the
    // second was entered but lies in the fifth line, which never reached the file.
    EXPECT_FALSE(b.Winds[0][1].entered);
    EXPECT_FALSE(b.Winds[2][4].entered);
    EXPECT_STREQ(b.ApproachQnh.text, "1013");
    EXPECT_TRUE(b.ApproachQnh.entered);
    EXPECT_TRUE(b.LandingConf3);
    EXPECT_DOUBLE_EQ(b.Dh, 60.96);
    EXPECT_EQ(b.V2.value, 150);
    EXPECT_TRUE(b.V2.entered);
    EXPECT_EQ(b.FlexTemperature.value, 45);
    EXPECT_DOUBLE_EQ(b.TakeOffAccelAlts.ThrRed, 500.0);
    EXPECT_TRUE(b.TakeOffAccelAlts.ThrRedEntered);
    EXPECT_FALSE(b.TakeOffAccelAlts.AccAltEntered);
    EXPECT_EQ(b.ILS_M_IND, 120);
    EXPECT_EQ(b.ILS_CRS, 270);
    EXPECT_STREQ(b.ILS_ID, "ILL");
    EXPECT_TRUE(b.ILS_SET);
    // The counters were set on MCDU 0 alone, yet after the restore both MCDUs must carry them.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Mcdu(side).GetNameCounter(i), i + 1);
        }
    }

    CRouteManager& route = fmc->GetRouteManager(0);
    // Fatal on purpose: the checks below use the pointers returned for waypoints 1 and 2.
    ASSERT_EQ(route.GetNumberOfWayPoints(), 4);
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), "WAL");
    EXPECT_EQ(route.GetWayPoint(1)->GetConstraint(), AT_ALT);
    EXPECT_EQ(route.GetWayPoint(2)->GetType(), HOLD_WAYPOINT);
    EXPECT_DOUBLE_EQ(route.GetWayPoint(2)->GetHoldLegTime(), 90.0);
    // The link is compared with the live id of waypoint 1 instead of a fixed number, because the
    // ids belong to the restored route.
    EXPECT_EQ(route.GetWayPoint(2)->GetLinkedWaypoint(), route.GetWayPoint(1)->GetUniqueId());

    const FmcSharedData& s = fmc->GetSecondaryData();
    EXPECT_STREQ(s.DEST, "LFPG");
    EXPECT_DOUBLE_EQ(s.FUEL_NOW, 30000.0);
    // The secondary's FROM line is empty in the file, yet its origin and destination are there,
    // and the FROM/TO entry must count as made.
    EXPECT_TRUE(s.FromTo.entered);
    EXPECT_EQ(fmc->GetRouteManager(1).GetNumberOfWayPoints(), 0);

    // Weights: the active ZFW for both plans, each plan's own fuel on board.
    EXPECT_DOUBLE_EQ(fmc->GetPerformanceManager(0).GetZeroFuelWeight(), 120500.0);
    EXPECT_DOUBLE_EQ(fmc->GetPerformanceManager(0).GetFuelOnBoard(), 40200.0);
    // The secondary was saved with a zero fuel weight of 0, so the 120500 here can come only from
    // the active plan: 120.5 t times 1000.
    EXPECT_DOUBLE_EQ(fmc->GetPerformanceManager(1).GetZeroFuelWeight(), 120500.0);
    EXPECT_DOUBLE_EQ(fmc->GetPerformanceManager(1).GetFuelOnBoard(), 30000.0);
    // Both MCDUs end on the F-PLN page.
    EXPECT_EQ(Mcdu(0).GetCurrentPageId(), 26);
    EXPECT_EQ(Mcdu(1).GetCurrentPageId(), 26);
}

// The airports are looked up as after a FROM/TO entry: each plan's airport indices and elevations
// from the database; an ident the database lacks gives index 0 and no elevation.
TEST_F(FmcScenarioTest, restores_the_airport_indices_and_elevations_of_both_plans)
{
    PrepareBlocks();
    // Changed before saving, so the unknown ident travels through the file like any other.
    std::strcpy(fmc->GetSecondaryData().DEST, "QQQQ");
    const std::string name = Save();
    // A separate manager reads the airport file to supply the expected indices, so the test does
    // not depend on where an airport stands in it.
    CAirportManager airports;
    ASSERT_TRUE(airports.ReadDataBase((kFmcNavData + "/PSSAPT.dat").c_str())) << airports.GetErrorText();
    fmc = MakeDualFmc(record.get());
    ASSERT_TRUE(Restore(name));

    const FmcSharedData& b = fmc->GetActiveData();
    EXPECT_EQ(b.OriginAirportIndex, airports.FindAirportContaining("EGCC"));
    EXPECT_EQ(b.DestinationAirportIndex, airports.FindAirportContaining("EGLL"));
    // Index 0 means not found, so without this check two failed lookups would compare equal and
    // pass.
    EXPECT_GT(b.DestinationAirportIndex, 0);
    // The database elevation is in feet and the plan holds metres: 257 ft is about 78.33 m.
    EXPECT_NEAR(b.OriginElevation, 257 * Units::kFoot, 1e-6);     // EGCC
    EXPECT_NEAR(b.DestinationElevation, 83 * Units::kFoot, 1e-6); // EGLL
    const FmcSharedData& s = fmc->GetSecondaryData();
    EXPECT_EQ(s.OriginAirportIndex, b.OriginAirportIndex);
    EXPECT_DOUBLE_EQ(s.OriginElevation, b.OriginElevation);
    EXPECT_EQ(s.DestinationAirportIndex, 0);
    EXPECT_DOUBLE_EQ(s.DestinationElevation, 0.0);
}

// The good file is restored first to set a baseline. Each altered copy is then tried against it: a
// refused file must leave destination and waypoint count as they were.
TEST_F(FmcScenarioTest, a_damaged_waypoint_line_or_a_huge_count_refuses_the_file_and_changes_nothing)
{
    PrepareBlocks();
    const std::string path = Save();
    const std::string saved = Read(path);
    ASSERT_TRUE(Restore(path));
    const std::string destination = fmc->GetActiveData().DEST;
    const int wayPoints = fmc->GetRouteManager(0).GetNumberOfWayPoints();
    // The first copy has a different leading number in its waypoint line, the second has no number
    // there, and the third claims a million waypoints. Just the first of them may still load.
    const std::string cases[] = {
        Replace(saved, "WAYPOINT1 = 1||WAL|", "WAYPOINT1 = 7|#|"),
        Replace(saved, "WAYPOINT1 = 1||WAL|", "WAYPOINT1 = x||WAL|"),
        Replace(saved, "WPTS\t = 4", "WPTS\t = 1000000"),
    };
    for (const std::string& text : cases) {
        const std::string bad = Write(text);
        // The case is recognised by its own text, so the list above can be reordered without
        // touching the loop.
        const bool changed = text.find("WAYPOINT1 = 7|") != std::string::npos;
        // A line of another version restores no waypoint but is no damage.
        EXPECT_EQ(Restore(bad), changed);
        if (!changed) {
            EXPECT_EQ(fmc->GetActiveData().DEST, destination);
            EXPECT_EQ(fmc->GetRouteManager(0).GetNumberOfWayPoints(), wayPoints);
        } else {
            // One line is skipped and the rest are kept, which leaves 4 - 1 = 3 waypoints. The
            // good file is then loaded again so that the next case starts from the baseline.
            EXPECT_EQ(fmc->GetRouteManager(0).GetNumberOfWayPoints(), wayPoints - 1);
            ASSERT_TRUE(Restore(path));
        }
    }
}

// The name is built from origin, destination, phase word, TO waypoint and update counter, joined
// by underscores.
TEST_F(FmcScenarioTest, file_names)
{
    struct Case
    {
        const char* to; // null: no TO waypoint
        int phase;
        const char* expected;
    };
    // A slash cannot stand in a file name, so N50/W010 appears as N50OW010. Without a TO waypoint
    // an X takes its place. A phase without a word leaves an empty part, seen as two underscores
    // in a row.
    const Case cases[] = {
        {"N50/W010", 4, "EGCC_EGLL_CRZ_N50OW010_0.zuz"},
        {nullptr, 1, "EGCC_EGLL_PREFLT_X_0.zuz"},
        {"WAL", 8, "EGCC_EGLL_DONE_WAL_0.zuz"},
        // A phase word outside 0..8 names no phase.
        {"WAL", 9, "EGCC_EGLL__WAL_0.zuz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new object for each case keeps the counter at 0 and the route free of the previous
        // case's waypoints.
        fmc = MakeDualFmc(record.get());
        std::strcpy(fmc->GetActiveData().ORIG, "EGCC");
        std::strcpy(fmc->GetActiveData().DEST, "EGLL");
        record->autoflight.fmgsFlightPhase = c.phase;
        CRouteManager& route = fmc->GetRouteManager(0);
        ASSERT_EQ(PlaceRecord(route, 0, Record("EGCC", 53.35, -2.275, FIRST_WAYPOINT, POF_TAKEOFF, -1)), 0);
        if (c.to != nullptr) {
            ASSERT_EQ(PlaceRecord(route, 1, Record(c.to, 50.0, -10.0, STANDARD_WAYPOINT, POF_CRUISE, 130000)), 1);
        }
        char name[64];
        // The buffer is filled with a visible character, so a name written without its terminating
        // zero would not compare equal.
        std::memset(name, '#', sizeof name);
        fmc->MakeScenarioFileName(name, sizeof name);
        EXPECT_STREQ(name, c.expected);
    }
    // The update counter is the last part.
    PowerUp();
    char name[64];
    fmc->MakeScenarioFileName(name, sizeof name);
    // The counter after power-up is not fixed, so it is read back and looked for in the name
    // together with the extension.
    EXPECT_NE(std::string(name).find("_" + std::to_string(fmc->GetUpdateCounter()) + ".zuz"), std::string::npos)
        << name;
}

} // namespace
