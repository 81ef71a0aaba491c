// The APU page drawn by the real system display: the generator box and its
// thresholds, the AVAIL message, the advisories that share one place, the
// A320 forms, and the pictures of the page.
#include "SdUnitFixture.h"

#include "displays/ecam/DisplayApu.h"

namespace {

using ecamtest::SdUnitFixture;
namespace colour = DisplayColour;

constexpr int kApuCode = 13;

// The tests write into the page data of the block, show the page, and call Frame after each later
// change before looking at the pixels again.
class ApuPage : public SdUnitFixture
{
protected:
    // A cast to a reference throws when the page is of another type, so the test fails at once and
    // does not go on with the wrong object.
    DisplayApu& Apu() { return dynamic_cast<DisplayApu&>(sd->GetPage(SdPageId::Apu)); }
    SdApuPageData& Data() { return block->apuPage; }
    // The APU running, its generator on line.
    void Running()
    {
        // The values lie on the normal side of the limits tested below: load 30 against 99, 115 V
        // against 110, 400 Hz against 390 and speed 96 against 95. A test then changes only what
        // it is about.
        SdApuPageData& d = Data();
        d.egtLimit = 1000.0f;
        d.speed = {96.0f, 0};
        d.egt = {450.0f, 0};
        d.bleedPressure = {250000.0f, 0};
        d.generatorLoad = 30.0f;
        d.generatorVoltage = 115.0f;
        d.generatorFrequency = 400.0f;
        d.available = 1;
        d.bleedValveOpen = 1;
        d.bleedAvailable = 1; // the generator's on-line byte
    }
    bool GeneratorRowShows(int row, const char* text, gdi::ColorRef c)
    {
        return ShowsText(Apu().GetGeneratorBox().GetValuePoint(row), text, c, 213, true);
    }
};

// One set of generator values and the single row to check: 0 is the load, 1 the voltage and 2 the
// frequency.
struct GeneratorCase
{
    const char* what;
    float load;
    float voltage;
    float frequency;
    int row;
    const char* text;
    gdi::ColorRef colour;
};

TEST_F(ApuPage, generator_values_are_truncated_and_coloured_at_their_limits)
{
    // The colour is decided on the value before truncation: 99.5 shows as "99" but is amber, while
    // 99.0 shows the same text in green.
    const GeneratorCase cases[] = {
        {"load 99 is normal", 99.0f, 115.0f, 400.0f, 0, "99", colour::Green},
        {"load above 99 is amber", 99.5f, 115.0f, 400.0f, 0, "99", colour::Amber},
        {"110 V is normal", 30.0f, 110.0f, 400.0f, 1, "110", colour::White},
        {"below 110 V is amber", 30.0f, 109.9f, 400.0f, 1, "109", colour::Amber},
        {"volts are truncated", 30.0f, 114.9f, 400.0f, 1, "114", colour::White},
        {"390 Hz is normal", 30.0f, 115.0f, 390.0f, 2, "390", colour::White},
        {"below 390 Hz is amber", 30.0f, 115.0f, 389.0f, 2, "389", colour::Amber},
    };
    Running();
    Show(kApuCode);
    for (const GeneratorCase& c : cases) {
        // All three values are written for each case, so nothing is left over from the case
        // before.
        Data().generatorLoad = c.load;
        Data().generatorVoltage = c.voltage;
        Data().generatorFrequency = c.frequency;
        Frame();
        EXPECT_TRUE(GeneratorRowShows(c.row, c.text, c.colour)) << c.what;
    }
}

TEST_F(ApuPage, the_generator_box_shows_only_while_the_generator_is_on_line)
{
    Running();
    Data().bleedAvailable = 0;
    Show(kApuCode);
    const gdi::Rect box = Apu().GetGeneratorBox().GetRect();
    const gdi::Rect triangle = Apu().GetGeneratorTriangle().GetRect();
    // The right and bottom edges of the area are exclusive, so one pixel is added to take in the
    // triangle's last column and row.
    const gdi::Rect triangleArea{triangle.left, triangle.top, triangle.right + 1, triangle.bottom + 1};
    EXPECT_GT(Count(colour::White, triangleArea), 0);
    EXPECT_EQ(Count(colour::Green, triangleArea), 0);
    // The search starts two pixels below the triangle, which is itself white here and would
    // otherwise be counted.
    EXPECT_EQ(Count(colour::White, {box.left, triangle.bottom + 2, box.right + 1, box.bottom + 1}), 0);

    // On line but not available: the amber "OFF" box under a green triangle.
    Data().bleedAvailable = 1;
    Data().available = 0;
    Frame();
    EXPECT_GT(Count(colour::Green, triangleArea), 0);
    const gdi::Point centre{box.left + (box.right - box.left) / 2, box.top + (box.bottom - box.top) / 2};
    // A patch of 30 by 20 pixels round the centre looks for the amber in the middle of the box,
    // where the text stands.
    EXPECT_GT(Count(colour::Amber, {centre.x - 15, centre.y - 10, centre.x + 15, centre.y + 10}), 0);
    // The voltage is still 115, so its absence shows that the values give way to "OFF".
    EXPECT_FALSE(GeneratorRowShows(1, "115", colour::White));
}

TEST_F(ApuPage, avail_shows_strictly_above_95_percent)
{
    Running();
    const gdi::Point avail = Apu().GetAvail().GetAnchor();
    // 95 is exact as a float, so this case tests the limit itself; 95.01 then lies just above it.
    Data().speed.value = 95.0f;
    Show(kApuCode);
    EXPECT_FALSE(ShowsText(avail, "AVAIL", colour::Green, 213, true));
    Data().speed.value = 95.01f;
    Frame();
    EXPECT_TRUE(ShowsText(avail, "AVAIL", colour::Green, 213, true));
}

TEST_F(ApuPage, the_advisories_share_one_place_and_the_last_drawn_stays_whole)
{
    Running();
    const gdi::Point at = Apu().GetFuelLowPressure().GetAnchor();
    Data().lowOilLevel = 1;
    Show(kApuCode);
    EXPECT_TRUE(ShowsText(at, "LOW OIL LEVEL", colour::Amber, 213, true));
    // The earlier flags stay set, so the second frame has two advisories active and the third has
    // three. One anchor is enough for all checks because they share the place.
    Data().fuelLowPressure = 1;
    Frame();
    EXPECT_TRUE(ShowsText(at, "FUEL LO PR", colour::Amber, 213, true));
    Data().flapOpen = 1;
    Frame();
    EXPECT_TRUE(ShowsText(at, "FLAP OPEN", colour::Green, 213, true));
    EXPECT_FALSE(ShowsText(at, "FUEL LO PR", colour::Amber, 213, true));
}

TEST_F(ApuPage, the_labels_and_title)
{
    Running();
    Show(kApuCode);
    EXPECT_STREQ(Apu().GetN1Label().GetText(), "N1");
    EXPECT_TRUE(ShowsText(Apu().GetN1Label().GetAnchor(), "N1", colour::White, 213, true));
    // A title of the test's own, given a placement only to work out where the first line of text
    // should stand on the page.
    SdTitle title;
    ItemPlacement p;
    p.width = 100, p.height = 10, p.x = 50, p.y = 0, p.scale = kScale, p.surface = &surface;
    title.SetPlacement(p);
    EXPECT_TRUE(ShowsText(title.GetFirstLinePoint(), "APU", colour::White, 266));
}

TEST_F(ApuPage, the_a330_bleed_ignores_its_status)
{
    Running();
    Show(kApuCode);
    ExpectedPicture normal;
    // The picture has to be copied before the status changes, because the next frame is drawn into
    // the same device context.
    ASSERT_TRUE(normal.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0));
    Data().bleedPressure.status = 1;
    Frame();
    EXPECT_EQ(CountDifferences(dc, normal.dc, kSize, kSize), 0);
    EXPECT_FALSE(Apu().IsA320());
}

class A320ApuPage : public ApuPage
{
protected:
    // The aircraft type is set through this hook so that it is known when the unit initialises its
    // pages.
    void BeforeInitialise(SystemDisplay& unit) override { unit.SetAircraftType(10); }
};

TEST_F(A320ApuPage, the_a320_types_draw_the_a320_bleed_with_its_status)
{
    EXPECT_TRUE(Apu().IsA320());
    Running();
    Show(kApuCode);
    const gdi::Rect bleed = Apu().GetBleed().GetRect();
    // The amber is counted before the status changes, so the check is for an increase and holds
    // even if the area already has some.
    const int amber = Count(colour::Amber, bleed);
    Data().bleedPressure.status = 1;
    Frame();
    EXPECT_GT(Count(colour::Amber, bleed), amber); // "XX" in place of the pressure
}

TEST_F(ApuPage, pictures_of_the_running_apu_and_of_a_generator_not_available)
{
    Running();
    Show(kApuCode);
    ExpectPicture("apu_running");
    ExpectSameOnRedraw();

    Data().available = 0;
    // A speed of 60 is under the 95 limit, so this picture also has no AVAIL message.
    Data().speed = {60.0f, 0};
    Data().lowOilLevel = 1;
    Frame();
    ExpectPicture("apu_generator_off_low_oil");
}

} // namespace
