// The scenario's aircraft section on its own, without a run-state manager: what it writes
// from a record reads back, and a refused section leaves the caller's state as it was. The
// section's ranges, keys and phases are pinned through the manager's restore in
// SimManagerTest.cpp.
#include "app/ScenarioAircraftSection.h"

#include "app/tests/ScriptedAircraft.h"
#include "core/Ini_File_Reader.h"
#include "core/SettingsFileClass.h"
#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A file that fails to open is only recorded as a failure here, and the read still runs. The
// return value is the section reader's own verdict, with the refusal text in reason.
bool ReadFile(const std::string& path, AircraftScenario& state, std::string& reason)
{
    Ini_File_Reader reader;
    EXPECT_TRUE(reader.OpenFile(path.c_str())) << path;
    return ScenarioAircraftSection::Read(reader, state, reason);
}

TEST(ScenarioAircraftSection, reads_back_what_it_writes_from_a_record)
{
    // Ground and flight each get their own altitude, speed, height and phase, so neither case can
    // pass on values left from the other.
    for (const bool onGround : {false, true}) {
        ScriptedAircraft aircraft;
        AircraftStateArea& s = aircraft->aircraftState;
        s.scenarioAltitude = onGround ? 79.0 : 10668.0;
        s.scenarioSpeed = onGround ? 0.0 : 236.5;
        // A negative heading must come back as -92.25 and not wrapped to 267.75.
        s.headingDegrees = -92.25;
        s.latitudeDegrees = -33.946111;
        s.longitudeDegrees = 151.177222;
        // The section holds the zero fuel weight and not the gross weight: 200000 - 45000 =
        // 155000, which is what the read must give.
        s.grossWeight = 200000.0;
        s.fuelOnBoard = 45000.0;
        s.heightAboveTerrain = onGround ? 4.0 : 10500.0;
        s.stabiliserPosition = 2.5;
        s.onGround = onGround ? 1 : 0;
        // The phase is not read back as the same number: general phase 3 returns as reposition
        // phase 0, and 7 returns as 5.
        aircraft->autoflight.generalFlightPhase = onGround ? 3 : 7;

        ScratchFolder folder;
        const std::string path = folder.Path("section.zuz");
        {
            // The inner scope ends the writer's life before ReadFile opens the same path.
            SettingsFileClass file(path.c_str(), SettingsFileClass::kWrite);
            ASSERT_TRUE(ScenarioAircraftSection::Write(file, *aircraft));
        }
        AircraftScenario read;
        std::string reason;
        ASSERT_TRUE(ReadFile(path, read, reason)) << reason;
        EXPECT_EQ(read.altitude, onGround ? 79.0 : 10668.0);
        EXPECT_EQ(read.speed, onGround ? 0.0 : 236.5);
        EXPECT_EQ(read.heading, -92.25);
        EXPECT_EQ(read.latitude, -33.946111);
        EXPECT_EQ(read.longitude, 151.177222);
        EXPECT_EQ(read.zeroFuelWeight, 155000.0);
        EXPECT_EQ(read.fuel, 45000.0);
        EXPECT_TRUE(read.heightGiven);
        EXPECT_EQ(read.height, onGround ? 4.0 : 10500.0);
        EXPECT_EQ(read.stabiliser, 2.5);
        EXPECT_EQ(read.onGround, onGround);
        EXPECT_EQ(read.repositionPhase, onGround ? 0 : 5); // taxi; descent
    }
}

TEST(ScenarioAircraftSection, a_refused_section_names_the_key_and_leaves_the_state_as_it_was)
{
    // SPD = 351 is the refused value. ALT stands before it with a good 3000, so finding 123
    // afterwards shows that keys read before the refusal do not reach the caller's state.
    ScratchFolder folder;
    const std::string path =
        folder.Write("refused.zuz", "[AIRCAFT]\nALT     = 3000\nSPD     = 351\nHDG     = 90\n"
                                    "LAT     = 51\nLON     = 0\nZFW     = 150000\n"
                                    "FUEL    = 40000\nHAT     = 2900\nPOF     = 6\n"
                                    "STAB    = 0\nGND    = FALSE\n");
    AircraftScenario state;
    state.altitude = 123.0;
    state.onGround = true;
    std::string reason;
    EXPECT_FALSE(ReadFile(path, state, reason));
    // rfind with position 0 is a prefix test: the reason must begin with the section and key, and
    // the wording after them is left open.
    EXPECT_EQ(reason.rfind("[AIRCAFT] SPD", 0), 0u) << reason;
    EXPECT_EQ(state.altitude, 123.0);
    EXPECT_TRUE(state.onGround);
}

} // namespace
