// The SD ENGINE, BLEED and APU pages: values from the engine computers with their colours,
// the igniter and starter logic, the bleed valve codes and pass-through values, and the APU
// page of both families.
#include "core/BusSignals.h"
#include "displays/tests/SdSystemPagesFixture.h"

#include <functional>

namespace {

using sdpages::SdSystemPages;

using EnginePage = SdSystemPages;

TEST_F(EnginePage, values_of_each_engine_with_their_colours)
{
    using Field = std::function<SdValueStatus(const SdEnginePageData&, int)>;
    // The field function picks the value to be checked for an engine, so one loop can go over
    // members kept in different arrays and nested structs.
    struct Case
    {
        const char* what;
        int signal;
        double input;
        Field field;
        float shown;
        int status;
    };
    // Each function returns a copy of the value and status taken from the page just drawn.
    const Field n2 = [](const SdEnginePageData& p, int e) { return p.n2[e]; };
    const Field fuelUsed = [](const SdEnginePageData& p, int e) { return p.fuelUsed[e]; };
    const Field oilQuantity = [](const SdEnginePageData& p, int e) { return p.oil[e].quantity; };
    const Field oilTemperature = [](const SdEnginePageData& p, int e) { return p.oil[e].temperature; };
    const Field vibN1 = [](const SdEnginePageData& p, int e) { return p.vibration[e].n1; };
    const Field vibN2 = [](const SdEnginePageData& p, int e) { return p.vibration[e].n2; };
    const Field vibN3 = [](const SdEnginePageData& p, int e) { return p.vibration[e].n3; };
    // The rows stand on both sides of the colour changes. For N2, 108 is still normal, 110 amber
    // and 116 red. Fuel used is cut to whole tens, 1234.5 giving 1230, and below 10 it becomes 0
    // with status 1. Oil quantity runs the other way: 3.1 is normal, 3.05 amber and 2.9 red.
    const Case cases[] = {
        {"N2 below 2 %", bussignal::kN2, 1.5, n2, 1.5f, 1},
        {"N2 normal", bussignal::kN2, 2.0, n2, 2.0f, 0},
        {"N2 at the amber limit", bussignal::kN2, 108.0, n2, 108.0f, 0},
        {"N2 amber", bussignal::kN2, 110.0, n2, 110.0f, 2},
        {"N2 red", bussignal::kN2, 116.0, n2, 116.0f, 3},
        {"fuel used below 10", bussignal::kFuelUsed, 9.9, fuelUsed, 0.0f, 1},
        {"fuel used 10", bussignal::kFuelUsed, 10.0, fuelUsed, 10.0f, 0},
        {"fuel used in tens", bussignal::kFuelUsed, 1234.5, fuelUsed, 1230.0f, 0},
        {"oil quantity red", bussignal::kOilQuantity, 2.9, oilQuantity, 2.9f, 3},
        {"oil quantity amber", bussignal::kOilQuantity, 3.05, oilQuantity, 3.05f, 2},
        {"oil quantity normal", bussignal::kOilQuantity, 3.1, oilQuantity, 3.1f, 0},
        {"oil temperature normal", bussignal::kOilTemperature, 167.0, oilTemperature, 167.0f, 0},
        {"oil temperature amber", bussignal::kOilTemperature, 170.0, oilTemperature, 170.0f, 2},
        {"oil temperature red", bussignal::kOilTemperature, 177.5, oilTemperature, 177.5f, 3},
        {"N1 vibration normal", bussignal::kVibN1, 0.7, vibN1, 0.7f, 0},
        {"N1 vibration amber", bussignal::kVibN1, 0.8, vibN1, 0.8f, 2},
        {"N2 vibration red", bussignal::kVibN2, 0.95, vibN2, 0.95f, 3},
        {"third vibration amber", bussignal::kVibN3, 0.75, vibN3, 0.75f, 2},
    };
    // The record is not cleared between rows, so signals of earlier rows stay on the bus; each row
    // looks just at the field of its own signal. Running the table for both engines proves the
    // engine index of each field.
    for (int engine = 0; engine < 2; ++engine) {
        for (const Case& c : cases) {
            PutEngine(c.signal, engine, c.input);
            displays->SdEnginePage();
            const SdValueStatus got = c.field(sd().enginePage, engine);
            EXPECT_FLOAT_EQ(got.value, c.shown) << c.what << ", engine " << engine;
            EXPECT_EQ(got.status, c.status) << c.what << ", engine " << engine;
        }
    }
    EXPECT_EQ(sd().pageCode, 6);
}

TEST_F(EnginePage, an_invalid_slot_keeps_the_value_with_status_1)
{
    // A valid drawing has to come first, because it supplies the values that are to be kept.
    PutEngine(bussignal::kN2, 1, 60.0);
    PutEngine(bussignal::kFuelUsed, 1, 2345.0);
    PutEngine(bussignal::kOilTemperature, 1, 80.0);
    displays->SdEnginePage();
    // The invalid values differ clearly from the valid ones. 180 would even be a red oil
    // temperature, so status 1 shows that the missing source goes before the colour limits.
    PutEngine(bussignal::kN2, 1, 99.0, false);
    PutEngine(bussignal::kFuelUsed, 1, 5000.0, false);
    PutEngine(bussignal::kOilTemperature, 1, 180.0, false);
    displays->SdEnginePage();
    const SdEnginePageData& page = sd().enginePage;
    EXPECT_FLOAT_EQ(page.n2[1].value, 60.0f);
    EXPECT_EQ(page.n2[1].status, 1);
    // The kept value is the one already cut to tens: 2345 was shown as 2340.
    EXPECT_FLOAT_EQ(page.fuelUsed[1].value, 2340.0f);
    EXPECT_EQ(page.fuelUsed[1].status, 1);
    EXPECT_FLOAT_EQ(page.oil[1].temperature.value, 80.0f);
    EXPECT_EQ(page.oil[1].temperature.status, 1);
    // Engine 2's values in engine 1's slot are not engine 1's.
    EXPECT_EQ(page.n2[0].status, 1);
}

TEST_F(EnginePage, oil_pressure_is_red_below_its_limit_only_while_the_engine_runs)
{
    // The limit lies between 4.8 and 4.83. The same 4.8 has status 0 with the engine stopped and 3
    // once it runs, and 4.83 is normal while running.
    PutEngine(bussignal::kOilPressure, 0, 4.8);
    displays->SdEnginePage();
    EXPECT_EQ(sd().enginePage.oil[0].pressure.status, 0);
    state().engines[0].engineRunning = 1;
    displays->SdEnginePage();
    EXPECT_EQ(sd().enginePage.oil[0].pressure.status, 3);
    PutEngine(bussignal::kOilPressure, 0, 4.83);
    displays->SdEnginePage();
    EXPECT_FLOAT_EQ(sd().enginePage.oil[0].pressure.value, 4.83f);
    EXPECT_EQ(sd().enginePage.oil[0].pressure.status, 0);
}

TEST_F(EnginePage, each_new_start_alternates_the_igniter_and_continuous_ignition_shows_both)
{
    EngineRecord& engine = state().engines[1];
    // Stands for the engines-on flag; clearing it at the end of the test takes the ignition away.
    r().panels.engineStartSwitch3 = 1;
    PutEngine(bussignal::kN2, 1, 25.0);
    // Each call draws the page once, and the page finds a new start by comparing the start flag
    // with the previous drawing. The number and order of the calls are therefore part of the test.
    const auto ignition = [&] {
        displays->SdEnginePage();
        return sd().enginePage.ignition[1];
    };
    EXPECT_EQ(ignition(), 1); // no start yet: igniter A
    // The flag going from 0 to 1 counts as a new start and moves the display from igniter A, code
    // 1, to code 2.
    engine.engineStarting = 1;
    EXPECT_EQ(ignition(), 2);
    EXPECT_EQ(ignition(), 2); // a held start flag is one start
    engine.engineStarting = 0;
    // Ending the start does not switch back; the next start does, giving 1.
    EXPECT_EQ(ignition(), 2);
    engine.engineStarting = 1;
    EXPECT_EQ(ignition(), 1);
    engine.engineStarting = 0;
    // This drawing with the flag clear is needed although its result is not used: without it the
    // flag would seem held from the start before, and the igniter would not change.
    ignition();
    engine.engineStarting = 1;
    EXPECT_EQ(ignition(), 2);
    // The manual start switch of this engine replaces the alternating 1 or 2 by 4, both igniters.
    r().panels.manStartSwitch[1] = 1;
    EXPECT_EQ(ignition(), 4);
    // No ignition below 2 % N2 or with the engines-on flag clear.
    PutEngine(bussignal::kN2, 1, 1.9);
    // The manual start switch is still on here, so low N2 outweighs it.
    EXPECT_EQ(ignition(), 0);
    PutEngine(bussignal::kN2, 1, 25.0);
    r().panels.engineStartSwitch3 = 0;
    EXPECT_EQ(ignition(), 0);
    EXPECT_EQ(sd().enginePage.ignition[0], 0);
}

TEST_F(EnginePage, the_starter_is_engaged_below_50_percent_and_the_start_is_shown)
{
    EngineRecord& engine = state().engines[0];
    engine.engineStarting = 1;
    // The starter is in at 49.9 % and out at exactly 50 %.
    PutEngine(bussignal::kN2, 0, 49.9);
    displays->SdEnginePage();
    EXPECT_EQ(sd().enginePage.startValveOpen[0], 1);
    EXPECT_EQ(sd().enginePage.startView[0], 1);
    PutEngine(bussignal::kN2, 0, 50.0);
    displays->SdEnginePage();
    EXPECT_EQ(sd().enginePage.startValveOpen[0], 0);
    // The last valid N2 holds the starter out when the slot fails.
    PutEngine(bussignal::kN2, 0, 20.0, false);
    // The failed slot carries 20 %, which would engage the starter again if it were used; the kept
    // 50 % prevents that.
    displays->SdEnginePage();
    EXPECT_EQ(sd().enginePage.startValveOpen[0], 0);

    // With the engines-on flag, an engine that is not running is shown starting.
    engine.engineStarting = 0;
    displays->SdEnginePage();
    // With neither the start flag nor the engines-on flag there is nothing to show.
    EXPECT_EQ(sd().enginePage.startView[0], 0);
    r().panels.engineStartSwitch3 = 1;
    displays->SdEnginePage();
    // The engines-on flag is common to both engines, so both show the start view until their own
    // running flag is set. Further down, the first engine leaves the view and the second stays in
    // it.
    EXPECT_EQ(sd().enginePage.startView[0], 1);
    EXPECT_EQ(sd().enginePage.startView[1], 1);
    engine.engineRunning = 1;
    displays->SdEnginePage();
    EXPECT_EQ(sd().enginePage.startView[0], 0);
    EXPECT_EQ(sd().enginePage.startView[1], 1);
}

TEST_F(EnginePage, duct_pressures_nacelle_temperatures_and_the_engine_type)
{
    // Left and right differ in both pairs of values, so crossed sides would be seen.
    state().bleedLeftManifoldPressure = 210000.0;
    state().bleedRightManifoldPressure = 190000.0;
    r().autoflight.airSystemFlags.nacelleTemperature[0] = 123.0;
    r().autoflight.airSystemFlags.nacelleTemperature[1] = 145.0;
    r().options.engineType = 1;
    // A leftover status that the page has to overwrite with 0; without it, a page that never wrote
    // the status would pass as well.
    sd().enginePage.startAirPressure[0].status = 7;
    displays->SdEnginePage();
    const SdEnginePageData& page = sd().enginePage;
    EXPECT_FLOAT_EQ(page.startAirPressure[0].value, 210000.0f);
    EXPECT_EQ(page.startAirPressure[0].status, 0);
    EXPECT_FLOAT_EQ(page.startAirPressure[1].value, 190000.0f);
    EXPECT_FLOAT_EQ(page.nacelleTemperature[0].value, 123.0f);
    EXPECT_FLOAT_EQ(page.nacelleTemperature[1].value, 145.0f);
    EXPECT_EQ(page.nacelleTemperature[1].status, 0);
    EXPECT_EQ(page.showN3Vibration, 0);
    r().options.engineType = 0;
    displays->SdEnginePage();
    EXPECT_EQ(sd().enginePage.showN3Vibration, 1);
}

using BleedPage = SdSystemPages;

TEST_F(BleedPage, valve_codes_by_command_and_position)
{
    BleedValveStatus& v = r().autoflight.bleedValves;
    // The ram air valve is kept as a two-byte array, with the command at 0 and the position at 1,
    // so it fits the same table as the named fields.
    std::uint8_t* ram = r().autoflight.ramAirValve;
    // Pointers to the command and position bytes let one loop drive valves whose inputs have
    // different names. The other two numbers are the codes expected when both bytes are 1 and when
    // both are 0.
    struct Valve
    {
        int index;
        std::uint8_t* command;
        std::uint8_t* position;
        int open;
        int shut;
    };
    // The high-pressure valves and the crossbleed use 3 and 4 where the others use 1 and 2. For
    // the APU bleed valve, the availability byte acts as the command.
    const Valve valves[] = {
        {0, &v.engBleedValveCommand1, &v.engBleedValveOpen1, 1, 2},
        {1, &v.engBleedValveCommand2, &v.engBleedValveOpen2, 1, 2},
        {2, &v.hpValveCommand1, &v.hpValveOpen1, 3, 4},
        {3, &v.hpValveCommand2, &v.hpValveOpen2, 3, 4},
        {4, &v.apuBleedAvailable, &v.apuBleedValveOpen, 1, 2},
        {5, &v.crossbleedCommand, &v.crossbleedOpen, 3, 4},
        {6, &v.packValveCommand1, &v.packValveOpen1, 1, 2},
        {7, &v.packValveCommand2, &v.packValveOpen2, 1, 2},
        {8, &ram[0], &ram[1], 1, 2},
    };
    struct State
    {
        std::uint8_t command, position;
    };
    for (const Valve& valve : valves) {
        // When command and position agree, the valve's own code is expected. When they disagree,
        // in either direction, the code is 10 for all nine valves.
        const State states[] = {{1, 1}, {0, 0}, {1, 0}, {0, 1}};
        const int expected[] = {valve.open, valve.shut, 10, 10};
        for (int k = 0; k < 4; ++k) {
            *valve.command = states[k].command;
            *valve.position = states[k].position;
            displays->SdBleedPage();
            EXPECT_EQ(sd().bleedPage.valvePosition[valve.index], expected[k])
                << "valve " << valve.index << " command " << int(states[k].command) << " position "
                << int(states[k].position);
        }
        *valve.command = *valve.position = 0;
    }
    EXPECT_EQ(sd().pageCode, 7);
}

TEST_F(BleedPage, air_sources_packs_and_engine_monitors_pass_through)
{
    AircraftStateArea& a = state();
    AutoflightInterfaceArea& air = r().autoflight;
    // The numbers are temperature, pressure and flow. The flow is not passed on as a number but as
    // the duct's flag: 1.5 gives 1, and the 0.0 of the next source gives 0.
    a.bleedSources[1] = {180.0, 250000.0, 1.5};
    a.bleedSources[3] = {150.0, 220000.0, 0.0};
    a.bleedLeftManifoldTemperature = 170.0;
    a.bleedLeftManifoldPressure = 240000.0;
    a.bleedLeftManifoldFlow = 2.0;
    a.bleedRightManifoldTemperature = 171.0;
    a.bleedRightManifoldPressure = 241000.0;
    // The flow of the right manifold lies in the autoflight area, unlike its temperature and
    // pressure above. Its flag at duct 5 depends on this line.
    air.bleedRightManifoldFlow = 2.5;
    air.packInletSources[1] = {160.0, 230000.0, 0.8};
    air.cabinSupplySource = {20.0, 101000.0, 3.0};
    // The order is compressor temperature, outlet temperature, flow and bypass valve, whereas the
    // checks below begin with the bypass valve.
    air.packOutputs[0] = {190.0, 15.0, 0.9, 0.4};
    air.packOutputs[1] = {191.0, 16.0, 1.1, 0.6};
    // The two sides stand directly at the limits: 274.9 is normal and 275.0 is not, 27578.61 is
    // normal and 27578.6 is not. Floats of this size are about 0.002 apart, so the two pressures
    // remain distinct.
    air.bleedSideMonitor[0] = {274.9f, 27578.61f, 0, 0, {}};
    air.bleedSideMonitor[1] = {275.0f, 27578.6f, 0, 0, {}};
    displays->SdBleedPage();
    const SdBleedPageData& page = sd().bleedPage;

    struct Duct
    {
        int index;
        float value, pressure;
        std::uint8_t flag;
    };
    // Sources 1 and 3 keep their index, the left and right manifolds go to ducts 4 and 5, the pack
    // inlet to 7 and the cabin supply to 8. Duct 0 was given no input and has to be all zero.
    const Duct ducts[] = {{1, 180.0f, 250000.0f, 1}, {3, 150.0f, 220000.0f, 0}, {4, 170.0f, 240000.0f, 1},
                          {5, 171.0f, 241000.0f, 1}, {7, 160.0f, 230000.0f, 1}, {8, 20.0f, 101000.0f, 1},
                          {0, 0.0f, 0.0f, 0}};
    for (const Duct& d : ducts) {
        EXPECT_FLOAT_EQ(page.duct[d.index].value, d.value) << d.index;
        EXPECT_FLOAT_EQ(page.duct[d.index].pressure, d.pressure) << d.index;
        EXPECT_EQ(page.duct[d.index].flag, d.flag) << d.index;
    }
    EXPECT_FLOAT_EQ(page.pack[0].bypassValve, 0.4f);
    EXPECT_FLOAT_EQ(page.pack[0].flow, 0.9f);
    EXPECT_FLOAT_EQ(page.pack[0].compressorTemperature, 190.0f);
    EXPECT_FLOAT_EQ(page.pack[0].outletTemperature, 15.0f);
    EXPECT_FLOAT_EQ(page.pack[1].bypassValve, 0.6f);
    EXPECT_FLOAT_EQ(page.pack[1].outletTemperature, 16.0f);

    EXPECT_FLOAT_EQ(page.engine[0].temperature, 274.9f);
    EXPECT_FLOAT_EQ(page.engine[0].pressure, 27578.61f);
    EXPECT_EQ(page.engine[0].temperatureNormal, 1);
    EXPECT_EQ(page.engine[0].pressureNormal, 1);
    EXPECT_EQ(page.engine[1].temperatureNormal, 0);
    EXPECT_EQ(page.engine[1].pressureNormal, 0);
}

TEST_F(BleedPage, flags_gear_engines_and_anti_ice)
{
    AutoflightInterfaceArea& air = r().autoflight;
    // The overpressure and the anti-ice valve are set for the second side, the running engine and
    // the gear for the first. A mix-up of sides would turn one of the checks below around.
    air.airSystemFaults.bleedOverpressure2 = 1;
    air.apuBleedReady = 1;
    air.airSystemFlags.wingAiValve2 = 1;
    state().engine1Running = 1;
    state().weightOnWheels1 = 1;
    displays->SdBleedPage();
    const SdBleedPageData& page = sd().bleedPage;
    EXPECT_EQ(page.ductOverpressure[0], 0);
    EXPECT_EQ(page.ductOverpressure[1], 1);
    EXPECT_EQ(page.apuShown, 1);
    EXPECT_EQ(page.groundShown, 0);
    EXPECT_EQ(page.onGround, 0); // one main gear only
    EXPECT_EQ(page.engineAvailable[0], 1);
    EXPECT_EQ(page.engineAvailable[1], 0);
    EXPECT_EQ(page.antiIce[0], 0);
    EXPECT_EQ(page.antiIce[1], 1);
    // With the second main gear down too, the page reports being on the ground.
    state().weightOnWheels2 = 1;
    displays->SdBleedPage();
    EXPECT_EQ(sd().bleedPage.onGround, 1);
}

class ApuPage : public SdSystemPages
{
protected:
    // Type 8 selects the A330 rules. Tests of the A320 rules set their own type before the first
    // call of Run.
    ApuPage() { r().options.aircraftType = 8; }
    // Draws the page and returns a reference into the shared record, so a page kept from an
    // earlier call changes with every later one.
    const SdApuPageData& Run()
    {
        displays->SdApuPage();
        return sd().apuPage;
    }
};

TEST_F(ApuPage, a330_speed_and_egt_statuses)
{
    struct Case
    {
        double value;
        int status;
    };
    // A value exactly at an upper limit still belongs to the lower band: 102.0 is normal and 102.5
    // amber, 107.0 amber and 107.5 red. At the low end 2.0 still has status 1, and 2.5 is normal.
    const Case speeds[] = {{1.0, 1}, {2.0, 1}, {2.5, 0}, {102.0, 0}, {102.5, 2}, {107.0, 2}, {107.5, 3}};
    for (const Case& c : speeds) {
        state().apuSpeed = c.value;
        EXPECT_FLOAT_EQ(Run().speed.value, static_cast<float>(c.value));
        EXPECT_EQ(Run().speed.status, c.status) << c.value;
    }
    // The same pattern holds for the temperature: 50 still has status 1, 650 is normal, 800 is
    // amber and 801 red.
    const Case egts[] = {{40.0, 1}, {50.0, 1}, {60.0, 0}, {650.0, 0}, {700.0, 2}, {800.0, 2}, {801.0, 3}};
    for (const Case& c : egts) {
        state().apuEgtOut = c.value;
        EXPECT_FLOAT_EQ(Run().egt.value, static_cast<float>(c.value));
        EXPECT_EQ(Run().egt.status, c.status) << c.value;
    }
    EXPECT_EQ(sd().pageCode, 13);
}

TEST_F(ApuPage, a330_bleed_generator_and_availability)
{
    AircraftStateArea& a = state();
    // 96 counts as available, while the 95.0 set later does not.
    a.apuSpeed = 96.0;
    // Source 3 is the APU's bleed. Its flow of 0.7 opens the valve on the page and lets the
    // pressure through.
    a.bleedSources[3] = {200.0, 310000.0, 0.7};
    a.generatorOutputs[2].voltage = 115.0;
    a.generatorOutputs[2].loadPercent = 32.0;
    a.generatorOutputs[2].frequency = 400.0;
    a.apuEgtLimit = 900.0;
    // The flap counts as open at 100.0; the 99.9 at the end of the test is already not open.
    a.apuFlapPosition = 100.0;
    a.apuFuelLow = 1;
    a.apuRunningFlag = 1;
    const SdApuPageData& page = Run();
    EXPECT_EQ(page.bleedValveOpen, 1);
    EXPECT_FLOAT_EQ(page.bleedPressure.value, 310000.0f);
    EXPECT_EQ(page.bleedPressure.status, 0);
    EXPECT_FLOAT_EQ(page.generatorVoltage, 115.0f);
    EXPECT_FLOAT_EQ(page.generatorLoad, 32.0f);
    EXPECT_FLOAT_EQ(page.generatorFrequency, 400.0f);
    EXPECT_EQ(page.available, 1);
    EXPECT_EQ(page.bleedAvailable, 0); // the panel byte is clear
    EXPECT_FLOAT_EQ(page.egtLimit, 900.0f);
    EXPECT_EQ(page.flapOpen, 1);
    EXPECT_EQ(page.fuelLowPressure, 1);
    EXPECT_EQ(page.lowOilLevel, 0);
    EXPECT_EQ(page.running, 1);

    // Bleed availability needs this panel byte and sufficient speed together. The byte is set
    // first with the speed at 96, then the speed is lowered with the byte still set.
    r().panels.elecPanel.switches[11] = 1;
    EXPECT_EQ(Run().bleedAvailable, 1);
    a.apuSpeed = 95.0;
    EXPECT_EQ(Run().bleedAvailable, 0);
    EXPECT_EQ(Run().available, 0);
    // No bleed flow: the valve is shut and the pressure keeps its value.
    a.bleedSources[3] = {200.0, 50000.0, 0.0};
    // The source now holds 50000, but without flow the page does not take it over and the pressure
    // stays at 310000.
    EXPECT_EQ(Run().bleedValveOpen, 0);
    EXPECT_FLOAT_EQ(Run().bleedPressure.value, 310000.0f);
    a.apuFlapPosition = 99.9;
    EXPECT_EQ(Run().flapOpen, 0);
}

TEST_F(ApuPage, a320_egt_near_its_limit_flashes_amber_with_the_fast_blink)
{
    r().options.aircraftType = 10;
    AircraftStateArea& a = state();
    // All the rows below are judged against this limit of 600, not against the fixed A330
    // temperatures.
    a.apuEgtLimit = 600.0;
    struct Case
    {
        double egt;
        std::uint8_t blink;
        std::uint8_t generatorDrive;
        int status;
    };
    // Above the limit the status is 3. At 600 and 580 it is 2 with the fast blink on and 4 with it
    // off, and 567 is already normal. A cold 40 gives status 1, unless the generator drive is set,
    // which makes it 0.
    const Case cases[] = {{601.0, 0, 0, 3}, {600.0, 1, 0, 2}, {580.0, 1, 0, 2}, {580.0, 0, 0, 4},
                          {567.0, 0, 0, 0}, {40.0, 0, 0, 1},  {40.0, 0, 1, 0},  {51.0, 0, 0, 0}};
    for (const Case& c : cases) {
        a.apuEgtOut = c.egt;
        r().blink.fast = c.blink;
        a.apuGeneratorDrive = c.generatorDrive;
        EXPECT_EQ(Run().egt.status, c.status) << c.egt << " blink " << int(c.blink);
    }
    a.apuGeneratorDrive = 0;
    a.apuStartingFlag = 1;
    EXPECT_EQ(Run().egt.status, 0);
}

TEST_F(ApuPage, a320_bleed_and_generator_come_from_the_a320_areas)
{
    // Type 13 takes the A320 route, as type 10 does in the test before.
    r().options.aircraftType = 13;
    state().apuSpeed = 99.0;
    SystemDisplayDataArea& systems = r().systemDisplay;
    A320CockpitArea& cockpit = r().a320Cockpit;
    // The demand is what the page shows as an open bleed valve; the bleed source of the A330 route
    // is not filled here.
    systems.a320ApuBleedDemand = 1;
    systems.a320ApuBleedPressure = 280000.0f;
    systems.a320ApuGeneratorVoltage = 116.0;
    systems.a320ApuGeneratorLoad = 20.0;
    systems.a320ApuGeneratorFrequency = 401.0;
    cockpit.a320Panel.apuBleedAvailable = 1;
    cockpit.a320Panel.apuBleedPressureValid = 1;
    // The A330 sources hold other values.
    state().generatorOutputs[2].voltage = 1.0;
    // On the A330 route this clear byte would make the bleed unavailable. The expected 1 therefore
    // has to come from the A320 panel.
    r().panels.elecPanel.switches[11] = 0;
    const SdApuPageData& page = Run();
    EXPECT_EQ(page.bleedValveOpen, 1);
    EXPECT_FLOAT_EQ(page.bleedPressure.value, 280000.0f);
    EXPECT_EQ(page.bleedPressure.status, 0);
    EXPECT_EQ(page.bleedAvailable, 1);
    EXPECT_FLOAT_EQ(page.generatorVoltage, 116.0f);
    EXPECT_FLOAT_EQ(page.generatorLoad, 20.0f);
    EXPECT_FLOAT_EQ(page.generatorFrequency, 401.0f);
    EXPECT_EQ(page.available, 1);

    // This entry alone takes the pressure status to 1, although the panel still calls the pressure
    // valid.
    cockpit.alternateLampTable[3] = 1;
    EXPECT_EQ(Run().bleedPressure.status, 1);
    // Cleared again so that the missing validity is the sole cause of the next status 1.
    cockpit.alternateLampTable[3] = 0;
    cockpit.a320Panel.apuBleedPressureValid = 0;
    EXPECT_EQ(Run().bleedPressure.status, 1);
}

TEST_F(ApuPage, the_family_helper_follows_the_record_type)
{
    state().apuSpeed = 50.0;
    state().apuEgtLimit = 700.0;
    state().apuRunningFlag = 1;
    // Type 7 has its speed written by a family helper, which leaves the 50 that the second half of
    // the test looks for.
    r().options.aircraftType = 7;
    EXPECT_FLOAT_EQ(Run().speed.value, 50.0f);

    // Type 14 runs neither helper: only the common fields change.
    r().options.aircraftType = 14;
    // Speed, temperature limit and running flag all get new values, so each field shows whether it
    // was written. The limit has to follow to 710 and the running flag to 0, while the speed must
    // stay at the old 50 and not become 80.
    state().apuSpeed = 80.0;
    state().apuEgtLimit = 710.0;
    state().apuRunningFlag = 0;
    const SdApuPageData& page = Run();
    EXPECT_FLOAT_EQ(page.speed.value, 50.0f);
    EXPECT_FLOAT_EQ(page.egtLimit, 710.0f);
    EXPECT_EQ(page.running, 0);
    EXPECT_EQ(sd().pageCode, 13);
}

} // namespace
