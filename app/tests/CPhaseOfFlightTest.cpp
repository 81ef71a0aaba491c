// The flight phase monitor, driven by scripted records: a whole flight, then the general,
// FMGS and ECAM transition tables case by case, repositions, the data page and the log.
#include "app/CPhaseOfFlight.h"

#include "app/tests/ScriptedAircraft.h"
#include "core/LogFileClass.h"
#include "testsupport/ScratchFolder.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using P = CPhaseOfFlight;
using Script = std::function<void(ScriptedAircraft&)>;

// Fixture for the tests that drive one monitor through one aircraft. Several table tests below
// leave these two members alone and build a new pair for each row, so that timers and latches
// cannot leak from row to row.
struct PhaseTest : ::testing::Test
{
    // Must stay declared before the monitor: members are built in declaration order, and the
    // monitor's initializer already asks the aircraft for its record.
    ScriptedAircraft aircraft;
    CPhaseOfFlight monitor{aircraft.Record()};

    // With the default step of one second the number of updates equals the seconds simulated,
    // which is how the tests count engine, ground and air time.
    void Run(int updates, double dt = 1.0)
    {
        for (int i = 0; i < updates; ++i) {
            monitor.Update(dt);
        }
    }
};

// On the ground, both engines running, parking brake set, levers back: no general rule holds.
void WarmGround(ScriptedAircraft& a)
{
    // The running engines rule out parked and the set brake rules out taxi, so the monitor keeps
    // whatever general phase a test writes into the record.
    a.OnGround(true).Engines(true, true).ParkingBrake(true).Levers(0.0).Gear(true).Flaps(false, false);
    // Flight takes altitude and height above ground in metres, speed in m/s, and vertical speed
    // with positive values meaning down.
    a.Flight(100.0, 0.0, 0.0, 0.0);
}

// On the ground, engines off, no parking brake: no general rule holds.
void ColdGround(ScriptedAircraft& a)
{
    // Engines off is one half of the parked rule. The brake is left released so that the other
    // half fails and a phase written by a test survives.
    a.OnGround(true).Engines(false, false).ParkingBrake(false).Levers(0.0).Gear(true).Flaps(false, false);
    a.Flight(100.0, 0.0, 0.0, 0.0);
}

// Level at 3000 m, clean, engines running: flying, but no general rule holds.
void CleanAir(ScriptedAircraft& a)
{
    // Clean wings keep the climb and approach rules out, and 3000 m is too low for cruise, which
    // starts above 5000 m. That leaves the general phase untouched in the air.
    a.OnGround(false).Engines(true, true).ParkingBrake(false).Levers(60.0).Gear(false).Flaps(false, false);
    a.Flight(3000.0, 3000.0, 150.0, 0.0);
}

// The three phases are preset to 7, 5 and 9 so that a write by the constructor shows. General and
// ECAM become parked while FMGS keeps its 5, and the raw ground flag is already true before the
// first update.
TEST_F(PhaseTest, the_deciding_instance_starts_parked_and_leaves_the_fmgs_word)
{
    ScriptedAircraft other;
    other.Phases(7, 5, 9);
    CPhaseOfFlight fresh(other.Record());
    EXPECT_EQ(other.General(), P::kParked);
    EXPECT_EQ(other.Fmgs(), 5);
    EXPECT_EQ(other.Ecam(), P::kEcamParked);
    EXPECT_TRUE(fresh.IsRawOnGround());
}

// A plain TEST, because the fixture would hand the monitor a record. The calls made before
// SetRecord must neither crash nor be remembered: the 5 given to SetFlightPhaseWord does not turn
// up in the record attached later, while a setting made after attaching does.
TEST(PhaseWithoutRecord, ignores_phase_settings_and_updates)
{
    CPhaseOfFlight monitor;
    monitor.SetPhaseOfFlightForFmgs(3);
    monitor.SetPhaseOfFlightForEcam(6);
    monitor.SetFlightPhaseWord(5);
    monitor.Update(1.0);
    ScriptedAircraft aircraft;
    monitor.SetRecord(aircraft.Record());
    EXPECT_EQ(aircraft.General(), 0); // giving the record writes nothing
    monitor.SetPhaseOfFlightForFmgs(3);
    EXPECT_EQ(aircraft.Fmgs(), 3);
}

// One flight from the gate to the gate, the record scripted leg by leg.
TEST_F(PhaseTest, a_whole_flight_walks_the_three_phase_tables)
{
    // One step of the flight. The script changes the record, the updates let the monitor react,
    // and the three phases are compared after the last of those updates.
    struct Leg
    {
        const char* name;
        Script script;
        int updates;
        int general, fmgs, ecam;
    };
    // The legs build on one another. A script sets just what changes, so the record, the timers
    // and the latches carry over from the legs before, and moving or dropping a leg changes what
    // later ones see.
    const Leg legs[] = {
        {"parked at the gate",
         [](ScriptedAircraft& a) {
             a.OnGround(true).Engines(false, false).ParkingBrake(true).Levers(0.0).Gear(true);
             a.Flaps(false, false).Flight(100.0, 0.0, 0.0, 0.0);
             // Pitch mode 9 is the take-off pitch mode. It stays set from here until after
             // lift-off, which holds FMGS in take-off until a later leg selects mode 1.
             a->autoflight.activePitchMode = 9;
             // With both FMS output flags clear, FMGS would leave done for preflight at once.
             // Keeping one set means done is left just when the flight is closed after more than
             // 30 s on the ground, here and again at the end.
             a->mcduFms.fmsOutputs.fmsOutputFlag1 = 1;
         },
         1, P::kParked, P::kFmgsDone, P::kEcamParked},
        {"flight done and long on the ground", [](ScriptedAircraft& a) { a->mcduFms.fmcFlightDone = 1; }, 35,
         P::kParked, P::kFmgsPreflight, P::kEcamParked},
        {"engines started, brake still set",
         [](ScriptedAircraft& a) {
             // Cleared again for the arrival. If it stayed set, FMGS would go on from done to
             // preflight during the long taxi in, where done is expected.
             a->mcduFms.fmcFlightDone = 0;
             // An engine counts as running after more than 10 s, so this leg needs its 12 updates
             // before ECAM moves from parked to taxi. The brake is still set, so the general phase
             // remains parked.
             a.Engines(true, true);
         },
         12, P::kParked, P::kFmgsPreflight, P::kEcamTaxi},
        {"taxi out",
         [](ScriptedAircraft& a) {
             // Releasing the brake is what lets the taxi rule hold; the 5 m/s set next is well
             // below its limit of 50 kt, about 25.7 m/s.
             a.ParkingBrake(false);
             a.Flight(100.0, 0.0, 5.0, 0.0);
         },
         1, P::kTaxi, P::kFmgsPreflight, P::kEcamTaxi},
        {"take-off power", [](ScriptedAircraft& a) { a.Levers(90.0); }, 1, P::kTakeOff, P::kFmgsTakeOff,
         P::kEcamTakeOff},
        {"through 80 kt", [](ScriptedAircraft& a) { a.Flight(100.0, 0.0, 45.0, 0.0); }, 1, P::kTakeOff,
         P::kFmgsTakeOff, P::kEcam80Knots},
        {"lift-off",
         [](ScriptedAircraft& a) {
             // The climb rule wants the first flap flag, not clean wings, at an altitude below
             // 5000 m. The ECAM phase goes to lift-off from the 80 kt phase as soon as the
             // aircraft flies.
             a.OnGround(false).Flaps(true, false);
             a.Flight(130.0, 30.0, 80.0, -8.0);
         },
         1, P::kClimb, P::kFmgsTakeOff, P::kEcamLiftOff},
        {"take-off pitch mode left", [](ScriptedAircraft& a) { a->autoflight.activePitchMode = 1; }, 1,
         P::kClimb, P::kFmgsClimb, P::kEcamLiftOff},
        {"through 1500 ft", [](ScriptedAircraft& a) { a.Flight(600.0, 600.0, 100.0, -8.0); }, 2, P::kClimb,
         P::kFmgsClimb, P::kEcamAirborne},
        {"level at cruise",
         [](ScriptedAircraft& a) {
             // Clean, level and above 5000 m gives the general cruise phase, which also sets the
             // cruise latch the descent needs. FMGS does not look at this situation but at the
             // cruise level flag set below.
             a.Flaps(false, false).Gear(false).Levers(70.0);
             a.Flight(11000.0, 11000.0, 230.0, 0.0);
             a->mcduFms.fmcCruiseLevelReached = 1;
         },
         1, P::kCruise, P::kFmgsCruise, P::kEcamAirborne},
        {"top of descent",
         [](ScriptedAircraft& a) {
             // This flag moves FMGS to descent. The general phase gets there by its own route,
             // from the cruise latch, clean wings and the 12 m/s sink rate.
             a->mcduFms.fmcTopOfDescentReached = 1;
             a.Flight(10500.0, 10500.0, 230.0, 12.0);
         },
         1, P::kDescent, P::kFmgsDescent, P::kEcamAirborne},
        {"descending", [](ScriptedAircraft& a) { a.Flight(6000.0, 6000.0, 200.0, 12.0); }, 3, P::kDescent,
         P::kFmgsDescent, P::kEcamAirborne},
        {"approach flaps",
         [](ScriptedAircraft& a) {
             // First flaps after a descent mean approach. Without the descent latch the same
             // situation would count as climb, since 1500 m is below 5000 m.
             a.Flaps(true, false);
             a.Flight(1500.0, 1200.0, 90.0, 5.0);
         },
         1, P::kApproach, P::kFmgsApproach, P::kEcamAirborne},
        {"final, gear down, below 800 ft",
         [](ScriptedAircraft& a) {
             // Both flap flags, a gear down and less than 500 m of height make the general landing
             // phase. For ECAM, 200 m is below 800 ft (243.8 m), and its height latch was armed
             // when the flight passed 1500 ft.
             a.Flaps(true, true).Gear(true);
             a.Flight(300.0, 200.0, 75.0, 4.0);
         },
         1, P::kLanding, P::kFmgsApproach, P::kEcamLanding},
        {"touchdown",
         [](ScriptedAircraft& a) {
             // At 65 m/s the aircraft is still above 80 kt (41.2 m/s), so ECAM shows touchdown.
             // The next leg's 30 m/s is below that but above 50 kt, so ECAM moves on while the
             // general phase is still roll-out.
             a.OnGround(true).Levers(0.0);
             a.Flight(50.0, 0.0, 65.0, 0.0);
         },
         1, P::kRollOut, P::kFmgsApproach, P::kEcamTouchdown},
        {"below 80 kt", [](ScriptedAircraft& a) { a.Flight(50.0, 0.0, 30.0, 0.0); }, 1, P::kRollOut,
         P::kFmgsApproach, P::kEcamFlightEnd},
        {"taxi in, long on the ground", [](ScriptedAircraft& a) { a.Flight(50.0, 0.0, 8.0, 0.0); }, 32,
         P::kTaxi, P::kFmgsDone, P::kEcamFlightEnd},
        {"engines shut down",
         [](ScriptedAircraft& a) {
             // The ground time has been running since touchdown, so the next leg needs no full 360
             // updates: 1 + 32 + 1 + 330 gives 364 s, past the six minutes that ECAM wants.
             a.Engines(false, false).ParkingBrake(true);
             a.Flight(50.0, 0.0, 0.0, 0.0);
         },
         1, P::kParked, P::kFmgsDone, P::kEcamShutDown},
        {"six minutes at the gate", [](ScriptedAircraft&) {}, 330, P::kParked, P::kFmgsDone, P::kEcamAtGate},
        {"power on, flight closed",
         [](ScriptedAircraft& a) {
             // Bus power takes ECAM from at gate back to parked, and the closed flight takes FMGS
             // from done to preflight, so the record ends ready for another flight.
             a->aircraftState.electricalBuses[0].powered = 1;
             a->mcduFms.fmcFlightDone = 1;
         },
         1, P::kParked, P::kFmgsPreflight, P::kEcamParked},
    };
    // The same monitor serves the whole table. EXPECT lets the walk go on after a mismatch, so
    // look at the first failing leg first: later ones may just inherit its wrong phase.
    for (const Leg& leg : legs) {
        leg.script(aircraft);
        Run(leg.updates);
        EXPECT_EQ(aircraft.General(), leg.general) << leg.name;
        EXPECT_EQ(aircraft.Fmgs(), leg.fmgs) << leg.name;
        EXPECT_EQ(aircraft.Ecam(), leg.ecam) << leg.name;
    }
}

// General rules: a settled situation keeps the previous phase (and so its latch); then the
// case's situation decides at the next update.
TEST_F(PhaseTest, general_rules_and_their_latches)
{
    // The previous phase is written into the record and kept for one update, which sets its latch
    // if it has one. Then the script runs and a single update decides.
    struct Case
    {
        const char* name;
        int previous;
        Script script;
        int expected;
    };
    // Scripts start from WarmGround, so what they don't mention still holds: brake set, engines
    // running, levers back. The first row, for example, stops the engines and gets parked because
    // the brake is already on. The taxi limit row uses 26 m/s, about 50.5 kt, just over the limit.
    const Case cases[] = {
        {"parked needs engines off and the brake", 3, [](ScriptedAircraft& a) { a.Engines(false, false); },
         P::kParked},
        {"no rule holds: the phase is kept", 7, [](ScriptedAircraft&) {}, 7},
        {"taxi", 1, [](ScriptedAircraft& a) { a.ParkingBrake(false).Flight(0.0, 0.0, 10.0, 0.0); }, P::kTaxi},
        {"taxi speed is below 50 kt", 1,
         [](ScriptedAircraft& a) { a.ParkingBrake(false).Flight(0.0, 0.0, 26.0, 0.0); }, 1},
        {"take-off wins over taxi", 2,
         [](ScriptedAircraft& a) { a.ParkingBrake(false).Levers(85.0).Flight(0.0, 0.0, 10.0, 0.0); },
         P::kTakeOff},
        {"take-off needs both levers above 80", 2,
         [](ScriptedAircraft& a) {
             // Levers sets both levers, so it must come before the line that puts the second one
             // back to exactly 80. That value is not above 80, take-off fails, and the taxi rule
             // decides.
             a.ParkingBrake(false).Levers(85.0).Flight(0.0, 0.0, 10.0, 0.0);
             a->pilotInputs.throttleLever2 = 80.0;
         },
         P::kTaxi},
        {"airborne with first flaps below 5000 m climbs", 3,
         [](ScriptedAircraft& a) {
             // CleanAir comes first in the airborne rows because it resets flaps, gear, engines
             // and flight values; the changes that make the case have to follow it.
             CleanAir(a);
             a.Flaps(true, false).Flight(1000.0, 900.0, 90.0, -5.0);
         },
         P::kClimb},
        {"height alone makes flying with the engines off", 3,
         [](ScriptedAircraft& a) {
             // Engines off and a height of just 21 m: the climb phase must still come out, which
             // shows that flying does not depend on a running engine.
             CleanAir(a);
             a.Engines(false, false).Flaps(true, false).Flight(1000.0, 21.0, 90.0, -5.0);
         },
         P::kClimb},
        {"level at cruise altitude", 5,
         [](ScriptedAircraft& a) {
             // A sink rate of 0.5 m/s still counts as level. The previous phase is climb, so
             // reaching cruise here needs no latch.
             CleanAir(a);
             a.Flight(9000.0, 9000.0, 230.0, 0.5);
         },
         P::kCruise},
        {"level at exactly 5000 m is neither climb nor cruise", 3,
         [](ScriptedAircraft& a) {
             // Both limits are strict: climb wants less than 5000 m and cruise more. At exactly
             // 5000 m neither takes over, with flaps out here or clean in the next row.
             CleanAir(a);
             a.Flaps(true, false).Flight(5000.0, 5000.0, 200.0, 0.0);
         },
         3},
        {"level at exactly 5000 m clean keeps the phase", 2,
         [](ScriptedAircraft& a) {
             CleanAir(a);
             a.Flight(5000.0, 5000.0, 200.0, 0.0);
         },
         2},
        {"descending after cruise", 6,
         [](ScriptedAircraft& a) {
             // Previous phase 6 has set the cruise latch, and 10 m/s downwards with clean wings
             // completes the descent rule.
             CleanAir(a);
             a.Flight(9000.0, 9000.0, 230.0, 10.0);
         },
         P::kDescent},
        {"a fast climb after cruise is no descent", 6,
         [](ScriptedAircraft& a) {
             // The sign matters: the same 10 m/s upwards must not be taken for a descent, so the
             // rule cannot work on the size of the vertical speed alone.
             CleanAir(a);
             a.Flight(9000.0, 9000.0, 230.0, -10.0);
         },
         P::kCruise},
        {"descending at 2 m/s is no descent", 6,
         [](ScriptedAircraft& a) {
             // Exactly 2 m/s sits on the limit and does not yet start a descent.
             CleanAir(a);
             a.Flight(9000.0, 9000.0, 230.0, 2.0);
         },
         P::kCruise},
        {"descent needs the cruise latch", 5,
         [](ScriptedAircraft& a) {
             // Same flight values as the descent row, but phase 5 sets no latch. The aircraft is
             // not level, so cruise fails too, and the clean wings rule out climb; the phase is
             // kept.
             CleanAir(a);
             a.Flight(9000.0, 9000.0, 230.0, 10.0);
         },
         5},
        {"descent needs clean wings", 6,
         [](ScriptedAircraft& a) {
             // The second flap flag alone is enough to make the wings not clean. The first flag is
             // still off, so neither climb nor approach can step in.
             CleanAir(a);
             a.Flaps(false, true).Flight(9000.0, 9000.0, 230.0, 10.0);
         },
         6},
        {"approach after descent", 7,
         [](ScriptedAircraft& a) {
             CleanAir(a);
             a.Flaps(true, false).Flight(2000.0, 2000.0, 110.0, 5.0);
         },
         P::kApproach},
        {"approach needs the descent latch", 6,
         [](ScriptedAircraft& a) {
             // Previous phase 6 leaves the cruise latch, not the descent latch. The climb rule
             // does not ask for a positive climb rate, so flaps below 5000 m give climb even at 5
             // m/s down.
             CleanAir(a);
             a.Flaps(true, false).Flight(2000.0, 2000.0, 110.0, 5.0);
         },
         P::kClimb},
        {"landing", 5,
         [](ScriptedAircraft& a) {
             // Landing asks for no earlier phase: it is reached straight from climb, where no
             // latch is set.
             CleanAir(a);
             a.Flaps(true, true).Gear(true).Flight(400.0, 400.0, 75.0, 4.0);
         },
         P::kLanding},
        {"landing needs a gear down", 5,
         [](ScriptedAircraft& a) {
             // CleanAir leaves the gear up. With landing ruled out, the first flap flag below 5000
             // m makes this climb again.
             CleanAir(a);
             a.Flaps(true, true).Flight(400.0, 400.0, 75.0, 4.0);
         },
         P::kClimb},
        {"landing is below 500 m", 5,
         [](ScriptedAircraft& a) {
             // The limit applies to the second value, the height above ground, and is strict: 500
             // m is not yet landing.
             CleanAir(a);
             a.Flaps(true, true).Gear(true).Flight(600.0, 500.0, 75.0, 4.0);
         },
         P::kClimb},
        {"roll-out after landing", 9,
         [](ScriptedAircraft& a) { a.ParkingBrake(false).Flight(0.0, 0.0, 40.0, 0.0); }, P::kRollOut},
        {"roll-out needs the landing latch", 3,
         [](ScriptedAircraft& a) { a.ParkingBrake(false).Flight(0.0, 0.0, 40.0, 0.0); }, 3},
    };
    // A new aircraft and monitor for each row, so no latch or engine time is left over from the
    // row before.
    for (const Case& c : cases) {
        ScriptedAircraft a;
        CPhaseOfFlight m(a.Record());
        WarmGround(a);
        // Twelve seconds take the engines past the 10 s they need before they count as running.
        for (int i = 0; i < 12; ++i) {
            m.Update(1.0);
        }
        a.Phases(c.previous, 0, 1);
        m.Update(1.0); // kept, and latched when it latches
        // Guards the setup: if the settled situation moved the previous phase, the result below
        // would prove nothing. ASSERT leaves the whole test, so the remaining rows are not run
        // after such a failure.
        ASSERT_EQ(a.General(), c.previous) << c.name;
        c.script(a);
        m.Update(1.0);
        EXPECT_EQ(a.General(), c.expected) << c.name;
    }
}

TEST_F(PhaseTest, each_general_phase_keeps_only_its_own_latch)
{
    WarmGround(aircraft);
    Run(12);
    // The row order is part of the test. One monitor runs through them all, so row 7 starts with
    // the cruise latch of row 6 still set, row 9 with the descent latch, and row 5 must drop the
    // landing latch without setting another.
    struct Case
    {
        int phase;
        bool cruise, descent, landing;
    } cases[] = {{6, true, false, false},  {7, false, true, false},  {9, false, false, true},
                 {5, false, false, false}, {0, false, false, false}, {11, false, false, false}};
    for (const Case& c : cases) {
        aircraft.Phases(c.phase, 1, 1);
        monitor.Update(1.0);
        EXPECT_EQ(monitor.IsCruiseLatched(), c.cruise) << c.phase;
        EXPECT_EQ(monitor.IsDescentLatched(), c.descent) << c.phase;
        EXPECT_EQ(monitor.IsLandingLatched(), c.landing) << c.phase;
    }
    // After clearing, phase 6 is written without an update. The latch must stay off, because it is
    // set while updating and not by reading the phase word on request.
    monitor.ClearLatches();
    aircraft.Phases(6, 1, 1);
    EXPECT_FALSE(monitor.IsCruiseLatched());
}

TEST_F(PhaseTest, fmgs_transitions)
{
    enum Where
    {
        kAir,        // clean and level at 3000 m
        kGround,     // on the ground for 12 s
        kLongGround, // on the ground for more than 30 s
    };
    // Note the order: fmgs stands before general here, while Phases takes the general phase first.
    // The script runs after the settling time and after both phases are written, so it acts on the
    // deciding update alone.
    struct Case
    {
        const char* name;
        Where where;
        int fmgs, general;
        Script script;
        int expected;
    };
    const Script none = [](ScriptedAircraft&) {};
    // Rows are grouped by the starting FMGS phase, 0 to 8, followed by the forced approach and
    // values outside the table. Some rows meet two rules at once to fix their priority: climb on
    // the ground for long with the cruise level flag set must give preflight, not cruise, and
    // approach with a lever in TOGA but long on the ground must give done, not go-around.
    const Case cases[] = {
        {"undetermined, parked", kGround, 0, 1, none, P::kFmgsDone},
        {"undetermined, taxi", kGround, 0, 2, none, P::kFmgsDone},
        {"undetermined, take-off stays", kGround, 0, 3, none, 0},
        {"undetermined, init climb", kAir, 0, 4, none, P::kFmgsClimb},
        {"undetermined, climb", kAir, 0, 5, none, P::kFmgsClimb},
        {"undetermined, cruise", kAir, 0, 6, none, P::kFmgsCruise},
        {"undetermined, descent", kAir, 0, 7, none, P::kFmgsDescent},
        {"undetermined, approach", kAir, 0, 8, none, P::kFmgsApproach},
        {"undetermined, landing", kAir, 0, 9, none, P::kFmgsApproach},
        {"undetermined, roll-out stays", kGround, 0, 10, none, 0},
        {"preflight, take-off", kGround, 1, 3, none, P::kFmgsTakeOff},
        {"preflight, climb", kAir, 1, 5, none, P::kFmgsClimb},
        {"preflight, taxi stays", kGround, 1, 2, none, P::kFmgsPreflight},
        {"take-off in take-off pitch mode stays", kGround, 2, 3,
         [](ScriptedAircraft& a) { a->autoflight.activePitchMode = 9; }, P::kFmgsTakeOff},
        {"take-off, new pitch mode", kAir, 2, 5, none, P::kFmgsClimb},
        {"take-off, new pitch mode and taxi: rejected take-off wins", kGround, 2, 2, none, P::kFmgsPreflight},
        {"take-off, rejected in take-off pitch mode", kGround, 2, 2,
         [](ScriptedAircraft& a) { a->autoflight.activePitchMode = 9; }, P::kFmgsPreflight},
        {"climb, FMC cruise level", kAir, 3, 5,
         [](ScriptedAircraft& a) { a->mcduFms.fmcCruiseLevelReached = 1; }, P::kFmgsCruise},
        {"climb, autoflight cruise level", kAir, 3, 5,
         [](ScriptedAircraft& a) { a->autoflight.altCruiseShown = 1; }, P::kFmgsCruise},
        {"climb stays", kAir, 3, 5, none, P::kFmgsClimb},
        {"climb, long on ground parked", kLongGround, 3, 1, none, P::kFmgsDone},
        {"climb, long on ground taxi", kLongGround, 3, 2,
         [](ScriptedAircraft& a) { a->mcduFms.fmcCruiseLevelReached = 1; }, P::kFmgsPreflight},
        {"climb, short on ground parked stays", kGround, 3, 1, none, P::kFmgsClimb},
        {"cruise, top of descent", kAir, 4, 6,
         [](ScriptedAircraft& a) { a->mcduFms.fmcTopOfDescentReached = 1; }, P::kFmgsDescent},
        {"cruise, descent started", kAir, 4, 6, [](ScriptedAircraft& a) { a->mcduFms.fmcDescentStarted = 1; },
         P::kFmgsDescent},
        {"cruise stays", kAir, 4, 6, none, P::kFmgsCruise},
        {"cruise, long on ground parked", kLongGround, 4, 1, none, P::kFmgsDone},
        {"descent, general approach", kAir, 5, 8, none, P::kFmgsApproach},
        {"descent, general landing", kAir, 5, 9, none, P::kFmgsApproach},
        {"descent, approach activated", kAir, 5, 7,
         [](ScriptedAircraft& a) { a->mcduFms.fmcApproachActivated = 1; }, P::kFmgsApproach},
        {"descent stays", kAir, 5, 7, none, P::kFmgsDescent},
        {"descent, long on ground taxi", kLongGround, 5, 2, none, P::kFmgsPreflight},
        {"approach, left lever TOGA", kAir, 6, 8,
         [](ScriptedAircraft& a) { a->autoflight.leftThrustLeverDetent = 5; }, P::kFmgsGoAround},
        {"approach, right lever TOGA", kAir, 6, 8,
         [](ScriptedAircraft& a) { a->autoflight.rightThrustLeverDetent = 5; }, P::kFmgsGoAround},
        {"approach, long on ground", kLongGround, 6, 2, none, P::kFmgsDone},
        {"approach, TOGA but long on ground", kLongGround, 6, 2,
         [](ScriptedAircraft& a) { a->autoflight.leftThrustLeverDetent = 5; }, P::kFmgsDone},
        {"approach, new cruise altitude", kLongGround, 6, 8,
         [](ScriptedAircraft& a) { a->mcduFms.fmcNewCruiseAltitudeInApproach = 1; }, P::kFmgsClimb},
        {"approach stays", kAir, 6, 8, none, P::kFmgsApproach},
        {"go-around, new destination", kAir, 7, 5,
         [](ScriptedAircraft& a) { a->mcduFms.fmcNewDestinationInGoAround = 1; }, P::kFmgsClimb},
        {"go-around stays", kAir, 7, 5, none, P::kFmgsGoAround},
        {"go-around, long on ground parked", kLongGround, 7, 1, none, P::kFmgsDone},
        {"done, flight closed on the ground", kLongGround, 8, 1,
         [](ScriptedAircraft& a) {
             // One output flag is set to block the exit taken when both are clear. The move to
             // preflight can then come just from the closed flight and the long ground time.
             a->mcduFms.fmsOutputs.fmsOutputFlag1 = 1;
             a->mcduFms.fmcFlightDone = 1;
         },
         P::kFmgsPreflight},
        {"done, flight closed but not long on ground", kGround, 8, 1,
         [](ScriptedAircraft& a) {
             // The other output flag blocks the same exit. After about 12 s on the ground the
             // closed flight is not enough, so done is kept.
             a->mcduFms.fmsOutputs.fmsOutputFlag2 = 1;
             a->mcduFms.fmcFlightDone = 1;
         },
         P::kFmgsDone},
        {"done, both FMS outputs clear, whatever the ground time", kAir, 8, 6, none, P::kFmgsPreflight},
        {"done stays while an FMS output is set", kLongGround, 8, 1,
         [](ScriptedAircraft& a) { a->mcduFms.fmsOutputs.fmsOutputFlag1 = 1; }, P::kFmgsDone},
        {"forced approach from climb", kAir, 3, 5,
         [](ScriptedAircraft& a) { a->mcduFms.fmcApproachForced = 1; }, P::kFmgsApproach},
        {"forced approach, then the approach rules", kAir, 0, 1,
         [](ScriptedAircraft& a) {
             // Two steps in one update: the forced approach replaces phase 0, then the approach
             // rules run on the new phase and the TOGA lever takes it on to go-around.
             a->mcduFms.fmcApproachForced = 1;
             a->autoflight.leftThrustLeverDetent = 5;
         },
         P::kFmgsGoAround},
        {"forced approach: the new cruise altitude test takes the phase before it", kAir, 3, 5,
         [](ScriptedAircraft& a) {
             // The new cruise altitude rule looks at the phase held before the forced approach.
             // That was 3, so the result stays approach; a row above starts from 6 with the same
             // flag and does reach climb.
             a->mcduFms.fmcApproachForced = 1;
             a->mcduFms.fmcNewCruiseAltitudeInApproach = 1;
         },
         P::kFmgsApproach},
        {"out of range stays", kAir, 9, 5, none, 9},
        {"negative stays", kAir, -1, 5, none, -1},
    };
    for (const Case& c : cases) {
        ScriptedAircraft a;
        CPhaseOfFlight m(a.Record());
        // Both situations keep the general phase a row writes, which lets the FMGS rules be tested
        // with general phases that don't fit the flight values.
        if (c.where == kAir) {
            CleanAir(a);
        } else {
            WarmGround(a);
        }
        // The first update still counts as air time, so 32 updates give 31 s on the ground, just
        // over the 30 s limit, and 12 updates give 11 s.
        for (int i = 0; i < (c.where == kLongGround ? 32 : 12); ++i) {
            m.Update(1.0);
        }
        // Confirms that the settling loop reached the ground time the row asks for before its
        // phases are written.
        ASSERT_EQ(m.IsLongOnGround(), c.where == kLongGround) << c.name;
        a.Phases(c.general, c.fmgs, 1);
        c.script(a);
        m.Update(1.0);
        // FMGS rules read the general phase. If a general rule had changed it in this update, the
        // FMGS result would belong to a different row.
        ASSERT_EQ(a.General(), c.general) << c.name << ": the situation must keep the general phase";
        EXPECT_EQ(a.Fmgs(), c.expected) << c.name;
    }
}

TEST_F(PhaseTest, ecam_transitions)
{
    // Unlike the FMGS table, the situation is set first and held throughout, because many ECAM
    // rules depend on how long it has lasted.
    struct Case
    {
        const char* name;
        Script situation; // set before the timers settle
        int settle;
        int ecam;
        int expected;
    };
    // Builds a script for WarmGround with the given engines. The two flags are captured by value,
    // since the script runs long after this call has returned.
    const auto ground = [](bool e1, bool e2) {
        return [e1, e2](ScriptedAircraft& a) {
            WarmGround(a);
            a.Engines(e1, e2);
        };
    };
    // The deciding update adds a second to the settling time. So 9 settling updates make exactly
    // 10 s of running engines, which is not more than 10 s, and ECAM stays parked; 12 make 13 s
    // and it moves to taxi.
    const Case cases[] = {
        {"parked, both engines up", ground(true, true), 12, 1, P::kEcamTaxi},
        {"parked, one engine up", ground(true, false), 12, 1, P::kEcamParked},
        {"parked, engines up for 10 s only", ground(true, true), 9, 1, P::kEcamParked},
        {"taxi, take-off power",
         [](ScriptedAircraft& a) {
             // Brake off and levers up must come after WarmGround, which sets the opposite.
             WarmGround(a);
             a.ParkingBrake(false).Levers(90.0);
         },
         12, 2, P::kEcamTakeOff},
        {"taxi, flying", [](ScriptedAircraft& a) { CleanAir(a); }, 12, 2, P::kEcamTakeOff},
        {"taxi stays", ground(true, true), 12, 2, P::kEcamTaxi},
        {"taxi, an engine stopped", ground(false, true), 12, 2, P::kEcamParked},
        {"taxi, take-off power on one engine",
         [](ScriptedAircraft& a) {
             // Both rules could apply here. Losing an engine wins over take-off power, so ECAM
             // goes back to parked.
             WarmGround(a);
             a.Engines(true, false).ParkingBrake(false).Levers(90.0);
         },
         12, 2, P::kEcamParked},
        {"take-off, above 80 kt",
         [](ScriptedAircraft& a) {
             // 42 m/s is about 81.6 kt, just over the limit.
             WarmGround(a);
             a.ParkingBrake(false).Levers(90.0).Flight(0, 0, 42.0, 0);
         },
         12, 3, P::kEcam80Knots},
        {"take-off, levers back on the ground",
         [](ScriptedAircraft& a) {
             WarmGround(a);
             a.Flight(0, 0, 30.0, 0);
         },
         12, 3, P::kEcamTaxi},
        {"take-off, levers back above 80 kt: back to taxi",
         [](ScriptedAircraft& a) {
             // Above 80 kt the speed rule would lead on to the next phase, but the levers are
             // back, and that is decided first: the result is taxi.
             WarmGround(a);
             a.Flight(0, 0, 45.0, 0);
         },
         12, 3, P::kEcamTaxi},
        {"take-off stays in the air below 80 kt",
         [](ScriptedAircraft& a) {
             // 40 m/s is about 77.8 kt. Being in the air is not enough to leave the take-off
             // phase, and the retarded lever rule is not met either.
             CleanAir(a);
             a.Flight(100, 30, 40.0, 0);
         },
         12, 3, P::kEcamTakeOff},
        {"80 kt, lift-off", [](ScriptedAircraft& a) { CleanAir(a); }, 12, 4, P::kEcamLiftOff},
        {"80 kt stays on the ground", ground(true, true), 12, 4, P::kEcam80Knots},
        {"lift-off, above 1500 ft",
         [](ScriptedAircraft& a) {
             // 1500 ft is 457.2 m, so a height of 460 m lies just above it.
             CleanAir(a);
             a.Flight(600, 460, 100, -5);
         },
         12, 5, P::kEcamAirborne},
        {"lift-off, two minutes in the air",
         [](ScriptedAircraft& a) {
             // At 100 m the height rule cannot fire, so airborne has to come from the time in the
             // air. The next row has the same flight with 100 settling updates, too short for two
             // minutes.
             CleanAir(a);
             a.Flight(200, 100, 100, -5);
         },
         122, 5, P::kEcamAirborne},
        {"lift-off stays",
         [](ScriptedAircraft& a) {
             CleanAir(a);
             a.Flight(200, 100, 100, -5);
         },
         100, 5, P::kEcamLiftOff},
        {"airborne, low without the height latch",
         [](ScriptedAircraft& a) {
             // 100 m is far below 800 ft, but this flight has never been above 1500 ft. Landing
             // needs that height latch first, so a low flight after take-off is not taken for a
             // landing.
             CleanAir(a);
             a.Flight(200, 100, 100, 5);
         },
         12, 6, P::kEcamAirborne},
        {"landing, above 1500 ft",
         [](ScriptedAircraft& a) {
             CleanAir(a);
             a.Flight(600, 460, 100, -5);
         },
         12, 7, P::kEcamAirborne},
        {"landing, touchdown", ground(true, true), 12, 7, P::kEcamTouchdown},
        {"landing stays",
         [](ScriptedAircraft& a) {
             CleanAir(a);
             a.Flight(300, 200, 70, 4);
         },
         12, 7, P::kEcamLanding},
        {"touchdown, below 80 kt",
         [](ScriptedAircraft& a) {
             // 41 m/s is about 79.7 kt, just below the limit of 41.2 m/s.
             WarmGround(a);
             a.Flight(0, 0, 41.0, 0);
         },
         12, 8, P::kEcamFlightEnd},
        {"touchdown stays",
         [](ScriptedAircraft& a) {
             WarmGround(a);
             a.Flight(0, 0, 50.0, 0);
         },
         12, 8, P::kEcamTouchdown},
        {"touchdown, bounced above 1500 ft",
         [](ScriptedAircraft& a) {
             CleanAir(a);
             a.Flight(600, 460, 100, -5);
         },
         12, 8, P::kEcamAirborne},
        {"flight end, engines off", ground(false, false), 12, 9, P::kEcamShutDown},
        {"flight end stays", ground(true, false), 12, 9, P::kEcamFlightEnd},
        {"flight end, above 1500 ft wins",
         [](ScriptedAircraft& a) {
             // With the engines off, flight end would normally go to shut down. The height rule is
             // the stronger one and returns ECAM to airborne.
             CleanAir(a);
             a.Engines(false, false).Flight(600, 460, 100, -5);
         },
         12, 9, P::kEcamAirborne},
        {"shut down, six minutes on the ground", ground(false, false), 362, 10, P::kEcamAtGate},
        {"shut down stays", ground(false, false), 300, 10, P::kEcamShutDown},
        {"at gate, power",
         [](ScriptedAircraft& a) {
             // The engines play no part here: bus power alone takes ECAM from at gate to parked.
             WarmGround(a);
             a->aircraftState.electricalBuses[0].powered = 1;
         },
         12, 11, P::kEcamParked},
        {"at gate stays", ground(false, false), 12, 11, P::kEcamAtGate},
        {"zero becomes parked", ground(false, false), 12, 0, P::kEcamParked},
        {"twelve becomes parked", ground(false, false), 12, 12, P::kEcamParked},
    };
    for (const Case& c : cases) {
        ScriptedAircraft a;
        CPhaseOfFlight m(a.Record());
        c.situation(a);
        // For the six-minute row, 362 settling updates and the deciding one make 363, of which the
        // first counts as air time. That leaves 362 s on the ground, more than 360; with 300
        // updates ECAM stays in shut down.
        for (int i = 0; i < c.settle; ++i) {
            m.Update(1.0);
        }
        // ECAM may have moved on while settling. Writing the phase now discards that but keeps the
        // timers, so one update tests one rule from a known start.
        a->autoflight.ecamFlightPhase = c.ecam;
        m.Update(1.0);
        EXPECT_EQ(a.Ecam(), c.expected) << c.name;
    }
}

// The first flight value is altitude and the second height; the ECAM limits are tested on the
// height. The steps must run in this order, since the latch set at 460 m is what makes the later
// fall below 800 ft count.
TEST_F(PhaseTest, ecam_airborne_arms_at_1500_ft_and_lands_below_800_ft)
{
    CleanAir(aircraft);
    aircraft.Flight(300.0, 300.0, 100.0, -5.0);
    Run(12);
    // The phase is forced to airborne while still low, to show that the phase by itself does not
    // arm the latch.
    aircraft->autoflight.ecamFlightPhase = P::kEcamAirborne;
    Run(1);
    EXPECT_FALSE(monitor.IsEcamHeightLatched());
    aircraft.Flight(600.0, 460.0, 100.0, -5.0);
    Run(1);
    EXPECT_TRUE(monitor.IsEcamHeightLatched());
    // 250 m lies between the two limits, above 800 ft (243.8 m). The latch is armed, yet ECAM must
    // stay airborne.
    aircraft.Flight(400.0, 250.0, 100.0, 5.0);
    Run(1);
    EXPECT_EQ(aircraft.Ecam(), P::kEcamAirborne);
    // 243 m is less than a metre under 800 ft, which is enough to start the landing phase.
    aircraft.Flight(300.0, 243.0, 100.0, 5.0);
    Run(1);
    EXPECT_EQ(aircraft.Ecam(), P::kEcamLanding);
}

TEST_F(PhaseTest, ground_and_air_time_follow_the_previous_update)
{
    WarmGround(aircraft);
    Run(1);
    EXPECT_EQ(monitor.GetGroundTime(), 0.0); // the first update still counted air time
    EXPECT_EQ(monitor.GetAirTime(), 1.0);
    // The timers add the step to the side the previous update saw, so from the second update on
    // the seconds go to the ground: 31 updates give 31 s.
    Run(31, 1.0);
    EXPECT_EQ(monitor.GetGroundTime(), 31.0);
    EXPECT_TRUE(monitor.IsLongOnGround());
    // The same lag at lift-off. The first update in the air still works with the old ground state,
    // and the second resets the ground time and counts the first second of air time.
    aircraft.OnGround(false);
    Run(1);
    EXPECT_TRUE(monitor.IsLongOnGround()); // the on-ground condition of the previous update
    Run(1);
    EXPECT_EQ(monitor.GetGroundTime(), 0.0);
    EXPECT_EQ(monitor.GetAirTime(), 1.0);
    EXPECT_FALSE(monitor.IsLongOnGround());
}

TEST_F(PhaseTest, an_engine_counts_above_18_percent_n1_for_more_than_10_s)
{
    WarmGround(aircraft);
    // Exactly 18 does not count, so engine 2 gathers no running time while engine 1 passes its 10
    // s.
    aircraft->aircraftState.engine2N1 = 18.0;
    Run(11, 1.0);
    EXPECT_TRUE(monitor.IsEngineRunning());
    EXPECT_FALSE(monitor.AreBothEnginesRunning());
    // From here engine 2 needs more than 10 s of its own: after 10 updates it has exactly 10 and
    // does not count, the eleventh makes it 11.
    aircraft->aircraftState.engine2N1 = 18.5;
    Run(10, 1.0);
    EXPECT_FALSE(monitor.AreBothEnginesRunning());
    Run(1, 1.0);
    EXPECT_TRUE(monitor.AreBothEnginesRunning());
    // Stopping engine 1 takes away the both-engines state at the next update, without a delay like
    // the one for starting.
    aircraft->aircraftState.engine1Running = 0;
    Run(1, 1.0);
    EXPECT_TRUE(monitor.IsEngineRunning()); // engine 2 alone keeps the one-engine time
    EXPECT_FALSE(monitor.AreBothEnginesRunning());
}

TEST_F(PhaseTest, a_reposition_sets_the_phases_of_its_code_once)
{
    struct Case
    {
        int code;
        int general, fmgs, ecam;
    } cases[] = {
        {0, P::kTaxi, P::kFmgsPreflight, P::kEcamTaxi},
        {1, P::kParked, P::kFmgsPreflight, P::kEcamParked},
        {2, P::kClimb, P::kFmgsClimb, P::kEcamAirborne},
        {3, P::kParked, P::kFmgsPreflight, P::kEcamParked},
        {4, P::kCruise, P::kFmgsCruise, P::kEcamAirborne},
        {5, P::kDescent, P::kFmgsDescent, P::kEcamAirborne},
        {6, P::kApproach, P::kFmgsApproach, P::kEcamAirborne},
    };
    for (const Case& c : cases) {
        ScriptedAircraft a;
        CPhaseOfFlight m(a.Record());
        // A situation in which no rule moves the phases of the code.
        if (c.ecam == P::kEcamParked) {
            ColdGround(a);
        } else {
            WarmGround(a);
        }
        // Long enough for the engines to count, but short of the 30 s on the ground after which
        // FMGS would leave climb, cruise, descent or approach.
        for (int i = 0; i < 12; ++i) {
            m.Update(1.0);
        }
        // None of the codes leads to 3, 0 or 3 in its column, so a phase the reposition failed to
        // write shows up.
        a.Phases(3, 0, 3);
        a->requests.repositionPending = 1;
        a->requests.repositionPhase = c.code;
        m.Update(1.0);
        EXPECT_EQ(a.General(), c.general) << c.code;
        EXPECT_EQ(a.Fmgs(), c.fmgs) << c.code;
        EXPECT_EQ(a.Ecam(), c.ecam) << c.code;
    }
}

TEST_F(PhaseTest, a_pending_reposition_is_handled_once_and_again_after_it_clears)
{
    ColdGround(aircraft);
    Run(12);
    // The code is read while the pending flag is set, and the first update that sees the flag acts
    // on it.
    aircraft->requests.repositionPending = 1;
    aircraft->requests.repositionPhase = 4;
    Run(1);
    EXPECT_EQ(aircraft.General(), P::kCruise);
    // Phases that differ from those of code 4 and that no rule moves on the cold ground. If the
    // pending request were applied a second time, they would be overwritten.
    aircraft.Phases(3, 0, 4);
    Run(1); // still pending: the normal rules apply
    EXPECT_EQ(aircraft.General(), 3);
    EXPECT_EQ(aircraft.Fmgs(), 0);
    EXPECT_EQ(aircraft.Ecam(), 4);
    // The monitor has to see the flag clear in an update before it accepts a new request; clearing
    // and setting it between two updates would go unnoticed.
    aircraft->requests.repositionPending = 0;
    Run(1);
    aircraft->requests.repositionPending = 1;
    Run(1);
    EXPECT_EQ(aircraft.General(), P::kCruise);
    EXPECT_EQ(aircraft.Fmgs(), P::kFmgsCruise);
    EXPECT_EQ(aircraft.Ecam(), P::kEcamAirborne);

    // A code outside 0..6 sets nothing, but the reposition counts as handled.
    aircraft->requests.repositionPending = 0;
    Run(1);
    // The earlier code 4 results are replaced first, so the unchanged values below show that code
    // 7 wrote nothing.
    aircraft.Phases(3, 0, 4);
    aircraft->requests.repositionPending = 1;
    aircraft->requests.repositionPhase = 7;
    Run(1);
    EXPECT_EQ(aircraft.General(), 3);
    EXPECT_EQ(aircraft.Ecam(), 4);
}

TEST_F(PhaseTest, names_of_the_three_phase_tables)
{
    // The names are compared with their padding blanks, because the data page and the log print
    // them as they are.
    EXPECT_STREQ(monitor.GetGeneralPhaseName(1), " PARKED     ");
    EXPECT_STREQ(monitor.GetGeneralPhaseName(4), " INIT_CLIMB ");
    EXPECT_STREQ(monitor.GetGeneralPhaseName(10), " ROLL_OUT   ");
    EXPECT_STREQ(monitor.GetGeneralPhaseName(0), " UNKNOWN    ");
    EXPECT_STREQ(monitor.GetGeneralPhaseName(11), " UNKNOWN    ");
    // In the FMGS table 0 is a real phase with its own name, unlike in the other two, where it
    // reads as unknown.
    EXPECT_STREQ(monitor.GetFmgsPhaseName(0), " UNDETERMINED ");
    EXPECT_STREQ(monitor.GetFmgsPhaseName(7), " GO_ARROUND   ");
    EXPECT_STREQ(monitor.GetFmgsPhaseName(8), " DONE         ");
    EXPECT_STREQ(monitor.GetFmgsPhaseName(9), " Default      ");
    EXPECT_STREQ(monitor.GetFmgsPhaseName(-1), " Default      ");
    EXPECT_STREQ(monitor.GetEcamPhaseName(4), " 80 KNOTS ");
    EXPECT_STREQ(monitor.GetEcamPhaseName(8), " TOUCHDOWN");
    EXPECT_STREQ(monitor.GetEcamPhaseName(11), " AT GATE  ");
    EXPECT_STREQ(monitor.GetEcamPhaseName(0), " UNKNOWN  ");
    // One text holder: each call overwrites the last name.
    const char* first = monitor.GetEcamPhaseName(1);
    // The pointer from the first call now reads the second name, so a caller must use or copy a
    // name before asking for the next one.
    monitor.GetEcamPhaseName(2);
    EXPECT_STREQ(first, " TAXI     ");
}

TEST_F(PhaseTest, data_page_is_written_only_while_selected)
{
    WarmGround(aircraft);
    std::memcpy(aircraft->options.dataScreenLines[4], "kept", 5);
    std::memcpy(aircraft->options.dataScreenLines[11], "kept", 5);
    aircraft->options.dataScreenPage = 30;
    Run(12);
    EXPECT_STREQ(aircraft->options.dataScreenLines[0], "");

    aircraft->options.dataScreenPage = CPhaseOfFlight::kDataScreenPage;
    // Keeps FMGS in done for the update that writes the page; with both flags clear it would
    // change to preflight.
    aircraft->mcduFms.fmsOutputs.fmsOutputFlag1 = 1;
    // Phases that the warm ground leaves as they are: parked is kept as no general rule holds, and
    // ECAM stays at gate without bus power.
    aircraft.Phases(1, 8, 11);
    Run(1);
    // Copies the text up to its terminator, so the comparisons look at characters and not at
    // addresses.
    const auto line = [&](int k) { return std::string(aircraft->options.dataScreenLines[k]); };
    EXPECT_EQ(line(0), "   PHASE OF FLIGHT ");
    EXPECT_EQ(line(1), "General ... PARKED     ");
    EXPECT_EQ(line(2), "FMGS ... DONE         ");
    EXPECT_EQ(line(3), "ECAM ... AT GATE  ");
    EXPECT_EQ(line(4), "kept");
    EXPECT_EQ(line(5), "On Ground... T");
    EXPECT_EQ(line(6), "Engines On... T");
    EXPECT_EQ(line(7), "P Brake On... T");
    EXPECT_EQ(line(8), "Take Off ... F");
    EXPECT_EQ(line(9), "Taxi ... F");
    EXPECT_EQ(line(10), "Flying ... F");
    EXPECT_EQ(line(11), "kept");
}

TEST_F(PhaseTest, fmgs_changes_and_phase_settings_go_to_the_log)
{
    ScratchFolder folder;
    const std::string path = folder.Path("pof.log");
    // The monitor is never given this object, yet its messages reach the file opened here.
    LogFileClass opener(path.c_str());

    WarmGround(aircraft);
    Run(12);
    // Switched on after the settling updates, just before the changes the test wants to find.
    LogFileClass::SetEnabled(true);
    // General phase 2 is taxi and FMGS phase 2 is take-off. Two rules fire in one update: the
    // missing take-off pitch mode logs a new pitch mode, then taxi logs the rejected take-off.
    aircraft.Phases(2, 2, 1); // take-off phase without take-off pitch mode, back to taxi
    Run(1);
    monitor.SetPhaseOfFlightForFmgs(4);
    monitor.SetPhaseOfFlightForEcam(6);
    // FMGS 9 is outside the table, so the value is kept and the log reports it under the default
    // name.
    aircraft.Phases(2, 9, 1);
    Run(1);

    // Logging stops and the file is closed before it is read back, so the text is complete and
    // nothing more is added.
    LogFileClass::SetEnabled(false);
    opener.CloseLogFile();
    const std::string log = ScratchFolder::ReadPath(path);
    const std::string prefix = "<POF>CPhaseOfFlight::DeterminePhaseOfFlightForFmgs ";
    // Both messages are searched for as one text, which also checks their order and that no other
    // line comes between them.
    EXPECT_NE(log.find(prefix + "New Pitch mode\n" + prefix + "RTO, back to Taxi\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("<POF>CPhaseOfFlight::SetPhaseOfFlightForFmgs set to  CRUISE        \n"),
              std::string::npos);
    EXPECT_NE(log.find("<POF>CPhaseOfFlight::SetPhaseOfFlightForEcam called\n"), std::string::npos);
    EXPECT_NE(log.find(prefix + "FMGS POV is defaulted\n" + prefix + "FMGS POV Isnow  Default      \n"),
              std::string::npos)
        << log;
}

} // namespace
