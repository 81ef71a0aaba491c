// The E/WD engine section: its layouts by engine type, the records it hands
// its gauges, the thrust-limit area, the fuel on board, IDLE with its flash
// timer and ALPHA FLOOR.
#include "testsupport/SurfaceFixture.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/items/EngineDisplay.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace {

namespace colour = DisplayColour;

constexpr double kScale = 337.0 / 800.0;

// Cuts towards zero, as the layout does, and does not round: 45 design units are 18.96 pixels and
// give 18, where rounding would give 19.
int T(double x)
{
    return static_cast<int>(std::trunc(x));
}

// A picture of the same size as the fixture's, for a second drawing.
struct Picture
{
    // Uses the same scale as the section, so an item drawn here covers the same pixels as in the
    // section's picture. The black start lets Missing() take every other colour as part of the
    // drawing.
    Picture()
    {
        bitmap.CreateBitmap(SurfaceFixture::kSize, SurfaceFixture::kSize);
        dc.SelectObject(&bitmap);
        surface.SetTarget(&dc, nullptr);
        surface.SetScale(kScale);
        surface.FillRect({0, 0, SurfaceFixture::kSize, SurfaceFixture::kSize}, colour::Black);
    }
    // Declared before the device context, so it is destroyed after the context it is selected
    // into.
    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    BaseDisplay surface;
};

// The right and bottom edges are exclusive. An empty rectangle gives 0, the same as two equal
// areas, so a caller that expects 0 must be sure its rectangle covers something.
int DifferencesIn(const gdi::DeviceContext& a, const gdi::DeviceContext& b, const gdi::Rect& r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            n += a.GetPixel(x, y) != b.GetPixel(x, y);
        }
    }
    return n;
}

// Each test starts with an initialised section and a block of valid running values, changes the
// fields it is about and calls Frame(). The section lives through the whole test, so its idle
// timer and update count carry over from one Frame() to the next, and the order of the frame
// numbers matters in the timer tests.
class EngineSection : public SurfaceFixture
{
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        record = std::make_unique<GenericSimSharedMemory>();
        init.scale = kScale;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        section.Initialise(init);
        block = &record->displayOutputs.ewd;
        Running(*block);
        Clear();
    }
    // Clears the static record pointer while the record still exists; the member is destroyed
    // after this.
    void TearDown() override { BaseDisplayHead::SetRecord(nullptr); }
    double Scale() const override { return kScale; }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }

    // Both engines running above idle, every value valid.
    static void Running(EwdOutputBlock& b)
    {
        // The pairs are value and status, with 0 for valid. N1 at 85 is far above every idle
        // threshold and EGT 620 is below both limits, so IDLE stays off until a test changes the
        // values.
        for (int e = 0; e < 2; ++e) {
            b.epr[e] = {1.35f, 0};
            b.n1[e] = {85.0f, 0};
            b.n2[e] = {90.0f, 0};
            b.n3[e] = {92.0f, 0};
            b.egt[e] = {620.0f, 0};
            b.fuelFlow[e] = {3200.0f, 0};
            b.command[e] = {86.0f, 0};
            b.egtAmberLimit[e] = 850.0f;
            b.egtRedLimit[e] = 900.0f;
        }
        b.fuelOnBoard = 45000.0f;
        b.n1LimitLine = 95.0f;
        b.flapLever = 2;
        b.surfacesStopped = 1;
    }
    // Sets the two values that decide on IDLE and leaves their statuses alone. The arguments need
    // not mean idle: a test passes N1 30 to keep the section off it.
    static void AtIdle(EwdOutputBlock& b, float n1, float fuelFlow)
    {
        for (int e = 0; e < 2; ++e) {
            b.n1[e].value = n1;
            b.fuelFlow[e].value = fuelFlow;
        }
    }
    // Draws one frame. The counter is set first because Update() reads the time from it, and the
    // surface is cleared so that a text left out of this frame does not survive from the last one.
    void Frame(int count)
    {
        record->frameControl.modelStepCounter = static_cast<std::uint32_t>(count);
        Clear();
        section.Update(block, &dc);
    }
    gdi::Point Idle() const { return section.GetTextPositions().idle; }
    // For texts centred on their point: the box extends to both sides of it and downwards.
    int Around(gdi::Point p, gdi::ColorRef c, int halfWidth = 20, int height = 10) const
    {
        return FindColour(dc, c, {p.x - halfWidth, p.y, p.x + halfWidth, p.y + height}).count;
    }
    // For texts that start at their point: the box begins there and extends to the right.
    int RightOf(gdi::Point p, gdi::ColorRef c, int width = 40, int height = 10) const
    {
        return FindColour(dc, c, {p.x, p.y, p.x + width, p.y + height}).count;
    }
    // Looks for green in a box 30 pixels wide and 8 high under the IDLE point, so it tells whether
    // something green is there, not which text it is.
    bool IdleShown() const { return Around(Idle(), colour::Green, 15, 8) > 0; }

    std::unique_ptr<GenericSimSharedMemory> record;
    DisplayInit init;
    EngineDisplay section;
    EwdOutputBlock* block = nullptr;
};

TEST_F(EngineSection, members_and_texts_where_the_layout_puts_them)
{
    // Gauges are placed in percent of the 800 design units, scaled and cut: 15 percent is 120
    // units or 50.55 pixels and gives 50, and 65 percent gives 219.
    auto pct = [](double p) { return T(p / 100.0 * 800.0 * kScale); };
    EXPECT_EQ(section.GetN1Gauge(0).GetRect().left, pct(15));
    EXPECT_EQ(section.GetN1Gauge(1).GetRect().left, pct(65));
    EXPECT_EQ(section.GetN1Gauge(1).GetRect().top, pct(5));
    EXPECT_EQ(section.GetSmallN1Gauge(0).GetRect().left, pct(20));
    EXPECT_EQ(section.GetSmallN1Gauge(1).GetRect().top, pct(40));
    EXPECT_EQ(section.GetEprGauge(1).GetRect().left, pct(60));
    EXPECT_EQ(section.GetEgtGauge(0).GetRect().top, pct(26));
    EXPECT_EQ(section.GetEprEgtGauge(1).GetRect().left, pct(60));
    EXPECT_EQ(section.GetFlapSlat().GetRect().left, pct(55));
    EXPECT_EQ(section.GetFlapSlat().GetRect().right - section.GetFlapSlat().GetRect().left, pct(42));

    const EngineDisplay::TextPositions& t = section.GetTextPositions();
    // The texts are given directly in design units, not in percent: 740 is 311.7 pixels and gives
    // 311.
    EXPECT_EQ(t.n1Mode.x, T(740 * kScale));
    EXPECT_EQ(t.n1Mode.y, T(10 * kScale));
    EXPECT_EQ(t.eprValue.y, T(70 * kScale));
    EXPECT_EQ(t.n1Percent.x, T(740 * kScale) + T(50 * kScale));
    EXPECT_EQ(t.fobLabel.y, T(510 * kScale));
    EXPECT_EQ(t.idle.x, kSize / 2);
    EXPECT_EQ(t.idle.y, T(40 * kScale));
    EXPECT_EQ(t.n1ModeFrame.left, T(690 * kScale));
    EXPECT_EQ(t.n1ModeBand.top, T(45 * kScale));
}

TEST_F(EngineSection, nothing_is_drawn_before_initialise)
{
    EngineDisplay fresh;
    fresh.Update(block, &dc);
    EXPECT_EQ(CountNotBlack(), 0);
    // The update is counted although nothing could be drawn.
    EXPECT_EQ(fresh.GetUpdateCount(), 1);
    // An initialised section draws nothing either when it gets no block.
    section.Update(nullptr, &dc);
    EXPECT_EQ(CountNotBlack(), 0);
}

TEST_F(EngineSection, idle_thresholds_by_engine_type)
{
    struct Case
    {
        int type;
        int threshold;
    } const cases[] = {{0, 24}, {1, 23}, {2, 22}, {3, 21}, {5, 21}, {-1, 21}, {7, 21}};
    for (const Case& c : cases) {
        // Types 0, 1 and 2 have their own thresholds, and every other type tried, negative ones
        // included, gets 21.
        EXPECT_EQ(EngineDisplay::IdleThreshold(c.type), c.threshold) << c.type;
        block->engineType = c.type;
        // Just below the threshold + 1 on both engines: IDLE (steady, the
        // timer long run out); at it: none.
        AtIdle(*block, static_cast<float>(c.threshold) + 0.99f, 300.0f);
        Frame(100000);
        Frame(100000 + EngineDisplay::kIdleFlashFrames);
        EXPECT_TRUE(IdleShown()) << c.type;
        AtIdle(*block, static_cast<float>(c.threshold) + 1.0f, 300.0f);
        Frame(200000);
        EXPECT_FALSE(IdleShown()) << c.type;
    }
}

TEST_F(EngineSection, a_fuel_flow_of_exactly_ten_is_not_idle)
{
    block->engineType = 0;
    AtIdle(*block, 20.0f, 300.0f);
    // One engine is enough to prevent IDLE: engine 0 still has 300. The limit itself does not
    // count as running, so 10.0 fails and 10.01 passes.
    block->fuelFlow[1].value = 10.0f;
    Frame(5000);
    EXPECT_FALSE(IdleShown());
    // A frame off idle sets the timer 600 frames ahead, here to 5600. Frame 6000 is past that, so
    // IDLE is shown steadily.
    EXPECT_EQ(section.GetIdleTimer(), 5000 + 600);
    block->fuelFlow[1].value = 10.01f;
    Frame(6000);
    EXPECT_TRUE(IdleShown());
}

TEST_F(EngineSection, idle_flashes_for_600_frames_and_restarts)
{
    block->engineType = 0;
    AtIdle(*block, 30.0f, 500.0f);
    Frame(1000); // not at idle: the timer runs to 1600
    EXPECT_EQ(section.GetIdleTimer(), 1600);
    AtIdle(*block, 20.0f, 500.0f);
    struct Step
    {
        int frame;
        std::uint8_t slow;
        // While the counter is below the timer, IDLE shows when the slow blink is 0 and hides when
        // it is 1. From 1600 on the blink no longer matters: 1599 with blink 1 is dark, 1600 with
        // blink 1 is lit.
        bool shown;
    } const steps[] = {{1001, 1, false}, {1002, 0, true}, {1599, 1, false},
                       {1599, 0, true},  {1600, 1, true}, {2000, 1, true}};
    for (const Step& s : steps) {
        record->blink.slow = s.slow;
        Frame(s.frame);
        EXPECT_EQ(IdleShown(), s.shown) << s.frame << " slow " << int(s.slow);
    }
    // One frame off idle restarts the flashing.
    block->fuelFlow[0].value = 5.0f;
    // This frame sets the timer to 2601. The blink stays at 1 below, so frame 2002 is dark and
    // frame 2601 is lit because the time has run out.
    Frame(2001);
    EXPECT_FALSE(IdleShown());
    block->fuelFlow[0].value = 500.0f;
    record->blink.slow = 1;
    Frame(2002);
    EXPECT_FALSE(IdleShown());
    Frame(2601);
    EXPECT_TRUE(IdleShown());
    // Near the counter's end the timer holds.
    block->fuelFlow[0].value = 5.0f;
    // The counter is 15 below the largest 32-bit signed value, so adding 600 would overflow. The
    // timer is held at that largest value.
    Frame(0x7FFFFFF0);
    EXPECT_EQ(section.GetIdleTimer(), 0x7FFFFFFF);
}

TEST_F(EngineSection, n1_form_of_the_thrust_limit)
{
    block->engineType = 1;
    BoundedCopy(block->thrustLimitText, "FLX", EwdOutputBlock::kThrustLimitTextSize);
    block->thrustLimit = 95.3f;
    block->thrustLimitFlag = 1;
    // The fraction is cut when drawn, not rounded: 45.7 must appear as 45, as the pixel comparison
    // below checks.
    block->flexTemperature = 45.7f;
    Frame(1);
    const EngineDisplay::TextPositions& t = section.GetTextPositions();
    EXPECT_GT(Around(t.n1Mode, colour::Cyan), 0);
    EXPECT_GT(Around(t.n1Value, colour::Green), 0);
    EXPECT_GT(RightOf(t.n1Percent, colour::Cyan, 10), 0);
    EXPECT_GT(Around(t.n1Flex, colour::Green, 12), 0);
    EXPECT_GT(RightOf(t.n1FlexUnit, colour::Cyan, 12), 0);

    // The flex value "45" as the surface draws it, centred.
    Picture flex;
    // Counting green pixels cannot tell 45 from 46. The expected text is therefore drawn on a
    // second picture with the same position, colour and size, and the two areas must agree in
    // every pixel.
    TextRecord expected;
    expected.x = t.n1Flex.x;
    expected.y = t.n1Flex.y;
    expected.text = "45";
    expected.textColour = colour::Green;
    expected.flags = TextRecord::kCentre | TextRecord::kSize213;
    flex.surface.DrawTextRecord(expected);
    // Up to the degree sign, which reaches two pixels left of its point.
    EXPECT_EQ(DifferencesIn(dc, flex.dc, {t.n1Flex.x - 12, t.n1Flex.y, t.n1FlexUnit.x - 2, t.n1Flex.y + 10}),
              0);
    // The unit "&": a degree sign and "C".
    expected.x = t.n1FlexUnit.x;
    expected.y = t.n1FlexUnit.y;
    expected.text = "&";
    expected.textColour = colour::Cyan;
    expected.flags = TextRecord::kSize160;
    flex.surface.DrawTextRecord(expected);
    EXPECT_EQ(
        DifferencesIn(dc, flex.dc, {t.n1FlexUnit.x, t.n1FlexUnit.y, t.n1FlexUnit.x + 10, t.n1FlexUnit.y + 8}),
        0);

    // Without the flag the flex temperature disappears, although its value is still in the block.
    block->thrustLimitFlag = 0;
    Frame(2);
    EXPECT_EQ(Around(t.n1Flex, colour::Green, 12), 0);

    // A status other than 0 overrides the flag: mode, value and flex temperature all go, even with
    // the flag set again.
    block->thrustLimitStatus = 1;
    block->thrustLimitFlag = 1;
    Frame(3);
    EXPECT_EQ(Around(t.n1Mode, colour::Cyan), 0);
    EXPECT_EQ(Around(t.n1Value, colour::Green), 0);
    EXPECT_EQ(Around(t.n1Flex, colour::Green, 12), 0);
}

TEST_F(EngineSection, epr_form_and_n1_mode)
{
    block->engineType = 0;
    BoundedCopy(block->thrustLimitText, "CLB", EwdOutputBlock::kThrustLimitTextSize);
    // On an EPR engine the limit is an EPR value. Once both engines are in N1 mode the same field
    // holds a percentage, which is why it is changed to 93.5 below and a percent sign is expected.
    block->thrustLimit = 1.432f;
    Frame(1);
    const EngineDisplay::TextPositions& t = section.GetTextPositions();
    EXPECT_GT(Around(t.eprMode, colour::Cyan), 0);
    EXPECT_GT(Around(t.eprValue, colour::Green, 25), 0);
    EXPECT_EQ(FindColour(dc, colour::White, t.n1ModeFrame).count, 0);

    // N1 mode: the frame's top and bottom, cut at its sides by the band.
    block->bothN1Mode = 1;
    block->thrustLimit = 93.5f;
    Frame(2);
    const gdi::Rect f = t.n1ModeFrame;
    // Two pixels in from the left corner, not the middle: a column that crosses the top and bottom
    // edges close to the corner.
    const int midX = f.left + 2;
    EXPECT_EQ(dc.GetPixel(midX, f.top), colour::White);
    // The bottom edge lies on the row f.bottom itself, while areas searched with FindColour end
    // before their bottom row.
    EXPECT_EQ(dc.GetPixel(midX, f.bottom), colour::White);
    EXPECT_EQ(dc.GetPixel(f.left, f.top + 2), colour::White);
    // The black band covers the sides at half height, so they remain as short pieces at the
    // corners, like the one tested two pixels below the top.
    EXPECT_EQ(dc.GetPixel(f.left, (f.top + f.bottom) / 2), colour::Black);
    EXPECT_EQ(dc.GetPixel(f.right, (f.top + f.bottom) / 2), colour::Black);
    EXPECT_GT(Around(t.n1ModeText, colour::White), 0);
    EXPECT_GT(RightOf(t.eprPercent, colour::Cyan, 10), 0);

    // With the thrust limit not shown only the legend remains.
    block->thrustLimitStatus = 2;
    // The flag and a temperature are set as well, so a flex text would show in the area below if
    // the status did not suppress it.
    block->thrustLimitFlag = 1;
    block->flexTemperature = 45.0f;
    Frame(3);
    EXPECT_GT(Around(t.n1ModeText, colour::White), 0);
    EXPECT_EQ(dc.GetPixel(midX, f.top), colour::White);
    // Wider than the frame and 20 pixels deeper, to take in the value, the percent sign and
    // whatever is drawn just under the frame.
    const gdi::Rect area = {f.left - 10, f.top, kSize, f.bottom + 20};
    EXPECT_EQ(FindColour(dc, colour::Cyan, area).count, 0);
    EXPECT_EQ(FindColour(dc, colour::Green, area).count, 0);
}

TEST_F(EngineSection, a_thrust_limit_text_without_terminator_is_cut_at_its_field)
{
    block->engineType = 1;
    std::memset(block->thrustLimitText, 'M', EwdOutputBlock::kThrustLimitTextSize);
    // These bytes are filled too, so that reading on past the text field would find more letters
    // instead of a zero and give a wider text.
    std::memset(block->reserved_150, 'M', sizeof block->reserved_150);
    block->command[0] = block->command[1] = {0.0f, 1}; // no cyan command circles
    Frame(1);
    const gdi::Point p = section.GetTextPositions().n1Mode;
    const PixelBox text = FindColour(dc, colour::Cyan, {0, p.y, kSize, p.y + 10});
    const int tenM = surface.GetTextWidth(213, "MMMMMMMMMM");
    // Centred on its point: ten characters reach this far left, twelve further.
    EXPECT_NEAR(text.left, p.x - tenM / 2, 2);
}

TEST_F(EngineSection, fuel_on_board_and_alpha_floor)
{
    block->engineType = 0;
    Frame(1);
    const EngineDisplay::TextPositions& t = section.GetTextPositions();
    EXPECT_GT(RightOf(t.fobLabel, colour::White, 30), 0);
    EXPECT_GT(RightOf(t.fobValue, colour::Green), 0);
    EXPECT_GT(RightOf(t.fobUnit, colour::Cyan, 12), 0);
    EXPECT_EQ(RightOf(t.alphaFloor, colour::Amber, 60, 8), 0);

    // A status other than 0 removes the fuel figure but leaves its label.
    block->fuelOnBoardStatus = 1;
    block->alphaFloor = 1;
    Frame(2);
    EXPECT_EQ(RightOf(t.fobValue, colour::Green), 0);
    EXPECT_GT(RightOf(t.fobLabel, colour::White, 30), 0);
    EXPECT_GT(RightOf(t.alphaFloor, colour::Amber, 60, 8), 0);
}

TEST_F(EngineSection, unknown_engine_types_draw_as_the_generic_engine)
{
    block->engineType = 3;
    Frame(1);
    Picture generic;
    // Keeps a copy of the frame for type 3. The other types are drawn with the same frame number,
    // so nothing that depends on time can make them differ.
    generic.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0);
    for (int type : {5, -1, 7, 1000}) {
        block->engineType = type;
        Frame(1);
        EXPECT_EQ(CountDifferences(dc, generic.dc, kSize, kSize), 0) << type;
        EXPECT_FALSE(section.IsEprEngine());
    }
    block->engineType = 2;
    Frame(1);
    EXPECT_TRUE(section.IsEprEngine());
    // A real EPR type must give a different picture; without this the comparisons above could pass
    // with a section that ignored the type.
    EXPECT_GT(CountDifferences(dc, generic.dc, kSize, kSize), 0);
}

} // namespace

// The gauges as the section should have drawn them, each alone on a picture.
class EngineSectionGauges : public EngineSection
{
protected:
    // Position and size are in percent, as in the section's layout. The positions passed in must
    // match that layout, because the comparison is made pixel by pixel at the same coordinates.
    ItemPlacement At(BaseDisplay& s, double x, double y)
    {
        ItemPlacement p;
        p.width = 20, p.height = 20, p.x = x, p.y = y, p.scale = kScale, p.surface = &s;
        return p;
    }
    // Builds the record the section is expected to pass to an N1 dial. A new field that the
    // section fills from the block has to be filled here too, or the two drawings will differ.
    N1GaugeData Reading(int e, bool eprEngine) const
    {
        N1GaugeData n1;
        n1.n1 = block->n1[e].value;
        n1.status = block->n1[e].status;
        n1.command = block->command[e].value;
        n1.limitMark = block->n1LimitLine;
        n1.trend = block->n1Command[e];
        n1.avail = 0;
        n1.eprEngine = eprEngine ? 1 : 0;
        return n1;
    }
    // Pixels of the lone picture's drawing that the section's picture lacks,
    // and the size of that drawing.
    std::pair<int, int> Missing(const Picture& alone) const
    {
        // The comparison goes one way: whatever else the section draws on black parts of the lone
        // picture does not count. The second number shows that the gauge drew something, since an
        // empty picture would also have nothing missing.
        int missing = 0;
        int drawn = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const gdi::ColorRef c = alone.dc.GetPixel(x, y);
                if (c != colour::Black) {
                    ++drawn;
                    missing += dc.GetPixel(x, y) != c;
                }
            }
        }
        return {missing, drawn};
    }
};

TEST_F(EngineSectionGauges, cf6_to_trent_moves_the_n1_dials_to_the_second_row)
{
    // The two engines get different values, so exchanged sides would show up as missing pixels.
    block->n1[0].value = 60.0f;
    block->n1[1].value = 62.5f;
    Picture top;
    Picture second;
    for (int e = 0; e < 2; ++e) {
        DisplayN1Data large;
        // The large dials stand at 15 and 65 percent in the top row and the small ones at 20 and
        // 60 percent in the second, so the two pictures tell which layout was drawn.
        large.SetPlacement(At(top.surface, e == 0 ? 15 : 65, 5));
        large.Draw(Reading(e, false));
        DisplayN1Data small;
        small.SetPlacement(At(second.surface, e == 0 ? 20 : 60, 40));
        small.Draw(Reading(e, true));
    }

    block->engineType = 1;
    Frame(1);
    auto [missing, drawn] = Missing(top);
    EXPECT_GT(drawn, 200);
    EXPECT_EQ(missing, 0);
    // Other items may share some pixels with the absent dials, so the test asks for more than a
    // quarter missing and not for all.
    EXPECT_GT(Missing(second).first, drawn / 4);

    block->engineType = 0;
    Frame(2);
    EXPECT_EQ(Missing(second).first, 0);
    EXPECT_GT(Missing(top).first, drawn / 4);
    // The EPR dials on top.
    Picture epr;
    for (int e = 0; e < 2; ++e) {
        DisplayEpr gauge;
        gauge.SetPlacement(At(epr.surface, e == 0 ? 20 : 60, 5));
        // The EPR dial takes its own value and trend, but the same command and limit line as the
        // N1 dial.
        EprGaugeData d;
        d.epr = block->epr[e].value;
        d.status = block->epr[e].status;
        d.command = block->command[e].value;
        d.limitMark = block->n1LimitLine;
        d.trend = block->eprCommand[e];
        gauge.Draw(d);
    }
    EXPECT_EQ(Missing(epr).first, 0);
    EXPECT_GT(Missing(epr).second, 200);
}

TEST_F(EngineSectionGauges, avail_only_on_the_n1_dials_of_the_n1_engines)
{
    for (int type : {0, 2, 1, 3}) {
        block->engineType = type;
        // The type before left the holds at 1. Without this reset the reference picture would
        // already contain the change to be found.
        block->engineHold[0] = block->engineHold[1] = 0;
        Frame(1);
        Picture without;
        without.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0);
        block->engineHold[0] = block->engineHold[1] = 1;
        Frame(2);
        const bool epr = type == 0 || type == 2;
        for (int e = 0; e < 2; ++e) {
            const gdi::Rect n1 = epr ? section.GetSmallN1Gauge(e).GetRect() : section.GetN1Gauge(e).GetRect();
            const int changed = DifferencesIn(dc, without.dc, n1);
            if (epr) {
                EXPECT_EQ(changed, 0) << type << " engine " << e;
                // On the EPR engines the change must appear on the EPR dial and leave the small N1
                // dial untouched.
                EXPECT_GT(DifferencesIn(dc, without.dc, section.GetEprGauge(e).GetRect()), 0) << type;
            } else {
                EXPECT_GT(changed, 0) << type << " engine " << e;
            }
        }
    }
}

TEST_F(EngineSectionGauges, second_spool_n3_on_the_trent_and_n2_on_the_pw4000)
{
    // Different values for N2 and N3, so that the wrong spool under the right name would also
    // fail.
    block->n2[0].value = 61.0f;
    block->n3[0].value = 73.0f;
    struct Case
    {
        int type;
        const char* name;
        float value;
    } const cases[] = {{0, "N3", 73.0f}, {2, "N2", 61.0f}};
    for (const Case& c : cases) {
        Picture alone;
        DisplayN3 spool;
        ItemPlacement p = At(alone.surface, 3, 48);
        // The labelled value has a 10 percent box, half the size At() sets for the dials.
        p.width = p.height = 10;
        spool.SetPlacement(p);
        spool.DrawLabelled(c.value, 0, c.name);
        block->engineType = c.type;
        Frame(1);
        auto [missing, drawn] = Missing(alone);
        EXPECT_GT(drawn, 50) << c.name;
        EXPECT_EQ(missing, 0) << c.name;
    }
    // The N1 engines show N2 under their EGT dials, no labelled value.
    block->engineType = 1;
    Frame(1);
    Picture alone;
    DisplayN3 spool;
    ItemPlacement p = At(alone.surface, 3, 48);
    p.width = p.height = 10;
    spool.SetPlacement(p);
    spool.DrawLabelled(61.0f, 0, "N2");
    // Here the missing pixels are the proof: the lone picture has the text and the section has
    // nothing like it in that place.
    EXPECT_GT(Missing(alone).first, 50);
}
