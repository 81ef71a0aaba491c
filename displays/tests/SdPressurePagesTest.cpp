// The CAB PRESS, COND and DOOR/OXY pages of the SD: the cabin pressure statuses with their
// advisory latches and the blink, the family limits, and the page fields from the pressurisation,
// air-conditioning and door outputs.
#include "displays/tests/SdPageFixture.h"

#include <cstring>

namespace {

using namespace sdpages;

// These tests call the CAB PRESS, COND and DOOR/OXY page operations over one record and compare
// the page data with the inputs. The cabin pressure advisories are latches that carry over from
// call to call, so the step tables are sequences: moving, adding or removing a row can change the
// results after it. Blink, flight phase and aircraft type are inputs as well and are set wherever
// a case depends on them. The ground state on the door page is the exception to calling the page
// alone, since Update has to work it out first.
class PressurePages : public SdPage
{
protected:
    const SdCabPressPageData& press() { return sd().cabPressPage; }
};

TEST_F(PressurePages, cabin_altitude_advisory_pulses_with_the_blink_and_holds_down_to_8600_ft)
{
    struct Step
    {
        double altitude;
        bool blink;
        int status;
    };
    // In order: the latch sets above 2682.24 m, holds at 2650 m and at 2621.28 m, clears below it
    // and does not set again until above 2682.24 m; above 2910.84 m the status is red whatever
    // the blink.
    const Step steps[] = {{2600.0, true, 0},  {2682.24, true, 0}, {2700.0, true, 4},  {2700.0, false, 0},
                          {2700.0, true, 4},  {2650.0, true, 4},  {2621.28, true, 4}, {2621.0, true, 0},
                          {2650.0, true, 0},  {2910.84, true, 4}, {3000.0, true, 3},  {3000.0, false, 3},
                          {2800.0, false, 0}, {2800.0, true, 4}};
    // The same altitude can give two results: 2650.0 shows 4 after 2700.0 has set the latch, but 0
    // after 2621.0 has cleared it. A dark blink phase only hides the advisory, so 2700.0 goes 4,
    // 0, 4 without the latch being lost. Both upper limits are exclusive: 2682.24 does not set the
    // latch and 2910.84 is not yet red.
    for (const Step& step : steps) {
        state().cabinAltitude = step.altitude;
        SetBlink(step.blink);
        displays->SdCabPressPage();
        EXPECT_FLOAT_EQ(press().cabinAltitude.value, static_cast<float>(step.altitude));
        EXPECT_EQ(press().cabinAltitude.status, step.status) << step.altitude << " blink " << step.blink;
    }
}

TEST_F(PressurePages, differential_pressure_advisory_only_in_phase_7_and_amber_by_family)
{
    // The blink stays on for the whole test, so a set latch always reads as 4 and a 0 means that
    // it is clear.
    SetBlink(true);
    struct Step
    {
        double deltaP;
        int phase;
        int status;
    };
    // 12000 Pa outside phase 7 gives no advisory; in phase 7 the latch sets; above the advisory
    // level it follows the phase again; between 1.01 and 1.5 psi it holds, below 1.01 psi it
    // clears.
    const Step steps[] = {{12000.0, 6, 0}, {12000.0, 7, 4}, {12000.0, 6, 0}, {12000.0, 7, 4},
                          {8000.0, 6, 4},  {6963.6, 6, 4},  {6900.0, 6, 0},  {8000.0, 7, 0}};
    // The last step reads 0 although the phase is 7: 1.5 psi is about 10342 Pa, so 8000 Pa can
    // hold a latch that is already set but cannot set it. The fourth step sets the latch again so
    // that the 8000 Pa step in phase 6 has something to hold.
    for (const Step& step : steps) {
        state().cabinDeltaP = step.deltaP;
        rec().autoflight.ecamFlightPhase = step.phase;
        displays->SdCabPressPage();
        EXPECT_EQ(press().deltaP.status, step.status) << step.deltaP << " phase " << step.phase;
    }

    struct Limit
    {
        bool a320;
        double deltaP;
        int status;
    };
    const Limit limits[] = {{false, 61017.0, 0}, {false, 61100.0, 2}, {true, 58600.0, 0}, {true, 58700.0, 2},
                            {false, -2757.0, 0}, {false, -2800.0, 2}, {true, -2800.0, 2}};
    // Outside phase 7 these high pressures raise no advisory, so each row shows the amber limit
    // alone, as 0 or 2.
    rec().autoflight.ecamFlightPhase = 6;
    for (const Limit& limit : limits) {
        // Type 10 selects the A320 limits and type 8 the A330 ones. 58700 Pa is amber on the A320,
        // while 61017 Pa is still normal on the A330; at -2800 Pa both are amber.
        displays->SetAircraftType(limit.a320 ? 10 : 8);
        state().cabinDeltaP = limit.deltaP;
        displays->SdCabPressPage();
        EXPECT_EQ(press().deltaP.status, limit.status) << limit.deltaP << " a320 " << limit.a320;
    }
}

TEST_F(PressurePages, cabin_vertical_speed_latch_looks_at_climbs_and_the_amber_limit_by_family)
{
    struct Step
    {
        bool a320;
        double vs;
        bool blink;
        int status;
    };
    // A descent of 9.2 m/s is amber on the A330 only; a climb of 9.2 m/s sets the latch (both
    // families) and is amber on the A330; the A320 shows the advisory down to 8.128 m/s.
    const Step steps[] = {{false, -9.2, true, 2}, {true, -9.2, true, 0},  {false, 9.2, true, 2},
                          {false, 9.0, true, 4},  {false, 9.0, false, 0}, {false, 8.0, true, 0},
                          {true, 9.2, true, 4},   {true, 8.5, true, 4},   {true, 8.13, true, 4},
                          {true, 8.0, true, 0},   {true, 10.2, false, 2}, {true, -10.2, false, 2}};
    // The type changes between rows but the object stays the same. After 8.0 on the A330 has shown
    // 0, the A320 climb of 9.2 raises the advisory again, and 8.5 and 8.13 keep it until 8.0 drops
    // it.
    for (const Step& step : steps) {
        displays->SetAircraftType(step.a320 ? 10 : 8);
        state().cabinVerticalSpeed = step.vs;
        SetBlink(step.blink);
        displays->SdCabPressPage();
        // Amber wins over the advisory and ignores the blink: a climb of 9.2 reads 2 on the A330
        // but 4 on the A320, and 10.2 reads 2 with the blink off.
        EXPECT_EQ(press().cabinVs.status, step.status) << step.vs << " a320 " << step.a320;
    }
}

TEST_F(PressurePages, cab_press_page_copies_the_pressurisation_outputs)
{
    AircraftStateArea& st = state();
    st.landingElevation = 123.5;
    // The members of each pair get different values here and in the flags below, so an exchange of
    // side 1 and side 2 would fail.
    st.outflowValve1 = 0.25;
    st.outflowValve2 = 0.75;
    st.cabinPressStatus = 3;
    st.landingElevationAuto = 1;
    AirSystemFlags& air = rec().autoflight.airSystemFlags;
    air.pack1Flowing = 1;
    air.pack2Flowing = 0;
    air.cabinPressPowered = 1;
    air.safetyValveOpen = 1;
    air.outflowGroundVent1 = 0;
    air.outflowGroundVent2 = 1;
    air.cabinPress1Active = 1;
    air.cabinPress1Fault = 0;
    air.cabinPress2Active = 0;
    air.cabinPress2Fault = 1;

    displays->SdCabPressPage();
    EXPECT_EQ(sd().pageCode, 8);
    const SdCabPressPageData& p = press();
    EXPECT_FLOAT_EQ(p.landingElevation, 123.5f);
    EXPECT_FLOAT_EQ(p.outflowValve[0], 0.25f);
    EXPECT_FLOAT_EQ(p.outflowValve[1], 0.75f);
    EXPECT_EQ(p.outflowAuto, 3);
    // The page flag is the inverse of landingElevationAuto: 1 gives 0 here, and 0 gives 1 at the
    // end of the test.
    EXPECT_EQ(p.manualLandingElevation, 0);
    EXPECT_EQ(p.packFlow[0], 1);
    EXPECT_EQ(p.packFlow[1], 0);
    EXPECT_EQ(p.cabinPressPowered, 1);
    EXPECT_EQ(p.safetyValve, 1);
    // The ground vent flags appear under other names on the page: the first as extractValve, the
    // second as inletValve.
    EXPECT_EQ(p.extractValve, 0);
    EXPECT_EQ(p.inletValve, 1);
    EXPECT_EQ(p.system1Active, 1);
    EXPECT_EQ(p.system1Fault, 0);
    EXPECT_EQ(p.system2Active, 0);
    EXPECT_EQ(p.system2Fault, 1);

    st.landingElevationAuto = 0;
    displays->SetAircraftType(10);
    displays->SdCabPressPage();
    // The same operation serves both families; the page code changes from 8 to 31 once the A320 is
    // selected.
    EXPECT_EQ(sd().pageCode, 31);
    EXPECT_EQ(press().manualLandingElevation, 1);
}

TEST_F(PressurePages, cond_page_reads_minus_one_for_every_temperature_without_valid_data)
{
    EcsOutput& ecs = rec().autoflight.ecsOutput;
    for (int z = 0; z < 6; ++z)
        ecs.zoneTemperature[z] = 20.0 + z;
    // Nine entries feed the nine page zones one to one. The checks look at both ends: zone 8 has
    // 10 + 8 = 18 degrees and a trim valve at 50 + 8 = 58.
    for (int d = 0; d < 9; ++d) {
        ecs.ductTemperature[d] = 10.0 + d;
        ecs.trimValvePosition[d] = 50.0 + d;
    }
    ecs.hotAirValveState[0] = 1;
    ecs.hotAirValveState[1] = 7;
    ecs.hotAirValveState[2] = 2;

    ecs.zoneTemperaturesWritten = 1;
    displays->SdCondPage();
    EXPECT_EQ(sd().pageCode, 14);
    const SdCondPageData& page = sd().condPage;
    EXPECT_EQ(page.sourceValid, 1);
    EXPECT_FLOAT_EQ(page.compartmentTemperature[0], 20.0f);
    EXPECT_FLOAT_EQ(page.compartmentTemperature[5], 25.0f);
    EXPECT_FLOAT_EQ(page.zone[0].temperature, 10.0f);
    EXPECT_FLOAT_EQ(page.zone[8].temperature, 18.0f);
    EXPECT_FLOAT_EQ(page.zone[0].trimValve, 50.0f);
    EXPECT_FLOAT_EQ(page.zone[8].trimValve, 58.0f);
    EXPECT_EQ(page.hotAirValve1State, 1);
    EXPECT_EQ(page.hotAirValve2State, 7);
    EXPECT_EQ(page.crossfeedValveState, 2);

    // Only the validity flag is cleared; the temperatures stay in the record. The -1 values must
    // therefore come from the page, which neither shows the old inputs nor keeps its last output.
    ecs.zoneTemperaturesWritten = 0;
    displays->SdCondPage();
    EXPECT_EQ(page.sourceValid, 0);
    for (float t : page.compartmentTemperature)
        EXPECT_FLOAT_EQ(t, -1.0f);
    for (const SdCondZone& zone : page.zone) {
        EXPECT_FLOAT_EQ(zone.temperature, -1.0f);
        EXPECT_FLOAT_EQ(zone.trimValve, -1.0f);
    }
    // The valve states are copied whatever the validity.
    EXPECT_EQ(page.hotAirValve2State, 7);
}

TEST_F(PressurePages, cond_page_hot_air_supply_normal_below_300_degrees_and_above_4_psi)
{
    BleedSideMonitor* monitors = rec().autoflight.bleedSideMonitor;
    // The values sit right at the limits. 299.9 is normal and 300.0 is not, so the temperature
    // limit is exclusive. The two pressures are only 0.2 Pa apart, so the page's limit must fall
    // between 27578.5 and 27578.7; a slightly different psi factor could break this test.
    monitors[0] = {299.9f, 27578.7f, 0, 0, {}};
    monitors[1] = {300.0f, 27578.5f, 0, 0, {}};
    EcsOutput& ecs = rec().autoflight.ecsOutput;
    ecs.hotAirSupplied1 = 1;
    ecs.hotAirSupplied2 = 0;
    rec().autoflight.airSystemFlags.pack1Flowing = 1;

    struct Selector
    {
        std::int32_t position;
        std::uint8_t open, closed, one;
    };
    // Only the exact positions 7, 0 and 1 raise a flag, one each. Position 4 raises none, which
    // rules out a range test such as "above 1 is open".
    const Selector selectors[] = {{7, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 1}, {4, 0, 0, 0}};
    for (const Selector& c : selectors) {
        rec().panels.zone7Step = c.position;
        displays->SdCondPage();
        const SdCondPageData& page = sd().condPage;
        EXPECT_EQ(page.coldValveOpen, c.open) << c.position;
        EXPECT_EQ(page.coldValveClosed, c.closed) << c.position;
        EXPECT_EQ(page.cabinSelectorOne, c.one) << c.position;
    }
    // The page now holds the result for selector position 4; the supply inputs were the same for
    // every position.
    const SdCondPageData& page = sd().condPage;
    EXPECT_FLOAT_EQ(page.hotAir[0].temperature, 299.9f);
    EXPECT_FLOAT_EQ(page.hotAir[0].pressure, 27578.7f);
    EXPECT_EQ(page.hotAir[0].temperatureNormal, 1);
    EXPECT_EQ(page.hotAir[0].pressureNormal, 1);
    EXPECT_EQ(page.hotAir[1].temperatureNormal, 0);
    EXPECT_EQ(page.hotAir[1].pressureNormal, 0);
    EXPECT_EQ(page.leftManifoldNormal, 1);
    EXPECT_EQ(page.rightManifoldNormal, 0);
    // Reads 1 with pack 1 flowing and pack 2 not.
    EXPECT_EQ(page.coldAirNormal, 1);
}

TEST_F(PressurePages, door_page_copies_each_doors_flags_and_the_ground_state)
{
    // More digits than a float can hold, so the exact comparison below fails if the value passes
    // through a float on its way to the page.
    state().cabinVerticalSpeed = -1.234567890123;
    rec().options.cockpitOxygen[0] = 1850;
    // A negative quantity must arrive as it is, neither clamped to zero nor turned into an
    // unsigned number.
    rec().options.cockpitOxygen[1] = -3;
    rec().options.cockpitOxygenNormal = 1;
    // Doors 0, 3, 6 and 9 are open, and 1, 5 and 9 have the slide flag. The patterns differ, so
    // swapped columns or a shifted index would fail; door 9 has both flags set.
    for (int i = 0; i < 12; ++i) {
        rec().autoflight.doorFlags[i][0] = i % 3 == 0 ? 1 : 0;
        rec().autoflight.doorFlags[i][1] = i % 4 == 1 ? 1 : 0;
    }
    displays->SdDoorPage();
    EXPECT_EQ(sd().pageCode, 15);
    const SdDoorPageData& page = sd().doorPage;
    EXPECT_EQ(page.cabinVs, -1.234567890123); // the double unchanged
    EXPECT_EQ(page.cockpitOxygen[0], 1850);
    EXPECT_EQ(page.cockpitOxygen[1], -3);
    EXPECT_EQ(page.oxyNormal, 1);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(page.doorOpen[i], i % 3 == 0 ? 1 : 0) << i;
        EXPECT_EQ(page.doorSlide[i], i % 4 == 1 ? 1 : 0) << i;
    }
    // No Update has run in this test yet, and the record's gear flags are still zero.
    EXPECT_EQ(page.onGround, 0);

    // On the ground with all three gear flags: the step's ground state.
    state().onGround = state().weightOnWheels1 = state().weightOnWheels2 = 1;
    // The door page takes the ground state that Update works out, so Update must come first;
    // setting the flags and calling only the page would not be enough.
    displays->Update(kStep);
    displays->SdDoorPage();
    EXPECT_EQ(page.onGround, 1);
    // Losing one of the three flags is enough to end the ground state, even though onGround itself
    // is still set.
    state().weightOnWheels2 = 0;
    displays->Update(kStep);
    displays->SdDoorPage();
    EXPECT_EQ(page.onGround, 0);
}

} // namespace
