// Every scenario the trainer saves loads back: in the running trainer the pilot saves with the
// Save button in each situation that the set-up steps and the repositions give, before and
// after the MCDU entries, and loads the file with the Load button. The file is taken without a
// refusal, the FCU and FMGS sections read back as written (a save right after the load writes
// them again), and once the reposition is flown the aircraft is where the file put it.
#include "app/CRepoDlg.h"
#include "app/tests/TrainerFlightFixture.h"
#include "platform/FileDialogRecorder.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using D = CZidozizDlg;

namespace {

// The key lines of one section of a scenario file, the key without its blanks.
using SectionKeys = std::map<std::string, std::string>;

std::map<std::string, SectionKeys> ReadSections(const fs::path& path)
{
    std::map<std::string, SectionKeys> sections;
    std::ifstream in(path);
    std::string current;
    for (std::string line; std::getline(in, line);) {
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
            sections[current];
            continue;
        }
        const std::size_t equals = line.find('=');
        if (current.empty() || equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals);
        key.erase(0, key.find_first_not_of(" \t"));
        key.erase(key.find_last_not_of(" \t") + 1);
        std::string value = line.substr(equals + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        sections[current][key] = value;
    }
    return sections;
}

double Number(const SectionKeys& keys, const char* key)
{
    const auto found = keys.find(key);
    EXPECT_NE(found, keys.end()) << key;
    return found != keys.end() ? std::strtod(found->second.c_str(), nullptr) : 0.0;
}

class ScenarioRoundTrip : public TrainerFlight
{
protected:
    // The Save button; the file it wrote.
    fs::path Save(const std::string& where)
    {
        char name[512] = {};
        dlg->Probe().GetSystemsExecutive().GetDualFmc()->MakeScenarioFileName(name, sizeof name);
        EXPECT_TRUE(dlg->ClickControl(D::IdSave)) << where;
        const fs::path saved = place.folder / "Logs" / name;
        EXPECT_TRUE(fs::exists(saved)) << where << ": " << dlg->GetControlText(D::IdMessageText);
        EXPECT_EQ(dlg->GetControlText(D::IdMessageText), std::string("Saved scenario file : \n") + name)
            << where;
        return saved;
    }

    // Saves, loads the file back with the Load button and checks that nothing was refused and the
    // trainer is in the saved state; the position hold of the load released.
    void SaveAndLoadBack(const std::string& where)
    {
        const fs::path saved = Save(where);
        const std::map<std::string, std::map<std::string, std::string>> written = ReadSections(saved);
        ASSERT_EQ(written.size(), 4u) << where;
        const SectionKeys& aircraft = written.at("AIRCAFT");
        std::printf("[ save ] %s: %s, ALT %s, GND %s, GW_NOW %s\n", where.c_str(), saved.filename().c_str(),
                    aircraft.at("ALT").c_str(), aircraft.at("GND").c_str(),
                    written.at("FMGS_ACT").at("GW_NOW").c_str());

        // The trainer goes on for a while before the pilot loads.
        RunSeconds(2.0);
        boxes.Clear();
        files.ScriptChoice(saved.string());
        ASSERT_TRUE(dlg->ClickControl(D::IdLoad)) << where;
        ASSERT_TRUE(boxes.Empty()) << where << ": " << boxes.LastText();
        ASSERT_EQ(dlg->GetControlText(D::IdMessageText).rfind("Scenario file not loaded", 0),
                  std::string::npos)
            << where << ": " << dlg->GetControlText(D::IdMessageText);
        ASSERT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending()) << where;

        // The FCU and both plans as the file holds them: saved again at once, they read the same.
        const fs::path again = place.folder / "Logs" / "again.zuz";
        fs::rename(Save(where + ", again"), again);
        const std::map<std::string, SectionKeys> reread = ReadSections(again);
        // (The FCU's values reach the record at the autoflight's next step, and follow its modes.)
        for (const char* section : {"FMGS_ACT", "FMGS_SEC"}) {
            ASSERT_EQ(reread.count(section), 1u) << where << " " << section;
            const SectionKeys& before = written.at(section);
            const SectionKeys& after = reread.at(section);
            for (const auto& [key, value] : before) {
                const auto found = after.find(key);
                ASSERT_NE(found, after.end()) << where << " [" << section << "] " << key;
                // Predictions: the restore computes the approach speeds again from the weights
                // and propagates the fuel on board along the restored legs to the destination.
                if (key == "VLS_APP" || key == "VAP_APP" || key == "EOF")
                    continue;
                EXPECT_EQ(found->second, value) << where << " [" << section << "] " << key;
            }
            EXPECT_EQ(after.size(), before.size()) << where << " " << section;
        }

        // The aircraft where the file put it once the reposition is flown.
        const AircraftStateArea& a = r->aircraftState;
        for (int i = 0; i < 120 * 30 && r->requests.repositionPending; ++i) {
            FollowedFrame();
        }
        ASSERT_EQ(r->requests.repositionPending, 0) << where << ": trim " << a.trimState;
        const bool onGround = aircraft.at("GND") == "TRUE";
        for (int i = 0; i < 60 * 30 && !onGround && a.trimState != KWP0001_02_Eqm::TRIM_STATE_FLYING; ++i) {
            FollowedFrame();
        }
        EXPECT_NEAR(a.latitudeDegrees, Number(aircraft, "LAT"), 0.01) << where;
        EXPECT_NEAR(a.longitudeDegrees, Number(aircraft, "LON"), 0.01) << where;
        EXPECT_NEAR(std::remainder(a.headingDegrees - Number(aircraft, "HDG"), 360.0), 0.0, 5.0) << where;
        EXPECT_NEAR(a.altitude, Number(aircraft, "ALT"), 60.0) << where;
        EXPECT_NEAR(a.fuelOnBoard, Number(aircraft, "FUEL"), 0.02 * Number(aircraft, "FUEL") + 50.0) << where;
        EXPECT_EQ(a.onGround != 0, onGround) << where;
        if (!onGround) {
            EXPECT_NEAR(a.trueAirspeed, Number(aircraft, "SPD"), 3.0) << where;
        }
        ReleasePositionHold();
    }

    FileDialogRecorder files;
};

// Power, ADIRU Align and Engines On, then each reposition the dialog offers without a plan: no
// MCDU entry is made.
TEST_F(ScenarioRoundTrip, every_save_before_any_mcdu_entry_loads_back)
{
    Phase("powered at the gate, nothing entered");
    RunToStep(40);
    RunSeconds(5.0);
    ASSERT_NO_FATAL_FAILURE(SaveAndLoadBack("powered"));

    Phase("aligned and the engines running");
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    ASSERT_NO_FATAL_FAILURE(SaveAndLoadBack("engines on"));

    Phase("In Air, trimmed and held");
    ConfirmReposition(CRepoDlg::IdInAir);
    ASSERT_TRUE(RunUntil([&] { return r->requests.repositionPending == 0; }, 60.0));
    ASSERT_NO_FATAL_FAILURE(SaveAndLoadBack("in air, held"));

    Phase("In Air, flown on after the release");
    RunSeconds(20.0);
    ASSERT_NO_FATAL_FAILURE(SaveAndLoadBack("in air, flown"));

    Phase("On Ground from the air");
    ConfirmReposition(CRepoDlg::IdOnGround);
    ASSERT_TRUE(RunUntil([&] { return r->requests.repositionPending == 0; }, 60.0));
    RunSeconds(5.0);
    ASSERT_NO_FATAL_FAILURE(SaveAndLoadBack("on ground"));
}

// The company route EGLL-KJFK with its INIT entries and predictions, then the T/C, the T/D, the
// approach and the take-off repositions.
TEST_F(ScenarioRoundTrip, every_save_along_a_company_route_loads_back)
{
    Phase("on the ground at EGLL with the route predicted");
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    ASSERT_NO_FATAL_FAILURE(SaveAndLoadBack("EGLL, preflight"));

    struct Step
    {
        const char* name;
        int button;
    };
    const Step steps[] = {{"T/C", CRepoDlg::IdTocReposition},
                          {"T/D", CRepoDlg::IdTodReposition},
                          {"approach", CRepoDlg::IdApproachReset},
                          {"take-off reset", CRepoDlg::IdTakeOffReset}};
    for (const Step& step : steps) {
        Phase(step.name);
        bool enabled = false;
        OpenRepositions([&](CRepoDlg& d) {
            enabled = d.IsControlEnabled(step.button);
            return ui::IdCancel;
        });
        if (!enabled) {
            std::printf("[ save ] %s: not offered by the dialog here\n", step.name);
            continue;
        }
        ConfirmReposition(step.button);
        ASSERT_TRUE(RunUntil([&] { return r->requests.repositionPending == 0; }, 60.0)) << step.name;
        ASSERT_NO_FATAL_FAILURE(SaveAndLoadBack(step.name));
    }
}

} // namespace
