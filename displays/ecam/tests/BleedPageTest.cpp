// The BLEED page drawn through the system-display unit: its two reference pictures, the engine
// valves and ducts, the pressurised-duct thresholds, the valve codes, the box values and the APU,
// ground-connection, anti-ice and ram-air indications.
#include "PageUnitFixture.h"

#include "core/Units.h"
#include "core/record/SdBleedPageData.h"

namespace {

using namespace pageunit;

constexpr int kCode = 7;

// Each test fills the shared block through data(), brings the page up with Show(kCode), then
// judges pixels at positions the page object itself reports. Later changes in the same test go
// into the block and take effect with the next Frame(). BothEngines() is the common starting
// state, and a test overwrites just the fields it is about. The helpers below read the drawn
// surface, so they mean nothing before the first Show.
class BleedPage : public PageUnit
{
protected:
    SdBleedPageData& data() { return block->bleedPage; }
    DisplayBleed& page() { return PageOf<DisplayBleed>(SdPageId::Bleed); }

    // Both engines bleeding through their HP valves, crossbleed shut, packs flowing.
    void BothEngines()
    {
        SdBleedPageData& d = data();
        // The open code differs from valve to valve: 1 for the bleed, pack, APU and ram-air
        // valves, 3 for the HP valves and the crossbleed. The index alone tells which valve a code
        // belongs to.
        std::int32_t* v = d.valvePosition;
        v[0] = v[1] = 1; // bleed valves open
        v[2] = v[3] = 3; // HP valves open
        v[4] = 2;        // APU bleed shut
        v[5] = 4;        // crossbleed shut
        v[6] = v[7] = 1; // pack valves open
        v[8] = 2;        // ram air shut
        d.engineAvailable[0] = d.engineAvailable[1] = 1;
        for (SdBleedEngine& e : d.engine) {
            // The whole struct is assigned, so a repeated call also restores the two normal flags
            // that a test may have cleared.
            e = {180.0f, 280000.0f, 1, 1, {}};
        }
        for (SdBleedPack& p : d.pack) {
            p = {0.6f, 0.9f, 160.0f, 12.0f};
        }
        // Well above the 121590 Pa at which the pressurised ducts light, so both sides start
        // green. A test that wants to see an engine duct by itself must lower these first.
        d.duct[4].pressure = d.duct[5].pressure = 250000.0f;
        d.duct[8].pressure = 150000.0f;
        d.antiIce[0] = d.antiIce[1] = 1;
    }
    // The middle pixel stands for the whole line. Where two ducts share a segment, this tells the
    // colour on top and not which duct drew it, so tests switch the other duct off first.
    bool LineIs(SystemLine& line, gdi::ColorRef c) { return HasAt(c, Middle(line), 0); }
    bool LineDark(SystemLine& line)
    {
        // Dark means neither green nor amber at the middle; another colour there, such as white,
        // would still pass.
        const gdi::Point m = Middle(line);
        return !HasAt(colour::Green, m, 0) && !HasAt(colour::Amber, m, 0);
    }
    bool Segment(int i, gdi::ColorRef c)
    {
        // Takes the middle in x but y1 as it is, which is right for a horizontal segment and would
        // miss a sloping or vertical one.
        const DisplayLine& s = page().GetCrossbleedSegment(i);
        return HasAt(c, {(s.x1 + s.x2) / 2, s.y1}, 0);
    }
    // Pixels of one box's value line.
    std::vector<gdi::ColorRef> BoxValue(int box, int row)
    {
        // The area is 29 columns by 11 rows around the value point, 319 pixels in row order. Two
        // results compare equal when the digits were drawn alike, so a reading can be checked
        // without knowing its glyphs.
        const gdi::Point p = page().GetEngineBox(box).GetValuePoint(row);
        std::vector<gdi::ColorRef> pixels;
        for (int y = p.y; y < p.y + 11; ++y) {
            for (int x = p.x - 14; x <= p.x + 14; ++x) {
                pixels.push_back(dc.GetPixel(x, y));
            }
        }
        return pixels;
    }
};

TEST_F(BleedPage, both_engines_bleeding_matches_its_reference)
{
    BothEngines();
    Show(kCode);
    ExpectReferenceTwice("bleed_both_engines");
}

TEST_F(BleedPage, engine_2_off_with_apu_and_ground_matches_its_reference)
{
    BothEngines();
    SdBleedPageData& d = data();
    d.engineAvailable[1] = 0;
    // A cold engine without pressure, with one of its two normal flags cleared.
    d.engine[1] = {20.0f, 0.0f, 1, 0, {}};
    // 101325 Pa is below the 121590 Pa threshold, so the right side counts as unpressurised.
    d.duct[5].pressure = static_cast<float>(Units::kIsaSeaLevelPressure);
    d.antiIce[0] = d.antiIce[1] = 0;
    d.apuShown = 1;
    d.groundShown = 1;
    d.valvePosition[4] = 1;
    d.valvePosition[5] = 3;
    Show(kCode);
    ExpectReferenceTwice("bleed_engine_2_off");
}

TEST_F(BleedPage, an_engine_that_is_not_available_draws_amber_whatever_its_valves)
{
    BothEngines();
    // The valve codes stay at 1 and 3, both open, so the amber below comes from this flag and not
    // from a valve.
    data().engineAvailable[0] = 0;
    Show(kCode);
    EXPECT_TRUE(Has(colour::Amber, page().GetEngineValve(DisplayBleed::BleedValve1).GetRect()));
    EXPECT_FALSE(Has(colour::Green, page().GetEngineValve(DisplayBleed::BleedValve1).GetRect()));
    EXPECT_TRUE(Has(colour::Amber, page().GetEngineValve(DisplayBleed::HpValve1).GetRect()));
    EXPECT_TRUE(LineIs(page().GetLowerDuct(0), colour::Amber));
    EXPECT_TRUE(LineIs(page().GetUpperDuct(0), colour::Amber));
    EXPECT_TRUE(LineIs(page().GetHpRiser(0), colour::Amber));
    EXPECT_TRUE(LineIs(page().GetHpFeed(0), colour::Amber));
    // The outlet of the HP valve is left out instead of turning amber, although the valve code
    // still says open; engine 2 shows the same line green.
    EXPECT_TRUE(LineDark(page().GetHpOutlet(0)));
    EXPECT_TRUE(Has(colour::Amber, TextArea(page().GetEngineNumberPoint(0), 5)));
    EXPECT_TRUE(Has(colour::White, TextArea(page().GetEngineNumberPoint(1), 5)));
    EXPECT_TRUE(LineIs(page().GetHpOutlet(1), colour::Green));
}

TEST_F(BleedPage, a_shut_bleed_valve_keeps_only_the_lower_duct)
{
    BothEngines();
    data().valvePosition[0] = 2;
    Show(kCode);
    EXPECT_TRUE(LineIs(page().GetLowerDuct(0), colour::Green));
    EXPECT_TRUE(LineDark(page().GetUpperDuct(0)));
    // With the valve open again and 0 Pa in the duct, green on the pack supply can come from the
    // engine's own duct alone.
    data().valvePosition[0] = 1;
    data().duct[4].pressure = 0.0f; // the pressurised duct over the same segment stays dark
    Frame();
    EXPECT_TRUE(LineIs(page().GetUpperDuct(0), colour::Green));
    EXPECT_TRUE(LineIs(page().GetEnginePackSupply(0), colour::Green));
}

// The two limits treat equality differently. At exactly 121590 Pa duct 4 is still dark while the
// outlets are already green; 121600 lights duct 4, and 121580 turns the outlets amber. NaN fails
// both comparisons, so it ends as dark ducts and amber outlets.
TEST_F(BleedPage, pressurised_ducts_start_above_121590_pa_and_the_outlets_at_it)
{
    struct Case
    {
        float duct4, duct8;
        bool extension, packSupply, outlets;
    };
    const Case cases[] = {
        {121590.0f, 121590.0f, false, false, true},
        {121600.0f, 121580.0f, true, true, false},
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), false, false,
         false},
    };
    for (const Case& c : cases) {
        // Run again in each pass so that every case starts from the same state. It also leaves the
        // APU bleed shut, which matters because an open APU valve lights the left extension too.
        BothEngines();
        data().valvePosition[0] = 2; // no engine pack-supply duct over the pressurised one
        data().valvePosition[5] = 3; // crossbleed open
        data().duct[4].pressure = c.duct4;
        data().duct[8].pressure = c.duct8;
        Show(kCode);
        EXPECT_EQ(Segment(DisplayBleed::LeftExtension, colour::Green), c.extension) << c.duct4;
        // With the crossbleed open the stub is green in every case, even for NaN; the extension
        // beyond it depends on the pressure.
        EXPECT_TRUE(Segment(DisplayBleed::LeftStub, colour::Green));
        EXPECT_EQ(LineIs(page().GetPressurisedPackSupply(0), colour::Green), c.packSupply) << c.duct4;
        EXPECT_EQ(LineIs(page().GetOutletHeader(), colour::Green), c.outlets) << c.duct8;
        // The header is either green or amber, so a header that was not drawn at all fails here.
        EXPECT_EQ(LineIs(page().GetOutletHeader(), colour::Amber), !c.outlets) << c.duct8;
        EXPECT_EQ(Has(colour::Green, page().GetOutletTriangle(3).GetRect()), c.outlets) << c.duct8;
    }
}

TEST_F(BleedPage, a_pack_outlet_riser_is_green_from_half_flow)
{
    BothEngines();
    // The limit itself counts as flowing: 0.5 gives green, 0.49 gives amber.
    data().pack[0].flow = 0.5f;
    data().pack[1].flow = 0.49f;
    Show(kCode);
    EXPECT_TRUE(LineIs(page().GetOutletRiser(0), colour::Green));
    EXPECT_TRUE(LineIs(page().GetOutletRiser(1), colour::Amber));
}

TEST_F(BleedPage, valve_codes_in_transit)
{
    BothEngines();
    data().valvePosition[5] = 10;
    data().valvePosition[6] = 10;
    data().valvePosition[0] = 10;
    Show(kCode);
    // The green ducts pass through the valves: the amber of a symbol tells its code.
    const auto amber = [this](DisplayValve& valve) { return Has(colour::Amber, valve.GetRect()); };
    EXPECT_TRUE(amber(page().GetCrossbleedValve()));
    EXPECT_TRUE(amber(page().GetPackValve(0)));
    // The same code 10 that turns the crossbleed and pack valves amber leaves the bleed valve
    // green, so the codes cannot be read by one common rule.
    EXPECT_FALSE(amber(page().GetEngineValve(DisplayBleed::BleedValve1)));
    EXPECT_TRUE(Has(colour::Green, page().GetEngineValve(DisplayBleed::BleedValve1).GetRect()));
    // A shut pack valve is amber as well, so amber alone does not tell shut from in transit.
    data().valvePosition[6] = 2;
    Frame();
    EXPECT_TRUE(amber(page().GetPackValve(0)));
    data().valvePosition[6] = 1;
    Frame();
    EXPECT_FALSE(amber(page().GetPackValve(0)));
    data().valvePosition[5] = 3;
    Frame();
    EXPECT_FALSE(amber(page().GetCrossbleedValve()));
}

TEST_F(BleedPage, box_values_are_psi_and_degrees_truncated_toward_zero)
{
    BothEngines();
    // Each call shows the page anew and leaves its pressure in the block for whatever follows.
    const auto pressure = [this](float pa) {
        data().engine[0].pressure = pa;
        Show(kCode);
        return BoxValue(0, 0);
    };
    const std::vector<gdi::ColorRef> fourteen = pressure(100000.0f); // 14.5 PSI
    // 100000 Pa is 14.50 PSI and 96600 Pa is 14.01, and both must read 14. Rounding 15.95 would
    // give 16, truncating gives 15; either way 110000 Pa differs from 14.
    EXPECT_EQ(pressure(96600.0f), fourteen);                         // 14.01
    EXPECT_NE(pressure(110000.0f), fourteen);                        // 15.95
    const std::vector<gdi::ColorRef> zero = pressure(0.0f);
    // Truncation toward zero turns -0.145 into 0, where rounding down would give -1. NaN is drawn
    // as 0 too, but a huge value must not look like zero.
    EXPECT_EQ(pressure(-1000.0f), zero) << "-0.145 PSI shows 0";
    EXPECT_EQ(pressure(std::numeric_limits<float>::quiet_NaN()), zero);
    EXPECT_NE(pressure(1e30f), zero);

    // The last call left 1e30 Pa in the block, so the amber check on the pressure runs on that
    // reading.
    data().engine[0].pressureNormal = 0;
    data().engine[0].temperatureNormal = 0;
    Frame();
    const gdi::Point p0 = page().GetEngineBox(0).GetValuePoint(0);
    const gdi::Point p1 = page().GetEngineBox(0).GetValuePoint(1);
    EXPECT_TRUE(Has(colour::Amber, TextArea(p0, 30)));
    EXPECT_TRUE(Has(colour::Amber, TextArea(p1, 14)));
    // The pressure flag stays cleared: the temperature goes back to green on its own flag.
    data().engine[0].temperatureNormal = 1;
    Frame();
    EXPECT_TRUE(Has(colour::Green, TextArea(p1, 14)));
}

TEST_F(BleedPage, apu_ground_anti_ice_and_ram_air_follow_their_flags)
{
    BothEngines();
    data().antiIce[0] = data().antiIce[1] = 0;
    data().valvePosition[4] = 1; // APU bleed open but not shown
    data().valvePosition[5] = 4;
    data().duct[4].pressure = 300000.0f;
    // The points are read before the first Show, so they must come from the page's layout and not
    // from a drawn frame.
    const gdi::Point apu = page().GetApuLabelPoint();
    const gdi::Point ground = page().GetGroundLabelPoint();
    const gdi::Point ramAir = page().GetRamAirLabelPoint();
    const gdi::Point anti = page().GetAntiPoint(0);
    Show(kCode);
    // Hidden items must leave their area fully black, a stricter test than LineDark, which looks
    // at one pixel and two colours.
    EXPECT_EQ(CountNotBlackIn(TextArea(apu, 10)), 0);
    EXPECT_EQ(CountNotBlackIn(page().GetApuValve().GetRect()), 0);
    EXPECT_TRUE(LineDark(page().GetApuDuct()));
    EXPECT_TRUE(Segment(DisplayBleed::LeftExtension, colour::Green)) << "the APU valve counts as open";
    EXPECT_EQ(CountNotBlackIn(TextArea(ground, 10)), 0);
    EXPECT_EQ(CountNotBlackIn({anti.x, anti.y, anti.x + 25, anti.y + 18}), 0);
    EXPECT_TRUE(Has(colour::White, TextArea(ramAir, 20))) << "RAM AIR whatever the code";

    data().apuShown = 1;
    data().groundShown = 1;
    data().antiIce[0] = 1;
    // With this flag cleared, both triangles of side 1 are expected amber once the anti-ice is on.
    data().engine[0].pressureNormal = 0;
    Frame();
    EXPECT_TRUE(Has(colour::White, TextArea(apu, 10)));
    EXPECT_TRUE(Has(colour::Green, page().GetApuValve().GetRect()));
    EXPECT_TRUE(LineIs(page().GetApuDuct(), colour::Green));
    EXPECT_TRUE(page().IsApuValveOpen());
    EXPECT_TRUE(Has(colour::White, TextArea(ground, 10)));
    EXPECT_TRUE(Has(colour::White, page().GetGroundTriangle().GetRect()));
    EXPECT_TRUE(Has(colour::White, {anti.x, anti.y, anti.x + 25, anti.y + 18}));
    EXPECT_TRUE(Has(colour::Amber, page().GetAntiIceTriangle(DisplayBleed::Side1Upper).GetRect()));
    EXPECT_TRUE(Has(colour::Amber, page().GetAntiIceTriangle(DisplayBleed::Side1Lower).GetRect()));

    // The label was already white with the valve shut; the duct is what follows the code.
    data().valvePosition[8] = 1;
    Frame();
    EXPECT_TRUE(LineIs(page().GetRamAirDuct(), colour::Green));
}

} // namespace
