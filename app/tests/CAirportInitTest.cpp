// The airport dialog driven by its control ids: opened from the main dialog's
// Airport button on the shipped navigation data (region fill, selection, ICAO
// look-up, placement requests, cancel), and on small airport and runway files
// (a full region table, key order, runway lines, airports without runways).
#include "app/CAirportInit.h"
#include "app/CZidozizDlg.h"
#include "app/tests/MainDialogFixture.h"
#include "app/tests/TrainerPlace.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using A = CAirportInit;

namespace {

// The list position whose text is the name; -1 when none.
int ListPosition(const ui::Dialog& d, const char* name)
{
    for (int i = 0; i < d.ComboGetCount(A::IdAirportList); ++i) {
        if (d.ComboGetString(A::IdAirportList, i) == name) {
            return i;
        }
    }
    return -1;
}

void SelectListEntry(ui::Dialog& d, int position)
{
    d.ComboSetCurSel(A::IdAirportList, position);
    d.SendCommand(A::IdAirportList, ui::Notify::SelChange);
}

class AirportDialogTest : public MainDialogFixture
{
protected:
    AirportDialogTest() : MainDialogFixture("zz-airport-dlg") {}

    void SetUp() override
    {
        MainDialogFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        dlg->EnableControls(); // as once the run has started
    }

    // Clicks the main dialog's Airport button with the script in place of the user.
    void RunAirportDialog(std::function<int(ui::Dialog&)> script)
    {
        ui::ModalScript::ClearRuns();
        ui::ModalScript::Set(std::move(script));
        EXPECT_TRUE(dlg->ClickControl(CZidozizDlg::IdAirport));
        ui::ModalScript::Clear();
        ASSERT_EQ(ui::ModalScript::Runs().size(), 1u);
        EXPECT_EQ(ui::ModalScript::Runs()[0].templateId, A::kTemplateId);
        EXPECT_EQ(ui::ModalScript::Runs()[0].caption, "Dialog");
    }
};

TEST_F(AirportDialogTest, europe_lists_heathrow_and_initialise_places_the_aircraft_there)
{
    std::vector<std::string> shown;
    bool listDisabledAtOpening = false;
    bool initDisabledAtOpening = false;
    bool pictureOnEurope = false;
    int listed = 0;
    int progress = -1;
    RunAirportDialog([&](ui::Dialog& d) {
        listDisabledAtOpening = !d.IsControlEnabled(A::IdAirportList);
        initDisabledAtOpening = !d.IsControlEnabled(A::IdInitialise);
        pictureOnEurope = d.GetControlBitmap(A::IdEurope) != nullptr;
        d.ClickControl(A::IdEurope);
        listed = d.ComboGetCount(A::IdAirportList);
        progress = d.GetProgressPos(A::IdProgress);
        shown.push_back(d.GetControlText(A::IdRegionName));
        shown.push_back(d.GetControlText(A::IdAirportList)); // position 0
        shown.push_back(d.IsControlEnabled(A::IdAirportList) && d.IsControlEnabled(A::IdInitialise)
                            ? "enabled"
                            : "disabled");
        // The narrative texts change only on a selection.
        shown.push_back(d.GetControlText(A::IdAirportName));
        SelectListEntry(d, ListPosition(d, "LONDON HEATHROW"));
        for (const int id : std::initializer_list<int>{
                 A::IdAirportName, A::IdIcaoText, A::IdElevation, A::IdLatitude, A::IdLongitude, A::IdRunway1,
                 A::IdRunway1 + 1, A::IdRunway1 + 2, A::IdRunway1 + 3, A::IdRunway1 + 4, A::IdRunway1 + 5,
                 A::IdAirportList}) {
            shown.push_back(d.GetControlText(id));
        }
        d.ClickControl(A::IdInitialise);
        return ui::IdCancel; // not used: the dialog ended itself
    });
    EXPECT_TRUE(listDisabledAtOpening);
    EXPECT_TRUE(initDisabledAtOpening);
    EXPECT_TRUE(pictureOnEurope);
    EXPECT_EQ(ui::ModalScript::Runs()[0].result, ui::IdOk);

    // Every "E", "L" and "B" airport of the shipped data has runways.
    std::ifstream airports(std::string(ZZ_DATA_DIR) + "/NavData/PSSAPT.dat");
    std::string line;
    int europe = 0;
    std::getline(airports, line);
    while (std::getline(airports, line)) {
        europe += !line.empty() && std::strchr("ELB", line[0]) != nullptr;
    }
    EXPECT_EQ(listed, europe);
    EXPECT_EQ(progress, static_cast<int>((europe - 1) * 100.0 / europe));

    const std::vector<std::string> expected = {
        "Europe",
        shown[1],
        "enabled",
        "",
        "LONDON HEATHROW",
        "EGLL",
        "Altitude     83 ft",
        "Latitude : N051:28:16",
        "Longitude : W000:27:40",
        "RNWY:      09L  Length   3908 meters",
        "RNWY:      27R  Length   3908 meters",
        "RNWY:      09R  Length   3667 meters",
        "RNWY:      27L  Length   3667 meters",
        "",
        "",
        "LONDON HEATHROW",
    };
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(shown[1].empty());

    // Latitude, longitude, altitude 4 m above the elevation and the ground elevation.
    const SimRequestArea& r = record->requests;
    const double elevation = 83 * Units::kFoot;
    EXPECT_EQ(r.value3Latitude.newValue, 1);
    EXPECT_DOUBLE_EQ(r.value3Latitude.value, 51.471218);
    EXPECT_EQ(r.value4Longitude.newValue, 1);
    EXPECT_DOUBLE_EQ(r.value4Longitude.value, -0.460978);
    EXPECT_EQ(r.value1Altitude.newValue, 1);
    EXPECT_NEAR(r.value1Altitude.value, elevation + 4.0, 1e-9);
    EXPECT_EQ(r.value15GroundElevation.newValue, 1);
    EXPECT_NEAR(r.value15GroundElevation.value, elevation, 1e-9);
}

TEST_F(AirportDialogTest, a_code_typed_in_lower_case_is_found_and_placed)
{
    std::string name;
    bool initEnabled = false;
    RunAirportDialog([&](ui::Dialog& d) {
        d.SetControlText(A::IdIcaoEdit, "egcc");
        d.ClickControl(A::IdIcaoLookUp);
        name = d.GetControlText(A::IdAirportName);
        initEnabled = d.IsControlEnabled(A::IdInitialise);
        d.ClickControl(A::IdInitialise);
        return ui::IdCancel;
    });
    EXPECT_EQ(name, "MANCHESTER INTL");
    EXPECT_TRUE(initEnabled);
    const SimRequestArea& r = record->requests;
    EXPECT_DOUBLE_EQ(r.value3Latitude.value, 53.347141);
    EXPECT_DOUBLE_EQ(r.value4Longitude.value, -2.283954);
    EXPECT_NEAR(r.value1Altitude.value, 257 * Units::kFoot + 4.0, 1e-9);
    EXPECT_NEAR(r.value15GroundElevation.value, 257 * Units::kFoot, 1e-9);
}

TEST_F(AirportDialogTest,
       cancel_unknown_codes_and_initialise_before_any_airport_leave_the_aircraft_where_it_is)
{
    const std::vector<unsigned char> before = Snapshot();
    struct Case
    {
        const char* what;
        std::function<int(ui::Dialog&)> script;
        int result;
    };
    const Case cases[] = {
        {"closed after a selection",
         [](ui::Dialog& d) {
             d.ClickControl(A::IdEurope);
             SelectListEntry(d, 0);
             d.OnClose();
             return ui::IdOk;
         },
         ui::IdCancel},
        {"an unknown code",
         [](ui::Dialog& d) {
             d.SetControlText(A::IdIcaoEdit, "ZZZQ");
             d.ClickControl(A::IdIcaoLookUp);
             EXPECT_FALSE(d.IsControlEnabled(A::IdInitialise));
             EXPECT_EQ(d.GetControlText(A::IdAirportName), "");
             return ui::IdCancel;
         },
         ui::IdCancel},
        {"initialise after the fill only",
         [](ui::Dialog& d) {
             d.ClickControl(A::IdEurope);
             d.ClickControl(A::IdInitialise);
             return ui::IdCancel;
         },
         ui::IdOk},
        {"a region without airports in the data",
         [](ui::Dialog& d) {
             d.ClickControl(A::IdAsia);
             EXPECT_EQ(d.ComboGetCount(A::IdAirportList), 0);
             EXPECT_FALSE(d.IsControlEnabled(A::IdAirportList));
             EXPECT_FALSE(d.IsControlEnabled(A::IdInitialise));
             EXPECT_EQ(d.GetControlText(A::IdRegionName), "Asia");
             return ui::IdCancel;
         },
         ui::IdCancel},
    };
    for (const Case& c : cases) {
        RunAirportDialog(c.script);
        EXPECT_EQ(ui::ModalScript::Runs()[0].result, c.result) << c.what;
        EXPECT_TRUE(Snapshot() == before) << c.what;
    }
}

TEST_F(AirportDialogTest,
       an_m_airport_is_listed_under_both_americas_and_the_first_runway_airport_under_europe)
{
    CAirportInit d(dlg.get());
    ASSERT_TRUE(d.Create());
    EXPECT_TRUE(d.IsInRegion(A::kNorthAmerica, "MYNN"));
    EXPECT_TRUE(d.IsInRegion(A::kSouthAmerica, "MYNN"));
    EXPECT_FALSE(d.IsInRegion(A::kEurope, "MYNN"));
    EXPECT_FALSE(d.IsInRegion(0, "EGLL"));
    EXPECT_FALSE(d.IsInRegion(7, "EGLL"));
    EXPECT_FALSE(d.IsInRegion(A::kEurope, ""));
    d.ClickControl(A::IdNorthAmerica);
    EXPECT_GE(ListPosition(d, "NASSAU INTL"), 0);
    EXPECT_EQ(d.GetControlText(A::IdRegionName), "North America & Pacific");
    d.ClickControl(A::IdSouthAmerica);
    EXPECT_GE(ListPosition(d, "NASSAU INTL"), 0);
    // The runway file's first airport: its runway is the database's entry 0.
    d.ClickControl(A::IdEurope);
    EXPECT_GE(ListPosition(d, "NARSARSUAQ"), 0);
    d.DestroyWindow();
}

// ---- Small airport and runway files -----------------------------------------

class AirportDialogFixtureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("zz-airport-fixture-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        ui::Bitmap::SetResourceFolder(std::string(ZZ_DATA_DIR) + "/resources/Zidoziz");
    }
    void TearDown() override
    {
        CAirportManager::UnloadForTest();
        CRunwayManager::UnloadForTest();
        ui::Bitmap::SetResourceFolder("");
        fs::remove_all(folder);
    }

    struct Airport
    {
        std::string ident;
        std::string name;
        int runways;
    };

    void Load(const std::vector<Airport>& list)
    {
        std::ofstream apt(folder / "PSSAPT.dat");
        std::ofstream rwy(folder / "pssrwy.dat");
        apt << "airports\n";
        rwy << "runways\n";
        for (const Airport& a : list) {
            apt << a.ident << " 50.000000 8.000000 300 ;" << a.name << "\n";
            for (int i = 0; i < a.runways; ++i) {
                rwy << a.ident << "," << (i + 1) * 2 << "L,,";
                rwy << 2000 + i << ",0.00," << i * 20 << ".00,50.0,8.0,91.4\n";
            }
        }
        apt.close();
        rwy.close();
        CAirportManager::UnloadForTest();
        CRunwayManager::UnloadForTest();
        ASSERT_TRUE(CAirportManager().ReadDataBase((folder / "PSSAPT.dat").c_str()));
        ASSERT_TRUE(CRunwayManager().ReadDataBase((folder / "pssrwy.dat").c_str()));
    }

    static std::string Ident(char first, int i)
    {
        std::string s(1, first);
        for (int k = 0; k < 3; ++k, i /= 26) {
            s += static_cast<char>('A' + i % 26);
        }
        return s;
    }

    fs::path folder;
};

TEST_F(AirportDialogFixtureTest, a_full_region_table_lists_every_airport_it_holds)
{
    struct Case
    {
        int airports;
        int listed;
    };
    for (const Case c : {Case{5000, 5000}, Case{5001, 5000}}) {
        std::vector<Airport> list;
        for (int i = 0; i < c.airports; ++i) {
            list.push_back({Ident('E', i), "FIELD " + Ident('E', i), 1});
        }
        Load(list);
        CAirportInit d;
        ASSERT_TRUE(d.Create());
        d.ClickControl(A::IdEurope);
        EXPECT_EQ(d.GetCollectedCount(), 5000) << c.airports;
        ASSERT_EQ(d.ComboGetCount(A::IdAirportList), c.listed) << c.airports;
        EXPECT_EQ(d.GetProgressPos(A::IdProgress), 99);
        // The last list position leads to its airport.
        SelectListEntry(d, c.listed - 1);
        EXPECT_EQ(d.GetControlText(A::IdAirportName), d.ComboGetString(A::IdAirportList, c.listed - 1));
        d.DestroyWindow();
    }
}

TEST_F(AirportDialogFixtureTest, the_list_follows_the_names_keys_and_skips_airports_without_runways)
{
    Load({{"EAAA", "ABCDZ", 1},
          {"EBBB", "ZULU", 1},
          {"ECCC", "ABCEA", 1},
          {"EDDD", "NO RUNWAY", 0},
          {"KAAA", "ABCDA", 1},
          {"EEEE", "ABCDZ", 8}});
    CAirportInit d;
    ASSERT_TRUE(d.Create());
    d.ClickControl(A::IdEurope);
    // Key order: the first four characters weighted, the rest summed, so "ABCEA" comes before "ABCDZ".
    ASSERT_EQ(d.ComboGetCount(A::IdAirportList), 4);
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        names.push_back(d.ComboGetString(A::IdAirportList, i));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ABCEA", "ABCDZ", "ABCDZ", "ZULU"}));
    EXPECT_EQ(d.GetControlText(A::IdAirportList), "ABCEA");
    // Equal keys: the earlier airport first.
    EXPECT_EQ(d.GetListAirportIndex(1), 0);
    EXPECT_EQ(d.GetListAirportIndex(2), 5);

    // Six of the eight runway ends are shown.
    SelectListEntry(d, 2);
    EXPECT_EQ(d.GetControlText(A::IdIcaoText), "EEEE");
    EXPECT_EQ(d.GetControlText(A::IdRunway1), "RNWY:       2L  Length   2000 meters");
    EXPECT_EQ(d.GetControlText(A::IdRunway1 + 5), "RNWY:      12L  Length   2005 meters");

    // Not listed, but found by its code; the runway lines are cleared.
    d.SetControlText(A::IdIcaoEdit, "eddd");
    d.ClickControl(A::IdIcaoLookUp);
    EXPECT_EQ(d.GetControlText(A::IdAirportName), "NO RUNWAY");
    EXPECT_EQ(d.GetControlText(A::IdIcaoEdit), "EDDD");
    EXPECT_EQ(d.GetControlText(A::IdRunway1), "");
    AirportChoice choice;
    d.SetResultRecord(&choice);
    d.ClickControl(A::IdInitialise);
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.GetResult(), ui::IdOk);
    EXPECT_EQ(choice.chosen, 1);
    EXPECT_STREQ(choice.icao, "EDDD");
    EXPECT_DOUBLE_EQ(choice.latitude, 50.0);
    EXPECT_DOUBLE_EQ(choice.longitude, 8.0);
    EXPECT_NEAR(choice.elevation, 300 * Units::kFoot, 1e-9);
}

} // namespace
