// The WHEEL page: the autobrake mode texts and AUTO BRAKE, NORM BRK's colour,
// the spoiler codes, the gear doors by status; and pictures after landing and
// with failures.
#include "ScriptedSystemDisplay.h"

#include "core/record/SdWheelPageData.h"
#include "displays/items/UDoor.h"

namespace {

namespace colour = DisplayColour;
using Message = DisplayWheels::Message;

class WheelsPageTest : public ScriptedSystemDisplay
{
protected:
    SdWheelPageData& data() { return block->wheelPage; }
    // Unchecked cast: it is right only as long as the id Wheels yields a DisplayWheels.
    DisplayWheels& page() { return static_cast<DisplayWheels&>(sd->GetPage(SdPageId::Wheels)); }

    // The state that each test changes from. It fills the record only, so a Show() or Redraw()
    // must follow before anything is checked.
    void Normal()
    {
        SdWheelPageData& d = data();
        for (int i = 0; i < SdWheelPageData::kWheelCount; ++i) {
            // Rises by 5 for each wheel, 60 for the first and 95 for the eighth, so that values
            // drawn at the wrong wheel would show in a picture.
            d.wheels[i].brakeTemperature = {static_cast<float>(60 + 5 * i), 0};
            d.wheels[i].tyrePressure = {1310000.0f, 0};
        }
        for (SdSpoilerPair& s : d.spoilers) {
            // Not extended, but available: the second byte must be 1, or the spoiler is drawn in
            // amber.
            s = {0, 1};
        }
        // A zeroed record would mean mode 0, which shows "LO", so the absence of a mode has to be
        // written explicitly.
        d.autobrakeMode = 4; // no mode
    }

    // Whether the message shows a text in a colour, centred on its anchor.
    bool Shows(Message m, const char* text, gdi::ColorRef c)
    {
        // Draws the wanted text on the expected surface at the anchor of the page's own message.
        // The test therefore checks text, size and colour at that place, but not whether the
        // anchor itself is well placed.
        Expect().DrawTextCentred(page().GetMessage(m).GetAnchor(), text, colour::Black, c, 160);
        return ShowsExpected(c);
    }
    gdi::Rect Around(Message m) const
    {
        // page() is not const, so the const is cast away to read the anchor; nothing is changed.
        // An anchor at 300, 200 gives the box 278 to 322 across and 200 to 214 down, centred
        // across the anchor but starting at its height.
        const gdi::Point a = const_cast<WheelsPageTest*>(this)->page().GetMessage(m).GetAnchor();
        return {a.x - 22, a.y, a.x + 22, a.y + 14};
    }
};

TEST_F(WheelsPageTest, the_autobrake_mode_texts)
{
    struct Case
    {
        int mode;
        const char* text; // green in the mode box, or none
        // Mode 3 is the one case that leaves the mode box empty and turns AUTO BRAKE amber. Modes
        // 4, -1 and 99 show neither, so values outside the known modes are treated as no mode.
        bool autoBrakeAmber;
    } cases[] = {{0, "LO", false},    {1, "MED", false},    {2, "MAX", false},   {3, nullptr, true},
                 {4, nullptr, false}, {-1, nullptr, false}, {99, nullptr, false}};
    Normal();
    Show(16);
    for (const Case& c : cases) {
        data().autobrakeMode = c.mode;
        Redraw();
        if (c.text != nullptr) {
            EXPECT_TRUE(Shows(Message::AutoBrakeMode, c.text, colour::Green)) << c.mode;
        } else {
            EXPECT_EQ(Count(colour::Green, Around(Message::AutoBrakeMode)), 0) << c.mode;
            EXPECT_EQ(Count(colour::White, Around(Message::AutoBrakeMode)), 0) << c.mode; // never "XXXXX"
        }
        // Compares two booleans, so the modes that must not show the amber text are checked as
        // well.
        EXPECT_EQ(Shows(Message::AutoBrake, "AUTO BRAKE", colour::Amber), c.autoBrakeAmber) << c.mode;
    }
}

TEST_F(WheelsPageTest, auto_brake_green_then_amber_over_it_in_mode_3)
{
    Normal();
    data().autoBrakeGreen = 1;
    data().autobrakeMode = 1;
    Show(16);
    EXPECT_TRUE(Shows(Message::AutoBrake, "AUTO BRAKE", colour::Green));
    // The green flag stays set, so this shows that mode 3 wins over it and that no green pixel is
    // left under the amber.
    data().autobrakeMode = 3;
    Redraw();
    EXPECT_TRUE(Shows(Message::AutoBrake, "AUTO BRAKE", colour::Amber));
    EXPECT_EQ(Count(colour::Green, Around(Message::AutoBrake)), 0);
}

TEST_F(WheelsPageTest, the_messages_by_their_flags)
{
    struct Case
    {
        // A pointer to member lets one loop set and clear a different flag of the record for each
        // case.
        std::uint8_t SdWheelPageData::*flag;
        Message message;
        const char* text;
        gdi::ColorRef colour;
    } cases[] = {
        {&SdWheelPageData::lgCtlAmber, Message::LgCtl, "L/G CTL", colour::Amber},
        {&SdWheelPageData::nwStrgAmber, Message::NwStrg, "NW STRG", colour::Amber},
        {&SdWheelPageData::antiSkidAmber, Message::AntiSkid, "ANTI SKID", colour::Amber},
        {&SdWheelPageData::normBrkAmber, Message::NormBrk, "NORM BRK", colour::Amber},
        {&SdWheelPageData::normBrkGreen, Message::NormBrk, "NORM BRK", colour::Green},
    };
    Normal();
    Show(16);
    for (const Case& c : cases) {
        // Checked before the flag is set, so that a message which is lit all the time cannot pass.
        EXPECT_EQ(Count(c.colour, Around(c.message)), 0) << c.text;
        data().*c.flag = 1;
        Redraw();
        EXPECT_TRUE(Shows(c.message, c.text, c.colour)) << c.text;
        // The flag must be cleared before the next case: the two NORM BRK cases share one place,
        // and amber left set would hide the green.
        data().*c.flag = 0;
    }
    // Both NORM BRK flags: amber only.
    data().normBrkAmber = 1;
    data().normBrkGreen = 1;
    Redraw();
    EXPECT_TRUE(Shows(Message::NormBrk, "NORM BRK", colour::Amber));
    EXPECT_EQ(Count(colour::Green, Around(Message::NormBrk)), 0);
}

TEST_F(WheelsPageTest, a_spoiler_without_its_second_byte_is_not_available)
{
    Normal();
    Show(16);
    // The band across the page that holds the spoilers. Its amber count is 0 in the normal state,
    // so any amber found later comes from the changed spoiler.
    const gdi::Rect row = {0, Percent(6.0), kSize, Percent(22.0)};
    EXPECT_EQ(Count(colour::Amber, row), 0);
    data().spoilers[5] = {1, 0};
    Redraw();
    const int extendedUnavailable = Count(colour::Amber, row);
    EXPECT_GT(extendedUnavailable, 0);
    data().spoilers[5] = {0, 0};
    Redraw();
    // The same count for {1, 0} and {0, 0} shows that an unavailable spoiler looks alike whether
    // its first byte says extended or not.
    EXPECT_EQ(Count(colour::Amber, row), extendedUnavailable);
}

TEST_F(WheelsPageTest, the_gear_doors_by_their_status_words)
{
    struct Case
    {
        int word;
        gdi::ColorRef colour; // black: nothing drawn
    } cases[] = {
        {0, colour::Green}, {1, colour::Red}, {3, colour::Red}, {2, colour::Black}, {7, colour::Black}};
    Normal();
    Show(16);
    // Door 4: the left gear's right door, the fourth word.
    const gdi::Rect door = {Percent(26.0), Percent(45.0), Percent(33.0), Percent(52.0)};
    for (const Case& c : cases) {
        data().doorPosition[0] = c.word;
        Redraw();
        UDoor expectedDoor;
        expectedDoor.SetPosition(1);
        // The expected door is a separate UDoor put into the box that the rectangle above
        // describes: 26 to 33 % across and 45 to 52 % down, which is 7 by 7. If the page's door
        // moves, both places here must follow.
        PlaceExpected(expectedDoor, 26.0, 45.0, 7.0, 7.0);
        Expect();
        expectedDoor.Draw(c.word);
        if (c.colour == colour::Black) {
            // For words 2 and 7 there is no picture to compare with, so the test counts the two
            // door colours instead; other colours in the box are not looked at.
            EXPECT_EQ(Count(colour::Green, door) + Count(colour::Red, door), 0) << c.word;
        } else {
            EXPECT_TRUE(ShowsExpected(c.colour)) << c.word;
        }
    }
}

TEST_F(WheelsPageTest, picture_after_landing)
{
    Normal();
    SdWheelPageData& d = data();
    const float temperatures[8] = {180.0f, 210.0f, 195.0f, 175.0f, 205.0f, 230.0f, 185.0f, 200.0f};
    for (int i = 0; i < 8; ++i) {
        d.wheels[i].brakeTemperature = {temperatures[i], 0};
        d.wheels[i].brakesApplied = 1;
    }
    // Set on the wheel with the highest of the temperatures above, 230 at index 5, so that the
    // record agrees with itself.
    d.wheels[5].hottest = 1;
    for (SdSpoilerPair& s : d.spoilers) {
        s = {1, 1};
    }
    d.autobrakeMode = 1;
    d.normBrkGreen = 1;
    Show(16);
    ExpectPicture("wheel_after_landing");
    Redraw();
    // The same picture again after a redraw, so drawing over an existing page must leave no trace.
    ExpectPicture("wheel_after_landing");
}

TEST_F(WheelsPageTest, picture_with_failures)
{
    Normal();
    SdWheelPageData& d = data();
    // Everything not set here keeps its value from Normal(), so the picture shows failed and
    // normal items side by side.
    d.spoilers[2] = {0, 0};
    d.gearPosition[0] = 1;
    d.gearPosition[1] = 1;
    d.gearPosition[2] = 3;
    d.doorPosition[0] = 1;
    d.wheels[3].brakeTemperature = {320.0f, 2};
    d.wheels[3].hottest = 1;
    d.wheels[6].tyrePressure = {250000.0f, 2};
    d.autobrakeMode = 3;
    d.nwStrgAmber = 1;
    d.lgCtlAmber = 1;
    d.antiSkidAmber = 1;
    d.normBrkAmber = 1;
    Show(16);
    ExpectPicture("wheel_failures");
}

TEST_F(WheelsPageTest, a_frame_allocates_nothing)
{
    Normal();
    data().autobrakeMode = 1;
    // The first drawing of the page is finished before counting starts, so allocations made at the
    // page change do not count.
    Show(16);
    AllocationCounter::Start();
    Frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

TEST_F(WheelsPageTest, bad_page_data_draws_without_fault)
{
    for (std::uint8_t byte : kBadBytes) {
        std::memset(block->pageData, byte, sizeof block->pageData);
        Show(16);
        Redraw();
        // White in the top 6 %, above the spoiler band, shows that the page was really drawn. The
        // byte is converted to int because a std::uint8_t would be printed as a character.
        EXPECT_GT(Count(colour::White, {0, 0, kSize, Percent(6.0)}), 0) << int(byte);
    }
}

TEST(WheelsPageRevisions, the_page_files_then_one_item_of_each_class)
{
    const std::string listing = RevisionListingOf<DisplayWheels>("wheel");
    // UDoor.cpp is listed twice, before and after TextBox.cpp, so the expectation depends on the
    // order in which the page registers its items and has to follow when that order changes.
    EXPECT_TRUE(InOrder(listing, {"KW-P-0001-03-1002", "DisplayWheels.cpp", "1.1", "KW-P-0001-03-1002",
                                  "DisplayWheelsInit.cpp", "1.1", "KW-P-0001-03-1002",
                                  "DisplayWheelsUpdate.cpp", "1.1", "SdTitle.cpp", "Wheel.cpp",
                                  "WheelUnits.cpp", "UDoor.cpp", "TextBox.cpp", "UDoor.cpp"}));
}

} // namespace
