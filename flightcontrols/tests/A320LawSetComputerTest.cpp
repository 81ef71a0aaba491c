/*
 * Runs the A320 computer through its host cycle against a shared record and checks the law it
 * selects, its mode weights, its commands and its trim. The fixture puts sensor values on bus 1
 * and flap and slat positions on bus 3, as the source units would. Step makes the calls in their
 * required order and Run repeats it for a given time, while Reconfigure stops once the laws are
 * selected. Timers, latches and weights carry over between steps, so many tests first fly or stand
 * for a set time to reach the state they check.
 */
#include "flightcontrols/a320/CElacSec.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kDt = 1.0 / 60.0;

TEST(A320LawSetComputer, built_and_destroyed_without_being_attached_it_gives_the_stall_speeds)
{
    auto computer = std::make_unique<CElacSec>();
    EXPECT_NEAR(computer->StallSpeed(20, 64000), 51.547, 5e-4);
    EXPECT_NEAR(computer->StallSpeed(40, 25000), 69 * Units::kKnotAlphaSpeedsLegacy, 1e-9);
    EXPECT_NEAR(computer->StallSpeed(40, 120000), 124 * Units::kKnotAlphaSpeedsLegacy, 1e-9);
    // Before Attach the number is NoComputer and the pitch law is 5. The calls further down must
    // leave that law as it is.
    EXPECT_EQ(computer->GetComputerNumber(), CElacSec::NoComputer);
    EXPECT_EQ(computer->GetPitchLaw(), 5);
    EXPECT_FALSE(computer->IsInterfaceReady());
    double block[kAlphaSpeedCount];
    computer->CopyAlphaSpeeds(block);
    EXPECT_DOUBLE_EQ(block[4], -1.0);
    computer->ResetAlphaSpeeds();
    EXPECT_NEAR(computer->StallSpeed(20, 64000), 51.547, 5e-4);
    // Unattached, the operations read nothing and change no record.
    computer->ReadInputs(kDt);
    computer->UpdateHydraulics();
    computer->ReadAutopilot();
    computer->ReconfigureLaws();
    computer->StabTrimControl(kDt);
    computer->ComputeAlphaSpeeds();
    EXPECT_EQ(computer->GetPitchLaw(), 5);
    computer.reset();
}

// Hosts the computer as its State and lifecycle give: attached to a record and a shared block,
// with its sensors written on the buses as the IRS, air-data computers, radio altimeter and
// slat/flap computers would.
class A320Host : public ::testing::Test
{
protected:
    // The defaults describe a level aircraft at 100 m/s with the radio altitude at 0. A test sets
    // only what differs, and writing a default-constructed Sensors goes back to them.
    struct Sensors
    {
        double pitch = 0.0;
        double bank = 0.0;
        double q = 0.0;
        double p = 0.0;
        double r = 0.0;
        double vcas = 100.0;
        double mach = 0.3;
        double radioAltitude = 0.0;
        bool raValid = true;
        bool machValid = true;
    };

    void SetUp() override
    {
        computer.Attach(0, record.get(), &block);
        computer.SetComputerNumber(CElacSec::Elac1);
        computer.SetAircraftType(10);
        // Slot 0 of the inertial signals comes from LRI 4, the air data from LRI 1 and the radio
        // altitude from LRI 58. Write must name the same units when it puts values on the bus.
        for (int signal : {13, 21, 22, 24, 25, 26}) {
            bus1.SetSource(signal, 0, 4);
        }
        for (int signal : {41, 43, 44}) {
            bus1.SetSource(signal, 0, 1);
        }
        bus1.SetSource(bussignal::kRadioAltitude, 0, 58);
        // A signal counts only while its source unit is healthy, so every unit used starts
        // healthy. The failure tests then take units away through this status.
        for (int lri : {1, 2, 3, 4, 5, 6, 58}) {
            bus1.SetLriStatus(1, lri);
        }
        for (int signal : {51, 52, 53, 54}) {
            bus3.SetSource(signal, 0, 34);
        }
        bus3.SetLriStatus(1, 34);
        SetFlaps(0.0, 0.0);

        auto& display = record->systemDisplay;
        display.a320GreenPressure = display.a320BluePressure = display.a320YellowPressure = 3000.0;
        display.a320HydraulicFlagsA[0] = 1;
        display.a320HydraulicFlagsB[2] = 1;
        // These are the flap angles at which the configuration steps up. An angle equal to a
        // threshold already counts as reached: 14, 19 and 30 give configurations 3, 4 and 5.
        const double thresholds[4] = {5.0, 14.0, 19.0, 30.0};
        std::copy(thresholds, thresholds + 4, display.a320FlapConfigThresholds);
        record->options.irsAltSupplyPowered[0] = 1;
        record->options.irsAltSupplyPowered[1] = 1;
        record->displayOutputs.sd.permanent.grossWeight = 64000.0f;
        record->displayOutputs.pfd[0].overspeedMps = 180.0f;
        // ELAC 1 flies normal law only with a SEC operating.
        record->aircraftState.a320Computers[2].state = 4;
        // The block is shared with the computer, which finds the elevator limits there. The new
        // block in the reconfiguration table does not set them, as that test runs no pitch law.
        block.elevatorUpper = 30.0;
        block.elevatorLower = -15.0;
        Write(sensors);
    }

    void Write(const Sensors& s)
    {
        // SetUp passes the member itself, so this can be a self-assignment, which changes nothing.
        sensors = s;
        const std::pair<int, double> irs[] = {{21, s.pitch}, {22, s.bank}, {24, s.q},
                                              {25, s.p},     {26, s.r},    {13, 0.0}};
        for (const auto& [signal, value] : irs) {
            bus1.PutSignal(signal, &value, 1, 4, 0, 1);
        }
        bus1.PutSignal(bussignal::kVcas, &s.vcas, 1, 1, 0, 1);
        const double altitude = 1000.0;
        bus1.PutSignal(bussignal::kAltitudeStd, &altitude, 1, 1, 0, 1);
        // The last argument is the validity of the signal. It lets Mach or the radio altitude fail
        // on its own while its source unit stays healthy.
        bus1.PutSignal(bussignal::kMach, &s.mach, 1, 1, 0, s.machValid);
        bus1.PutSignal(bussignal::kRadioAltitude, &s.radioAltitude, 1, 58, 0, s.raValid);
    }

    // Both flap signals get the same angle and so do both slat signals, so the means the computer
    // forms equal the values passed in.
    void SetFlaps(double flap, double slat)
    {
        for (int signal : {51, 52}) {
            bus3.PutSignal(signal, &flap, 1, 34, 0, 1);
        }
        for (int signal : {53, 54}) {
            bus3.PutSignal(signal, &slat, 1, 34, 0, 1);
        }
    }

    void SetOnGround(bool onGround)
    {
        // All three ground marks change together, so no test sees a half-landed aircraft.
        auto& state = record->aircraftState;
        state.onGround = state.weightOnWheels1 = state.weightOnWheels2 = onGround;
    }

    // One host step in the lifecycle's order.
    void Step()
    {
        // The order matters. Law selection needs the sensors, hydraulics and autopilot state of
        // this step, and the pitch laws need the flight mode. The alpha speeds come last, so the
        // pitch laws work with the block from the step before.
        computer.SetInputs(inputs);
        computer.ReadInputs(kDt);
        computer.UpdateHydraulics();
        computer.ReadAutopilot();
        computer.ReconfigureLaws();
        computer.UpdateFlightMode(kDt);
        computer.ComputePitchLaws(kDt);
        computer.StabTrimControl(kDt);
        computer.ComputeAlphaSpeeds();
    }

    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest step, so 5.2 s gives 312 steps even if the division
        // lands just under it.
        const int steps = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < steps; ++i) {
            Step();
        }
    }

    // Reads and reconfigures only, with the trim inhibits set so that they do not force the
    // alternate law.
    int Reconfigure()
    {
        block.trimInhibit[0] = block.trimInhibit[1] = 1;
        computer.ReadInputs(kDt);
        computer.UpdateHydraulics();
        computer.ReadAutopilot();
        computer.ReconfigureLaws();
        return computer.GetPitchLaw();
    }

    CElacSec::ModeWeightSet SetA() const
    {
        // False selects weight set A and true selects set B. The result is a copy, so a test can
        // keep one from before a step and compare.
        CElacSec::ModeWeightSet set;
        computer.CopyModeWeights(false, set);
        return set;
    }

    // Members are initialised in this order. The record must come before bus1 and bus3, which take
    // pointers into it, and the record and block come before the computer, so they outlive it. Bus
    // n is entry n - 1 of the array.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    A320ComputerBlock block;
    CElacSec computer;
    KWP0001_02_ArincBus bus1{1, &record->buses[0]};
    KWP0001_02_ArincBus bus3{3, &record->buses[2]};
    Sensors sensors;
    ElacInputBlock inputs{};
};

TEST_F(A320Host, reads_the_sensors_flaps_and_hydraulics)
{
    Sensors s;
    s.pitch = 3.0;
    s.bank = -10.0;
    s.vcas = 120.0;
    s.radioAltitude = 10.0;
    Write(s);
    SetFlaps(20.0, 22.0);
    // The record holds this angle in radians; the computer returns it in degrees, so 0.1 becomes
    // 5.7296.
    record->aircraftState.alpha = 0.1;
    // Only yellow loses pressure, so its character turns to a small letter while green and blue
    // keep their capitals.
    record->systemDisplay.a320YellowPressure = 50.0;
    computer.ReadInputs(kDt);
    computer.ReadInputs(kDt);
    computer.UpdateHydraulics();
    EXPECT_TRUE(computer.IsIrsValid());
    EXPECT_TRUE(computer.IsAdcValid());
    EXPECT_TRUE(computer.IsRaValid());
    EXPECT_TRUE(computer.IsBelowFiftyFeet());
    EXPECT_DOUBLE_EQ(computer.GetVcas(), 120.0);
    EXPECT_NEAR(computer.GetAngleOfAttack(), 5.729577951308232, 1e-12);
    EXPECT_DOUBLE_EQ(computer.GetMeanFlap(), 20.0);
    EXPECT_DOUBLE_EQ(computer.GetMeanSlat(), 22.0);
    EXPECT_EQ(computer.GetFlapConfig(), 4);
    EXPECT_DOUBLE_EQ(computer.GetVmax(), 180.0);
    const std::uint8_t* characters = &record->displayOutputs.sd.pageData[SdOutputBlock::kHydraulicCharacters];
    EXPECT_EQ(characters[0], 'G');
    EXPECT_EQ(characters[1], 'B');
    EXPECT_EQ(characters[2], 'y');

    // Flap configurations by the thresholds; below the first, the slats decide.
    struct Case
    {
        double flap, slat;
        int config;
    } cases[] = {{30, 27, 5}, {19, 22, 4}, {14, 18, 3}, {5.5, 18, 2}, {5, 18, 2}, {0, 0, 1}};
    for (const Case& c : cases) {
        SetFlaps(c.flap, c.slat);
        // Every case is read twice, so the check does not depend on whether the configuration
        // trails the flap position by one read.
        computer.ReadInputs(kDt);
        computer.ReadInputs(kDt);
        EXPECT_EQ(computer.GetFlapConfig(), c.config) << c.flap;
    }
}

TEST_F(A320Host, mach_failure_counts_only_above_101_kt_and_vmax_falls_back)
{
    // The same Mach failure is tried on both sides of 101 knots: at 90 the air data stay valid, at
    // 110 they do not.
    Sensors s;
    s.machValid = false;
    s.vcas = 90.0 * Units::kKnotLegacy;
    Write(s);
    computer.ReadInputs(kDt);
    EXPECT_TRUE(computer.IsAdcValid());
    s.vcas = 110.0 * Units::kKnotLegacy;
    Write(s);
    computer.ReadInputs(kDt);
    EXPECT_FALSE(computer.IsAdcValid());

    // Vmax comes from the first display, then from the second when the first is marked invalid,
    // and from a fixed value when both are.
    record->displayOutputs.pfd[0].overspeedStatus = 1;
    record->displayOutputs.pfd[1].overspeedMps = 170.0f;
    computer.ReadInputs(kDt);
    EXPECT_DOUBLE_EQ(computer.GetVmax(), 170.0);
    record->displayOutputs.pfd[1].overspeedStatus = 1;
    computer.ReadInputs(kDt);
    EXPECT_DOUBLE_EQ(computer.GetVmax(), 164.62260268334842);

    // Frozen models read nothing.
    record->requests.frozen = 1;
    // The bus now carries 50, but the computer must go on reporting the 110 knots it read before
    // the freeze.
    s.vcas = 50.0;
    Write(s);
    computer.ReadInputs(kDt);
    EXPECT_DOUBLE_EQ(computer.GetVcas(), 110.0 * Units::kKnotLegacy);
}

TEST_F(A320Host, speed_trend_is_held_at_200)
{
    Sensors s;
    s.vcas = 0.0;
    Write(s);
    computer.ReadInputs(kDt);
    // Jumps of 400 and then -800 within one 1/60 s step push the trend past its limit in both
    // directions, so the expected values are exact.
    s.vcas = 400.0;
    Write(s);
    computer.ReadInputs(kDt);
    EXPECT_DOUBLE_EQ(computer.GetSpeedTrend(), 200.0);
    s.vcas = -400.0;
    Write(s);
    computer.ReadInputs(kDt);
    EXPECT_DOUBLE_EQ(computer.GetSpeedTrend(), -200.0);
}

TEST_F(A320Host, reconfiguration_selects_the_law_from_the_failures)
{
    EXPECT_EQ(Reconfigure(), CElacSec::NormalLaw);
    EXPECT_EQ(computer.GetRollLaw(), CElacSec::NormalLaw);
    EXPECT_EQ(computer.GetLawIndications(0)[0], 1);

    // LRIs 1 to 3 are the air-data computers and 4 to 6 the inertial units. Two of a kind are
    // enough for normal law, one leaves alternate law, and no inertial unit at all leaves direct
    // law.
    struct Case
    {
        const char* what;
        std::vector<int> healthy;
        int law;
    } cases[] = {
        {"all healthy", {1, 2, 3, 4, 5, 6}, CElacSec::NormalLaw},
        {"two air-data computers", {1, 2, 4, 5, 6}, CElacSec::NormalLaw},
        {"one air-data computer", {1, 4, 5, 6}, CElacSec::AlternateLaw},
        {"one inertial unit", {1, 2, 3, 6}, CElacSec::AlternateLaw},
        {"no inertial unit", {1, 2, 3}, CElacSec::DirectLaw},
        {"nothing", {}, CElacSec::DirectLaw},
    };
    for (const Case& c : cases) {
        // The cases share one record, so all six units are failed first and only those listed are
        // restored.
        for (int lri = 1; lri <= 6; ++lri) {
            bus1.SetLriStatus(0, lri);
        }
        for (int lri : c.healthy) {
            bus1.SetLriStatus(1, lri);
        }
        EXPECT_EQ(Reconfigure(), c.law) << c.what;
        // Roll has no alternate law here: once pitch leaves normal law, roll is in direct law.
        if (c.law != CElacSec::NormalLaw) {
            EXPECT_EQ(computer.GetRollLaw(), CElacSec::DirectLaw) << c.what;
        }
    }
    std::uint8_t reasons[5];
    computer.CopyReconfigurationReasons(reasons, 4);
    EXPECT_EQ(reasons[0], 1);
    EXPECT_EQ(reasons[3], 1);
    // A count past the five reasons copies the five only.
    std::uint8_t guarded[12];
    // The fill pattern shows up a write past the fifth entry, which a zeroed array could hide.
    std::memset(guarded, 0xAA, sizeof guarded);
    computer.CopyReconfigurationReasons(guarded, 10);
    EXPECT_EQ(guarded[0], 1);
    for (int i = 5; i < 12; ++i) {
        EXPECT_EQ(guarded[i], 0xAA) << i;
    }
}

TEST_F(A320Host, computer_99_flies_at_best_the_alternate_law)
{
    computer.SetComputerNumber(CElacSec::NoComputer);
    // The comparison relies on the law constants rising with capability, so direct law would pass
    // as well.
    EXPECT_LE(Reconfigure(), CElacSec::AlternateLaw);
    std::uint8_t reasons[2];
    // A count of 1 must also deliver entry 1, which the next line checks, so the destination needs
    // one place more than the count.
    computer.CopyReconfigurationReasons(reasons, 1);
    EXPECT_EQ(reasons[1], 1);
}

TEST_F(A320Host, reconfiguration_conditions)
{
    struct Case
    {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so a case gets
        // everything it may change through the arguments.
        void (*apply)(GenericSimSharedMemory&, A320ComputerBlock&, CElacSec&);
        int law;
    } cases[] = {
        {"slats locked",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec&) { r.aircraftState.flapStatusBits = 8; },
         CElacSec::AlternateLaw},
        {"no blue: no ELAC 1 elevator",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec&) {
             r.systemDisplay.a320BluePressure = 0.0;
         },
         CElacSec::AlternateLaw},
        {"IR 1 unpowered",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec&) {
             r.options.irsAltSupplyPowered[0] = 0;
         },
         CElacSec::AlternateLaw},
        {"ELAC 2 takes IR 2",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec& c) {
             // ELAC 2 depends on the second inertial supply, which is still powered, so losing the
             // first does not take it out of normal law.
             r.options.irsAltSupplyPowered[0] = 0;
             c.SetComputerNumber(CElacSec::Elac2);
         },
         CElacSec::NormalLaw},
        {"no A320 hydraulic flags",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec&) {
             r.systemDisplay.a320HydraulicFlagsB[2] = 0;
         },
         CElacSec::AlternateLaw},
        {"no SEC operating",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec&) { r.aircraftState.a320Computers[2].state = 0; },
         CElacSec::AlternateLaw},
        {"SEC 1 takes the other ELACs' state",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec& c) {
             // A SEC looks for a working ELAC where an ELAC looks for a working SEC. State 4 in
             // entry 0 supplies one, and the next case leaves it out.
             c.SetComputerNumber(CElacSec::Sec1);
             r.aircraftState.a320Computers[0].state = 4;
         },
         CElacSec::NormalLaw},
        {"SEC 1 with no ELAC operating",
         [](GenericSimSharedMemory&, A320ComputerBlock&, CElacSec& c) {
             c.SetComputerNumber(CElacSec::Sec1);
         },
         CElacSec::AlternateLaw},
        {"gear down without radio altitude",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec&) {
             r.aircraftState.gearLeverDown = 1;
             // With the gear down, losing the radio altimeter leads to direct law. The next case
             // keeps the altimeter, which shows that the gear alone does not.
             r.buses[0].lriHealth[58] = 0;
         },
         CElacSec::DirectLaw},
        {"gear down with radio altitude",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec&) { r.aircraftState.gearLeverDown = 1; },
         CElacSec::NormalLaw},
        {"direct override",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec&) {
             r.options.a320DirectLawOverride = 1;
         },
         CElacSec::DirectLaw},
        {"normal override wins",
         [](GenericSimSharedMemory& r, A320ComputerBlock&, CElacSec&) {
             // All three overrides are set and a failure is added, so a normal result proves that
             // the normal override outranks the other two and the failure.
             r.options.a320DirectLawOverride = r.options.a320AlternateLawOverride =
                 r.options.a320NormalLawOverride = 1;
             r.options.irsAltSupplyPowered[0] = 0;
         },
         CElacSec::NormalLaw},
    };
    for (const Case& c : cases) {
        // Each case starts from a copy of the healthy fixture record with its own computer and
        // block, so one case cannot affect the next.
        auto fresh = std::make_unique<GenericSimSharedMemory>();
        *fresh = *record;
        CElacSec elac;
        A320ComputerBlock shared;
        elac.Attach(0, fresh.get(), &shared);
        elac.SetComputerNumber(CElacSec::Elac1);
        // The change is applied after the computer number is set, because some cases replace that
        // number.
        c.apply(*fresh, shared, elac);
        shared.trimInhibit[0] = shared.trimInhibit[1] = 1;
        elac.ReadInputs(kDt);
        elac.UpdateHydraulics();
        elac.ReconfigureLaws();
        EXPECT_EQ(elac.GetPitchLaw(), c.law) << c.what;
    }

    // Clear trim inhibits alone give the alternate law.
    block.trimInhibit[0] = block.trimInhibit[1] = 0;
    computer.ReadInputs(kDt);
    computer.UpdateHydraulics();
    computer.ReconfigureLaws();
    EXPECT_EQ(computer.GetPitchLaw(), CElacSec::AlternateLaw);
}

TEST_F(A320Host, flight_modes_of_the_normal_law_from_take_off_to_flare_and_landing)
{
    // StabTrimControl normally clears the trim inhibits, and clear inhibits select the alternate
    // law. Tests that run whole steps in normal law therefore need this override.
    record->options.a320NormalLawOverride = 1;
    SetOnGround(true);
    Run(6.0);
    EXPECT_EQ(computer.GetFlightModeState(), 0);

    SetOnGround(false);
    Sensors climb;
    climb.pitch = 10.0;
    climb.radioAltitude = 100.0;
    Write(climb);
    // The state becomes 1 on the first step off the ground and has moved on to 2 within the next
    // 5.2 s.
    Step();
    EXPECT_EQ(computer.GetFlightModeState(), 1);
    Run(5.2);
    EXPECT_EQ(computer.GetFlightModeState(), 2);

    // Weights: at 30 s in the air set A snaps to flight.
    Run(30.0);
    EXPECT_DOUBLE_EQ(SetA().flightW, 1.0);
    EXPECT_DOUBLE_EQ(SetA().groundW, 0.0);
    // The 35.2 s already flown plus 70 s bring the air time past 100 s before the flare begins.
    Run(70.0);
    ASSERT_GT(computer.GetAirTime(), 100.0);

    Sensors flare;
    flare.pitch = 4.0;
    flare.radioAltitude = 10.0;
    Write(flare);
    Step();
    EXPECT_EQ(computer.GetFlightModeState(), 3);
    EXPECT_TRUE(computer.IsFlare());
    // F1 with F0 still latched from the climb: the flare weight rises at 0.8 per second.
    Run(0.5);
    EXPECT_TRUE(SetA().toFlare);
    EXPECT_TRUE(SetA().toFlight);
    // One Step and 0.5 s of Run make 31 steps, so the flare weight is 31 x 0.8 / 60 = 0.413 and
    // the flight weight has lost the same amount.
    EXPECT_NEAR(SetA().flareW, 31 * 0.8 * kDt, 1e-9);
    EXPECT_NEAR(SetA().flightW, 1.0 - 31 * 0.8 * kDt, 1e-9);
    EXPECT_DOUBLE_EQ(SetA().groundW, 0.0);
    // At 0.8 per second a full rise takes 1.25 s. This brings the total to about 2 s, so the
    // weight must have stopped at 1.
    Run(1.5);
    EXPECT_DOUBLE_EQ(SetA().flareW, 1.0);

    Sensors ground;
    Write(ground);
    SetOnGround(true);
    // The landing passes through states 4 and 5 before returning to 0, checked 1 s, 5.2 s and 10.2
    // s after touchdown.
    Run(1.0);
    EXPECT_EQ(computer.GetFlightModeState(), 4);
    Run(4.2);
    EXPECT_EQ(computer.GetFlightModeState(), 5);
    // A normal landing keeps the weights adding up to 1.
    EXPECT_EQ(computer.GetSnapshotIndex(), 0);
    Run(5.0);
    EXPECT_EQ(computer.GetFlightModeState(), 0);
    EXPECT_DOUBLE_EQ(SetA().groundW, 1.0);
    EXPECT_EQ(computer.GetSnapshotIndex(), 0);
}

TEST_F(A320Host, on_the_ground_after_8_s_a_part_flare_weight_snaps_to_ground)
{
    record->options.a320NormalLawOverride = 1;
    Sensors low;
    low.radioAltitude = 10.0;
    Write(low);
    Run(50.2);
    // Set A with F1 held: the flare weight rises and the flight weight falls at 1 per second.
    ASSERT_TRUE(SetA().toFlare);
    ASSERT_FALSE(SetA().toFlight);
    const CElacSec::ModeWeightSet before = SetA();
    Step();
    EXPECT_NEAR(SetA().flareW - before.flareW, kDt, 1e-12);
    EXPECT_NEAR(before.flightW - SetA().flightW, kDt, 1e-12);
    EXPECT_DOUBLE_EQ(SetA().groundW, 0.0);
    Run(0.3);
    // The weight starts to rise at 50 s in the air, so by now it is about 0.2 + 0.017 + 0.3 =
    // 0.517.
    ASSERT_NEAR(SetA().flareW, 0.5, 0.02);
    low.radioAltitude = 100.0;
    Write(low);
    Step();
    // Above 50 ft the flare weight flows back to flight; hold it by landing at once.
    const double flare = SetA().flareW;
    SetOnGround(true);
    Write(Sensors{});
    // For 7.9 s on the ground the part weight must not move. The next 0.2 s cross the 8 s mark,
    // where ground takes the full weight and the other two drop to 0.
    Run(7.9);
    EXPECT_NEAR(SetA().flareW, flare, 1e-12);
    EXPECT_GT(SetA().flareW, 0.01);
    Run(0.2);
    EXPECT_DOUBLE_EQ(SetA().groundW, 1.0);
    EXPECT_DOUBLE_EQ(SetA().flareW, 0.0);
    EXPECT_DOUBLE_EQ(SetA().flightW, 0.0);
}

TEST_F(A320Host, weights_that_stop_adding_up_are_recorded_and_the_sixth_snapshot_overwrites_entry_4)
{
    record->options.a320NormalLawOverride = 1;
    Sensors low;
    low.radioAltitude = 10.0;
    Write(low);
    // The flare weight begins to rise at 50 s and needs 1 s, so it is full by 52 s.
    Run(52.0);
    ASSERT_DOUBLE_EQ(SetA().flareW, 1.0);
    SetOnGround(true);
    Write(Sensors{});
    // After 5.5 s the ground flag is set but the snap at 8 s has not yet come, so the flare weight
    // is still there to be drained.
    Run(5.5);
    ASSERT_TRUE(SetA().toGround);
    ASSERT_EQ(computer.GetSnapshotIndex(), 0);

    // Without radio altitude on the ground F0 joins F3 and the flare weight drains away.
    Sensors noRa;
    noRa.raValid = false;
    Write(noRa);
    int snapshots = 0;
    double groundTimes[6] = {};
    for (int i = 0; i < 200 && snapshots < 6; ++i) {
        Step();
        std::uint8_t flags[5];
        computer.CopyMonitorFlags(flags);
        // Flag 2 is set on a step that records a snapshot. Saving the ground time of those steps
        // lets the stored entries be matched to them afterwards.
        if (flags[2] != 0) {
            groundTimes[snapshots++] = computer.GetGroundTime();
        }
    }
    ASSERT_EQ(snapshots, 6);
    // The index stops at 4. Entries 0 to 3 keep the first four snapshots, and the sixth replaces
    // the fifth in entry 4.
    EXPECT_EQ(computer.GetSnapshotIndex(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(computer.GetSnapshot(i).groundTime, groundTimes[i]) << i;
    }
    EXPECT_DOUBLE_EQ(computer.GetSnapshot(4).groundTime, groundTimes[5]);
    EXPECT_EQ(computer.GetSnapshot(4).flags[3], 1);
    EXPECT_EQ(computer.GetSnapshot(4).belowFiftyFeet, 0);
}

TEST_F(A320Host, blended_pitch_command_and_autopilot_rotation)
{
    record->options.a320NormalLawOverride = 1;
    Sensors cruise;
    cruise.radioAltitude = 1000.0;
    Write(cruise);
    Run(40.0);
    double weights[4];
    computer.CopyBlendWeights(weights);
    EXPECT_DOUBLE_EQ(weights[2], 1.0);
    double outputs[4];
    computer.CopyLawOutputs(outputs);
    // With the flight weight at 1 the command is law output 3 alone.
    EXPECT_DOUBLE_EQ(computer.GetPitchCommand(), outputs[3]);

    record->autoflight.autopilot1Engaged = 1;
    record->autoflight.apPitchCommand = 0.5;
    record->autoflight.apPitchUpperLimit = 25.0;
    record->autoflight.apPitchLowerLimit = -10.0;
    Step();
    EXPECT_EQ(computer.GetFlightModeState(), 6);
    // The blend towards the autopilot rises by 1 per second, or 1/60 per step, so 1.5 s more is
    // enough to reach its limit of 1.
    EXPECT_NEAR(computer.GetRotationBlend(), kDt, 1e-12);
    Step();
    EXPECT_NEAR(computer.GetRotationBlend(), 2 * kDt, 1e-12);
    Run(1.5);
    EXPECT_DOUBLE_EQ(computer.GetRotationBlend(), 1.0);
    computer.CopyLawOutputs(outputs);
    // At a blend of 1 the command is output 0 alone. The check that follows rules out a match
    // between two zeros.
    EXPECT_DOUBLE_EQ(computer.GetPitchCommand(), outputs[0]);
    EXPECT_NE(outputs[0], 0.0);

    record->autoflight.autopilot1Engaged = 0;
    Step();
    EXPECT_EQ(computer.GetFlightModeState(), 2);
    Run(0.5);
    // Disengaging lets the blend fall at the same rate: 31 steps take it from 1 to 1 - 31/60 =
    // 0.483.
    EXPECT_NEAR(computer.GetRotationBlend(), 0.5 - kDt, 1e-9);
}

TEST_F(A320Host, direct_law_flies_with_flight_weight_one_and_lower_limit_is_false)
{
    record->options.a320DirectLawOverride = 1;
    inputs.stick = 0.5;
    // One step is enough, because direct law sets the flight weight to 1 without a ramp.
    Step();
    double weights[4];
    computer.CopyBlendWeights(weights);
    EXPECT_DOUBLE_EQ(weights[0], 0.0);
    EXPECT_DOUBLE_EQ(weights[1], 0.0);
    EXPECT_DOUBLE_EQ(weights[2], 1.0);
    EXPECT_NEAR(computer.GetPitchCommand(), -0.8 * 0.5, 1e-12);
    EXPECT_FALSE(computer.IsActiveLawLowerLimited());
}

TEST_F(A320Host, stab_trim_control_holds_trims_on_the_ground_and_sets_the_inhibits)
{
    record->options.a320NormalLawOverride = 1;
    SetOnGround(true);
    record->aircraftState.stabiliserPosition = 3.0;
    computer.Reset();
    // Reset puts the trim on hold. The 5.0 is planted so that the 0 after the step shows the
    // computer writing the output, not leaving it untouched.
    block.trimOutputs[0][0] = 5.0;
    Step();
    EXPECT_DOUBLE_EQ(block.trimOutputs[0][0], 0.0);
    computer.ClearStabTrimHold();
    Step();
    EXPECT_DOUBLE_EQ(computer.GetTrimOutput(), 0.2);
    EXPECT_DOUBLE_EQ(block.trimOutputs[0][0], 0.2);
    EXPECT_EQ(block.trimInhibit[0], 0);

    // The slat retraction inhibit sets only the second trim inhibit, while the overspeed flag sets
    // both.
    record->aircraftState.slatRetractionInhibit = 1;
    Step();
    EXPECT_EQ(block.trimInhibit[0], 0);
    EXPECT_EQ(block.trimInhibit[1], 1);
    record->aircraftState.slatRetractionInhibit = 0;
    record->aircraftState.overspeedFlag = 1;
    Step();
    EXPECT_EQ(block.trimInhibit[0], 1);
    EXPECT_EQ(block.trimInhibit[1], 1);
    record->aircraftState.overspeedFlag = 0;
    Sensors banked;
    // A bank of 34 sets the first inhibit and 20 clears it, so it follows the present bank and
    // does not latch.
    banked.bank = 34.0;
    Write(banked);
    Step();
    EXPECT_EQ(block.trimInhibit[0], 1);
    banked.bank = 20.0;
    Write(banked);
    Step();
    EXPECT_EQ(block.trimInhibit[0], 0);
}

TEST_F(A320Host, alpha_speeds_through_the_computer)
{
    record->options.a320NormalLawOverride = 1;
    SetFlaps(20.0, 22.0);
    Step();
    Step();
    double block11[kAlphaSpeedCount];
    computer.CopyAlphaSpeeds(block11);
    const double vs = 100.2 * Units::kKnotAlphaSpeedsLegacy;
    EXPECT_NEAR(block11[6], vs, 1e-9);
    EXPECT_NEAR(block11[4], 1.1 * vs, 1e-9);
    EXPECT_NEAR(block11[0], 1.23 * vs, 1e-9);

    // The alpha protection of the normal law reads the block: well below the protection speed
    // the upper limit clips a pull.
    Sensors slow;
    slow.vcas = 40.0;
    slow.radioAltitude = 1000.0;
    Write(slow);
    record->aircraftState.calibratedAirspeed = 40.0;
    // Two steps follow the reset: the first ends by computing the block for the new speed, and the
    // second runs the pitch law on it.
    computer.Reset();
    inputs.stick = 1.0;
    Step();
    Step();
    PitchLawOutputs normal;
    computer.CopyNormalLawOutputs(normal);
    EXPECT_LT(normal.limitedCommand, 0.0);
}

TEST_F(A320Host, high_speed_protection_integrates_above_vmax)
{
    record->options.a320NormalLawOverride = 1;
    Sensors fast;
    fast.vcas = 190.0;
    fast.radioAltitude = 1000.0;
    Write(fast);
    Step();
    // a = -(180 - 190) = 10 and the trend's first step b = -8 x 190 x (1/60): both add.
    EXPECT_GT(computer.GetHighSpeedIntegrator(), 0.0);
    // Two minutes above Vmax are enough to carry the integrator to its limit, which it must hold
    // at exactly 35.
    Run(120.0);
    EXPECT_DOUBLE_EQ(computer.GetHighSpeedIntegrator(), 35.0);
}

TEST_F(A320Host, surface_status_mode_weight_reset_and_deflection)
{
    computer.SetSurfaceStatus(2, true, true);
    EXPECT_EQ(computer.GetSurfaceStatus(0, 2), 8); // law 1
    // Laws 1 and 5 give code 8 even with both marks set. Under law 2 the second mark decides:
    // without it the code is 7 whatever the first is, with it alone 6, and with both 5.
    struct Case
    {
        int law;
        bool a, b;
        int code;
    } cases[] = {{5, true, true, 8},
                 {2, true, false, 7},
                 {2, false, false, 7},
                 {2, false, true, 6},
                 {2, true, true, 5}};
    for (const Case& c : cases) {
        // The law is set before the status because the code depends on it. Both rows of the table
        // must receive the same code.
        computer.SetLaw(c.law);
        computer.SetSurfaceStatus(1, c.a, c.b);
        EXPECT_EQ(computer.GetSurfaceStatus(0, 1), c.code);
        EXPECT_EQ(computer.GetSurfaceStatus(1, 1), c.code);
    }
    // Indices outside the arrays are ignored.
    computer.SetSurfaceStatus(99, true, true);
    computer.SetSurfaceStatus(-1, true, true);
    EXPECT_EQ(computer.GetSurfaceStatus(0, 99), 0);
    computer.SetLaw(4);
    EXPECT_TRUE(computer.IsLawFour());

    // A positive deflection is divided by the first range and a negative one by the second, and
    // the sign is dropped: 5 / 20 = 0.25 and 5 / 10 = 0.5.
    EXPECT_DOUBLE_EQ(BaseFcc::NormaliseDeflection(20.0, 10.0, 5.0), 0.25);
    EXPECT_DOUBLE_EQ(BaseFcc::NormaliseDeflection(20.0, 10.0, -5.0), 0.5);

    Sensors air;
    air.radioAltitude = 1000.0;
    Write(air);
    // The inputs are read before the reset so that it finds an aircraft in the air and gives
    // flight the full weight in both sets.
    computer.ReadInputs(kDt);
    computer.ResetModeWeights();
    EXPECT_DOUBLE_EQ(SetA().flightW, 1.0);
    EXPECT_DOUBLE_EQ(SetA().groundW, 0.0);
    CElacSec::ModeWeightSet b;
    computer.CopyModeWeights(true, b);
    EXPECT_DOUBLE_EQ(b.flightW, 1.0);
    EXPECT_FALSE(computer.IsMonitorLatched());
}

} // namespace
