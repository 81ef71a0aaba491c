// The data screen: fits and key sources, page and sub-page keys, the line
// channel, the take-off data page, the checklists and the basic-data pages.
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"

#include "cockpit/CDataScreenDisplay.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <memory>
#include <string>

namespace {

namespace colour = DisplayColour;

class CDataScreenDisplayTest : public SurfaceFixture
{
protected:
    // The fixture and the screen are set to the same scale, 0.42125, so the fonts fit the small
    // unit area set up below.
    double Scale() const override { return 337.0 / 800.0; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        record = std::make_unique<GenericSimSharedMemory>();
        init.scale = Scale();
        init.left = 20;
        init.top = 20;
        init.right = 230;
        init.bottom = 200;
        init.surface = &surface;
        init.record = record.get();
        // Planted before Initialise, so a test can see that the text lines are emptied there.
        BoundedCopy(record->options.dataScreenLines[3], "stale", 24);
        screen.Initialise(init, 9);
    }
    OptionsArea& Options() { return record->options; }
    DataScreenKeys& Keys() { return record->panels.dataScreenKeys; }
    std::string Line(int k) const { return record->options.dataScreenLines[k]; }
    // Draws frames until the sub-page shows.
    void ShowSubPage(int subPage)
    {
        // Writes the sub-page number into the shared area directly, without a key. One frame is
        // enough for the screen to notice the change, wrap the number if needed and write the
        // lines.
        Options().dataScreenSubPage = static_cast<std::int16_t>(subPage);
        screen.Draw();
    }

    // The screen is given raw pointers to this record, so the record is declared first and is
    // destroyed last.
    std::unique_ptr<GenericSimSharedMemory> record;
    DisplayInit init;
    CDataScreenDisplay screen;
};

TEST_F(CDataScreenDisplayTest, initialisation_empties_the_area_and_selects_the_take_off_page)
{
    EXPECT_EQ(Line(3), "");
    EXPECT_EQ(Options().dataScreenPage, 0);
    EXPECT_EQ(Options().dataScreenSubPage, 1);
    EXPECT_EQ(screen.GetKeySource(), &record->panels.dataScreenKeys);
    EXPECT_FALSE(screen.IsA320());
    EXPECT_STREQ(screen.GetErrorText(), "");
    // Lines at 5 % steps of the unit's height, from the border's corner.
    EXPECT_EQ(screen.GetLine(0).GetLineRect().left, 18 + 4);
    EXPECT_EQ(screen.GetLine(2).GetLineRect().top, 18 + 18);
    EXPECT_EQ(screen.GetLine(0).GetPitch(), 210 / 24);
}

TEST_F(CDataScreenDisplayTest, fits_choose_the_key_bytes)
{
    for (int fit : {10, 13}) {
        EXPECT_TRUE(screen.SetAircraftFit(fit));
        EXPECT_EQ(screen.GetKeySource(), &record->a320Cockpit.dataScreenKeys);
        EXPECT_TRUE(screen.IsA320());
    }
    EXPECT_TRUE(screen.SetAircraftFit(7));
    // A refused fit leaves the key source chosen by the last accepted one, here the panel keys of
    // fit 7.
    EXPECT_FALSE(screen.SetAircraftFit(6));
    EXPECT_FALSE(screen.SetAircraftFit(14));
    EXPECT_EQ(screen.GetKeySource(), &record->panels.dataScreenKeys);

    // A screen that has not had a valid fit has no key source at all. Draw must cope with that:
    // the pressed key is not read and page 3 stays.
    CDataScreenDisplay wrong;
    wrong.Initialise(init, 14);
    EXPECT_STREQ(wrong.GetErrorText(), "CDataScreenDisplay::Initialise --> Incorrect aircraft fit");
    EXPECT_EQ(wrong.GetKeySource(), nullptr);
    Options().dataScreenPage = 3;
    Keys().nextPage = 1;
    wrong.Draw(); // no keys are read
    EXPECT_EQ(Options().dataScreenPage, 3);
}

TEST_F(CDataScreenDisplayTest, next_page_wraps_from_39_to_0_and_fills_the_take_off_page_at_once)
{
    Options().dataScreenPage = 39;
    // A frame with the key up comes first, so that the next one sees it change from released to
    // pressed.
    screen.Draw();
    Keys().nextPage = 1;
    screen.Draw();
    EXPECT_EQ(Options().dataScreenPage, 0);
    EXPECT_EQ(Line(0), "   T/O data : ");
    // Held for many frames it changes the page once.
    for (int i = 0; i < 10; ++i) {
        screen.Draw();
    }
    EXPECT_EQ(Options().dataScreenPage, 0);
    // The release needs a frame of its own, otherwise the second press would look like the first
    // one still being held.
    Keys().nextPage = 0;
    screen.Draw();
    Keys().nextPage = 1;
    screen.Draw();
    EXPECT_EQ(Options().dataScreenPage, 1);
    // A page other than 0 is left to other writers: the screen puts the page number in the first
    // line and a single blank in the others.
    EXPECT_EQ(Line(0), "1");
    EXPECT_EQ(Line(5), " ");
}

TEST_F(CDataScreenDisplayTest, previous_page_wraps_from_0_to_39)
{
    screen.Draw();
    Keys().previousPage = 1;
    screen.Draw();
    EXPECT_EQ(Options().dataScreenPage, 39);
    EXPECT_EQ(Line(0), "39");
}

TEST_F(CDataScreenDisplayTest, the_sub_page_byte_steps_once_and_clears_at_each_change)
{
    Options().dataScreenPage = 5; // another component's page: nothing refills it
    screen.Draw();                // the byte's first reading counts as a change
    BoundedCopy(Options().dataScreenLines[10], "mark", 24);
    // The value 1 steps forward and 255 steps back. Going back to 0 does not step, yet it is still
    // a change of the byte and blanks the lines again, which the markers make visible.
    Keys().subPageStep = 1;
    screen.Draw();
    EXPECT_EQ(Options().dataScreenSubPage, 2);
    EXPECT_EQ(Line(10), " ");
    EXPECT_EQ(Line(0), "5");
    BoundedCopy(Options().dataScreenLines[10], "mark", 24);
    Keys().subPageStep = 0;
    screen.Draw();
    EXPECT_EQ(Options().dataScreenSubPage, 2);
    EXPECT_EQ(Line(10), " ");
    BoundedCopy(Options().dataScreenLines[10], "mark", 24);
    // With the byte unchanged there is nothing to clear, so text from elsewhere survives the
    // frame.
    screen.Draw();
    EXPECT_EQ(Line(10), "mark");
    Keys().subPageStep = 255;
    screen.Draw();
    EXPECT_EQ(Options().dataScreenSubPage, 1);
}

TEST_F(CDataScreenDisplayTest, sub_pages_wrap_round_twelve_and_zero)
{
    // Sub-pages run from 0 to 12; 13 goes round to 0 and -1 to 12, and the wrapped number is
    // written back to the shared area.
    ShowSubPage(13);
    EXPECT_EQ(Options().dataScreenSubPage, 0);
    EXPECT_EQ(Line(0), "               ");
    ShowSubPage(-1);
    EXPECT_EQ(Options().dataScreenSubPage, 12);
    EXPECT_EQ(Line(0), "  BASIC  DATA : WIND ");
}

TEST_F(CDataScreenDisplayTest, a_line_keeps_at_most_twenty_three_characters)
{
    ShowSubPage(2);
    // Both texts fill the line exactly: 23 characters and the terminator make up the 24 bytes.
    EXPECT_EQ(Line(7), "---  ----  ----  ----  ");
    EXPECT_EQ(Line(6), "FMGS/INSTR  ... SET/CHK");
}

TEST_F(CDataScreenDisplayTest, the_last_line_shows_red_for_one_frame)
{
    Options().dataScreenPage = 5;
    // The first frame clears the lines because the page and the key byte are new, so the warning
    // has to be written after it.
    screen.Draw();
    BoundedCopy(Options().dataScreenLines[19], "MASTER WARN", 24);
    screen.Draw();
    EXPECT_GT(Find(colour::Red).count, 0);
    // Drawing consumes the warning: the line is emptied in the same frame, and its writer must set
    // it again to keep it on the screen.
    EXPECT_EQ(Line(19), "");
    screen.Draw();
    EXPECT_EQ(Find(colour::Red).count, 0);
}

TEST_F(CDataScreenDisplayTest, lines_are_drawn_in_green_with_white_values)
{
    ShowSubPage(3);
    screen.Draw(); // the page written in the last frame is drawn in this one
    const PixelBox green = Find(colour::Green);
    const PixelBox white = Find(colour::White);
    EXPECT_GT(green.count, 0);
    EXPECT_GT(white.count, 0);
    EXPECT_GT(white.right, green.left);
    ExpectMatchesReference(bitmap, dc, "data_screen_after_start");
}

TEST_F(CDataScreenDisplayTest, fuel_trim_and_flap_on_the_checklists)
{
    // Held in kilograms and shown in tonnes, so 45230 reads 45.2.
    record->aircraftState.fuelOnBoard = 45230.0;
    ShowSubPage(2);
    EXPECT_EQ(Line(5), "FUEL  ...  45.2 CHKD");

    struct TrimCase
    {
        double trim;
        const char* text;
    };
    // Values above zero are marked D, zero and below U. The minus sign is kept beside the letter,
    // so -1.5 reads "-1.5U".
    for (const TrimCase& c :
         {TrimCase{0.0, "STAB TRIM...  0.0U"}, {0.1, "STAB TRIM...  0.1D"}, {-1.5, "STAB TRIM... -1.5U"}}) {
        record->aircraftState.stabiliserPosition = c.trim;
        ShowSubPage(4);
        EXPECT_EQ(Line(4), c.text);
    }
    struct FlapCase
    {
        int code;
        const char* text;
    };
    // Codes 1 and 10 both read as flap 0. A code without an entry, such as 11 or 18, leaves the
    // place after the dots blank instead of showing a wrong setting.
    for (const FlapCase& c : {FlapCase{1, "FLAP ...  0"},
                              {10, "FLAP ...  0"},
                              {12, "FLAP ...  1"},
                              {13, "FLAP ...  2"},
                              {4, "FLAP ...  3"},
                              {15, "FLAP ... FULL"},
                              {16, "FLAP ... 1+F"},
                              {17, "FLAP ... 2 A"},
                              {11, "FLAP ...  "},
                              {0, "FLAP ...  "},
                              {18, "FLAP ...  "},
                              {-3, "FLAP ...  "}}) {
        record->displayOutputs.ewd.flapLever = static_cast<std::int8_t>(c.code);
        ShowSubPage(4);
        EXPECT_EQ(Line(2), c.text) << c.code;
    }
    EXPECT_EQ(Line(14), "T/O MEMEO...NO BLUE");
}

TEST_F(CDataScreenDisplayTest, take_off_speeds_by_weight_band)
{
    struct Band
    {
        double tonnes;
        CDataScreenDisplay::TakeOffSpeeds flap1F;
        CDataScreenDisplay::TakeOffSpeeds flap2;
    };
    // A limit belongs to the band above it: 139.99 tonnes gives a flap 1+F VR of 133 and 140.0
    // gives 131. Weights below 140 share the lowest band, and from 230 upwards, 400 included, the
    // highest.
    const Band bands[] = {
        {120.0, {114, 133, 139}, {111, 120, 127}}, {139.99, {114, 133, 139}, {111, 120, 127}},
        {140.0, {114, 131, 141}, {114, 121, 130}}, {165.0, {119, 140, 145}, {116, 123, 131}},
        {170.0, {128, 141, 154}, {137, 143, 148}}, {200.0, {148, 158, 161}, {139, 145, 152}},
        {229.9, {153, 163, 168}, {140, 149, 159}}, {230.0, {158, 167, 175}, {159, 165, 172}},
        {400.0, {158, 167, 175}, {159, 165, 172}},
    };
    for (const Band& b : bands) {
        screen.ComputeTakeOffSpeeds(b.tonnes);
        // Index 0 holds the speeds for flap 1+F and index 1 those for flap 2.
        const auto f = screen.GetTakeOffSpeeds(0);
        const auto s = screen.GetTakeOffSpeeds(1);
        EXPECT_EQ(f.v1, b.flap1F.v1) << b.tonnes;
        EXPECT_EQ(f.vr, b.flap1F.vr) << b.tonnes;
        EXPECT_EQ(f.v2, b.flap1F.v2) << b.tonnes;
        EXPECT_EQ(s.v1, b.flap2.v1) << b.tonnes;
        EXPECT_EQ(s.vr, b.flap2.vr) << b.tonnes;
        EXPECT_EQ(s.v2, b.flap2.v2) << b.tonnes;
    }
}

TEST_F(CDataScreenDisplayTest, take_off_data_without_a_source_and_on_the_a320)
{
    record->displayOutputs.sd.permanent.grossWeight = 140000.0f;
    record->options.windSpeed = 10.0;
    record->options.windDirection = 275.9;
    screen.Draw();
    EXPECT_EQ(Line(2), "RNWY ... xxxx");
    EXPECT_EQ(Line(3), "LENGTH ... 0m");
    // The wind is stored in metres per second: 10 is 19.4 knots and is cut to 19. The direction is
    // cut as well, 275.9 to 275.
    EXPECT_EQ(Line(4), "WIND SPD ... 19");
    EXPECT_EQ(Line(5), "WIND DIR ... 275");
    EXPECT_EQ(Line(6), "GROSS WGHT ... 140.0");
    EXPECT_EQ(Line(8), "  V1 ... 114");
    EXPECT_EQ(Line(9), "  VR ... 131");
    EXPECT_EQ(Line(14), "  V2 ... 130");

    ASSERT_TRUE(screen.SetAircraftFit(10));
    Keys().subPageStep = 1; // a page change on the A320 keys
    record->a320Cockpit.dataScreenKeys.subPageStep = 1;
    screen.Draw();
    record->a320Cockpit.dataScreenKeys.subPageStep = 255;
    screen.Draw();
    EXPECT_EQ(Options().dataScreenSubPage, 1);
    for (int k = 7; k <= 14; ++k) {
        EXPECT_EQ(Line(k), " ") << k;
    }
}

TEST_F(CDataScreenDisplayTest, basic_data_pages)
{
    AircraftStateArea& a = record->aircraftState;
    // Stored in metres and metres per second, shown in feet and knots: 3048 m is 10000 ft, and
    // 128.6 m/s is about 249.98 knots, which rounds to 250.0.
    a.scenarioAltitude = 3048.0;
    a.scenarioSpeed = 128.6;
    a.eqmPitchDegrees = 2.5;
    ShowSubPage(10);
    EXPECT_EQ(Line(2), "Altitude ... 10000.0");
    EXPECT_EQ(Line(3), "VTAS ...   250.0");
    EXPECT_EQ(Line(4), "PITCH ...     2.5");

    // 0.4706 of a degree is 28.236 minutes, and 0.236 of a minute is 14.16 seconds, hence 28:14.
    a.latitudeDegrees = 51.4706;
    BoundedCopy(record->mcduFms.clockUtcText, "123456", 7);
    // Seconds since midnight: 3661 is one hour, one minute and one second.
    record->simulatedTime.localTime = 3661;
    record->options.seaLevelPressure = Units::kIsaSeaLevelPressure;
    ShowSubPage(11);
    EXPECT_EQ(Line(2), "LAT ... N051:28:14");
    EXPECT_EQ(Line(4), "UTC ... 12:34:56");
    EXPECT_EQ(Line(5), "LCL ... 01:01:01");
    EXPECT_EQ(Line(6), "Po ... 1013");

    // 93.5 has an exact float value, so the four decimals print without a rounding trace.
    record->displayOutputs.nd[0].track = 93.5f;
    ShowSubPage(12);
    EXPECT_EQ(Line(10), "Track Angle ... 93.5000");
}

} // namespace
