/*
 * Drives the equations of motion one call at a time through the shared record and checks what they
 * publish there. Each test writes requests and forces into the record, calls Update, then reads
 * the state block and the getters; no aerodynamic model runs, so the forces are the ones the test
 * wrote. A trim lives on two flags: repositionPending keeps it going, inAirReposition makes it an
 * airborne one, and both are cleared when it converges or reaches its call limit. Tests that only
 * need an aircraft in flight make one trim call and then clear repositionPending themselves.
 */
#include "flightmodel/KWP0001_02_Eqm.h"

#include "core/MathConstants.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {
// Seconds per Update, so 120 calls are one second of flight; the loop counts below rest on this.
constexpr double kStep = 1.0 / 120.0;

// The aircraft type has to be in the record before the equations are built on it, which is why the
// record is made here and not in the fixture's constructor body.
std::unique_ptr<GenericSimSharedMemory> A330Record()
{
    auto rec = std::make_unique<GenericSimSharedMemory>();
    rec->options.aircraftType = 7;
    return rec;
}

// The record is declared before the equations, which hold a plain pointer to it: members are built
// in this order and destroyed in reverse, so the record outlives its user. Swapping the two
// declarations would pass a pointer from a member not yet constructed.
struct Eqm : ::testing::Test
{
    Eqm() : rec(A330Record()), eqm(rec.get()) {}
    AircraftStateArea& State() { return rec->aircraftState; }
    SimRequestArea& Requests() { return rec->requests; }
    // Copies the whole state block as raw bytes, so a comparison catches a change in any field,
    // including ones no test names.
    std::vector<unsigned char> StateBytes() const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(&rec->aircraftState);
        return std::vector<unsigned char>(p, p + sizeof(AircraftStateArea));
    }
    // Lift equal to the weight: level flight without the aerodynamic model.
    void SupportTheWeight() { State().aeroLift = eqm.GetTotalMass() * MathConstants::kGravity; }
    // Only fills in the requests; the trim starts at the next Update. Latitude and longitude are
    // not touched, so a test that needs another place flags them itself. The heading is set to 90
    // here, so a test wanting another one must write it after this call.
    void StartTrim(double speed, double altitude)
    {
        SimRequestArea& r = Requests();
        r.value2Speed.value = speed;
        r.value1Altitude.value = altitude;
        r.value6.value = 0.0;
        r.value7.value = 0.0;
        r.value5Heading.value = 90.0;
        r.value11StabTrim.value = 1.5;
        r.repositionPending = 1;
        r.inAirReposition = 1;
    }
    std::unique_ptr<GenericSimSharedMemory> rec;
    KWP0001_02_Eqm eqm;
};
} // namespace

TEST_F(Eqm, starts_at_rest_on_the_ground_at_the_start_position)
{
    const AircraftStateArea& a = State();
    EXPECT_EQ(a.trimState, 6);
    EXPECT_DOUBLE_EQ(a.latitudeDegrees, 45.7001);
    EXPECT_DOUBLE_EQ(a.longitudeDegrees, 0.00435);
    EXPECT_DOUBLE_EQ(a.altitude, 98.25);
    EXPECT_NEAR(a.headingDegrees, 45.0, 1e-9);
    EXPECT_EQ(a.trueAirspeed, 0.0);
    EXPECT_DOUBLE_EQ(eqm.GetBaseMass(), 122727.0);
    // This acknowledgement is 1 while the aircraft stands on the ground and falls to 0 at the
    // first call of an airborne trim.
    EXPECT_EQ(rec->holdAcknowledgements.entries[4].acknowledgement, 1);

    // The constructor has already initialised the state, so a further Initialise returns false,
    // and neither it nor Reinitialise may alter a byte.
    const auto before = StateBytes();
    EXPECT_FALSE(eqm.Initialise(4.5));
    eqm.Reinitialise();
    EXPECT_EQ(StateBytes(), before);
}

TEST_F(Eqm, frozen_steps_publish_nothing)
{
    // Written before the snapshot, so the bytes compared already contain it. The lift is some
    // eight times the base weight and would move the aircraft at once if a frozen step were
    // integrated.
    State().aeroLift = 1e7;
    Requests().frozen = 1;
    const auto before = StateBytes();
    eqm.Update(kStep);
    eqm.Update(kStep);
    EXPECT_EQ(StateBytes(), before);
}

TEST_F(Eqm, fuel_reaches_the_equations_at_once_and_the_free_body_10_kg_a_call)
{
    State().fuelOnBoard = 20000.0;
    Requests().frozen = 1;
    for (int i = 0; i < 1000; ++i) {
        eqm.Update(kStep);
    }
    // Brings the free body level with the fuel while frozen, so that the ramp measured below
    // starts from exactly 20000 kg.
    EXPECT_DOUBLE_EQ(eqm.GetFreeBodyAddedMass(), 20000.0);
    Requests().frozen = 0;
    State().fuelOnBoard = 21000.0;
    eqm.Update(kStep);
    // Two masses follow the fuel differently: the total mass takes the extra 1000 kg in one call,
    // while the free body goes from 20000 to 20010 and needs 100 calls to reach 21000.
    EXPECT_DOUBLE_EQ(eqm.GetTotalMass(), 122727.0 + 21000.0);
    EXPECT_DOUBLE_EQ(State().grossWeight, 122727.0 + 21000.0);
    EXPECT_DOUBLE_EQ(eqm.GetFreeBodyAddedMass(), 20010.0);
    for (int i = 0; i < 99; ++i) {
        eqm.Update(kStep);
    }
    EXPECT_DOUBLE_EQ(eqm.GetFreeBodyAddedMass(), 21000.0);
}

TEST_F(Eqm, a_base_mass_request_ramps_within_its_limits_in_200_calls)
{
    struct Case
    {
        double request;
        double reached;
    };
    // Covers a request below the range, one above it and one inside: 10000 kg is raised to 30000,
    // 250000 is cut to 200000, and 150000 passes unchanged. Each ramp starts from the mass the
    // previous case reached.
    for (const Case& c : {Case{10000.0, 30000.0}, Case{250000.0, 200000.0}, Case{150000.0, 150000.0}}) {
        Requests().value14ZeroFuelWeight.value = c.request;
        Requests().value14ZeroFuelWeight.newValue = 1;
        eqm.Update(kStep);
        EXPECT_EQ(Requests().value14ZeroFuelWeight.newValue, 0);
        // With the call that took up the request this makes 199, one short of the full ramp, so
        // the mass must not have arrived yet.
        for (int i = 0; i < 198; ++i) {
            eqm.Update(kStep);
        }
        EXPECT_NE(eqm.GetBaseMass(), c.reached);
        eqm.Update(kStep);
        EXPECT_NEAR(eqm.GetBaseMass(), c.reached, 1e-6) << c.request;
        // One call beyond the ramp shows that the mass stops at the target instead of stepping
        // past it.
        eqm.Update(kStep);
        EXPECT_NEAR(eqm.GetBaseMass(), c.reached, 1e-6);
    }
}

TEST_F(Eqm, aerodynamic_forces_fade_in_over_the_first_10_mps)
{
    struct Case
    {
        double speed;
        double share;
    };
    // The share is the speed divided by 10, capped at 1: at 5 m/s a lift of 1000 enters the
    // equations as 500, the drag of 200 as 100 and the moment of 300 as 150.
    for (const Case& c : {Case{0.0, 0.0}, Case{5.0, 0.5}, Case{10.0, 1.0}, Case{50.0, 1.0}}) {
        // Update publishes its own airspeed in this field, so the speed has to be written again
        // for each case.
        State().trueAirspeed = c.speed;
        State().aeroLift = 1000.0;
        State().aeroDrag = 200.0;
        State().aeroPitchingMoment = 300.0;
        eqm.Update(kStep);
        const EqmData& d = eqm.GetEquationsOfMotion().Data();
        EXPECT_DOUBLE_EQ(d.lift, 1000.0 * c.share) << c.speed;
        EXPECT_DOUBLE_EQ(d.drag, 200.0 * c.share);
        EXPECT_DOUBLE_EQ(d.aeroPitchingMoment, 300.0 * c.share);
    }
}

TEST_F(Eqm, the_position_hold_keeps_latitude_and_longitude)
{
    SupportTheWeight();
    StartTrim(200.0, 3000.0);
    eqm.Update(kStep);
    Requests().repositionPending = 0;
    Requests().holdPosition.flag = 1;
    const double lat = State().latitudeDegrees;
    const double lon = State().longitudeDegrees;
    const double alt = State().altitude;
    // Without lift the aircraft falls about 4.9 m in the second that follows. The loss of height
    // proves that the hold stops only the horizontal position and not the motion as a whole.
    State().aeroLift = 0.0;
    for (int i = 0; i < 120; ++i) {
        eqm.Update(kStep);
    }
    EXPECT_DOUBLE_EQ(State().latitudeDegrees, lat);
    EXPECT_DOUBLE_EQ(State().longitudeDegrees, lon);
    EXPECT_LT(State().altitude, alt - 1.0);
    Requests().holdPosition.flag = 0;
    eqm.Update(kStep);
    EXPECT_GT(State().longitudeDegrees, lon); // flying east
}

TEST_F(Eqm, a_position_request_moves_only_the_coordinates_whose_bytes_are_set)
{
    SimRequestArea& r = Requests();
    r.value3Latitude.value = 51.47;
    r.value3Latitude.newValue = 1;
    r.value4Longitude.value = -0.45; // not flagged
    r.repositionPending = 1;         // ground resets: no motion
    r.value2Speed.value = 0.0;
    eqm.Update(kStep);
    EXPECT_DOUBLE_EQ(State().latitudeDegrees, 51.47);
    EXPECT_DOUBLE_EQ(State().longitudeDegrees, 0.00435);
    EXPECT_EQ(r.value3Latitude.newValue, 0);

    // The value has been in the record since the first call; setting its byte alone is what makes
    // it count. The latitude byte was cleared when used, so the latitude stays.
    r.value4Longitude.newValue = 1;
    eqm.Update(kStep);
    EXPECT_DOUBLE_EQ(State().latitudeDegrees, 51.47);
    EXPECT_DOUBLE_EQ(State().longitudeDegrees, -0.45);
    EXPECT_EQ(r.value4Longitude.newValue, 0);
}

TEST_F(Eqm, a_hold_below_the_trim_speed_repeats_the_ground_reset)
{
    SimRequestArea& r = Requests();
    r.repositionPending = 1;
    r.inAirReposition = 1;
    // An airborne trim is requested, but at 0.05 m/s the aircraft is placed on the ground with its
    // speed at 0, at the requested altitude and heading.
    r.value2Speed.value = 0.05;
    r.value5Heading.value = 270.0;
    r.value1Altitude.value = 500.0;
    for (int i = 0; i < 5; ++i) {
        // Renewed before each call, far above the weight: if any of the five calls integrated the
        // forces instead of resetting, the altitude or the speed would show it.
        State().aeroLift = 1e7;
        eqm.Update(kStep);
        EXPECT_EQ(State().trimState, 6);
        EXPECT_DOUBLE_EQ(State().altitude, 500.0);
        EXPECT_NEAR(State().headingDegrees, 270.0, 1e-9);
        EXPECT_EQ(State().trueAirspeed, 0.0);
    }
}

TEST_F(Eqm, on_ground_and_altitude_requests_are_applied_in_free_flight)
{
    SupportTheWeight();
    StartTrim(150.0, 2000.0);
    eqm.Update(kStep);
    Requests().repositionPending = 0;
    eqm.Update(kStep);
    ASSERT_EQ(State().trimState, 1);
    // Above the ceiling on purpose: 35000 m is cut to 30000. The 1 m tolerance is there because
    // the aircraft is flying on while the request is applied.
    Requests().value1Altitude.value = 35000.0;
    Requests().value1Altitude.newValue = 1;
    eqm.Update(kStep);
    eqm.Update(kStep);
    EXPECT_NEAR(State().altitude, 30000.0, 1.0);
    EXPECT_EQ(Requests().value1Altitude.newValue, 0);

    // The altitude's newValue byte stays clear here; onGroundReposition alone ends the flight,
    // giving state 6 and zero speed.
    Requests().value1Altitude.value = 300.0;
    Requests().onGroundReposition = 1;
    eqm.Update(kStep);
    EXPECT_EQ(State().trimState, 6);
    EXPECT_EQ(Requests().onGroundReposition, 0);
    EXPECT_EQ(State().trueAirspeed, 0.0);
}

TEST_F(Eqm, a_load_factor_beyond_3_g_does_not_end_the_flight)
{
    SupportTheWeight();
    StartTrim(200.0, 3000.0);
    eqm.Update(kStep);
    Requests().repositionPending = 0;
    eqm.Update(kStep);
    EXPECT_EQ(Requests().crashFlag, 0);
    // A lift of four weights, with a wheel reporting load as well, gives a published load factor
    // of 4 while both the crash flag and the crash state stay clear.
    State().aeroLift = 4.0 * eqm.GetTotalMass() * MathConstants::kGravity;
    State().weightOnWheels1 = 1;
    eqm.Update(kStep);
    eqm.Update(kStep);
    // The free body's load factor, which the crash test reads, stays 0.
    EXPECT_NEAR(State().normalLoadFactor, 4.0, 0.05);
    EXPECT_EQ(Requests().crashFlag, 0);
    EXPECT_FALSE(eqm.IsCrashed());
}

TEST_F(Eqm, the_first_trim_call_initialises_and_runs_one_pitch_moment_iteration)
{
    SupportTheWeight();
    StartTrim(200.0, 3000.0);
    State().aeroCm = 0.0; // exactly 0: the setting decreases by the step and the stage converges
    eqm.Update(kStep);
    EXPECT_EQ(State().trimState, 3);
    EXPECT_EQ(State().trimInProgress, 1);
    // The first pass moves the stabiliser by 0.01 a call, so one call takes 1.5 to 1.49. The stage
    // getter already names the lift stage, since the moment stage converged within this same call,
    // while the published state is still 3.
    EXPECT_NEAR(State().trimStabiliserSetting, 1.5 - 0.01, 1e-12);
    EXPECT_EQ(eqm.GetTrimStage(), KWP0001_02_Eqm::TRIM_LIFT);
    EXPECT_EQ(rec->holdAcknowledgements.entries[4].acknowledgement, 0);
    EXPECT_NEAR(State().altitude, 3000.0, 0.5);
    EXPECT_NEAR(State().trueAirspeed, 200.0, 0.5);
}

TEST_F(Eqm, a_withdrawn_trim_request_keeps_re_placing_the_aircraft)
{
    SupportTheWeight();
    StartTrim(200.0, 3000.0);
    // With repositionPending still set and a flying speed requested, this is neither a ground
    // reset nor a running trim: every call starts over at TRIM_INIT. The altitude is therefore
    // exactly 3000 each time and the stabiliser stays at the request.
    Requests().inAirReposition = 0;
    for (int i = 0; i < 3; ++i) {
        eqm.Update(kStep);
        EXPECT_EQ(eqm.GetTrimStage(), KWP0001_02_Eqm::TRIM_INIT);
        EXPECT_EQ(State().trimInProgress, 1);
        EXPECT_DOUBLE_EQ(State().trimStabiliserSetting, 1.5);
        EXPECT_DOUBLE_EQ(State().altitude, 3000.0);
    }
}

TEST_F(Eqm, a_trim_that_converges_at_every_stage_takes_20_calls)
{
    SupportTheWeight(); // level at zero pitch; no drag, no thrust, no pitching moment
    StartTrim(200.0, 3000.0);
    // Twenty calls over five passes are four a pass. The first 19 must keep the request pending,
    // with the published state in the trimming range 2 to 4.
    for (int call = 1; call < 20; ++call) {
        eqm.Update(kStep);
        ASSERT_EQ(Requests().repositionPending, 1) << "call " << call;
        ASSERT_GE(State().trimState, 2);
        ASSERT_LE(State().trimState, 4);
    }
    // Passes count from 0, so 4 is the fifth and last, which the next call completes.
    EXPECT_EQ(eqm.GetTrimPass(), 4);
    eqm.Update(kStep);
    EXPECT_EQ(Requests().repositionPending, 0);
    EXPECT_EQ(Requests().inAirReposition, 0);
    EXPECT_EQ(State().trimState, 5);
    EXPECT_EQ(State().trimInProgress, 0);
    EXPECT_EQ(State().thrustTrimActive, 0);
    // One step of each pass's size at most.
    EXPECT_NEAR(eqm.GetTrimPitch(), 0.0, 0.01 + 0.005 + 0.001 + 0.0005 + 0.0001 + 1e-12);
    // State 5 lasts for the one call that hands the aircraft back; the next is ordinary free
    // flight, state 1.
    eqm.Update(kStep);
    EXPECT_EQ(State().trimState, 1);
}

// A pitching moment within the fourth pass's tolerance but not the last's: the last CM stage runs
// to its call limit and the last pass ends short of the final tolerances.
TEST_F(Eqm, a_trim_short_of_its_final_tolerances_runs_its_passes_again_from_where_it_stands)
{
    SupportTheWeight();
    StartTrim(200.0, 3000.0);
    State().aeroCm = 0.05;
    long calls = 0;
    // The bound on the calls only keeps the test from looping forever if no repetition comes; the
    // assertion after the loop then reports it.
    while (eqm.GetTrimRepetition() == 0 && calls < 5 * 7007) {
        eqm.Update(kStep);
        ++calls;
    }
    ASSERT_EQ(eqm.GetTrimRepetition(), 1);
    EXPECT_EQ(Requests().repositionPending, 1);
    EXPECT_EQ(eqm.GetTrimPass(), 0);
    // A repetition re-enters at the moment stage, not at TRIM_INIT, because initialising would
    // load the requested stabiliser again and lose the progress made.
    EXPECT_EQ(eqm.GetTrimStage(), KWP0001_02_Eqm::TRIM_CM);
    EXPECT_EQ(eqm.GetTrimProgress(), 0);
    // The stabiliser goes on from where the last pass left it, not from the request (1.5).
    const double stabiliser = State().trimStabiliserSetting;
    // A positive moment drives the setting up, and the last pass alone adds 2000 steps of 0.0005,
    // which is 1.0; the setting must therefore have passed 2.5.
    EXPECT_GT(stabiliser, 1.5 + 2000 * 0.0005);
    EXPECT_EQ(State().trimInProgress, 1);

    State().aeroCm = 0.0; // now every stage converges at its first call: one more sequence of 20 calls
    for (int call = 1; call < 20; ++call) {
        eqm.Update(kStep);
        ASSERT_EQ(Requests().repositionPending, 1) << "call " << call;
    }
    // The allowance is one stabiliser step from each of the five passes, 0.0185 in total, so a
    // restart from the requested 1.5 would fail here.
    EXPECT_NEAR(State().trimStabiliserSetting, stabiliser, 0.01 + 0.005 + 0.002 + 0.001 + 0.0005 + 1e-12);
    eqm.Update(kStep);
    EXPECT_EQ(Requests().repositionPending, 0);
    EXPECT_EQ(State().trimState, 5);
    EXPECT_FALSE(eqm.TrimFailed());
    EXPECT_STREQ(eqm.GetTrimErrorText(), "");
    EXPECT_EQ(eqm.GetTrimRepetition(), 1);
}

// The passes run again while the moment stays out of the last tolerance, until the trim's call
// limit ends the trim: the hold is released, the failure reported and its line posted to the
// message area.
TEST_F(Eqm, a_trim_that_never_meets_its_final_tolerances_ends_at_its_call_limit_reporting_failure)
{
    // The byte after the text is a flag that becomes 1 when a line is posted, hence the extra
    // element.
    char messages[KWP0001_02_Eqm::kMessageTextSize + 1] = {};
    eqm.SetMessageSink(messages);
    SupportTheWeight();
    StartTrim(200.0, 3000.0);
    State().aeroCm = 0.05;
    long calls = 0;
    while (Requests().repositionPending && calls < 2 * KWP0001_02_Eqm::kTrimCallLimit) {
        eqm.Update(kStep);
        ++calls;
        // Until the limit is reached the trim must neither let go nor post anything, so an early
        // release or a premature message fails at the call where it happens.
        if (calls < KWP0001_02_Eqm::kTrimCallLimit) {
            ASSERT_EQ(Requests().repositionPending, 1) << calls;
            ASSERT_EQ(messages[KWP0001_02_Eqm::kMessageTextSize], 0) << calls;
        }
    }
    EXPECT_EQ(calls, KWP0001_02_Eqm::kTrimCallLimit);
    EXPECT_EQ(eqm.GetTrimCalls(), KWP0001_02_Eqm::kTrimCallLimit);
    ASSERT_EQ(Requests().repositionPending, 0);
    EXPECT_EQ(Requests().inAirReposition, 0);
    EXPECT_GE(eqm.GetTrimRepetition(), 1);
    EXPECT_EQ(State().trimState, KWP0001_02_Eqm::TRIM_STATE_FAILED);
    EXPECT_EQ(State().trimState, 7);
    EXPECT_EQ(State().trimInProgress, 0);
    EXPECT_EQ(State().thrustTrimActive, 0);
    EXPECT_EQ(State().thrustCorrection, 0.0);
    EXPECT_EQ(eqm.GetTrimStage(), KWP0001_02_Eqm::TRIM_INIT);
    EXPECT_TRUE(eqm.TrimFailed());
    EXPECT_STREQ(eqm.GetTrimErrorText(), "KWP0001_02_Eqm::TrimStep\nTrim not converged within 25 s\n"
                                         "Cm 0.0500, down velocity 0.0000 m/s");
    // The same report in its one-line form: the error text is split over lines and starts with the
    // method's name, the posted message has neither.
    EXPECT_STREQ(messages, "Trim not converged within 25 s: Cm 0.0500, down velocity 0.0000 m/s");
    EXPECT_EQ(messages[KWP0001_02_Eqm::kMessageTextSize], 1);

    // Free flight keeps the report; the next trim clears it and counts its calls from 0.
    eqm.Update(kStep);
    EXPECT_EQ(State().trimState, 1);
    EXPECT_TRUE(eqm.TrimFailed());
    StartTrim(200.0, 3000.0);
    State().aeroCm = 0.0;
    eqm.Update(kStep);
    EXPECT_FALSE(eqm.TrimFailed());
    EXPECT_STREQ(eqm.GetTrimErrorText(), "");
    EXPECT_EQ(eqm.GetTrimRepetition(), 0);
    EXPECT_EQ(eqm.GetTrimCalls(), 1);
}

TEST_F(Eqm, trim_progress_counts_passes_and_stage_calls)
{
    EXPECT_EQ(eqm.GetTrimProgress(), 0);
    State().aeroCm = 50.0; // never converges: the CM stage runs to its call limit
    StartTrim(200.0, 3000.0);
    SupportTheWeight();
    for (int i = 0; i < 600; ++i) {
        eqm.Update(kStep);
    }
    EXPECT_EQ(eqm.GetTrimStage(), KWP0001_02_Eqm::TRIM_CM);
    // Still in the first pass, whose share is 0, so the progress comes from the stage alone: one
    // point for every 120 calls.
    EXPECT_EQ(eqm.GetTrimProgress(), 600 / 120);
    // At 0.01 a call from 1.5 the setting would be 7.5 after 600 calls; it meets the limit of 5
    // after 350 and stays there.
    EXPECT_DOUBLE_EQ(State().trimStabiliserSetting, 5.0); // held at its limit
}

TEST_F(Eqm, the_trim_page_is_written_only_on_its_page_and_sub_page)
{
    SupportTheWeight();
    StartTrim(200.0, 3000.0);
    rec->options.dataScreenPage = 4;
    // The right page with the wrong sub-page must leave the lines empty; both have to match before
    // anything is written.
    rec->options.dataScreenSubPage = 1;
    eqm.Update(kStep);
    EXPECT_EQ(rec->options.dataScreenLines[0][0], '\0');
    rec->options.dataScreenSubPage = 0;
    eqm.Update(kStep);
    EXPECT_STREQ(rec->options.dataScreenLines[0], "EQM : Triming");
    EXPECT_STREQ(rec->options.dataScreenLines[1], "Stage : 0");
    EXPECT_STREQ(rec->options.dataScreenLines[2], "TRIM::LIFT");
    // Dropping the request in mid-trim changes the heading of the page at the next call.
    Requests().repositionPending = 0;
    eqm.Update(kStep);
    EXPECT_STREQ(rec->options.dataScreenLines[0], "EQM : Trim Reset");
    EXPECT_STREQ(KWP0001_02_Eqm::TrimStageText(9), "TRIM::UNKNOWN");
}

TEST_F(Eqm, flying_east_across_the_antimeridian_wraps_the_published_longitude)
{
    SimRequestArea& r = Requests();
    r.value3Latitude.value = -16.5;
    r.value3Latitude.newValue = 1;
    r.value4Longitude.value = 179.999;
    r.value4Longitude.newValue = 1;
    SupportTheWeight();
    StartTrim(250.0, 10000.0); // heading east
    eqm.Update(kStep);
    r.repositionPending = 0;
    for (int i = 0; i < 240; ++i) { // 2 s at 250 m/s: about 0.0047 degrees of longitude
        eqm.Update(kStep);
    }
    // From 179.999 the track ends near 180.0037, which has to be published as about -179.9963.
    EXPECT_LT(State().longitudeDegrees, -179.99);
    EXPECT_GT(State().longitudeDegrees, -180.0);
    EXPECT_NEAR(State().latitudeDegrees, -16.5, 1e-4);
}

TEST_F(Eqm, over_the_pole_the_published_longitude_stays_in_range)
{
    struct Case
    {
        double latitude, heading;
        bool crosses; // flying east at the pole, the aircraft only turns about it
    } cases[] = {{90.0, 90.0, false},
                 {90.0, 0.0, true},
                 {89.999, 0.0, true},
                 {-89.999, 180.0, true},
                 {89.9999, 45.0, true}};
    for (const Case& c : cases) {
        SimRequestArea& r = Requests();
        r.value3Latitude.value = c.latitude;
        r.value3Latitude.newValue = 1;
        r.value4Longitude.value = 10.0;
        r.value4Longitude.newValue = 1;
        SupportTheWeight();
        StartTrim(250.0, 10000.0);
        // Has to follow StartTrim, which sets the heading to 90.
        r.value5Heading.value = c.heading;
        eqm.Update(kStep);
        r.repositionPending = 0;
        double nearest = 0.0;            // the highest |latitude| reached
        for (int i = 0; i < 1200; ++i) { // 5 s
            eqm.Update(kStep);
            const double lon = State().longitudeDegrees;
            const double lat = State().latitudeDegrees;
            // A NaN fails these comparisons too, so the check covers a longitude that becomes
            // undefined at the pole as well as one out of range.
            ASSERT_TRUE(lon >= -180.0 && lon <= 180.0) << c.latitude << " " << c.heading << " step " << i;
            ASSERT_TRUE(lat >= -90.0 && lat <= 90.0) << c.latitude << " " << c.heading << " step " << i;
            nearest = std::max(nearest, std::fabs(lat));
        }
        // Flying on across the pole: 5 s at 250 m/s takes it more than 0.005 degrees away again.
        if (c.crosses) {
            EXPECT_LT(std::fabs(static_cast<double>(State().latitudeDegrees)), nearest - 0.005) << c.latitude;
        }
    }
}

TEST_F(Eqm, a_position_request_that_is_no_number_is_refused)
{
    SimRequestArea& r = Requests();
    r.repositionPending = 1; // ground resets: no motion
    r.value2Speed.value = 0.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each pair has one bad value and one usable one. Neither coordinate may move, so a bad half
    // refuses the whole request, and both bytes are cleared so that it is not tried again.
    const double values[][2] = {{nan, 10.0}, {45.0, std::numeric_limits<double>::infinity()}};
    for (const auto& v : values) {
        r.value3Latitude.value = v[0];
        r.value3Latitude.newValue = 1;
        r.value4Longitude.value = v[1];
        r.value4Longitude.newValue = 1;
        eqm.Update(kStep);
        EXPECT_DOUBLE_EQ(State().latitudeDegrees, 45.7001);
        EXPECT_DOUBLE_EQ(State().longitudeDegrees, 0.00435);
        EXPECT_EQ(r.value3Latitude.newValue, 0);
        EXPECT_EQ(r.value4Longitude.newValue, 0);
    }
}
