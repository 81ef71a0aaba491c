// The F/CTL page in both layouts: the spoiler codes, the pitch trim with its
// "UP"/"DN", the computer boxes, the surface pointers and the A320 "XX" and
// framed letters; and a picture of each layout.
#include "ScriptedSystemDisplay.h"

#include "core/record/SdFctlPageData.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/FltCtlsRudder.h"
#include "displays/items/SdFccBox.h"
#include "displays/items/SdSurfaceLine.h"

#include <cstring>

namespace {

namespace colour = DisplayColour;

// Compares the flight-control page with drawings made by its own items. A test calls Normal(),
// alters a few fields and draws; page code 17 selects the A330 layout and 27 the A320 one. For the
// comparison, PlaceExpected() positions a separate item, Expect() is called next, the item draws,
// and ShowsExpected() checks one colour. A new page code gets a Frame() before the Redraw() that
// is examined. SetSystems() zeroes the letters before copying, so a shorter string leaves none of
// the earlier ones; the string must fit the array, because its full length is copied.
void SetSystems(SdSurfaceData& s, const char* letters)
{
    std::memset(s.systems, 0, sizeof s.systems);
    std::memcpy(s.systems, letters, std::strlen(letters));
}

class FltCtlsPageTest : public ScriptedSystemDisplay
{
protected:
    SdFctlPageData& data() { return block->fctlPage; }
    // The cast is not checked at run time, so the page registered under FlightControls has to be a
    // DisplayFltCtls.
    DisplayFltCtls& page() { return static_cast<DisplayFltCtls&>(sd->GetPage(SdPageId::FlightControls)); }

    // Everything normal: surfaces at neutral, all systems pressurised.
    void Normal()
    {
        // No position or status is written here. Neutral surfaces come from the block's state at
        // the start of a test, and a second call would not undo a deflection or a lost signal.
        SdFctlPageData& d = data();
        SetSystems(d.leftElevator, "BG");
        SetSystems(d.rightElevator, "YB");
        SetSystems(d.leftAileron, "GB");
        SetSystems(d.leftOuterAileron, "GY");
        SetSystems(d.rightAileron, "GB");
        SetSystems(d.rightOuterAileron, "GY");
        SetSystems(d.pitchTrim, "GY");
        SetSystems(d.rudder, "GBY");
        // Copies exactly three letters without a terminating zero.
        std::memcpy(d.spoilerSystems, "GBY", 3);
        // memset writes bytes, so the flags become 1 only as long as each element is one byte
        // wide.
        std::memset(d.computerOk, 1, sizeof d.computerOk);
        std::memset(d.surfaceOk, 1, sizeof d.surfaceOk);
        d.rudderOk = 1;
        for (SdSpoilerPair& panel : d.spoilerPanel) {
            // The first value is extension and the second availability, so every panel starts
            // retracted and available.
            panel = {0, 1};
        }
        for (SdSurfaceData* s : {&d.leftElevator, &d.rightElevator, &d.leftAileron, &d.rightAileron}) {
            s->letterOk[0] = 1;
            s->letterOk[1] = 1;
        }
    }

    // The pitch trim value as the page's value item draws it, then its word.
    void ExpectTrim(float shown, const char* word)
    {
        // The sign is carried by the word alone, so the value item is given the size: a position
        // of -2.5 is expected as 2.5 with "UP".
        DisplaySdValue value;
        PlaceExpected(value, 38.0, 51.0, 15.0, 5.0);
        const DisplaySdValue::Style style = {1, 1, 1, 0};
        value.SetStyle(style);
        BaseDisplay& e = Expect();
        value.Draw(shown, 0);
        TextRecord r;
        r.x = page().GetPitchTrimTextPoint().x;
        // The word shares its left edge with the point where a lost trim shows "XX", but stands 8
        // units lower.
        r.y = page().GetPitchTrimTextPoint().y + Units(8);
        r.text = word;
        r.background = colour::Black;
        r.textColour = colour::Green;
        r.flags = TextRecord::kSize160;
        r.lineColour = colour::Green;
        e.DrawTextRecord(r);
    }

    // Wide enough to take in both the value and its word, so that a green count of zero here means
    // neither was drawn.
    gdi::Rect TrimArea() const { return {Percent(38.0), Percent(50.0), Percent(62.0), Percent(58.0)}; }
};

TEST_F(FltCtlsPageTest, the_pitch_trim_shows_its_size_and_direction)
{
    struct Case
    {
        float position;
        float shown;
        const char* word;
    } cases[] = {{0.0f, 0.0f, "DN"}, {-2.5f, 2.5f, "UP"}, {3.7f, 3.7f, "DN"}, {-0.05f, 0.05f, "UP"}};
    // The word follows the sign of the raw position: -0.05 already gives "UP", while exactly zero
    // is not negative and gives "DN".
    Normal();
    Show(17);
    for (const Case& c : cases) {
        data().pitchTrim.position = c.position;
        Redraw();
        ExpectTrim(c.shown, c.word);
        EXPECT_TRUE(ShowsExpected(colour::Green)) << c.position;
    }
    // The page's code 27 draws the same trim.
    data().pitchTrim.position = -2.5f;
    block->pageCode = 27;
    Frame();
    Redraw();
    ExpectTrim(2.5f, "UP");
    EXPECT_TRUE(ShowsExpected(colour::Green));
}

TEST_F(FltCtlsPageTest, a_lost_pitch_trim_shows_only_xx)
{
    Normal();
    // A position that would read 2.5 "UP" if valid, so the absence of green is due to the status
    // alone.
    data().pitchTrim.position = -2.5f;
    data().pitchTrim.status = 1;
    Show(17);
    EXPECT_TRUE(ShowsText(page().GetPitchTrimTextPoint().x, page().GetPitchTrimTextPoint().y, "XX",
                          colour::Amber, TextRecord::kSize160));
    EXPECT_EQ(Count(colour::Green, TrimArea()), 0);
}

TEST_F(FltCtlsPageTest, a_spoiler_not_available_is_amber_whatever_it_says_of_extension)
{
    Normal();
    Show(17);
    const gdi::Rect row = {0, Percent(5.0), kSize, Percent(22.0)};
    EXPECT_EQ(Count(colour::Amber, row), 0);
    // Green in the spoiler row with every panel retracted and available; the later counts are
    // measured against it.
    const int greenRetracted = Count(colour::Green, row);
    data().spoilerPanel[3] = {1, 0}; // extended, not available
    Redraw();
    EXPECT_GT(Count(colour::Amber, row), 0);
    const int greenWithoutPanel = Count(colour::Green, row);
    EXPECT_LT(greenWithoutPanel, greenRetracted);
    data().spoilerPanel[3] = {0, 0};
    Redraw();
    // Equal counts for {1, 0} and {0, 0} show that the extension flag has no effect once the panel
    // is unavailable.
    EXPECT_EQ(Count(colour::Green, row), greenWithoutPanel);
    // Extended and available: more green than retracted.
    data().spoilerPanel[3] = {1, 1};
    Redraw();
    EXPECT_EQ(Count(colour::Amber, row), 0);
    EXPECT_GT(Count(colour::Green, row), greenRetracted);
}

TEST_F(FltCtlsPageTest, the_elevator_positions_are_negated)
{
    Normal();
    // Opposite signs on the two sides: +1 must land at the bottom of the left scale and -1 at the
    // top of the right one. Without the negation both pointers would sit at the wrong end.
    data().leftElevator.position = 1.0f;
    data().rightElevator.position = -1.0f;
    Show(17);
    // The left scale's pointer: its tip at the bottom end of the scale, on the right side.
    const SdSurfaceLine& left = page().GetLeftElevatorScale();
    const gdi::Rect l = left.GetRect();
    // The box goes 20 pixels past the ends of the scale, since a pointer centred on an end reaches
    // beyond it, and past the right edge, where this pointer stands.
    const PixelBox leftPointer = FindIn(colour::Green, {l.left, l.top - 20, l.right + 20, l.bottom + 20});
    ASSERT_GT(leftPointer.count, 0);
    EXPECT_GE(leftPointer.left, left.GetScaleX());
    // The middle of the pointer marks the position, and one pixel is allowed for rounding.
    EXPECT_NEAR((leftPointer.top + leftPointer.bottom) / 2, l.bottom, 1);
    // The right scale's pointer at the top, on the left side.
    const SdSurfaceLine& right = page().GetRightElevatorScale();
    const gdi::Rect r = right.GetRect();
    const PixelBox rightPointer = FindIn(colour::Green, {r.left - 20, r.top - 20, r.right, r.bottom + 20});
    ASSERT_GT(rightPointer.count, 0);
    EXPECT_LE(rightPointer.right, right.GetScaleX());
    EXPECT_NEAR((rightPointer.top + rightPointer.bottom) / 2, r.top, 1);
}

TEST_F(FltCtlsPageTest, the_computer_boxes_of_each_layout)
{
    // The same index means different computers in the two layouts: index 2 is the third PRIM box
    // under code 17 but the first SEC box under code 27. A null name marks a box drawn with its
    // number only.
    struct Case
    {
        int code;
        int okIndex;
        const char* name;
        double x;
        double y;
        char digit;
    } cases[] = {
        {17, 0, "PRIM", 20.0, 25.0, '1'},  {17, 1, nullptr, 25.0, 26.5, '2'},
        {17, 2, nullptr, 30.0, 28.0, '3'}, {17, 3, "SEC", 55.0, 25.0, '1'},
        {17, 4, nullptr, 60.0, 26.5, '2'}, {27, 0, "ELAC", 25.0, 25.0, '1'},
        {27, 1, nullptr, 30.0, 26.5, '2'}, {27, 2, "SEC", 50.0, 25.0, '1'},
        {27, 3, nullptr, 55.0, 26.5, '2'}, {27, 4, nullptr, 60.0, 28.0, '3'},
    };
    Normal();
    Show(17);
    for (const Case& c : cases) {
        // The cases are grouped by code, so the layout changes only at the first case with code
        // 27.
        if (block->pageCode != c.code) {
            block->pageCode = c.code;
            Frame();
        }
        data().computerOk[c.okIndex] = 0;
        Redraw();
        SdFccBox box;
        PlaceExpected(box, c.x, c.y, 15.0, 5.0);
        Expect();
        // The first box of each group carries the computer's name, the others only a digit, and
        // the item has a separate call for each form.
        if (c.name != nullptr) {
            box.DrawLabelled(c.name, c.digit, false);
        } else {
            box.DrawNumber(c.digit, false);
        }
        EXPECT_TRUE(ShowsExpected(colour::Amber)) << c.code << " " << c.okIndex;
        if (c.name != nullptr) {
            // The name stays white although its box has failed, so the amber comparison above does
            // not cover it.
            EXPECT_TRUE(ShowsText(box.GetNamePoint().x, box.GetNamePoint().y, c.name, colour::White,
                                  TextRecord::kSize213))
                << c.name;
        }
        // Restored so that the next case again has just one failed computer.
        data().computerOk[c.okIndex] = 1;
    }
}

TEST_F(FltCtlsPageTest, the_a320_layout_shows_lost_positions_and_supplies)
{
    Normal();
    // The position stays at 0.5, a valid deflection, so a page that ignored the status would draw
    // a green pointer here.
    data().rightAileron.status = 1;
    data().rightAileron.position = 0.5f;
    data().surfaceOk[3] = 0; // the right aileron's scale amber
    data().leftElevator.letterOk[1] = 0;
    Show(27);
    // "XX" in place of the right aileron's pointer, which faces the page centre.
    SdSurfaceLine scale;
    // The expected scale needs its side and limit mark before it draws. It then gets the same
    // position 0.5, status 1 and cleared flag as the page data.
    PlaceExpected(scale, 80.0, 28.0, 4.0, 22.0);
    scale.SetRightSide();
    scale.SetLimitMark(-0.08);
    Expect();
    scale.DrawWithMarks(0.5f, 0.0f, 0.0f, 1, false);
    EXPECT_TRUE(ShowsExpected(colour::Amber));
    const gdi::Rect aileron = {Percent(76.0), Percent(26.0), Percent(88.0), Percent(39.0)};
    EXPECT_EQ(Count(colour::Green, aileron), 0);
    // One amber frame behind the left elevator's second letter.
    const gdi::Rect letters = {Percent(16.0), Percent(64.0), Percent(26.0), Percent(69.0)};
    EXPECT_GT(Count(colour::Amber, letters), 0);
    // Setting only this flag back must remove all the amber, which ties the frame to the second
    // letter.
    data().leftElevator.letterOk[1] = 1;
    Redraw();
    EXPECT_EQ(Count(colour::Amber, letters), 0);
}

TEST_F(FltCtlsPageTest, the_rudder_is_green_while_powered_else_amber_in_both_layouts)
{
    Normal();
    data().rudder.position = -0.3f;
    data().rudderTravelLimit = 0.7f;
    data().rudderTrim = 0.1f;
    Show(17);
    // From one step to the next either the code or the flag changes, never both, and the switch of
    // layout happens while the rudder is amber. Both colours are thus seen in both layouts.
    for (auto [code, ok] : {std::pair{17, 1}, {17, 0}, {27, 0}, {27, 1}}) {
        if (block->pageCode != code) {
            block->pageCode = code;
            Frame();
        }
        data().rudderOk = static_cast<std::uint8_t>(ok);
        Redraw();
        FltCtlsRudder rudder;
        PlaceExpected(rudder, 35.0, 71.0, 30.0, 13.0);
        Expect();
        const gdi::ColorRef c = ok != 0 ? colour::Green : colour::Amber;
        rudder.Draw(c, -0.3, 0.7, 0.1);
        EXPECT_TRUE(ShowsExpected(c)) << code << " " << ok;
        // The trim mark must be cyan whether or not the rudder is powered, so it is checked in all
        // four steps.
        EXPECT_TRUE(ShowsExpected(colour::Cyan)) << code; // the trim
    }
}

TEST_F(FltCtlsPageTest, only_two_pitch_trim_letters)
{
    Normal();
    // The third letter has to be ignored: "GYB" and "GY" must give the same amount of green.
    SetSystems(data().pitchTrim, "GYB");
    Show(17);
    const gdi::Rect letters = {Percent(58.0), Percent(44.0), Percent(75.0), Percent(49.0)};
    const int two = Count(colour::Green, letters);
    SetSystems(data().pitchTrim, "GY");
    Redraw();
    EXPECT_EQ(Count(colour::Green, letters), two);
    // Two empty areas would also have equal counts, so this makes sure that letters were drawn at
    // all.
    EXPECT_GT(two, 0);
}

TEST_F(FltCtlsPageTest, picture_a330_layout)
{
    Normal();
    SdFctlPageData& d = data();
    d.leftAileron.position = 0.4f;
    d.leftOuterAileron.position = 0.3f;
    d.rightAileron.position = -0.4f;
    d.rightOuterAileron.position = -0.3f;
    d.leftElevator.position = -0.2f;
    d.rightElevator.position = -0.2f;
    d.pitchTrim.position = -2.5f;
    d.rudder.position = 0.2f;
    d.rudderTravelLimit = 0.8f;
    d.rudderTrim = 0.05f;
    d.spoilerPanel[2] = {1, 1};
    d.spoilerPanel[9] = {0, 0};
    d.computerOk[1] = 0;
    SetSystems(d.leftOuterAileron, "gY");
    Show(17);
    ExpectPicture("fctl_a330_deflected");
    // A second draw of unchanged data must give the same picture, so nothing may build up or be
    // left over between draws.
    Redraw();
    ExpectPicture("fctl_a330_deflected");
}

TEST_F(FltCtlsPageTest, picture_a320_layout)
{
    Normal();
    SdFctlPageData& d = data();
    SetSystems(d.leftAileron, "BG");
    SetSystems(d.rightAileron, "GB");
    SetSystems(d.leftElevator, "BG");
    SetSystems(d.rightElevator, "YB");
    SetSystems(d.rudder, "BGY");
    std::memcpy(d.spoilerSystems, "GBY", 3);
    d.leftAileron.position = 0.3f;
    // A lost right aileron puts "XX" where its pointer would be.
    d.rightAileron.status = 1;
    d.leftElevator.position = 0.1f;
    d.rightElevator.position = 0.1f;
    d.rightElevator.letterOk[0] = 0;
    // Replaces the "YB" set above, together with the cleared flag of the first letter.
    SetSystems(d.rightElevator, "yB");
    d.computerOk[4] = 0; // SEC 3
    d.spoilerPanel[1] = {1, 1};
    d.pitchTrim.position = 1.0f;
    Show(27);
    ExpectPicture("fctl_a320_sec3_failed");
}

TEST_F(FltCtlsPageTest, a_frame_allocates_nothing)
{
    Normal();
    Show(17);
    // Counting starts after the first draw, so whatever Show() allocates is left out. The counted
    // frames cover a steady page, the switch to the other layout and the frame after it.
    AllocationCounter::Start();
    Frame();
    block->pageCode = 27;
    Frame();
    Frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

TEST_F(FltCtlsPageTest, bad_page_data_draws_both_layouts_without_fault)
{
    for (std::uint8_t byte : kBadBytes) {
        // Gives every byte of the page data the same value, so numbers, states, flags and letters
        // are all bad at once. Normal() is not used here, because it would put good values back.
        std::memset(block->pageData, byte, sizeof block->pageData);
        for (int code : {17, 27}) {
            Show(code);
            Redraw();
            // White in the top 6 % shows that the page was still drawn, which is more than not
            // crashing.
            EXPECT_GT(Count(colour::White, {0, 0, kSize, Percent(6.0)}), 0) << int(byte) << " " << code;
        }
    }
}

TEST(FltCtlsPageRevisions, the_page_files_then_one_item_of_each_class)
{
    const std::string listing = RevisionListingOf<DisplayFltCtls>("fctl");
    // The strings have to be found in this order. Each of the three page files follows its own
    // number, and the item classes come after them, one entry for each class.
    EXPECT_TRUE(InOrder(listing, {"KW-P-0001-03-1534", "DisplayFltCtls.cpp", "1.1", "KW-P-0001-03-1534",
                                  "DisplayFltCtlsInit.cpp", "1.1", "KW-P-0001-03-1534",
                                  "DisplayFltCtlsUpdate.cpp", "1.1", "SdTitle.cpp", "Spoilers.cpp",
                                  "SdSurfaceLine.cpp", "FltCtlsSysId.cpp", "SdText.cpp", "SdFccBox.cpp",
                                  "DisplaySdValue.cpp", "TailOutLine.cpp", "FltCtlsRudder.cpp"}));
    // The page's header must not be listed. The .cpp names cannot match by accident, since the
    // search text ends in ".h".
    EXPECT_EQ(listing.find("DisplayFltCtls.h"), std::string::npos);
}

} // namespace
