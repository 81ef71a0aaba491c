/*
 * Tests the FMS unit through its record: buses and FMC fields go in, and the output area, the
 * autoflight copies and bus 2 come out. The groups cover the output area, the power supplies, the
 * requests to shift fuel for the centre of gravity, and the guidance flags and deviation. Many
 * cases are sequences and not single states, because the unit keeps latches between steps; the
 * order of the Step calls is part of what is tested. In the code buses count from 0, so buses[1]
 * is the bus 2 of the test names.
 */
#include "fmc/tests/FmsUnitFixture.h"

#include "core/BusSignals.h"
#include "core/NavFcns.h"
#include "core/Units.h"

#include <cstring>

namespace {

// One degree along the equator for a radius of 6378137 m; used to place a reference point at a
// given distance.
constexpr double kMetresPerDegree = 111319.49;

using FmsOutputAreaTest = FmsUnitFixture;
using FmsSupplyTest = FmsUnitFixture;
using FmsCgTest = FmsUnitFixture;
using FmsGuidanceTest = FmsUnitFixture;

TEST_F(FmsOutputAreaTest,
       a_failed_irs_2_reads_no_flags_and_no_heading_and_is_left_out_of_the_averaged_position)
{
    SetIrs(0, 51.0, -1.0, 91.0, 95.0, 120.0, true, true);
    SetIrs(1, 52.0, -2.0, 92.0, 96.0, 121.0, true, true);
    SetIrs(2, 53.0, -3.0, 93.0, 97.0, 122.0, true, true);
    // LRI 5 is IRS 2, since the units start at 4. Its slots stay valid, so the lost health alone
    // must blank it.
    R().buses[0].lriHealth[5] = 0;
    R().aircraftState.magneticVariation = 20.0;
    Step();

    const FmsIrsBlock& failed = Out().irs[1];
    EXPECT_EQ(failed.navigation, 0);
    EXPECT_EQ(failed.healthy, 0);
    EXPECT_EQ(failed.align, 0);
    EXPECT_EQ(failed.trackValid, 0);
    // 999.9 marks a heading or track that is not available, while a missing position reads 0.
    EXPECT_FLOAT_EQ(failed.heading, 999.9f);
    EXPECT_FLOAT_EQ(failed.displayedTrack, 999.9f);
    EXPECT_DOUBLE_EQ(failed.latitude, 0.0);

    const FmsIrsBlock& first = Out().irs[0];
    EXPECT_EQ(first.navigation, 1);
    EXPECT_EQ(first.healthy, 1);
    EXPECT_EQ(first.align, 1);
    EXPECT_EQ(first.trackValid, 1);
    EXPECT_DOUBLE_EQ(first.latitude, 51.0);
    EXPECT_FLOAT_EQ(first.heading, 91.0f);
    EXPECT_FLOAT_EQ(first.groundSpeed, 120.0f);
    EXPECT_FLOAT_EQ(first.trueTrack, 95.0f);
    // True track 95 plus variation 20 gives 115.
    EXPECT_FLOAT_EQ(first.displayedTrack, 115.0f); // magnetic
    EXPECT_FLOAT_EQ(Out().irsHeading, 91.0f);

    // The mean of the two good units: (51 + 53) / 2 = 52 and (-1 - 3) / 2 = -2. Counting the
    // failed unit with its 0 would give about 34.67 for the latitude.
    EXPECT_DOUBLE_EQ(Fms().GetAveragedLatitude(), 52.0);
    EXPECT_DOUBLE_EQ(Fms().GetAveragedLongitude(), -2.0);
}

TEST_F(FmsOutputAreaTest, the_displayed_track_is_true_with_the_true_reference_and_folded_when_magnetic)
{
    SetIrs(0, 51.0, -1.0, 0.0, 170.0);
    R().aircraftState.magneticVariation = 20.0;
    Step();
    // 170 + 20 = 190, which is folded into the range of -180 to 180 as -170.
    EXPECT_FLOAT_EQ(Out().irs[0].displayedTrack, -170.0f);
    R().mcduFms.trueReference = 1;
    Step();
    EXPECT_EQ(Out().trueReference, 1);
    EXPECT_FLOAT_EQ(Out().irs[0].displayedTrack, 170.0f);
}

TEST_F(FmsOutputAreaTest, with_no_irs_heading_valid_the_heading_reads_999_9_and_the_averages_0)
{
    for (int i = 0; i < 3; ++i)
        SetIrs(i, 50.0, 1.0);
    // LRIs 4 to 6 are the three units; their slots still hold valid data.
    for (int lri = 4; lri <= 6; ++lri)
        R().buses[0].lriHealth[lri] = 0;
    Step();
    EXPECT_FLOAT_EQ(Out().irsHeading, 999.9f);
    EXPECT_DOUBLE_EQ(Fms().GetAveragedLatitude(), 0.0);
    EXPECT_DOUBLE_EQ(Fms().GetAveragedLongitude(), 0.0);
}

TEST_F(FmsOutputAreaTest, bus_values_read_0_or_minus_99_when_invalid_and_fuel_flow_counts_the_valid_engines)
{
    R().buses[2].lriHealth[54] = 1;
    R().buses[2].lriHealth[55] = 1;
    Put(R().buses[2], bussignal::kFuelFlow, 0, 54, 1500.0);
    // The second engine's slot is written but not valid, so the total is 1500 and not 3200.
    Put(R().buses[2], bussignal::kFuelFlow, 1, 55, 1700.0, false);
    SetFlapSlat(bussignal::kFlapLeft, 10.0);
    SetFlapSlat(bussignal::kFlapRight, 12.0, false);
    // Signals 53 and 54 are the two slat sides: (20 + 22) / 2 = 21.
    Put(R().buses[2], 53, 0, kFlapLri, 20.0);
    Put(R().buses[2], 54, 0, kFlapLri, 22.0);
    SetFuel(bussignal::kTotalFuelQuantity, 40000.0);
    SetFuel(bussignal::kCg, 28.5);
    SetFuel(bussignal::kWeight, 180000.0);
    SetAirData(bussignal::kVcas, 130.0);
    SetAirData(bussignal::kVtas, 140.0);
    SetAirData(bussignal::kOat, -15.0);
    SetAirData(bussignal::kAltitude, 3000.0);
    Fly(3100.0, 5.0);
    Step();
    EXPECT_FLOAT_EQ(Out().totalFuelFlow, 1500.0f);
    EXPECT_FLOAT_EQ(Out().meanFlapPosition, -99.0f);
    EXPECT_FLOAT_EQ(Out().meanSlatPosition, 21.0f);
    EXPECT_FLOAT_EQ(Out().totalFuelQuantity, 40000.0f);
    EXPECT_DOUBLE_EQ(Out().centreOfGravity, 28.5);
    EXPECT_DOUBLE_EQ(Out().grossWeight, 180000.0);
    EXPECT_FLOAT_EQ(Out().calibratedAirspeed, 130.0f);
    EXPECT_FLOAT_EQ(Out().trueAirspeed, 140.0f);
    EXPECT_FLOAT_EQ(Out().outsideAirTemperature, -15.0f);
    EXPECT_FLOAT_EQ(Out().altitude, 3000.0f);
    EXPECT_FLOAT_EQ(Out().standardAltitude, 3100.0f);
    EXPECT_FLOAT_EQ(Out().altitudeRate, 5.0f);

    // The same slot made valid brings the total to 1500 + 1700 = 3200, so the exclusion was not
    // latched.
    Put(R().buses[2], bussignal::kFuelFlow, 1, 55, 1700.0);
    SetFuel(bussignal::kTotalFuelQuantity, 40000.0, false);
    SetFuel(bussignal::kCg, 28.5, false);
    SetAirData(bussignal::kVcas, 130.0, false);
    Step();
    EXPECT_FLOAT_EQ(Out().totalFuelFlow, 3200.0f);
    EXPECT_FLOAT_EQ(Out().totalFuelQuantity, 0.0f);
    EXPECT_DOUBLE_EQ(Out().centreOfGravity, 0.0);
    EXPECT_FLOAT_EQ(Out().calibratedAirspeed, 0.0f);
}

// Health and the valid flag are both needed. Each is missing once, and the time reads 0 both times
// without keeping the last value.
TEST_F(FmsOutputAreaTest, the_clock_reads_only_a_valid_slot_of_a_healthy_clock)
{
    BusSlot& s = Slot(R().buses[2], 118, 0);
    s.sourceLri = 60;
    s.valid = 1;
    s.SetInt(45296);
    Step();
    EXPECT_EQ(Out().clockTime, 0); // clock unit not healthy
    R().buses[2].lriHealth[60] = 1;
    Step();
    EXPECT_EQ(Out().clockTime, 45296);
    s.valid = 0;
    Step();
    EXPECT_EQ(Out().clockTime, 0);
}

TEST_F(FmsOutputAreaTest, fcu_values_modes_and_record_copies)
{
    AutoflightInterfaceArea& af = R().autoflight;
    af.fcuSpeedTarget = 250.0;
    // The fraction shows that the altitude is cut off and not rounded: 12345.9 comes out as 12345.
    af.fcuAltitude = 12345.9;
    af.fcuMachTarget = 0.78;
    af.managedSpeedSelected = 1;
    af.fmgsFlightPhase = 3;
    R().aircraftState.latitudeDegrees = 51.5;
    R().aircraftState.longitudeDegrees = -0.5;
    R().aircraftState.weightOnWheels2 = 1;
    R().aircraftState.electricalBuses[4].powered = 1;
    std::strcpy(R().displayOutputs.fma[1].cells[4].text, " CLB ");
    R().displayOutputs.ewd.throttle[0] = 40.0f;
    // One lever at the stop is enough to raise enginesNotRunning, although the other stands at 40.
    R().displayOutputs.ewd.throttle[1] = 2.0f; // at the idle stop
    Step();
    // The selected speed is converted from knots to metres per second: 250 kt is about 128.61.
    EXPECT_NEAR(Out().fcuSelectedSpeed, 128.61f, 0.005f);
    EXPECT_EQ(Out().fcuSelectedAltitude, 12345);
    EXPECT_FLOAT_EQ(Out().fcuMachTarget, 0.78f);
    EXPECT_EQ(Out().managedSpeedSelected, 1);
    EXPECT_EQ(Out().fmsPhase, 3);
    EXPECT_DOUBLE_EQ(Out().aircraftLatitude, 51.5);
    EXPECT_DOUBLE_EQ(Out().aircraftLongitude, -0.5);
    EXPECT_EQ(Out().onGround, 1);
    EXPECT_EQ(Out().mcduPowerAvailable[0], 1);
    EXPECT_EQ(Out().mcduPowerAvailable[1], 1); // bus 1 feeds FMS 2 in the fixture
    EXPECT_EQ(Out().autopilotMode12, 0);
    EXPECT_EQ(Out().climbModeShown, 1);
    EXPECT_EQ(Out().descentModeShown, 0);
    EXPECT_EQ(Out().enginesNotRunning, 1);

    R().displayOutputs.fma[1].cells[4].text[0] = '\0';
    // With the display cell blank, pitch mode 12 by itself turns on both the climb and the descent
    // flag.
    af.activePitchMode = 12;
    // The limit lies between the two values tried: 2.0 counts as idle, 2.5 no longer does.
    R().displayOutputs.ewd.throttle[1] = 2.5f;
    Step();
    EXPECT_EQ(Out().autopilotMode12, 1);
    EXPECT_EQ(Out().climbModeShown, 1);
    EXPECT_EQ(Out().descentModeShown, 1);
    EXPECT_EQ(Out().enginesNotRunning, 0);
}

TEST_F(FmsOutputAreaTest, wind_comes_from_the_first_irs_with_a_track_and_holds_while_the_yaw_rate_is_high)
{
    SetIrs(0, 51.0, -1.0, 0.0, 90.0, 100.0);
    // The first unit loses just its track, so the wind has to come from the second one.
    R().buses[0].signal[bussignal::kTrack].slot[0].valid = 0;
    SetIrs(1, 51.0, -1.0, 0.0, 90.0, 100.0);
    SetAirData(bussignal::kVtas, 100.0);
    Step();
    // Heading north at 100 while moving east at 100 means a wind of 100 towards the east and 100
    // towards the south. Its size is 100 times the root of 2, and it blows from 315 degrees.
    EXPECT_NEAR(Out().windSpeed, 141.42f, 0.01f);
    EXPECT_NEAR(Out().windDirection, 315.0f, 0.01f);

    Put(R().buses[0], 26, 1, 5, 3.0); // turning
    // Taken into account, this airspeed would change the wind to about 223.6, so an unchanged
    // 141.42 proves the hold.
    SetAirData(bussignal::kVtas, 200.0);
    Step();
    EXPECT_NEAR(Out().windSpeed, 141.42f, 0.01f);

    Put(R().buses[0], 26, 1, 5, 0.0);
    // Now no unit has a track, and the wind drops to 0 instead of being held.
    R().buses[0].signal[bussignal::kTrack].slot[1].valid = 0;
    Step();
    EXPECT_FLOAT_EQ(Out().windSpeed, 0.0f);
    EXPECT_FLOAT_EQ(Out().windDirection, 0.0f);
}

// The outputs are copied byte by byte, the inputs are changed, and three steps later nothing may
// differ.
TEST_F(FmsOutputAreaTest, the_freeze_byte_stops_every_output)
{
    SetIrs(0, 51.0, -1.0);
    Step();
    R().requests.frozen = 1;
    std::uint8_t before[FmsOutputArea::kSize];
    std::memcpy(before, &Out(), sizeof before);
    SetIrs(0, 40.0, 10.0);
    R().autoflight.fcuSpeedTarget = 300.0;
    R().mcduFms.fmsCourseValid = 1;
    R().mcduFms.fmsCourse = 45.0f;
    Step(3);
    EXPECT_EQ(std::memcmp(before, &Out(), sizeof before), 0);
    EXPECT_DOUBLE_EQ(R().autoflight.fmsCourseOutput, 0.0);
    // The one step before the freeze was counted; the three frozen ones were not.
    EXPECT_EQ(Fms().GetStepCounter(), 1);
}

TEST_F(FmsSupplyTest, construction_sources_bus_2_reports_its_slot_and_leaves_the_unit_unhealthy_on_bus_3)
{
    // Set beforehand so that the constructor has something to clear. No step is taken in this
    // test, so what follows is the constructor's work alone.
    R().buses[2].lriHealth[13] = 1;
    Fms();
    for (int signal : {76, 77, 78, 79, 80, 81, 87})
        EXPECT_EQ(Slot(R().buses[1], signal, 0).sourceLri, 13) << signal;
    EXPECT_EQ(R().buses[1].lriHealth[13], 1);
    EXPECT_EQ(R().buses[2].lriHealth[13], 0);
    const MessageSlot& slot = R().options.messageSlots[27];
    EXPECT_STREQ(slot.source, "KWP0001_02_Fms::KWP0001_02_Fms");
    EXPECT_STREQ(slot.text, "KW-P-0001-02-7039_FMS:: $Revision: 1.9 $");
}

// The flags tell which supply is in use: 1 and 1 for the first, 0 and 1 for the second, 0 and 0
// for the third.
TEST_F(FmsSupplyTest, the_unit_takes_the_first_powered_supply_and_stays_healthy_on_bus_2)
{
    struct Case
    {
        bool s1, s2, s3;
        std::uint8_t flag1, flag2;
    };
    for (const Case c :
         {Case{true, true, true, 1, 1}, Case{false, true, false, 0, 1}, Case{false, false, true, 0, 0}}) {
        PowerSupplies(c.s1, c.s2, c.s3);
        // Health and valid flags are cleared before each case, so the step itself must set them
        // again and a leftover from the case before cannot pass.
        R().buses[1].lriHealth[13] = 0;
        for (int signal : {76, 77, 78, 79})
            Slot(R().buses[1], signal, 0).valid = 0;
        Step();
        EXPECT_EQ(Out().fmsOutputFlag1, c.flag1);
        EXPECT_EQ(Out().fmsOutputFlag2, c.flag2);
        EXPECT_EQ(R().buses[1].lriHealth[13], 1);
        for (int signal : {76, 77, 78, 79}) {
            EXPECT_EQ(Slot(R().buses[1], signal, 0).valid, 1) << signal;
            // The slots are valid even though they carry 0, so a receiver cannot take the zero for
            // a missing signal.
            EXPECT_DOUBLE_EQ(Slot(R().buses[1], signal, 0).GetDouble(), 0.0);
        }
    }
}

TEST_F(FmsSupplyTest, with_no_supply_the_unit_is_unhealthy_on_bus_3_and_its_cg_latches_clear_every_step)
{
    GearUpClean();
    SetFuel(bussignal::kCg, 34.3);
    // 6900 m is about 22640 ft, just above FL225, and climbing.
    Fly(6900.0, 5.0);
    Step();
    ASSERT_EQ(R().autoflight.aftTransferRequest, 1);

    PowerSupplies(false, false, false);
    // Health on bus 3 and the thrust limit flag are raised by hand to see the unpowered step take
    // them down.
    R().buses[2].lriHealth[13] = 1;
    R().autoflight.thrustLimitSet = 1;
    Fly(6900.0, 0.0); // level: only the climb latch keeps the request
    Step();
    EXPECT_EQ(R().buses[2].lriHealth[13], 0);
    EXPECT_EQ(R().autoflight.thrustLimitSet, 0);
    EXPECT_EQ(Out().fmsOutputFlag1, 0);
    EXPECT_EQ(Out().fmsOutputFlag2, 0);
    // The latches are cleared after the requests have been formed, so the aft request lasts
    // through this step and is gone one step later.
    EXPECT_EQ(R().autoflight.aftTransferRequest, 1); // cleared at the end of that step
    Step();
    EXPECT_EQ(R().autoflight.aftTransferRequest, 0);

    // The FL250 latch is cleared too: descending through FL245 asks for nothing.
    Fly(7700.0, 5.0);
    Step();
    // 7700 m is about 25260 ft and 7400 m about 24280 ft. With power this passage from above FL250
    // to below FL245 would raise the forward request.
    Fly(7400.0, -5.0);
    Step();
    EXPECT_EQ(R().autoflight.forwardTransferRequest, 0);
}

TEST_F(FmsCgTest, climbing_through_fl225_aft_of_the_target_raises_the_aft_request_until_the_cg_passes_34_9)
{
    GearUpClean();
    SetFuel(bussignal::kCg, 34.3);
    // The climb starts below FL225 to show that a centre of gravity of 34.3 alone does not raise
    // the request.
    Fly(22000.0 * Units::kFoot, 5.0);
    Step();
    EXPECT_EQ(R().autoflight.aftTransferRequest, 0);
    EXPECT_EQ(R().autoflight.aboveTransferAltitude, 0);
    Fly(22600.0 * Units::kFoot, 5.0);
    Step();
    EXPECT_EQ(R().autoflight.aftTransferRequest, 1);
    EXPECT_EQ(R().autoflight.forwardTransferRequest, 0);
    EXPECT_EQ(R().autoflight.aboveTransferAltitude, 1);

    struct Case
    {
        double cg;
        std::uint8_t aft;
    };
    // The cases run in order and share the latch. At exactly 34.9 the request still stands, 34.95
    // ends it, and going back to 34.6 does not bring it back.
    for (const Case c : {Case{34.6, 1}, Case{34.9, 1}, Case{34.95, 0}, Case{34.6, 0}}) {
        SetFuel(bussignal::kCg, c.cg);
        Step();
        EXPECT_EQ(R().autoflight.aftTransferRequest, c.aft) << c.cg;
    }
}

// Altitude, climb and centre of gravity all fit from the start. Only gear and slats change, and
// the request comes in the first step in which both are in.
TEST_F(FmsCgTest, no_aft_request_with_the_gear_down_or_the_slats_out)
{
    SetFuel(bussignal::kCg, 34.3);
    Fly(23000.0 * Units::kFoot, 5.0);
    Step();
    EXPECT_EQ(R().autoflight.aftTransferRequest, 0);
    GearUpClean();
    R().aircraftState.slatLeft = 0.2;
    Step();
    EXPECT_EQ(R().autoflight.aftTransferRequest, 0);
    R().aircraftState.slatLeft = 0.0;
    Step();
    EXPECT_EQ(R().autoflight.aftTransferRequest, 1);
}

TEST_F(FmsCgTest, descending_through_fl245_after_fl250_raises_the_forward_request_and_clears_the_climb_latch)
{
    GearUpClean();
    SetFuel(bussignal::kCg, 34.3);
    // A descent from below FL250 has not armed the forward request, so passing FL245 has no
    // effect.
    Fly(24600.0 * Units::kFoot, -5.0);
    Step();
    EXPECT_EQ(R().autoflight.forwardTransferRequest, 0); // never above FL250
    Fly(25500.0 * Units::kFoot, 5.0);
    Step();
    ASSERT_EQ(R().autoflight.aftTransferRequest, 1);
    // 24600 ft is between the two levels: armed and descending, but not yet below FL245.
    Fly(24600.0 * Units::kFoot, -5.0);
    Step();
    EXPECT_EQ(R().autoflight.forwardTransferRequest, 0);
    Fly(24400.0 * Units::kFoot, -5.0);
    Step();
    EXPECT_EQ(R().autoflight.forwardTransferRequest, 1);
    EXPECT_EQ(R().autoflight.aftTransferRequest, 0);
    // Level again below FL245: the aft request would need a new climb through FL225.
    Fly(24400.0 * Units::kFoot, 0.0);
    Step();
    EXPECT_EQ(R().autoflight.forwardTransferRequest, 0);
    EXPECT_EQ(R().autoflight.aftTransferRequest, 0);
}

// The command works on its own, with the gear down, no altitude and no centre of gravity given.
TEST_F(FmsCgTest, the_fmc_command_forces_the_forward_request)
{
    R().mcduFms.ilsInterceptWindow = 1;
    Step();
    EXPECT_EQ(R().autoflight.forwardTransferRequest, 1);
    EXPECT_EQ(R().autoflight.aftTransferRequest, 0);
}

TEST_F(FmsGuidanceTest, the_descent_flag_sets_below_550_ft_holds_and_clears_above_75_ft)
{
    R().autoflight.fmgsFlightPhase = 5;
    R().mcduFms.verticalDeviationValid = 1;
    struct Case
    {
        double feet;
        std::uint8_t flag;
    };
    // The sequence shows the gap between setting and clearing. At -300 ft the flag is 0 at first,
    // 1 after -600 has set it, and 0 again after -50 has cleared it.
    for (const Case c :
         {Case{-300.0, 0}, Case{-600.0, 1}, Case{-300.0, 1}, Case{-50.0, 0}, Case{-300.0, 0}}) {
        R().mcduFms.verticalDeviation = static_cast<float>(c.feet * Units::kFoot);
        Step();
        EXPECT_EQ(R().autoflight.fmsDescentFlag, c.flag) << c.feet;
    }
    R().mcduFms.verticalDeviation = static_cast<float>(-600.0 * Units::kFoot);
    Step();
    // Leaving phase 5 drops the flag and its latch, so on return -300 ft is not deep enough to set
    // it again.
    R().autoflight.fmgsFlightPhase = 4;
    Step();
    EXPECT_EQ(R().autoflight.fmsDescentFlag, 0);
    R().autoflight.fmgsFlightPhase = 5;
    R().mcduFms.verticalDeviation = static_cast<float>(-300.0 * Units::kFoot);
    Step();
    EXPECT_EQ(R().autoflight.fmsDescentFlag, 0); // the latch went with the phase
    // In a hold the flag is on even though the deviation is marked invalid.
    R().mcduFms.inHold = 1;
    R().mcduFms.verticalDeviationValid = 0;
    Step();
    EXPECT_EQ(R().autoflight.fmsDescentFlag, 1);
}

TEST_F(FmsGuidanceTest, the_deviation_scales_by_distance_to_the_reference_and_goes_on_bus_2)
{
    McduFmsExchangeArea& fms = R().mcduFms;
    fms.fmsCourseValid = 1;
    fms.fmsDeviationWanted = 1;
    fms.fmsCourse = 80.0f;
    struct Case
    {
        double metres;
        double deviation;
    };
    // The results fit 80 times the distance over 2000 m, limited to 80: 500 m gives 20, 1000 m
    // gives 40, and 4000 m stays at 80.
    for (const Case c : {Case{500.0, 20.0}, Case{1000.0, 40.0}, Case{4000.0, 80.0}}) {
        // The aircraft stays at latitude and longitude 0, so a pure latitude offset gives the
        // distance directly.
        fms.courseReferenceLatitude = c.metres / kMetresPerDegree; // due north of (0, 0)
        fms.courseReferenceLongitude = 0.0;
        Step();
        EXPECT_NEAR(R().autoflight.fmsDeviationOutput, c.deviation, 1e-3) << c.metres;
        EXPECT_DOUBLE_EQ(R().autoflight.fmsCourseOutput, 80.0);
        EXPECT_DOUBLE_EQ(Slot(R().buses[1], 81, 0).GetDouble(), R().autoflight.fmsDeviationOutput);
        EXPECT_DOUBLE_EQ(Slot(R().buses[1], 80, 0).GetDouble(), 80.0);
        EXPECT_EQ(Slot(R().buses[1], 80, 0).valid, 1);
        EXPECT_EQ(Slot(R().buses[1], 81, 0).valid, 1);
    }
    // Without the wish for a deviation that output alone goes to 0. Once the course is no longer
    // valid, the course goes to 0 as well and both bus slots become invalid.
    fms.fmsDeviationWanted = 0;
    Step();
    EXPECT_DOUBLE_EQ(R().autoflight.fmsDeviationOutput, 0.0);
    fms.fmsCourseValid = 0;
    Step();
    EXPECT_DOUBLE_EQ(R().autoflight.fmsCourseOutput, 0.0);
    EXPECT_EQ(Slot(R().buses[1], 80, 0).valid, 0);
    EXPECT_EQ(Slot(R().buses[1], 81, 0).valid, 0);
}

TEST_F(FmsGuidanceTest, the_fmc_outputs_reach_the_autoflight_copies_as_their_values)
{
    McduFmsExchangeArea& fms = R().mcduFms;
    fms.v1Output = 72.5f;
    fms.vrOutput = 75.0f;
    // 77.17 has no exact float value, so its copy is compared with a tolerance, while 72.5 and 75
    // are exact.
    fms.v2Output = 77.17f;
    fms.managedCas = 128.6f;
    fms.managedTas = 180.0f;
    fms.managedMach = 0.78f;
    fms.ilsInterceptPoint = 1;
    fms.ilsFlagsWritten = 1;
    fms.fromIsIlsIntercept = 1;
    fms.dirToUpdateCopy = 1;
    R().autoflight.fmgsFlightPhase = 4;
    Step();
    // A reference into the record, so the checks after the second step read the new values.
    const AutoflightInterfaceArea& af = R().autoflight;
    EXPECT_DOUBLE_EQ(af.v1, 72.5);
    EXPECT_DOUBLE_EQ(af.vr, 75.0);
    EXPECT_NEAR(af.v2, 77.17, 1e-5);
    EXPECT_FLOAT_EQ(af.greenDotSpeed, 128.6f);
    EXPECT_FLOAT_EQ(af.managedTasCopy, 180.0f);
    EXPECT_FLOAT_EQ(af.managedMachCopy, 0.78f);
    EXPECT_EQ(af.approachFlagA, 1);
    EXPECT_EQ(af.approachFlagB, 0);
    EXPECT_EQ(af.approachFlagC, 1);
    EXPECT_EQ(af.dirToUpdateFlag, 1);
    R().autoflight.fmgsFlightPhase = 6;
    // A negative speed is passed on as it is, without being turned into 0. The same step moves to
    // phase 6, which turns approachFlagB on.
    fms.v2Output = -1.0f;
    Step();
    EXPECT_EQ(af.approachFlagB, 1);
    EXPECT_DOUBLE_EQ(af.v2, -1.0);
}

TEST_F(FmsGuidanceTest, done_clears_the_cg_latches)
{
    GearUpClean();
    SetFuel(bussignal::kCg, 34.3);
    Fly(6900.0, 5.0);
    Step();
    ASSERT_EQ(R().autoflight.aftTransferRequest, 1);
    R().autoflight.fmgsFlightPhase = 8;
    // Level flight leaves the latch as the sole support of the request. Two steps are taken so
    // that a clearing at the end of the first one shows in the second.
    Fly(6900.0, 0.0);
    Step();
    Step();
    EXPECT_EQ(R().autoflight.aftTransferRequest, 0);
    // Phase 8 clears the latches without taking the unit off the bus, unlike the loss of all
    // supplies.
    EXPECT_EQ(R().buses[1].lriHealth[13], 1);
}

} // namespace
