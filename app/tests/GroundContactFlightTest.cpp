// A dive into the terrain in the running trainer: the aircraft never passes below the ground, the
// flight ends CRASHED with its message while the loop keeps stepping and painting, and Take Off
// Reset on the repositions dialog puts the aircraft back on the runway, flying again.
#include "app/CRepoDlg.h"
#include "app/tests/TrainerFlightFixture.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

class GroundContactFlight : public TrainerFlight
{
};

TEST_F(GroundContactFlight, a_dive_into_the_terrain_ends_crashed_and_take_off_reset_brings_it_back)
{
    const AircraftStateArea& a = r->aircraftState;
    SimManager& sim = *dlg->Probe().GetSimManager();
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());

    Phase("in the air 300 m above the field, then stick and wheel held forward and over, levers at idle");
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(a.groundElevation + 300.0, 130.0));
    ASSERT_EQ(r->requests.crashFlag, 0);
    double lowest = 1e9, fastestDown = 0.0;
    framePilot = [&] {
        r->pilotInputs.pitchInput = -30.0;
        r->pilotInputs.rollInput = 45.0;
        SetLevers(0.0);
        lowest = std::min(lowest, a.altitude - a.groundElevation);
        if (r->requests.crashFlag == 0)
            fastestDown = std::max(fastestDown, a.verticalVelocityDown);
    };
    ASSERT_TRUE(RunUntil([&] { return r->requests.crashFlag != 0; }, 120.0))
        << a.altitude << " m over " << a.groundElevation << " m";
    std::printf("[ crash ] %.1f m/s of sink, lowest %.2f m above the terrain; \"%s\"\n", fastestDown, lowest,
                MessageLine().c_str());
    EXPECT_GT(fastestDown, 20.0);
    EXPECT_EQ(MessageLine().rfind("CRASHED at ", 0), 0u) << MessageLine();

    Phase("CRASHED: the aircraft rests where it came down; the loop steps and paints on");
    const double rest = a.altitude;
    const std::uint32_t crashedAt = Step();
    RunSeconds(10.0);
    EXPECT_EQ(Step(), crashedAt + 600u);
    EXPECT_TRUE(sim.IsCrashed());
    EXPECT_EQ(r->runStatus.runState, SimManager::kCrashed);
    EXPECT_EQ(dlg->Probe().GetStatusLine(9).text, std::string("CRASHED"));
    EXPECT_GE(lowest, 0.0);
    EXPECT_DOUBLE_EQ(a.altitude, rest);
    EXPECT_GE(a.altitude, a.groundElevation);
    EXPECT_EQ(a.trueAirspeed, 0.0);
    EXPECT_EQ(a.groundSpeed, 0.0);
    const PfdPixels pfd = PaintAndCountPfd();
    EXPECT_GT(pfd.sky + pfd.ground, pfd.total / 10);

    Phase("Take Off Reset: on the departure runway, the crash ended");
    framePilot = nullptr;
    r->pilotInputs.pitchInput = 0.0;
    r->pilotInputs.rollInput = 0.0;
    OpenRepositions([&](CRepoDlg& d) {
        EXPECT_TRUE(d.IsControlEnabled(CRepoDlg::IdTakeOffReset));
        EXPECT_TRUE(d.ClickControl(CRepoDlg::IdTakeOffReset));
        EXPECT_TRUE(d.ClickControl(CRepoDlg::IdConfirm));
        return ui::IdCancel;
    });
    for (int i = 0; i < 30 && !dlg->Probe().GetFrameStep().IsPositionHoldPending(); ++i)
        FollowedFrame();
    ReleasePositionHold();
    RunSeconds(10.0);
    EXPECT_EQ(r->requests.crashFlag, 0);
    EXPECT_FALSE(sim.IsCrashed());
    EXPECT_NE(r->runStatus.runState, SimManager::kCrashed);
    EXPECT_NE(dlg->Probe().GetStatusLine(9).text, std::string("CRASHED"));
    EXPECT_EQ(a.trimState, KWP0001_02_Eqm::TRIM_STATE_FLYING);
    EXPECT_EQ(a.weightOnWheels1, 1);
    EXPECT_NEAR(a.altitude - a.groundElevation, 5.0, 1.0);
    EXPECT_LT(a.groundSpeed, 1.0);
    EXPECT_FALSE(dlg->Probe().GetSystemsExecutive().GetEqm()->IsCrashed());
}

} // namespace
