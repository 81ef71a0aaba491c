// The WHEEL, F/CTL and C/B pages of the SD: brake and tyre statuses with the hottest wheel, the
// gear codes by the last settled state, the spoilers by hydraulics, commands and computers, the
// surface positions as fractions of travel, the hydraulic letters and the circuit breakers.
#include "core/BusSignals.h"
#include "core/InopSystem.h"
#include "displays/tests/SdPageFixture.h"

#include <cstring>
#include <string>

namespace {

using namespace sdpages;

class WheelFctlPages : public SdPage
{
protected:
    // Starts each test with every hydraulic system at 200, above the limit of 100, and every
    // computer in state 4, the operating one. A test therefore lowers just the input it examines,
    // and a lost spoiler or letter can be traced to that one change.
    WheelFctlPages()
    {
        for (HydSystemOutput& system : state().hydSystemOutputs)
            system.pressure = 200.0;
        for (FlightComputerStatus& computer : state().flightComputers)
            computer.state = 4;
    }
    // Both accessors return references into the output block, not copies. The page data also shows
    // through pageData: filling pageData with 0x5A is later read back as wheel().spoilers[10].
    // Read a page after its own operation has run, because a held reference shows whatever was
    // written last.
    const SdWheelPageData& wheel() { return sd().wheelPage; }
    const SdFctlPageData& fctl() { return sd().fctlPage; }
    // The spoilers' extended and available bytes as two strings of twelve digits.
    static std::string Extended(const SdSpoilerPair* pairs)
    {
        // Digit k of the string is spoiler index k, so "011110000000" means 1 to 4. A byte other
        // than 0 or 1 turns into another character and fails the comparison instead of passing as
        // true.
        std::string s;
        for (int k = 0; k < 12; ++k)
            s += static_cast<char>('0' + pairs[k].extended);
        return s;
    }
    static std::string Available(const SdSpoilerPair* pairs)
    {
        std::string s;
        for (int k = 0; k < 12; ++k)
            s += static_cast<char>('0' + pairs[k].available);
        return s;
    }
};

TEST_F(WheelFctlPages, brake_temperature_and_tyre_pressure_statuses_at_their_limits)
{
    struct Case
    {
        double temperature;
        int temperatureStatus;
        double pressure;
        int pressureStatus;
    };
    // The pairs sit on both sides of each limit. Temperature gives 3 above 400, 2 above 300 up to
    // and including 400, and 0 at 300 or below. Pressure gives 0 from 303975 to 2026500 with both
    // ends included, and 2 outside, so 303974.9 and 2026500.1 already read 2.
    const Case cases[] = {{400.1, 3, 303975.0, 0},  {400.0, 2, 303974.9, 2}, {300.1, 2, 2026500.0, 0},
                          {300.0, 0, 2026500.1, 2}, {20.0, 0, 0.0, 2},       {350.0, 2, 1200000.0, 0}};
    for (int w = 0; w < 6; ++w) {
        state().wheelOutputs[w].brakeTemperature = cases[w].temperature;
        state().wheelOutputs[w].tyrePressure = cases[w].pressure;
        // Just one wheel brakes, so a flag written to the wrong wheel shows up.
        state().wheelOutputs[w].brakesApplied = w == 2 ? 1 : 0;
    }
    displays->SdWheelPage();
    EXPECT_EQ(sd().pageCode, 16);
    for (int w = 0; w < 6; ++w) {
        const SdWheelBlock& block = wheel().wheels[w];
        EXPECT_FLOAT_EQ(block.brakeTemperature.value, static_cast<float>(cases[w].temperature));
        EXPECT_EQ(block.brakeTemperature.status, cases[w].temperatureStatus) << cases[w].temperature;
        EXPECT_FLOAT_EQ(block.tyrePressure.value, static_cast<float>(cases[w].pressure));
        EXPECT_EQ(block.tyrePressure.status, cases[w].pressureStatus) << cases[w].pressure;
        EXPECT_EQ(block.brakesApplied, w == 2 ? 1 : 0);
    }
}

TEST_F(WheelFctlPages, the_hottest_wheel_above_100_degrees_is_marked_once)
{
    struct Case
    {
        double temperatures[10];
        int marked; // -1: none
    };
    // The mark needs more than 100: ten wheels at exactly 100 leave none marked, while 100.5 is
    // enough. The cases run on one display, so the second case also proves that the mark set on
    // wheel 2 by the first is cleared again.
    const Case cases[] = {
        {{50, 60, 350, 70, 80, 90, 100, 20, 30, 40}, 2},
        {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, -1},
        {{10, 150, 20, 150, 0, 0, 0, 0, 0, 0}, 1}, // a tie goes to the lower index
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 100.5}, 9},
    };
    for (const Case& c : cases) {
        for (int w = 0; w < 10; ++w)
            state().wheelOutputs[w].brakeTemperature = c.temperatures[w];
        displays->SdWheelPage();
        for (int w = 0; w < 10; ++w)
            EXPECT_EQ(wheel().wheels[w].hottest, w == c.marked ? 1 : 0)
                << "wheel " << w << " case " << c.marked;
    }
}

TEST_F(WheelFctlPages, gear_in_transit_reads_by_its_last_settled_state)
{
    struct Step
    {
        std::int32_t state;
        int code;
    };
    // Transit from up (or before any settled state) is 3, from down 1.
    const Step steps[] = {{2, 3}, {0, 0}, {2, 1}, {2, 1}, {1, 2}, {2, 3}, {0, 0}, {9, 0}, {2, 1}};
    for (const Step& step : steps) {
        state().landingGear[1].state = step.state;
        displays->SdWheelPage();
        EXPECT_EQ(wheel().gearPosition[1], step.code) << step.state;
        EXPECT_EQ(wheel().doorPosition[1], step.code) << step.state;
    }
    // Each gear keeps its own settled state: gear 0 stayed at state 0 throughout.
    EXPECT_EQ(wheel().gearPosition[0], 0);
    state().landingGear[0].state = 2;
    state().landingGear[2].state = 1;
    // Gear 2 has to be seen at state 1 by a page call before it moves, because the settled state
    // is picked up when the page runs. Gear 0 stays in transit over all three calls and must still
    // read 1, so a transit does not replace the settled state it is judged by.
    displays->SdWheelPage();
    displays->SdWheelPage();
    state().landingGear[2].state = 2;
    displays->SdWheelPage();
    EXPECT_EQ(wheel().gearPosition[0], 1);
    EXPECT_EQ(wheel().gearPosition[2], 3);
}

TEST_F(WheelFctlPages, autobrake_code_and_brake_flags)
{
    struct Case
    {
        std::int32_t mode;
        int code;
    };
    // A mode without a code leaves the code of the previous step.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {1, 1}, {7, 1}, {-1, 1}, {0, 0}};
    for (const Case& c : cases) {
        state().autoBrakeMode = c.mode;
        displays->SdWheelPage();
        EXPECT_EQ(wheel().autobrakeMode, c.code) << c.mode;
    }

    AircraftStateArea& st = state();
    // Neighbouring inputs get different values, so a flag wired to the wrong input fails. Low
    // pressure A drives the anti-skid flag and low pressure B the normal brake flag.
    st.autoBrakeActive = 1;
    st.steeringFault = 1;
    st.gearComputerFault = 0;
    st.brakePressureLowA = 1;
    st.brakePressureLowB = 0;
    st.autoBrakeMode = 4;
    displays->SdWheelPage();
    EXPECT_EQ(wheel().autoBrakeGreen, 1);
    EXPECT_EQ(wheel().nwStrgAmber, 1);
    EXPECT_EQ(wheel().lgCtlAmber, 0);
    EXPECT_EQ(wheel().antiSkidAmber, 1);
    EXPECT_EQ(wheel().normBrkAmber, 0);
    EXPECT_EQ(wheel().alwaysZero, 0);
    EXPECT_EQ(wheel().normBrkGreen, 0); // in the air

    st.onGround = st.weightOnWheels1 = st.weightOnWheels2 = 1;
    // The three ground flags pass through one Update before the page is read. The later changes of
    // pressure and mode show with the page operation alone. Normal braking is green here on the
    // ground with mode 4 and pressure B not low; dropping any one of these in turn gives 0.
    displays->Update(kStep);
    displays->SdWheelPage();
    EXPECT_EQ(wheel().normBrkGreen, 1);
    st.brakePressureLowB = 1;
    displays->SdWheelPage();
    EXPECT_EQ(wheel().normBrkGreen, 0);
    EXPECT_EQ(wheel().normBrkAmber, 1);
    st.brakePressureLowB = 0;
    st.autoBrakeMode = 2;
    displays->SdWheelPage();
    EXPECT_EQ(wheel().normBrkGreen, 0);
}

TEST_F(WheelFctlPages, spoilers_follow_the_commands_the_hydraulics_and_the_computers)
{
    struct Case
    {
        double commandA, commandB;
        std::int32_t inhibit;
        const char* extended;
    };
    // Group 0: spoilers 1 to 4; group 1: 7 to 10; group 2 never alone.
    const Case cases[] = {
        {1.1, 1.1, 0, "111111111111"}, {1.1, 1.1, 1, "011110000000"}, {0.6, 0.0, 0, "011110000000"},
        {1.0, 1.1, 0, "011110000000"}, {0.5, 0.6, 0, "000000011110"}, {0.5, 0.5, 0, "000000000000"},
        {0.0, 1.1, 3, "000000011110"},
    };
    for (const Case& c : cases) {
        state().spoilerLeft = c.commandA;
        state().spoilerRight = c.commandB;
        rec().panels.speedBrakeLever = c.inhibit;
        displays->SdWheelPage();
        EXPECT_EQ(Extended(wheel().spoilers), c.extended)
            << c.commandA << " " << c.commandB << " " << c.inhibit;
        // Availability ignores the commands and the lever: with pressure and computers present it
        // stays at twelve ones even while no spoiler is extended.
        EXPECT_EQ(Available(wheel().spoilers), "111111111111");
    }

    // Low green pressure takes spoilers 1, 5, 6 and 10; computer 2 (PRIM 3) not operating takes
    // the availability of 4 to 7 but not their extension.
    state().spoilerLeft = state().spoilerRight = 1.1;
    rec().panels.speedBrakeLever = 0;
    state().hydSystemOutputs[0].pressure = 99.0;
    state().flightComputers[2].state = 3;
    displays->SdWheelPage();
    EXPECT_EQ(Extended(wheel().spoilers), "101110011101");
    EXPECT_EQ(Available(wheel().spoilers), "101100001101");
    // Green and computer 2 are restored first, so the four zeros in the next string come from blue
    // alone. Spoilers 0, 2, 9 and 11 run on yellow and stay extended at exactly 100.
    state().hydSystemOutputs[0].pressure = 200.0;
    state().hydSystemOutputs[1].pressure = 50.0;  // blue: 3, 4, 7, 8
    state().hydSystemOutputs[2].pressure = 100.0; // yellow at 100 still counts
    state().flightComputers[2].state = 4;
    displays->SdWheelPage();
    EXPECT_EQ(Extended(wheel().spoilers), "111001100111");

    // The F/CTL page writes the same pairs at its own place.
    displays->SdFctlPage();
    EXPECT_EQ(sd().pageCode, 17);
    EXPECT_EQ(Extended(fctl().spoilerPanel), "111001100111");
    EXPECT_EQ(Available(fctl().spoilerPanel), "111001100111");
}

TEST_F(WheelFctlPages, a320_spoilers_use_the_a320_hydraulics_computers_and_speed_brake_lever)
{
    SystemDisplayDataArea& systems = rec().systemDisplay;
    // The A320 inputs are separate fields of the record. If the A330 ones leaked in, the zero
    // pressures would empty both strings and the lever at 1 would block the full extension.
    systems.a320GreenPressure = systems.a320BluePressure = systems.a320YellowPressure = 200.0;
    for (FlightComputerStatus& computer : state().a320Computers)
        computer.state = 4;
    // The A330 inputs say otherwise, and must not count.
    for (HydSystemOutput& system : state().hydSystemOutputs)
        system.pressure = 0.0;
    rec().panels.speedBrakeLever = 1;
    // The fill makes bytes that the operation does not write recognisable, which the check of the
    // eleventh pair relies on.
    std::memset(sd().pageData, 0x5A, sizeof(sd().pageData));

    state().spoilerLeft = state().spoilerRight = 1.1;
    // The argument picks the destination: true writes the pairs of the WHEEL page, false those of
    // the F/CTL page. The checks below switch accessor together with it.
    displays->SdSpoilersA320(true);
    EXPECT_EQ(Extended(wheel().spoilers).substr(0, 10), "1111111111");
    EXPECT_EQ(Available(wheel().spoilers).substr(0, 10), "1111111111");
    // Only ten pairs: the eleventh keeps what was there.
    EXPECT_EQ(wheel().spoilers[10].extended, 0x5A);

    // Group 1 is spoilers 6 to 9; the A320 lever inhibits the full extension.
    rec().a320Cockpit.speedBrakeLever = 1;
    displays->SdSpoilersA320(true);
    EXPECT_EQ(Extended(wheel().spoilers).substr(0, 10), "0111100000");
    // With the left command gone and the right still at 1.1, the choice falls to group 1, which
    // here is one place lower than on the twelve-spoiler layout.
    state().spoilerLeft = 0.0;
    displays->SdSpoilersA320(false);
    EXPECT_EQ(Extended(fctl().spoilerPanel).substr(0, 10), "0000001111");

    // Yellow (at +106088) takes 0, 2 and 9; the record's SEC 3 (computer 2) takes 4 to 6.
    rec().a320Cockpit.speedBrakeLever = 0;
    state().spoilerLeft = 1.1;
    systems.a320YellowPressure = 50.0;
    // As with the other aircraft, a computer out of state 4 removes availability but not
    // extension: 4, 5 and 6 read 1 in the first string and 0 in the second. The low yellow
    // pressure clears 0, 2 and 9 in both.
    state().a320Computers[4].state = 3;
    displays->SdSpoilersA320(false);
    EXPECT_EQ(Extended(fctl().spoilerPanel).substr(0, 10), "0101111110");
    EXPECT_EQ(Available(fctl().spoilerPanel).substr(0, 10), "0101000110");
}

TEST_F(WheelFctlPages, surfaces_are_fractions_of_their_travel_and_0_75_without_a_signal)
{
    // The elevator and the right aileron turn the sign: -12.5 / 25 gives 0.5 and 14 / 28 gives
    // -0.5 on the right. The outer aileron takes three quarters of the inner one, 0.5 * 0.75 =
    // 0.375. The rudder's 33 / 30 = 1.1 is cut to 1. The travel limit is 15 / 30 = 0.5, and a trim
    // of -6 becomes 6 / 30 = 0.2.
    PutSurface(bussignal::kElevatorSurface, -12.5); // elevator, 25 degrees each way
    PutSurface(bussignal::kAileronSurface, 14.0);   // aileron, 28
    PutSurface(bussignal::kRudderSurface, 33.0);    // rudder, 30: clamped
    PutSurface(bussignal::kStabPosition, -2.5);     // stabiliser as read
    state().rudderTravelLimit = 15.0;
    state().rudderTrimWhole = -6;
    displays->SdFctlPage();
    const SdFctlPageData& p = fctl();
    EXPECT_FLOAT_EQ(p.leftElevator.position, 0.5f);
    EXPECT_FLOAT_EQ(p.rightElevator.position, 0.5f);
    EXPECT_FLOAT_EQ(p.leftAileron.position, 0.5f);
    EXPECT_FLOAT_EQ(p.leftOuterAileron.position, 0.375f);
    EXPECT_FLOAT_EQ(p.rightAileron.position, -0.5f);
    EXPECT_FLOAT_EQ(p.rightOuterAileron.position, -0.375f);
    EXPECT_FLOAT_EQ(p.rudder.position, 1.0f);
    EXPECT_FLOAT_EQ(p.pitchTrim.position, -2.5f);
    EXPECT_FLOAT_EQ(p.rudderTravelLimit, 0.5f);
    EXPECT_FLOAT_EQ(p.rudderTrim, 0.2f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.surfaceOk[i], 1) << i;
    EXPECT_EQ(p.rudderOk, 1);
    EXPECT_EQ(p.pitchTrimOk, 1);

    // The invalid signals carry a usable 5.0, so any trace of it in the results would show that
    // validity was ignored. The outer ailerons take 0.75 directly, not three quarters of it, while
    // rudder and pitch trim fall back to 0. The reference p still sees the new page.
    PutSurface(bussignal::kElevatorSurface, 5.0, false);
    PutSurface(bussignal::kAileronSurface, 5.0, false);
    PutSurface(bussignal::kRudderSurface, 5.0, false);
    PutSurface(bussignal::kStabPosition, 5.0, false);
    displays->SdFctlPage();
    EXPECT_FLOAT_EQ(p.leftElevator.position, 0.75f);
    EXPECT_FLOAT_EQ(p.rightElevator.position, 0.75f);
    EXPECT_FLOAT_EQ(p.leftAileron.position, 0.75f);
    EXPECT_FLOAT_EQ(p.leftOuterAileron.position, 0.75f);
    EXPECT_FLOAT_EQ(p.rightAileron.position, 0.75f);
    EXPECT_FLOAT_EQ(p.rightOuterAileron.position, 0.75f);
    EXPECT_FLOAT_EQ(p.rudder.position, 0.0f);
    EXPECT_FLOAT_EQ(p.pitchTrim.position, 0.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.surfaceOk[i], 0) << i;
    EXPECT_EQ(p.rudderOk, 0);
    EXPECT_EQ(p.pitchTrimOk, 0);
}

TEST_F(WheelFctlPages, outer_ailerons_lock_out_at_speed_in_a_flying_law)
{
    PutSurface(bussignal::kAileronSurface, 14.0);
    struct Case
    {
        bool law;
        double cas;
        bool casValid;
        int flapSetting; // 0: no flap signal
        bool lockedOut;
    };
    // Lockout needs the law flag, a valid airspeed and enough speed for the flap setting. Without
    // a flap signal, or at setting 1, 155 locks out; 154 without the signal and 100 at setting 1
    // do not. At setting 3 the limit is lower: 100 locks out and 97 does not. The last two rows
    // remove the law and the validity at 200, where speed alone would lock out.
    const Case cases[] = {
        {true, 155.0, true, 0, true},   {true, 154.0, true, 0, false},  {true, 155.0, true, 1, true},
        {true, 100.0, true, 1, false},  {true, 100.0, true, 3, true},   {true, 97.0, true, 3, false},
        {false, 200.0, true, 3, false}, {true, 200.0, false, 3, false},
    };
    for (const Case& c : cases) {
        state().controlLawFlags[1] = c.law ? 1 : 0;
        s.Put1(bussignal::kVcas, busscript::kAdc1, c.cas, c.casValid);
        if (c.flapSetting > 0) {
            const std::int32_t setting = c.flapSetting;
            s.bus3.SetLriStatus(1, 34);
            s.bus3.SetSource(bussignal::kFlapSetting, 0, 34);
            s.bus3.PutSignal(bussignal::kFlapSetting, &setting, KWP0001_02_ArincBus::kTypeInteger, 34, 0, 1);
        } else {
            // Clears a flap signal left by an earlier row, so rows without one do not depend on
            // their place in the table.
            s.bus3.SetSignalValid(bussignal::kFlapSetting, 0, 34, 0);
        }
        displays->SdFctlPage();
        const float outer = c.lockedOut ? 0.0f : 0.375f;
        EXPECT_FLOAT_EQ(fctl().leftOuterAileron.position, outer) << c.cas << " flap " << c.flapSetting;
        EXPECT_FLOAT_EQ(fctl().rightOuterAileron.position, -outer) << c.cas << " flap " << c.flapSetting;
        // The inner aileron keeps 0.5 in every row: lockout centres the outer surfaces and nothing
        // else.
        EXPECT_FLOAT_EQ(fctl().leftAileron.position, 0.5f);
    }
}

TEST_F(WheelFctlPages, hydraulic_letters_are_lower_case_for_a_system_at_or_below_100)
{
    displays->SdFctlPage();
    const SdFctlPageData& p = fctl();
    EXPECT_STREQ(p.leftElevator.systems, "BG");
    EXPECT_STREQ(p.rightElevator.systems, "GY");
    EXPECT_STREQ(p.leftAileron.systems, "YG");
    EXPECT_STREQ(p.leftOuterAileron.systems, "GB");
    EXPECT_STREQ(p.rightAileron.systems, "YG");
    EXPECT_STREQ(p.rightOuterAileron.systems, "GB");
    EXPECT_STREQ(p.pitchTrim.systems, "BYG");
    EXPECT_STREQ(p.rudder.systems, "GBY");
    // Comparing four bytes by length includes the terminator, which a plain string comparison
    // would not show as a difference in content.
    EXPECT_EQ(std::string(p.spoilerSystems, 4), std::string("GBY\0", 4));
    EXPECT_EQ(p.leftElevator.systems[3], 0);

    state().hydSystemOutputs[0].pressure = 99.0;
    // The limits differ at exactly 100: the letter for yellow goes lower case, but its spoilers
    // stay available, as the last check of this test shows.
    state().hydSystemOutputs[2].pressure = 100.0;
    displays->SdFctlPage();
    EXPECT_STREQ(p.leftElevator.systems, "Bg");
    EXPECT_STREQ(p.rightElevator.systems, "gy");
    EXPECT_STREQ(p.leftAileron.systems, "yg");
    EXPECT_STREQ(p.leftOuterAileron.systems, "gB");
    EXPECT_STREQ(p.rightAileron.systems, "yg");
    EXPECT_STREQ(p.rightOuterAileron.systems, "gB");
    EXPECT_STREQ(p.pitchTrim.systems, "Byg");
    EXPECT_STREQ(p.rudder.systems, "gBy");
    EXPECT_EQ(std::string(p.spoilerSystems, 4), std::string("gBy\0", 4));
    EXPECT_EQ(Available(p.spoilerPanel), "101110011101");
}

TEST_F(WheelFctlPages, a_computer_is_healthy_with_its_bus_source_and_its_operating_state)
{
    // Bus 4 needs these sources healthy before any computer can read as healthy, even though the
    // constructor has put them all in state 4.
    for (int lri : {7, 8, 9})
        bus4.SetLriStatus(1, lri);
    displays->SdFctlPage();
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(fctl().computerOk[c], 1) << c;

    // Two separate losses in one step: state 5 takes computer 3, and the lost LRI 9 takes computer
    // 2. Computers 0, 1 and 4 must stay healthy.
    state().flightComputers[3].state = 5;
    bus4.SetLriStatus(0, 9);
    displays->SdFctlPage();
    const std::uint8_t expected[5] = {1, 1, 0, 0, 1};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(fctl().computerOk[c], expected[c]) << c;

    // SEC 2 shares LRI 8 with PRIM 2.
    bus4.SetLriStatus(0, 8);
    displays->SdFctlPage();
    EXPECT_EQ(fctl().computerOk[1], 0);
    EXPECT_EQ(fctl().computerOk[4], 0);
}

TEST_F(WheelFctlPages, cb_page_copies_the_tripped_breaker_table_as_it_stands)
{
    InopSystem inop(s.record.get());
    inop.AddStatusText("HYD G ENG1 PUMP", "C5", 11);
    inop.AddStatusText("FUEL PUMP 3", "D12", 42);
    // A line written by a peer program without terminators is copied as it stands.
    std::memset(rec().systemStatus.statusTexts[9].text, 'X', sizeof(rec().systemStatus.statusTexts[9].text));
    // The fill marks where the copy ends. A copy shorter than 400 bytes fails the memcmp, and a
    // longer one overwrites byte 400.
    std::memset(sd().pageData, 0x5A, sizeof(sd().pageData));

    displays->SdCbPage();
    EXPECT_EQ(sd().pageCode, 12);
    EXPECT_EQ(std::memcmp(sd().cbPage.entries, rec().systemStatus.statusTexts, 400), 0);
    EXPECT_STREQ(sd().cbPage.entries[0].text, "HYD G ENG1 PUMP");
    EXPECT_STREQ(sd().cbPage.entries[1].shortText, "D12");
    EXPECT_EQ(sd().cbPage.entries[1].key, 42);
    // The bytes after the table belong to other pages.
    EXPECT_EQ(sd().pageData[400], 0x5A);
}

} // namespace
