// Loading damaged scenarios through the main dialog's Load button, headless:
// every damaged section refuses the file with its name in the message box and
// the message text, and the trainer keeps its state and flight plans.
#include "app/CZidozizDlg.h"
#include "app/tests/MainDialogFixture.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/tests/PlaceRecord.h"
#include "platform/FileDialogRecorder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using D = CZidozizDlg;

namespace {

// Adds to the main dialog fixture a way to save a known flight, to damage the file line by line
// and to check that a load was refused without side effects.
class ScenarioLoadTest : public MainDialogFixture
{
protected:
    ScenarioLoadTest() : MainDialogFixture("zz-mainapp-scenario") {}

    // Splits the file at newlines and leaves the rest of each line alone, so a separator line that
    // holds one blank stays " ", which FindSection relies on.
    static std::vector<std::string> Lines(const fs::path& path)
    {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // Opening the stream truncates the file, so one path can be written again for each damaged
    // variant. The stream closes on return, before the dialog loads the file.
    static void Write(const fs::path& path, const std::vector<std::string>& lines)
    {
        std::ofstream out(path);
        for (const std::string& line : lines) {
            out << line << "\n";
        }
    }
    // The waypoint names of one plan in route order. Comparing these lists before and after a load
    // shows a plan that was replaced, cut or emptied.
    std::vector<std::string> Idents(int plan)
    {
        CRouteManager& route = fmc->GetRouteManager(plan);
        std::vector<std::string> names;
        for (int i = 0; i < route.GetWayPointIndex(); ++i) {
            names.emplace_back(route.GetWayPoint(i)->GetName());
        }
        return names;
    }

    // A scenario saved in flight with a plan in each of the FMC's sections.
    fs::path SaveInFlight()
    {
        // Plan 0 is written as the active section and plan 1 as the secondary. They share no
        // ident, so a mix-up of the two would show in Idents.
        CRouteManager& active = fmc->GetRouteManager(0);
        CRouteManager& secondary = fmc->GetRouteManager(1);
        EXPECT_EQ(PlaceRecord(active, 0, PositionPoint("EGCC", FIRST_WAYPOINT, 53.35, -2.27)), 0);
        EXPECT_EQ(PlaceRecord(active, 1, PositionPoint("WAL", STANDARD_WAYPOINT, 53.39, -3.13)), 1);
        EXPECT_EQ(PlaceRecord(active, 2, PositionPoint("LIFFY", STANDARD_WAYPOINT, 53.48, -5.50)), 2);
        EXPECT_EQ(PlaceRecord(secondary, 0, PositionPoint("EGLL", FIRST_WAYPOINT, 51.47, -0.46)), 0);
        EXPECT_EQ(PlaceRecord(secondary, 1, PositionPoint("BIG", STANDARD_WAYPOINT, 51.33, 0.03)), 1);
        // A consistent airborne state is needed, because the refusal tests change one thing at a
        // time and the file must otherwise load.
        AircraftStateArea& s = record->aircraftState;
        s.scenarioAltitude = 8839.0;
        s.heightAboveTerrain = 8800.0;
        s.trueAirspeed = 150.0;
        s.latitudeDegrees = 53.4;
        s.longitudeDegrees = -3.0;
        s.onGround = 0;
        record->autoflight.fmgsFlightPhase = 3;
        record->autoflight.generalFlightPhase = 6;
        dlg->OnSaveScenario();
        // The expected name depends on the phases set above and on WAL, the second waypoint of the
        // active plan. Changing either may move the file.
        const fs::path saved = place.folder / "Logs" / "__CLB_WAL_0.zuz";
        EXPECT_TRUE(fs::exists(saved));
        return saved;
    }

    // The loaded file is refused with the section's name, and nothing changed.
    void ExpectRefused(const fs::path& file, const std::string& section, const std::string& what)
    {
        // The reference is taken at the call and not at the save, so the check is against the
        // trainer's present state, which the tests have moved away from the saved one.
        const std::vector<unsigned char> before = Snapshot();
        const std::vector<std::string> active = Idents(0);
        const std::vector<std::string> secondary = Idents(1);
        const int autoMode = dlg->Probe().GetAutoMode();
        boxes.Clear();
        // A known text replaces whatever an earlier refusal left, so the check below can only pass
        // if this load wrote the message.
        dlg->FrameHost().SetControlText(D::IdMessageText, "before");
        files.ScriptChoice(file.string());
        dlg->OnLoadScenario();
        // Exactly one box is required before its text is looked at. A failure here leaves this
        // function only, so a caller's loop goes on with its next variant.
        ASSERT_EQ(boxes.Count(), 1) << what;
        EXPECT_EQ(boxes.LastText().rfind("Unable to read file\n[" + section + "] ", 0), 0u)
            << what << ": " << boxes.LastText();
        EXPECT_EQ(
            dlg->GetControlText(D::IdMessageText).rfind("Scenario file not loaded : \n[" + section + "] ", 0),
            0u)
            << what << ": " << dlg->GetControlText(D::IdMessageText);
        EXPECT_TRUE(Snapshot() == before) << what;
        EXPECT_EQ(Idents(0), active) << what;
        EXPECT_EQ(Idents(1), secondary) << what;
        // The mode, the throttle override and the position hold are checked as well as the record.
        // An accepted load leaves a position hold pending, and a refused one must not.
        EXPECT_EQ(dlg->Probe().GetAutoMode(), autoMode) << what;
        EXPECT_FALSE(dlg->FrameHost().IsThrottleOverride()) << what;
        EXPECT_FALSE(dlg->Probe().GetFrameStep().IsPositionHoldPending()) << what;
    }

    // Supplies the path for the load's file dialog, so ScriptChoice comes before each
    // OnLoadScenario.
    FileDialogRecorder files;
};

// Where each section's lines lie in a saved file: from its header to the blank line after it.
struct SectionLines
{
    // Equals the number of lines when the section is not in the file.
    std::size_t header;
    std::size_t end; // one past the last key line
};

// The end is the first line that is exactly one blank, or the end of the file. A header at index
// 10 with five key lines gives header 10 and end 16. When the name is not found both members equal
// lines.size(), so callers check header before they index.
SectionLines FindSection(const std::vector<std::string>& lines, const std::string& name)
{
    SectionLines found{lines.size(), lines.size()};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "[" + name + "]") {
            found.header = i;
            std::size_t end = i + 1;
            while (end < lines.size() && lines[end] != " ") {
                ++end;
            }
            found.end = end;
            break;
        }
    }
    return found;
}

// Each of the four sections is damaged in eight ways: removed, cut in two places and given five
// bad values. Nine single spoiled lines follow, and last the undamaged file is loaded to show that
// the refusals came from the damage.
TEST_F(ScenarioLoadTest, each_section_removed_cut_or_with_a_bad_value_refuses_the_file_and_keeps_the_state)
{
    const fs::path saved = SaveInFlight();
    const std::vector<std::string> lines = Lines(saved);
    ASSERT_FALSE(lines.empty());

    // Each section, with a numeric key of it to spoil.
    struct Section
    {
        const char* name;
        const char* key;
    };
    const Section sections[] = {
        {"FCU_DATA", "ALT"}, {"AIRCAFT", "FUEL"}, {"FMGS_ACT", "CRZ_ALT"}, {"FMGS_SEC", "FUEL_NOW"}};
    // Text that is no number, a value that parses but is not finite, two finite values far out of
    // range, and a number with letters after it, which a reader that stops at the first bad
    // character would take as 12.
    const char* values[] = {"abc", "nan", "1e30", "-1e30", "12abc"};

    // The trainer has moved on since the save: a refused load keeps where it is now.
    record->aircraftState.latitudeDegrees = 10.0;
    // With the secondary plan emptied, a refused load that still restored it would bring back EGLL
    // and BIG and fail the ident check.
    fmc->GetRouteManager(1).ClearFlightPlan();
    const fs::path bad = place.folder / "Logs" / "bad.zuz";
    for (const Section& section : sections) {
        const SectionLines at = FindSection(lines, section.name);
        ASSERT_LT(at.header, lines.size()) << section.name;

        // Everything but the header and its keys is kept, so the sections around it stay whole and
        // the refusal can only be about this one.
        std::vector<std::string> removed(lines.begin(), lines.begin() + at.header);
        removed.insert(removed.end(), lines.begin() + at.end, lines.end());
        Write(bad, removed);
        ExpectRefused(bad, section.name, std::string(section.name) + " removed");

        // With header 10 and end 16 the cut is at 13: the header and two keys stay. Whatever
        // sections follow are lost too, yet the refusal has to name this one.
        const std::size_t middle = (at.header + at.end) / 2;
        Write(bad, std::vector<std::string>(lines.begin(), lines.begin() + middle));
        ExpectRefused(bad, section.name, std::string(section.name) + " cut in the middle");

        // A line cut in its middle: the last key of the section loses its end and what follows.
        std::vector<std::string> halfLine(lines.begin(), lines.begin() + at.end);
        // Keeps the line up to and including the equals sign, so "STAB    = 0" would become "STAB
        // =", a key with an empty value.
        halfLine.back() = halfLine.back().substr(0, halfLine.back().find('=') + 1);
        Write(bad, halfLine);
        ExpectRefused(bad, section.name, std::string(section.name) + " cut in its last line");

        for (const char* value : values) {
            std::vector<std::string> spoiled = lines;
            bool replaced = false;
            for (std::size_t i = at.header + 1; i < at.end; ++i) {
                const std::string& line = spoiled[i];
                // The blanks before the equals sign are padding: "ALT     " is trimmed to "ALT"
                // and compared whole, so a longer key that merely starts the same is not touched.
                std::string key = line.substr(0, line.find('='));
                key.erase(key.find_last_not_of(" \t") + 1);
                if (key == section.key) {
                    spoiled[i] = key + " = " + value;
                    replaced = true;
                }
            }
            // Without a replaced line the file would be undamaged and would load, so a key missing
            // from the saved section stops the test here.
            ASSERT_TRUE(replaced) << section.name << " " << section.key;
            Write(bad, spoiled);
            ExpectRefused(bad, section.name, std::string(section.name) + " " + section.key + " = " + value);
        }
    }

    // Values of the kind the section holds but no aircraft has, and waypoint lines that do not read.
    struct Spoil
    {
        const char* section;
        const char* line; // key = value, replacing the key's line
    };
    // The waypoint lines fail in three ways: a latitude of 95.0, beyond the 90 degrees of a pole,
    // a longitude that is not a number, and a line with seven fields where the others have
    // fifteen.
    const Spoil spoils[] = {
        {"AIRCAFT", "POF     = 99"},
        {"AIRCAFT", "GND    = MAYBE"},
        {"AIRCAFT", "HAT     = inf"},
        {"FCU_DATA", "FPATRK\t= perhaps"},
        {"FMGS_ACT", "WND_CLB  = 7"},
        {"FMGS_ACT", "WPTS\t = 251"},
        {"FMGS_ACT", "WAYPOINT1 = 1|   |WAL|95.0|-3.13|0|5|2|0.0|0.0|-1|0.0|0.0|0.0|0.0"},
        {"FMGS_ACT", "WAYPOINT2 = 1|   |LIFFY|53.48|nan|0|5|2|0.0|0.0|-1|0.0|0.0|0.0|0.0"},
        {"FMGS_SEC", "WAYPOINT1 = 1|   |BIG|51.33|0.03|0|5"},
    };
    for (const Spoil& spoil : spoils) {
        const SectionLines at = FindSection(lines, spoil.section);
        std::string key(spoil.line);
        // The key ends at the first blank, tab or equals sign, so "FPATRK\t= perhaps" gives
        // "FPATRK". The file's lines are cut by the same rule, and differing padding does not
        // matter.
        key = key.substr(0, key.find_first_of(" \t="));
        std::vector<std::string> spoiled = lines;
        bool replaced = false;
        for (std::size_t i = at.header + 1; i < at.end; ++i) {
            std::string lineKey = spoiled[i].substr(0, spoiled[i].find_first_of(" \t="));
            if (lineKey == key) {
                spoiled[i] = spoil.line;
                replaced = true;
            }
        }
        ASSERT_TRUE(replaced) << spoil.line;
        Write(bad, spoiled);
        ExpectRefused(bad, spoil.section, spoil.line);
    }

    // The file as saved still loads.
    boxes.Clear();
    // The secondary plan was cleared above, so its idents can only have come from the file. The
    // reposition request and the pending hold show that the aircraft state was taken as well.
    files.ScriptChoice(saved.string());
    dlg->OnLoadScenario();
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    EXPECT_EQ(Idents(1), (std::vector<std::string>{"EGLL", "BIG"}));
    EXPECT_EQ(record->requests.inAirReposition, 1);
    EXPECT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
}

// The limit is the ground elevation in the trainer's record, set to 98.0 after the save. 97.9 is
// refused and 98.5 loads, which pins the limit between them.
TEST_F(ScenarioLoadTest, an_aircraft_in_flight_below_the_terrain_is_refused_and_the_state_kept)
{
    const fs::path saved = SaveInFlight();
    const std::vector<std::string> lines = Lines(saved);
    const SectionLines at = FindSection(lines, "AIRCAFT");
    ASSERT_LT(at.header, lines.size());
    // The terrain under the aircraft, as the terrain model gives it.
    record->aircraftState.groundElevation = 98.0;
    // Returns a copy of the saved file with only the altitude changed, at the same path on each
    // call. The blank in "ALT " keeps out other keys that begin with those letters.
    const auto withAltitude = [&](const std::string& altitude) {
        std::vector<std::string> changed = lines;
        for (std::size_t i = at.header + 1; i < at.end; ++i) {
            if (changed[i].rfind("ALT ", 0) == 0) {
                changed[i] = "ALT     = " + altitude;
            }
        }
        const fs::path file = place.folder / "Logs" / "terrain.zuz";
        Write(file, changed);
        return file;
    };
    struct Case
    {
        const char* altitude;
        const char* shown;
    };
    // The message prints the altitude with six decimals, so "97.9" is shown as 97.900000, and a
    // negative zero keeps its sign.
    const Case below[] = {{"-0", "-0.000000"}, {"97.9", "97.900000"}, {"-450", "-450.000000"}};
    for (const Case& c : below) {
        ExpectRefused(withAltitude(c.altitude), "AIRCAFT", c.altitude);
        // ExpectRefused checks only how the text begins. Its box is still the last one, so the
        // full wording can be compared here.
        EXPECT_EQ(boxes.LastText(),
                  std::string("Unable to read file\n[AIRCAFT] ALT = ") + c.shown +
                      " is below the terrain's elevation of 98.0 m at the aircraft's position "
                      "(GND = FALSE)");
    }

    // Just above the terrain it loads.
    boxes.Clear();
    files.ScriptChoice(withAltitude("98.5").string());
    dlg->OnLoadScenario();
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    EXPECT_EQ(record->requests.inAirReposition, 1);
}

// The first file has the right opening line but no section, and the second has a section but not
// the opening line. The second reason names no section, so ExpectRefused does not fit and the
// checks are written out.
TEST_F(ScenarioLoadTest, files_that_are_no_scenario_are_refused_with_the_reason)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"only its first line", "Scenario Created :: x\n \n", "[FCU_DATA] section missing"},
        {"another file", "[FCU_DATA]\nSPD     = 250.0\n", "it does not begin with \"Scenario Created :: \""},
    };
    for (const Case& c : cases) {
        const fs::path file = place.folder / "Logs" / "other.zuz";
        // The temporary stream is destroyed at the end of this statement, so the text is on disk
        // before the dialog reads it.
        std::ofstream(file) << c.text;
        const std::vector<unsigned char> before = Snapshot();
        boxes.Clear();
        files.ScriptChoice(file.string());
        dlg->OnLoadScenario();
        ASSERT_EQ(boxes.Count(), 1) << c.name;
        EXPECT_EQ(boxes.LastText(), std::string("Unable to read file\n") + c.reason) << c.name;
        EXPECT_EQ(dlg->GetControlText(D::IdMessageText),
                  std::string("Scenario file not loaded : \n") + c.reason)
            << c.name;
        EXPECT_TRUE(Snapshot() == before) << c.name;
        EXPECT_FALSE(dlg->Probe().GetFrameStep().IsPositionHoldPending()) << c.name;
    }
}

} // namespace
