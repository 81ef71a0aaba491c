/*
 * Checks single waypoints and hold patterns directly, without a route around them. Most waypoint
 * tests either fill a CWayPoint from a record or call its setters, then read the derived values
 * back: texts, constraints, speeds, times, windows and the record itself. Several setters work
 * from values already stored, such as the estimated altitude behind a speed constraint, so the
 * order of calls within a test matters. The hold tests first drive the pattern through the
 * waypoint that owns it and then use HoldPatern alone.
 */
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/HoldPatern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Builds a record in which everything but the name, type, position and two ids is zero. Each
// record gets the same unique id, 7, so a test that has to tell two waypoints apart must set its
// own.
waypoint MakeRecord(const char* ident, int type, double lat, double lon)
{
    waypoint r;
    std::memset(&r, 0, sizeof r);
    // The copy stops one byte short of the field. The zero left by memset then ends the name,
    // however long the given one is.
    std::memcpy(r.ident, ident, std::min(std::strlen(ident), sizeof r.ident - 1));
    r.type = type;
    r.latitude = lat;
    r.longitude = lon;
    r.uniqueId = 7;
    r.databaseIndex = 130000;
    return r;
}

} // namespace

// Before any record is set, GetRecord fails and the waypoint is not valid. The altitude constraint
// reads 10000000 m, a value beyond any real altitude that stands for none.
TEST(WayPoint, a_fresh_waypoint_has_no_data)
{
    CWayPoint w;
    EXPECT_STREQ(w.GetPhaseText(), "UNKNOWN");
    EXPECT_STREQ(w.GetConstraintText(), "NO CSTR");
    EXPECT_STREQ(w.GetTypeText(), "SID_WAYPOINT");
    EXPECT_STREQ(w.GetPredictedUtcText(), "");
    waypoint r;
    EXPECT_FALSE(w.GetRecord(&r));
    EXPECT_FALSE(w.IsValid());
    EXPECT_DOUBLE_EQ(w.GetAltConstraint(), 10000000.0);
    EXPECT_EQ(w.GetSavedConstraint(), NO_CSTR);
    // A time of 0 counts as no prediction and shows dashes, while a time that was never set shows
    // an empty text.
    w.SetPredictedUtc(0);
    EXPECT_STREQ(w.GetPredictedUtcText(), "--:--");
    // 47250 s after midnight is 13:07:30; the seconds are dropped, not rounded.
    w.SetPredictedUtc(3600 * 13 + 60 * 7 + 30);
    EXPECT_STREQ(w.GetPredictedUtcText(), "13:07");
}

TEST(WayPoint, texts_of_types_phases_and_constraints)
{
    // TypeText needs storage from the caller because the text of an unknown type contains its
    // number, as with 35. The phase and constraint texts have a fixed wording for unknown values.
    char buffer[40];
    EXPECT_STREQ(CWayPoint::TypeText(19, buffer, sizeof buffer), "DATABASE_HOLD_WYPT");
    EXPECT_STREQ(CWayPoint::TypeText(34, buffer, sizeof buffer), "COMPUTED_WAYPOINT");
    EXPECT_STREQ(CWayPoint::TypeText(30, buffer, sizeof buffer), "");
    EXPECT_STREQ(CWayPoint::TypeText(35, buffer, sizeof buffer), "UNKNOWN TYPE 35");
    EXPECT_STREQ(CWayPoint::PhaseText(7), "C LEVEL");
    EXPECT_STREQ(CWayPoint::PhaseText(9), "UNKNOWN");
    EXPECT_STREQ(CWayPoint::ConstraintText(8), "SPD + ALT");
    EXPECT_STREQ(CWayPoint::ConstraintText(11), "CSTR UNKNOWN");
}

// Taking in a record is not a plain copy. A SID waypoint gets the climb phase, loses its target
// speed and turn distance, and has its base latitude filled from its latitude.
TEST(WayPoint, record_in_and_out)
{
    CWayPoint w;
    waypoint r = MakeRecord("MCT", SID_WAYPOINT, 53.357, -2.262);
    r.targetVtas = 100.0;
    r.turnDistance = 5000.0;
    w.SetFromRecord(r);
    waypoint out;
    ASSERT_TRUE(w.GetRecord(&out));
    EXPECT_EQ(out.phase, POF_CLIMB);
    EXPECT_EQ(out.targetVtas, 0.0);
    EXPECT_EQ(out.turnDistance, 0.0);
    EXPECT_EQ(out.baseLatitude, 53.357);
    EXPECT_STREQ(w.GetName(), "MCT");
    EXPECT_EQ(w.GetUniqueId(), 7);

    CWayPoint standard;
    waypoint s = MakeRecord("LONGNAMEXYZ", STANDARD_WAYPOINT, 50, 0);
    // The constraint and the fixed-target mark are set on purpose, to show that a standard
    // waypoint drops both when it takes in the record.
    s.constraint = AT_ALT;
    s.targetFixed = 1;
    standard.SetFromRecord(s);
    EXPECT_EQ(standard.GetConstraint(), NO_CSTR);
    EXPECT_FALSE(standard.IsTargetFixed());
    // Names are cut to nine characters.
    standard.SetName("ABCDEFGHIJKLMN");
    EXPECT_STREQ(standard.GetName(), "ABCDEFGHI");
}

TEST(WayPoint, constraints_keep_the_one_before_cstr_unable)
{
    CWayPoint w;
    w.SetConstraint(0);
    EXPECT_EQ(w.GetConstraint(), NO_CSTR);
    w.SetConstraint(AT_ALT);
    w.SetConstraint(CSTR_UNABLE);
    w.SetConstraint(ABOVE_ALT); // while unable: the saved one stays AT ALT
    EXPECT_EQ(w.GetSavedConstraint(), AT_ALT);
    // The constraint is ABOVE ALT by now and no longer unable, so this second change to CSTR
    // UNABLE saves ABOVE ALT, and that is what the restore brings back.
    w.SetConstraint(CSTR_UNABLE);
    w.RestoreConstraint();
    EXPECT_EQ(w.GetConstraint(), ABOVE_ALT);

    CWayPoint below;
    below.SetTgtAlt(3000.0, BELOW_ALT);
    // Speed and altitude constraints share one value. Adding a speed to BELOW ALT gives the
    // combined kind, and clearing it must bring BELOW ALT back rather than no constraint.
    below.SetSpeedConstraint(128.0);
    EXPECT_EQ(below.GetConstraint(), SPD_BELOW_ALT);
    EXPECT_TRUE(below.HasSpeedConstraint());
    EXPECT_TRUE(below.HasAltConstraint());
    below.ClearSpeedConstraint();
    EXPECT_EQ(below.GetConstraint(), BELOW_ALT);
    EXPECT_EQ(below.GetSpdConstraint(), 0.0);

    // With no altitude constraint underneath, clearing the speed leaves nothing.
    CWayPoint none;
    none.SetSpeedConstraint(128.0);
    EXPECT_EQ(none.GetConstraint(), SPD_CSTR);
    EXPECT_FALSE(none.HasAltConstraint());
    none.ClearSpeedConstraint();
    EXPECT_EQ(none.GetConstraint(), NO_CSTR);
}

// ABOVE ALT is a lower bound, BELOW ALT an upper bound and AT ALT fixes the altitude. At 3000 m an
// entry of 2000 m is raised to 3000 m under ABOVE ALT but kept under BELOW ALT. The combined kinds
// with a speed bind in the same way.
TEST(WayPoint, target_altitude_within_the_constraint)
{
    struct Case
    {
        wpt_alt_constraint constraint;
        double entered, expected;
    } cases[] = {{ABOVE_ALT, 4000, 4000}, {ABOVE_ALT, 2000, 3000}, {AT_ALT, 5000, 3000},
                 {BELOW_ALT, 2000, 2000}, {BELOW_ALT, 4000, 3000}, {SPD_AT_ALT, 100, 3000}};
    for (const Case& c : cases) {
        CWayPoint w;
        w.SetTgtAlt(3000.0, c.constraint);
        EXPECT_DOUBLE_EQ(w.GetAltConstraint(), 3000.0);
        w.SetTgtAltWithinConstraint(c.entered);
        EXPECT_DOUBLE_EQ(w.GetTgtAlt(), c.expected) << c.constraint << " " << c.entered;
    }
    CWayPoint free;
    free.SetTgtAltWithinConstraint(1234.0);
    EXPECT_DOUBLE_EQ(free.GetTgtAlt(), 1234.0);
}

TEST(WayPoint, a_mach_constraint_gives_a_mach_target_at_any_altitude)
{
    CWayPoint w;
    // The altitude has to be set before the speed constraint, since the true airspeed is worked
    // out from the estimated altitude at that moment.
    w.SetEstimatedAlt(5000.0);
    // A speed constraint below 1 is read as a Mach number, a larger one as a calibrated airspeed
    // in m/s.
    w.SetSpeedConstraint(0.78);
    EXPECT_TRUE(w.IsMachConstraint());
    CAtmosphere atmosphere;
    EXPECT_NEAR(w.GetTgtVtas(), atmosphere.TasFromMach(0.78, 5000.0), 1e-9);
    EXPECT_NEAR(w.GetTgtSpd(), 0.78, 1e-9);
    EXPECT_FALSE(w.SetTgtVtas(0.78)); // below 1: reported, stored all the same
}

// 25000 ft is 7620 m, and that altitude itself still belongs to the CAS side. A tenth of a metre
// higher, the same 250 kt come back as a Mach number, recognisable by a value below 1.
TEST(WayPoint, a_cas_constraint_turns_to_mach_just_above_25000_ft)
{
    CWayPoint at;
    at.SetEstimatedAlt(7620.0);
    at.SetSpeedConstraint(250.0 * Units::kKnotLegacy);
    EXPECT_GT(at.GetTgtSpd(), 1.0);
    EXPECT_NEAR(at.GetTgtSpd(), 250.0 * Units::kKnotLegacy, 1e-6);
    CWayPoint above;
    above.SetEstimatedAlt(7620.1);
    above.SetSpeedConstraint(250.0 * Units::kKnotLegacy);
    EXPECT_LT(above.GetTgtSpd(), 1.0);
}

TEST(WayPoint, speeds_cas_clamp_and_ias_of_small_values)
{
    CWayPoint w;
    // 50 m/s is raised to the floor of 210 kt, 108.03 m/s, before it is turned into a true
    // airspeed at altitude 0.
    w.SetTgtCas(50.0); // below 210 kt
    CAtmosphere atmosphere;
    EXPECT_NEAR(w.GetTgtVtas(), atmosphere.TasFromCas(108.0335830109474, 0.0), 1e-9);
    CWayPoint small;
    // A target this small counts as no speed at all, not as a Mach number, and gives the default
    // of 50 m/s.
    small.SetTgtVtas(0.05);
    EXPECT_DOUBLE_EQ(small.GetTgtIasSpd(), 50.0);
    EXPECT_DOUBLE_EQ(small.GetTgtVtasOrDefault(), 50.0);
    CWayPoint mach;
    mach.SetEstimatedAlt(10000.0);
    // A stored target of 0.8 is taken as Mach: it becomes a true airspeed at 10000 m first and
    // only then a calibrated one.
    mach.SetTgtVtas(0.8);
    EXPECT_NEAR(mach.GetTgtIasSpd(), atmosphere.CasFromTas(atmosphere.TasFromMach(0.8, 10000.0), 10000.0),
                1e-9);
}

TEST(WayPoint, wind_ground_speed_and_leg_times)
{
    CWayPoint w;
    w.SetTgtVtas(200.0);
    // The course is given in radians but the wind direction in degrees, and the direction is the
    // one the air moves towards.
    w.SetCourse(3.141592653589793 / 2.0); // 90 degrees
    w.SetWind(20.0, 90.0);                // blowing towards the east: from behind
    EXPECT_NEAR(w.GetAlongTrackWind(), 20.0, 1e-9);
    EXPECT_NEAR(w.GetGroundSpeed(), 220.0, 1e-9);
    // A head wind of 300 m/s against 200 m/s would give -100 m/s, so the lower limit of 50 m/s
    // applies.
    w.SetWind(300.0, 270.0);
    EXPECT_DOUBLE_EQ(w.GetGroundSpeed(), 50.0);
    // A ground speed this low gives a leg time of 0 instead of 20000 s, so the predicted time
    // stays at that of the waypoint before. At 200 m/s the leg takes 50 s.
    w.SetPredictedUtcFromLeg(10000.0, 3600, 0.5);
    EXPECT_EQ(w.GetLegTime(), 0);
    EXPECT_EQ(w.GetPredictedUtc(), 3600);
    w.SetPredictedUtcFromLeg(10000.0, 3600, 200.0);
    EXPECT_EQ(w.GetLegTime(), 50);
    EXPECT_EQ(w.GetPredictedUtc(), 3650);
}

// The tolerance is 30 s at 1500 NM and 150 s at 2500 NM. It applies in both directions for RTA_AT;
// the other two kinds accept any error on their permitted side. A waypoint without a required time
// counts as within tolerance.
TEST(WayPoint, rta_tolerance_grows_with_distance)
{
    CWayPoint w;
    EXPECT_TRUE(w.IsRtaWithinTolerance());
    w.SetPredictedUtc(10000);
    w.SetDistanceFromAircraft(1500.0 * Units::kNmLegacy);
    w.SetRta(10029, RTA_AT);
    EXPECT_TRUE(w.IsRtaWithinTolerance());
    w.SetRta(10031, RTA_AT);
    EXPECT_FALSE(w.IsRtaWithinTolerance()); // 30 s at 1500 NM
    w.SetDistanceFromAircraft(2500.0 * Units::kNmLegacy);
    w.SetRta(10149, RTA_AT);
    EXPECT_TRUE(w.IsRtaWithinTolerance()); // 150 s at 2500 NM
    // The prediction of 10000 is 200 s early, beyond the 150 s tolerance, but early is allowed for
    // this kind. With a required time of 9800 it is 200 s late and fails.
    w.SetRta(10200, RTA_AT_OR_BEFORE);
    EXPECT_TRUE(w.IsRtaWithinTolerance());
    w.SetRta(9800, RTA_AT_OR_BEFORE);
    EXPECT_FALSE(w.IsRtaWithinTolerance());
    w.SetRta(9800, RTA_AT_OR_AFTER);
    EXPECT_TRUE(w.IsRtaWithinTolerance());
    // The error is the required time minus the predicted one, so a late arrival is negative.
    EXPECT_EQ(w.GetRtaError(), -200);
    w.ClearRta();
    EXPECT_EQ(w.GetRtaKind(), RTA_NONE);
    EXPECT_EQ(w.GetRtaTime(), -1);
}

TEST(WayPoint, steps_only_on_the_types_that_carry_them)
{
    CWayPoint toc;
    toc.SetFromRecord(MakeRecord("T/C", TOC_WAYPOINT, 0, 0));
    // A step on a type that cannot carry one is ignored: the number stays at -1 and no altitude is
    // stored.
    toc.SetStep(1, 11000.0);
    EXPECT_EQ(toc.GetStepNumber(), -1);
    EXPECT_FALSE(toc.HasStepAltitude());
    CWayPoint hold;
    hold.SetFromRecord(MakeRecord("HLD", DATABASE_HOLD_WYPT, 0, 0));
    hold.SetStep(2, 11000.0);
    EXPECT_EQ(hold.GetStepNumber(), 2);
    EXPECT_TRUE(hold.HasStepAltitude());
    // Clears the step only because the number matches the stored one. The given altitude then
    // replaces both the target and the estimated altitude.
    hold.ClearStepIfNumber(2, 10000.0);
    EXPECT_FALSE(hold.HasStepAltitude());
    EXPECT_DOUBLE_EQ(hold.GetTgtAlt(), 10000.0);
    EXPECT_DOUBLE_EQ(hold.GetEstimatedAlt(), 10000.0);
}

TEST(WayPoint, cruise_altitude_and_flight_level)
{
    CWayPoint w;
    // Cut to 22000 m, which is 721.8 hundreds of feet and is truncated to 721.
    w.SetCruiseAlt(25000.0);
    EXPECT_DOUBLE_EQ(w.GetCruiseAlt(), 22000.0);
    EXPECT_EQ(w.GetCruiseFlightLevel(), 721);
    w.SetTgtAlt(3048.0);
    EXPECT_EQ(w.GetTgtAltFeet(), 10000);
    waypoint r;
    w.SetFromRecord(MakeRecord("X", STANDARD_WAYPOINT, 0, 0));
    w.SetTgtAlt(3048.0);
    // The result is dropped, but the call comes before GetRecord because the record is expected to
    // hold the target in whole feet, 10000, in its cruiseFlightLevel field.
    w.GetTgtAltFeet();
    ASSERT_TRUE(w.GetRecord(&r));
    EXPECT_EQ(r.cruiseFlightLevel, 10000);
}

TEST(WayPoint, turn_distance_and_leg_windows)
{
    CWayPoint w;
    // The distance to the next waypoint comes first, because the window end is that distance less
    // the turn distance: 10000 - 250 = 9750 m.
    w.SetDistanceToNext(10000.0);
    w.SetTurnDistance(100.0);
    EXPECT_DOUBLE_EQ(w.GetTurnDistance(), 250.0);
    EXPECT_DOUBLE_EQ(w.GetLegWindowEnd(), 9750.0);
    w.SetLegWindowStart(500.0);
    EXPECT_DOUBLE_EQ(w.ClampToLegWindow(100.0), 500.0);
    EXPECT_DOUBLE_EQ(w.ClampToLegWindow(9999.0), 9750.0);
    w.SetLegDistance(8000.0);
    // The second window counts back from the end of the 8000 m leg distance, not from the 10000 m
    // to the next waypoint: 8000 - 3000 = 5000 and 8000 - 1000 = 7000. With the two distances
    // reversed it becomes the whole leg.
    w.SetSecondWindow(1000.0, 3000.0);
    EXPECT_DOUBLE_EQ(w.GetSecondWindowStart(), 5000.0);
    EXPECT_DOUBLE_EQ(w.GetSecondWindowEnd(), 7000.0);
    w.SetSecondWindow(3000.0, 1000.0);
    EXPECT_DOUBLE_EQ(w.GetSecondWindowEnd(), 8000.0);
    w.ResetTurnGeometry();
    GeoPoint centre;
    w.GetTurnCentre(&centre);
    // The reset centre has a latitude that no real place can have, so it cannot be mistaken for a
    // position.
    EXPECT_DOUBLE_EQ(centre.latitude, -99.999);
}

// The receiver takes over the name, the altitudes and, from a hold, the hold data, but keeps its
// own id of 3 instead of 40, so anything that refers to it by id still finds it.
TEST(WayPoint, copy_keeps_the_receivers_unique_id_and_copies_holds_only_for_holds)
{
    CWayPoint hold;
    waypoint r = MakeRecord("MCT", HOLD_WAYPOINT, 53.357, -2.262);
    r.uniqueId = 40;
    hold.SetFromRecord(r);
    hold.InitialiseHold({270.0, 60.0, 100.0, 53.357, -2.262, "MCT"});
    hold.SetEstimatedAlt(3000.0);

    CWayPoint receiver;
    waypoint mine = MakeRecord("X", STANDARD_WAYPOINT, 0, 0);
    mine.uniqueId = 3;
    receiver.SetFromRecord(mine);
    receiver.CopyFrom(hold);
    EXPECT_EQ(receiver.GetUniqueId(), 3);
    EXPECT_STREQ(receiver.GetName(), "MCT");
    EXPECT_DOUBLE_EQ(receiver.GetEstimatedAlt(), 3000.0);
    EXPECT_EQ(receiver.GetHoldInboundCourse(), 270);
    // 60 s at 100 m/s.
    EXPECT_DOUBLE_EQ(receiver.GetHoldLegLength(), 6000.0);

    CWayPoint plain;
    CWayPoint other;
    other.SetFromRecord(MakeRecord("Y", STANDARD_WAYPOINT, 1, 1));
    plain.CopyFrom(other);
    // -1 and an empty turn text mean that no hold was ever set up; copying a standard waypoint
    // must not create one.
    EXPECT_EQ(plain.GetHoldInboundCourse(), -1);
    EXPECT_DOUBLE_EQ(plain.GetHoldLegTime(), -1.0);
    EXPECT_STREQ(plain.GetHoldTurnText(), "");
}

TEST(WayPoint, hold_changes_are_copied_into_the_record)
{
    CWayPoint w;
    w.SetFromRecord(MakeRecord("MCT", HOLD_WAYPOINT, 53.357, -2.262));
    w.InitialiseHold({270.0, 60.0, 100.0, 53.357, -2.262, "MCT"});
    waypoint r;
    ASSERT_TRUE(w.GetRecord(&r));
    EXPECT_EQ(r.block.hold.turnLetter, 'R');
    EXPECT_FLOAT_EQ(r.block.hold.points[0], 53.357f);
    w.SetHoldTurnLeft(true);
    // The record handed out is a copy, so it has to be fetched again to see the change of turn
    // direction.
    ASSERT_TRUE(w.GetRecord(&r));
    EXPECT_EQ(r.block.hold.turnLetter, 'L');
    EXPECT_STREQ(w.GetHoldTurnText(), "L");
    EXPECT_TRUE(w.IsHoldModified());
    EXPECT_DOUBLE_EQ(w.GetCourseToNext(), 270.0);
    EXPECT_TRUE(w.IsHoldNext());
    // Setting up a hold makes it the next thing flown, but it does not count as known until its
    // kind is set.
    EXPECT_FALSE(w.IsHoldNextAndKnown());
    w.SetHoldKind(1);
    EXPECT_TRUE(w.IsHoldNextAndKnown());
}

// The radius in metres grows with the square of the speed in m/s: 14400 / 5.6387375 + 250 is
// 2803.8 at 120 m/s. It starts at 250 m for no speed and is capped at 75 km.
TEST(HoldPattern, turn_radius_and_leg_length)
{
    EXPECT_NEAR(HoldPatern::TurnRadius(120.0), 120.0 * 120.0 / 5.6387375 + 250.0, 1e-6);
    EXPECT_NEAR(HoldPatern::TurnRadius(120.0), 2803.8, 0.05);
    EXPECT_DOUBLE_EQ(HoldPatern::TurnRadius(0.0), 250.0);
    EXPECT_DOUBLE_EQ(HoldPatern::TurnRadius(1000.0), 75000.0);
    HoldPatern h;
    h.Initialise({90.0, 60.0, 100.0, 50.0, 0.0, "FIX"});
    EXPECT_DOUBLE_EQ(h.GetLegLength(), 6000.0);
    // The leg time of 60 s is kept and the length follows the new speed.
    h.Recompute(150.0);
    EXPECT_DOUBLE_EQ(h.GetLegLength(), 9000.0);
}

TEST(HoldPattern, course_clamp_abeam_courses_and_restore)
{
    HoldPatern h;
    h.Initialise({300.0, 60.0, 100.0, 50.0, 0.0, "FIX"});
    // The abeam course is 90 degrees to the right of the inbound one for right turns and to the
    // left for left turns, brought into 0..360: 300 + 90 gives 30, and 60 - 90 gives 330.
    EXPECT_DOUBLE_EQ(h.GetAbeamCourse(), 30.0);
    // A course beyond the circle is clamped just below 360, not wrapped round to 40. The
    // whole-degree value is truncated and so never reads 360.
    h.SetInboundCourse(400.0);
    EXPECT_DOUBLE_EQ(h.GetInboundCourse(), 359.99999);
    EXPECT_EQ(h.GetInboundCourseWhole(), 359);
    h.SetInboundCourse(60.0);
    h.SetTurnLeft(true);
    EXPECT_DOUBLE_EQ(h.GetAbeamCourse(), 330.0);
    h.SetLegTime(90.0);
    EXPECT_TRUE(h.IsModified());
    // Goes back to the values given to Initialise, undoing the course, the leg time and the turn
    // side together.
    h.RestoreDefaults();
    EXPECT_FALSE(h.IsModified());
    EXPECT_DOUBLE_EQ(h.GetInboundCourse(), 300.0);
    EXPECT_DOUBLE_EQ(h.GetLegTime(), 60.0);
    EXPECT_FALSE(h.IsTurnLeft());
}

TEST(HoldPattern, corners_trace_the_racetrack)
{
    HoldPatern h;
    // Due north is written as just under 360, the highest course that the clamp lets through.
    h.Initialise({360.0 - 1e-5, 60.0, 100.0, 50.0, 0.0, "FIX"}); // inbound due north
    // P1 lies one leg length south of the fix; the outbound side lies east for right turns.
    EXPECT_NEAR(h.GetCorner(0).latitude, 50.0, 1e-9);
    EXPECT_LT(h.GetCorner(1).latitude, 50.0);
    // one minute of arc per nautical mile of 1851.60413505 m
    EXPECT_NEAR(50.0 - h.GetCorner(1).latitude, 6000.0 / Units::kNmLegacy / 60.0, 1e-9);
    EXPECT_GT(h.GetCorner(4).longitude, h.GetCorner(2).longitude);
    EXPECT_GT(h.GetCorner(2).longitude, 0.0);
    HoldDisplayBlock block;
    h.CopyDisplayBlock(&block);
    EXPECT_EQ(block.turnLetter, 'R');
    // The display points are latitude and longitude in turn, so index 4 is the latitude of the
    // third point shown, which is corner 4 for right turns.
    EXPECT_FLOAT_EQ(block.points[4], static_cast<float>(h.GetCorner(4).latitude)); // right: P0 P2 P4 ...
    // The state is limited to 255 in the display block; a larger value does not wrap round.
    h.SetState(300);
    h.CopyDisplayBlock(&block);
    EXPECT_EQ(block.holdState, 255);
}
