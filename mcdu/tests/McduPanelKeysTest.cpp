// The MCDU panel's keys: mouse presses into the key record, the scratchpad
// text, the CLR handshake, keyboard typing, set-up failures and the key log.
#include "McduPanelFixture.h"

#include "core/LogFileClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using McduPanelKeys = McduPanelFixture;

TEST_F(McduPanelKeys, letter_keys_fill_the_key_records_scratchpad_once_per_press)
{
    Type("AB");
    // Held over three scans, C is appended once.
    Click(Letter('C'), 3);
    EXPECT_STREQ(Keys().scratchpad, "ABC");
    EXPECT_STREQ(panel.GetScratchpadText(), "ABC");
    EXPECT_TRUE(panel.IsScratchpadShown());
    // Digits and the other character keys.
    Click(panel.GetCharacterKey(39)); // 0
    Click(panel.GetCharacterKey(40)); // /
    Click(panel.GetCharacterKey(29)); // 1
    Click(panel.GetCharacterKey(38)); // .
    Click(panel.GetCharacterKey(26)); // -
    Click(panel.GetCharacterKey(27)); // +
    EXPECT_STREQ(Keys().scratchpad, "ABC0/1.-+");
}

TEST_F(McduPanelKeys, the_scratchpad_takes_at_most_the_24_characters_of_the_key_record)
{
    for (int i = 0; i < 25; ++i) {
        Click(Letter(static_cast<char>('A' + i)));
    }
    EXPECT_STREQ(panel.GetScratchpadText(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_STREQ(Keys().scratchpad, "ABCDEFGHIJKLMNOPQRSTUVWX");
    // The text the pilot sees is the text a line-select key sends.
    Scan(LeftKey(1), true);
    EXPECT_STREQ(Keys().scratchpad, "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(McduPanelKeys, overfly_types_only_into_an_empty_scratchpad)
{
    Click(Overfly());
    EXPECT_STREQ(Keys().scratchpad, ";");
    Click(Overfly());
    EXPECT_STREQ(Keys().scratchpad, ";");
    Type("A");
    EXPECT_STREQ(Keys().scratchpad, ";A");
}

TEST_F(McduPanelKeys, a_line_select_key_sends_the_text_once_at_its_press_and_empties_the_panels_text)
{
    Type("ABC");
    Scan(LeftKey(1), true);
    EXPECT_EQ(Keys().keyCode, 1);
    EXPECT_STREQ(Keys().scratchpad, "ABC");
    EXPECT_STREQ(panel.GetScratchpadText(), "");
    EXPECT_FALSE(panel.IsScratchpadShown());
    // Held: the code stays; a second key pressed meanwhile writes nothing new.
    Scan(LeftKey(1), true);
    EXPECT_EQ(Keys().keyCode, 1);
    Scan(RightKey(3), true);
    EXPECT_EQ(Keys().keyCode, 1);
    Scan(RightKey(3), false);
    EXPECT_EQ(Keys().keyCode, 0);
    // Released, the next key writes its own code.
    Click(RightKey(6));
    EXPECT_EQ(Keys().keyCode, 0);
    Scan(RightKey(6), true);
    EXPECT_EQ(Keys().keyCode, 12);
}

TEST_F(McduPanelKeys, line_select_and_arrow_keys_write_their_codes)
{
    struct Case
    {
        const CButtonClass* key;
        int code;
    };
    const Case cases[] = {
        {&LeftKey(1), 1},  {&LeftKey(6), 6},  {&RightKey(1), 7}, {&RightKey(6), 12},
        {&panel.GetArrowKey(1), 14}, // up: the slew keys are exchanged
        {&panel.GetArrowKey(3), 13}, // down
        {&panel.GetArrowKey(0), 15}, // previous page
        {&panel.GetArrowKey(2), 16}, // next page
    };
    for (const Case& c : cases) {
        Scan(*c.key, true);
        EXPECT_EQ(Keys().keyCode, c.code) << c.code;
        Scan(*c.key, false);
        EXPECT_EQ(Keys().keyCode, 0);
    }
}

TEST_F(McduPanelKeys, an_arrow_key_keeps_the_panels_text)
{
    Type("AB");
    Click(panel.GetArrowKey(1));
    EXPECT_STREQ(panel.GetScratchpadText(), "AB");
}

TEST_F(McduPanelKeys, page_keys_write_their_function_key_while_held)
{
    const int codes[CMcduPanel::kPageKeyCount] = {1, 2, 3, 4, 11, 5, 7, 8, 6, 0, 9, 10, 0};
    for (int i = 0; i < CMcduPanel::kPageKeyCount; ++i) {
        Scan(panel.GetPageKey(i), true);
        EXPECT_EQ(Keys().functionKey, codes[i]) << i;
        Scan(panel.GetPageKey(i), true);
        EXPECT_EQ(Keys().functionKey, codes[i]) << i;
        Scan(panel.GetPageKey(i), false);
        EXPECT_EQ(Keys().functionKey, 0) << i;
    }
}

TEST_F(McduPanelKeys, clr_removes_the_last_character_and_raises_the_clear_request_while_held)
{
    Type("ABC");
    Scan(panel.GetClrKey(), true);
    EXPECT_STREQ(panel.GetScratchpadText(), "AB");
    EXPECT_STREQ(Keys().scratchpad, "AB");
    EXPECT_EQ(Keys().messageClearRequest, 1);
    EXPECT_EQ(Keys().clrRequest, 0);
    Scan(panel.GetClrKey(), true);
    EXPECT_EQ(Keys().messageClearRequest, 1);
    EXPECT_STREQ(panel.GetScratchpadText(), "AB");
    Scan(panel.GetClrKey(), false);
    EXPECT_EQ(Keys().messageClearRequest, 0);
    EXPECT_EQ(Keys().clrRequest, 0);
    // The last character removed is still a removal, not a CLR entry.
    Type("");
    Click(panel.GetClrKey());
    Click(panel.GetClrKey());
    EXPECT_STREQ(Keys().scratchpad, "");
    Scan(panel.GetClrKey(), true);
    EXPECT_EQ(Keys().clrRequest, 1);
}

TEST_F(McduPanelKeys, clr_on_an_empty_scratchpad_asks_for_a_clr_entry_while_held)
{
    Scan(panel.GetClrKey(), true);
    EXPECT_EQ(Keys().clrRequest, 1);
    EXPECT_EQ(Keys().messageClearRequest, 0);
    Scan(panel.GetClrKey(), true);
    EXPECT_EQ(Keys().clrRequest, 1);
    Scan(panel.GetClrKey(), false);
    EXPECT_EQ(Keys().clrRequest, 0);
}

TEST_F(McduPanelKeys, holding_clr_empties_the_text_on_the_25th_scan)
{
    Type("ABCDE");
    Scan(panel.GetClrKey(), true);
    EXPECT_STREQ(panel.GetScratchpadText(), "ABCD");
    for (int scan = 2; scan <= 24; ++scan) {
        Scan(panel.GetClrKey(), true);
        EXPECT_STREQ(panel.GetScratchpadText(), "ABCD") << "scan " << scan;
    }
    Scan(panel.GetClrKey(), true);
    EXPECT_STREQ(panel.GetScratchpadText(), "");
    EXPECT_EQ(panel.GetClrState(), CMcduPanel::kClrIdle);
    Scan(panel.GetClrKey(), false);
}

TEST_F(McduPanelKeys, keyboard_characters_are_appended_however_close_together)
{
    // Typed between two key scans: nothing is lost.
    panel.TypeKey('E');
    panel.TypeKey('G');
    panel.TypeKey('L');
    panel.TypeKey('L');
    EXPECT_STREQ(Keys().scratchpad, "EGLL");
    EXPECT_TRUE(panel.IsScratchpadShown());
    // Backspace removes one character per press.
    panel.TypeKey('&');
    panel.TypeKey('&');
    EXPECT_STREQ(Keys().scratchpad, "EG");
    // The keyboard writes no key code.
    EXPECT_EQ(Keys().keyCode, 0);
    for (int i = 0; i < 30; ++i) {
        panel.TypeKey('X');
    }
    EXPECT_EQ(std::string(Keys().scratchpad), "EG" + std::string(22, 'X'));
}

TEST_F(McduPanelKeys, initialisation_reports_the_first_failure)
{
    {
        BasePanel::SetSharedRecord(nullptr);
        CMcduPanel other;
        EXPECT_FALSE(other.Initialise(ShippedBitmaps(), kOriginY, kOriginX, 0));
        EXPECT_STREQ(other.GetErrorText(), "CMcduPanel::Initialise --> SharedMemory ptr not set");
        BasePanel::SetSharedRecord(record.get());
    }
    {
        CMcduPanel other;
        other.SetAircraftType(14);
        EXPECT_FALSE(other.Initialise(ShippedBitmaps(), kOriginY, kOriginX, 0));
        EXPECT_STREQ(other.GetErrorText(), "CMcduPanel::Initialise --> Incorrect aircraft fit");
    }
    {
        // The record has no third side.
        CMcduPanel other;
        EXPECT_FALSE(other.Initialise(ShippedBitmaps(), kOriginY, kOriginX, 7));
        EXPECT_EQ(other.GetSide(), 2);
        EXPECT_STREQ(other.GetErrorText(), "CMcduPanel::Initialise --> Incorrect aircraft fit");
    }
    {
        // A folder without the art: the first light's missing image.
        const std::string empty = std::filesystem::temp_directory_path() / ("mcdu-no-art-" + std::to_string(getpid()));
        std::filesystem::create_directories(empty);
        CMcduPanel other;
        EXPECT_FALSE(other.Initialise(empty.c_str(), kOriginY, kOriginX, 0));
        EXPECT_NE(std::string(other.GetErrorText()).find("McduTopLeft"), std::string::npos) << other.GetErrorText();
        std::filesystem::remove_all(empty);
    }
}

TEST_F(McduPanelKeys, before_the_first_key_scan_the_keys_are_out_and_the_lamps_dark)
{
    CMcduPanel fresh;
    ASSERT_TRUE(fresh.Initialise(ShippedBitmaps(), kOriginY, kOriginX, 0));
    constexpr int kOutDark = 3;
    EXPECT_EQ(fresh.GetLineSelectKey(0).GetCurrentPosition(), kOutDark);
    EXPECT_EQ(fresh.GetArrowKey(3).GetCurrentPosition(), kOutDark);
    EXPECT_EQ(fresh.GetPageKey(12).GetCurrentPosition(), kOutDark);
    EXPECT_EQ(fresh.GetCharacterKey(40).GetCurrentPosition(), kOutDark);
    EXPECT_EQ(fresh.GetClrKey().GetCurrentPosition(), kOutDark);
    for (int i = 0; i < CMcduPanel::kLightCount; ++i) {
        EXPECT_FALSE(fresh.GetLight(i).IsLit()) << i;
    }
}

TEST_F(McduPanelKeys, the_side_and_fit_choose_the_blocks)
{
    struct Case
    {
        int type;
        int side;
        McduKeyRecord* keys;
        McduScreenBlock* screen;
    };
    const Case cases[] = {
        {9, 0, &record->panels.mcduKeys[0], &record->mcduFms.mcduScreens[0]},
        {7, 1, &record->panels.mcduKeys[1], &record->mcduFms.mcduScreens[1]},
        {10, 0, &record->a320Cockpit.mcduKeys[0], &record->a320Cockpit.mcduScreens[0]},
        {13, 1, &record->a320Cockpit.mcduKeys[1], &record->a320Cockpit.mcduScreens[1]},
    };
    for (const Case& c : cases) {
        CMcduPanel other;
        other.SetAircraftType(c.type);
        ASSERT_TRUE(other.Initialise(ShippedBitmaps(), kOriginY, kOriginX, c.side)) << c.type;
        EXPECT_EQ(other.GetKeyRecord(), c.keys) << c.type;
        EXPECT_EQ(other.GetScreenBlock(), c.screen) << c.type;
    }
}

// Every key and light has its four (two) images from the shipped folder, and
// none covers another or leaves the MCDU face.
TEST_F(McduPanelKeys, every_control_is_drawn_from_the_shipped_art_and_keeps_clear_of_the_others)
{
    std::vector<const CButtonClass*> controls;
    for (int i = 0; i < CMcduPanel::kLineSelectKeyCount; ++i) {
        controls.push_back(&panel.GetLineSelectKey(i));
    }
    for (int i = 0; i < CMcduPanel::kArrowKeyCount; ++i) {
        controls.push_back(&panel.GetArrowKey(i));
    }
    for (int i = 0; i < CMcduPanel::kPageKeyCount; ++i) {
        controls.push_back(&panel.GetPageKey(i));
    }
    for (int i = 0; i < CMcduPanel::kCharacterKeyCount; ++i) {
        controls.push_back(&panel.GetCharacterKey(i));
    }
    controls.push_back(&panel.GetClrKey());
    ASSERT_EQ(controls.size(), 71u);
    for (int i = 0; i < CMcduPanel::kLightCount; ++i) {
        controls.push_back(&panel.GetLight(i));
    }
    std::vector<gdi::Rect> places;
    for (const CButtonClass* c : controls) {
        for (int image = 0; image < 4; ++image) {
            EXPECT_TRUE(c->IsImageLoaded(image)) << c->GetX() << "," << c->GetY();
        }
        const gdi::Rect size = c->GetSize();
        const gdi::Rect place{c->GetX(), c->GetY(), c->GetX() + size.right, c->GetY() + size.bottom};
        EXPECT_GT(size.right, 0);
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 198);
        EXPECT_LE(place.right, 326);
        EXPECT_LE(place.bottom, 700);
        places.push_back(place);
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const gdi::Rect& a = places[i];
            const gdi::Rect& b = places[j];
            const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(overlap) << "controls " << i << " and " << j << " at " << a.left << "," << a.top
                                  << " and " << b.left << "," << b.top;
        }
    }
}

// The key log reaches the process log file.
TEST_F(McduPanelKeys, key_presses_are_logged)
{
    const std::string path =
        std::filesystem::temp_directory_path() / ("mcdu-panel-log-" + std::to_string(getpid()) + ".txt");
    LogFileClass::SetEnabled(true);
    {
        LogFileClass log(path.c_str());
        ASSERT_TRUE(LogFileClass::IsOpen());
        Type("ABC");
        Click(LeftKey(1));
        Click(LeftKey(1));
        Click(panel.GetPageKey(10));
        Click(panel.GetPageKey(10)); // the same key again is not logged again
        Click(panel.GetArrowKey(1));
        Click(panel.GetClrKey());
        log.CloseLogFile();
    }
    LogFileClass::SetEnabled(false);
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::filesystem::remove(path);
    EXPECT_NE(text.find("LSK_L01 pressed With scratch pad entry : ABC\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nLSK_L01 pressed\n"), std::string::npos) << text;
    const std::size_t menu = text.find("MENU Key pressed\n");
    EXPECT_NE(menu, std::string::npos) << text;
    EXPECT_EQ(text.find("MENU Key pressed", menu + 1), std::string::npos) << text;
    EXPECT_NE(text.find("ARROW_DN pressed"), std::string::npos) << text;
    EXPECT_NE(text.find("Clr Pressed This Frame"), std::string::npos) << text;
    EXPECT_NE(text.find("Request a CLR cmd to MCDU"), std::string::npos) << text;
}

// What the scratchpad shows when the pilot starts typing over a message or "CLR":
// the character starts a new entry, by the drawn key and by the keyboard alike.
struct OverMessageCase
{
    const char* shown;
    std::int32_t colour;
    bool keyboard;
};

class McduPanelTypingOverMessage : public McduPanelFixture,
                                   public ::testing::WithParamInterface<OverMessageCase>
{
protected:
    void Show(const char* text, std::int32_t colour)
    {
        PutMessage(text, colour);
        panel.RefreshScreen();
    }
    void TypeOne(char c)
    {
        if (GetParam().keyboard) {
            panel.TypeKey(c);
        } else {
            Click(Letter(c));
        }
    }
};

TEST_P(McduPanelTypingOverMessage, a_typed_character_replaces_the_text_shown)
{
    Show(GetParam().shown, GetParam().colour);
    ASSERT_STREQ(panel.GetScratchpadText(), GetParam().shown);
    TypeOne('E');
    TypeOne('G');
    EXPECT_STREQ(panel.GetScratchpadText(), "EG");
    EXPECT_STREQ(Keys().scratchpad, "EG");
    EXPECT_FALSE(panel.IsMessageShown());
    // The entry goes to the page alone.
    Scan(LeftKey(1), true);
    EXPECT_STREQ(Keys().scratchpad, "EG");
    EXPECT_STREQ(panel.GetScratchpadText(), "");
}

TEST_P(McduPanelTypingOverMessage, clr_takes_the_text_shown_away_whole)
{
    Show(GetParam().shown, GetParam().colour);
    if (GetParam().keyboard) {
        panel.TypeKey('&');
    } else {
        Scan(panel.GetClrKey(), true);
    }
    EXPECT_STREQ(panel.GetScratchpadText(), "");
    EXPECT_STREQ(Keys().scratchpad, "");
    // The FMC is asked to take its message away, as a CLR over a message does.
    EXPECT_EQ(Keys().messageClearRequest, 1);
}

INSTANTIATE_TEST_SUITE_P(
    MessagesAndClr, McduPanelTypingOverMessage,
    ::testing::Values(OverMessageCase{"ALIGN IRS", McduScreenBlock::kMessageAmber, false},
                      OverMessageCase{"ALIGN IRS", McduScreenBlock::kMessageAmber, true},
                      OverMessageCase{"NEW CRZ ALT FL290", McduScreenBlock::kMessageWhite, false},
                      OverMessageCase{"NEW CRZ ALT FL290", McduScreenBlock::kMessageWhite, true},
                      OverMessageCase{"NOT IN DATA BASE", McduScreenBlock::kMessageRed, false},
                      OverMessageCase{"NOT IN DATA BASE", McduScreenBlock::kMessageRed, true},
                      OverMessageCase{"CLR", McduScreenBlock::kMessageWhite, false},
                      OverMessageCase{"CLR", McduScreenBlock::kMessageWhite, true}));

TEST_F(McduPanelKeys, a_line_select_key_under_a_message_sends_no_entry)
{
    PutMessage("ALIGN IRS", McduScreenBlock::kMessageAmber);
    panel.RefreshScreen();
    Scan(RightKey(3), true);
    EXPECT_EQ(Keys().keyCode, 9);
    EXPECT_STREQ(Keys().scratchpad, "");
    EXPECT_STREQ(panel.GetScratchpadText(), "ALIGN IRS");
}

TEST_F(McduPanelKeys, between_presses_the_key_record_holds_only_the_pilots_entry)
{
    Type("EGLL");
    Scan(LeftKey(1), true);
    EXPECT_STREQ(Keys().scratchpad, "EGLL");
    Scan(LeftKey(1), false);
    // Sent and released: the FMC sees an empty scratchpad again.
    EXPECT_STREQ(Keys().scratchpad, "");
    // A message shown is not an entry.
    PutMessage("ENTER DEST DATA", McduScreenBlock::kMessageAmber);
    panel.RefreshScreen();
    Click(panel.GetArrowKey(0), 0);
    EXPECT_STREQ(Keys().scratchpad, "");
}

TEST_F(McduPanelKeys, a_message_taken_away_leaves_the_pilots_entry)
{
    Type("EGC");
    PutMessage("@", McduScreenBlock::kMessageWhite);
    panel.RefreshScreen();
    EXPECT_STREQ(panel.GetScratchpadText(), "EGC");
    PutMessage("ALIGN IRS", McduScreenBlock::kMessageAmber);
    panel.RefreshScreen();
    PutMessage("@", McduScreenBlock::kMessageWhite);
    panel.RefreshScreen();
    // The message had covered the pilot's entry: taken away, it shows the entry again.
    EXPECT_STREQ(panel.GetScratchpadText(), "EGC");
    EXPECT_FALSE(panel.IsTextReplacedOnType());
    Scan(LeftKey(2), true);
    EXPECT_STREQ(Keys().scratchpad, "EGC");
}

// An entry sent with a line key and answered by a message: the message shows,
// the entry waits behind it and comes back when the message goes.
class McduPanelRefusedEntry : public McduPanelFixture
{
protected:
    // ABC sent with 3L; the page answers on the next scan.
    void SendAndRefuse(const char* answer = "NOT ALLOWED", int scansBefore = 1)
    {
        Type("ABC");
        Scan(LeftKey(3), true);
        ASSERT_STREQ(Keys().scratchpad, "ABC");
        Scan(LeftKey(3), false);
        for (int i = 1; i < scansBefore; ++i) {
            Scan(LeftKey(3), false);
        }
        PutMessage(answer, McduScreenBlock::kMessageWhite);
        panel.RefreshScreen();
        ASSERT_STREQ(panel.GetScratchpadText(), answer);
    }
    void ClrDrawn()
    {
        Scan(panel.GetClrKey(), true);
        Scan(panel.GetClrKey(), false);
    }
};

TEST_F(McduPanelRefusedEntry, clr_takes_the_message_away_and_brings_the_entry_back)
{
    for (const bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "backspace" : "CLR key");
        ASSERT_NO_FATAL_FAILURE(SendAndRefuse());
        EXPECT_TRUE(panel.IsMessageShown());
        EXPECT_STREQ(panel.GetEntryBehindMessage(), "ABC");
        // While the message shows, the FMC sees no entry.
        EXPECT_STREQ(Keys().scratchpad, "");
        if (keyboard) {
            panel.TypeKey('&');
        } else {
            Scan(panel.GetClrKey(), true);
        }
        EXPECT_STREQ(panel.GetScratchpadText(), "ABC");
        EXPECT_FALSE(panel.IsMessageShown());
        EXPECT_TRUE(panel.IsScratchpadShown());
        // The message is cleared in the FMC, no CLR entry is asked for.
        EXPECT_EQ(Keys().messageClearRequest, 1);
        EXPECT_EQ(Keys().clrRequest, 0);
        Scan(panel.GetClrKey(), false);
        EXPECT_STREQ(Keys().scratchpad, "ABC");
        // The entry is the pilot's again: the next CLR takes one character, a line key sends it.
        ClrDrawn();
        EXPECT_STREQ(panel.GetScratchpadText(), "AB");
        Type("C");
        Scan(LeftKey(4), true);
        EXPECT_STREQ(Keys().scratchpad, "ABC");
        Scan(LeftKey(4), false);
        // Accepted this time: the page answers with "@" and nothing comes back.
        PutMessage("@", McduScreenBlock::kMessageWhite);
        panel.RefreshScreen();
        EXPECT_STREQ(panel.GetScratchpadText(), "");
        EXPECT_STREQ(panel.GetEntryBehindMessage(), "");
    }
}

TEST_F(McduPanelRefusedEntry, a_second_message_or_a_page_change_keeps_the_entry)
{
    ASSERT_NO_FATAL_FAILURE(SendAndRefuse("FORMAT ERROR"));
    PutMessage("ALIGN IRS", McduScreenBlock::kMessageAmber);
    panel.RefreshScreen();
    EXPECT_STREQ(panel.GetEntryBehindMessage(), "ABC");
    // A line key under the message sends no entry and keeps the one behind.
    Click(RightKey(2));
    EXPECT_STREQ(panel.GetEntryBehindMessage(), "ABC");
    // A page change takes the message away ("@"): the entry shows again.
    PutMessage("@", McduScreenBlock::kMessageWhite);
    panel.RefreshScreen();
    EXPECT_STREQ(panel.GetScratchpadText(), "ABC");
    EXPECT_FALSE(panel.IsTextReplacedOnType());
}

TEST_F(McduPanelRefusedEntry, typing_over_the_message_starts_a_new_entry)
{
    ASSERT_NO_FATAL_FAILURE(SendAndRefuse());
    Type("X");
    EXPECT_STREQ(panel.GetScratchpadText(), "X");
    EXPECT_STREQ(panel.GetEntryBehindMessage(), "");
    ClrDrawn();
    EXPECT_STREQ(panel.GetScratchpadText(), "");
}

TEST_F(McduPanelRefusedEntry, a_message_that_is_no_answer_to_the_entry_keeps_nothing_behind)
{
    // Later than the page's answer: a message of its own.
    ASSERT_NO_FATAL_FAILURE(SendAndRefuse("ALIGN IRS", CMcduPanel::kAnswerScans + 1));
    EXPECT_STREQ(panel.GetEntryBehindMessage(), "");
    ClrDrawn();
    EXPECT_STREQ(panel.GetScratchpadText(), "");
    // "CLR" shown after a CLR entry is sent brings no text back.
    Scan(panel.GetClrKey(), true);
    Scan(panel.GetClrKey(), false);
    PutMessage("CLR", McduScreenBlock::kMessageWhite);
    panel.RefreshScreen();
    Scan(LeftKey(1), true);
    EXPECT_STREQ(Keys().scratchpad, "CLR");
    Scan(LeftKey(1), false);
    PutMessage("RTA DELETED", McduScreenBlock::kMessageWhite);
    panel.RefreshScreen();
    EXPECT_STREQ(panel.GetEntryBehindMessage(), "");
}

} // namespace
