// The ELEC AC page drawn through the system-display unit: its two reference pictures, the value
// colours of the generator boxes and IDG readouts, the network lines of the connection bits and
// the arrows, boxes and messages of its flags.
#include "PageUnitFixture.h"

#include "core/record/SdElecAcPageData.h"

#include <cmath>
#include <limits>

namespace {

using namespace pageunit;

// Tests the ELEC AC page by writing bits, flags and values into its record, drawing page code 9
// and looking for colours at points, lines and boxes the page itself reports. The record is the
// only input: Show draws the page for a first state or a new table case, and Frame redraws it
// after a later change. Most tests check both that the right colour is present and that the wrong
// one is absent, because old and new states share the same pixels. Two reference pictures cover
// the complete layout in flight and on the ground.
constexpr int kCode = 9;

class ElecAcPage : public PageUnit
{
protected:
    SdElecAcPageData& data() { return block->elecAcPage; }
    ElexAc& page() { return PageOf<ElexAc>(SdPageId::ElecAc); }

    // Flight on GEN 1 and GEN 2, AC 1 feeding AC ESS, the APU generator off line.
    void Flight()
    {
        SdElecAcPageData& d = data();
        d.connectionBits = 0x0001 | 0x0002 | 0x0040;
        // Index 4 is AC ESS, which draws its own line without needing a connection bit.
        d.busPowered[0] = d.busPowered[1] = d.busPowered[4] = 1;
        d.airborne = 1;
        d.emerGenNormal = 1;
        for (int k = 0; k < 2; ++k) {
            // The record runs voltage, load, frequency, whereas the box shows load, voltage,
            // frequency. Swapping the first two here would give 42 V and a load of 115, both out
            // of limits.
            d.generators[k] = {115.0f, 42.0f, 400.0f, 0.0f, 1, {}};
            d.idgs[k].temperature = 95.0f;
            d.idgs[k].temperatureRise = 12.0f;
            d.idgs[k].engineRunning = 1;
            d.idgs[k].normal = 1;
        }
    }
    // The text colour inside a generator box's value line.
    bool ValueIn(int box, int row, gdi::ColorRef c)
    {
        // Row 0 is the load, row 1 the voltage and row 2 the frequency.
        const gdi::Point p = page().GetGenerator(box).GetValuePoint(row);
        return Has(c, TextArea(p, 12));
    }
};

TEST_F(ElecAcPage, flight_on_both_generators_matches_its_reference_and_draws_the_same_twice)
{
    Flight();
    Show(kCode);
    ExpectReferenceTwice("elec_ac_flight");
}

TEST_F(ElecAcPage, ground_on_external_a_matches_its_reference)
{
    SdElecAcPageData& d = data();
    d.connectionBits = 0x0004 | 0x0008;
    d.busPowered[0] = d.busPowered[1] = 1;
    // Both external supplies are shown but only A is on, so one picture holds the two states of an
    // external box.
    d.extAShown = d.extBShown = 1;
    d.extAOn = 1;
    d.commercialOff = 1;
    d.emerGenNormal = 1;
    d.idgs[0].disconnected = 1;
    Show(kCode);
    ExpectReferenceTwice("elec_ac_ground");
}

TEST_F(ElecAcPage, generator_values_take_their_colours_at_the_limits)
{
    // Field order follows the rows of the box, not the generator record, so the initialiser in the
    // loop puts voltage first.
    struct Case
    {
        float load, voltage, frequency;
        gdi::ColorRef loadColour, voltageColour, frequencyColour;
    };
    // The limits themselves are still normal: load 99.0 is green, 110.0 V and 390.0 Hz are white.
    // A little beyond, at 99.01, 109.9 and 389.9, each turns amber. A load of 99.5 must be amber
    // too, which fails if the value is cut to 99 before it is compared.
    const Case cases[] = {
        {99.0f, 110.0f, 390.0f, colour::Green, colour::White, colour::White},
        {99.01f, 109.9f, 389.9f, colour::Amber, colour::Amber, colour::Amber},
        {99.5f, 115.0f, 400.0f, colour::Amber, colour::White, colour::White},
    };
    for (const Case& c : cases) {
        data().generators[0] = {c.voltage, c.load, c.frequency, 0.0f, 1, {}};
        Show(kCode);
        EXPECT_TRUE(ValueIn(ElexAc::Gen1, 0, c.loadColour)) << c.load;
        EXPECT_TRUE(ValueIn(ElexAc::Gen1, 1, c.voltageColour)) << c.voltage;
        EXPECT_TRUE(ValueIn(ElexAc::Gen1, 2, c.frequencyColour)) << c.frequency;
        // A normal voltage is white, unlike a normal load, so green in this row would mean that
        // the load's colour rule was applied to it.
        EXPECT_FALSE(ValueIn(ElexAc::Gen1, 1, colour::Green)) << "voltage is never green";
    }
}

TEST_F(ElecAcPage, a_voltage_of_114_9_shows_114)
{
    // Draws one voltage and returns its number of white pixels, used as a fingerprint of the
    // digits. 114.9 must give the count of 114, which rules out rounding to 115; the last check
    // proves that the count can tell 114 from 115.
    const auto picture = [this](float volts) {
        data().generators[1] = {volts, 40.0f, 400.0f, 0.0f, 1, {}};
        Show(kCode);
        const gdi::Point p = page().GetGenerator(ElexAc::Gen2).GetValuePoint(1);
        return Count(colour::White, TextArea(p, 14));
    };
    const int at114 = picture(114.0f);
    EXPECT_GT(at114, 0);
    EXPECT_EQ(picture(114.9f), at114);
    EXPECT_NE(picture(115.0f), at114);
}

TEST_F(ElecAcPage, idg_readouts_change_colour_at_185_and_20)
{
    struct Case
    {
        float temperature, rise;
        gdi::ColorRef temperatureColour, riseColour;
    };
    // The limits count as exceeded: 185.0 and 20.0 are already amber, 184.9 and 19.9 still green.
    // NaN compares false with everything, so a plain test for temperature >= 185 would leave it
    // green; the page has to treat it as not normal. 1e30 lies far beyond the integer range and
    // must still be drawn in amber.
    const Case cases[] = {
        {184.9f, 19.9f, colour::Green, colour::Green},
        {185.0f, 20.0f, colour::Amber, colour::Amber},
        {std::numeric_limits<float>::quiet_NaN(), 1e30f, colour::Amber, colour::Amber},
    };
    for (const Case& c : cases) {
        data().idgs[0].temperature = c.temperature;
        data().idgs[0].temperatureRise = c.rise;
        Show(kCode);
        EXPECT_TRUE(Has(c.temperatureColour, TextArea(page().GetIdgPoint(0, 2), 14))) << c.temperature;
        EXPECT_TRUE(Has(c.riseColour, TextArea(page().GetIdgPoint(0, 4), 14))) << c.rise;
    }
}

TEST_F(ElecAcPage, the_first_idg_warning_that_holds_is_shown)
{
    // The flags are listed in order of priority. With all three set DISC wins; with the last two
    // LO PR wins; OVER TEMP shows only when it is alone.
    struct Case
    {
        std::uint8_t disconnected, lowPressure, overTemperature;
        int amberWidth; // 0: nothing amber at the warning point
    };
    Show(kCode);
    const gdi::Point p = page().GetIdgPoint(1, 6);
    // Measures the words with the display's own font, so the expected widths follow the font and
    // no pixel numbers are written into the table.
    const auto width = [this, p](const char* text) { return surface.GetTextWidth(213, text); };
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 1, 1, width("DISC")},
        {0, 1, 1, width("LO PR")},
        {0, 0, 1, width("OVER TEMP")},
    };
    for (const Case& c : cases) {
        data().idgs[1].disconnected = c.disconnected;
        data().idgs[1].lowPressure = c.lowPressure;
        data().idgs[1].overTemperature = c.overTemperature;
        Frame();
        // Left and right are both inside the box found, hence the 1 added to the difference:
        // pixels 100 to 129 are 30 wide. The tolerance of 4 allows for blank space at the sides of
        // the letters.
        const PixelBox amber = FindColour(dc, colour::Amber, TextArea(p, 60));
        if (c.amberWidth == 0) {
            EXPECT_EQ(amber.count, 0);
        } else {
            // The text is centred on the point: its width tells which one is drawn.
            EXPECT_NEAR(amber.right - amber.left + 1, c.amberWidth, 4)
                << int(c.disconnected) << int(c.lowPressure);
        }
    }
}

TEST_F(ElecAcPage, connection_bits_draw_their_network_lines)
{
    // Each case names the lines that must be green and neighbouring ones that must stay dark, so a
    // bit that draws too much fails as well.
    struct Case
    {
        std::uint16_t bits;
        std::uint8_t acEssPowered;
        std::vector<int> green;
        std::vector<int> dark;
    };
    const Case cases[] = {
        {0x0401, 0, {1, 19, 13, 14}, {2, 3, 4, 5, 6, 7, 10, 15, 16}},
        {0x0040, 0, {3, 4}, {1, 5, 6, 15}},
        {0x0080, 0, {5, 6}, {2, 3, 4}},
        {0x0010, 0, {7, 8, 13}, {10, 14, 16}},
        {0x0020, 0, {7, 14}, {10, 13, 16}},
        {0x0008, 0, {10, 14}, {7, 13, 16}},
        {0x0004, 0, {12, 13}, {7, 10, 14, 16}},
        {0x0100, 0, {16, 18, 13}, {7, 10, 14}},
        {0x0200, 0, {16, 17, 14}, {7, 10, 13}},
        {0x0002, 0, {2}, {1, 13, 14}},
        {0xF800, 0, {}, {1, 2, 3, 5, 7, 10, 13, 14, 15, 16}},
        {0x0000, 1, {15}, {1, 3, 16}},
    };
    for (const Case& c : cases) {
        data().connectionBits = c.bits;
        // Written in every case, zero included, so the powered state of the last case cannot carry
        // over into another.
        data().busPowered[4] = c.acEssPowered;
        Show(kCode);
        for (int line : c.green) {
            // The middle of a line is tested, with one pixel of slack, because ends and corners
            // may be shared with other lines.
            EXPECT_TRUE(HasAt(colour::Green, Middle(page().GetLine(line)), 1))
                << std::hex << c.bits << std::dec << " line " << line;
        }
        for (int line : c.dark) {
            EXPECT_FALSE(HasAt(colour::Green, Middle(page().GetLine(line)), 1))
                << std::hex << c.bits << std::dec << " line " << line;
        }
    }
}

TEST_F(ElecAcPage, the_generator_lines_carry_an_arrow_head_at_their_upper_end)
{
    int x1, y1, x2, y2;
    page().GetLine(1).GetEnds(x1, y1, x2, y2);
    const int top = std::min(y1, y2);
    // A strip to the left of the line that stops two pixels short of it, so the line's own stroke
    // is not counted and green here can only come from the arrow head.
    const gdi::Rect beside{x1 - 7, top, x1 - 2, top + 10};
    data().connectionBits = 0x0001;
    Show(kCode);
    EXPECT_TRUE(Has(colour::Green, beside));
    data().connectionBits = 0x0400; // the tie draws line 13 below AC 1, not line 1
    Frame();
    EXPECT_FALSE(Has(colour::Green, beside));
}

TEST_F(ElecAcPage, the_apu_generator_and_the_external_power_follow_their_flags)
{
    const gdi::Rect apuBox = page().GetGenerator(ElexAc::ApuGen).GetRect();
    const gdi::Rect extA = page().GetExternalBox(ElexAc::ExtA).GetRect();
    // The arrow is looked for in the 14 pixels directly above the box.
    const gdi::Rect extAArrow{extA.left, extA.top - 14, extA.right, extA.top};

    data().extAOn = 1; // on but not shown: nothing of EXT A
    Show(kCode);
    EXPECT_TRUE(Has(colour::White, page().GetApuGenArrow().GetRect()));
    EXPECT_FALSE(Has(colour::Green, apuBox));
    EXPECT_FALSE(Has(colour::White, extA));
    EXPECT_FALSE(Has(colour::Green, extAArrow));

    data().extAShown = 1;
    data().extAOn = 0;
    Frame();
    // Shown but not on gives a white title and a white arrow without green values. Only the top 10
    // pixels of the box are searched, where the title stands.
    EXPECT_TRUE(Has(colour::White, {extA.left, extA.top, extA.right, extA.top + 10})) << "title";
    EXPECT_FALSE(Has(colour::Green, extA));
    EXPECT_TRUE(Has(colour::White, extAArrow));

    data().extAOn = 1;
    data().apuGenOnLine = 1;
    data().generators[2] = {115.0f, 30.0f, 400.0f, 0.0f, 1, {}};
    Frame();
    EXPECT_TRUE(Has(colour::Green, extA)) << "115 V and 400 Hz";
    EXPECT_TRUE(Has(colour::Green, extAArrow));
    EXPECT_TRUE(Has(colour::Green, page().GetApuGenArrow().GetRect()));
    EXPECT_TRUE(Has(colour::Green, apuBox)) << "load";
}

TEST_F(ElecAcPage, the_static_inverter_takes_the_ess_tr_supply)
{
    data().busPowered[4] = 1;
    Show(kCode);
    EXPECT_TRUE(Has(colour::Green, page().GetTrArrow(ElexAc::EssTr).GetRect()));
    EXPECT_FALSE(Has(colour::Green, page().GetStaticInverterBox().GetRect()));

    data().staticInverterOn = 1;
    Frame();
    EXPECT_FALSE(Has(colour::Green, page().GetTrArrow(ElexAc::EssTr).GetRect()));
    EXPECT_TRUE(Has(colour::Green, page().GetStatInvArrow().GetRect()));
    EXPECT_TRUE(HasAt(colour::Green, Middle(page().GetLine(20)), 1));
    EXPECT_TRUE(Has(colour::Green, page().GetStaticInverterBox().GetRect()));
}

TEST_F(ElecAcPage, unpowered_tr_arrows_are_amber_in_flight_and_white_on_the_ground)
{
    const gdi::Rect tr1 = page().GetTrArrow(ElexAc::Tr1).GetRect();
    Show(kCode);
    EXPECT_TRUE(Has(colour::White, tr1));
    EXPECT_FALSE(Has(colour::Amber, tr1));
    data().airborne = 1;
    Frame();
    EXPECT_TRUE(Has(colour::Amber, tr1));
    // Power decides before flight does: with the bus powered and the aircraft still airborne, the
    // arrow is green and not amber.
    data().busPowered[0] = 1;
    Frame();
    EXPECT_TRUE(Has(colour::Green, tr1));
    EXPECT_FALSE(Has(colour::Amber, tr1));
}

TEST_F(ElecAcPage, emer_gen_and_the_messages_follow_their_flags)
{
    const gdi::Rect emerGen = TextArea(page().GetEmerGenPoint(), 0, 11);
    // Only the first 40 pixels of the text area, which keeps the check on the words and off
    // whatever is drawn farther right.
    const gdi::Rect emerText{emerGen.left, emerGen.top, emerGen.left + 40, emerGen.bottom};
    // Nothing has been written yet, so the normal flag is clear and both text and arrow are
    // expected in amber.
    Show(kCode);
    EXPECT_TRUE(Has(colour::Amber, emerText));
    EXPECT_TRUE(Has(colour::Amber, page().GetEmerGenArrow().GetRect()));
    data().emerGenNormal = 1;
    Frame();
    EXPECT_TRUE(Has(colour::White, emerText));
    EXPECT_FALSE(Has(colour::Amber, page().GetEmerGenArrow().GetRect()));

    const gdi::Point shed = page().GetShedPoint();
    const gdi::Rect shedArea{shed.x, shed.y, shed.x + 30, shed.y + 10};
    const gdi::Point recovery = page().GetLandRecoveryPoint();
    const gdi::Rect recoveryArea{recovery.x, recovery.y, recovery.x + 30, recovery.y + 10};
    // Both messages are first shown to be absent, otherwise the later checks could pass on colour
    // that was there all along.
    EXPECT_FALSE(Has(colour::Amber, shedArea));
    EXPECT_FALSE(Has(colour::Green, recoveryArea));
    data().acEssShed = 1;
    data().landRecovery = 1;
    Frame();
    EXPECT_TRUE(Has(colour::Amber, shedArea));
    EXPECT_TRUE(Has(colour::Green, recoveryArea));
}

TEST_F(ElecAcPage, commercial_off_wins_over_galley_partial_shed)
{
    const gdi::Rect galley = TextArea(page().GetGalleyPoint(), 80);
    // Scans the surface anew on each call, so it has to be called after Frame to see the current
    // text.
    const auto white = [this, &galley] { return FindColour(dc, colour::White, galley); };
    Show(kCode);
    EXPECT_EQ(white().count, 0);
    data().galleyPartialShed = 1;
    Frame();
    const int shedWidth = white().right - white().left + 1;
    EXPECT_NEAR(shedWidth, surface.GetTextWidth(160, "GALLEY PARTIAL SHED"), 4);
    // The partial shed flag stays set, so both conditions hold here and the measured width tells
    // which message was drawn.
    data().commercialOff = 1;
    Frame();
    EXPECT_NEAR(white().right - white().left + 1, surface.GetTextWidth(160, "COMMERCIAL OFF"), 4);
}

} // namespace
