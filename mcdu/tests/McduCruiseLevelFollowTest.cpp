// The page manager's cruise-level follow: in cruise an FCU altitude that
// stays for 120 steps becomes the PROG cruise level.
#include "McduManagerFixture.h"
#include "core/Units.h"

#include <cstring>

namespace {

// Starts in cruise at FL330 with the FCU on the same level and the destination 400 NM away, so a
// test changes one condition and counts steps from there.
class CruiseLevelFollow : public McduManagerFixture
{
protected:
    void SetUp() override
    {
        McduManagerFixture::SetUp();
        active->FmsPhase = 4;
        active->CruiseAltitude = 330 * 100 * Units::kFoot;
        active->DestinationDistance = 400.0 * Units::kNmLegacy;
        active->FcuAltitude = 330;
        // Longer than the 120-step wait, so no countdown from the set-up is still running. The
        // text is written afterwards to give a known start.
        Step(200);
        BoundedCopy(active->CruiseFlightLevel.text, "FL330", 25);
    }
    std::string CruiseLevel() const { return active->CruiseFlightLevel.text; }
};

TEST_F(CruiseLevelFollow, takes_an_fcu_level_after_120_steps)
{
    active->FcuAltitude = 350;
    Step(119);
    EXPECT_EQ(CruiseLevel(), "FL330");
    Step();
    EXPECT_EQ(CruiseLevel(), "FL350");
    // 35000 feet in metres: the altitude must change together with the text.
    EXPECT_NEAR(active->CruiseAltitude, 10668.0, 0.01);
    EXPECT_NE(std::strstr(manager->GetErrorText(), "Changed PROG FLT LVL to FCU Value"), nullptr);
}

TEST_F(CruiseLevelFollow, ignores_levels_outside_100_to_410)
{
    for (int level : {90, 450}) {
        SCOPED_TRACE(level);
        active->FcuAltitude = static_cast<std::uint16_t>(level);
        // Runs past 120 steps, so an unchanged level means refusal and not a wait.
        Step(130);
        EXPECT_EQ(CruiseLevel(), "FL330");
    }
}

TEST_F(CruiseLevelFollow, a_second_move_restarts_the_countdown_and_only_the_last_level_is_taken)
{
    active->FcuAltitude = 370;
    Step(60);
    active->FcuAltitude = 390;
    // 179 steps after the first move but 119 after the second, so FL370 must not appear.
    Step(119);
    EXPECT_EQ(CruiseLevel(), "FL330");
    Step();
    EXPECT_EQ(CruiseLevel(), "FL390");
}

TEST_F(CruiseLevelFollow, a_lower_level_is_taken_only_far_from_the_destination)
{
    active->DestinationDistance = 150.0 * Units::kNmLegacy;
    active->FcuAltitude = 310;
    Step(130);
    EXPECT_EQ(CruiseLevel(), "FL330");
    active->DestinationDistance = 250.0 * Units::kNmLegacy;
    // One step is enough, because the wait had already run out while the distance of 150 NM held
    // the change back.
    Step();
    EXPECT_EQ(CruiseLevel(), "FL310") << "the change stays pending";
}

TEST_F(CruiseLevelFollow, does_nothing_outside_cruise_or_when_disabled)
{
    active->FmsPhase = 5;
    active->FcuAltitude = 350;
    Step(130);
    EXPECT_EQ(CruiseLevel(), "FL330");
    // Back in cruise with 350 still selected, so only the disabling call can stop the change.
    active->FmsPhase = 4;
    manager->DisableCrzFlightLevelFollow();
    Step(130);
    EXPECT_EQ(CruiseLevel(), "FL330");
}

} // namespace
