// The SD ELEC AC and ELEC DC pages over the electrical model's outputs: the bus-tie word,
// generators, drive generators, external power on the ground only, the emergency
// configuration, batteries in page order and the transformer-rectifiers.
#include "displays/tests/SdSystemPagesFixture.h"

namespace {

using ElecPages = sdpages::SdSystemPages;

TEST_F(ElecPages, ac_bus_tie_word_from_the_bus_sources_and_ties)
{
    struct Case
    {
        std::int32_t ac1Source, ac2Source;
        std::uint8_t ac1FeedsEss, ac2FeedsEss;
        std::uint16_t bits;
    };
    // Each source adds a bit that depends on the side, and the two feed flags add 0x0040 and
    // 0x0080. Where both sides give 0x0400 the bits are joined by OR, so the fourth row is 0x0440.
    // Sources -1 and 7 add nothing, which leaves 0x00C0 from the flags.
    const Case cases[] = {
        {0, 3, 0, 0, 0x0001 | 0x0002}, // GEN 1 and GEN 2
        {1, 4, 0, 0, 0x0010 | 0x0008}, // EXT on both sides
        {2, 2, 0, 0, 0x0100 | 0x0200}, // APU on both
        {3, 0, 1, 0, 0x0400 | 0x0400 | 0x0040},
        {4, 1, 0, 1, 0x0004 | 0x0020 | 0x0080},
        {5, 5, 0, 0, 0x0000}, // the emergency generator adds no bit
        {-1, 7, 1, 1, 0x00C0},
    };
    AircraftStateArea& a = state();
    // The record is not reset between rows, so the word has to be built afresh at each call: the
    // sixth row expects 0x0000 right after 0x00A4.
    for (const Case& c : cases) {
        a.electricalBuses[0].source = c.ac1Source;
        a.electricalBuses[1].source = c.ac2Source;
        a.acEssFedByAc1 = c.ac1FeedsEss;
        a.acEssFedByAc2 = c.ac2FeedsEss;
        displays->SdElecAcPage();
        EXPECT_EQ(sd().elecAcPage.connectionBits, c.bits) << c.ac1Source << " / " << c.ac2Source;
    }
    EXPECT_EQ(sd().pageCode, 9);
}

TEST_F(ElecPages, external_power_is_shown_on_the_ground_only)
{
    // The lamp array begins at number kFirstLamp, so the subtraction turns lamp number 36 into its
    // index. ext[0] to ext[3] are then lamps 36 to 39.
    std::uint8_t* ext = &r().mcduFms.elecPanelLamps.lamps[36 - ElecPanelLampBlock::kFirstLamp];
    struct Case
    {
        std::uint8_t lamps[4];
        std::uint8_t aOn, bOn, aShown, bShown;
    };
    // The lamps run from B to A. Lamp 3 of the four sets A on and shown, lamp 2 sets A shown
    // alone; lamp 1 sets B on and shown, lamp 0 sets B shown alone.
    const Case cases[] = {
        {{0, 0, 0, 1}, 1, 0, 1, 0}, {{0, 0, 1, 0}, 0, 0, 1, 0}, {{0, 1, 0, 0}, 0, 1, 0, 1},
        {{1, 0, 0, 0}, 0, 0, 0, 1}, {{1, 1, 1, 1}, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            ext[i] = c.lamps[i];
        }
        state().onGround = 1;
        displays->SdElecAcPage();
        // Being a reference, it also shows the result of the second drawing below.
        const SdElecAcPageData& page = sd().elecAcPage;
        EXPECT_EQ(page.extAOn, c.aOn);
        EXPECT_EQ(page.extBOn, c.bOn);
        EXPECT_EQ(page.extAShown, c.aShown);
        EXPECT_EQ(page.extBShown, c.bShown);
        EXPECT_EQ(page.airborne, 0);
        // The lamps keep their values, so the four zeros that follow come from being airborne
        // alone.
        state().onGround = 0;
        displays->SdElecAcPage();
        EXPECT_EQ(page.extAOn, 0);
        EXPECT_EQ(page.extBOn, 0);
        EXPECT_EQ(page.extAShown, 0);
        EXPECT_EQ(page.extBShown, 0);
        EXPECT_EQ(page.airborne, 1);
    }
}

TEST_F(ElecPages, ac_generators_drive_generators_and_network_flags)
{
    AircraftStateArea& a = state();
    // The order of the initialisers is not that of the checks: the third number, 80, is expected
    // in the page's field named fourth, and the fourth number, 400, as the frequency.
    a.generatorOutputs[0] = {115.0, 45.0, 80.0, 400.0, 1, {}};
    a.generatorOutputs[1] = {0.0, 0.0, 20.0, 0.0, 0, {}};
    // After temperature and temperature rise come the three flags checked below as normal 1,
    // lowPressure 0 and overTemperature 1. The mixed pattern would reveal flags read in the wrong
    // order.
    a.idgOutputs[1] = {95.0, 30.0, 1, 0, 1, 0, {}};
    a.engines[1].engineRunning = 1;
    // The first and last of the flags checked are set and index 1 is left clear, so a shifted copy
    // would be noticed.
    a.busPoweredFlags[0] = 1;
    a.busPoweredFlags[9] = 1;
    a.apuGeneratorDrive = 1;
    a.galleyShedFlag = 1;
    a.emerPanelSwitchACopy = 1;
    a.emergencyGeneratorOn = 1;
    displays->SdElecAcPage();
    const SdElecAcPageData& page = sd().elecAcPage;
    EXPECT_FLOAT_EQ(page.generators[0].voltage, 115.0f);
    EXPECT_FLOAT_EQ(page.generators[0].load, 45.0f);
    EXPECT_FLOAT_EQ(page.generators[0].frequency, 400.0f);
    EXPECT_FLOAT_EQ(page.generators[0].fourth, 80.0f);
    EXPECT_EQ(page.generators[0].normal, 1);
    EXPECT_FLOAT_EQ(page.generators[1].fourth, 20.0f);
    EXPECT_EQ(page.generators[1].normal, 0);
    EXPECT_FLOAT_EQ(page.idgs[1].temperature, 95.0f);
    EXPECT_FLOAT_EQ(page.idgs[1].temperatureRise, 30.0f);
    EXPECT_EQ(page.idgs[1].engineRunning, 1);
    EXPECT_EQ(page.idgs[1].normal, 1);
    EXPECT_EQ(page.idgs[1].lowPressure, 0);
    EXPECT_EQ(page.idgs[1].overTemperature, 1);
    EXPECT_EQ(page.idgs[0].engineRunning, 0);
    EXPECT_EQ(page.busPowered[0], 1);
    EXPECT_EQ(page.busPowered[1], 0);
    EXPECT_EQ(page.busPowered[9], 1);
    EXPECT_EQ(page.apuGeneratorDrive, 1);
    // Expected as 1 although the test sets no input for it.
    EXPECT_EQ(page.alwaysSet, 1);
    EXPECT_EQ(page.galleyPartialShed, 1);
    EXPECT_EQ(page.commercialOff, 0);
    EXPECT_EQ(page.landRecovery, 1);
    EXPECT_EQ(page.emerGenNormal, 1);
}

TEST_F(ElecPages, apu_generator_on_line_above_100_volts_and_100_hertz)
{
    struct Case
    {
        std::uint8_t ok;
        double voltage, frequency;
        std::uint8_t onLine;
    };
    // Both limits are exclusive: exactly 100 V or exactly 100 Hz is not on line. Each of the last
    // three rows spoils a single condition, so all three are shown to be needed.
    const Case cases[] = {
        {1, 115.0, 400.0, 1}, {1, 100.0, 400.0, 0}, {1, 115.0, 100.0, 0}, {0, 115.0, 400.0, 0}};
    for (const Case& c : cases) {
        // Index 2 is the APU's generator. Its voltage is passed on even when it is not on line.
        state().generatorOutputs[2] = {c.voltage, 50.0, 30.0, c.frequency, c.ok, {}};
        displays->SdElecAcPage();
        EXPECT_EQ(sd().elecAcPage.apuGenOnLine, c.onLine) << c.voltage << " V " << c.frequency << " Hz";
        EXPECT_FLOAT_EQ(sd().elecAcPage.generators[2].voltage, static_cast<float>(c.voltage));
    }
}

TEST_F(ElecPages, emergency_configuration_on_both_pages)
{
    AircraftStateArea& a = state();
    // Draws both pages and demands that the static inverter, the AC ESS shed and the DC ESS shed
    // flags agree, then returns the common value. The caller thus needs one expectation for each
    // configuration.
    const auto emergency = [&] {
        displays->SdElecAcPage();
        const std::uint8_t ac = sd().elecAcPage.staticInverterOn;
        EXPECT_EQ(sd().elecAcPage.acEssShed, ac);
        displays->SdElecDcPage();
        EXPECT_EQ(sd().elecDcPage.dcEssShed, ac);
        return ac;
    };
    a.electricalBuses[6].powered = 1; // DC ESS
    a.electricalBuses[0].powered = 0;
    a.electricalBuses[1].powered = 0;
    a.emerPanelSwitchBCopy = 0;
    a.onGround = 0;
    // The configuration holds with DC ESS powered, both AC buses dead, switch B clear and the
    // aircraft airborne. The steps below break one condition at a time and restore it before the
    // next, so each 0 has a single cause.
    EXPECT_EQ(emergency(), 1);
    a.electricalBuses[1].powered = 1;
    EXPECT_EQ(emergency(), 0);
    a.electricalBuses[1].powered = 0;
    a.emerPanelSwitchBCopy = 1;
    EXPECT_EQ(emergency(), 0);
    a.emerPanelSwitchBCopy = 0;
    a.onGround = 1;
    EXPECT_EQ(emergency(), 0);
    a.onGround = 0;
    a.electricalBuses[6].powered = 0;
    EXPECT_EQ(emergency(), 0);
}

TEST_F(ElecPages, dc_batteries_in_page_order_with_the_low_voltage_status)
{
    AircraftStateArea& a = state();
    // The model puts the APU battery first, the page puts it last: model 0, 1, 2 become page 2, 0,
    // 1.
    a.batteryOutputs[0] = {17.5, 1.0, {}};  // APU battery
    a.batteryOutputs[1] = {25.0, -3.0, {}}; // BAT 1
    a.batteryOutputs[2] = {17.6, 2.0, {}};  // BAT 2
    displays->SdElecDcPage();
    const SdElecDcPageData& page = sd().elecDcPage;
    struct Expected
    {
        float volts, amps;
        int status;
    };
    // The low-voltage limit lies between 17.5 V, status 1, and 17.6 V, status 0. The current takes
    // the status of its battery's voltage, so the 1.0 A of the APU battery has status 1 as well.
    const Expected expected[] = {{25.0f, -3.0f, 0}, {17.6f, 2.0f, 0}, {17.5f, 1.0f, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(page.batteries[i].volts.value, expected[i].volts) << i;
        EXPECT_EQ(page.batteries[i].volts.status, expected[i].status) << i;
        EXPECT_FLOAT_EQ(page.batteries[i].amps.value, expected[i].amps) << i;
        EXPECT_EQ(page.batteries[i].amps.status, expected[i].status) << i;
    }
    EXPECT_EQ(sd().pageCode, 10);
}

TEST_F(ElecPages, dc_transformer_rectifiers_and_network_bytes)
{
    AircraftStateArea& a = state();
    // Each rectifier gets its own numbers, 28 to 31 V and 50 to 53 A. The third is off, yet its
    // values must still be shown, with status 2 for both.
    for (int t = 0; t < 4; ++t) {
        a.trOutputs[t].voltage = 28.0 + t;
        a.trOutputs[t].current = 50.0 + t;
        a.trOutputs[t].on = t == 2 ? 0 : 1;
    }
    a.batteryChargingFlags[0] = 1;
    a.batteryChargingFlags[2] = 1;
    // An irregular bit pattern, so that a lost, swapped or masked bit of the word would change the
    // result.
    a.contactorWord = 0xA5C3;
    a.busPoweredFlags[6] = 1;
    // Just this one of the two feed flags is set, which tells the sides apart on the page.
    a.acEssFedByAc2 = 1;
    a.emerPanelSwitchACopy = 1;
    a.dcBatBusBattery = 2;
    a.apuBatterySupplying = 1;
    // The page shows the opposite sense, so airborne is expected as 0.
    a.onGround = 1;
    displays->SdElecDcPage();
    const SdElecDcPageData& page = sd().elecDcPage;
    for (int t = 0; t < 4; ++t) {
        const int status = t == 2 ? 2 : 0;
        EXPECT_FLOAT_EQ(page.trs[t].volts.value, 28.0f + t);
        EXPECT_EQ(page.trs[t].volts.status, status) << t;
        EXPECT_FLOAT_EQ(page.trs[t].amps.value, 50.0f + t);
        EXPECT_EQ(page.trs[t].amps.status, status) << t;
    }
    EXPECT_EQ(page.batteryCharging[0], 1);
    EXPECT_EQ(page.batteryCharging[1], 0);
    EXPECT_EQ(page.batteryCharging[2], 1);
    EXPECT_EQ(page.dcConnectionBits, 0xA5C3);
    EXPECT_EQ(page.busPowered[6], 1);
    EXPECT_EQ(page.busPowered[5], 0);
    EXPECT_EQ(page.acEssFedByAc1, 0);
    EXPECT_EQ(page.acEssFedByAc2, 1);
    EXPECT_EQ(page.landRecovery, 1);
    EXPECT_EQ(page.airborne, 0);
    EXPECT_EQ(page.dcBatBusBattery, 2);
    EXPECT_EQ(page.apuBatterySupplying, 1);
}

} // namespace
