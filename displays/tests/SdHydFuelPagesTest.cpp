// The SD HYD and FUEL pages: system pressures and their thresholds, the engine pumps on their
// lines, the second green line; tank quantities, the fuel quantity computer's health, fuel
// used with a failed engine computer, fuel on board from the E/WD logic and the discretes.
#include "core/BusSignals.h"
#include "displays/tests/SdSystemPagesFixture.h"

namespace {

using HydPage = sdpages::SdSystemPages;

// The HYD and FUEL tests share one pattern: set record fields or bus signals, call the page
// operation, then read the page data in the SD output block. Page data survives from call to call
// within a test, so the order of calls matters, and some tests plant odd values first to tell a
// field that was written from one left alone. Two results need more than one call: the pump normal
// flags come from the previous page call, and fuel on board needs an Update before the page runs.
TEST_F(HydPage, pressure_of_100_bar_pressurises_a_system)
{
    struct Case
    {
        double pressure;
        std::uint8_t pressurised;
        int status;
    };
    // 100.0 itself already counts as pressurised, while 99.9 does not. An unpressurised line also
    // takes status 2.
    const Case cases[] = {{99.9, 0, 2}, {100.0, 1, 0}, {3000.0, 1, 0}, {0.0, 0, 2}};
    for (int s = 0; s < 3; ++s) {
        for (const Case& c : cases) {
            state().hydSystemOutputs[s].pressure = c.pressure;
            displays->SdHydPage();
            const SdHydSystemData& line = sd().hydPage.systems[s];
            EXPECT_EQ(line.pressurised, c.pressurised) << "system " << s << " at " << c.pressure;
            EXPECT_EQ(line.pressurisedCopy, c.pressurised);
            EXPECT_FLOAT_EQ(line.pressure, static_cast<float>(c.pressure));
            EXPECT_EQ(line.pressureStatus, c.status);
        }
    }
    // The second green line follows green.
    state().hydSystemOutputs[0].pressure = 3000.0;
    state().hydSystemOutputs[2].pressure = 0.0;
    displays->SdHydPage();
    EXPECT_EQ(sd().hydPage.systems[3].pressurised, 1);
    EXPECT_EQ(sd().hydPage.systems[3].pressurisedCopy, 1);
    EXPECT_EQ(sd().pageCode, 11);
}

TEST_F(HydPage, system_status_bytes_and_reservoirs)
{
    AircraftStateArea& a = state();
    HydSystemStatus& blue = a.hydSystemStatus[1];
    blue.elecPumpRunning = 1;
    blue.elecPumpPowered = 1;
    blue.reservoirPressurised = 1;
    blue.overheat = 1;
    blue.reservoirLevelCopy = 1.1;
    a.hydSystemStatus[0].elecPumpRunning = 1;
    a.hydSystemStatus[0].reservoirLevelCopy = 1.0;
    a.hydSystemStatus[2].fireValveOpen = 1;
    // A planted 9. The record starts zeroed, so without it the check for 0 would pass even if the
    // page never wrote the field.
    sd().hydPage.systems[0].reservoirStatus = 9;
    displays->SdHydPage();
    const SdHydPageData& page = sd().hydPage;
    EXPECT_EQ(page.systems[1].elecPumpRunning, 1);
    EXPECT_EQ(page.systems[1].elecPumpPowered, 1);
    EXPECT_EQ(page.systems[1].reservoirPressurised, 1);
    EXPECT_EQ(page.systems[1].overheat, 1);
    EXPECT_EQ(page.systems[1].fireValveOpen, 0);
    EXPECT_FLOAT_EQ(page.systems[1].reservoirLevel, 1.1f);
    EXPECT_EQ(page.systems[1].reservoirOk, 1);
    EXPECT_EQ(page.systems[0].reservoirStatus, 0);
    EXPECT_EQ(page.systems[0].reservoirOk, 0); // 1.0 % is not above 1.0
    EXPECT_EQ(page.systems[2].fireValveOpen, 1);
    // The second green line: green's reservoir, the yellow fire valve byte, no electric pump.
    EXPECT_FLOAT_EQ(page.systems[3].reservoirLevel, 1.0f);
    EXPECT_EQ(page.systems[3].reservoirStatus, 0);
    EXPECT_EQ(page.systems[3].reservoirOk, 0);
    EXPECT_EQ(page.systems[3].fireValveOpen, 1);
    EXPECT_EQ(page.systems[3].elecPumpRunning, 0);
}

TEST_F(HydPage, engine_pumps_on_their_lines_and_the_pump_normal_flag_a_step_later)
{
    AircraftStateArea& a = state();
    for (int p = 0; p < 4; ++p) {
        a.hydPumpLowPressure[p].pumpSwitch = 1;
    }
    // Only pump 1 has low pressure, which separates it from pump 0 on the same engine.
    a.hydPumpLowPressure[1].lowPressure = 1;
    a.engines[0].engineRunning = 1;
    a.engine1Running = 1;
    // All fire valves are open, so the lines differ only by engine and by low pressure.
    for (int s = 0; s < 3; ++s) {
        a.hydSystemStatus[s].fireValveOpen = 1;
    }
    displays->SdHydPage();
    // This reference looks straight into the record, so the checks after each later call see the
    // new values without fetching it again.
    const SdHydPageData& page = sd().hydPage;
    // Pumps 0 and 1 run on engine 1, pumps 2 and 3 on engine 2, which is stopped.
    const std::uint8_t running[4] = {1, 1, 0, 0};
    const std::uint8_t low[4] = {0, 1, 0, 0};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(page.systems[line].enginePumpRunning, running[line]) << line;
        EXPECT_EQ(page.systems[line].enginePumpLowPressure, low[line]) << line;
        // The pump bytes of the previous step were clear.
        EXPECT_EQ(page.systems[line].enginePumpNormal, 0) << line;
    }
    EXPECT_EQ(page.engineAvailable[0], 1);
    EXPECT_EQ(page.engineAvailable[1], 0);

    displays->SdHydPage();
    const std::uint8_t normal[4] = {1, 0, 0, 0};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(page.systems[line].enginePumpNormal, normal[line]) << line;
    }
    // This flag alone is enough to run pumps 2 and 3; engine2Running stays clear.
    a.engines[1].engineRunning = 1;
    displays->SdHydPage();
    displays->SdHydPage();
    EXPECT_EQ(page.systems[2].enginePumpRunning, 1);
    EXPECT_EQ(page.systems[2].enginePumpNormal, 1);
    EXPECT_EQ(page.systems[3].enginePumpNormal, 1);
}

class FuelPage : public sdpages::SdSystemPages
{
protected:
    // Returns a reference to the live page data, not a copy. Tests keep the first result and call
    // Run() again just to refresh it.
    const SdFuelPageData& Run()
    {
        displays->SdFuelPage();
        return sd().fuelPage;
    }
};

TEST_F(FuelPage, tank_quantities_in_tens_by_tank)
{
    // Signals of left outer, mid, inner, right outer, mid, inner, centre, trim.
    const int signals[8] = {bussignal::kQtyOutL,   bussignal::kQtyMidL, bussignal::kQtyInnerL,
                            bussignal::kQtyOutR,   bussignal::kQtyMidR, bussignal::kQtyInnerR,
                            bussignal::kQtyCentre, bussignal::kQtyTail};
    // The position in the signal list is the tank index on the page. Each tank gets its own
    // thousand, so a swapped pair would show.
    for (int t = 0; t < 8; ++t) {
        PutFuelQuantity(signals[t], 1000.0 * (t + 1) + 5.5);
    }
    PutFuelQuantity(bussignal::kQtyOutL, 12345.6);
    const SdFuelPageData& page = Run();
    // Quantities are cut down to tens, not rounded: 12345.6 gives 12340, where rounding would give
    // 12350. In the same way 8005.5 for the last tank gives 8000, not 8010.
    EXPECT_FLOAT_EQ(page.tankQuantity[0].value, 12340.0f);
    EXPECT_EQ(page.tankQuantity[0].status, 0);
    for (int t = 1; t < 8; ++t) {
        EXPECT_FLOAT_EQ(page.tankQuantity[t].value, 1000.0f * (t + 1)) << t;
        EXPECT_EQ(page.tankQuantity[t].status, 0) << t;
    }
    // A quantity that is not valid keeps its value with status 1.
    PutFuelQuantity(bussignal::kQtyTail, 50.0, false);
    Run();
    // 8000.0 stems from the earlier valid 8005.5; the invalid 50.0 must not reach the field.
    EXPECT_FLOAT_EQ(page.tankQuantity[7].value, 8000.0f);
    EXPECT_EQ(page.tankQuantity[7].status, 1);
    EXPECT_EQ(sd().pageCode, 18);
}

TEST_F(FuelPage, pump_and_valve_states_follow_the_fuel_quantity_computer)
{
    AircraftStateArea& a = state();
    for (int k = 0; k < 11; ++k) {
        // Each source value is unique, so a copy from the wrong index fails. The 77 marks entries
        // the page does not write.
        a.fuelPumpStatus[k] = 20 + k;
        sd().fuelPage.pumpState[k] = 77;
    }
    sd().fuelPage.centreTransfer = 66;
    PutFuelDiscrete(bussignal::kFmu272, 5, true);
    PutFuelDiscrete(bussignal::kFmu272, 7, true);
    PutFuelDiscrete(bussignal::kFmu270, 6, true);
    const SdFuelPageData& page = Run();
    for (int k = 0; k < 11; ++k) {
        // With a healthy computer, entries 3 to 5 are left alone: entry 2 becomes 22, entry 4
        // stays 77 and entry 6 becomes 26.
        const bool copied = k < 3 || k > 5;
        EXPECT_EQ(page.pumpState[k], copied ? 20 + k : 77) << k;
    }
    EXPECT_EQ(page.outerTransfer[0], 1);
    EXPECT_EQ(page.outerTransfer[1], 0);
    EXPECT_EQ(page.trimTransfer[0], 0);
    EXPECT_EQ(page.trimTransfer[1], 1);
    EXPECT_EQ(page.centreTransfer, 1);

    SetLriHealthy(sdpages::kFuelLri, false);
    // Planted again because the healthy run replaced the first 66 with 1. It must survive this
    // run, as the failed case does not write centreTransfer.
    sd().fuelPage.centreTransfer = 66;
    Run();
    for (int k = 0; k < 11; ++k) {
        // On failure all eleven entries are overwritten with 5, including 3 to 5, which the
        // healthy case skips.
        EXPECT_EQ(page.pumpState[k], 5) << k;
    }
    EXPECT_EQ(page.outerTransfer[0], 3);
    EXPECT_EQ(page.outerTransfer[1], 3);
    EXPECT_EQ(page.trimTransfer[0], 3);
    EXPECT_EQ(page.trimTransfer[1], 3);
    EXPECT_EQ(page.centreTransfer, 66);
}

TEST_F(FuelPage, a_failed_engine_computer_leaves_its_fuel_used_out_of_the_total)
{
    PutEngine(bussignal::kFuelUsed, 0, 1234.5);
    PutEngine(bussignal::kFuelUsed, 1, 2345.6);
    const SdFuelPageData& page = Run();
    EXPECT_FLOAT_EQ(page.fuelUsed[0].value, 1230.0f);
    EXPECT_FLOAT_EQ(page.fuelUsed[1].value, 2340.0f);
    // The total adds the values already cut to tens: 1230 + 2340 = 3570. Adding first would give
    // 3580.1 and so 3580.
    EXPECT_FLOAT_EQ(page.fuelUsedTotal.value, 3570.0f);
    EXPECT_EQ(page.fuelUsedTotal.status, 0);

    // The offset of 1 picks the second engine's computer; engine e reports from kFirstEngineLri +
    // e.
    SetLriHealthy(sdpages::kFirstEngineLri + 1, false);
    Run();
    // The failed engine keeps its last figure with status 1, and only the total drops it, from
    // 3570 to 1230.
    EXPECT_FLOAT_EQ(page.fuelUsed[1].value, 2340.0f);
    EXPECT_EQ(page.fuelUsed[1].status, 1);
    EXPECT_EQ(page.fuelUsed[0].status, 0);
    EXPECT_FLOAT_EQ(page.fuelUsedTotal.value, 1230.0f);

    // Below 10 kg: status 1 but still counted.
    PutEngine(bussignal::kFuelUsed, 0, 9.0);
    Run();
    EXPECT_EQ(page.fuelUsed[0].status, 1);
    // The total is 0 because 9.0 cut to tens is 0 and the second engine's computer is still
    // failed.
    EXPECT_FLOAT_EQ(page.fuelUsedTotal.value, 0.0f);
}

TEST_F(FuelPage, fuel_on_board_comes_from_the_e_wd_logic)
{
    // Buses 0 to 8 are powered before Update runs; the tests that call only the page do not set
    // them.
    for (int b = 0; b <= 8; ++b) {
        state().electricalBuses[b].powered = 1;
    }
    PutFuelQuantity(bussignal::kTotalFuelQuantity, 1234.0);
    // Update has to run between the new bus value and the page call, because the page shows the
    // figure the E/WD logic worked out in that step.
    displays->Update(1.0 / 60.0);
    EXPECT_FLOAT_EQ(Run().fuelOnBoard.value, 1230.0f);
    // The low quantity carries status 2 and the 56789.0 below carries 0. The test does not pin
    // down where between them the status changes.
    EXPECT_EQ(Run().fuelOnBoard.status, 2);
    PutFuelQuantity(bussignal::kTotalFuelQuantity, 56789.0);
    displays->Update(1.0 / 60.0);
    EXPECT_FLOAT_EQ(Run().fuelOnBoard.value, 56780.0f);
    EXPECT_EQ(Run().fuelOnBoard.status, 0);
}

TEST_F(FuelPage, discretes_switches_temperatures_and_jettison_words)
{
    AircraftStateArea& a = state();
    PutFuelDiscrete(bussignal::kFmu272, 3, true);
    PutFuelDiscrete(bussignal::kFmu270, 4, true);
    r().panels.engineStartSwitch2 = 1;
    a.tankFuelTemperature[0] = -12.0;
    a.tankFuelTemperature[2] = 5.0;
    a.tankFuelTemperature[5] = 7.5;
    a.jettisonIndication[0] = 1;
    a.jettisonIndication[3] = 1;
    a.engine2Running = 1;
    const SdFuelPageData& page = Run();
    EXPECT_EQ(page.apuFeed, 1);
    // Bit 4 is set in kFmu270 but not yet in kFmu272, so this 0 shows that the page does not take
    // the flag from the wrong word.
    EXPECT_EQ(page.trimValveClosed, 0);
    EXPECT_EQ(page.crossFeedPosition, 1);
    EXPECT_EQ(page.lpValveOpen[0], 0);
    EXPECT_EQ(page.lpValveOpen[1], 1);
    EXPECT_FLOAT_EQ(page.fuelTemperature[0].value, -12.0f);
    // The three page temperatures come from tank entries 0, 2 and 5, so the page index is not the
    // tank index.
    EXPECT_FLOAT_EQ(page.fuelTemperature[1].value, 5.0f);
    EXPECT_FLOAT_EQ(page.fuelTemperature[2].value, 7.5f);
    EXPECT_EQ(page.fuelTemperature[2].status, 0);
    // Four flat jettison words appear as two rows of two: word 0 lands in [0][0] and word 3 in
    // [1][1].
    EXPECT_EQ(page.jettison[0][0], 1);
    EXPECT_EQ(page.jettison[0][1], 0);
    EXPECT_EQ(page.jettison[1][0], 0);
    EXPECT_EQ(page.jettison[1][1], 1);
    EXPECT_EQ(page.engineAvailable[0], 0);
    // Here engine2Running alone makes the engine available; engines[1].engineRunning is not set.
    EXPECT_EQ(page.engineAvailable[1], 1);
    // Swapping bits 3 and 4 must flip both results, which ties apuFeed to bit 3 and
    // trimValveClosed to bit 4 of kFmu272.
    PutFuelDiscrete(bussignal::kFmu272, 3, false);
    PutFuelDiscrete(bussignal::kFmu272, 4, true);
    Run();
    EXPECT_EQ(page.apuFeed, 0);
    EXPECT_EQ(page.trimValveClosed, 1);
}

// Uses no fixture, since the fixture always supplies a record. Getting through the calls without a
// crash is the main check; the last line shows that such an object does not report itself as an
// A320.
TEST(SdSystemPagesWithoutRecord, the_pages_of_a_display_system_without_a_record_do_nothing)
{
    DisplaySystem displays;
    displays.SdEnginePage();
    displays.SdBleedPage();
    displays.SdApuPage();
    displays.SdElecAcPage();
    displays.SdElecDcPage();
    displays.SdHydPage();
    displays.SdFuelPage();
    EXPECT_FALSE(displays.IsA320());
}

} // namespace
