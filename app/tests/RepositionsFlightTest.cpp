// The repositions dialog in the running trainer on the company route EGLL-KJFK: the pilot opens
// it from the main dialog's button, repositions to the T/C and later to the T/D, and the real
// executive trims the aircraft there; the plan is sequenced, the position held until Pause, and
// the reposition flag cleared by the model step afterwards.
#include "app/CRepoDlg.h"
#include "app/tests/TrainerFlightFixture.h"
#include "autoflight/CAfcs.h"
#include "autoflight/CAts.h"
#include "autoflight/autothrust/AtsDataBlock.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Adds two helpers to the flight fixture for use after a confirmed reposition: TrimThere runs
// frames until the trim has ended, and ExpectAt compares the live aircraft state with the target
// the dialog returned. ExpectAt is meaningful only once the trim has finished, since until then
// the aircraft need not be at the target.
class RepositionsFlight : public TrainerFlight
{
protected:
    // Frames with the throttles following until the trim is done and the hold waits for Pause.
    void TrimThere()
    {
        // A reference to the live state, not a copy, so both loops below see the values each frame
        // leaves behind.
        const AircraftStateArea& a = r->aircraftState;
        const std::uint32_t start = Step();
        // Even from the levers at idle the trim hands the aircraft back within 30 s.
        for (int i = 0; i < 30 * 30 && r->requests.repositionPending; ++i) {
            FollowedFrame();
        }
        std::printf("[ repo ] trimmed in %.1f s of model time\n", ModelSeconds(Step() - start));
        // A fatal assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap TrimThere in ASSERT_NO_FATAL_FAILURE, or they would go on with an
        // untrimmed aircraft.
        ASSERT_EQ(r->requests.repositionPending, 0) << a.trimState;
        // A cleared request alone is not taken as success: the trim state and, below, the
        // equilibrium object's own failure flag must agree that the trim worked.
        ASSERT_NE(a.trimState, KWP0001_02_Eqm::TRIM_STATE_FAILED);
        const KWP0001_02_Eqm* eqm = dlg->Probe().GetSystemsExecutive().GetEqm();
        ASSERT_NE(eqm, nullptr);
        EXPECT_FALSE(eqm->TrimFailed()) << MessageLine();
        // The request can clear before the state reads flying, so this second wait has its own 900
        // frames. Together the two waits allow up to 60 s.
        for (int i = 0; i < 30 * 30 && a.trimState != KWP0001_02_Eqm::TRIM_STATE_FLYING; ++i) {
            FollowedFrame();
        }
        ASSERT_EQ(a.trimState, KWP0001_02_Eqm::TRIM_STATE_FLYING);
    }
    void ExpectAt(const AirReposition& air, const char* where)
    {
        const AircraftStateArea& a = r->aircraftState;
        const double distance =
            GreatCircleDistance({a.longitudeDegrees, a.latitudeDegrees}, {air.longitude, air.latitude});
        std::printf("[ repo ] %s: %.0f m from the point, %.0f m (target %.0f), %.1f m/s TAS (target %.1f), "
                    "heading %.1f (course %.1f)\n",
                    where, distance, a.altitude, air.altitude, a.trueAirspeed, air.speed, a.headingDegrees,
                    air.heading);
        EXPECT_LT(distance, 2000.0) << where;
        EXPECT_NEAR(a.altitude, air.altitude, 60.0) << where;
        EXPECT_NEAR(a.trueAirspeed, air.speed, 3.0) << where;
        // The remainder folds the difference into -180 to 180 degrees, so a heading of 359 against
        // a course of 1 gives 358, then -2, and passes. A plain subtraction would fail across
        // north.
        EXPECT_NEAR(std::remainder(a.headingDegrees - air.heading, 360.0), 0.0, 5.0) << where;
    }
};

TEST_F(RepositionsFlight, repositions_to_the_tc_and_the_td_of_a_company_route)
{
    CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
    CRouteManager& route = fmc.GetRouteManager(0);
    const FmcSharedData& block = fmc.GetActiveData();
    // The predictions must come first: the T/C slot and the cruise waypoint read below come from
    // them. The dialog button is checked only after alignment and engine start.
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    ASSERT_TRUE(dlg->IsControlEnabled(CZidozizDlg::IdRepositions));

    // The first cruise waypoint after the T/C, as the predictions left it.
    const int toc = route.GetTocSlot();
    // The slots must be positive before they serve as indexes; the assertions stop the test before
    // a waypoint is fetched with a useless one.
    ASSERT_GT(toc, 0);
    const int first = FirstCruiseSlot();
    ASSERT_GT(first, 0);
    CWayPoint* cruise = route.GetWayPoint(first);
    // The name is copied into a string because it is compared again after the plan has been
    // sequenced and the slots have changed.
    const std::string ident = cruise->GetName();
    const double cruiseAltitude = cruise->GetTgtAlt();
    // Altitudes are in metres: 35000 ft times 0.3048 is 10668 m, the same level the FCU knob must
    // show in feet after the reposition.
    EXPECT_DOUBLE_EQ(cruiseAltitude, 10668.0);

    // Cancel after the T/C choice: nothing moves, the plan stays as it was.
    const int count = route.GetWayPointIndex();
    const std::string from = route.GetWayPoint(0)->GetName();
    OpenRepositions([&](CRepoDlg& d) {
        EXPECT_TRUE(d.IsControlEnabled(CRepoDlg::IdTakeOffReset));
        EXPECT_TRUE(d.IsControlEnabled(CRepoDlg::IdTocReposition));
        EXPECT_TRUE(d.IsControlEnabled(CRepoDlg::IdTodReposition));
        EXPECT_GT(d.ComboGetCount(CRepoDlg::IdCruiseList), 3);
        // The list starts with the first waypoint after the T/C, which is also where the T/C
        // reposition must put the aircraft below.
        EXPECT_EQ(d.ComboGetString(CRepoDlg::IdCruiseList, 0), ident);
        EXPECT_TRUE(d.ClickControl(CRepoDlg::IdTocReposition));
        EXPECT_TRUE(d.ClickControl(ui::IdCancel));
        return ui::IdCancel;
    });
    RunSeconds(1.0);
    // The waypoint count and the name in slot 0 together show that no waypoint was sequenced; the
    // wheels still carry weight and no trim is requested.
    EXPECT_EQ(route.GetWayPointIndex(), count);
    EXPECT_EQ(route.GetWayPoint(0)->GetName(), from);
    EXPECT_EQ(r->requests.repositionPending, 0);
    EXPECT_EQ(r->aircraftState.weightOnWheels1, 1);
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);

    Phase("T/C: over the first cruise waypoint at FL350, the plan sequenced to it");
    // The checks from here to TrimThere cover what the confirmation itself sets, before the trim
    // frames run.
    const AirReposition top = ConfirmReposition(CRepoDlg::IdTocReposition);
    EXPECT_DOUBLE_EQ(top.latitude, cruise->GetLatitude());
    EXPECT_DOUBLE_EQ(top.longitude, cruise->GetLongitude());
    EXPECT_DOUBLE_EQ(top.altitude, 10668.0);
    EXPECT_DOUBLE_EQ(top.speed, cruise->GetTgtVtasOrDefault());
    // Recomputed from the present gross weight, so the exact comparison has to come before further
    // frames can change that weight.
    EXPECT_DOUBLE_EQ(top.trim, CRepoDlg::InitialTrim(top.speed, r->aircraftState.grossWeight));
    // Slot 1 is the waypoint the plan now leads to, so everything between the departure and the
    // first cruise waypoint has been sequenced.
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), ident.c_str());
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
    EXPECT_EQ(block.FmsPhase, 4);
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 5);
    EXPECT_EQ(Fcu().GetAltitudeKnob(false).GetValue(), 35000);
    EXPECT_EQ(r->panels.gearLeverUp, 1);
    EXPECT_EQ(r->requests.holdPosition.flag, 1);
    EXPECT_TRUE(block.Perf.Suspend);
    // The fuel on board stays in the tanks.
    EXPECT_GT(block.FUEL_NOW, 1000.0);
    EXPECT_GT(r->aircraftState.grossWeight, block.ZfwOutput + 1000.0);
    ASSERT_NO_FATAL_FAILURE(TrimThere());
    std::printf("[ repo ] T/C: FOB %.0f kg (FMC %.0f kg), GW %.0f kg\n", r->aircraftState.fuelOnBoard,
                block.FUEL_NOW, r->aircraftState.grossWeight);
    EXPECT_GT(r->aircraftState.fuelOnBoard, 1000.0);
    ExpectAt(top, "T/C");
    EXPECT_EQ(r->autoflight.fmgsFlightPhase, 4);
    EXPECT_EQ(dlg->Probe().GetStatusLine(9).text, std::string("POSITION FROZEN"));
    // Asserted before the press because OnPause releases a waiting hold. The button reads RUN
    // while the position is frozen and PAUSE once it is released.
    ASSERT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
    EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdPause), "RUN");
    dlg->OnPause();
    EXPECT_EQ(r->requests.holdPosition.flag, 0);
    EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdPause), "PAUSE");

    // The model step clears the FMC's reposition flag within 1001 steps of the trim's end.
    for (int s = 0; s < 40 && block.Perf.Suspend; ++s) {
        followers.Follow(*r);
        RunSeconds(1.0);
    }
    EXPECT_FALSE(block.Perf.Suspend);
    EXPECT_EQ(r->mcduFms.dirToUpdate, 0);
    // Flown on from the T/C the gear is up, and the aircraft flies level.
    for (const LandingGearRecord& leg : r->aircraftState.landingGear)
        EXPECT_DOUBLE_EQ(leg.position, 0.0);
    EXPECT_NEAR(r->aircraftState.altitude, top.altitude, 150.0);
    EXPECT_EQ(r->requests.crashFlag, 0);

    Phase("T/D: half way along the leg before the T/D, at its altitude and speed");
    CDualFmc::TodRepositionData tod{};
    // The expected T/D position and the name of the waypoint before it are read ahead of the
    // confirmation, since sequencing renumbers the slots they come from.
    ASSERT_TRUE(fmc.GetTodRepositionData(&tod));
    const std::string beforeTod = route.GetWayPoint(route.GetTodSlot() - 1)->GetName();
    const AirReposition descent = ConfirmReposition(CRepoDlg::IdTodReposition);
    EXPECT_TRUE(block.Perf.Suspend);
    EXPECT_DOUBLE_EQ(descent.latitude, tod.latitude);
    EXPECT_DOUBLE_EQ(descent.longitude, tod.longitude);
    EXPECT_DOUBLE_EQ(descent.altitude, tod.altitude);
    EXPECT_DOUBLE_EQ(descent.speed, tod.vtas);
    // The aircraft is placed on the leg into the T/D, so slot 0 holds the waypoint behind it and
    // slot 1 the T/D itself.
    EXPECT_EQ(route.GetWayPoint(0)->GetName(), beforeTod);
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), "(T/D)");
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
    ASSERT_NO_FATAL_FAILURE(TrimThere());
    ExpectAt(descent, "T/D");
    std::printf("[ repo ] T/D: FOB %.0f kg\n", r->aircraftState.fuelOnBoard);
    EXPECT_GT(r->aircraftState.fuelOnBoard, 1000.0);
    EXPECT_EQ(dlg->Probe().GetStatusLine(9).text, std::string("POSITION FROZEN"));
    dlg->OnPause();
    EXPECT_EQ(r->requests.holdPosition.flag, 0);
    EXPECT_EQ(r->requests.crashFlag, 0);
}

// The pilot leaves the levers at idle, where they were on the ground: the trim hands the aircraft
// back with the thrust it found, and it waits in the hold and flies on at 5000 ft and 235 kt.
TEST_F(RepositionsFlight, in_air_from_the_ground_hands_back_the_trimmed_thrust_without_alpha_floor)
{
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    CAfcs& afcs = *dlg->Probe().GetSystemsExecutive().GetAfcs();
    const CAts& ats = *dlg->Probe().GetSystemsExecutive().GetAts();
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    ASSERT_EQ(a.weightOnWheels1, 1);
    // Levers at zero are the premise of this test. It runs frames without the throttle followers
    // used by TrimThere, so any later lever value comes from the reposition.
    ASSERT_EQ(r->pilotInputs.throttleLever1, 0.0);
    ASSERT_TRUE(dlg->IsControlEnabled(CZidozizDlg::IdRepositions));

    // Every frame from the confirmation on: the first sign of alpha floor, as the autopilots, the
    // A/THR or the message line saw it.
    std::string floorSeen;
    const std::uint32_t confirmed = Step();
    // Runs with the frames and keeps only the first sign, returning at once when one is recorded.
    // The sources are tried in order: if AP 1 and the A/THR both report alpha floor in one frame,
    // the text names AP 1.
    framePilot = [&] {
        if (!floorSeen.empty())
            return;
        const char* where = afcs.GetChannel(0).GetDataBlock().alphaFloor             ? "AP 1 data block"
                            : afcs.GetChannel(1).GetDataBlock().alphaFloor           ? "AP 2 data block"
                            : ats.GetData().alphaFloor                               ? "A/THR data block"
                            : MessageLine().find("Alpha Floor") != std::string::npos ? "message line"
                            : ats.GetMode() == AtsDataBlock::kModeAlphaProt          ? "A FLOOR"
                            : ats.GetMode() == AtsDataBlock::kModeTogaLockout        ? "TOGA LK"
                                                                                     : nullptr;
        if (where != nullptr) {
            char text[160];
            std::snprintf(text, sizeof text, "%s at %.2f s after the confirmation, %.0f ft, %.1f kt CAS",
                          where, ModelSeconds(Step() - confirmed), a.altitude / Units::kFoot,
                          a.calibratedAirspeed / Units::kKnot);
            floorSeen = text;
        }
    };
    double worstAltitude = 0.0;
    double worstSpeed = 0.0;
    // Frames for the seconds, the worst altitude and true airspeed errors from the reposition's.
    const auto fly = [&](const AirReposition& air, double seconds) {
        // Rounded to the nearest whole frame so that a division just below an integer does not
        // lose one. Zero or negative seconds run no frames.
        const int frames = static_cast<int>(std::lround(seconds / (kStep * kStepsPerFrame)));
        for (int n = 0; n < frames; ++n) {
            // Only frames run through this lambda feed the two worst values, which accumulate over
            // both calls: the minute in the hold and the flight after the release.
            RunToStep(Step() + kStepsPerFrame);
            worstAltitude = std::max(worstAltitude, std::fabs(a.altitude - air.altitude));
            worstSpeed = std::max(worstSpeed, std::fabs(a.trueAirspeed - air.speed));
        }
    };

    Phase("In Air: trimmed at 5000 ft and 235 kt on the present heading, then held for a minute");
    // Read before the reposition, to prove later that the aircraft kept the heading it had on the
    // ground.
    const double heading = a.headingDegrees;
    const AirReposition air = ConfirmReposition(CRepoDlg::IdInAir);
    // 5000 ft is 1524 m, and the speed of 121 m/s is about 235 kt true airspeed.
    EXPECT_NEAR(air.altitude, 5000.0 * Units::kFoot, 1e-6);
    EXPECT_DOUBLE_EQ(air.speed, 121.0);
    // Without a pending request the wait below could be satisfied before any trim had started.
    ASSERT_EQ(r->requests.repositionPending, 1);
    ASSERT_TRUE(RunUntil(
        [&] {
            return r->requests.repositionPending == 0 && a.trimState == KWP0001_02_Eqm::TRIM_STATE_FLYING;
        },
        60.0))
        << a.trimState;
    EXPECT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
    // Taken at the end of the trim and compared exactly after a minute in the hold: the levers
    // must carry this very value, with no drift.
    const double trimmedLever = a.throttleBoxOut[0].leverAngle;
    std::printf("[ repo ] In Air trimmed in %.1f s, levers %.1f and %.1f\n", ModelSeconds(Step() - confirmed),
                trimmedLever, a.throttleBoxOut[1].leverAngle);
    EXPECT_GT(trimmedLever, 20.0);
    ExpectAt(air, "trimmed");
    EXPECT_NEAR(std::remainder(a.headingDegrees - heading, 360.0), 0.0, 5.0);
    fly(air, 60.0);
    EXPECT_EQ(dlg->Probe().GetStatusLine(9).text, std::string("POSITION FROZEN"));
    EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdPause), "RUN");
    // The pilot's levers took the trimmed thrust.
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, trimmedLever);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever2, trimmedLever);
    EXPECT_DOUBLE_EQ(a.throttleBoxOut[0].leverAngle, trimmedLever);
    EXPECT_EQ(floorSeen, "") << MessageLine();

    Phase("Released: AP 1 and the A/THR engage, and it flies on at 5000 ft and 235 kt");
    dlg->OnPause();
    ASSERT_EQ(r->requests.holdPosition.flag, 0);
    ASSERT_FALSE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
    const std::uint32_t released = Step();
    RunSeconds(2.0);
    ClickPanel(Fcu().GetButton(0)); // AP 1
    ClickPanel(Fcu().GetButton(2)); // A/THR
    // The limit counts from the release, so the 2 s already flown leave about 28 s for both to
    // engage. A timeout is reported but the flight continues, to show how it ends.
    EXPECT_TRUE(RunUntil([&] { return af.autopilot1Engaged != 0 && af.athrEngaged != 0; },
                         30.0 - ModelSeconds(Step() - released)))
        << "AP 1 " << int(af.autopilot1Engaged) << ", A/THR " << int(af.athrEngaged) << "\n"
        << MessageLine() << "\n"
        << FmaDump();
    // Fills up the minute since the release: if both engaged 5 s after it, 55 s remain.
    fly(air, 60.0 - ModelSeconds(Step() - released));
    std::printf("[ repo ] from the trim to 60 s after the release: worst %.0f ft from 5000 ft, %.1f kt from "
                "235 kt TAS; at the end %.0f ft/min, A/THR mode %d\n",
                worstAltitude / Units::kFoot, worstSpeed / Units::kKnot, -a.verticalVelocityDown * kFpmPerMps,
                ats.GetMode());
    // The limits are about 91 m and 5.1 m/s, compared in the model's metric units.
    EXPECT_LT(worstAltitude, 300.0 * Units::kFoot);
    EXPECT_LT(worstSpeed, 10.0 * Units::kKnot);
    EXPECT_EQ(floorSeen, "") << MessageLine();
    EXPECT_EQ(af.autopilot1Engaged, 1) << FmaDump();
    EXPECT_EQ(af.athrEngaged, 1) << FmaDump();
    EXPECT_NE(FmaText(FmaBlock::kAutothrustColumn, 0), "TOGA LK") << FmaDump();
    EXPECT_EQ(r->requests.crashFlag, 0);
}

} // namespace
