// The page manager of one side: binding, key edges, page dispatch and return,
// function keys, the mailbox, the lights, the weight factor and the cruise-level
// follow, on a scripted FMC data block. The managers live on the heap: one holds every page.
#include "McduManagerFixture.h"
#include "core/Units.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

using ManagerTest = McduManagerFixture;

// Each case spoils one argument and leaves the rest valid, so the text found in the error belongs
// to that argument.
TEST_F(ManagerTest, binding_refuses_a_bad_side_or_a_missing_part_with_its_text)
{
    struct Case
    {
        int side;
        bool record, route, performance;
        const char* text;
    };
    const Case cases[] = {
        {-1, true, true, true, "Side Less than zero"},
        {3, true, true, true, "Side > CENTER"},
        {0, false, true, true, "Shared Memory pointer is NULL"},
        {0, true, false, true, "Route Manager pointer is NULL"},
        {0, true, true, false, "Performance Manager pointer is NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto owned = std::make_unique<CMcduManagement>();
        CMcduManagement& fresh = *owned;
        // The data block is set even though binding is meant to fail: without it the binding fails
        // for that reason too, as the next test shows.
        fresh.SetFmcSharedData(active.get());
        EXPECT_FALSE(fresh.InitialiseMcduManager(c.record ? record.get() : nullptr,
                                                 c.route ? route.get() : nullptr,
                                                 c.performance ? performance.get() : nullptr, c.side));
        const std::string text = fresh.GetErrorText();
        // A search from the back limited to position 0 can match just there, so this checks that
        // the text starts with the method's name.
        EXPECT_EQ(text.rfind("CMcduManagement::InitialiseMcduManager", 0), 0u) << text;
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }

    auto owned = std::make_unique<CMcduManagement>();
    CMcduManagement& fresh = *owned;
    // The second plan can be refused on a manager that was never bound, and each refusal replaces
    // the previous error text.
    EXPECT_FALSE(fresh.InitialiseSecFltPlan(nullptr, performance.get()));
    EXPECT_NE(std::strstr(fresh.GetErrorText(), "CMcduManagement::InitialiseSecFltPlan"), nullptr);
    EXPECT_NE(std::strstr(fresh.GetErrorText(), "2nd Flt Plan Route Manager pointer is NULL"), nullptr);
    EXPECT_FALSE(fresh.InitialiseSecFltPlan(route.get(), nullptr));
    EXPECT_NE(std::strstr(fresh.GetErrorText(), "2nd Flt Plan Performance Manager pointer is NULL"), nullptr);
}

TEST_F(ManagerTest, binding_without_the_fmc_data_fails_with_the_pages_text)
{
    auto owned = std::make_unique<CMcduManagement>();
    CMcduManagement& fresh = *owned;
    // SetFmcSharedData is deliberately left out. It has to come before InitialiseMcduManager,
    // because the pages are bound to the data block during that call.
    EXPECT_FALSE(fresh.InitialiseMcduManager(record.get(), route.get(), performance.get(), 0));
    EXPECT_NE(std::strstr(fresh.GetErrorText(), "FMC Shared pointer NULL"), nullptr) << fresh.GetErrorText();
}

TEST_F(ManagerTest, the_status_page_is_shown_after_binding)
{
    // The page is already selected by the binding itself; the step that follows draws it and
    // publishes its id in the data block.
    EXPECT_EQ(manager->GetCurrentPageId(), kTop);
    Step();
    EXPECT_EQ(Text(0), "        A330-200        ");
    EXPECT_EQ(active->DisplayedPageId[0], kTop);
}

TEST_F(ManagerTest, a_function_key_held_over_many_steps_selects_its_page_once_and_again_after_a_release)
{
    Keys().functionKey = kMcduMenuKey;
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), kMenu);
    // Puts the status page back behind the held key's back. If the key were acted on again, one of
    // the ten steps would return to the menu.
    manager->SetCurrentPageId(kTop);
    Step(10);
    EXPECT_EQ(manager->GetCurrentPageId(), kTop) << "a held function key is not new";
    Keys().functionKey = 0;
    Step();
    Keys().functionKey = kMcduMenuKey;
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), kMenu);
}

TEST_F(ManagerTest, a_held_line_select_key_reaches_the_page_once)
{
    Step();
    Keys().keyCode = k3L; // swaps the database periods on the status page
    // An even number of steps on purpose: with a swap in each of them the eight swaps would cancel
    // out and the periods would be back where they started.
    Step(8);
    Keys().keyCode = 0;
    Step();
    EXPECT_EQ(Text(6).substr(2, 15), std::string(CTopPage::GetPeriodText(0))) << "one swap only";
}

TEST_F(ManagerTest, the_function_key_wins_over_the_page_result_after_the_page_acted_on_its_key)
{
    Step();
    // Kept from before the key press, so the periods can be compared once the status page is shown
    // again.
    const std::string second = Text(6);
    Keys().keyCode = k3L;
    Keys().functionKey = kMcduMenuKey;
    // Both keys are new in this one step. The page handles its key first and the function key then
    // decides which page comes next, so the swap happens although the page is left at once.
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), kMenu);
    // Both keys are released for a step, as the manager reacts to a change and would not see the
    // next press as new.
    Keys().keyCode = 0;
    Keys().functionKey = 0;
    Step();
    PressKey(k1L);
    EXPECT_EQ(manager->GetCurrentPageId(), kTop);
    EXPECT_NE(Text(6), second) << "the status page swapped its periods in the step of the function key";

    Show(kMenu);
    // The two keys ask for different pages here: the link would give the status page, and the
    // function key has to override it.
    Keys().keyCode = k1L; // the menu's link to the status page
    Keys().functionKey = kProgKey;
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), 4);
}

TEST_F(ManagerTest, a_result_of_1_returns_to_the_page_shown_before_the_last_change)
{
    PressFunctionKey(kMcduMenuKey);
    PressKey(k1R);
    ASSERT_EQ(manager->GetCurrentPageId(), kInDevelopment);
    // A page change stores the page being left as the return page. Going back is a change as well,
    // so the two ids trade places and repeated returns alternate between the same two pages.
    EXPECT_EQ(manager->GetReturnPageId(), kMenu);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kMenu);
    EXPECT_EQ(manager->GetReturnPageId(), kInDevelopment);
    PressKey(k6R); // RETURN> of the menu: back again
    EXPECT_EQ(manager->GetCurrentPageId(), kInDevelopment);
}

TEST_F(ManagerTest, clr_acceptance_follows_the_clr_column_of_the_dispatched_id)
{
    const struct
    {
        int id;
        bool accepted;
    } cases[] = {{0, false},  {4, true},  {12, false}, {18, true},  {26, true},   {44, true}, {53, false},
                 {68, false}, {78, true}, {97, false}, {103, true}, {120, false}, {-3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts from the opposite of the expected value, so a manager that never writes the flag
        // fails in every case. The ids 120 and -3 lie outside the page list and must read as not
        // accepting.
        active->ClrAccepted[0] = !c.accepted;
        Show(c.id);
        EXPECT_EQ(active->ClrAccepted[0], c.accepted);
    }
}

// The pages that accept CLR with an empty scratchpad, of the page list; every
// other id, with a page or without, does not.
TEST_F(ManagerTest, each_page_id_accepts_clr_as_its_page_in_the_page_list)
{
    const int clrPages[] = {4,  18, 19, 21, 22, 23, 25, 26, 44, 50, 51,  61,  62,  63,
                            64, 73, 78, 86, 87, 88, 90, 91, 93, 94, 95, 101, 102, 103};
    for (int id = 0; id < McduPageId::kCount; ++id) {
        SCOPED_TRACE(id);
        const bool accepted = std::find(std::begin(clrPages), std::end(clrPages), id) != std::end(clrPages);
        active->ClrAccepted[0] = !accepted;
        Show(id);
        EXPECT_EQ(active->ClrAccepted[0], accepted);
    }
}

TEST_F(ManagerTest, ids_without_a_page_show_the_test_pattern_and_stay)
{
    for (int id : {5, 7, 8, 68, 120, -1}) {
        SCOPED_TRACE(id);
        // Wipes the screen before each id, or the pattern left by the previous one would pass for
        // a new one. The cast to void* states that raw bytes are meant, and the size stops at the
        // part of the block that may be cleared.
        std::memset(static_cast<void*>(&Screen()), 0, McduScreenBlock::kClearedSize);
        Show(id);
        // One more step shows that an id without a page is kept and drawn again, with no fallback
        // to another page.
        Step();
        EXPECT_EQ(manager->GetCurrentPageId(), id);
        EXPECT_EQ(Line(1), "0---  above line 1 ----3|wwwwwwwwwwwwwwwwwwwwwwww");
        EXPECT_EQ(Line(2), "<12345678 LSK 1 6789012>|WWWWWWWWWWWWWWWWWWWWWWWW");
        EXPECT_EQ(Text(12), "<XXXXXXXX LSK 6 XXXXXXX>");
    }
}

// Every id from 0 to 103 shows a page of its own, but for the ids without one;
// the secondary plan's pages show the test pattern until that plan is bound.
TEST_F(ManagerTest, every_page_id_shows_its_page_and_the_secondary_pages_wait_for_their_plan)
{
    const std::string pattern = "<12345678 LSK 1 6789012>";
    // Clears the screen, selects the id and looks for one line of the pattern. Without the
    // clearing, a page that leaves row 2 alone would still show the pattern of the id before it.
    auto showsPattern = [&](int id) {
        std::memset(static_cast<void*>(&Screen()), 0, McduScreenBlock::kClearedSize);
        Show(id);
        return Text(2) == pattern;
    };
    const int withoutPage[] = {1, 5, 6, 7, 8, 68};
    for (int id = 0; id < McduPageId::kCount; ++id) {
        SCOPED_TRACE(id);
        const bool hasPage =
            std::find(std::begin(withoutPage), std::end(withoutPage), id) == std::end(withoutPage);
        // This pass uses the fixture's manager, which has the secondary plan bound, so the
        // secondary ids must show pages here too.
        EXPECT_EQ(showsPattern(id), !hasPage);
    }

    const int secondaryIds[] = {37, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85,  86,  87,  88,
                                89, 90, 91, 92, 93, 94, 95, 96, 98, 99, 100, 101, 102, 103};
    // A new manager takes the fixture's place, bound to the active plan alone:
    // InitialiseSecFltPlan is not called. The order is the data block, then the binding, then the
    // key record.
    manager = std::make_unique<CMcduManagement>();
    manager->SetFmcSharedData(active.get());
    ASSERT_TRUE(manager->InitialiseMcduManager(record.get(), route.get(), performance.get(), side));
    manager->SetKeyRecord(side, &Keys());
    for (int id : secondaryIds) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(showsPattern(id));
        // The id stays selected although its page can't be shown yet.
        EXPECT_EQ(manager->GetCurrentPageId(), id);
    }
    // An active-plan page beside them is shown.
    EXPECT_FALSE(showsPattern(McduPageId::kInitA));
}

TEST_F(ManagerTest, a_pending_message_reaches_the_mailbox_and_the_taken_flag_empties_it)
{
    FmcMessageSlot& slot = active->MessageSlot[0];
    BoundedCopy(slot.text, "NOT ALLOWED", static_cast<int>(sizeof slot.text));
    slot.colour = 1;
    slot.pending = true;
    Step();
    EXPECT_STREQ(Screen().mailbox, "NOT ALLOWED");
    EXPECT_EQ(Screen().mailboxColour, 1);
    // Copying the message to the mailbox frees the slot, so pending means waiting to be shown and
    // not being shown.
    EXPECT_FALSE(slot.pending);

    // The panel took it and keeps the flag for five key scans; a message that comes meanwhile
    // (here the scratchpad clear) waits for the flag to drop.
    Keys().messageTaken = 1;
    // The slot is filled while the taken flag is up. The flag empties the mailbox first, and the
    // waiting text must neither be shown now nor get lost.
    BoundedCopy(slot.text, "@", static_cast<int>(sizeof slot.text));
    slot.colour = 0;
    slot.pending = true;
    Step();
    EXPECT_STREQ(Screen().mailbox, "");
    // Twenty steps with the flag held: the message waits on the flag itself and not on a number of
    // steps.
    Step(19);
    EXPECT_STREQ(Screen().mailbox, "");
    EXPECT_TRUE(slot.pending);
    Keys().messageTaken = 0;
    Step();
    EXPECT_STREQ(Screen().mailbox, "@");
    EXPECT_FALSE(slot.pending);
    // The mailbox still holds @ and the panel has not taken it. A new message replaces it without
    // waiting, because just the taken flag holds messages back.
    BoundedCopy(slot.text, "CHECK WEIGHT", static_cast<int>(sizeof slot.text));
    slot.colour = 2;
    slot.pending = true;
    Step();
    EXPECT_STREQ(Screen().mailbox, "CHECK WEIGHT");
    EXPECT_EQ(Screen().mailboxColour, 2);
}

TEST_F(ManagerTest, the_scratchpad_is_copied_into_the_fmc_data_and_the_slew_request_into_the_screen)
{
    // 24 characters, the full width of a screen line, so a copy that drops the last one is
    // noticed.
    BoundedCopy(Keys().scratchpad, "ABCDEFGHIJKLMNOPQRSTUVWX", McduKeyRecord::kScratchpadSize);
    // Both the request and the screen start as set. The status page doesn't ask for the arrows, so
    // clearing the request before the dispatch must leave the screen's flag at 0.
    active->SlewArrowRequest[0] = true;
    Screen().slewArrows = 1;
    Step();
    EXPECT_STREQ(active->ScratchpadText, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(Screen().slewArrows, 0) << "the request is cleared before each dispatch";
}

TEST_F(ManagerTest, the_weight_factor_follows_the_kilogram_option)
{
    record->options.weightsInKilograms = 1;
    Step();
    EXPECT_DOUBLE_EQ(CMcduBasePage::PageData().weightFactor, 1.0);
    record->options.weightsInKilograms = 0;
    Step();
    EXPECT_DOUBLE_EQ(CMcduBasePage::PageData().weightFactor, Units::kPoundsPerKilogramLegacy);
}

TEST_F(ManagerTest, the_fits_set_the_process_wide_fit_and_weight_limits)
{
    // One object for the whole process: the fits below are applied in turn to the same limits, and
    // a value that a fit doesn't write remains from the fit before it.
    McduPageData& data = CMcduBasePage::PageData();
    manager->SetA320Fit(12);
    EXPECT_EQ(data.aircraftFit, 12);
    EXPECT_DOUBLE_EQ(data.weightLimits.fuelMax, 14.0);
    EXPECT_DOUBLE_EQ(data.weightLimits.taxiFuelMax, 9.0);
    EXPECT_DOUBLE_EQ(data.weightLimits.routeReserveMax, 10.0);
    manager->SetA320Fit(11);
    EXPECT_DOUBLE_EQ(data.weightLimits.taxiFuelMax, 4.082331329719976);
    manager->SetA320Fit(13);
    EXPECT_DOUBLE_EQ(data.weightLimits.taxiFuelMax, 4.490564462691974);
    EXPECT_DOUBLE_EQ(data.weightLimits.grossWeightMax, 99.9);
    manager->SetA340Fit(5);
    EXPECT_EQ(data.aircraftFit, 5);
    EXPECT_DOUBLE_EQ(data.weightLimits.zfwMax, 1234124.0);
    EXPECT_DOUBLE_EQ(data.weightLimits.grossWeightMin, 8.0);
    // Fit 12 had set 10.0, so the 11.0 still found here was left by a later A320 fit. This makes
    // the result depend on the order of the calls above.
    EXPECT_DOUBLE_EQ(data.weightLimits.routeReserveMax, 11.0) << "the A340 fits keep the route reserve";
    manager->SetA330Fit(8);
    EXPECT_EQ(data.aircraftFit, 8);
    EXPECT_DOUBLE_EQ(data.weightLimits.zfwMax, 182.0);
    EXPECT_DOUBLE_EQ(data.weightLimits.fuelMin, 5.0);
    EXPECT_DOUBLE_EQ(data.weightLimits.grossWeightMax, 251.0);
}

TEST_F(ManagerTest, the_side_word_lights_the_bottom_light_on_the_atsu_in_development_comm_and_test_pages)
{
    // Id 8 has no page and shows the test pattern, yet it lights the lamp like the others: the
    // word follows the id and not the page drawn.
    for (int id : {8, 9, 11, 13}) {
        Show(id);
        EXPECT_EQ(Screen().annunciators[0], 2) << id;
    }
    Show(kMenu);
    EXPECT_EQ(Screen().annunciators[0], 0);
    active->LightHold = true;
    // The word is set to a value the manager would not write for page 11, which would be 2, so an
    // unchanged 3 proves that the hold works.
    Screen().annunciators[0] = 3;
    Show(11);
    EXPECT_EQ(Screen().annunciators[0], 3) << "the light hold leaves the word alone";
}

TEST_F(ManagerTest, a_not_in_data_base_light_goes_out_with_the_message_or_the_page)
{
    Step();
    Screen().annunciators[1] = 1; // as a page's NOT IN DATA BASE message sets it
    // The side 0 manager must leave this second word alone while the message stands, so it has to
    // survive ordinary steps.
    Step(3);
    EXPECT_EQ(Screen().annunciators[1], 1);

    Keys().messageClearRequest = 1;
    Step();
    EXPECT_EQ(Screen().annunciators[1], 0) << "CLR cleared the message";
    // The request is dropped before the light is set again, or it would clear the light itself and
    // hide the effect of the page change.
    Keys().messageClearRequest = 0;

    Screen().annunciators[1] = 1;
    Step();
    PressFunctionKey(kMcduMenuKey);
    EXPECT_EQ(Screen().annunciators[1], 0) << "the page changed";
}

TEST_F(ManagerTest, on_side_1_the_manager_writes_the_right_word_itself)
{
    Bind(1);
    Step();
    // For side 1 the same word is the manager's own side word. A value set from outside is
    // therefore overwritten in the next step, where the side 0 manager would have kept it.
    Screen().annunciators[1] = 1;
    Step();
    EXPECT_EQ(Screen().annunciators[1], 0);
    Show(11);
    EXPECT_EQ(Screen().annunciators[1], 2);
    EXPECT_EQ(Screen().annunciators[0], 0);
}

TEST_F(ManagerTest, a_reset_request_is_taken_by_the_manager_of_its_side_only)
{
    Bind(1);
    active->ResetPagesRequest[0] = true;
    active->ResetPagesRequest[1] = true;
    // A visible trace of the reset: the counter belongs to the pages' shared data and returns to 0
    // when the pages are reset.
    CMcduBasePage::PageData().pilotWaypointCounters[0] = 7;
    Step();
    EXPECT_FALSE(active->ResetPagesRequest[1]);
    EXPECT_TRUE(active->ResetPagesRequest[0]) << "side 0's request waits for side 0's manager";
    EXPECT_EQ(CMcduBasePage::PageData().pilotWaypointCounters[0], 0) << "the pages were reset";
}

TEST_F(ManagerTest, clear_init_data_clears_the_init_a_entries)
{
    active->CompanyRoute.entered = active->FromTo.entered = active->AltnRoute.entered = true;
    active->AltnEntry.entered = active->FlightNumber.entered = active->CostIndex.entered = true;
    active->InitLatitude.entered = active->InitLongitude.entered = true;
    active->Tropo.entered = active->CruiseFlightLevel.entered = active->FromToAccepted = true;
    active->ArrivalPageSelector = 3;
    // The limit of 5 is four letters and the terminator. ORIG is no entry flag and has to survive
    // the clearing.
    BoundedCopy(active->ORIG, "EGLL", 5);
    manager->ClearInitData();
    EXPECT_FALSE(active->CompanyRoute.entered || active->FromTo.entered || active->AltnRoute.entered);
    EXPECT_FALSE(active->AltnEntry.entered || active->FlightNumber.entered || active->CostIndex.entered);
    EXPECT_FALSE(active->InitLatitude.entered || active->InitLongitude.entered || active->Tropo.entered);
    EXPECT_FALSE(active->CruiseFlightLevel.entered || active->FromToAccepted);
    EXPECT_EQ(active->ArrivalPageSelector, 0);
    EXPECT_STREQ(active->ORIG, "EGLL");
}

// The second manager is never bound, and still reads what the first one wrote, because the
// counters live in the shared page data. Each index gets its own value, 10 + i, so mixed-up
// indices would show.
TEST_F(ManagerTest, the_name_counters_are_the_pages_process_wide_counters)
{
    for (int i = 0; i < McduManagerInterface::kNameCounterCount; ++i)
        manager->SetNameCounter(i, 10 + i);
    auto otherOwned = std::make_unique<CMcduManagement>();
    CMcduManagement& other = *otherOwned;
    for (int i = 0; i < McduManagerInterface::kNameCounterCount; ++i)
        EXPECT_EQ(other.GetNameCounter(i), 10 + i);
}

} // namespace
