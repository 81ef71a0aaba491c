#include "flightcontrols/KWP0001_02_FlapControlUnit.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Unit = KWP0001_02_FlapControlUnit;

constexpr double kStep = 4.0 / 60.0; // the executive's quarter-rate step
constexpr int kStepsOutOfUp = 10; // from -1 every surface is above 0 after these

// A zeroed record with what the unit's neighbours would have written after the Power action: the
// SFCC loads on AC 1 and AC 2 (powered) and the three hydraulic systems available.
struct FlapUnitTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<Unit> unit;

    GenericSimSharedMemory& R() { return *record; }
    AircraftStateArea& A() { return record->aircraftState; }

    void SetUp() override
    {
        ElectricalLoadRecord* loads = A().electricalLoads;
        loads[Unit::kFirstLri].primaryBus = 0;
        loads[Unit::kFirstLri].alternateBus = -1;
        loads[Unit::kSecondLri].primaryBus = 1;
        loads[Unit::kSecondLri].alternateBus = -1;
        A().electricalBuses[0].powered = 1;
        A().electricalBuses[1].powered = 1;
        SetHydraulics(true, true, true);
        unit = std::make_unique<Unit>(record.get());
    }

    // A fresh record and unit for the next case of a table.
    void Rebuild()
    {
        unit.reset();
        record = std::make_unique<GenericSimSharedMemory>();
        SetUp();
    }

    void SetHydraulics(bool green, bool blue, bool yellow)
    {
        A().hydSystemStatus[0].pressureNormal = green;
        A().hydSystemStatus[1].pressureNormal = blue;
        A().hydSystemStatus[2].pressureNormal = yellow;
    }

    // The lever as the main dialog's buttons set it: -1 UP, 1, 2, 3, 4 FULL; 0 sets no byte.
    void SetLever(int position)
    {
        CockpitPanelArea& p = R().panels;
        p.flapLeverUp = position == -1;
        p.flapLever1 = position == 1;
        p.flapLever2 = position == 2;
        p.flapLever3 = position == 3;
        p.flapLeverFull = position == 4;
    }

    // Calibrated airspeed from air-data computers 1 and 2 on bus 1, as they write it.
    void SetAirspeed(double knots, bool valid = true)
    {
        DataBusArea& bus = R().buses[0];
        for (int slot = 0; slot < 2; ++slot) {
            const int lri = Unit::kAirDataLri1 + slot;
            bus.lriHealth[lri] = 1;
            BusSlot& s = bus.signal[bussignal::kVcas].slot[slot];
            s.sourceLri = lri;
            s.valid = valid;
            s.SetDouble(knots * Units::kKnotLegacy);
        }
    }

    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            unit->Update(kStep);
    }

    // Steps until the surfaces are at rest; false when they are still moving after the cap. While
    // all four are still below 0 the unit counts as at rest, so the first steps of a move are taken
    // in any case.
    bool StepToRest(int cap = 2000)
    {
        Step(kStepsOutOfUp);
        for (int i = 0; i < cap; ++i) {
            Step();
            if (!unit->IsMoving())
                return true;
        }
        return false;
    }

    // Steps from rest to rest until a step at rest moves nothing: the configurations selected at
    // each rest, in order, and the left flap's position there; 99 last when the surfaces were still
    // moving after a cap.
    std::vector<int> StepToSettled(std::vector<double>* flaps = nullptr, int rests = 8)
    {
        std::vector<int> selected;
        for (int n = 0; n < rests; ++n) {
            if (!StepToRest()) {
                selected.push_back(99);
                return selected;
            }
            selected.push_back(unit->GetSelectedConfig());
            if (flaps != nullptr)
                flaps->push_back(A().flapLeft);
            Step();
            if (!unit->IsMoving() && unit->GetSelectedConfig() == selected.back())
                return selected;
        }
        selected.push_back(99);
        return selected;
    }

    bool Listed(int id) const
    {
        for (const InoperativeSystemEntry& e : record->systemStatus.inoperativeSystems.entries)
            if (e.systemId == id)
                return true;
        return false;
    }

    const BusSlot& Bus3(int signal, int slot) const { return record->buses[2].signal[signal].slot[slot]; }
    double Bus3Signal(int signal)
    {
        KWP0001_02_ArincBus view(3, &R().buses[2]);
        return view.GetAveragedValue(signal);
    }

    std::string Text() { return unit->GetFlapText(); }
};

double FlapRateAt(double x)
{
    return 3.9 * ((32.0 - x) * 0.025 + 0.1);
}
double SlatRateAt(double x)
{
    return 2.5 * ((32.0 - x) * 0.04 + 0.1);
}

TEST_F(FlapUnitTest, starts_retracted_at_rest_reading_up)
{
    EXPECT_EQ(Text(), "UP");
    EXPECT_EQ(A().flapsUpAtRest, 1);
    SetLever(-1);
    Step();
    // The hydraulics are first seen at the first move step.
    EXPECT_EQ(A().flapStatusBits, Unit::kStatusNoFlapHydraulics | Unit::kStatusNoSlatHydraulics);
    Step();
    EXPECT_EQ(A().flapStatusBits, 0);
    EXPECT_EQ(A().flapLeft, 0.0);
    EXPECT_EQ(A().slatRight, 0.0);
    EXPECT_FALSE(unit->IsMoving());
    EXPECT_EQ(Text(), "UP");
}

// The first step out of UP moves each surface by dt times the rate at the mean position (-1).
struct RateCase
{
    const char* name;
    bool green, blue, yellow;
    bool sfcc1Fails, sfcc2Unpowered;
    double flapFactor, slatFactor;
    int statusBits; // after the move step
};

TEST_F(FlapUnitTest, moves_at_the_rate_of_its_supply)
{
    const RateCase cases[] = {
        {"full supply", true, true, true, false, false, 1.0, 1.0, 0},
        {"one SFCC failed", true, true, true, true, false, 0.5, 0.5, 0},
        {"one SFCC unpowered", true, true, true, false, true, 0.5, 0.5, 0},
        {"green alone", true, false, false, false, false, 0.5, 0.5, 0},
        {"blue alone", false, true, false, false, false, 0.0, 0.5, Unit::kStatusNoFlapHydraulics},
        {"yellow alone", false, false, true, false, false, 0.5, 0.0, Unit::kStatusNoSlatHydraulics},
        {"no hydraulics", false, false, false, false, false, 0.0, 0.0,
         Unit::kStatusNoFlapHydraulics | Unit::kStatusNoSlatHydraulics},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        SetHydraulics(c.green, c.blue, c.yellow);
        R().systemStatus.malfunctions35[Unit::kSfcc1FailMalfunction - 35].active = c.sfcc1Fails;
        A().electricalBuses[1].powered = !c.sfcc2Unpowered;
        SetLever(2);
        Step();
        const double flap = -1.0 + kStep * FlapRateAt(-1.0) * c.flapFactor;
        const double slat = -1.0 + kStep * SlatRateAt(-1.0) * c.slatFactor;
        EXPECT_DOUBLE_EQ(Bus3(bussignal::kFlapLeft, 0).GetDouble(), -1.0); // sent before the move
        Step();
        // The bus shows the unclamped positions of the first move.
        EXPECT_DOUBLE_EQ(Bus3(bussignal::kFlapLeft, 0).GetDouble(), flap);
        EXPECT_DOUBLE_EQ(Bus3(bussignal::kFlapRight, 1).GetDouble(), flap);
        EXPECT_DOUBLE_EQ(Bus3(bussignal::kSlatLeft, 0).GetDouble(), slat);
        EXPECT_DOUBLE_EQ(Bus3(bussignal::kSlatRight, 1).GetDouble(), slat);
        EXPECT_EQ(A().flapStatusBits, c.statusBits);
        EXPECT_FLOAT_EQ(A().selectedFlap, 22.0f);
        EXPECT_FLOAT_EQ(A().selectedSlat, 26.0f);
    }
}

TEST_F(FlapUnitTest, rate_slows_towards_full_extension)
{
    SetLever(4);
    ASSERT_TRUE(StepToRest());
    const double flapMean = (A().flapLeft + A().flapRight) / 2.0;
    SetLever(3);
    Step();
    EXPECT_DOUBLE_EQ(unit->GetFlapRateNow(), FlapRateAt(flapMean));
    EXPECT_LT(unit->GetFlapRateNow(), FlapRateAt(0.0) / 8.0);
}

// Each lever position settles on the table's targets with its code and text; the record clamps the
// positions to 0 .. 32 while the bus carries them unclamped.
struct TargetCase
{
    int lever;
    double flap, slat;
    int codeAtRest, codeInTransit;
    const char* textAtRest;
    const char* textInTransit;
};

TEST_F(FlapUnitTest, each_lever_position_settles_on_its_targets)
{
    const TargetCase cases[] = {
        {2, 22.0, 26.0, 3, 13, "2", "-> 2"},
        {3, 26.0, 32.0, 4, 14, "3", "-> 3"},
        {4, 32.0, 32.0, 5, 15, "FULL", "-> FULL"},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.lever);
        Rebuild();
        SetLever(c.lever);
        Step(kStepsOutOfUp);
        EXPECT_EQ(unit->GetSettingCode(), c.codeInTransit);
        EXPECT_EQ(Text(), c.textInTransit);
        ASSERT_TRUE(StepToRest());
        Step();
        EXPECT_NEAR(A().flapLeft, c.flap, 0.2);
        EXPECT_NEAR(A().flapRight, c.flap, 0.2);
        EXPECT_NEAR(A().slatLeft, c.slat, 0.2);
        EXPECT_NEAR(A().slatRight, c.slat, 0.2);
        EXPECT_LE(A().flapLeft, 32.0);
        EXPECT_LE(A().slatLeft, 32.0);
        EXPECT_EQ(unit->GetSettingCode(), c.codeAtRest);
        EXPECT_EQ(Bus3(bussignal::kFlapSetting, 0).GetInt(), c.codeAtRest);
        EXPECT_EQ(Bus3(bussignal::kFlapSetting, 1).GetInt(), c.codeAtRest);
        EXPECT_EQ(Text(), c.textAtRest);
        EXPECT_EQ(A().flapsUpAtRest, 0);
        EXPECT_EQ(A().flapsMoving, 0);
    }
}

TEST_F(FlapUnitTest, full_extends_to_the_stops_and_up_retracts_with_code_one)
{
    SetLever(4);
    ASSERT_TRUE(StepToRest());
    Step();
    EXPECT_FLOAT_EQ(A().selectedFlap, 32.0f);
    EXPECT_FLOAT_EQ(A().selectedSlat, 32.0f);
    EXPECT_NEAR(A().flapLeft, 32.0, 0.2);
    EXPECT_NEAR(A().slatRight, 32.0, 0.2);
    EXPECT_EQ(Bus3(bussignal::kFlapSetting, 0).GetInt(), 5);
    EXPECT_GE(Bus3(bussignal::kFlapLeft, 0).GetDouble(), 31.8);

    SetLever(-1);
    Step(2);
    EXPECT_EQ(Text(), "-> UP");
    EXPECT_EQ(A().flapsUpAtRest, 0);
    ASSERT_TRUE(StepToRest());
    Step();
    EXPECT_EQ(A().flapLeft, 0.0);
    EXPECT_EQ(A().flapRight, 0.0);
    EXPECT_EQ(A().slatLeft, 0.0);
    EXPECT_EQ(A().slatRight, 0.0);
    // Just below the stop on the bus: the unit rests there with tolerance 0.
    EXPECT_LT(Bus3(bussignal::kSlatLeft, 0).GetDouble(), 0.0);
    EXPECT_EQ(unit->GetSettingCode(), 1);
    EXPECT_EQ(A().flapsUpAtRest, 1);
    EXPECT_EQ(Text(), "UP");
}

TEST_F(FlapUnitTest, positions_and_code_go_on_bus_three_from_both_channels)
{
    SetLever(2);
    ASSERT_TRUE(StepToRest());
    Step();
    const int lris[2] = {Unit::kFirstLri, Unit::kSecondLri};
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(R().buses[2].lriHealth[lris[slot]], 1);
        for (int signal = bussignal::kFlapLeft; signal <= bussignal::kFlapSetting; ++signal) {
            EXPECT_EQ(Bus3(signal, slot).sourceLri, lris[slot]);
            EXPECT_EQ(Bus3(signal, slot).valid, 1);
        }
    }
    EXPECT_NEAR(Bus3Signal(bussignal::kFlapLeft), 22.0, 0.2);
    EXPECT_NEAR(Bus3Signal(bussignal::kFlapRight), 22.0, 0.2);
    EXPECT_NEAR(Bus3Signal(bussignal::kSlatLeft), 26.0, 0.2);
    EXPECT_NEAR(Bus3Signal(bussignal::kSlatRight), 26.0, 0.2);
    KWP0001_02_ArincBus view(3, &R().buses[2]);
    EXPECT_EQ(view.GetIntValue(bussignal::kFlapSetting), 3);
}

TEST_F(FlapUnitTest, lever_one_on_the_ground_adds_flaps_after_ten_seconds)
{
    SetAirspeed(0.0);
    SetLever(1);
    Step(2);
    EXPECT_EQ(Text(), "1"); // all below 0 still
    Step(kStepsOutOfUp - 2);
    EXPECT_EQ(Text(), "-> 1");
    const int steps10s = static_cast<int>(10.0 / kStep);
    Step(steps10s - kStepsOutOfUp - 2); // 148 steps, 9.87 s
    EXPECT_FALSE(unit->IsOnePlusF());
    EXPECT_FLOAT_EQ(A().selectedFlap, 0.0f);
    EXPECT_EQ(A().flapLeft, 0.0);
    EXPECT_NEAR(A().slatLeft, 18.0, 0.2);
    Step(5); // 10.2 s
    EXPECT_TRUE(unit->IsOnePlusF());
    EXPECT_FLOAT_EQ(A().selectedFlap, 17.0f);
    ASSERT_TRUE(StepToRest());
    Step();
    EXPECT_NEAR(A().flapLeft, 17.0, 0.2);
    EXPECT_NEAR(A().flapRight, 17.0, 0.2);
    EXPECT_NEAR(A().slatLeft, 18.0, 0.2);
    EXPECT_EQ(Text(), "1");
    EXPECT_EQ(Bus3(bussignal::kFlapSetting, 0).GetInt(), 2);

    // Between 100 and 200 kt the timer holds: still 1+F.
    SetAirspeed(150.0);
    Step(300);
    EXPECT_TRUE(unit->IsOnePlusF());
    EXPECT_NEAR(A().flapLeft, 17.0, 0.2);
    // Above 200 kt the flaps retract and the slats stay.
    SetAirspeed(210.0);
    Step(2);
    EXPECT_FALSE(unit->IsOnePlusF());
    ASSERT_TRUE(StepToRest());
    Step();
    EXPECT_NEAR(A().flapLeft, 0.0, 0.2);
    EXPECT_NEAR(A().slatLeft, 18.0, 0.2);
    EXPECT_EQ(Text(), "1");
    // Back below 200 kt nothing changes.
    SetAirspeed(150.0);
    Step(300);
    EXPECT_FALSE(unit->IsOnePlusF());
    EXPECT_NEAR(A().flapLeft, 0.0, 0.2);
}

// Load relief at rest: the highest configuration up to the lever that the airspeed allows, shown
// as "FLAP LOAD RELIEF" with code -1, and settled: no move while lever and speed stay.
struct ReliefCase
{
    const char* name;
    int lever;
    double knots;
    int demanded, settled;
    bool relief;
    double flap, slat;
};

TEST_F(FlapUnitTest, load_relief_settles_on_the_highest_configuration_the_speed_allows)
{
    const ReliefCase cases[] = {
        {"FULL at 185 kt", 4, 185.0, 3, 3, true, 26.0, 32.0},
        {"FULL at 190 kt", 4, 190.0, 3, 2, true, 22.0, 26.0},
        {"3 at 190 kt", 3, 190.0, 2, 2, true, 22.0, 26.0},
        {"FULL at 182 kt", 4, 182.0, 4, 4, false, 32.0, 32.0},
        {"2 at 250 kt", 2, 250.0, 1, -1, true, 0.0, 0.0},
    };
    for (const bool fromFull : {false, true}) {
        for (const ReliefCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fromFull ? " from rest in FULL" : " from UP"));
            Rebuild();
            SetAirspeed(150.0);
            if (fromFull) {
                SetLever(4);
                ASSERT_TRUE(StepToRest());
            }
            SetAirspeed(c.knots);
            SetLever(c.lever);
            const std::vector<int> rests = StepToSettled();
            ASSERT_EQ(rests.back(), c.settled);
            EXPECT_EQ(unit->GetDemandedConfig(), c.demanded);
            EXPECT_EQ(unit->GetSelectedConfig(), c.settled);
            EXPECT_FALSE(unit->IsMoving());
            EXPECT_NEAR(A().flapLeft, c.flap, 0.2);
            EXPECT_NEAR(A().slatLeft, c.slat, 0.2);
            EXPECT_EQ(unit->IsLoadReliefActive(), c.relief);
            EXPECT_EQ(Text(), c.relief ? "FLAP LOAD RELIEF" : "FULL");
            EXPECT_EQ(Bus3(bussignal::kFlapSetting, 0).GetInt(), c.relief ? -1 : 5);
            EXPECT_EQ((A().flapStatusBits & Unit::kStatusLoadRelief) != 0, c.relief);

            // Nothing moves back and forth while lever and speed stay.
            const double flap = A().flapLeft;
            const double slat = A().slatLeft;
            for (int i = 0; i < 600; ++i) {
                Step();
                ASSERT_EQ(unit->GetSelectedConfig(), c.settled) << "after " << i << " steps";
                ASSERT_FALSE(unit->IsMoving()) << "after " << i << " steps";
            }
            EXPECT_EQ(A().flapLeft, flap);
            EXPECT_EQ(A().slatLeft, slat);

            // Slowing down restores the lever's configuration and clears the relief.
            SetAirspeed(150.0);
            ASSERT_TRUE(StepToRest());
            Step();
            EXPECT_EQ(unit->GetSelectedConfig(), c.lever);
            EXPECT_FALSE(unit->IsLoadReliefActive());
        }
    }
}

// Above the speed of the configuration reached, the relief retracts one configuration at each
// rest, as far as the airspeed needs (the speed run up by TOGA thrust after an alpha floor takes
// FULL by 3, 2 and 1 to UP); slowing down, the flaps extend in one move to the highest
// configuration the airspeed allows up to the lever.
TEST_F(FlapUnitTest, load_relief_retracts_one_configuration_at_each_rest_and_extends_in_one_move)
{
    struct Path
    {
        double knots;
        std::vector<int> rests;
        double slowerKnots;
        int extended;
    };
    const Path paths[] = {
        {185.0, {3}, 175.0, 4},
        {195.0, {3, 2}, 186.0, 3},
        {220.0, {3, 2, 1}, 175.0, 4},
        {250.0, {3, 2, 1, -1}, 195.0, 2},
    };
    // The flap position reached at each rest: configuration 1 is slats only in flight.
    const auto flapOf = [](int config) {
        return config == 3 ? 26.0 : config == 2 ? 22.0 : config == 4 ? 32.0 : 0.0;
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(std::to_string(path.knots) + " kt");
        Rebuild();
        SetAirspeed(150.0);
        SetLever(4);
        ASSERT_TRUE(StepToRest());
        SetAirspeed(path.knots);
        std::vector<double> flaps;
        const std::vector<int> rests = StepToSettled(&flaps);
        EXPECT_EQ(rests, path.rests);
        for (std::size_t i = 0; i < flaps.size() && i < rests.size(); ++i)
            EXPECT_NEAR(flaps[i], flapOf(rests[i]), 0.2) << "rest " << i;
        EXPECT_TRUE(unit->IsLoadReliefActive());
        EXPECT_EQ(Text(), "FLAP LOAD RELIEF");

        SetAirspeed(path.slowerKnots);
        EXPECT_EQ(StepToSettled(), std::vector<int>{path.extended});
        EXPECT_NEAR(A().flapLeft, flapOf(path.extended), 0.2);
    }
}

TEST_F(FlapUnitTest, no_valid_airspeed_disables_load_relief)
{
    SetAirspeed(250.0, false);
    SetLever(4);
    ASSERT_TRUE(StepToRest());
    Step();
    EXPECT_EQ(unit->GetSelectedConfig(), 4);
    EXPECT_FALSE(unit->IsLoadReliefActive());
    EXPECT_EQ(Text(), "FULL");
}

struct ChannelCase
{
    const char* name;
    bool sfcc1Fails, sfcc1Unpowered, sfcc2Unpowered;
    bool sfcc1Listed, sfcc2Listed, systemListed;
    double factor;
};

TEST_F(FlapUnitTest, a_lost_channel_halves_the_rate_and_is_listed)
{
    const ChannelCase cases[] = {
        {"both healthy", false, false, false, false, false, false, 1.0},
        {"first failed", true, false, false, false, true, false, 0.5},
        {"first unpowered", false, true, false, false, true, false, 0.5},
        {"second unpowered", false, false, true, true, false, false, 0.5},
        {"none", true, false, true, false, false, true, 0.0},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        R().systemStatus.malfunctions35[Unit::kSfcc1FailMalfunction - 35].active = c.sfcc1Fails;
        A().electricalBuses[0].powered = !c.sfcc1Unpowered;
        A().electricalBuses[1].powered = !c.sfcc2Unpowered;
        SetLever(3);
        Step();
        EXPECT_EQ(Listed(Unit::kInopSfcc1), c.sfcc1Listed);
        EXPECT_EQ(Listed(Unit::kInopSfcc2), c.sfcc2Listed);
        EXPECT_EQ(Listed(Unit::kInopFlapSystem), c.systemListed);
        if (c.factor > 0.0) {
            EXPECT_DOUBLE_EQ(unit->GetSlatRateNow(), SlatRateAt(-1.0) * c.factor);
        }
        const bool ok1 = !c.sfcc1Fails && !c.sfcc1Unpowered;
        const bool ok2 = !c.sfcc2Unpowered;
        EXPECT_EQ(R().buses[2].lriHealth[Unit::kFirstLri], ok1);
        EXPECT_EQ(R().buses[2].lriHealth[Unit::kSecondLri], ok2);
        EXPECT_EQ(A().electricalLoads[Unit::kFirstLri].drawFromPrimary, ok1);
        EXPECT_EQ(A().electricalLoads[Unit::kSecondLri].drawFromPrimary, ok2);
        EXPECT_EQ(Bus3(bussignal::kFlapLeft, 0).valid, ok1 || ok2);
        if (c.systemListed) {
            Step(100);
            EXPECT_EQ(A().flapLeft, 0.0);
            EXPECT_EQ(A().slatLeft, 0.0);
            EXPECT_EQ(Bus3(bussignal::kSlatLeft, 1).GetDouble(), -1.0);
            EXPECT_EQ(Bus3(bussignal::kSlatLeft, 1).valid, 0);
        }
    }
}

TEST_F(FlapUnitTest, slat_retraction_inhibit_holds_the_slats_while_the_flaps_retract)
{
    SetLever(4);
    ASSERT_TRUE(StepToRest());
    A().slatRetractionInhibit = 1;
    SetLever(-1);
    Step(1500); // 100 s: the flaps retract slowly from full extension
    EXPECT_EQ(A().flapLeft, 0.0);
    EXPECT_EQ(A().flapRight, 0.0);
    EXPECT_GT(A().slatLeft, 31.8);
    EXPECT_GT(A().slatRight, 31.8);
    EXPECT_TRUE(A().flapStatusBits & Unit::kStatusSlatInhibit);
    A().slatRetractionInhibit = 0;
    ASSERT_TRUE(StepToRest());
    Step();
    EXPECT_EQ(A().slatLeft, 0.0);
    EXPECT_FALSE(A().flapStatusBits & Unit::kStatusSlatInhibit);
}

TEST_F(FlapUnitTest, a_flap_jam_latches_only_while_its_input_is_set)
{
    std::uint8_t& jam = R().systemStatus.malfunctions35[Unit::kFlapJamMalfunction - 35].active;
    // At rest a jam input locks nothing.
    jam = 1;
    Step(10);
    EXPECT_FALSE(A().flapStatusBits & Unit::kStatusFlapsLocked);
    EXPECT_FALSE(Listed(Unit::kInopFlaps));

    SetLever(2);
    Step(30);
    EXPECT_TRUE(A().flapStatusBits & Unit::kStatusFlapsLocked);
    EXPECT_TRUE(Listed(Unit::kInopFlaps));
    const double held = A().flapLeft;
    EXPECT_GT(held, 0.0);
    EXPECT_LT(held, 5.0);
    Step(300);
    EXPECT_EQ(A().flapLeft, held);
    EXPECT_NEAR(A().slatLeft, 26.0, 0.2); // the slats went on
    EXPECT_TRUE(unit->IsMoving());
    EXPECT_EQ(Text(), "-> 2");

    jam = 0;
    Step();
    EXPECT_FALSE(A().flapStatusBits & Unit::kStatusFlapsLocked);
    EXPECT_FALSE(Listed(Unit::kInopFlaps));
    ASSERT_TRUE(StepToRest());
    EXPECT_NEAR(A().flapLeft, 22.0, 0.2);
}

TEST_F(FlapUnitTest, a_slat_jam_holds_the_slats_and_lists_them)
{
    R().systemStatus.slatJamInput = 1;
    SetLever(3);
    Step(300);
    EXPECT_TRUE(A().flapStatusBits & Unit::kStatusSlatsLocked);
    EXPECT_TRUE(Listed(Unit::kInopSlats));
    EXPECT_LT(A().slatLeft, 5.0);
    EXPECT_NEAR(A().flapLeft, 26.0, 0.2);
    R().systemStatus.slatJamInput = 0;
    ASSERT_TRUE(StepToRest());
    EXPECT_NEAR(A().slatLeft, 32.0, 0.2);
    EXPECT_FALSE(Listed(Unit::kInopSlats));
}

TEST_F(FlapUnitTest, no_lever_byte_reads_up)
{
    SetLever(3);
    ASSERT_TRUE(StepToRest());
    SetLever(0);
    ASSERT_TRUE(StepToRest());
    Step();
    EXPECT_EQ(unit->GetSelectedConfig(), -1);
    EXPECT_EQ(A().flapLeft, 0.0);
    EXPECT_EQ(A().slatLeft, 0.0);
    EXPECT_EQ(Text(), "UP");
}

TEST_F(FlapUnitTest, models_frozen_moves_nothing)
{
    SetLever(4);
    Step(20);
    ASSERT_TRUE(unit->IsMoving());
    R().requests.frozen = 1;
    SetLever(-1);
    SetAirspeed(250.0);
    const auto before = std::make_unique<GenericSimSharedMemory>(R());
    Step(100);
    EXPECT_EQ(std::memcmp(before.get(), record.get(), sizeof(GenericSimSharedMemory)), 0);
    const std::string text = Text();
    EXPECT_EQ(text, "-> FULL");
    R().requests.frozen = 0;
    Step();
    EXPECT_TRUE(unit->IsMoving());
}

TEST(FlapUnitWithoutRecord, builds_steps_and_reads_up)
{
    KWP0001_02_FlapControlUnit unit(nullptr);
    unit.Update(kStep);
    EXPECT_STREQ(unit.GetFlapText(), "UP");
}

} // namespace
