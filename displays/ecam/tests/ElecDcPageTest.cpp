// The ELEC DC page drawn through the system-display unit: its two reference pictures, the battery
// and TR boxes, the network lines with their battery arrow heads, the AC supply and STAT INV
// arrows and the messages.
#include "PageUnitFixture.h"

#include "core/record/SdElecDcPageData.h"

namespace {

using namespace pageunit;

// Tests the ELEC DC page by filling its record, drawing page code 10 and searching for colours at
// places the page reports. Connection bits, bus power, battery and TR readings and the flight flag
// each steer separate parts of the drawing, and some parts, such as the STAT INV arrow, combine
// several of them. Where lines overlap, the order of drawing matters too: a charging battery's
// green has to end up over the amber of a discharging one. Changes to the record show only after
// Show or Frame.
constexpr int kCode = 10;

class ElecDcPage : public PageUnit
{
protected:
    SdElecDcPageData& data() { return block->elecDcPage; }
    ElexDc& page() { return PageOf<ElexDc>(SdPageId::ElecDc); }

    void NormalFlight()
    {
        SdElecDcPageData& d = data();
        // Leaves out 0x0008, 0x0010, 0x0080 and 0x0100, the bits that the tests below connect with
        // amber battery lines.
        d.dcConnectionBits = 0x0001 | 0x0002 | 0x0004 | 0x0020 | 0x0040 | 0x0200 | 0x0400 | 0x0800;
        for (int bus : {0, 1, 2, 3, 4, 6, 8, 9}) {
            d.busPowered[bus] = 1;
        }
        d.batteryCharging[0] = d.batteryCharging[1] = 1;
        // Each reading is a voltage and a current, both paired with a status, where 0 is normal.
        // The TRs use the same record type as the batteries.
        for (SdElecBattery& b : d.batteries) {
            b = {{27.5f, 0}, {6.0f, 0}};
        }
        for (SdElecBattery& tr : d.trs) {
            tr = {{28.0f, 0}, {95.0f, 0}};
        }
        d.airborne = 1;
    }
};

TEST_F(ElecDcPage, normal_flight_with_both_batteries_charging_matches_its_reference)
{
    NormalFlight();
    Show(kCode);
    ExpectReferenceTwice("elec_dc_flight");
}

TEST_F(ElecDcPage, both_ac_buses_lost_in_flight_matches_its_reference)
{
    SdElecDcPageData& d = data();
    d.dcConnectionBits = 0x0080 | 0x0100 | 0x0004;
    // Index 6 is DC ESS. The AC buses, 0 and 1, stay unpowered.
    d.busPowered[6] = d.busPowered[8] = 1;
    d.batteries[0] = {{25.1f, 0}, {32.0f, 0}};
    // Status 1 makes the second battery show OFF, while the first still shows its readings.
    d.batteries[1] = {{17.0f, 1}, {0.0f, 1}};
    d.batteries[2] = {{26.0f, 0}, {0.0f, 0}};
    d.trs[0] = {{0.0f, 2}, {0.0f, 2}};
    d.trs[1] = {{0.0f, 2}, {0.0f, 2}};
    d.trs[2] = {{0.0f, 2}, {0.0f, 2}};
    // The only TR with status 0, so the picture holds one normal box beside three amber ones.
    d.trs[3] = {{28.0f, 0}, {12.0f, 0}};
    d.dcEssShed = 1;
    d.airborne = 1;
    Show(kCode);
    ExpectReferenceTwice("elec_dc_ac_lost");
}

TEST_F(ElecDcPage, a_battery_that_is_not_normal_shows_off_without_values)
{
    SdBattery& bat = page().GetBattery(ElexDc::Bat1);
    const gdi::Rect box = bat.GetRect();
    // Three pixels in from the frame, so the colour of the frame itself cannot count as a value or
    // a unit.
    const gdi::Rect inner{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3};
    const gdi::Rect title = TextArea(bat.GetBatteryTitlePoint(), 16);
    data().batteries[0] = {{17.5f, 1}, {3.0f, 1}};
    Show(kCode);
    EXPECT_TRUE(Has(colour::White, TextArea(bat.GetOffPoint(), 10))) << "OFF";
    EXPECT_FALSE(Has(colour::Green, inner));
    EXPECT_FALSE(Has(colour::Cyan, inner)) << "no units";
    EXPECT_TRUE(Has(colour::Amber, title));
    // A thin strip over the bottom edge: status 1 turns the title amber but leaves the frame
    // white.
    EXPECT_FALSE(Has(colour::Amber, {box.left, box.bottom - 1, box.right, box.bottom + 1})) << "white frame";

    data().batteries[0] = {{27.0f, 0}, {3.0f, 0}};
    Frame();
    EXPECT_TRUE(Has(colour::Green, inner));
    EXPECT_TRUE(Has(colour::Cyan, inner));
    EXPECT_TRUE(Has(colour::White, title));
}

TEST_F(ElecDcPage, a_tr_not_normal_is_amber_and_a_normal_one_green)
{
    SdBattery& tr = page().GetTr(ElexDc::Tr2);
    const gdi::Rect box = tr.GetRect();
    // Starts 12 pixels down to pass over the title, so only the readings are examined.
    const gdi::Rect values{box.left + 2, box.top + 12, box.right - 2, box.bottom - 2};
    // Straddles the top edge of the frame. Unlike a battery that is off, a TR with status 2 has an
    // amber frame as well as amber values.
    const gdi::Rect topEdge{box.left + 4, box.top - 1, box.right - 4, box.top + 1};
    data().trs[1] = {{28.0f, 2}, {50.0f, 2}};
    Show(kCode);
    EXPECT_TRUE(Has(colour::Amber, values));
    EXPECT_FALSE(Has(colour::Green, values));
    EXPECT_TRUE(Has(colour::Amber, topEdge));
    data().trs[1] = {{28.0f, 0}, {50.0f, 0}};
    Frame();
    EXPECT_TRUE(Has(colour::Green, values));
    EXPECT_FALSE(Has(colour::Amber, values));
    EXPECT_FALSE(Has(colour::Amber, topEdge));
}

TEST_F(ElecDcPage, connection_bits_draw_their_network_lines)
{
    struct Case
    {
        std::uint16_t bits;
        std::vector<int> green;
        std::vector<int> dark;
    };
    const Case cases[] = {
        {0x0001, {11, 12}, {13, 14, 1, 5}},
        {0x0002, {13, 14}, {11, 12}},
        {0x0004, {1}, {3, 4}},
        {0x0010, {}, {2, 3}}, // BAT 2 discharging: its amber head's line over the green one
        {0x0020, {4}, {8}},
        {0x0040, {5}, {4}},
        {0x0200, {8}, {4}},
        {0x0800, {10}, {9}},
        {0x0400, {9}, {10}},
        {0xF000, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        data().dcConnectionBits = c.bits;
        Show(kCode);
        for (int line : c.green) {
            EXPECT_TRUE(HasAt(colour::Green, Middle(page().GetLine(line)), 1))
                << std::hex << c.bits << std::dec << " line " << line;
        }
        for (int line : c.dark) {
            EXPECT_FALSE(HasAt(colour::Green, Middle(page().GetLine(line)), 1))
                << std::hex << c.bits << std::dec << " line " << line;
        }
    }
}

TEST_F(ElecDcPage, a_charging_battery_draws_its_green_head_over_the_amber_discharge)
{
    int x1, y1, x2, y2;
    page().GetLine(2).GetEnds(x1, y1, x2, y2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    // The two head areas lie left of the line and stop a pixel short of it, so the stroke itself
    // is not taken for a head.
    const gdi::Rect upperHead{x1 - 6, top, x1 - 1, top + 6};
    const gdi::Rect lowerHead{x1 - 6, bottom - 6, x1 - 1, bottom + 1};

    data().dcConnectionBits = 0x0008;
    Show(kCode);
    EXPECT_TRUE(Has(colour::Amber, upperHead));
    EXPECT_TRUE(HasAt(colour::Amber, Middle(page().GetLine(2)), 0));
    EXPECT_FALSE(Has(colour::Green, lowerHead));

    // The discharge bit stays set, so both drawings are asked for at once. The amber head remains
    // at the upper end, the green one appears at the lower end, and the shared line turns green
    // because it is drawn last.
    data().batteryCharging[0] = 1;
    Frame();
    EXPECT_TRUE(Has(colour::Amber, upperHead));
    EXPECT_TRUE(Has(colour::Green, lowerHead));
    EXPECT_TRUE(HasAt(colour::Green, Middle(page().GetLine(2)), 0)) << "green on top";

    data().dcConnectionBits = 0x0080 | 0x0100;
    // Charging is cleared again, so its green cannot be drawn over what the two new bits produce.
    data().batteryCharging[0] = 0;
    Frame();
    for (int line : {6, 7}) {
        page().GetLine(line).GetEnds(x1, y1, x2, y2);
        EXPECT_TRUE(Has(colour::Amber, {x1 - 6, std::max(y1, y2) - 6, x1 - 1, std::max(y1, y2) + 1}))
            << "line " << line;
    }
}

TEST_F(ElecDcPage, the_stat_inv_arrow_follows_dc_ess_the_ac_buses_and_the_flight)
{
    struct Case
    {
        std::uint8_t dcEss, ac1, ac2, airborne;
        gdi::ColorRef arrow; // black: not drawn
    };
    // DC ESS has to be powered for the arrow to appear at all. It is green only in flight with
    // both AC buses lost; one live AC bus, or being on the ground, turns it white.
    const Case cases[] = {
        {1, 0, 0, 0, colour::White}, {1, 0, 0, 1, colour::Green}, {1, 1, 0, 1, colour::White},
        {1, 0, 1, 1, colour::White}, {0, 0, 0, 1, colour::Black},
    };
    const gdi::Rect arrow = page().GetStatInvArrow().GetRect();
    // One pixel more on the right and at the bottom takes in strokes lying on those edges.
    const gdi::Rect shape{arrow.left, arrow.top, arrow.right + 1, arrow.bottom + 1};
    for (const Case& c : cases) {
        data().busPowered[6] = c.dcEss;
        data().busPowered[0] = c.ac1;
        data().busPowered[1] = c.ac2;
        data().airborne = c.airborne;
        Show(kCode);
        if (c.arrow == colour::Black) {
            // Black in the table means no arrow, so the check is that no pixel of any other colour
            // is found, not merely that white and green are missing.
            EXPECT_EQ(CountNotBlackIn(shape), 0);
        } else {
            EXPECT_TRUE(Has(c.arrow, shape)) << int(c.dcEss) << int(c.ac1) << int(c.ac2) << int(c.airborne);
            EXPECT_FALSE(Has(c.arrow == colour::Green ? colour::White : colour::Green, shape));
        }
    }
}

TEST_F(ElecDcPage, the_ac_supply_arrows_are_amber_while_their_bus_is_unpowered)
{
    // With AC 2 alone powered, the arrows of TR 1 and ESS TR turn amber and those of TR 2 and APU
    // TR stay white, which shows which bus each one follows.
    data().busPowered[1] = 1; // AC 2 only
    Show(kCode);
    EXPECT_TRUE(Has(colour::Amber, page().GetAcArrow(ElexDc::Tr1).GetRect()));
    EXPECT_TRUE(Has(colour::Amber, page().GetAcArrow(ElexDc::EssTr).GetRect()));
    EXPECT_TRUE(Has(colour::White, page().GetAcArrow(ElexDc::Tr2).GetRect()));
    EXPECT_TRUE(Has(colour::White, page().GetAcArrow(ElexDc::ApuTr).GetRect()));
    EXPECT_FALSE(Has(colour::Amber, page().GetAcArrow(ElexDc::ApuTr).GetRect()));
}

TEST_F(ElecDcPage, with_nothing_set_no_line_is_drawn_and_the_buses_are_amber)
{
    Show(kCode);
    // Lines are numbered from 1 up to and including kLineCount.
    for (int line = 1; line <= ElexDc::kLineCount; ++line) {
        EXPECT_FALSE(HasAt(colour::Green, Middle(page().GetLine(line)), 1)) << line;
    }
    for (int bus : {ElexDc::Dc1, ElexDc::Dc2, ElexDc::DcEss, ElexDc::DcBat, ElexDc::DcApu}) {
        const gdi::Point p = page().GetBus(bus).GetTextPoint();
        EXPECT_TRUE(Has(colour::Amber, {p.x, p.y, p.x + 30, p.y + 10})) << bus;
    }
    const gdi::Point shed = page().GetShedPoint();
    // Confirms that the shed message is absent before its flag is set, so the amber found
    // afterwards must come from the flag.
    EXPECT_FALSE(Has(colour::Amber, {shed.x, shed.y, shed.x + 30, shed.y + 10}));
    data().dcEssShed = 1;
    data().landRecovery = 1;
    Frame();
    EXPECT_TRUE(Has(colour::Amber, {shed.x, shed.y, shed.x + 30, shed.y + 10}));
    const gdi::Point recovery = page().GetLandRecoveryPoint();
    EXPECT_TRUE(Has(colour::Green, {recovery.x, recovery.y, recovery.x + 40, recovery.y + 10}));
}

} // namespace
