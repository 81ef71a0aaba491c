// The FCU in the running trainer: AP 1 engaged and disconnected on its pushbutton, the
// annunciator light test on its lamps, the TRK/FPA reference, and NAV armed and engaged on the
// active flight plan's leg.
#include "app/tests/TrainerFlightFixture.h"
#include "core/BusSignals.h"
#include "core/Units.h"

namespace {

// Works the trainer through its dialog and FCU controls, then reads the outcome from the shared
// areas behind r: modes, lamps, FMA text and aircraft state. The tests start up on ground power
// and reposition into the air. The two flying tests do so through FlyAtFl100OnAp1, which leaves AP
// 1 and A/THR engaged in known modes; the lamp test sets itself up without A/THR. Simulated time
// moves on through RunSeconds, RunToStep and RunUntil, so a press is followed by a run before its
// effect is read. The order of steps matters, because one phase starts from the modes the last one
// left.
class AutoflightPanel : public TrainerFlight
{
protected:
    // FCU pushbuttons in the panel's order.
    static constexpr int kAp1Button = 0, kAthrButton = 2, kTrkFpaButton = 7;
    static constexpr int kAthr = FmaBlock::kAutothrustColumn, kVertical = FmaBlock::kVerticalColumn,
                         kLateral = FmaBlock::kLateralColumn, kEngagement = FmaBlock::kEngagementColumn;

    // The aircraft's true track, degrees.
    double Track() const
    {
        const AircraftStateArea& a = r->aircraftState;
        // East comes first, so the angle runs clockwise from north: due east gives 90 and due west
        // gives -90, not 270. Callers have to wrap it before comparing it with a 0 to 360 course.
        return std::atan2(a.eqmEastVelocity, a.eqmNorthVelocity) * 180.0 / M_PI;
    }

    // After the start-up's Power action, the IRSs aligned and the engines running: trimmed in the
    // air at 250 kt, at FL100 on the heading, gear up, A/THR engaged with the levers at 70 and AP 1
    // in V/S 0 and HDG at 250 kt.
    void FlyAtFl100OnAp1(double latitude, double longitude, double heading)
    {
        // These are references into the shared areas, so the checks below see the values as they
        // stand after each run; copies would stay at the values held on entry.
        const AircraftStateArea& a = r->aircraftState;
        const AutoflightInterfaceArea& af = r->autoflight;
        // An ASSERT inside a helper returns from that helper alone. The wrapper makes this method
        // stop too, and the tests wrap their own calls for the same reason.
        ASSERT_NO_FATAL_FAILURE(TrimmedReposition(kFl100, kTas250, latitude, longitude, heading));
        dlg->OnGear();
        RunSeconds(15.0);
        // Altitudes are in metres, so the tolerance is 30 m, about 98 ft.
        ASSERT_NEAR(a.altitude, kFl100, 30.0);
        SetLevers(70.0);
        ClickPanel(Fcu().GetButton(kAthrButton));
        RunSeconds(2.0);
        ASSERT_EQ(af.athrEngaged, 1) << FmaDump();
        ClickPanel(Fcu().GetButton(kAp1Button));
        RunSeconds(1.0);
        ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump();
        // No mode knob has been touched here: V/S and HDG are what AP 1 takes up as it engages.
        // The TRK/FPA and NAV tests both start from this pair.
        ASSERT_EQ(af.activePitchMode, CApMode::kPitchVerticalSpeed);
        ASSERT_EQ(af.activeRollMode, CApMode::kRollHeading);
        ASSERT_NO_FATAL_FAILURE(TurnKnob(
            Fcu().GetSpeedKnob(), [&] { return int(FcuBlock().selectedSpeed); }, 250));
        // Passing false pushes the knob instead of pulling it; on the V/S knob that gives the
        // level V/S 0.
        PullKnob(Fcu().GetVerticalSpeedKnob(), false);
        RunSeconds(5.0);
    }
};

TEST_F(AutoflightPanel,
       engages_and_disconnects_ap_1_on_its_pushbutton_and_lights_every_lamp_in_the_light_test)
{
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    const FcuLampBlock& lamps = r->panels.fcuLamps;
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    // FlyAtFl100OnAp1 is not used, because it would leave A/THR and AP 1 engaged, and the light
    // test below needs both off. The aircraft goes up over its present position.
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(kFl100, kTas250, a.latitudeDegrees, a.longitudeDegrees, 90.0));
    dlg->OnGear();
    RunSeconds(15.0);

    Phase("AP 1 pressed: engaged, its lamp and \"AP 1\"");
    ClickPanel(Fcu().GetButton(kAp1Button));
    RunSeconds(1.0);
    // Fatal, because the button toggles: if AP 1 were not engaged here, the next press would
    // engage it instead of disconnecting it.
    ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump();
    EXPECT_EQ(lamps.ap1Lamp, 1);
    EXPECT_EQ(lamps.ap2Lamp, 0);
    EXPECT_EQ(FmaText(kEngagement, 0), "AP 1") << FmaDump();
    EXPECT_EQ(FmaText(kEngagement, 0, 1), "AP 1") << FmaDump(1);
    std::printf("[ fcu panel ] AP 1 engaged\n");

    Phase("Pressed again: disconnected from the FCU, said on the message line");
    ClickPanel(Fcu().GetButton(kAp1Button));
    RunSeconds(1.0);
    EXPECT_EQ(af.autopilot1Engaged, 0) << FmaDump();
    EXPECT_EQ(lamps.ap1Lamp, 0);
    EXPECT_EQ(FmaText(kEngagement, 0), "") << FmaDump();
    EXPECT_EQ(MessageLine(), "A/P disc. from FCU switch");
    std::printf("[ fcu panel ] AP 1 disconnected: %s\n", MessageLine().c_str());

    Phase("The annunciator light test: every FCU lamp lit, nothing engaged");
    // The overhead light-test switch has no control in the trainer, and its lights model is not
    // stepped: the test byte is set here as that model would set it.
    ASSERT_EQ(lamps.apprLamp, 0);
    // Dark beforehand, as APPR is, so that finding them lit afterwards can be put down to the
    // test.
    ASSERT_EQ(lamps.locLamp, 0);
    r->annunciatorLightTest = 1;
    RunSeconds(1.0);
    const struct
    {
        const char* name;
        // A reference, so the one table serves both loops: the second loop reads the lamps as they
        // are after the test has ended. A copied byte would still hold the 1 from the lit state.
        const std::uint8_t& lamp;
    } all[] = {{"lamp test", lamps.lampTest},
               {"A/THR on", lamps.athrOn},
               {"AP 1 available", lamps.ap1Available},
               {"AP 2 available", lamps.ap2Available},
               {"APPR", lamps.apprLamp},
               {"LOC", lamps.locLamp},
               {"ALT", lamps.altLamp},
               {"A/THR", lamps.athrLamp},
               {"AP 1", lamps.ap1Lamp},
               {"AP 2", lamps.ap2Lamp}};
    for (const auto& l : all) {
        EXPECT_EQ(l.lamp, 1) << l.name;
    }
    // Lit AP and A/THR lamps must not stand for engagement: the light test drives the lamps and
    // leaves the autoflight alone.
    EXPECT_EQ(af.autopilot1Engaged, 0);
    EXPECT_EQ(af.autopilot2Engaged, 0);
    EXPECT_EQ(af.athrEngaged, 0);
    // The test ended: the lamps show the autoflight again.
    r->annunciatorLightTest = 0;
    RunSeconds(1.0);
    for (const auto& l : all) {
        // Comparing through std::string compares the characters; two const char pointers would
        // compare addresses. The two availability lamps are left out since they are not tied to an
        // engagement, so no dark state is required of them.
        const bool available =
            l.name == std::string("AP 1 available") || l.name == std::string("AP 2 available");
        if (!available) {
            EXPECT_EQ(l.lamp, 0) << l.name;
        }
    }
    std::printf("[ fcu panel ] light test on and off\n");
    EXPECT_EQ(r->requests.crashFlag, 0);
}

TEST_F(AutoflightPanel, flies_track_and_flight_path_angle_with_the_trk_fpa_reference_selected)
{
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    using M = CApMode;
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    ASSERT_NO_FATAL_FAILURE(FlyAtFl100OnAp1(a.latitudeDegrees, a.longitudeDegrees, 90.0));

    Phase("TRK/FPA pressed: V/S and HDG become FPA and TRACK");
    ClickPanel(Fcu().GetButton(kTrkFpaButton));
    RunSeconds(1.0);
    EXPECT_EQ(af.trkFpaSelected, 1);
    EXPECT_EQ(af.activePitchMode, M::kPitchFlightPathAngle) << FmaDump();
    EXPECT_EQ(af.activeRollMode, M::kRollTrack) << FmaDump();
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this prefix. The value after the @ is left open, as it comes from the path at the
    // moment of the press.
    EXPECT_EQ(FmaText(kVertical, 0).rfind(" FPA @", 0), 0u) << FmaDump();
    // The window counts tenths of a degree in FPA, so the tolerance lets through readings from -3
    // to 3.
    EXPECT_NEAR(af.fcuVerticalSpeed / 10.0, 0.0, 0.3); // the window synchronised to the level path
    EXPECT_EQ(FmaText(kLateral, 0), "TRACK") << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0, 1), FmaText(kVertical, 0)) << FmaDump(1);
    EXPECT_EQ(FmaText(kLateral, 0, 1), "TRACK") << FmaDump(1);
    EXPECT_EQ(FmaText(kEngagement, 0), "AP 1") << FmaDump();

    Phase("Track 120 and FPA -2.0 selected and pulled: flown");
    // With TRK/FPA selected the heading window holds a magnetic track, which is why the result is
    // compared with the track below and not with the heading.
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetHeadingKnob(), [&] { return int(FcuBlock().selectedHeading); }, 120));
    PullKnob(Fcu().GetHeadingKnob());
    // In tenths of a degree: -20 is the -2.0 that the FMA shows.
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetVerticalSpeedKnob(), [&] { return int(FcuBlock().selectedVerticalSpeed); }, -20));
    PullKnob(Fcu().GetVerticalSpeedKnob());
    RunSeconds(1.0);
    EXPECT_EQ(af.activePitchMode, M::kPitchFlightPathAngle) << FmaDump();
    EXPECT_EQ(af.activeRollMode, M::kRollTrack) << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), " FPA @-2.0") << FmaDump();
    RunSeconds(60.0);
    // The variation is added to the true track and the sum wrapped again: 179 with a variation of
    // 2 becomes -179. The selected 120 lies within plus or minus 180 and can be compared directly;
    // a target of 240 would have to be written as -120.
    const double magneticTrack = Wrap180(Track() + a.magneticVariation);
    // The velocity is positive downwards, so it is negated to make a descent a negative angle: 5.2
    // m/s down at 149 m/s over the ground gives -2.0 degrees.
    const double path = std::atan2(-a.verticalVelocityDown, a.groundSpeed) * 180.0 / M_PI;
    std::printf("[ fcu panel ] TRACK: track %.1f (heading %.1f), FPA %.2f deg, %.0f ft, %.1f kt\n",
                magneticTrack, a.headingDegrees, path, a.altitude / Units::kFoot,
                a.calibratedAirspeed / Units::kKnot);
    EXPECT_NEAR(magneticTrack, 120.0, 1.5);
    EXPECT_NEAR(path, -2.0, 0.3);
    // Losing 1000 ft, 304.8 m, on a 2 degree path takes about 8.7 km over the ground, so a descent
    // that begins late fails here even if its final angle is right.
    EXPECT_LT(a.altitude, kFl100 - 1000.0 * Units::kFoot);
    EXPECT_EQ(FmaText(kAthr, 0), "SPEED") << FmaDump();

    Phase("TRK/FPA pressed again: back to V/S and HDG");
    ClickPanel(Fcu().GetButton(kTrkFpaButton));
    RunSeconds(1.0);
    EXPECT_EQ(af.trkFpaSelected, 0);
    EXPECT_EQ(af.activePitchMode, M::kPitchVerticalSpeed) << FmaDump();
    EXPECT_EQ(af.activeRollMode, M::kRollHeading) << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 0), "HDG") << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0).rfind(" V/S", 0), 0u) << FmaDump();
    EXPECT_EQ(r->requests.crashFlag, 0);
}

TEST_F(AutoflightPanel, arms_nav_on_an_hdg_push_engages_it_5_s_after_its_condition_and_tracks_the_leg)
{
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    const McduFmsExchangeArea& fms = r->mcduFms;
    using M = CApMode;
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    ASSERT_FALSE(RestoreCompanyRoute().empty());

    Phase("3 km south of CPT heading away from it, then flown on east behind the leg to KENET");
    // Released abeam CPT, the plan sequences it: the leg to KENET is active.
    const GeoPoint cpt{-1.219722, 51.491667};
    GeoPoint start{};
    ASSERT_TRUE(DestinationPoint(cpt, 182.0, 3000.0, start));
    ASSERT_NO_FATAL_FAILURE(FlyAtFl100OnAp1(start.latitude, start.longitude, 90.0));
    // The cross-track distance to the leg, m, right of it positive.
    auto crossTrack = [&] {
        const GeoPoint aircraft{a.longitudeDegrees, a.latitudeDegrees};
        const GeoPoint to{fms.courseReferenceLongitude, fms.courseReferenceLatitude};
        const double bearing = CourseTo(aircraft, to) * 180.0 / M_PI;
        // Seen from the aircraft, a fix lying left of the course puts the aircraft right of the
        // leg. With course 281, bearing 274.3 and 60 km to go, sin(6.7) times 60000 gives about
        // 7000 m, positive. The result belongs to whichever waypoint is active, so it jumps when
        // the plan sequences.
        return GreatCircleDistance(aircraft, to) * std::sin(Wrap180(fms.fmsCourse - bearing) * M_PI / 180.0);
    };
    // The ident may fill its field without a terminating zero, hence the length bounded by the
    // field size.
    ASSERT_EQ(std::string(fms.toWaypoint.ident, strnlen(fms.toWaypoint.ident, sizeof fms.toWaypoint.ident)),
              "KENET");
    // HDG 090 flown out to 60 km before KENET, some 7 km right of the leg extended back: the turn
    // through south onto the intercept leaves the aircraft right of the leg, with more than the
    // 6 min of the checks below at 250 kt still ahead on it.
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetHeadingKnob(), [&] { return int(FcuBlock().selectedHeading); }, 90));
    PullKnob(Fcu().GetHeadingKnob());
    auto toGo = [&] {
        return GreatCircleDistance({a.longitudeDegrees, a.latitudeDegrees},
                                   {fms.courseReferenceLongitude, fms.courseReferenceLatitude});
    };
    // The aircraft is flying away from KENET, so the distance grows; running out of the 400 s
    // fails the test.
    ASSERT_TRUE(RunUntil([&] { return toGo() > 60000.0; }, 400.0)) << toGo();
    double course = 0.0, deviation = 0.0;
    // Both reads must succeed, since the initial zeros would otherwise pass for a perfect
    // deviation.
    ASSERT_TRUE(ReadSignal(2, bussignal::kFmsCourse, course) &&
                ReadSignal(2, bussignal::kFmsDeviation, deviation));
    std::printf("[ fcu panel ] TO %.5s, course %.1f, deviation %.2f, cross-track %.0f m\n",
                fms.toWaypoint.ident, course, deviation, crossTrack());
    // A copy, kept to notice later that the active waypoint has changed.
    const std::string to(fms.toWaypoint.ident, strnlen(fms.toWaypoint.ident, sizeof fms.toWaypoint.ident));
    ASSERT_FALSE(to.empty());

    Phase("HDG 300 pulled, then the HDG knob pushed: NAV armed, HDG flown");
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetHeadingKnob(), [&] { return int(FcuBlock().selectedHeading); }, 300));
    PullKnob(Fcu().GetHeadingKnob());
    RunSeconds(2.0);
    // The pull came first so that the turn to 300 has started. Two seconds later the track is
    // still near 090, far more than 90 degrees from the leg's course, so the push can only arm NAV
    // and HDG stays active.
    PullKnob(Fcu().GetHeadingKnob(), false);
    std::printf("[ fcu panel ] HDG pushed: knob %d, NAV valid %d, armed %d\n", FcuBlock().hdgKnob,
                r->panels.fcuLamps.navValid, af.armedRollMode);
    EXPECT_EQ(af.armedRollMode, M::kRollNav) << FmaDump();
    EXPECT_EQ(af.activeRollMode, M::kRollHeading) << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 1), "NAV") << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 0), "HDG") << FmaDump();

    Phase("NAV engages once its condition has held 5 s");
    // The condition: the bus 2 course within 90 degrees of the IRSs' magnetic track and the bus 2
    // deviation under 8.
    auto condition = [&] {
        double c = 0.0, d = 0.0, t = 0.0;
        // A signal that cannot be read counts as the condition not being met, which restarts the
        // timing below.
        if (!ReadSignal(2, bussignal::kFmsCourse, c) || !ReadSignal(2, bussignal::kFmsDeviation, d) ||
            !ReadSignal(1, bussignal::kTrack, t))
            return false;
        // Wrapping the difference keeps it right across north: course 281 against a magnetic track
        // of 200, held as -160, gives 441, which wraps to 81 and is within the limit.
        const double error = Wrap180(c - Wrap180(t + a.magneticVariation));
        return std::fabs(d) < 8.0 && std::fabs(error) < 90.0;
    };
    double conditionAt = -1.0, engagedAt = -1.0;
    const std::uint32_t armed = Step();
    // At 30 frames a second this allows 120 s. Sampling every frame places both times to within
    // 1/30 s.
    for (int n = 0; n < 120 * 30 && engagedAt < 0.0; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        const double t = ModelSeconds(Step() - armed);
        // The time kept is the start of the latest unbroken spell: if the condition drops out, it
        // goes back to -1 and the count starts afresh. Zero could not mark "not yet", being a
        // valid time.
        if (conditionAt < 0.0 && condition())
            conditionAt = t;
        else if (conditionAt >= 0.0 && !condition())
            conditionAt = -1.0;
        if (af.activeRollMode == M::kRollNav)
            engagedAt = t;
        else
            ASSERT_EQ(af.armedRollMode, M::kRollNav) << t << "\n" << FmaDump();
    }
    double irsTrack = 0.0, busDeviation = 0.0;
    ReadSignal(1, bussignal::kTrack, irsTrack);
    ReadSignal(2, bussignal::kFmsDeviation, busDeviation);
    std::printf(
        "[ fcu panel ] NAV condition at %.2f s, NAV at %.2f s: track %.1f (IRS %.1f, variation %.1f), "
        "deviation %.2f, cross-track %.0f m\n",
        conditionAt, engagedAt, Track(), irsTrack, a.magneticVariation, busDeviation, crossTrack());
    ASSERT_GE(engagedAt, 0.0) << FmaDump();
    // Both times must be set before they are subtracted: NAV at 4.0 s with this one still at -1
    // would give exactly 5.0 and pass.
    ASSERT_GE(conditionAt, 0.0);
    EXPECT_NEAR(engagedAt - conditionAt, 5.0, 0.5);
    EXPECT_EQ(FmaText(kLateral, 0), "NAV") << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 1), "") << FmaDump();
    EXPECT_EQ(r->panels.fcuLamps.headingManaged, 1);

    Phase("The leg captured and tracked");
    // The cross-track term is off until the course error is under 45 degrees: from an intercept
    // of 80 degrees the aircraft crosses the leg and comes back onto it from the other side.
    auto toNow = [&] {
        return std::string(fms.toWaypoint.ident, strnlen(fms.toWaypoint.ident, sizeof fms.toWaypoint.ident));
    };
    const std::uint32_t engaged = Step();
    // The aircraft must still be right of the leg, or the wait for a negative cross-track would
    // end at once without any crossing.
    ASSERT_GT(crossTrack(), 500.0);
    ASSERT_TRUE(RunUntil([&] { return crossTrack() < 0.0; }, 60.0)) << crossTrack();
    std::printf("[ fcu panel ] the leg crossed %.0f s after NAV\n", ModelSeconds(Step() - engaged));
    double overshoot = 0.0;
    // Counted from the crossing, so the distance from before it is left out and the largest value
    // over these 240 s is the swing to the far side.
    for (int n = 0; n < 240 * 30; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        overshoot = std::max(overshoot, std::fabs(crossTrack()));
    }
    // Kept with its sign at the end of the 240 s, as the starting point for the closing check
    // after the next minute.
    const double settled = crossTrack();
    double worstCrossTrack = 0.0, worstAltitude = 0.0;
    int frames = 0;
    // Stops early if the plan moves on to another waypoint, because the cross-track would then
    // refer to a different leg. The frame count checked below turns that into a failure.
    for (; frames < 60 * 30 && toNow() == to; ++frames) {
        RunToStep(Step() + kStepsPerFrame);
        worstCrossTrack = std::max(worstCrossTrack, std::fabs(crossTrack()));
        worstAltitude = std::max(worstAltitude, std::fabs(a.altitude - kFl100));
    }
    std::printf("[ fcu panel ] on the leg to %s: overshoot %.0f m, then %.0f m, worst %.0f m over %d s and "
                "%.0f m, track %.1f, course %.1f, %.0f ft\n",
                to.c_str(), overshoot, settled, worstCrossTrack, frames / 30, crossTrack(), Track(),
                fms.fmsCourse, a.altitude / Units::kFoot);
    EXPECT_EQ(frames, 60 * 30) << toNow();
    EXPECT_LT(overshoot, 2000.0);
    EXPECT_LT(worstCrossTrack, 150.0);
    EXPECT_LT(std::fabs(crossTrack()), std::fabs(settled)); // still closing on the leg
    EXPECT_EQ(af.activeRollMode, M::kRollNav) << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 0), "NAV") << FmaDump();
    // The altitude is watched as well, since V/S 0 has to hold level flight while NAV steers.
    EXPECT_LT(worstAltitude, 100.0 * Units::kFoot);
    EXPECT_EQ(r->requests.crashFlag, 0);
}

} // namespace
