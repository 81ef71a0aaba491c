/*
 * Checks the base class of the MCDU pages against blocks held in memory, without a page manager. A
 * small derived page exposes the protected key tables, and one step of it stores the scratchpad
 * and passes a key through them, giving back the page to show next. The fixture binds such a page
 * to side 0, so the tests read results from the shared data, the display record or the error text.
 * Key handling keeps a latch between steps, so a test that presses twice puts a step with key 0
 * between. The pilot waypoint counters and the previous page id outlive a page object, so the
 * tests that touch them leave them at zero.
 */
#include "mcdu/CMcduBasePage.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "navdata/CAirportManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The two ids differ, so the result of a step tells a followed link from staying on the page.
constexpr int kOwnPage = 20;
constexpr int kLinkedPage = 33;

// A page with the base class's tables opened up for the tests.
class TablePage : public CMcduBasePage
{
public:
    // The field types are held by row and column: keys 1 to 6 are the left column, 7 to 12 the
    // right. Key 9 gives row 2, column 1. There is no range check, and key 0 would give row -1, so
    // callers pass 1 to 12 only.
    void SetField(int key, int fieldType)
    {
        if (key <= 6) {
            m_fieldTypes[key - 1][0] = fieldType;
        } else {
            m_fieldTypes[key - 7][1] = fieldType;
        }
    }
    // The table refers to the caller's entry, so that entry has to live until the last press that
    // uses it.
    void SetEntry(int key, LskEntry entry) { m_entryTable[key] = entry; }
    void SetLink(int key, int page) { m_linkTable[key] = page; }
    void EnableLink(int key, bool on) { m_enable[key] = on; }
    // Link and entry flags share one array, with the entry flags starting at the offset. The entry
    // flags are on after Initialise, as the parsing tests rely on without setting them.
    void EnableEntry(int key, bool on) { m_enable[kEntryEnableBase + key] = on; }

    // One step of the page pattern for the key.
    int Press(int key, const char* scratchpad)
    {
        // The scratchpad is stored first because the table step reads it from the page and not
        // from an argument.
        SetScratchpad(scratchpad);
        return ProcessLskEntryTable(key, m_entryTable, m_linkTable, kOwnPage);
    }
};

class BasePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The help buffer belongs to the fixture; the shared data holds just a pointer to it,
        // which is null until set here.
        data->HelpText = &help;
        ASSERT_TRUE(page.Initialise(record.get(), 0, data.get())) << page.GetErrorText();
    }

    std::string Error() { return page.GetErrorText(); }
    // The text a page message put into the side's queue request or slot.
    std::string RequestText() { return data->MessageRequest[0].text; }

    // Members are destroyed in reverse order, so the page goes before the record and data it is
    // bound to. make_unique also zeroes both blocks, which the tests take as their starting state.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<FmcSharedData> data = std::make_unique<FmcSharedData>();
    FmcHelpText help{};
    TablePage page;
};

TEST(BasePageBinding, refuses_in_the_order_of_its_checks)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    auto data = std::make_unique<FmcSharedData>();
    CNavAidManager navAids;
    CAirportManager airports;
    CRunwayManager runways;
    auto route = std::make_unique<CRouteManager>();
    auto performance = std::make_unique<CPerformanceManager>();
    // The second member marks the secondary plan. It is true here so that IsSecondary can show
    // whether a binding was taken over: a refused one must still report false.
    const PageBinding full{0,         true,     data.get(),  &navAids,
                           &airports, &runways, route.get(), performance.get()};

    struct Case
    {
        const char* name;
        PageBinding binding;
        bool withRecord;
        const char* error;
        // Null where the error text carries no offending value.
        const char* value;
    };
    // Works on a copy of the full binding, so each case departs from it in the one member its
    // lambda changes.
    auto with = [&](auto change) {
        PageBinding binding = full;
        change(binding);
        return binding;
    };
    // The third case has two faults at once, side 3 and no record. It expects the side error,
    // which fixes the side check ahead of the record check.
    const Case cases[] = {
        {"negative side", with([](PageBinding& b) { b.side = -1; }), true, "Side Negative ", ">-1<"},
        {"side 3", with([](PageBinding& b) { b.side = 3; }), true, "Side Invalide ", ">3<"},
        {"side before record", with([](PageBinding& b) { b.side = 3; }), false, "Side Invalide ", ">3<"},
        {"no record", full, false, "Shared Memory is NULL", nullptr},
        {"no data", with([](PageBinding& b) { b.fmcData = nullptr; }), true, "FMC Shared pointer NULL",
         nullptr},
        {"no navaids", with([](PageBinding& b) { b.navAids = nullptr; }), true, "Nav Aid Manager ptr is NULL",
         nullptr},
        {"no airports", with([](PageBinding& b) { b.airports = nullptr; }), true,
         "Airport Manager ptr is NULL", nullptr},
        {"no runways", with([](PageBinding& b) { b.runways = nullptr; }), true, "Runway Manager ptr is NULL",
         nullptr},
        {"no route", with([](PageBinding& b) { b.route = nullptr; }), true, "Route Manager ptr is NULL",
         nullptr},
        {"no performance", with([](PageBinding& b) { b.performance = nullptr; }), true,
         "Performance Manager ptr is NULL", nullptr},
        // Side 2 is a valid side, but the message queue serves sides 0 and 1 only.
        {"centre side", with([](PageBinding& b) { b.side = 2; }), true, "Type1 Message Init Failure",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page per case, so a refusal is seen on an object that was never bound.
        CMcduBasePage page;
        EXPECT_FALSE(page.Initialise(c.withRecord ? record.get() : nullptr, c.binding));
        const std::string error = page.GetErrorText();
        EXPECT_NE(error.find("CMcduBasePage::Initialise"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Searching a string for a null pointer is undefined, hence the test first.
        if (c.value) {
            EXPECT_NE(error.find(c.value), std::string::npos) << error;
        }
        EXPECT_FALSE(page.IsSecondary());
        // Still unbound: a screen write fails.
        McduTextRecord text{};
        EXPECT_FALSE(page.SendText(text));
    }

    CMcduBasePage page;
    ASSERT_TRUE(page.Initialise(record.get(), full)) << page.GetErrorText();
    EXPECT_TRUE(page.IsSecondary());
    EXPECT_EQ(page.GetSide(), 0);

    // The short forms leave managers out. A manager passed as null is refused, while the
    // three-argument form binds without any.
    CMcduBasePage short1;
    EXPECT_FALSE(short1.Initialise(record.get(), 1, data.get(), nullptr));
    EXPECT_NE(std::string(short1.GetErrorText()).find("Nav Aid Manager ptr is NULL"), std::string::npos);
    CMcduBasePage short2;
    EXPECT_FALSE(short2.Initialise(record.get(), 3, data.get()));
    EXPECT_NE(std::string(short2.GetErrorText()).find("Side Invalide "), std::string::npos);
    // The same object that was just refused for side 3 accepts side 1, so a failed Initialise does
    // not block a later one.
    EXPECT_TRUE(short2.Initialise(record.get(), 1, data.get()));
    EXPECT_EQ(short2.GetSide(), 1);
}

// Type 7 needs both its link flag and its entry flag, type 8 ignores the link flag, and link 0
// means no link for either. Keys 13 to 16 have no field type and go by the link flag alone.
TEST_F(BasePage, follows_links_by_field_type_and_enable_flags)
{
    struct Case
    {
        const char* name;
        int key;
        int fieldType;
        int link;
        bool linkEnabled;
        bool entryEnabled;
        int expected;
    };
    const Case cases[] = {
        {"type 7 enabled", 3, CMcduBasePage::kFieldLink, kLinkedPage, true, true, kLinkedPage},
        {"type 7 link flag off", 3, CMcduBasePage::kFieldLink, kLinkedPage, false, true, kOwnPage},
        {"type 7 entry flag off", 9, CMcduBasePage::kFieldLink, kLinkedPage, true, false, kOwnPage},
        {"type 8 link flag off", 9, CMcduBasePage::kFieldLinkAlways, kLinkedPage, false, true, kLinkedPage},
        {"type 8 without link", 9, CMcduBasePage::kFieldLinkAlways, 0, true, true, kOwnPage},
        {"type 7 without link", 4, CMcduBasePage::kFieldLink, 0, true, true, kOwnPage},
        {"text field with a link", 2, CMcduBasePage::kFieldText, kLinkedPage, true, true, kOwnPage},
        {"slew up", 13, CMcduBasePage::kFieldNone, kLinkedPage, true, false, kLinkedPage},
        {"next page", 16, CMcduBasePage::kFieldNone, kLinkedPage, true, false, kLinkedPage},
        {"previous page link flag off", 15, CMcduBasePage::kFieldNone, kLinkedPage, false, true, kOwnPage},
        {"slew down without link", 14, CMcduBasePage::kFieldNone, 0, true, true, kOwnPage},
        {"unknown key", 17, CMcduBasePage::kFieldLinkAlways, 0, true, true, kOwnPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page per case keeps table settings and the key latch from carrying over; the first
        // two cases both press key 3.
        TablePage table;
        ASSERT_TRUE(table.Initialise(record.get(), 0, data.get()));
        if (c.key >= 1 && c.key <= 12) {
            table.SetField(c.key, c.fieldType);
        }
        // The bounds keep the set-up inside the link table and the entry flags, since the cases go
        // up to key 17.
        if (c.key < CMcduBasePage::kLinkKeys) {
            table.SetLink(c.key, c.link);
            table.EnableLink(c.key, c.linkEnabled);
            if (c.key < CMcduBasePage::kEntryKeys) {
                table.EnableEntry(c.key, c.entryEnabled);
            }
        }
        EXPECT_EQ(table.Press(c.key, ""), c.expected);
    }
}

// A key stays down over many steps, so parsing is latched on its first one. ABC is stored, XYZ on
// the held key is ignored, and after a step with key 0 the same XYZ goes in.
TEST_F(BasePage, a_held_key_parses_its_entry_once)
{
    FmcTextEntry entry{};
    page.SetField(1, CMcduBasePage::kFieldText);
    page.SetEntry(1, &entry);
    EXPECT_EQ(page.Press(1, "ABC"), kOwnPage);
    EXPECT_STREQ(entry.text, "ABC");
    EXPECT_TRUE(entry.entered);
    EXPECT_TRUE(entry.changed);

    // Still held, with another scratchpad: nothing more is stored.
    page.Press(1, "XYZ");
    EXPECT_STREQ(entry.text, "ABC");

    // A step without a key releases the latch.
    page.Press(0, "");
    page.Press(1, "XYZ");
    EXPECT_STREQ(entry.text, "XYZ");
}

TEST_F(BasePage, an_entry_flag_that_is_off_parses_nothing)
{
    FmcTextEntry entry{};
    page.SetField(8, CMcduBasePage::kFieldText);
    page.SetEntry(8, &entry);
    page.EnableEntry(8, false);
    EXPECT_EQ(page.Press(8, "ABC"), kOwnPage);
    EXPECT_FALSE(entry.entered);
    EXPECT_STREQ(entry.text, "");
}

TEST_F(BasePage, an_empty_scratchpad_copies_a_text_entry_up_and_leaves_numbers_alone)
{
    // The entries start as entered but not changed, so a store made by mistake would show in the
    // changed flag.
    FmcTextEntry text{true, false, "EGLL/LFPG"};
    FmcIntEntry integer{true, false, 250};
    FmcDoubleEntry decimal{true, false, 1.5};
    page.SetField(1, CMcduBasePage::kFieldText);
    page.SetEntry(1, &text);
    page.SetField(2, CMcduBasePage::kFieldInteger);
    page.SetEntry(2, &integer);
    page.SetField(3, CMcduBasePage::kFieldDecimal);
    page.SetEntry(3, &decimal);

    page.Press(1, "");
    EXPECT_EQ(RequestText(), "EGLL/LFPG");
    // Copying an entry up for editing does not count as a change to it.
    EXPECT_FALSE(text.changed);

    // Removes the text left by key 1, so the snapshot starts from an empty request.
    std::memset(&data->MessageRequest[0], 0, sizeof data->MessageRequest[0]);
    const FmcSharedData before = *data;
    // Releases the latch; without it the next key could be ignored as held, and the test would
    // pass for the wrong reason.
    page.Press(0, "");
    page.Press(2, "");
    page.Press(0, "");
    page.Press(3, "");
    // Comparing the whole block catches a write anywhere in it, not just in the request.
    EXPECT_EQ(std::memcmp(&before, data.get(), sizeof before), 0);
    EXPECT_EQ(integer.value, 250);
    EXPECT_FALSE(integer.changed);
    EXPECT_EQ(decimal.value, 1.5);
    EXPECT_FALSE(decimal.changed);
}

// No scratchpad is set here. Select needs none to mark its entry, and the ident field takes the
// empty scratchpad as a wish to see its valid entry.
TEST_F(BasePage, select_sets_the_valid_byte_and_an_ident_field_copies_a_valid_entry_up)
{
    FmcIntEntry select{};
    FmcTextEntry ident{true, false, "BNN"};
    page.SetField(7, CMcduBasePage::kFieldSelect);
    page.SetEntry(7, &select);
    page.SetField(12, CMcduBasePage::kFieldIdent);
    page.SetEntry(12, &ident);
    EXPECT_EQ(page.ProcessLskEntry(7, &select), CMcduBasePage::kFieldSelect);
    EXPECT_TRUE(select.entered);
    page.ProcessLskEntry(0, {});
    EXPECT_EQ(page.ProcessLskEntry(12, &ident), CMcduBasePage::kFieldIdent);
    EXPECT_EQ(RequestText(), "BNN");
}

// The base class only reports this type and leaves the entry unparsed even with text waiting, so
// the derived page has to handle the key itself.
TEST_F(BasePage, the_own_field_type_is_returned_without_a_change)
{
    FmcTextEntry entry{};
    page.SetField(5, CMcduBasePage::kFieldOwn);
    page.SetScratchpad("KJFK");
    EXPECT_EQ(page.ProcessLskEntry(5, &entry), CMcduBasePage::kFieldOwn);
    EXPECT_FALSE(entry.entered);
    EXPECT_EQ(page.ProcessLskEntry(0, &entry), CMcduBasePage::kFieldNone);
}

TEST_F(BasePage, a_decimal_store_without_an_entry_is_an_error)
{
    page.SetScratchpad("1.5");
    // The cast gives the null pointer the decimal entry's type, which a bare nullptr lacks.
    EXPECT_FALSE(page.UpdateFmcSharedInterface(static_cast<FmcDoubleEntry*>(nullptr)));
    EXPECT_NE(Error().find("CMcduBasePage::UpdateFmcSharedInterface"), std::string::npos) << Error();
    EXPECT_NE(Error().find("Argument invalid Pointer"), std::string::npos) << Error();
}

// IsClr ignores blanks anywhere, while the scratchpad test wants exactly CLR. Both are
// case-sensitive, and IsClr answers false for null.
TEST_F(BasePage, clr_tests_tell_blanks_apart)
{
    struct Case
    {
        const char* text;
        bool isClr;
        bool isScratchpadClr;
    };
    const Case cases[] = {
        {"CLR", true, true},    {" CLR ", true, false}, {"C L R", true, false},
        {"CLR1", false, false}, {"clr", false, false},  {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page.SetScratchpad(c.text);
        EXPECT_EQ(McduTextFunctions::IsClr(c.text), c.isClr);
        EXPECT_EQ(page.IsScratchpadClr(), c.isScratchpadClr);
    }
    EXPECT_FALSE(McduTextFunctions::IsClr(nullptr));
}

TEST_F(BasePage, the_scratchpad_copy_is_bounded_and_cleared_with_clear_set)
{
    // Thirty characters go in and 25 stay, so the copy ends at Y.
    page.SetScratchpad("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    EXPECT_EQ(std::string(page.GetScratchpadRecord().text), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_TRUE(page.GetScratchpadRecord().hasText);
    data->ClearSet[0] = true;
    data->ClearSet[1] = true;
    page.ClearScratchpad();
    EXPECT_FALSE(data->ClearSet[0]);
    // Clearing touches the flag of the page's own side only; the other side's stays set.
    EXPECT_TRUE(data->ClearSet[1]);
    EXPECT_FALSE(page.GetScratchpadRecord().hasText);
    EXPECT_STREQ(page.GetScratchpadRecord().text, "");
}

TEST_F(BasePage, not_in_data_base_is_cut_to_24_characters_and_lights_the_top_right_lamp)
{
    page.ShowNotInDataBase("WAYPOINTXYZ");
    // The full message would be 11 + 17 = 28 characters. The cut at 24 drops BASE and keeps the
    // blank before it.
    EXPECT_EQ(RequestText(), "WAYPOINTXYZ NOT IN DATA ");
    EXPECT_EQ(record->mcduFms.mcduScreens[0].annunciators[1], 1);
    EXPECT_EQ(record->mcduFms.mcduScreens[0].annunciators[0], 0);
    page.ClearAnnunciator(1);
    EXPECT_EQ(record->mcduFms.mcduScreens[0].annunciators[1], 0);
}

TEST_F(BasePage, standard_messages_raise_their_queue_conditions)
{
    page.ShowFormatError();
    EXPECT_TRUE(data->MessageRequest[0].formatError);
    page.ShowNotAllowed();
    EXPECT_TRUE(data->MessageRequest[0].notAllowed);
    // A standard text raises its own condition in the request, just as the dedicated calls do.
    page.ShowMessage("ENTRY OUT OF RANGE", 0);
    EXPECT_TRUE(data->MessageRequest[0].entryOutOfRange);
    page.SetScratchpadMessage("CLR");
    // This call writes the side's message slot directly instead of its request. A reset leaves "@"
    // there, not an empty text.
    EXPECT_STREQ(data->MessageSlot[0].text, "CLR");
    page.ResetMessage();
    EXPECT_STREQ(data->MessageSlot[0].text, "@");
}

TEST_F(BasePage, help_texts_are_bounded_and_flagged)
{
    page.SendHelpMessagef("Steps are %d", 20);
    EXPECT_STREQ(help.text, "Steps are 20");
    EXPECT_TRUE(help.shown);
    const std::string longText(700, 'H');
    page.SendHelpMessage(longText.c_str());
    // The 700 characters are cut to 499, and the earlier help text is replaced, not extended.
    EXPECT_EQ(std::string(help.text), std::string(499, 'H'));

    data->HelpText = nullptr;
    page.SendHelpMessage("nowhere"); // no buffer: nothing happens
}

TEST_F(BasePage, the_busy_flag_and_the_previous_page_are_kept)
{
    // The side comes from the argument: the page is bound to side 0, yet screen 1 becomes busy.
    page.SetMcduDisplayFlag(1, 1);
    EXPECT_EQ(record->mcduFms.mcduScreens[1].busy, 1);
    EXPECT_EQ(record->mcduFms.mcduScreens[0].busy, 0);
    page.SetMcduDisplayFlag(2, 1); // no block for the centre side

    CMcduBasePage::SetPreviousPageId(42);
    CMcduBasePage other;
    // The id is shared by all pages, so even one that was never initialised reads it.
    EXPECT_EQ(other.GetPreviousPageId(), 42);
    CMcduBasePage::SetPreviousPageId(0);
}

TEST_F(BasePage, the_base_reset_clears_the_pilot_waypoint_counters)
{
    // A reference to the shared array itself; a copy would still hold 3 and 20 after the reset.
    // Setting the first and last counters shows that the reset covers both ends.
    int(&counters)[4] = CMcduBasePage::PageData().pilotWaypointCounters;
    counters[0] = 3;
    counters[3] = 20;
    page.ResetPage();
    for (int counter : counters) {
        EXPECT_EQ(counter, 0);
    }
}

} // namespace
