// The SD page logic of the A320 family, each page operation called on a zeroed record with the
// A320 system area filled by the test and the engines' data scripted on bus 3.
#include "BusScript.h"
#include "core/Units.h"

#include "core/BusSignals.h"
#include "displays/DisplaySystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace busscript;
// Sixty steps make one second. The timer tests count page calls in these units, so changing the
// rate means recounting their loops.
constexpr double kStep = 1.0 / 60.0;
// Engine 0 sits at LRI 54 and engine 1 at LRI 55; PutEngine adds the engine index to this base.
constexpr int kFirstEngineLri = 54;

// The fixture calls page operations directly, without a page manager in between, so each test
// decides exactly how often a page runs. The record member is declared before the display system,
// which is given a raw pointer to it: the record is therefore built first and destroyed last, and
// that order must stay.
class SdA320Pages : public ::testing::Test
{
protected:
    SdA320Pages()
    {
        displays = std::make_unique<DisplaySystem>(s.record.get());
        displays->SetAircraftType(10);
        Step(); // the step time of the page logic
    }

    // A full update of the display system. Most tests need it only for what Update prepares, such
    // as the step time and the weight factor, and then call the page operation themselves; a page
    // call on its own advances the page's timers by that same step time.
    void Step() { displays->Update(kStep); }
    // Sets the ground flag and both weight-on-wheels flags to the same value, so the record never
    // holds a mixed state, and then steps once so that Update has seen the change before the page
    // is called.
    void SetOnGround(bool on)
    {
        AircraftStateArea& state = rec().aircraftState;
        state.onGround = state.weightOnWheels1 = state.weightOnWheels2 = on ? 1 : 0;
        Step();
    }
    // Engine e's signal from its LRI 54 + e in slot e.
    void PutEngine(int signal, int engine, double value, bool valid = true)
    {
        const int lri = kFirstEngineLri + engine;
        s.bus3.SetLriStatus(1, lri);
        s.bus3.SetSource(signal, engine, lri);
        s.bus3.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, lri, engine, valid ? 1 : 0);
    }

    // These accessors return references into the one shared record, so a page reference taken once
    // in a test shows the results of later page calls as well, without being fetched again.
    GenericSimSharedMemory& rec() { return *s.record; }
    SdOutputBlock& sd() { return rec().displayOutputs.sd; }
    SystemDisplayDataArea& area() { return rec().systemDisplay; }

    ScriptedRecord s;
    std::unique_ptr<DisplaySystem> displays;
};

TEST_F(SdA320Pages, elec_battery_and_tr_statuses)
{
    // The status codes expected here recur on the other pages: 0 is normal, 1 not available or not
    // in use, 2 amber, and 4 an advisory that is present only while the blink is on.
    struct Case
    {
        double volts;
        double amps;
        int voltsStatus;
        int ampsStatus;
    };
    // The voltage band is open at both ends.
    const Case cases[] = {{25.0, 4.99, 2, 0}, {25.01, 5.0, 0, 2}, {30.9, 0.0, 0, 0}, {31.0, -3.0, 2, 0}};
    // Whatever its name says, this entry acts as battery 1's switch on the page. Entry 1 stays
    // zero in the zeroed record, which is why battery 2 reads as switched off further down.
    rec().a320Cockpit.a320Panel.idgFlags[0] = 1;
    // Each row is both a voltage and a current case. The voltage is amber at exactly 25.0 and 31.0
    // and normal at 25.01 and 30.9; the current is normal at 4.99 and amber from 5.0, and a
    // current of -3.0 is normal too.
    for (const Case& c : cases) {
        area().a320Batteries[0].volts = c.volts;
        area().a320Batteries[0].amps = c.amps;
        displays->SdElecPageA320();
        const SdElecBattery& bat = sd().elecPage.batteries[0];
        EXPECT_EQ(sd().pageCode, 21);
        EXPECT_FLOAT_EQ(bat.volts.value, static_cast<float>(c.volts)) << c.volts;
        EXPECT_EQ(bat.volts.status, c.voltsStatus) << c.volts;
        EXPECT_FLOAT_EQ(bat.amps.value, static_cast<float>(c.amps));
        EXPECT_EQ(bat.amps.status, c.ampsStatus) << c.amps;
    }
    // Battery 2 switched off: -1.0, while its status still follows the record's voltage.
    area().a320Batteries[1].volts = 28.0;
    displays->SdElecPageA320();
    EXPECT_FLOAT_EQ(sd().elecPage.batteries[1].volts.value, -1.0f);
    EXPECT_EQ(sd().elecPage.batteries[1].volts.status, 0);

    // TR 1 and TR 2 are amber when abnormal, the ESS TR only not in use.
    area().a320Trs[0] = {27.5, 80.0, 1, {}};
    // The second and third records are equal, all zero, so the different statuses 2 and 1 expected
    // below can come only from the position in the array.
    area().a320Trs[1] = {0.0, 0.0, 0, {}};
    area().a320Trs[2] = {0.0, 0.0, 0, {}};
    displays->SdElecPageA320();
    const SdElecBattery* trs = sd().elecPage.trs;
    EXPECT_FLOAT_EQ(trs[0].volts.value, 27.5f);
    EXPECT_FLOAT_EQ(trs[0].amps.value, 80.0f);
    EXPECT_EQ(trs[0].volts.status, 0);
    EXPECT_EQ(trs[1].volts.status, 2);
    EXPECT_EQ(trs[1].amps.status, 2);
    EXPECT_EQ(trs[2].volts.status, 1);
    EXPECT_EQ(trs[2].amps.status, 1);
}

TEST_F(SdA320Pages, elec_generators_external_power_and_buses)
{
    // Both engine generators receive this same record. The only input that differs between them is
    // the contactor, so it alone explains why generator 0 is normal and generator 1 is not.
    A320GeneratorRecord gen{};
    gen.voltage = 115.0;
    gen.load = 42.0;
    gen.fourth = 7.0;
    gen.frequency = 400.0;
    gen.online = 1;
    area().a320Generators[0] = gen;
    area().a320Generators[1] = gen;
    rec().a320Cockpit.a320Panel.generatorContactors[0] = 1; // GEN 2's contactor stays open
    area().a320ApuGeneratorVoltage = 115.0;
    area().a320ApuGeneratorLoad = 10.0;
    area().a320ApuGeneratorFrequency = 100.0; // not above 100: not on line
    area().a320ApuGeneratorOn = 1;
    rec().aircraftState.apuGeneratorDrive = 1;
    // Source 4 on entry 4 is the input behind the emergency generator being on line. Entry 5 is
    // the one bus entry marked powered, and the page then reports the AC shed flag clear and the
    // DC one set.
    area().electricalBusesA320[4].source = 4;
    area().electricalBusesA320[5].powered = 1;
    // The two words differ, so a page that swapped the DC and AC connection bits would fail.
    area().a320DcConnectionBits = 0x1234;
    area().a320AcConnectionBits = 0x0405;
    area().a320ElecBusPowered[8] = 1;
    A320IdgRecord idg{};
    idg.temperature = 60.0;
    idg.temperatureRise = 12.0;
    idg.flags[0] = 1;
    idg.flags[3] = 1;
    // The record goes into entry 1, together with engine 1 running, so the expectations also show
    // that the IDG index and the engine index go together.
    area().a320Idgs[1] = idg;
    rec().aircraftState.engines[1].engineRunning = 1;
    rec().a320Cockpit.a320ExternalPower[0] = 1;
    rec().a320Cockpit.a320ExternalPower[1] = 1;

    displays->SdElecPageA320();
    const SdElecPageData& page = sd().elecPage;
    EXPECT_EQ(page.dcConnectionBits, 0x1234);
    EXPECT_EQ(page.acConnectionBits, 0x0405);
    EXPECT_EQ(page.busPowered[8], 1);
    EXPECT_FLOAT_EQ(page.generators[0].voltage, 115.0f);
    EXPECT_FLOAT_EQ(page.generators[0].load, 42.0f);
    EXPECT_FLOAT_EQ(page.generators[0].frequency, 400.0f);
    EXPECT_FLOAT_EQ(page.generators[0].fourth, 7.0f);
    EXPECT_EQ(page.generators[0].normal, 1);
    EXPECT_EQ(page.generators[1].normal, 0);
    EXPECT_FLOAT_EQ(page.generators[2].load, 10.0f);
    EXPECT_EQ(page.apuGenOnLine, 0);
    EXPECT_EQ(page.generators[2].normal, 0);
    EXPECT_EQ(page.apuMasterOn, 1);
    EXPECT_EQ(page.emerGenOnLine, 1);
    EXPECT_EQ(page.acEssShed, 0);
    EXPECT_EQ(page.dcEssShed, 1);
    EXPECT_FLOAT_EQ(page.idgs[1].temperature, 60.0f);
    EXPECT_FLOAT_EQ(page.idgs[1].temperatureRise, 12.0f);
    EXPECT_EQ(page.idgs[1].engineRunning, 1);
    EXPECT_EQ(page.idgs[1].normal, 1);
    EXPECT_EQ(page.idgs[1].disconnected, 1);
    // In the air: no external power shown.
    EXPECT_EQ(page.airborne, 1);
    EXPECT_EQ(page.extOn, 0);
    EXPECT_EQ(page.extShown, 0);

    // 400 is above the limit that 100.0 only touched, so the same generator now counts as on line.
    area().a320ApuGeneratorFrequency = 400.0;
    // The flag is written without a Step, because the page reads it from the record at the moment
    // of the call. This turns airborne to 0 and lets the external power set earlier appear.
    rec().aircraftState.onGround = 1;
    displays->SdElecPageA320();
    EXPECT_EQ(page.apuGenOnLine, 1);
    EXPECT_EQ(page.apuGenShown, 1);
    EXPECT_EQ(page.generators[2].normal, 1);
    EXPECT_EQ(page.airborne, 0);
    EXPECT_EQ(page.extOn, 1);
    EXPECT_EQ(page.extShown, 1);
    // Without the APU master the APU generator line is off though the generator is on line.
    rec().aircraftState.apuGeneratorDrive = 0;
    displays->SdElecPageA320();
    EXPECT_EQ(page.generators[2].normal, 0);
    EXPECT_EQ(page.apuGenOnLine, 1);
}

TEST_F(SdA320Pages, fuel_valves_pumps_and_transfers)
{
    // Builds a fuel item from just a code and a flag; the remaining fields stay zero. For the
    // cross feed, LP valves and transfer 1, code 1 is the valid case, and the flag then selects
    // the state.
    auto item = [](std::int32_t code, std::uint8_t flag) {
        A320FuelItemRecord r{};
        r.code = code;
        r.flag = flag;
        return r;
    };
    // Cross feed by code and flag, as this test walks through it: (1, 1) gives 3, (1, 0) gives 4,
    // and (0, 1) gives 10.
    area().a320FuelCrossFeed = item(1, 1);
    area().a320FuelLpValves[0] = item(1, 1);
    area().a320FuelLpValves[1] = item(2, 1); // not valid: shut
    // Transfer 1 with code 1 gives 4 while its flag is clear and 1 once it is set; transfer 2 with
    // code 0 gives 3 although its flag is set.
    area().a320FuelTransfer1 = item(1, 0);
    area().a320FuelTransfer2 = item(0, 1);
    // The drawn position runs opposite to the flag: an open valve is position 0 and a closed one
    // position 1. The LP valves also use 0 for open, but 4 for shut.
    area().a320ApuFuelValveOpen = 1;
    // Pump codes by value: 2 and 6 low pressure, 3 on, 7 off, other 5; not valid 5.
    const std::int32_t values[7] = {2, 6, 3, 7, 1, 3, 3};
    // The last two pumps share value 3 and differ only in this code: with 1 the pump state is 1,
    // with 0 it is 5. The value therefore counts only for a valid pump.
    const std::int32_t codes[7] = {1, 1, 1, 1, 1, 1, 0};
    for (int v = 0; v < 7; ++v) {
        A320FuelItemRecord pump{};
        pump.code = codes[v];
        pump.value = values[v];
        area().a320FuelPumps[v] = pump;
    }
    displays->SdFuelPageA320();
    const SdA320FuelPageData& page = sd().a320FuelPage;
    EXPECT_EQ(sd().pageCode, 22);
    EXPECT_EQ(page.crossFeedState, 3);
    EXPECT_EQ(page.lpValvePosition[0], 0);
    EXPECT_EQ(page.lpValvePosition[1], 4);
    EXPECT_EQ(page.engineFeed[0], 1);
    EXPECT_EQ(page.engineFeed[1], 0);
    EXPECT_EQ(page.transferState[0], 4);
    EXPECT_EQ(page.transferState[1], 3);
    EXPECT_EQ(page.apuValvePosition, 0);
    const int expected[7] = {11, 11, 1, 4, 5, 1, 5};
    for (int v = 0; v < 7; ++v) {
        EXPECT_EQ(page.pumpState[v], expected[v]) << v;
    }
    area().a320FuelCrossFeed = item(1, 0);
    area().a320FuelTransfer1 = item(1, 1);
    area().a320ApuFuelValveOpen = 0;
    displays->SdFuelPageA320();
    EXPECT_EQ(page.crossFeedState, 4);
    EXPECT_EQ(page.transferState[0], 1);
    EXPECT_EQ(page.apuValvePosition, 1);
    // The flag is still set, yet the result is 10 and not the 3 that code 1 gave, so an invalid
    // code takes precedence over the flag.
    area().a320FuelCrossFeed = item(0, 1);
    displays->SdFuelPageA320();
    EXPECT_EQ(page.crossFeedState, 10);
}

TEST_F(SdA320Pages, fuel_tanks_in_pounds_with_their_gauge_types_and_fuel_used)
{
    rec().options.weightsInKilograms = 0;
    Step(); // the weight factor follows the option at the next step
    // Gauge types and the statuses they become, pair by pair: 1 to 0, 2 to 1, 3 to 3, 5 to 2, and
    // 9 to 4. The mapping is not monotonic, so it cannot be replaced by an offset.
    const std::int32_t types[5] = {1, 2, 3, 5, 9};
    const int gauge[5] = {0, 1, 3, 2, 4};
    for (int k = 0; k < 5; ++k) {
        A320FuelItemRecord tank{};
        tank.code = types[k];
        tank.quantity = 1000.0f * (k + 1);
        area().a320FuelTanks[k] = tank;
        A320FuelItemRecord temperature{};
        // The temperatures take the types in reverse order. Tank 0 has type 1 and status 0 while
        // temperature 0 has type 9 and status 4, so a page that used the tank's type for the
        // temperature would fail.
        temperature.code = types[4 - k];
        // Whole degrees from -20 to -16. They must come out unchanged, since the weight factor
        // applies to the tank quantities only.
        temperature.value = -20 + k;
        area().a320FuelTemperatures[k] = temperature;
    }
    // Fuel used is cut down to a multiple of ten, 1234.5 to 1230, and is shown without the pounds
    // factor even though the tanks are converted.
    PutEngine(bussignal::kFuelUsed, 0, 1234.5);
    // 9.9 is cut down to 0, and the page then reports status 1 even though the slot itself is
    // valid.
    PutEngine(bussignal::kFuelUsed, 1, 9.9);
    displays->SdFuelPageA320();
    const SdA320FuelPageData& page = sd().a320FuelPage;
    EXPECT_EQ(page.unitsKg, 0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(page.tankQuantity[k].value,
                        1000.0f * (k + 1) * static_cast<float>(Units::kPoundsPerKilogramLegacy))
            << k;
        EXPECT_EQ(page.tankQuantity[k].status, gauge[k]) << k;
        EXPECT_EQ(page.fuelTemperature[k].value, -20 + k) << k;
        EXPECT_EQ(page.fuelTemperature[k].status, gauge[4 - k]) << k;
    }
    EXPECT_FLOAT_EQ(page.fuelUsed[0].value, 1230.0f);
    EXPECT_EQ(page.fuelUsed[0].status, 0);
    EXPECT_FLOAT_EQ(page.fuelUsed[1].value, 0.0f);
    EXPECT_EQ(page.fuelUsed[1].status, 1);
    // A slot that is no longer valid keeps the value and marks it not available.
    PutEngine(bussignal::kFuelUsed, 0, 5000.0, false);
    displays->SdFuelPageA320();
    EXPECT_FLOAT_EQ(page.fuelUsed[0].value, 1230.0f);
    EXPECT_EQ(page.fuelUsed[0].status, 1);
}

TEST_F(SdA320Pages, hyd_system_lines_from_the_system_records)
{
    SystemDisplayDataArea& a = area();
    // Availability feeds the pressurised byte and its copy, the first and last columns of the
    // expected table: 1 for GREEN, 0 for BLUE, 1 for YELLOW.
    a.a320HydraulicAvailable1 = 1;
    a.a320HydraulicAvailable2 = 0;
    a.a320HydraulicAvailable3 = 1;
    // Record bytes 1 to 7 of each system: 1, 1, 0, 1, 0, 0, 0.
    const std::uint8_t flags[7] = {1, 1, 0, 1, 0, 0, 0};
    for (int i = 0; i < 7; ++i) {
        // Index i holds record byte i + 1. All three systems get the same flags, so differences
        // between the expected rows come from the availability, the panel bytes, and the one
        // YELLOW byte changed next.
        a.a320Hydraulic1Flags[i] = a.a320Hydraulic2Flags[i] = a.a320Hydraulic3Flags[i] = flags[i];
    }
    a.a320Hydraulic3Flags[6] = 1;                 // YELLOW's record byte 7
    // The limit itself is already amber and 99.98 is normal. BLUE has that pressure while marked
    // not available, so its status 0 shows that the amber test looks at the pressure and not at
    // the availability.
    a.a320Hydraulic1Pressure = 99.97245156774798; // not above: amber
    a.a320Hydraulic2Pressure = 99.98;
    a.a320Hydraulic1Level = 12.5;
    // Pumps: GREEN +0 clear, +1 set; BLUE +4, +5; YELLOW +2, +3 set; PTU running in direction 1.
    std::uint8_t* panel = a.a320HydraulicPanel;
    const std::uint8_t panelBytes[12] = {0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 0};
    std::memcpy(panel, panelBytes, 12);
    displays->SdHydPageA320();
    const SdA320HydPageData& page = sd().a320HydPage;
    EXPECT_EQ(sd().pageCode, 23);
    EXPECT_EQ(page.ptuFlags[0], 1);
    EXPECT_EQ(page.ptuFlags[1], 1);
    EXPECT_EQ(page.ptuFlags[2], 0);
    EXPECT_EQ(page.ratFlags[0], 0);
    EXPECT_EQ(page.ratFlags[1], 1);
    EXPECT_EQ(page.blueElecPumpOn, 1);

    // Line bytes 0 to 10 by system. GREEN: pumps +1/+0; byte 8 from bytes 6, 7; byte 9 from
    // +1 set and +0 clear.
    const std::uint8_t expected[3][11] = {
        {1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1},
        {0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0}, // BLUE: byte 5 always 1; byte 9 from +3 set, +2 set: 0
        {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 1}, // YELLOW: bytes 1, 2 from the record; its byte 7 clears byte 8
    };
    // The loop variable s is the system index here and hides the fixture's record member of the
    // same name, so the record cannot be reached through s inside this loop.
    for (int s = 0; s < 3; ++s) {
        const SdHydSystemData& line = page.systems[s];
        // The fields are listed by name in byte order, which ties each column of the expected
        // table to a field: column 5, for instance, is the fire valve and column 8 the reservoir
        // state.
        const std::uint8_t bytes[11] = {line.pressurised,           line.elecPumpRunning,
                                        line.elecPumpPowered,       line.enginePumpRunning,
                                        line.enginePumpLowPressure, line.fireValveOpen,
                                        line.reservoirPressurised,  line.overheat,
                                        line.reservoirOk,           line.enginePumpNormal,
                                        line.pressurisedCopy};
        for (int b = 0; b <= 10; ++b) {
            EXPECT_EQ(bytes[b], expected[s][b]) << "system " << s << " byte " << b;
        }
    }
    EXPECT_EQ(page.systems[0].pressureStatus, 2);
    EXPECT_EQ(page.systems[1].pressureStatus, 0);
    EXPECT_FLOAT_EQ(page.systems[1].pressure, 99.98f);
    EXPECT_FLOAT_EQ(page.systems[0].reservoirLevel, 12.5f);
    EXPECT_EQ(page.systems[0].reservoirStatus, 0);
}

TEST_F(SdA320Pages, cond_and_fctl_copy_their_blocks)
{
    SdA320CondPageData cond{};
    for (std::size_t i = 0; i < sizeof cond; ++i) {
        // Neighbouring bytes all differ and the first is 3 rather than 0, so a copy that is
        // shifted, cut short or left out cannot match. The pattern gives the float fields
        // arbitrary values, which is why the result is compared with memcmp.
        reinterpret_cast<std::uint8_t*>(&cond)[i] = static_cast<std::uint8_t>(i + 3);
    }
    area().a320Conditioning = cond;
    displays->SdCondPageA320();
    EXPECT_EQ(sd().pageCode, 24);
    EXPECT_EQ(std::memcmp(sd().pageData, &cond, sizeof cond), 0);

    // The flight-control block from +106928, 176 bytes; it holds the hydraulic flags at its +148.
    area().a320HydraulicFlagsA[0] = 7;
    // The block goes through unchanged only while this flag is set; clearing it later makes the
    // page overwrite some of the statuses after copying.
    area().a320SurfaceDataValid[1] = 1;
    std::uint8_t block[176];
    // The expected bytes are taken from the area before the page runs, so they do not depend on
    // anything the page does.
    area().CopySpan(SystemDisplayDataArea::kA320FlightControlBlock, block);
    EXPECT_EQ(block[148], 7);
    displays->SdFctlPageA320();
    EXPECT_EQ(sd().pageCode, 27);
    EXPECT_EQ(std::memcmp(sd().pageData, block, sizeof block), 0);
    // Without surface data the two elevators, the ailerons and the rudder are not available.
    area().a320SurfaceDataValid[1] = 0;
    displays->SdFctlPageA320();
    // The block opens with eight surface records of 16 bytes each. Records 0, 1, 2, 4 and 7 are
    // marked not available; 3, 5 and 6 must keep the status 0 they were copied with.
    for (int k = 0; k < 8; ++k) {
        SdSurfaceData surface;
        std::memcpy(&surface, sd().pageData + 16 * k, sizeof surface);
        const bool marked = k == 0 || k == 1 || k == 2 || k == 4 || k == 7;
        EXPECT_EQ(surface.status, marked ? 1 : 0) << k;
    }
}

TEST_F(SdA320Pages, door_page_copies_the_doors_and_the_a320_vertical_speed_status)
{
    // Byte 0 the forward symbol, then door i's open flag and slide.
    for (int i = 0; i < 24; ++i) {
        // Door i's open flag is byte 1 + 2i and its slide byte 2 + 2i. With every third byte set,
        // door 0 is open with slide 0 and door 1 is shut with slide 1, so exchanging the two
        // fields would be noticed.
        area().a320Doors[1 + i] = static_cast<std::uint8_t>(i % 3 == 0);
    }
    area().a320Doors[0] = 1;
    rec().options.aircraftType = 13;
    rec().options.cockpitOxygen[1] = 1850;
    SetOnGround(true);
    rec().aircraftState.cabinVerticalSpeed = -9.2; // amber on the A330 family only
    displays->SdDoorPageA320();
    const SdA320DoorPageData& page = sd().a320DoorPage;
    EXPECT_EQ(sd().pageCode, 25);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(page.doorOpen[i], (2 * i) % 3 == 0) << i;
        EXPECT_EQ(page.doorSlide[i], (2 * i + 1) % 3 == 0) << i;
    }
    EXPECT_EQ(page.aircraftType, 13);
    EXPECT_EQ(page.cockpitOxygen[1], 1850);
    EXPECT_EQ(page.onGround, 1);
    EXPECT_EQ(page.forwardSymbol, 1);
    EXPECT_FLOAT_EQ(page.cabinVs, -9.2f);
    EXPECT_EQ(page.cabinVsStatus, 0);
    // At -10.2 the descent is amber, whereas -9.2 was still normal, so the limit for this family
    // lies between the two.
    rec().aircraftState.cabinVerticalSpeed = -10.2;
    displays->SdDoorPageA320();
    EXPECT_EQ(page.cabinVsStatus, 2);
    // Climbing at 9.2 m/s: the advisory pulses with the blink; it holds down to 8.128 m/s.
    const struct
    {
        double vs;
        std::uint8_t blink;
        int status;
    } steps[] = {{9.2, 1, 4}, {9.2, 0, 0}, {8.2, 1, 4}, {8.1, 1, 0}, {8.2, 1, 0}};
    // The rows depend on their order, since the page remembers the advisory between calls. 8.2
    // pulses in the third row because 9.2 had raised the advisory; 8.1 falls below 8.128 and drops
    // it; and 8.2 in the last row is then not enough to raise it again. The 0 in the second row is
    // only the dark half of the blink.
    for (const auto& c : steps) {
        rec().aircraftState.cabinVerticalSpeed = c.vs;
        rec().blink.fast = c.blink;
        displays->SdDoorPageA320();
        EXPECT_EQ(page.cabinVsStatus, c.status) << c.vs << " blink " << int(c.blink);
    }
}

TEST_F(SdA320Pages, wheel_temperatures_pressures_and_the_hottest_wheel)
{
    // Wheel data counts as present when either flag A or flag B is set. The end of this test
    // clears A and then sets B alone to show both sides of that.
    area().a320WheelDataA = 1;
    // 350.0 is already amber, 401.0 has the higher status 3, and 120.0 is normal. Wheels 2 and 3
    // share the maximum on purpose, to test the tie.
    const double temperatures[6] = {350.0, 120.0, 401.0, 401.0, 50.0, 20.0};
    // The pressure band includes both its ends: 303975.0 and 2026500.0 are normal, while 303974.9
    // and 2026500.1 are amber. An empty tyre at 0.0 is amber as well.
    const double pressures[6] = {303975.0, 2026500.1, 303974.9, 2026500.0, 1.0e6, 0.0};
    const int temperatureStatus[6] = {2, 0, 3, 3, 0, 0};
    const int pressureStatus[6] = {0, 2, 2, 0, 0, 2};
    for (int w = 0; w < 6; ++w) {
        WheelOutputRecord wheel{};
        wheel.brakeTemperature = temperatures[w];
        wheel.tyrePressure = pressures[w];
        wheel.brakesApplied = w == 1;
        rec().aircraftState.wheelOutputs[w] = wheel;
    }
    displays->SdWheelPageA320();
    const SdA320WheelPageData& page = sd().a320WheelPage;
    EXPECT_EQ(sd().pageCode, 26);
    for (int w = 0; w < 6; ++w) {
        EXPECT_FLOAT_EQ(page.wheels[w].brakeTemperature.value, static_cast<float>(temperatures[w]));
        EXPECT_EQ(page.wheels[w].brakeTemperature.status, temperatureStatus[w]) << w;
        EXPECT_FLOAT_EQ(page.wheels[w].tyrePressure.value, static_cast<float>(pressures[w]));
        EXPECT_EQ(page.wheels[w].tyrePressure.status, pressureStatus[w]) << w;
        // A tie goes to the lower index.
        EXPECT_EQ(page.wheels[w].hottest, w == 2) << w;
        EXPECT_EQ(page.wheels[w].brakesApplied, w == 1) << w;
    }
    // At exactly 100 no wheel is the hottest.
    for (int w = 0; w < 6; ++w) {
        // Wheel 4 is the maximum but only reaches the limit; a wheel has to be above 100 to be
        // marked.
        rec().aircraftState.wheelOutputs[w].brakeTemperature = w == 4 ? 100.0 : 20.0;
    }
    displays->SdWheelPageA320();
    for (int w = 0; w < 6; ++w) {
        EXPECT_EQ(page.wheels[w].hottest, 0) << w;
    }
    // Without wheel data: zeros, not available, no hottest wheel.
    rec().aircraftState.wheelOutputs[3].brakeTemperature = 500.0;
    area().a320WheelDataA = 0;
    displays->SdWheelPageA320();
    for (int w = 0; w < 6; ++w) {
        EXPECT_FLOAT_EQ(page.wheels[w].brakeTemperature.value, 0.0f);
        EXPECT_FLOAT_EQ(page.wheels[w].tyrePressure.value, 0.0f);
        EXPECT_EQ(page.wheels[w].brakeTemperature.status, 1);
        EXPECT_EQ(page.wheels[w].tyrePressure.status, 1);
        EXPECT_EQ(page.wheels[w].hottest, 0);
    }
    area().a320WheelDataB = 1;
    displays->SdWheelPageA320();
    EXPECT_EQ(page.wheels[3].hottest, 1);
    EXPECT_EQ(page.gearIndicatorB, 1);
}

TEST_F(SdA320Pages, wheel_gear_codes_autobrake_spoilers_and_flags)
{
    // Gear 0: down, then in transit (1); gear 1: up, then in transit (3); gear 2 stays in transit (3).
    rec().aircraftState.landingGear[0].state = 0;
    rec().aircraftState.landingGear[1].state = 1;
    rec().aircraftState.landingGear[2].state = 2;
    displays->SdWheelPageA320();
    const SdA320WheelPageData& page = sd().a320WheelPage;
    EXPECT_EQ(page.gearWords[0], 0);
    EXPECT_EQ(page.gearWords[1], 2);
    EXPECT_EQ(page.gearWords[2], 3);
    // In transit, the code depends on where the gear was at an earlier call: 1 after down, 3 after
    // up or with no settled position seen. The first page call above is therefore needed, and the
    // door words follow the same codes.
    rec().aircraftState.landingGear[0].state = 2;
    rec().aircraftState.landingGear[1].state = 2;
    displays->SdWheelPageA320();
    for (int g = 0; g < 3; ++g) {
        const int code = g == 0 ? 1 : 3;
        EXPECT_EQ(page.gearWords[g], code) << g;
        EXPECT_EQ(page.doorWords[g], code) << g;
    }

    const struct
    {
        std::int32_t mode;
        int code;
    } modes[] = {{0, 0}, {2, 2}, {3, 4}, {7, 4}, {1, 1}, {4, 1}};
    // The order of the rows matters, because modes 7 and 4 have no code of their own here: 7 keeps
    // the 4 left by mode 3, and 4 keeps the 1 left by mode 1. The loop also leaves mode 4 in the
    // record for the NORM BRK checks that follow.
    for (const auto& m : modes) {
        rec().aircraftState.autoBrakeMode = m.mode;
        displays->SdWheelPageA320();
        EXPECT_EQ(page.autoBrakeMode, m.code) << m.mode; // other modes keep the last code
    }
    // Mode 4 on the ground with brake pressure B normal: NORM BRK green.
    EXPECT_EQ(page.normBrakeGreen, 0);
    SetOnGround(true);
    displays->SdWheelPageA320();
    EXPECT_EQ(page.normBrakeGreen, 1);
    rec().aircraftState.brakePressureLowB = 1;
    rec().aircraftState.autoBrakeState = 3;
    rec().aircraftState.autoBrakeActive = 1;
    // The page turns this 2 into 1, so its output is a flag and not a copy of the number.
    area().a320GearControlFault = 2;
    area().a320SteeringFlags[0] = 1;
    area().a320SteeringFlags[1] = 1;
    // These flags begin at +107076, so index 2 is +107078. The same bytes belong to the
    // flight-control block and also feed the spoilers on this page.
    area().a320HydraulicFlagsA[2] = 9; // +107078: spoiler byte 3
    displays->SdWheelPageA320();
    EXPECT_EQ(page.normBrakeGreen, 0);
    EXPECT_EQ(page.autoBrakeState, 3);
    EXPECT_EQ(page.autoBrakeActive, 1);
    EXPECT_EQ(page.gearControlFault, 1);
    EXPECT_EQ(page.spoilers[3], 9);
    EXPECT_EQ(page.antiSkidFlag, 1);
    EXPECT_EQ(page.normBrakeFlagA, 1);
    EXPECT_EQ(page.steeringFlags[0], 0); // steering data not valid
    // The steering flags were set before the previous call but read 0 there; they pass through
    // only once this flag is set.
    area().a320SteeringValid = 1;
    displays->SdWheelPageA320();
    EXPECT_EQ(page.steeringFlags[0], 1);
    EXPECT_EQ(page.steeringFlags[1], 1);
}

TEST_F(SdA320Pages, cruise_zones_pressure_and_engines)
{
    SdA320CondPageData& cond = area().a320Conditioning;
    // The three airframe values do not go to the first three zones: value 0 goes to zone 0, value
    // 1 to zone 1, and value 2 to zone 3. The other zones stay at 0.
    cond.airframeValues[0] = 21.0f;
    cond.airframeValues[1] = 22.0f;
    cond.airframeValues[2] = 23.0f;
    cond.zoneDataValid[2] = 1;
    AircraftStateArea& state = rec().aircraftState;
    state.landingElevation = 150.0;
    state.cabinAltitude = 3000.0;
    state.cabinDeltaP = 59000.0; // amber on the A320 family, not on the A330
    // This number is handed on as the mode of the cabin rate arrow, which is why 5 is expected
    // there.
    state.cabinPressStatus = 5;
    rec().autoflight.airSystemFlags.cabinPressPowered = 1;
    // Only engine 1 has fuel data and only engine 0 has oil data, so each quantity is checked both
    // with a value and, on the other engine, as not available with status 1.
    PutEngine(bussignal::kFuelUsed, 1, 2345.6);
    PutEngine(bussignal::kOilQuantity, 0, 3.05);
    PutEngine(bussignal::kVibN1, 0, 0.8);
    PutEngine(bussignal::kVibN2, 0, 0.95);
    // A value is put on the bus deliberately, so that the zero expected below means the page
    // ignores it and not that the data was absent.
    PutEngine(bussignal::kVibN3, 0, 5.0);
    displays->SdCruisePageA320();
    const SdA320CruisePageData& page = sd().a320CruisePage;
    EXPECT_EQ(sd().pageCode, 28);
    const float zones[6] = {21.0f, 22.0f, 0.0f, 23.0f, 0.0f, 0.0f};
    for (int z = 0; z < 6; ++z) {
        EXPECT_FLOAT_EQ(page.zoneTemperature[z], zones[z]) << z;
    }
    EXPECT_EQ(page.zoneTemperaturesValid, 1);
    EXPECT_FLOAT_EQ(page.press.landingElevation, 150.0f);
    EXPECT_EQ(page.press.cabinAltitude.status, 3);
    EXPECT_EQ(page.press.deltaP.status, 2);
    EXPECT_EQ(page.press.cabinVs.status, 0);
    EXPECT_EQ(page.pressureShown, 1);
    EXPECT_EQ(page.landingElevationManual, 1);
    EXPECT_EQ(page.cabinRateArrowMode, 5);
    EXPECT_EQ(page.fuelUsed[0].status, 1);
    EXPECT_FLOAT_EQ(page.fuelUsed[1].value, 2340.0f);
    EXPECT_EQ(page.fuelUsed[1].status, 0);
    EXPECT_FLOAT_EQ(page.oil[0].quantity.value, 3.05f);
    EXPECT_EQ(page.oil[0].quantity.status, 2);
    EXPECT_EQ(page.oil[1].quantity.status, 1);
    EXPECT_EQ(page.vibration[0].n1.status, 2);
    EXPECT_EQ(page.vibration[0].n2.status, 3);
    // The third vibration value is not part of the A320 page.
    EXPECT_EQ(page.vibration[0].n3.status, 0);
    EXPECT_FLOAT_EQ(page.vibration[0].n3.value, 0.0f);
}

TEST_F(SdA320Pages, bleed_valve_codes_and_the_overheat_timer)
{
    SdA320BleedPageData block{};
    // The HP valve codes are shifted on the page, 1 to 3 and 2 to 4, while the crossbleed code 5
    // passes unchanged.
    block.hpValve1 = 1;
    block.hpValve2 = 2;
    block.crossbleedValve = 5;
    block.bleedValve1 = 1; // not converted
    block.ducts[3].pressure = 2.5e5f;
    block.engines[0].temperature = 280.0f;
    // The two engines straddle the pressure limit: 27578.7 is normal and 27578.6 is not.
    block.engines[0].pressure = 27578.7f;
    block.engines[1].temperature = 150.0f;
    block.engines[1].pressure = 27578.6f;
    // The block lies in the system area at the copied span.
    std::uint8_t* areaBytes = reinterpret_cast<std::uint8_t*>(&area());
    // The span's start is counted from the beginning of the record, so the area's own start is
    // subtracted to get an offset inside the area. The page reads the area and not the local
    // block, hence this copy is repeated after each change to the block.
    std::memcpy(areaBytes + (SystemDisplayDataArea::kA320BleedBlock.start - SystemDisplayDataArea::kStart),
                &block, sizeof block);
    area().a320PackValves[1] = 3;
    area().a320RamAirValve = 2;
    area().a320Packs[0].flow = 0.8f;
    area().a320AntiIce[1] = 1;
    rec().aircraftState.engines[0].engineRunning = 1;

    displays->SdBleedPageA320();
    const SdA320BleedPageData& page = sd().a320BleedPage;
    EXPECT_EQ(sd().pageCode, 29);
    EXPECT_EQ(page.hpValve1, 3);
    EXPECT_EQ(page.hpValve2, 4);
    EXPECT_EQ(page.crossbleedValve, 5);
    EXPECT_EQ(page.bleedValve1, 1);
    EXPECT_FLOAT_EQ(page.ducts[3].pressure, 2.5e5f);
    EXPECT_EQ(page.engines[0].temperatureNormal, 1);
    EXPECT_EQ(page.engines[0].pressureNormal, 1);
    EXPECT_EQ(page.engines[1].temperatureNormal, 0); // not above 150
    EXPECT_EQ(page.engines[1].pressureNormal, 0);
    EXPECT_EQ(page.engineAvailable[0], 1);
    EXPECT_EQ(page.engineAvailable[1], 0);
    EXPECT_EQ(page.antiIce[1], 1);
    EXPECT_FLOAT_EQ(page.packs[0].flow, 0.8f);
    EXPECT_EQ(page.packValves[1], 3);
    EXPECT_EQ(page.ramAirValve, 2);

    // At 280 the timer grows by 2 dt: the flag clears after 27.5 s, before 28 s.
    for (int i = 1; i < 27 * 60; ++i) {
        displays->SdBleedPageA320();
    }
    EXPECT_EQ(page.engines[0].temperatureNormal, 1);
    // One more second brings the timer to 56 and past the limit, so the flag has cleared.
    for (int i = 0; i < 60; ++i) {
        displays->SdBleedPageA320();
    }
    EXPECT_EQ(page.engines[0].temperatureNormal, 0);
    // Cooling below 255 resets the timer.
    block.engines[0].temperature = 255.0f;
    std::memcpy(areaBytes + (SystemDisplayDataArea::kA320BleedBlock.start - SystemDisplayDataArea::kStart),
                &block, sizeof block);
    displays->SdBleedPageA320();
    EXPECT_EQ(page.engines[0].temperatureNormal, 1);
    // At 291 the rate is 3 dt: 55 s are reached after 18.34 s.
    block.engines[0].temperature = 291.0f;
    std::memcpy(areaBytes + (SystemDisplayDataArea::kA320BleedBlock.start - SystemDisplayDataArea::kStart),
                &block, sizeof block);
    // 18 s at triple rate make 54, still below 55; the 30 calls after that add 1.5 and cross it.
    for (int i = 0; i < 18 * 60; ++i) {
        displays->SdBleedPageA320();
    }
    EXPECT_EQ(page.engines[0].temperatureNormal, 1);
    for (int i = 0; i < 30; ++i) {
        displays->SdBleedPageA320();
    }
    EXPECT_EQ(page.engines[0].temperatureNormal, 0);
}

TEST_F(SdA320Pages, engine_page_start_air_starter_and_ignition)
{
    SdA320BleedPageData block{};
    // Duct 6 supplies engine 0's start air and duct 12 engine 1's. The page also writes both
    // pressures back to the aircraft state as the left and right manifold pressures, so calling it
    // changes more than the display block.
    block.ducts[6].pressure = 2.0e5f;
    block.ducts[12].pressure = 3.0e5f;
    std::uint8_t* areaBytes = reinterpret_cast<std::uint8_t*>(&area());
    std::memcpy(areaBytes + (SystemDisplayDataArea::kA320BleedBlock.start - SystemDisplayDataArea::kStart),
                &block, sizeof block);
    rec().a320Cockpit.a320EnginesOn = 1;
    rec().aircraftState.engines[0].engineRunning = 1;
    rec().aircraftState.engines[1].engineStarting = 1;
    rec().autoflight.airSystemFlags.nacelleTemperature[1] = 140.0;
    EngineStartFaults& start = rec().options.startFaults[1];
    start.startValveOpen = 1;
    start.ignitionOn = 1;
    start.ignitionCode = 2;
    rec().options.startFaults[0].ignitionCode = 4; // not shown: its ignition is off
    SetOnGround(true);
    PutEngine(bussignal::kFuelUsed, 0, 567.0);
    PutEngine(bussignal::kVibN1, 0, 0.75);
    PutEngine(bussignal::kVibN2, 1, 1.0);

    displays->SdEnginePageA320();
    const SdA320EnginePageData& page = sd().a320EnginePage;
    EXPECT_EQ(sd().pageCode, 30);
    EXPECT_DOUBLE_EQ(rec().aircraftState.bleedLeftManifoldPressure, 2.0e5);
    EXPECT_DOUBLE_EQ(rec().aircraftState.bleedRightManifoldPressure, 3.0e5);
    EXPECT_FLOAT_EQ(page.startAirPressure[0].value, 2.0e5f);
    EXPECT_FLOAT_EQ(page.startAirPressure[1].value, 3.0e5f);
    EXPECT_EQ(page.starting[0], 0);
    EXPECT_EQ(page.starting[1], 1);
    EXPECT_FLOAT_EQ(page.fuelUsed[0].value, 560.0f);
    EXPECT_EQ(page.fuelUsed[1].status, 1);
    EXPECT_EQ(page.vibration[0].n1.status, 2);
    EXPECT_EQ(page.vibration[1].n2.status, 3);
    EXPECT_EQ(page.vibration[1].n1.status, 1);
    EXPECT_FLOAT_EQ(page.nacelleTemperature[1].value, 140.0f);
    EXPECT_EQ(page.nacelleTemperature[1].status, 0);
    EXPECT_EQ(page.startValveOpen[0], 0);
    EXPECT_EQ(page.startValveOpen[1], 1);
    // On the ground with one engine running both starts are shown.
    EXPECT_EQ(page.startView[0], 1);
    EXPECT_EQ(page.startView[1], 1);
    EXPECT_EQ(page.ignition[0], 0);
    EXPECT_EQ(page.ignition[1], 2);

    // With both engines running on the ground neither start is shown any more. Engine 1's ignition
    // code also falls to 0, although its start record still holds 2.
    rec().aircraftState.engines[1].engineStarting = 0;
    rec().aircraftState.engines[1].engineRunning = 1;
    rec().a320Cockpit.a320EnginesOn = 0;
    displays->SdEnginePageA320();
    EXPECT_EQ(page.startView[0], 0);
    EXPECT_EQ(page.startView[1], 0);
    EXPECT_EQ(page.ignition[1], 0);
    EXPECT_EQ(page.oilFilterClog[0], 0);
    EXPECT_EQ(page.fuelFilterClog[1], 0);
    EXPECT_EQ(page.showN3Vibration, 0);
}

TEST_F(SdA320Pages, engine_oil_block_limits)
{
    struct Case
    {
        int signal;
        double value;
        std::uint8_t blink;
        float shown;
        int status;
    };
    // The page multiplies the oil pressure signal by this factor, while the values in the table
    // are the signal before conversion: 5.52 shows as about 80.06 and is normal, 5.5 as about
    // 79.77 and is amber, and 4.1 as about 59.47 with status 3.
    const float psi = 14.50399562340815f;
    // An advisory row appears twice, once with each blink phase, since a status of 4 turns to 0 in
    // the dark phase. Amber and status 3 do not need the blink on, as the rows at 4.1, 5.5 and
    // -10.0 show.
    const Case cases[] = {
        {69, 4.72, 1, 4.72f, 4},       {69, 4.72, 0, 4.72f, 0},       {69, 4.73, 1, 4.73f, 0},
        {68, 27.0, 1, 27.0f * psi, 4}, {68, 27.0, 0, 27.0f * psi, 0}, {68, 4.1, 0, 4.1f * psi, 3},
        {68, 5.5, 0, 5.5f * psi, 2},   {68, 5.52, 0, 5.52f * psi, 0}, {67, 166.0, 1, 166.0f, 2},
        {67, 160.0, 1, 160.0f, 4},     {67, 160.0, 0, 160.0f, 0},     {67, -10.0, 0, -10.0f, 2},
        {67, -9.9, 0, -9.9f, 0},
    };
    for (const Case& c : cases) {
        PutEngine(c.signal, 1, c.value);
        rec().blink.fast = c.blink;
        displays->SdEnginePageA320();
        const SdEngineOil& oil = sd().a320EnginePage.oil[1];
        // 69 selects the quantity, 68 the pressure, and 67 the temperature. Earlier signals stay
        // on the bus as the loop goes on, so only the field belonging to the current row is
        // checked.
        const SdValueStatus& v =
            c.signal == 69 ? oil.quantity : (c.signal == 68 ? oil.pressure : oil.temperature);
        // The tolerance leaves room for float rounding in the conversion; near 391, the largest
        // pressure shown, neighbouring floats are already about 3e-5 apart.
        EXPECT_NEAR(v.value, c.shown, 1e-4f) << c.signal << " " << c.value;
        EXPECT_EQ(v.status, c.status) << c.signal << " " << c.value << " blink " << int(c.blink);
    }
    // No signal was ever put for engine 0, so its temperature must read as not available.
    EXPECT_EQ(sd().a320EnginePage.oil[0].temperature.status, 1);
}

TEST_F(SdA320Pages, engine_oil_hot_for_900_s_stays_amber)
{
    PutEngine(bussignal::kOilTemperature, 0, 160.0);
    const int steps = 900 * 60;
    for (int i = 0; i < steps; ++i) {
        // The blink alternates with every call, so the heat is timed across both phases and a
        // timer that ran only while the advisory is lit would come up short.
        rec().blink.fast = static_cast<std::uint8_t>(i % 2);
        displays->SdEnginePageA320();
        // Index 53998 is even, so this is the last call of the loop with the blink off. After
        // 53999 calls, just under 900 s, the status must still follow the blink.
        if (i == steps - 2) {
            ASSERT_EQ(sd().a320EnginePage.oil[0].temperature.status, 0); // blink 0 before 900 s
        }
    }
    // Both phases are tried because amber, unlike the advisory, must not change with the blink.
    for (int blink = 0; blink < 2; ++blink) {
        rec().blink.fast = static_cast<std::uint8_t>(blink);
        displays->SdEnginePageA320();
        EXPECT_EQ(sd().a320EnginePage.oil[0].temperature.status, 2);
    }
    // Cooling to 155 clears the timer: the advisory pulses again when it heats up.
    PutEngine(bussignal::kOilTemperature, 0, 155.0);
    // The blink is still 1 from the loop above, so the 0 here means that the advisory is gone and
    // not that it is in its dark phase.
    displays->SdEnginePageA320();
    EXPECT_EQ(sd().a320EnginePage.oil[0].temperature.status, 0);
    PutEngine(bussignal::kOilTemperature, 0, 160.0);
    rec().blink.fast = 1;
    displays->SdEnginePageA320();
    EXPECT_EQ(sd().a320EnginePage.oil[0].temperature.status, 4);
}

} // namespace

namespace {

// Unlike the tests above, this one calls no page operation. The key is written to the record and
// Update alone selects the page and fills it, which checks the path from the ECAM control to the
// page data.
TEST_F(SdA320Pages, the_a320_manager_runs_a_keyed_page_and_the_cruise_page_with_their_data)
{
    rec().options.aircraftType = 10;
    area().a320Conditioning.airframeValues[2] = 24.5f;
    area().a320WheelDataA = 1;
    rec().aircraftState.wheelOutputs[5].brakeTemperature = 180.0;
    Step();
    auto press = [this](std::int32_t key) {
        // The key is stored as a 32-bit integer in the first bytes of the ECAM control area, and
        // the step that follows lets the manager act on it.
        std::memcpy(rec().a320Cockpit.ecamControl, &key, sizeof key);
        Step();
    };
    press(11); // WHEEL
    EXPECT_EQ(sd().pageCode, 26);
    EXPECT_EQ(sd().a320WheelPage.wheels[5].hottest, 1);
    EXPECT_FLOAT_EQ(sd().a320WheelPage.wheels[5].brakeTemperature.value, 180.0f);
    // The third airframe value must then appear in zone 3, as in the direct cruise test, which
    // shows that the page was filled and not merely selected.
    press(20); // any other key: CRUISE
    EXPECT_EQ(sd().pageCode, 28);
    EXPECT_FLOAT_EQ(sd().a320CruisePage.zoneTemperature[3], 24.5f);
}

} // namespace
