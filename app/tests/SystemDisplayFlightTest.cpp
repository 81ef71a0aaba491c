// The SD page management in the running trainer: with the aircraft type the trainer sets it
// runs nothing, and with the type of the A330 manager, written by a peer program, the SD page
// follows the ECAM control panel keys, the forced page of the warning side and the doors.
#include "app/tests/TrainerFlightFixture.h"
#include "core/BusSignals.h"

#include <cstring>

namespace {

class SystemDisplayFlight : public TrainerFlight
{
protected:
    // SD request ids of the ECAM control panel keys.
    static constexpr int kBleedKey = 3, kDoorKey = 11, kWheelKey = 12, kFctlKey = 13, kAllKey = 15;
    // SD page codes.
    static constexpr int kBleedPage = 7, kCbPage = 12, kDoorPage = 15, kWheelPage = 16, kFctlPage = 17;

    // The key word of the ECAM control panel, as an outside panel writes it.
    void PressEcamKey(int key)
    {
        std::memcpy(r->panels.ecamControl, &key, sizeof key);
        RunSeconds(0.5);
    }
    int PageCode() const { return r->displayOutputs.sd.pageCode; }
    const SdKeyLampBlock& Lamps() const { return r->mcduFms.sdKeyLamps; }

    // The SD output block without the DMC and power bytes, which the display management writes
    // for every aircraft type, and the key words for the outside panel.
    std::vector<std::uint8_t> SdBytes() const
    {
        const auto* sd = reinterpret_cast<const std::uint8_t*>(&r->displayOutputs.sd);
        std::vector<std::uint8_t> bytes(sd, sd + sizeof r->displayOutputs.sd);
        bytes[offsetof(SdOutputBlock, sourceAvailable)] = 0;
        bytes[offsetof(SdOutputBlock, powerBits)] = 0;
        const auto* lamps = reinterpret_cast<const std::uint8_t*>(&r->mcduFms.sdKeyLamps);
        bytes.insert(bytes.end(), lamps, lamps + sizeof r->mcduFms.sdKeyLamps);
        return bytes;
    }
};

TEST_F(SystemDisplayFlight, the_trainers_aircraft_type_leaves_the_sd_part_of_the_record_as_it_is)
{
    RunToStep(40); // the start-up's Power action
    RunSeconds(5.0);
    ASSERT_EQ(r->options.aircraftType, 7);
    const std::vector<std::uint8_t> before = SdBytes();

    PressEcamKey(kBleedKey);
    r->autoflight.forcedSdPage = kFctlKey;
    r->autoflight.forcedSdPageActive = 1;
    r->autoflight.doorFlags[0][0] = 1;
    RunSeconds(3.0);

    EXPECT_EQ(SdBytes(), before);
}

TEST_F(SystemDisplayFlight, with_the_a330_type_the_page_follows_the_keys_the_forced_page_and_a_door)
{
    RunToStep(40);
    RunSeconds(5.0);
    r->options.aircraftType = 8;
    RunSeconds(1.0);
    ASSERT_EQ(r->autoflight.ecamFlightPhase, 1) << "on the ground with the engines off";

    // A key selects its page and lights its lamp; the key word is echoed.
    PressEcamKey(kBleedKey);
    EXPECT_EQ(PageCode(), kBleedPage);
    EXPECT_EQ(Lamps().lampKey, kBleedKey);
    EXPECT_EQ(Lamps().keyEcho, kBleedKey);

    // A held key is taken once; released (0 is no key) and pressed again on its own page, it
    // gives the flight phase's page: DOOR/OXY on the ground.
    RunSeconds(2.0);
    EXPECT_EQ(PageCode(), kBleedPage);
    PressEcamKey(0);
    EXPECT_EQ(PageCode(), kBleedPage);
    EXPECT_EQ(Lamps().keyEcho, 0);
    PressEcamKey(kBleedKey);
    EXPECT_EQ(PageCode(), kDoorPage);
    EXPECT_EQ(Lamps().lampKey, kDoorKey);

    // ALL steps on from DOOR/OXY to WHEEL.
    PressEcamKey(kAllKey);
    EXPECT_EQ(PageCode(), kWheelPage);
    EXPECT_EQ(Lamps().lampKey, kWheelKey);

    // The warning side forces F/CTL; the lamp word shows the forced page.
    r->autoflight.forcedSdPage = kFctlKey;
    r->autoflight.forcedSdPageActive = 1;
    RunSeconds(0.5);
    EXPECT_EQ(PageCode(), kFctlPage);
    EXPECT_EQ(Lamps().lampKey, 16);
    r->autoflight.forcedSdPageActive = 0;
    RunSeconds(0.5);

    // A door opening on the ground shows DOOR/OXY once; a key then takes the page back while the
    // door stays open.
    PressEcamKey(kBleedKey);
    ASSERT_EQ(PageCode(), kBleedPage);
    r->autoflight.doorFlags[2][0] = 1;
    RunSeconds(0.5);
    EXPECT_EQ(PageCode(), kDoorPage);
    PressEcamKey(kAllKey);
    RunSeconds(2.0);
    EXPECT_EQ(PageCode(), kWheelPage);

    // The permanent data: the gross weight of bus 3 rounded down to 10 kg.
    double weight = 0.0;
    ASSERT_TRUE(ReadSignal(3, bussignal::kWeight, weight));
    EXPECT_GT(weight, 100000.0);
    EXPECT_FLOAT_EQ(r->displayOutputs.sd.permanent.grossWeight, std::trunc(weight / 10.0) * 10.0);
    EXPECT_EQ(r->displayOutputs.sd.permanent.grossWeightStatus, 0);
    EXPECT_EQ(Lamps().lampTest, 0);
}

} // namespace
