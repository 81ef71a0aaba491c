#include "core/KWP0001_02_ArincBus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Signals of the buses' membership rows used below.
constexpr int kAltitude = 40;    // bus 1, double
constexpr int kIruDiscrete = 30; // bus 1, discrete word
constexpr int kFlapSetting = 55; // bus 3, integer
constexpr int kN1 = 60;          // bus 3, not on bus 1

constexpr int kDouble = KWP0001_02_ArincBus::kTypeDouble;
constexpr int kInteger = KWP0001_02_ArincBus::kTypeInteger;
constexpr int kDiscrete = KWP0001_02_ArincBus::kTypeDiscrete;

// A zeroed bus area, as in a freshly created record, with a view of bus 1 over it.
class ArincBusTest : public ::testing::Test
{
protected:
    ArincBusTest() : area(std::make_unique<DataBusArea>()), bus(1, area.get()) {}

    // One unit sourcing the slot: its source set, its health byte on.
    void Source(int signal, int slot, int lri)
    {
        ASSERT_TRUE(bus.SetSource(signal, slot, lri)) << bus.GetErrorText();
        bus.SetLriStatus(1, lri);
    }
    void PutDouble(int signal, double value, int lri, int slot)
    {
        ASSERT_TRUE(bus.PutSignal(signal, &value, kDouble, lri, slot, 1)) << bus.GetErrorText();
    }

    std::unique_ptr<DataBusArea> area;
    KWP0001_02_ArincBus bus;
};

TEST_F(ArincBusTest, a_double_reads_the_mean_of_the_valid_slots_of_healthy_sources)
{
    Source(kAltitude, 0, 5);
    Source(kAltitude, 1, 6);
    PutDouble(kAltitude, 10.0, 5, 0);
    PutDouble(kAltitude, 20.0, 6, 1);

    double value = -1.0;
    EXPECT_TRUE(bus.GetSignal(kAltitude, &value, kDouble));
    EXPECT_DOUBLE_EQ(value, 15.0);

    bus.SetLriStatus(0, 6);
    EXPECT_TRUE(bus.GetSignal(kAltitude, &value, kDouble));
    EXPECT_DOUBLE_EQ(value, 10.0);

    ASSERT_TRUE(bus.SetSignalValid(kAltitude, 0, 5, 0));
    value = -1.0;
    EXPECT_FALSE(bus.GetSignal(kAltitude, &value, kDouble));
    EXPECT_EQ(value, 0.0);
}

TEST_F(ArincBusTest, integer_and_discrete_reads_take_the_first_valid_healthy_slot)
{
    KWP0001_02_ArincBus bus3(3, area.get());
    ASSERT_TRUE(bus3.SetSource(kFlapSetting, 0, 34));
    ASSERT_TRUE(bus3.SetSource(kFlapSetting, 1, 35));
    bus3.SetLriStatus(1, 34);
    bus3.SetLriStatus(1, 35);
    const std::int32_t first = 2;
    const std::int32_t second = 3;
    ASSERT_TRUE(bus3.PutSignal(kFlapSetting, &first, kInteger, 34, 0, 0)); // written but not valid
    ASSERT_TRUE(bus3.PutSignal(kFlapSetting, &second, kInteger, 35, 1, 1));
    std::int32_t read = 0;
    EXPECT_TRUE(bus3.GetSignal(kFlapSetting, &read, kInteger));
    EXPECT_EQ(read, 3);

    Source(kIruDiscrete, 2, 9);
    ASSERT_TRUE(bus.PutDiscrete(kIruDiscrete, 0, 1, 9, 2));
    ASSERT_TRUE(bus.SetSignalValid(kIruDiscrete, 2, 9, 1));
    std::uint8_t word = 0;
    EXPECT_TRUE(bus.GetSignal(kIruDiscrete, &word, kDiscrete));
    EXPECT_EQ(word, 1);
}

TEST_F(ArincBusTest, a_signal_not_on_the_bus_reads_nothing)
{
    double value = 42.0;
    EXPECT_FALSE(bus.GetSignal(kN1, &value, kDouble));
    EXPECT_EQ(value, 42.0);
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::IsSignalOnThisBus\nSignal not on this bus\n>60<");
    EXPECT_FALSE(bus.PutValue(kN1, &value, kDouble, 0, 0));
}

TEST_F(ArincBusTest, signal_0_is_a_member_of_every_bus)
{
    for (int index = 0; index < KWP0001_02_ArincBus::kBusRows; ++index) {
        KWP0001_02_ArincBus view(index, area.get());
        EXPECT_TRUE(view.IsSignalOnThisBus(0)) << index;
    }
    KWP0001_02_ArincBus none(0, area.get());
    EXPECT_FALSE(none.IsSignalOnThisBus(kAltitude));
}

TEST_F(ArincBusTest, a_unit_that_is_not_the_source_writes_neither_value_nor_validity)
{
    Source(kAltitude, 0, 5);
    PutDouble(kAltitude, 10.0, 5, 0);
    const double other = 99.0;
    ASSERT_TRUE(bus.SetSignalValid(kAltitude, 0, 5, 0));

    EXPECT_FALSE(bus.PutSignal(kAltitude, &other, kDouble, 7, 0, 1));
    EXPECT_STREQ(bus.GetErrorText(),
                 "KWP0001_02_ArincBus::IsSourcedBy\nSignal not sourced by this Lri\n>40<");
    EXPECT_EQ(area->signal[kAltitude].slot[0].GetDouble(), 10.0);
    EXPECT_EQ(area->signal[kAltitude].slot[0].valid, 0);
    EXPECT_FALSE(bus.PutValue(kAltitude, &other, kDouble, 7, 0));
}

TEST_F(ArincBusTest, unknown_types_write_and_read_nothing)
{
    Source(kAltitude, 0, 5);
    PutDouble(kAltitude, 10.0, 5, 0);
    const double other = 99.0;
    for (int type : {0, 4, 5, -1}) {
        EXPECT_FALSE(bus.PutValue(kAltitude, &other, type, 5, 0)) << type;
        EXPECT_FALSE(bus.PutSignal(kAltitude, &other, type, 5, 0, 0)) << type;
        double read = -1.0;
        EXPECT_FALSE(bus.GetSignal(kAltitude, &read, type)) << type;
        EXPECT_EQ(read, -1.0);
    }
    // The failed writes left the value and its validity alone.
    EXPECT_EQ(area->signal[kAltitude].slot[0].GetDouble(), 10.0);
    EXPECT_EQ(area->signal[kAltitude].slot[0].valid, 1);
}

TEST_F(ArincBusTest, set_source_refuses_numbers_outside_the_bus)
{
    struct Case
    {
        int signal, slot, lri;
        const char* text;
    };
    const Case cases[] = {
        {127, 0, 5, "KWP0001_02_ArincBus::SetSource\nSignal > MAX_BUS_SYMBOLS\n>127<"},
        {-1, 0, 5, "KWP0001_02_ArincBus::SetSource\nSignal < 0\n>-1<"},
        {5, 0, -1, "KWP0001_02_ArincBus::SetSource\nLri < 0\n>-1<"},
        {5, 0, 77, "KWP0001_02_ArincBus::SetSource\nLri > MAX_LRI_ON_BUS\n>77<"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(bus.SetSource(c.signal, c.slot, c.lri));
        EXPECT_STREQ(bus.GetErrorText(), c.text);
    }
    bus.SetErrorText("");
    EXPECT_FALSE(bus.SetSource(5, 3, 5));
    EXPECT_FALSE(bus.SetSource(5, -1, 5));
    EXPECT_STREQ(bus.GetErrorText(), "");
    EXPECT_TRUE(bus.SetSource(126, 2, 76));
    EXPECT_EQ(area->signal[126].slot[2].sourceLri, 76);
}

TEST_F(ArincBusTest, bus_index_is_clamped_to_the_membership_rows)
{
    EXPECT_EQ(KWP0001_02_ArincBus(9, area.get()).GetBusIndex(), 4);
    EXPECT_EQ(KWP0001_02_ArincBus(-1, area.get()).GetBusIndex(), 0);
    EXPECT_EQ(KWP0001_02_ArincBus(3, area.get()).GetBusIndex(), 3);
}

TEST_F(ArincBusTest, source_slot_of_an_unhealthy_or_foreign_lri_is_the_spare)
{
    Source(kAltitude, 0, 5);
    BusSlot* real = bus.GetSourceSlot(5, kAltitude, 0);
    EXPECT_EQ(real, &area->signal[kAltitude].slot[0]);
    real->SetDouble(3.0);
    real->valid = 1;
    double read = 0.0;
    EXPECT_TRUE(bus.GetSignal(kAltitude, &read, kDouble));
    EXPECT_EQ(read, 3.0);

    bus.SetLriStatus(0, 5);
    auto before = std::make_unique<DataBusArea>(*area);
    for (BusSlot* spare : {bus.GetSourceSlot(5, kAltitude, 0), bus.GetSourceSlot(6, kAltitude, 0),
                           bus.GetSourceSlot(5, 127, 0), bus.GetSourceSlot(5, kAltitude, 3),
                           bus.GetSourceSlot(77, kAltitude, 0)}) {
        EXPECT_NE(spare, real);
        spare->SetDouble(-8.0);
        spare->valid = 1;
    }
    EXPECT_EQ(std::memcmp(before.get(), area.get(), sizeof(DataBusArea)), 0);
}

TEST_F(ArincBusTest, discrete_positions_are_the_eight_value_bytes)
{
    Source(kIruDiscrete, 0, 4);
    EXPECT_TRUE(bus.PutDiscrete(kIruDiscrete, 7, 1, 4, 0));
    EXPECT_EQ(area->signal[kIruDiscrete].slot[0].value[7], 1);
    EXPECT_TRUE(bus.ReadDiscrete(kIruDiscrete, 7, 4, 0));
    EXPECT_FALSE(bus.ReadDiscrete(kIruDiscrete, 6, 4, 0));

    EXPECT_FALSE(bus.PutDiscrete(kIruDiscrete, 8, 1, 4, 0));
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::SetDescreteSignal\nLogical Position > 7\n>8<");
    EXPECT_FALSE(bus.SetDescreteSignal(kIruDiscrete, -1, 1, 4, 0));
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::SetDescreteSignal\nLogical Position < 0\n>-1<");
    EXPECT_FALSE(bus.GetDescreteSignal(kIruDiscrete, 8, 4, 0));
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::GetDescreteSignal\nLogical Position > 7\n>8<");

    Source(kAltitude, 0, 4);
    EXPECT_FALSE(bus.PutDiscrete(kAltitude, 0, 1, 4, 0));
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::SetDescreteSignal\nSignal not of type ARINC_BOOL");
}

TEST_F(ArincBusTest, slot_validity_follows_its_lri_across_all_signals)
{
    Source(kAltitude, 1, 12);
    Source(kIruDiscrete, 1, 12);
    Source(41, 0, 12); // another slot of the same LRI stays as it is
    bus.SetSlotValidityForLri(1, 12, 1);
    EXPECT_EQ(area->signal[kAltitude].slot[1].valid, 1);
    EXPECT_EQ(area->signal[kIruDiscrete].slot[1].valid, 1);
    EXPECT_EQ(area->signal[41].slot[0].valid, 0);
    EXPECT_EQ(area->signal[kN1].slot[1].valid, 0);
    bus.SetSlotValidityForLri(3, 12, 0); // no such slot
    EXPECT_EQ(area->signal[kAltitude].slot[1].valid, 1);
}

TEST_F(ArincBusTest, a_source_number_outside_the_lris_never_counts_as_healthy)
{
    // Another program may leave any number in a slot: it must not index past the health bytes.
    area->signal[kAltitude].slot[0].sourceLri = 100000;
    area->signal[kAltitude].slot[0].valid = 1;
    area->signal[kAltitude].slot[0].SetDouble(5.0);
    double read = -1.0;
    EXPECT_FALSE(bus.GetSignal(kAltitude, &read, kDouble));
    EXPECT_EQ(bus.GetAveragedValue(500), 0.0);
    EXPECT_EQ(bus.GetIntValue(-3), 0);
    EXPECT_EQ(bus.GetLriStatus(77), 0);
    bus.SetLriStatus(1, -1); // ignored
    EXPECT_FALSE(bus.CheckSource(77, kAltitude, 0));
}

TEST(ArincBusTables, signal_types_and_names_after_every_group)
{
    struct Case
    {
        int signal;
        int type;
        const char* name;
    };
    const Case cases[] = {
        {0, 3, "ADC_270_VALID"},
        {16, 1, "VERT_ACCEL_SIGNAL"},
        {19, 4, ""},
        {30, 3, "IRU_DESCRETE_271"},
        {38, 3, "FCC_DESCRETE_270"},
        {51, 1, "Flap L"},
        {52, 1, "Flap R"},
        {55, 2, "FLAP_SETTING_SIGNAL"},
        {60, 1, "N1 %"},
        {80, 1, "FMS::CRS"},
        {87, 3, "FMC_270_DISCRETE"},
        {101, 3, "FMU 270"},
        {103, 3, "FMU 272"},
        {118, 4, ""},
        {119, 1, "Wieght"},
        {120, 1, "Cg"},
        {126, 4, ""},
        {127, 4, ""},
        {-1, 4, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KWP0001_02_ArincBus::GetSignalType(c.signal), c.type) << c.signal;
        EXPECT_STREQ(KWP0001_02_ArincBus::GetSignalName(c.signal), c.name) << c.signal;
    }
    int inUse = 0;
    for (int s = 0; s < KWP0001_02_ArincBus::kMaxBusSymbols; ++s) {
        inUse += KWP0001_02_ArincBus::GetSignalType(s) != 4;
    }
    EXPECT_EQ(inUse, 70);
}

TEST(ArincBusTables, membership_rows)
{
    auto area = std::make_unique<DataBusArea>();
    KWP0001_02_ArincBus b1(1, area.get()), b2(2, area.get()), b3(3, area.get()), b4(4, area.get());
    for (int s : {13, 14, 15, 19, 50, 116, 48}) {
        EXPECT_TRUE(b1.IsSignalOnThisBus(s)) << s;
    }
    for (int s : {76, 78, 79, 80, 81, 87}) {
        EXPECT_TRUE(b2.IsSignalOnThisBus(s)) << s;
    }
    EXPECT_FALSE(b2.IsSignalOnThisBus(77)); // FMS_TGT_SPD has a name but no bus
    for (int s : {91, 118, 71, 72, 73, 74, 120}) {
        EXPECT_TRUE(b3.IsSignalOnThisBus(s)) << s;
    }
    for (int s : {31, 51, 52, 36}) {
        EXPECT_TRUE(b4.IsSignalOnThisBus(s)) << s;
    }
    EXPECT_FALSE(b4.IsSignalOnThisBus(53));
}

} // namespace
