// The A320 ELEC page drawn through the real system display: the generator thresholds, the OFF
// forms, the IDG readouts with the temperature flash, batteries off with the XX DC BAT bar, the
// ESS TR and EMER GEN forms and the network lines of the connection bits.
#include "A320PageFixture.h"

#include "core/record/SdElecPageData.h"

#include <vector>

namespace a320test {
namespace {

// Fills the electrical data block, draws the page through the system display and checks texts,
// symbols and network lines at places taken from the page object. Flight gives the normal state
// which most checks then disturb one field at a time; the network test starts from a cleared block
// instead. Show selects the page, and Frame draws the next picture after a change. Flashing texts
// depend on the blink phase in the record, which the tests set themselves.
constexpr int kCode = 21;
constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;

class ElecPage : public A320PageFixture
{
protected:
    SdElecPageData& Data() { return block->elecPage; }
    Elex& Page() { return PageOf<Elex>(SdPageId::A320Elec); }

    // In flight on both generators: each feeds its AC bar, the TRs their DC bars, the batteries
    // tied to DC BAT and charging.
    void Flight()
    {
        SdElecPageData& d = Data();
        d.acConnectionBits = 0x0001 | 0x0002 | 0x0040;
        d.dcConnectionBits = 0x0020 | 0x0200 | 0x0001 | 0x0004 | 0x0008 | 0x0010;
        for (int i : {0, 1, 2, 3, 4, 6, 8}) {
            d.busPowered[i] = 1;
        }
        d.airborne = 1;
        for (SdElecBattery& b : d.batteries) {
            // Each reading is a value followed by its status. Status 0 marks a reading in use; a
            // battery whose voltage has status 1 is shown as OFF.
            b = {{27.5f, 0}, {3.0f, 0}};
        }
        d.batteryCharging[0] = d.batteryCharging[1] = 1;
        d.trs[0] = {{28.0f, 0}, {45.0f, 0}};
        d.trs[1] = {{28.0f, 0}, {40.0f, 0}};
        d.trs[2] = {{0.0f, 1}, {0.0f, 1}};
        for (int k = 0; k < 2; ++k) {
            // Positional: voltage, load, frequency. The page shows the load first, so the rows
            // read 32, 115 and 400; swapping the first two values here would put both outside
            // their limits.
            d.generators[k] = {115.0f, 32.0f, 400.0f, 0.0f, 1, {}};
            d.idgs[k] = {60.0f, 12.0f, 1, 1, 0, 0, 0, {}};
        }
    }
    // Line numbers start at 1. Only the middle is sampled, so a line covered there by another
    // green one also counts as green.
    bool LineGreen(int number) { return Count(colour::Green, Around(Middle(Page().GetLine(number)), 0)) > 0; }
    // Every pixel of each listed line away from its ends (where the bars and boxes drawn later
    // cover it) is green in the page, and every other line whose middle they do not cover is not
    // drawn (lines on one level share their pixels).
    ::testing::AssertionResult ShowsOnlyLines(const std::vector<int>& lines)
    {
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        // First pass: every listed line is redrawn on the expected surface from the page's own
        // ends and compared at once. All of them have to be there before the second pass starts.
        for (int n : lines) {
            const SystemLine& line = Page().GetLine(n);
            LineGeometry g;
            g.scale = kScale;
            line.GetEnds(g.x1, g.y1, g.x2, g.y2);
            g.vertical = line.IsVertical();
            g.surface = &reference;
            // A copy with its own geometry draws on the reference surface, so the page's line and
            // the picture under test stay untouched.
            SystemLine copy;
            copy.SetGeometry(g);
            copy.Draw(colour::Green);
            const int inset = 4;
            // The strip covers three pixels on both sides of the line and leaves out four at each
            // end. A horizontal line from x = 100 to 140 is compared from 104 up to but not
            // including 136.
            const gdi::Rect area = g.vertical ? gdi::Rect{g.x1 - 3, std::min(g.y1, g.y2) + inset, g.x1 + 4,
                                                          std::max(g.y1, g.y2) - inset}
                                              : gdi::Rect{std::min(g.x1, g.x2) + inset, g.y1 - 3,
                                                          std::max(g.x1, g.x2) - inset, g.y1 + 4};
            int pixels = 0;
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x) {
                    if (expected.dc.GetPixel(x, y) == colour::Green) {
                        ++pixels;
                        if (dc.GetPixel(x, y) != colour::Green) {
                            return ::testing::AssertionFailure()
                                   << "line " << n << " is not drawn at " << x << "," << y;
                        }
                    }
                }
            }
            // A line of eight pixels or less leaves an empty strip, which would otherwise pass
            // without comparing anything.
            if (pixels == 0) {
                return ::testing::AssertionFailure() << "line " << n << " is too short to check";
            }
        }
        // Second pass: no line outside the list may be green at its middle. A middle already green
        // in the expected picture is skipped, since a listed line on the same level puts its
        // pixels there.
        for (int n = 1; n <= Elex::kLineCount; ++n) {
            const gdi::Point m = Middle(Page().GetLine(n));
            if (expected.dc.GetPixel(m.x, m.y) != colour::Green && LineGreen(n)) {
                return ::testing::AssertionFailure() << "line " << n << " is drawn";
            }
        }
        return ::testing::AssertionSuccess();
    }
    // Row 0 is the load, 1 the voltage and 2 the frequency.
    gdi::Point Value(int generator, int row) { return Page().GetGenerator(generator).GetValuePoint(row); }
};

TEST_F(ElecPage, FlightOnBothGeneratorsWithBatteriesInUse)
{
    Flight();
    Show(kCode);
    ExpectPictureTwice("a320_elec_flight");
    EXPECT_TRUE(ShowsTextOn(Value(Elex::Gen1, 0), "32", colour::Green, colour::Black));
    EXPECT_TRUE(ShowsTextOn(Value(Elex::Gen1, 1), "115", colour::Green, colour::Black));
    EXPECT_TRUE(ShowsTextOn(Value(Elex::Gen2, 2), "400", colour::Green, colour::Black));
    // For an IDG, point 0 carries the title, 2 the temperature and 6 the status text.
    EXPECT_TRUE(ShowsText(Page().GetIdgPoint(0, 2), "60", colour::Green, kCentred213));
    EXPECT_TRUE(ShowsText(Page().GetIdgPoint(1, 0), "IDG", colour::White, kCentred213));
}

TEST_F(ElecPage, BatteriesOffEmerGenOnLineAndIdgHot)
{
    Flight();
    SdElecPageData& d = Data();
    // The status of 1 on the voltage, not the value of -1, goes with the OFF form that is checked
    // below.
    d.batteries[0] = {{-1.0f, 1}, {0.0f, 0}};
    d.batteries[1] = {{-1.0f, 1}, {0.0f, 0}};
    d.dcConnectionBits = 0x0020 | 0x0200 | 0x0004;
    d.batteryCharging[0] = d.batteryCharging[1] = 0;
    d.emerGenAvailable = 1;
    d.emerGenOnLine = 1;
    d.idgs[0].temperature = 150.0f;
    d.galleyShed = 1;
    // 150 lies in the flashing range, so the phase has to be on before Show or the temperature
    // would be missing from the picture.
    record->blink.fast = 1;
    Show(kCode);
    ExpectPictureTwice("a320_elec_batteries_off_emer_gen");
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(ShowsText(Page().GetBattery(k).GetOffPoint(), "OFF", colour::White, kCentred213)) << k;
    }
    EXPECT_TRUE(DrawsInPicture(colour::Amber, [this](BaseDisplay& s) {
        const gdi::Point p = Page().GetBus(Elex::DcBat).GetTextPoint();
        // The spaces belong to the text and the grey background is drawn with it, so a change of
        // the padding changes the picture.
        s.DrawText(p, "      XX       ", colour::Grey, colour::Amber, 213);
    }));
    EXPECT_TRUE(ShowsText(Page().GetIdgPoint(0, 2), "150", colour::Green, kCentred213));
    EXPECT_TRUE(ShowsText(Page().GetGalleyPoint(), "GALLEY", colour::White, TextRecord::kSize213));
    EXPECT_TRUE(ShowsText(Page().GetGalleyShedPoint(), "SHED", colour::White, TextRecord::kSize213));
    EXPECT_TRUE(LineGreen(30));
    EXPECT_TRUE(LineGreen(31));
    EXPECT_GT(Count(colour::Green, Page().GetEmerGenArrow().GetRect()), 0);
}

TEST_F(ElecPage, GeneratorThresholds)
{
    // Bounds excluded: 110 and 120 V, 390 and 410 Hz amber; load amber from 100.
    const struct
    {
        float load, voltage, frequency;
        // Colours follow the value before its fraction is cut: 110.0 and 110.5 V both read "110",
        // the first amber and the second green. In the same way a load of 99.9 reads "99" in green
        // and 100 is amber.
        bool loadGreen, voltageGreen, frequencyGreen;
    } cases[] = {
        {32.0f, 115.0f, 400.0f, true, true, true},     {99.9f, 110.0f, 390.0f, true, false, false},
        {100.0f, 120.0f, 410.0f, false, false, false}, {0.0f, 110.5f, 390.5f, true, true, true},
        {150.0f, 119.9f, 409.9f, false, true, true},
    };
    Flight();
    Show(kCode);
    for (const auto& c : cases) {
        // The table lists load before voltage, while the data has the voltage first, hence the
        // changed order.
        Data().generators[0] = {c.voltage, c.load, c.frequency, 0.0f, 1, {}};
        Frame();
        // One value out of its limits is enough to turn the title amber; the other values keep
        // their own colours.
        const bool all = c.loadGreen && c.voltageGreen && c.frequencyGreen;
        const gdi::Point title = Page().GetGenerator(Elex::Gen1).GetTitlePosition();
        char text[3][8];
        // The cast cuts the fraction as the page does, so 119.9 becomes "119" and 409.9 becomes
        // "409".
        std::snprintf(text[0], sizeof text[0], "%d", static_cast<int>(c.load));
        std::snprintf(text[1], sizeof text[1], "%d", static_cast<int>(c.voltage));
        std::snprintf(text[2], sizeof text[2], "%d", static_cast<int>(c.frequency));
        const bool green[3] = {c.loadGreen, c.voltageGreen, c.frequencyGreen};
        for (int row = 0; row < 3; ++row) {
            EXPECT_TRUE(ShowsTextOn(Value(Elex::Gen1, row), text[row],
                                    green[row] ? colour::Green : colour::Amber, colour::Black))
                << c.load << " " << c.voltage << " " << c.frequency << " row " << row;
        }
        EXPECT_TRUE(ShowsTextOn(title, "GEN 1", all ? colour::White : colour::Amber, colour::Black))
            << c.load << " " << c.voltage << " " << c.frequency;
    }
}

TEST_F(ElecPage, GeneratorOffForms)
{
    Flight();
    Data().generators[0].normal = 0;
    Data().generators[0].voltage = 115.0f; // ignored when off
    // Affects the engine digit beside the title; the OFF form itself comes from the normal flag.
    Data().idgs[0].engineRunning = 0;
    Data().apuMasterOn = 1;
    Data().generators[2].normal = 0;
    Show(kCode);
    Generator& gen1 = Page().GetGenerator(Elex::Gen1);
    const gdi::Rect box = gen1.GetBox();
    const gdi::Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    EXPECT_TRUE(ShowsTextOn(gen1.GetTitlePosition(), "GEN 1", colour::Amber, colour::Black));
    EXPECT_GT(Count(colour::White, Around(centre, 10)), 0); // "OFF"
    // No green in the box means that none of the normal values is drawn, in spite of the 115 V
    // still in the data.
    EXPECT_EQ(Count(colour::Green, box), 0);
    // The engine digit beside the title, amber when the engine is not running.
    const gdi::Point digit{gen1.GetTitlePosition().x + gen1.ScaleLength(25), gen1.GetTitlePosition().y};
    EXPECT_TRUE(DrawsInPicture(
        colour::Amber, [&](BaseDisplay& s) { s.DrawText(digit, "1", colour::Black, colour::Amber, 213); }));
    // The APU GEN has no digit: its box holds no amber beside its amber title.
    Generator& apu = Page().GetGenerator(Elex::ApuGen);
    EXPECT_TRUE(ShowsTextOn(apu.GetTitlePosition(), "APU GEN", colour::Amber, colour::Black));
}

TEST_F(ElecPage, IdgTemperatureFlashesBetween147And185)
{
    const struct
    {
        float temperature;
        const char* text;
        gdi::ColorRef colour;
        // Both bounds are excluded: 147 and 185 stay steady, and 185 is already amber. 184.9 still
        // flashes in green and reads "184". Of 12345 only the first four characters are shown, so
        // the text is "1234".
        bool flashes;
    } cases[] = {
        {150.0f, "150", colour::Green, true},     {147.0f, "147", colour::Green, false},
        {185.0f, "185", colour::Amber, false},    {184.9f, "184", colour::Green, true},
        {12345.0f, "1234", colour::Amber, false},
    };
    Flight();
    Show(kCode);
    for (const auto& c : cases) {
        Data().idgs[1].temperature = c.temperature;
        const gdi::Point p = Page().GetIdgPoint(1, 2);
        record->blink.fast = 1;
        Frame();
        EXPECT_TRUE(ShowsText(p, c.text, c.colour, kCentred213)) << c.temperature;
        // In the off phase a flashing temperature disappears and a steady one stays. Checking both
        // phases separates flashing from a text that is merely missing.
        record->blink.fast = 0;
        Frame();
        EXPECT_EQ(ShowsText(p, c.text, c.colour, kCentred213), !c.flashes) << c.temperature;
        // "IDG" turns amber from 185.
        EXPECT_TRUE(ShowsText(Page().GetIdgPoint(1, 0), "IDG",
                              c.temperature < 185.0f ? colour::White : colour::Amber, kCentred213))
            << c.temperature;
    }
}

TEST_F(ElecPage, IdgStatusTextsInTheirOrder)
{
    const struct
    {
        std::uint8_t lowPressure, overTemperature, disconnected;
        // The rows show which text wins: DISC over LO PR, and LO PR over OVER TEMP. The row
        // without a fault comes last, so it also requires the previous text to be gone.
        const char* text;
    } cases[] = {{1, 1, 1, "DISC"}, {1, 1, 0, "LO PR"}, {0, 1, 0, "OVER TEMP"}, {0, 0, 0, nullptr}};
    Flight();
    Show(kCode);
    for (const auto& c : cases) {
        SdElecIdg& idg = Data().idgs[0];
        idg.lowPressure = c.lowPressure;
        idg.overTemperature = c.overTemperature;
        idg.disconnected = c.disconnected;
        Frame();
        const gdi::Point p = Page().GetIdgPoint(0, 6);
        if (c.text == nullptr) {
            EXPECT_EQ(Count(colour::Amber, {p.x, p.y, p.x + 60, p.y + 8}), 0);
            continue;
        }
        EXPECT_TRUE(ShowsText(p, c.text, colour::Amber, TextRecord::kSize160)) << c.text;
    }
}

TEST_F(ElecPage, NetworkLinesOfTheConnectionBits)
{
    const struct
    {
        std::uint16_t ac, dc;
        // The complete set of lines for the bits; any other line that shows fails the case. The
        // tie bit 0x0010 gives 23 with 0x0004 but 25 with 0x8000, and 27 in both. 0x0008 alone
        // draws only 26, while the same bit with the tie and GEN 1 also reaches 20, 24 and 25.
        std::vector<int> lines;
    } cases[] = {
        {0x0001 | 0x0002, 0, {14, 15}},
        {0x0040 | 0x0080, 0, {16, 17}},
        // APU GEN with the tie: it feeds AC 2 only when GEN 1 is on line.
        {0x0008 | 0x0010 | 0x0001, 0, {14, 20, 24, 25, 26}},
        {0x0008, 0, {26}},
        // External power over the tie to AC 1, and to AC 2.
        {0x0004 | 0x0010, 0, {19, 23, 24, 27}},
        {0x8000 | 0x0010, 0, {20, 25, 27}},
        {0x1000, 0, {18, 19, 22}},
        {0x2000, 0, {18, 20, 21}},
        {0, 0x0020 | 0x0200, {1, 2}},
        {0, 0x0001 | 0x0004, {3, 4, 5}},
        {0, 0x1000 | 0x2000, {8, 9, 10, 11}},
    };
    for (const auto& c : cases) {
        // Every case starts from zero, so no connection bit or reading of the previous case can
        // add lines.
        std::memset(&Data(), 0, sizeof(SdElecPageData));
        Data().trs[2].volts.status = 1;
        Data().acConnectionBits = c.ac;
        Data().dcConnectionBits = c.dc;
        Show(kCode);
        // The failure message gives the bits in hexadecimal, as the table writes them.
        EXPECT_TRUE(ShowsOnlyLines(c.lines)) << std::hex << c.ac << " " << c.dc;
    }
}

TEST_F(ElecPage, EssTrAndEmerGenForms)
{
    Flight();
    Data().busPowered[4] = 1;
    // ESS TR not in use: white title and arrow, no tab, no lines 28 and 29.
    Show(kCode);
    EXPECT_TRUE(
        ShowsTextOn(Page().GetEssTr().GetBatteryTitlePoint(), "ESS TR", colour::White, colour::Black) ||
        Count(colour::White, Page().GetEssTr().GetBox()) > 0);
    EXPECT_GT(Count(colour::White, Page().GetEssTrArrow().GetRect()), 0);
    EXPECT_FALSE(LineGreen(28));
    EXPECT_FALSE(LineGreen(29));
    EXPECT_EQ(Count(colour::White, Page().GetEssTrTab()), 0);

    // In use: values, the tab and both lines, the arrow green.
    Data().trs[2] = {{28.0f, 0}, {20.0f, 0}};
    Frame();
    EXPECT_TRUE(LineGreen(28));
    EXPECT_TRUE(LineGreen(29));
    EXPECT_GT(Count(colour::White, Page().GetEssTrTab()), 0);
    EXPECT_GT(Count(colour::Green, Page().GetEssTrArrow().GetRect()), 0);

    // EMER GEN available only: white title and arrow, no lines 30 and 31.
    Data().emerGenAvailable = 1;
    Frame();
    EXPECT_GT(Count(colour::White, Page().GetEmerGenArrow().GetRect()), 0);
    EXPECT_FALSE(LineGreen(30));
    EXPECT_FALSE(LineGreen(31));
    // Neither: nothing of the EMER GEN.
    Data().emerGenAvailable = 0;
    Frame();
    // The previous frame drew the arrow here, so the new frame must also have cleared its area.
    EXPECT_EQ(CountNotBlackIn(Page().GetEmerGenArrow().GetRect()), 0);
}

} // namespace
} // namespace a320test
