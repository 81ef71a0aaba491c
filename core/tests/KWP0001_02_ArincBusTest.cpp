/*
 * Checks the simulated ARINC bus: signals with three slots each, where a slot holds a value, a
 * valid flag and the number of the unit (LRI) that sources it. Writes must come from the slot's
 * source, and reads use only valid slots whose source is marked healthy. A KWP0001_02_ArincBus is
 * a view over a DataBusArea that the test owns, so views with different bus numbers share the same
 * slots, and tests compare the area directly with what the methods report. The last group pins the
 * static tables of types, names and bus membership.
 */
#include "core/KWP0001_02_ArincBus.h"
#include "core/BusSignals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Short names for the type codes passed with a value. The code must be one of these three; the
// tables also return 4 for a number not in use, which no read or write accepts.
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
        // A failed ASSERT leaves only this helper, not the calling test. The health byte then
        // stays unset and the test goes on, so later failures may stem from this line.
        ASSERT_TRUE(bus.SetSource(signal, slot, lri)) << bus.GetErrorText();
        bus.SetLriStatus(1, lri);
    }
    void PutDouble(int signal, double value, int lri, int slot)
    {
        // Mind the argument order: PutSignal, PutValue and PutDiscrete take the unit before the
        // slot, while SetSource and SetSignalValid take the slot before the unit. All are plain
        // ints, so the compiler does not notice a swap. The last argument here is the valid flag.
        ASSERT_TRUE(bus.PutSignal(signal, &value, kDouble, lri, slot, 1)) << bus.GetErrorText();
    }

    // Has to stay above bus, which receives area.get() in the constructor: members are initialised
    // in declaration order, whatever the initialiser list says.
    std::unique_ptr<DataBusArea> area;
    KWP0001_02_ArincBus bus;
};

TEST_F(ArincBusTest, a_double_reads_the_mean_of_the_valid_slots_of_healthy_sources)
{
    Source(bussignal::kAltitude, 0, 5);
    Source(bussignal::kAltitude, 1, 6);
    PutDouble(bussignal::kAltitude, 10.0, 5, 0);
    PutDouble(bussignal::kAltitude, 20.0, 6, 1);

    // Both slots count at first: (10 + 20) / 2 = 15. With unit 6 marked unhealthy only slot 0
    // remains, giving 10.
    double value = -1.0;
    EXPECT_TRUE(bus.GetSignal(bussignal::kAltitude, &value, kDouble));
    EXPECT_DOUBLE_EQ(value, 15.0);

    bus.SetLriStatus(0, 6);
    EXPECT_TRUE(bus.GetSignal(bussignal::kAltitude, &value, kDouble));
    EXPECT_DOUBLE_EQ(value, 10.0);

    // Now slot 0 is invalid and the source of slot 1 is unhealthy, so no slot is left. The read
    // fails but still writes 0.0 to the caller's variable, which is why it is set to -1 first.
    ASSERT_TRUE(bus.SetSignalValid(bussignal::kAltitude, 0, 5, 0));
    value = -1.0;
    EXPECT_FALSE(bus.GetSignal(bussignal::kAltitude, &value, kDouble));
    EXPECT_EQ(value, 0.0);
}

TEST_F(ArincBusTest, integer_and_discrete_reads_take_the_first_valid_healthy_slot)
{
    // A second view over the same area, needed because the flap setting is read through bus 3
    // while the fixture's own view is bus 1.
    KWP0001_02_ArincBus bus3(3, area.get());
    ASSERT_TRUE(bus3.SetSource(bussignal::kFlapSetting, 0, 34));
    ASSERT_TRUE(bus3.SetSource(bussignal::kFlapSetting, 1, 35));
    bus3.SetLriStatus(1, 34);
    bus3.SetLriStatus(1, 35);
    const std::int32_t first = 2;
    const std::int32_t second = 3;
    // Slot 0 holds 2 without the valid flag, so the read passes on to slot 1 and returns 3.
    // Integers are not averaged.
    ASSERT_TRUE(bus3.PutSignal(bussignal::kFlapSetting, &first, kInteger, 34, 0, 0)); // written but not valid
    ASSERT_TRUE(bus3.PutSignal(bussignal::kFlapSetting, &second, kInteger, 35, 1, 1));
    std::int32_t read = 0;
    EXPECT_TRUE(bus3.GetSignal(bussignal::kFlapSetting, &read, kInteger));
    EXPECT_EQ(read, 3);

    Source(bussignal::kIruDiscrete271, 2, 9);
    ASSERT_TRUE(bus.PutDiscrete(bussignal::kIruDiscrete271, 0, 1, 9, 2));
    // The valid flag is given in a call of its own, since PutDiscrete has no argument for it. The
    // read then finds slot 2, the only sourced slot, and returns the byte at position 0.
    ASSERT_TRUE(bus.SetSignalValid(bussignal::kIruDiscrete271, 2, 9, 1));
    std::uint8_t word = 0;
    EXPECT_TRUE(bus.GetSignal(bussignal::kIruDiscrete271, &word, kDiscrete));
    EXPECT_EQ(word, 1);
}

TEST_F(ArincBusTest, a_signal_not_on_the_bus_reads_nothing)
{
    double value = 42.0;
    EXPECT_FALSE(bus.GetSignal(bussignal::kN1, &value, kDouble));
    // A signal that is not on the bus leaves the caller's variable untouched, unlike a member
    // signal without a usable slot, which sets a double to 0.0. The error text ends with the
    // signal number, here 60 for N1.
    EXPECT_EQ(value, 42.0);
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::IsSignalOnThisBus\nSignal not on this bus\n>60<");
    EXPECT_FALSE(bus.PutValue(bussignal::kN1, &value, kDouble, 0, 0));
}

TEST_F(ArincBusTest, signal_0_is_a_member_of_every_bus)
{
    // Row 0 is included: it carries signal 0 but, as the check below shows, not the altitude.
    for (int index = 0; index < KWP0001_02_ArincBus::kBusRows; ++index) {
        KWP0001_02_ArincBus view(index, area.get());
        EXPECT_TRUE(view.IsSignalOnThisBus(0)) << index;
    }
    KWP0001_02_ArincBus none(0, area.get());
    EXPECT_FALSE(none.IsSignalOnThisBus(bussignal::kAltitude));
}

TEST_F(ArincBusTest, a_unit_that_is_not_the_source_writes_neither_value_nor_validity)
{
    Source(bussignal::kAltitude, 0, 5);
    PutDouble(bussignal::kAltitude, 10.0, 5, 0);
    const double other = 99.0;
    // The flag is cleared by the rightful source first. The refused write asks for valid = 1, so a
    // flag changed by unit 7 would show up as 1 below.
    ASSERT_TRUE(bus.SetSignalValid(bussignal::kAltitude, 0, 5, 0));

    EXPECT_FALSE(bus.PutSignal(bussignal::kAltitude, &other, kDouble, 7, 0, 1));
    EXPECT_STREQ(bus.GetErrorText(),
                 "KWP0001_02_ArincBus::IsSourcedBy\nSignal not sourced by this Lri\n>40<");
    EXPECT_EQ(area->signal[bussignal::kAltitude].slot[0].GetDouble(), 10.0);
    EXPECT_EQ(area->signal[bussignal::kAltitude].slot[0].valid, 0);
    EXPECT_FALSE(bus.PutValue(bussignal::kAltitude, &other, kDouble, 7, 0));
}

TEST_F(ArincBusTest, unknown_types_write_and_read_nothing)
{
    Source(bussignal::kAltitude, 0, 5);
    PutDouble(bussignal::kAltitude, 10.0, 5, 0);
    const double other = 99.0;
    for (int type : {0, 4, 5, -1}) {
        EXPECT_FALSE(bus.PutValue(bussignal::kAltitude, &other, type, 5, 0)) << type;
        // Asks for valid = 0 while the slot is valid, so a refused write that still touched the
        // flag would be caught after the loop.
        EXPECT_FALSE(bus.PutSignal(bussignal::kAltitude, &other, type, 5, 0, 0)) << type;
        double read = -1.0;
        EXPECT_FALSE(bus.GetSignal(bussignal::kAltitude, &read, type)) << type;
        EXPECT_EQ(read, -1.0);
    }
    // The failed writes left the value and its validity alone.
    EXPECT_EQ(area->signal[bussignal::kAltitude].slot[0].GetDouble(), 10.0);
    EXPECT_EQ(area->signal[bussignal::kAltitude].slot[0].valid, 1);
}

TEST_F(ArincBusTest, set_source_refuses_numbers_outside_the_bus)
{
    struct Case
    {
        int signal, slot, lri;
        const char* text;
    };
    // Signals run from 0 to 126 and units from 0 to 76. Each refusal names the limit that was
    // broken and the number given.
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
    // Slots run from 0 to 2. A slot outside them is refused without any message, so the text is
    // emptied first to show that it stays empty.
    bus.SetErrorText("");
    EXPECT_FALSE(bus.SetSource(5, 3, 5));
    EXPECT_FALSE(bus.SetSource(5, -1, 5));
    EXPECT_STREQ(bus.GetErrorText(), "");
    // The highest signal, slot and unit together, to show that the limits themselves are accepted.
    EXPECT_TRUE(bus.SetSource(126, 2, 76));
    EXPECT_EQ(area->signal[126].slot[2].sourceLri, 76);
}

TEST_F(ArincBusTest, bus_index_is_clamped_to_the_membership_rows)
{
    // Five rows, 0 to 4: 9 is brought down to 4 and -1 up to 0, so a view always has a valid row.
    EXPECT_EQ(KWP0001_02_ArincBus(9, area.get()).GetBusIndex(), 4);
    EXPECT_EQ(KWP0001_02_ArincBus(-1, area.get()).GetBusIndex(), 0);
    EXPECT_EQ(KWP0001_02_ArincBus(3, area.get()).GetBusIndex(), 3);
}

TEST_F(ArincBusTest, source_slot_of_an_unhealthy_or_foreign_lri_is_the_spare)
{
    Source(bussignal::kAltitude, 0, 5);
    // The pointer leads straight into the area, so what is written through it is seen by GetSignal
    // without passing through PutSignal. The valid flag has to be set by hand as well.
    BusSlot* real = bus.GetSourceSlot(5, bussignal::kAltitude, 0);
    EXPECT_EQ(real, &area->signal[bussignal::kAltitude].slot[0]);
    real->SetDouble(3.0);
    real->valid = 1;
    double read = 0.0;
    EXPECT_TRUE(bus.GetSignal(bussignal::kAltitude, &read, kDouble));
    EXPECT_EQ(read, 3.0);

    bus.SetLriStatus(0, 5);
    // A copy of the whole area, taken after the health byte is cleared, so that only writes
    // through the returned pointers could make a difference.
    auto before = std::make_unique<DataBusArea>(*area);
    // One request for each reason to refuse: an unhealthy unit, a unit that is not the source,
    // then signal, slot and unit numbers just past their ranges. The caller always gets a slot it
    // can write to, never null.
    for (BusSlot* spare :
         {bus.GetSourceSlot(5, bussignal::kAltitude, 0), bus.GetSourceSlot(6, bussignal::kAltitude, 0),
          bus.GetSourceSlot(5, 127, 0), bus.GetSourceSlot(5, bussignal::kAltitude, 3),
          bus.GetSourceSlot(77, bussignal::kAltitude, 0)}) {
        EXPECT_NE(spare, real);
        spare->SetDouble(-8.0);
        spare->valid = 1;
    }
    // Comparing every byte shows that the spare lies outside the shared area: the -8.0 and the
    // valid flags written to it reach no signal.
    EXPECT_EQ(std::memcmp(before.get(), area.get(), sizeof(DataBusArea)), 0);
}

TEST_F(ArincBusTest, discrete_positions_are_the_eight_value_bytes)
{
    Source(bussignal::kIruDiscrete271, 0, 4);
    // Position 7 is the last of the slot's eight value bytes, and each position has a byte to
    // itself: setting 7 leaves 6 at 0.
    EXPECT_TRUE(bus.PutDiscrete(bussignal::kIruDiscrete271, 7, 1, 4, 0));
    EXPECT_EQ(area->signal[bussignal::kIruDiscrete271].slot[0].value[7], 1);
    EXPECT_TRUE(bus.ReadDiscrete(bussignal::kIruDiscrete271, 7, 4, 0));
    EXPECT_FALSE(bus.ReadDiscrete(bussignal::kIruDiscrete271, 6, 4, 0));

    EXPECT_FALSE(bus.PutDiscrete(bussignal::kIruDiscrete271, 8, 1, 4, 0));
    // PutDiscrete reports under the name SetDescreteSignal, the same as a direct call to that
    // method. The spelling is part of the compared text.
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::SetDescreteSignal\nLogical Position > 7\n>8<");
    EXPECT_FALSE(bus.SetDescreteSignal(bussignal::kIruDiscrete271, -1, 1, 4, 0));
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::SetDescreteSignal\nLogical Position < 0\n>-1<");
    EXPECT_FALSE(bus.GetDescreteSignal(bussignal::kIruDiscrete271, 8, 4, 0));
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::GetDescreteSignal\nLogical Position > 7\n>8<");

    // Unit 4 is made the rightful source of the altitude, so the refusal can only come from the
    // signal's type, which is not discrete.
    Source(bussignal::kAltitude, 0, 4);
    EXPECT_FALSE(bus.PutDiscrete(bussignal::kAltitude, 0, 1, 4, 0));
    EXPECT_STREQ(bus.GetErrorText(), "KWP0001_02_ArincBus::SetDescreteSignal\nSignal not of type ARINC_BOOL");
}

TEST_F(ArincBusTest, slot_validity_follows_its_lri_across_all_signals)
{
    Source(bussignal::kAltitude, 1, 12);
    Source(bussignal::kIruDiscrete271, 1, 12);
    Source(41, 0, 12); // another slot of the same LRI stays as it is
    // Sets the flag in slot 1 of each signal whose source there is unit 12. Slot and unit must
    // both match: signal 41 has the unit in slot 0, and N1 has another source number in slot 1, so
    // both stay at 0.
    bus.SetSlotValidityForLri(1, 12, 1);
    EXPECT_EQ(area->signal[bussignal::kAltitude].slot[1].valid, 1);
    EXPECT_EQ(area->signal[bussignal::kIruDiscrete271].slot[1].valid, 1);
    EXPECT_EQ(area->signal[41].slot[0].valid, 0);
    EXPECT_EQ(area->signal[bussignal::kN1].slot[1].valid, 0);
    bus.SetSlotValidityForLri(3, 12, 0); // no such slot
    EXPECT_EQ(area->signal[bussignal::kAltitude].slot[1].valid, 1);
}

TEST_F(ArincBusTest, a_source_number_outside_the_lris_never_counts_as_healthy)
{
    // Another program may leave any number in a slot: it must not index past the health bytes.
    area->signal[bussignal::kAltitude].slot[0].sourceLri = 100000;
    // The slot is valid and holds a value, so only the source number 100000 can make the read
    // fail.
    area->signal[bussignal::kAltitude].slot[0].valid = 1;
    area->signal[bussignal::kAltitude].slot[0].SetDouble(5.0);
    double read = -1.0;
    EXPECT_FALSE(bus.GetSignal(bussignal::kAltitude, &read, kDouble));
    // Reads with a signal or unit number out of range give 0 and the health write is ignored, so
    // callers get a neutral value rather than an access outside the area.
    EXPECT_EQ(bus.GetAveragedValue(500), 0.0);
    EXPECT_EQ(bus.GetIntValue(-3), 0);
    EXPECT_EQ(bus.GetLriStatus(77), 0);
    bus.SetLriStatus(1, -1); // ignored
    EXPECT_FALSE(bus.CheckSource(77, bussignal::kAltitude, 0));
}

TEST(ArincBusTables, signal_types_and_names_after_every_group)
{
    struct Case
    {
        int signal;
        int type;
        const char* name;
    };
    // Samples from the table with its gaps and ends. A gap such as 19 and a number outside the
    // table such as 127 or -1 give the same answer: type 4 and an empty name.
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
    // Counts the entries of any type but 4. A signal added to or dropped from the table changes
    // this total, which equals the number of rows in the name test below.
    int inUse = 0;
    for (int s = 0; s < KWP0001_02_ArincBus::kMaxBusSymbols; ++s) {
        inUse += KWP0001_02_ArincBus::GetSignalType(s) != 4;
    }
    EXPECT_EQ(inUse, 70);
}

TEST(ArincBusTables, each_named_signal_number_carries_its_table_name)
{
    struct Case
    {
        int signal;
        const char* name;
    };
    // Ties each constant to its table entry, so a constant moved to another number fails here. The
    // names are compared letter by letter, including spellings such as "Wieght" and "DESCRETE",
    // and the table must keep them.
    const Case cases[] = {
        {bussignal::kAdc270Valid, "ADC_270_VALID"},
        {bussignal::kVertAccel, "VERT_ACCEL_SIGNAL"},
        {bussignal::kLatitude, "Latitude"},
        {bussignal::kLongitude, "Longitude"},
        {bussignal::kYaw, "YAW_SIGNAL"},
        {bussignal::kPitch, "PITCH_SIGNAL"},
        {bussignal::kRoll, "ROLL_SIGNAL"},
        {bussignal::kGroundSpeed, "Ground Speed"},
        {bussignal::kPitchRate, "PITCH_RATE_SIGNAL"},
        {bussignal::kRollRate, "ROLL_RATE_SIGNAL"},
        {bussignal::kYawRate, "YAW_RATE_SIGNAL"},
        {bussignal::kLongAccel, "LONG_ACCEL_SIGNAL"},
        {bussignal::kLatAccel, "LAT_ACCEL_SIGNAL"},
        {bussignal::kTrack, "TRACK_SIGNAL"},
        {bussignal::kIruDiscrete271, "IRU_DESCRETE_271"},
        {bussignal::kElevatorSurface, "ELEVATOR_SURFACE_SIGNAL"},
        {bussignal::kAileronSurface, "AILERON_SURFACE_SIGNAL"},
        {bussignal::kRudderSurface, "RUDDER_SURFACE_SIGNAL"},
        {bussignal::kStabPosition, "STAB_POSITION_SIGNAL"},
        {bussignal::kApPitchSync, "AP Pitch Sync"},
        {bussignal::kApRollSync, "AP Roll Sync"},
        {bussignal::kFccDiscrete270, "FCC_DESCRETE_270"},
        {bussignal::kAltitude, "ALTITUDE_SIGNAL"},
        {bussignal::kAltitudeStd, "ALTITUDE_STD_SIGNAL"},
        {bussignal::kBaroSet, "BARO_SET_SIGNAL"},
        {bussignal::kMach, "MACH_SIGNAL"},
        {bussignal::kVcas, "VCAS_SIGNAL"},
        {bussignal::kTat, "TAT_SIGNAL"},
        {bussignal::kOat, "OAT_SIGNAL"},
        {bussignal::kAltRate, "ALT_RATE_SIGNAL"},
        {bussignal::kVtas, "VTAS_SIGNAL"},
        {bussignal::kFlapLeft, "Flap L"},
        {bussignal::kFlapRight, "Flap R"},
        {bussignal::kSlatLeft, "Slat L"},
        {bussignal::kSlatRight, "Slat R"},
        {bussignal::kFlapSetting, "FLAP_SETTING_SIGNAL"},
        {bussignal::kLgDiscrete272, "LG_DESCRETE_272"},
        {bussignal::kN1, "N1 %"},
        {bussignal::kN2, "N2 %"},
        {bussignal::kEgt, "EGT"},
        {bussignal::kFuelFlow, "Fuel Flow"},
        {bussignal::kFuelUsed, "Fuel Used kg"},
        {bussignal::kVibN1, "Vib N1"},
        {bussignal::kVibN2, "Vib N2"},
        {bussignal::kOilTemperature, "Oil Temperature C"},
        {bussignal::kOilPressure, "Oil Pressure Pa"},
        {bussignal::kOilQuantity, "Oil Qty Ltrs"},
        {bussignal::kN1Predict, "N1 Predict"},
        {bussignal::kFmsTargetAltitude, "FMS_TGT_ALT"},
        {bussignal::kFmsTargetSpeed, "FMS_TGT_SPD"},
        {bussignal::kFmsTargetHeading, "FMS_TGT_HDG"},
        {bussignal::kFmsTargetVs, "FMS_TGT_VS"},
        {bussignal::kFmsCourse, "FMS::CRS"},
        {bussignal::kFmsDeviation, "FMS::DEV"},
        {bussignal::kFmc270Discrete, "FMC_270_DISCRETE"},
        {bussignal::kTotalFuelQuantity, "TOTAL_FUEL_QUANTITY"},
        {bussignal::kQtyOutL, "Qty Out L"},
        {bussignal::kQtyMidL, "Qty Mid L"},
        {bussignal::kQtyInnerL, "Qty Inner L"},
        {bussignal::kQtyCentre, "Qty center"},
        {bussignal::kQtyTail, "Qty Tail"},
        {bussignal::kQtyOutR, "Qty Out R"},
        {bussignal::kQtyMidR, "Qty Mid R"},
        {bussignal::kQtyInnerR, "Qty Inner R"},
        {bussignal::kFmu270, "FMU 270"},
        {bussignal::kFmu271, "FMU 271"},
        {bussignal::kFmu272, "FMU 272"},
        {bussignal::kRadioAltitude, "Radio Altitude"},
        {bussignal::kWeight, "Wieght"},
        {bussignal::kCg, "Cg"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(KWP0001_02_ArincBus::GetSignalName(c.signal), c.name) << c.signal;
    }
    // These constants have a number but no table entry in use: GetSignalType gives kTypeNotInUse
    // for them, so none can be read or written as a typed signal until the table gains a type for
    // it.
    for (int unnamed : {bussignal::kSideslip, bussignal::kAngleOfAttack, bussignal::kFlightPathAngle,
                        bussignal::kVerticalSpeed, bussignal::kEprPredict, bussignal::kEpr, bussignal::kN3,
                        bussignal::kVibN3, bussignal::kClockTime}) {
        EXPECT_EQ(KWP0001_02_ArincBus::GetSignalType(unnamed), KWP0001_02_ArincBus::kTypeNotInUse) << unnamed;
    }
}

TEST(ArincBusTables, membership_rows)
{
    auto area = std::make_unique<DataBusArea>();
    KWP0001_02_ArincBus b1(1, area.get()), b2(2, area.get()), b3(3, area.get()), b4(4, area.get());
    // Membership is separate from the type table: signal 19 belongs to bus 1 and 118 to bus 3,
    // although both have type 4. Each row is checked by samples, not in full.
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
    // Marks an edge of the row: 51 and 52 are on bus 4, the next number is not.
    EXPECT_FALSE(b4.IsSignalOnThisBus(53));
}

} // namespace
