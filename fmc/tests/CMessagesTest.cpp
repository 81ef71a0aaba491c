/*
 * Drives CMessages one FMC cycle at a time and checks its queue, the message slot it writes and
 * the state kept in MessageList. DoMessages works through its conditions in a round of nine calls,
 * so the tests count calls to know when a condition has been looked at. Page instances only post
 * requests into FmcSharedData; the FMC's instance for the same side queues them and shows the head
 * of the queue through MessageSlot. The tests play the other parties themselves: they write
 * ScratchpadText as the pilot would and drop the pending flag as the panel side would. MessageList
 * and Type1Showing are shared between instances, so suppression and countdowns must be restored
 * between tests.
 */
#include "fmc/CMessages.h"

#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPhaseClimb = 3;
constexpr int kPhaseCruise = 4;

// Binds one instance to side 0 over a fresh data block. The tests change the block's inputs, run
// cycles through Call or Evaluate, then look at the queue and the slot.
class MessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // MessageList outlives each test, so a suppressed flag or a half-run countdown would leak
        // into the next one. It is restored before the binding here and again in TearDown, which
        // also protects tests outside this fixture.
        RestoreMessageList();
        ASSERT_TRUE(m_fmc.InitialiseMcduManager(m_record.get(), m_data.get(), 0)) << m_fmc.GetErrorText();
    }
    void TearDown() override { RestoreMessageList(); }

    // Runs FMC cycles until the given condition step has been evaluated n more times.
    void Evaluate(int step, int n)
    {
        // Counts visits to one step, not calls. On a fresh fixture Evaluate(1, 1) makes one call,
        // Evaluate(0, 1) makes nine, and Evaluate(3, 101) makes 3 + 100 * 9 = 903. A step outside
        // 0 to 8 would never be met and the loop would not end.
        for (int done = 0; done < n;) {
            if (Call() == step)
                ++done;
        }
    }

    // One FMC cycle; the step it evaluated.
    int Call()
    {
        m_fmc.DoMessages();
        // The step is worked out from the fixture's own count: the first call gives 1, the eighth
        // 8 and the ninth 0. A direct m_fmc.DoMessages() is not counted here, so a test that uses
        // it must not rely on Evaluate afterwards.
        return ++m_calls % 9;
    }

    // The scratchpad just emptied: a condition message waits the panel's answer time, then shows.
    void CallThroughTheEntryWait()
    {
        // The slot must stay quiet for kAfterEntrySteps - 1 calls; the call after the loop is the
        // one expected to show the message. A failed ASSERT leaves only this helper, so the
        // calling test still runs on. Slot(0).pending must be false on entry, or the first check
        // fails.
        for (int i = 1; i < CMessages::kAfterEntrySteps; ++i) {
            Call();
            ASSERT_FALSE(Slot(0).pending) << "call " << i;
        }
        Call();
    }

    std::vector<std::string> QueuedTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < m_fmc.GetQueueCount(); ++i)
            texts.emplace_back(m_fmc.GetQueueEntry(i).text);
        return texts;
    }

    bool IsQueued(MessageIndex message) const
    {
        // Compares the address of the list record, not the text, so it still finds a message whose
        // queued text has been changed. Free texts and other entries are told apart from it the
        // same way.
        for (int i = 0; i < m_fmc.GetQueueCount(); ++i) {
            if (m_fmc.GetQueueEntry(i).record == &MessageList[message])
                return true;
        }
        return false;
    }

    const FmcMessageSlot& Slot(int side) const { return m_data->MessageSlot[side]; }
    // The MCDU manager hands the slot to the panel.
    void Slot0Taken() { m_data->MessageSlot[0].pending = false; }

    std::unique_ptr<GenericSimSharedMemory> m_record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<FmcSharedData> m_data = std::make_unique<FmcSharedData>();
    // Declared after the two blocks it is bound to, so it is destroyed before them.
    CMessages m_fmc;
    int m_calls = 0;
};

TEST(MessagesBinding, refuses_a_wrong_side_or_a_missing_pointer_and_binds_nothing)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    auto data = std::make_unique<FmcSharedData>();
    const struct
    {
        GenericSimSharedMemory* record;
        FmcSharedData* data;
        int side;
        const char* error;
    } cases[] = {
        {record.get(), data.get(), -1, "Side Less than zero"},
        {record.get(), data.get(), 2, "Side > CENTER"},
        {record.get(), data.get(), 3, "Side > CENTER"},
        {nullptr, data.get(), 0, "Shared Memory pointer is NULL"},
        {record.get(), nullptr, 1, "Route Page data pointer is NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A new instance for each case, so IsBound() cannot be true from an earlier binding. The
        // error text has two lines: the name of the operation, then the reason.
        CMessages messages;
        EXPECT_FALSE(messages.InitialiseMcduManager(c.record, c.data, c.side));
        EXPECT_FALSE(messages.IsBound());
        EXPECT_STREQ(messages.GetErrorText(),
                     (std::string("CMessages::InitialiseMcduManager\n") + c.error).c_str());
    }
}

TEST(MessagesBinding, a_centre_side_writes_nothing_into_the_block)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    auto before = std::make_unique<FmcSharedData>();
    auto data = std::make_unique<FmcSharedData>();
    CMessages centre;
    ASSERT_FALSE(centre.InitialiseMcduManager(record.get(), data.get(), 2));
    centre.SetMessage("FORMAT ERROR", 0);
    centre.SetMessage("HELLO");
    centre.SetMessage("CLR");
    centre.ReSetMessage();
    // Twenty calls cover more than two full rounds of nine, so each step gets its chance to write.
    for (int i = 0; i < 20; ++i)
        centre.DoMessages();
    // Compares the whole block byte by byte, which catches a write to any field on either side. It
    // relies on two newly made blocks starting with the same bytes.
    EXPECT_EQ(std::memcmp(before.get(), data.get(), sizeof(FmcSharedData)), 0);
}

TEST_F(MessagesTest, a_delayed_message_comes_back_at_the_tenth_true_evaluation_after_removal)
{
    m_data->FmsInputs.groundSpeed = 5.0f; // no IRS in NAV: A/C POSITION INVALID, delay 10
    // The first true evaluation queues the message at once; the delay of 10 applies only after it
    // has been removed.
    Evaluate(0, 1);
    ASSERT_TRUE(IsQueued(MSG_AC_POSITION_INVALID));
    EXPECT_STREQ(Slot(0).text, "A/C POSITION INVALID");
    EXPECT_EQ(Slot(0).colour, kMessageAmber);

    m_data->FmsInputs.groundSpeed = 0.0f;
    Evaluate(0, 1);
    ASSERT_EQ(m_fmc.GetQueueCount(), 0);
    // When the last queued message goes, the slot is given the text "@" and not an empty string.
    EXPECT_STREQ(Slot(0).text, "@");

    // False evaluations do not count.
    Evaluate(0, 3);
    m_data->FmsInputs.groundSpeed = 5.0f;
    // Nine true evaluations follow the removal and the message is still away; the tenth brings it
    // back. Had the three false ones above counted, it would have returned at the seventh.
    Evaluate(0, 9);
    EXPECT_FALSE(IsQueued(MSG_AC_POSITION_INVALID));
    Evaluate(0, 1);
    EXPECT_TRUE(IsQueued(MSG_AC_POSITION_INVALID));
}

TEST_F(MessagesTest, a_full_queue_refuses_a_sixth_message_until_one_leaves)
{
    m_data->FmsInputs.groundSpeed = 5.0f;
    Evaluate(0, 1);
    m_fmc.SetMessage("FORMAT ERROR", 0);
    m_fmc.SetMessage("ENTRY OUT OF RANGE", 0);
    m_fmc.SetMessage("NOT ALLOWED", 0);
    m_fmc.SetMessage("CHECK ALTN");
    // Each of the four requests has its own place in the block, so one call can collect them all.
    // With A/C POSITION INVALID already queued, that makes five and the queue is full.
    Call();
    // Aligning does not put the IRS in NAV, so A/C POSITION INVALID keeps its cause and its place
    // while ALIGN IRS asks for one.
    m_data->FmsInputs.irs[1].align = true;
    Evaluate(1, 1);
    // The pages' answers go ahead of the condition message, in their own order.
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"FORMAT ERROR", "ENTRY OUT OF RANGE", "NOT ALLOWED",
                                                       "CHECK ALTN", "A/C POSITION INVALID"}));
    Evaluate(1, 3);
    EXPECT_FALSE(IsQueued(MSG_ALIGN_IRS));

    m_fmc.SendClrPressedNow();
    EXPECT_EQ(m_fmc.GetQueueCount(), 4);
    // The refused message is not lost: its condition is still true, so the next evaluation of step
    // 1 tries again and finds the place CLR has freed. It goes to the end, index 4.
    Evaluate(1, 1);
    EXPECT_EQ(m_fmc.GetQueueCount(), 5);
    EXPECT_STREQ(m_fmc.GetQueueEntry(4).text, "ALIGN IRS");
}

TEST_F(MessagesTest, clr_suppresses_align_irs_for_good_while_check_gw_returns)
{
    m_data->FmsInputs.fmsPhase = kPhaseClimb;
    m_data->FmsInputs.irs[0].align = true;
    m_data->GW_NOW = 180000.0;
    // The two weights differ by 8000, above the 7000 that CHECK GW tolerates.
    m_data->FmsInputs.grossWeight = 188000.0;
    // Long enough for CHECK GW's countdown (delay 100) to have run down.
    Evaluate(3, 101);
    ASSERT_EQ(QueuedTexts(), (std::vector<std::string>{"ALIGN IRS", "CHECK GW"}));
    EXPECT_STREQ(Slot(0).text, "ALIGN IRS");

    // CLR removes the head and shows the next message in the same call, without waiting for a
    // DoMessages.
    m_fmc.SendClrPressedNow();
    EXPECT_STREQ(Slot(0).text, "CHECK GW");
    EXPECT_TRUE(Slot(0).pending);
    m_fmc.SendClrPressedNow();
    EXPECT_EQ(m_fmc.GetQueueCount(), 0);
    EXPECT_STREQ(Slot(0).text, "@");

    // One evaluation is enough because CLR leaves the countdown run down. RemoveMessage would have
    // set it back to 100, and the message would have stayed away much longer.
    Evaluate(3, 1);
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"CHECK GW"});
    EXPECT_STREQ(Slot(0).text, "CHECK GW");
    Evaluate(1, 50);
    EXPECT_FALSE(IsQueued(MSG_ALIGN_IRS));

    // Another side and an instance bound afresh share the suppression.
    CMessages other;
    ASSERT_TRUE(other.InitialiseMcduManager(m_record.get(), m_data.get(), 1));
    // Thirty calls take the other instance through its nine steps at least three times, with the
    // IRS still aligning. The suppressed flag lives in the shared MessageList record and not in
    // the instance, which is why it holds here too.
    for (int i = 0; i < 30; ++i)
        other.DoMessages();
    for (int i = 0; i < other.GetQueueCount(); ++i)
        EXPECT_NE(other.GetQueueEntry(i).record, &MessageList[MSG_ALIGN_IRS]);
}

TEST_F(MessagesTest, clr_over_a_type_one_message_leaves_the_queue)
{
    m_fmc.SetMessage("NOT ALLOWED", 0);
    m_fmc.DoMessages();
    ASSERT_EQ(m_fmc.GetQueueCount(), 1);
    std::strcpy(m_data->ScratchpadText, "INVALID ENTRY");
    // A text with a colour that matches none of the known page answers goes straight to the slot
    // and sets Type1Showing. While that flag is up, CLR belongs to this text and the queued NOT
    // ALLOWED must survive it.
    m_fmc.SetMessage("INVALID ENTRY", kMessageAmber);
    EXPECT_TRUE(Type1Showing);
    m_fmc.SendClrPressedNow();
    EXPECT_EQ(m_fmc.GetQueueCount(), 1);

    // The scratchpad emptied: the queue may be cleared again.
    m_data->ScratchpadText[0] = '\0';
    // The flag drops only when a cycle sees the empty scratchpad; emptying the text alone does not
    // release CLR for the queue.
    m_fmc.DoMessages();
    EXPECT_FALSE(Type1Showing);
    m_fmc.SendClrPressedNow();
    EXPECT_EQ(m_fmc.GetQueueCount(), 0);
}

TEST_F(MessagesTest, a_message_typed_over_is_shown_again_once_the_scratchpad_is_empty)
{
    m_data->FmsInputs.irs[0].align = true;
    Evaluate(1, 1);
    ASSERT_STREQ(Slot(0).text, "ALIGN IRS");
    // Without this the flag from the first showing would still be up, and the checks below could
    // not tell a new write from the old one.
    Slot0Taken();

    // The pilot types over it: nothing new is written while the entry stands.
    std::strcpy(m_data->ScratchpadText, "EGCC");
    for (int i = 0; i < 20; ++i)
        Call();
    EXPECT_FALSE(Slot(0).pending);

    // Sent or cleared: the message still queued is shown again.
    m_data->ScratchpadText[0] = '\0';
    CallThroughTheEntryWait();
    EXPECT_TRUE(Slot(0).pending);
    EXPECT_STREQ(Slot(0).text, "ALIGN IRS");
    Slot0Taken();
    // Shown again once and not repeatedly: after the panel takes it, two more rounds leave the
    // slot alone although the message is still queued.
    for (int i = 0; i < 20; ++i)
        Call();
    EXPECT_FALSE(Slot(0).pending);
}

TEST_F(MessagesTest, a_message_queued_while_the_pilot_types_waits_for_the_entry)
{
    std::strcpy(m_data->ScratchpadText, "EG");
    m_data->FmsInputs.irs[0].align = true;
    // Typing holds back the showing but not the queueing: the message enters the queue on time and
    // only the slot waits.
    Evaluate(1, 1);
    ASSERT_EQ(QueuedTexts(), std::vector<std::string>{"ALIGN IRS"});
    EXPECT_FALSE(Slot(0).pending);
    m_data->ScratchpadText[0] = '\0';
    CallThroughTheEntryWait();
    EXPECT_TRUE(Slot(0).pending);
    EXPECT_STREQ(Slot(0).text, "ALIGN IRS");
}

// CLR over the pilot's entry edits the entry: a message behind it, typed over or
// queued while the pilot typed, stays queued (ALIGN IRS is not suppressed) and
// shows once the scratchpad is empty; CLR then takes it away.
TEST_F(MessagesTest, clr_over_an_entry_leaves_the_message_waiting_behind_it)
{
    for (const bool typedOver : {true, false}) {
        SCOPED_TRACE(typedOver ? "typed over" : "queued while typing");
        // The second pass starts from a used fixture. The list is restored because the first pass
        // ended with ALIGN IRS suppressed, and the call with an empty scratchpad lets the block
        // see that the former entry is gone.
        RestoreMessageList();
        m_fmc.ClearQueue();
        m_data->ScratchpadText[0] = '\0';
        Call();
        Slot0Taken();
        if (!typedOver)
            std::strcpy(m_data->ScratchpadText, "EGC");
        m_data->FmsInputs.irs[0].align = true;
        Evaluate(1, 1);
        ASSERT_EQ(QueuedTexts(), std::vector<std::string>{"ALIGN IRS"});
        // Typed over, the message reached the slot before the entry; queued while typing, it has
        // not been written at all. From here on both passes must behave alike.
        EXPECT_EQ(Slot(0).pending, typedOver);
        Slot0Taken();
        std::strcpy(m_data->ScratchpadText, "EGC");
        Call();

        m_fmc.SendClrPressedNow();
        EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"ALIGN IRS"});
        EXPECT_FALSE(MessageList[MSG_ALIGN_IRS].suppressed);
        // The test shortens the entry itself, as the panel would on CLR: EGC becomes EG.
        // SendClrPressedNow does not edit ScratchpadText.
        std::strcpy(m_data->ScratchpadText, "EG");
        Call();
        m_fmc.SendClrPressedNow();
        EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"ALIGN IRS"});

        m_data->ScratchpadText[0] = '\0';
        CallThroughTheEntryWait();
        ASSERT_TRUE(Slot(0).pending);
        EXPECT_STREQ(Slot(0).text, "ALIGN IRS");
        Slot0Taken();
        m_fmc.SendClrPressedNow();
        EXPECT_TRUE(QueuedTexts().empty());
        EXPECT_TRUE(MessageList[MSG_ALIGN_IRS].suppressed);
        // Otherwise the first call of the next pass, which falls on step 1, would queue ALIGN IRS
        // before that pass has set its scratchpad.
        m_data->FmsInputs.irs[0].align = false;
    }
}

TEST_F(MessagesTest, a_refusal_of_the_entry_sent_is_shown_over_it_and_ahead_of_older_messages)
{
    // ALIGN IRS shown, then typed over: the pilot sends BNN, which stays in the key record.
    m_data->FmsInputs.irs[0].align = true;
    Evaluate(1, 1);
    ASSERT_STREQ(Slot(0).text, "ALIGN IRS");
    Slot0Taken();
    std::strcpy(m_data->ScratchpadText, "BNN");
    Call();

    // A second instance on the same side and block, as a page has. It shares no queue with m_fmc,
    // so its refusal can reach the queue only through the request flags in the block.
    CMessages page;
    ASSERT_TRUE(page.InitialiseMcduManager(m_record.get(), m_data.get(), 0));
    for (int refusal = 0; refusal < 2; ++refusal) {
        SCOPED_TRACE(refusal);
        page.SetMessage("NOT ALLOWED", 0);
        Call();
        ASSERT_TRUE(Slot(0).pending);
        EXPECT_STREQ(Slot(0).text, "NOT ALLOWED");
        // On the second pass NOT ALLOWED is still queued from the first. The repeated refusal adds
        // no second entry, yet it is written to the slot again so that the pilot sees an answer to
        // each attempt.
        EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"NOT ALLOWED", "ALIGN IRS"}));
        Slot0Taken();
        for (int i = 0; i < 20; ++i)
            Call();
        EXPECT_FALSE(Slot(0).pending);
    }

    // While the answer shows, the key record holds no entry.
    m_data->ScratchpadText[0] = '\0';
    for (int i = 0; i < 20; ++i) {
        Call();
        // Takes the slot after each call, so nothing written during these cycles can pass for a
        // showing after CLR.
        Slot0Taken();
    }

    // CLR takes the answer away before the block sees the entry come back with it:
    // ALIGN IRS waits for the entry.
    m_fmc.SendClrPressedNow();
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"ALIGN IRS"});
    // In the CLR test above the next message appears at once; here it must not, because the entry
    // is about to come back to the scratchpad and would be covered.
    EXPECT_FALSE(Slot(0).pending);
    std::strcpy(m_data->ScratchpadText, "BNN");
    for (int i = 0; i < 20; ++i)
        Call();
    EXPECT_FALSE(Slot(0).pending);
    m_data->ScratchpadText[0] = '\0';
    CallThroughTheEntryWait();
    EXPECT_TRUE(Slot(0).pending);
    EXPECT_STREQ(Slot(0).text, "ALIGN IRS");
}

TEST_F(MessagesTest, format_error_from_a_side_one_page_is_queued_on_side_one)
{
    CMessages fmcSide1;
    ASSERT_TRUE(fmcSide1.InitialiseMcduManager(m_record.get(), m_data.get(), 1));
    CMessages page;
    ASSERT_TRUE(page.InitialiseMcduManager(m_record.get(), m_data.get(), 1));

    // The amber given here is ignored: the request carries no colour, and the message later shows
    // in the white of its own list record. The page itself writes neither the slot nor
    // Type1Showing.
    page.SetMessage("FORMAT ERROR", kMessageAmber);
    EXPECT_FALSE(Slot(1).pending);
    EXPECT_FALSE(Type1Showing);

    // The side 0 instance runs first to prove that it leaves side 1's request alone. Had it
    // consumed the flag, the side 1 instance would find nothing to queue.
    m_fmc.DoMessages();
    EXPECT_EQ(m_fmc.GetQueueCount(), 0);
    fmcSide1.DoMessages();
    ASSERT_EQ(fmcSide1.GetQueueCount(), 1);
    EXPECT_STREQ(Slot(1).text, "FORMAT ERROR");
    EXPECT_EQ(Slot(1).colour, kMessageWhite);
    EXPECT_TRUE(Slot(1).pending);
    EXPECT_FALSE(Slot(0).pending);
    // The flag is taken down once queued, so one refusal gives one message.
    EXPECT_FALSE(m_data->MessageRequest[1].formatError);
}

TEST_F(MessagesTest, set_message_routes_each_text)
{
    const struct
    {
        const char* text;
        int colour;       // -1: the form without a colour
        const char* slot; // null: slot untouched
        bool type1;
        bool formatError, outOfRange, notAllowed, freeText;
    } cases[] = {
        {"CLR", -1, "CLR", false, false, false, false, false},
        {" C L R ", -1, " C L R ", false, false, false, false, false},
        {"CHECK ALTN", -1, nullptr, false, false, false, false, true},
        {"FORMAT  ERROR", 0, nullptr, false, true, false, false, false},
        {"OUT OF RANGE", 1, nullptr, false, false, true, false, false},
        {"ENTRY OUT OF RANGE", 1, nullptr, false, false, true, false, false},
        {"NOT ALLOWED", 0, nullptr, false, false, false, true, false},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 1, "ABCDEFGHIJKLMNOPQRSTUVWX", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No DoMessages runs on this block, so the request flags stay up and can be checked
        // directly.
        auto data = std::make_unique<FmcSharedData>();
        CMessages page;
        ASSERT_TRUE(page.InitialiseMcduManager(m_record.get(), data.get(), 1));
        // This flag is not part of the data block, so a fresh block does not reset it between
        // cases.
        Type1Showing = false;
        if (c.colour < 0)
            page.SetMessage(c.text);
        else
            page.SetMessage(c.text, c.colour);
        const FmcMessageSlot& slot = data->MessageSlot[1];
        EXPECT_EQ(slot.pending, c.slot != nullptr);
        if (c.slot) {
            EXPECT_STREQ(slot.text, c.slot);
            EXPECT_EQ(slot.colour, c.colour < 0 ? kMessageWhite : c.colour);
        }
        EXPECT_EQ(Type1Showing, c.type1);
        const FmcMessageRequest& request = data->MessageRequest[1];
        EXPECT_EQ(request.formatError, c.formatError);
        EXPECT_EQ(request.entryOutOfRange, c.outOfRange);
        EXPECT_EQ(request.notAllowed, c.notAllowed);
        EXPECT_EQ(request.freeText, c.freeText);
        EXPECT_FALSE(data->MessageSlot[0].pending);
    }
}

TEST_F(MessagesTest, cruise_level_entries_against_the_maximum)
{
    const struct
    {
        const char* entry;
        int flightLevel;
        int maxFlightLevel;
        int phase;
        std::vector<std::string> queued;
    } cases[] = {
        {"FL350", 350, 330, kPhaseCruise, {"NEW CRZ ALT FL350", "CRZ FL ABOVE MAX FL"}},
        {"FL330", 330, 330, kPhaseCruise, {"NEW CRZ ALT FL330"}},
        {"FL350", 350, 0, kPhaseClimb, {"NEW CRZ ALT FL350"}},
        {"FL350", 350, 330, 0, {}},
        {"FL350", 350, 330, 8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " phase " + std::to_string(c.phase));
        RestoreMessageList();
        auto data = std::make_unique<FmcSharedData>();
        CMessages fmc;
        ASSERT_TRUE(fmc.InitialiseMcduManager(m_record.get(), data.get(), 0));
        data->FmsInputs.fmsPhase = c.phase;
        data->MaxFlightLevel = c.maxFlightLevel;
        // A negative distance keeps ENTER DEST DATA out of the cruise cases, where a distance of 0
        // would be within its range.
        data->DestinationDistance = -1.0;
        std::strcpy(data->CruiseFlightLevel.text, c.entry);
        // The level counts hundreds of feet: FL350 is 350 * 100 = 35000 feet, scaled by kFoot to
        // the unit of the block.
        data->CruiseAltitude = c.flightLevel * 100 * Units::kFoot;
        for (int i = 0; i < 5; ++i)
            fmc.DoMessages();
        std::vector<std::string> texts;
        for (int i = 0; i < fmc.GetQueueCount(); ++i)
            texts.emplace_back(fmc.GetQueueEntry(i).text);
        EXPECT_EQ(texts, c.queued);
        // Seen once: no second report of the same level.
        while (fmc.GetQueueCount() > 0)
            fmc.RemoveOneMessage();
        for (int i = 0; i < 9; ++i)
            fmc.DoMessages();
        EXPECT_EQ(fmc.GetQueueCount(), 0);
    }
}

// A second level entered while the first one's NEW CRZ ALT is still queued, shown or not: the
// message names the level entered last, and the one shown is written again with it.
TEST_F(MessagesTest, a_new_cruise_level_while_its_message_is_queued_renames_the_message)
{
    m_data->FmsInputs.fmsPhase = kPhaseCruise;
    m_data->DestinationDistance = -1.0;
    const auto enter = [&](const char* entry, int flightLevel) {
        std::strcpy(m_data->CruiseFlightLevel.text, entry);
        m_data->CruiseAltitude = flightLevel * 100 * Units::kFoot;
        // One full round, so the step that notices the new level is met wherever the count stands.
        for (int i = 0; i < 9; ++i)
            Call();
    };
    enter("FL290", 290);
    ASSERT_EQ(QueuedTexts(), std::vector<std::string>{"NEW CRZ ALT FL290"});
    ASSERT_STREQ(Slot(0).text, "NEW CRZ ALT FL290");
    Slot0Taken();
    enter("FL310", 310);
    // The queue still holds one entry: the second level changes its text in place and raises the
    // slot again, although FL290 had already been taken by the panel.
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"NEW CRZ ALT FL310"});
    EXPECT_TRUE(Slot(0).pending);
    EXPECT_STREQ(Slot(0).text, "NEW CRZ ALT FL310");
    // Behind an entry the pilot types, it waits with the new text.
    Slot0Taken();
    std::strcpy(m_data->ScratchpadText, "KJFK");
    enter("FL330", 330);
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"NEW CRZ ALT FL330"});
    EXPECT_FALSE(Slot(0).pending);
}

TEST_F(MessagesTest, removing_the_middle_of_five_keeps_the_order)
{
    const MessageIndex queued[] = {MSG_ALIGN_IRS, MSG_CABIN_RATE_EXCEEDED, MSG_CHECK_GW,
                                   MSG_CHECK_TAKEOFF_DATA, MSG_ENTER_DEST_DATA};
    for (MessageIndex m : queued)
        m_fmc.AddMessage(MessageList[m]);
    ASSERT_EQ(m_fmc.GetQueueCount(), 5);
    // An odd value that removal must overwrite: the countdown is expected back at the message's
    // delay of 100.
    MessageList[MSG_CHECK_GW].countdown = -7;

    m_fmc.RemoveMessage(MessageList[MSG_CHECK_GW]);
    ASSERT_EQ(m_fmc.GetQueueCount(), 4);
    const MessageIndex left[] = {MSG_ALIGN_IRS, MSG_CABIN_RATE_EXCEEDED, MSG_CHECK_TAKEOFF_DATA,
                                 MSG_ENTER_DEST_DATA};
    for (int i = 0; i < 4; ++i) {
        const MessageQueueEntry& entry = m_fmc.GetQueueEntry(i);
        const MessageRecord& record = MessageList[left[i]];
        EXPECT_STREQ(entry.text, record.text);
        EXPECT_EQ(entry.colour, record.colour);
        EXPECT_EQ(entry.id, record.id);
        // Text, colour, id and record pointer must move up together. An entry with the text of one
        // message and the record of another would make CLR or RemoveMessage act on the wrong one.
        EXPECT_EQ(entry.record, &record);
    }
    // The place freed at the end is cleared, with id -1 and an empty text, and can still be read
    // although it lies beyond the count.
    EXPECT_EQ(m_fmc.GetQueueEntry(4).id, -1);
    EXPECT_STREQ(m_fmc.GetQueueEntry(4).text, "");
    EXPECT_EQ(MessageList[MSG_CHECK_GW].countdown, 100);

    // Not queued: nothing happens.
    m_fmc.RemoveMessage(MessageList[MSG_CHECK_GW]);
    EXPECT_EQ(m_fmc.GetQueueCount(), 4);
}

TEST_F(MessagesTest, free_texts_one_at_a_time)
{
    m_fmc.SetMessage("FIRST TEXT");
    m_fmc.SetMessage("SECOND TEXT");
    // The block has room for one waiting free text, so SECOND TEXT replaces FIRST TEXT before any
    // cycle has seen it.
    m_fmc.DoMessages();
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"SECOND TEXT"});

    m_fmc.SetMessage("THIRD TEXT");
    m_fmc.DoMessages();
    // While one free text is queued the next stays behind as a request. It is not dropped: it
    // enters the queue on the first cycle after CLR has removed the other.
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"SECOND TEXT"});
    m_fmc.SendClrPressedNow();
    m_fmc.DoMessages();
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"THIRD TEXT"});
    EXPECT_STREQ(Slot(0).text, "THIRD TEXT");
}

TEST_F(MessagesTest, an_unprintable_head_is_not_shown_until_it_leaves)
{
    m_fmc.SetMessage("A|B");
    m_fmc.SetMessage("NOT ALLOWED", 0);
    m_fmc.DoMessages();
    ASSERT_EQ(QueuedTexts(), (std::vector<std::string>{"NOT ALLOWED", "A|B"}));
    m_fmc.SendClrPressedNow();
    // NOT ALLOWED has left the queue, but the slot still carries its text because the new head,
    // "A|B", is not written. The slot gets no "@" either, since the queue is not empty.
    EXPECT_STREQ(Slot(0).text, "NOT ALLOWED");
    // Blanked by hand so that any write by the next cycle would be seen.
    std::strcpy(m_data->MessageSlot[0].text, "");
    m_fmc.DoMessages();
    EXPECT_STREQ(Slot(0).text, "");
    m_fmc.SetMessage("ENTRY OUT OF RANGE", 0);
    m_fmc.DoMessages();
    m_fmc.SendClrPressedNow();
    EXPECT_STREQ(Slot(0).text, "ENTRY OUT OF RANGE");
}

// A message condition with the state that raises it or a neighbouring state that does not.
struct ConditionCase
{
    const char* name;
    MessageIndex message;
    // Runs after the binding, since some cases set flags on the instance and not in the block.
    std::function<void(FmcSharedData&, CMessages&)> setup;
    // The expected outcome for the named message only; others that the same state raises are not
    // looked at.
    bool queued;
};

const ConditionCase kConditionCases[] = {
    {"position invalid with one IRS in NAV", MSG_AC_POSITION_INVALID,
     [](FmcSharedData& d, CMessages&) {
         // The speed alone would raise the message; a single IRS in NAV, whichever it is, holds it
         // back.
         d.FmsInputs.groundSpeed = 5.0f;
         d.FmsInputs.irs[2].navigation = true;
     },
     false},
    {"align IRS on INIT A", MSG_ALIGN_IRS,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.irs[2].align = true;
         d.DisplayedPageId[0] = 2;
     },
     false},
    {"align IRS on ROUTE SELECTION", MSG_ALIGN_IRS,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.irs[2].align = true;
         d.DisplayedPageId[0] = 46;
     },
     false},
    {"check GW in preflight", MSG_CHECK_GW,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 1;
         d.GW_NOW = 10000.0;
     },
     false},
    {"check GW without performance data", MSG_CHECK_GW,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 3;
         d.GW_NOW = 10000.0;
         d.PredictionsUnavailable = true;
     },
     false},
    {"check GW at 7000 kg", MSG_CHECK_GW,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 3;
         // With grossWeight at 0 the difference is exactly 7000, which is still accepted. The next
         // case reaches 7001 with the weights the other way round, so the sign of the difference
         // does not matter.
         d.GW_NOW = 7000.0;
     },
     false},
    {"check GW above 7000 kg", MSG_CHECK_GW,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 3;
         d.FmsInputs.grossWeight = 7001.0;
     },
     true},
    {"MCDU MENU shown", MSG_SELECT_DESIRED_SYSTEM,
     [](FmcSharedData& d, CMessages&) { d.DisplayedPageId[0] = 12; }, true},
    {"MCDU MENU on the other side", MSG_SELECT_DESIRED_SYSTEM,
     [](FmcSharedData& d, CMessages&) { d.DisplayedPageId[1] = 12; }, false},
    {"destination data missing in cruise", MSG_ENTER_DEST_DATA,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 4;
         d.DestinationDistance = 333288.0;
     },
     true},
    {"destination data beyond 180 NM", MSG_ENTER_DEST_DATA,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 4;
         // One more than the case before, so the limit lies between 333288 and 333289. That is
         // slightly short of 180 * 1852 = 333360, and a limit computed that way would make this
         // case fail.
         d.DestinationDistance = 333289.0;
     },
     false},
    {"destination data entered", MSG_ENTER_DEST_DATA,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 4;
         d.DestinationDistance = 1000.0;
         // The QNH alone is enough to keep the message away; the other approach data may still be
         // missing.
         d.ApproachQnh.entered = true;
     },
     false},
    {"destination data in descent", MSG_ENTER_DEST_DATA,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 5;
         d.DestinationDistance = 1000.0;
     },
     false},
    {"climb speed limit exceeded", MSG_SPD_LIM_EXCEEDED,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 3;
         d.ClimbSpeedLimit = {128.6, 3048.0};
         // The limit is 128.6 m/s below 3048 m. The margin of 150 ft is 45.72 m, so the check ends
         // at about 3002.3 m: 3000 is still below it, while 3010 in the next case is not.
         d.FmsInputs.standardAltitude = 3000.0f;
         d.FmsInputs.calibratedAirspeed = 134.0f;
     },
     true},
    {"climb speed limit within 150 ft of its altitude", MSG_SPD_LIM_EXCEEDED,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 3;
         d.ClimbSpeedLimit = {128.6, 3048.0};
         d.FmsInputs.standardAltitude = 3010.0f;
         d.FmsInputs.calibratedAirspeed = 134.0f;
     },
     false},
    {"descent limit in climb is not the limit", MSG_SPD_LIM_EXCEEDED,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 3;
         d.ClimbSpeedLimit = {200.0, 3048.0};
         d.DescentSpeedLimit = {128.6, 3048.0};
         // Exceeds the descent limit but stays well under the climb limit of 200, so a check that
         // picked the wrong limit for the phase would raise the message.
         d.FmsInputs.calibratedAirspeed = 134.0f;
     },
     false},
    {"speed within 10 kt of the limit", MSG_SPD_LIM_EXCEEDED,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 5;
         d.DescentSpeedLimit = {128.6, 3048.0};
         // 133.7 - 128.6 = 5.1 m/s, just inside the 10 kt margin of about 5.14 m/s. The 134.0 of
         // the climb case gives 5.4 and is outside it.
         d.FmsInputs.calibratedAirspeed = 133.7f;
     },
     false},
    {"discontinuity in 29 s", MSG_LAT_DISCONT_AHEAD,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 4;
         d.NextIsDiscontinuity = true;
         d.TimeToWaypoint = 29.0;
     },
     true},
    {"discontinuity in 31 s", MSG_LAT_DISCONT_AHEAD,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 4;
         d.NextIsDiscontinuity = true;
         d.TimeToWaypoint = 31.0;
     },
     false},
    {"discontinuity on the ground", MSG_LAT_DISCONT_AHEAD,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 1;
         d.NextIsDiscontinuity = true;
         d.TimeToWaypoint = 1.0;
     },
     false},
    {"engines started without weights", MSG_INITIALIZE_WEIGHTS,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 2;
         // Only the block fuel is set and the zero fuel weight stays 0; the fuel flow stands for
         // running engines. The next case sets both weights and stays silent.
         d.PerfBlockFuel = 5000.0;
         d.FmsInputs.totalFuelFlow = 2.0f;
     },
     true},
    {"engines started with weights", MSG_INITIALIZE_WEIGHTS,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 2;
         d.ZfwOutput = d.PerfBlockFuel = 5000.0;
         d.FmsInputs.totalFuelFlow = 2.0f;
     },
     false},
    {"step deleted", MSG_STEP_DELETED, [](FmcSharedData& d, CMessages&) { d.StepDeleted = true; }, true},
    {"FROM/TO entered after a climb", MSG_RESET_IRS_TO_NAV,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 3;
         d.FromTo.entered = true;
         d.FmsInputs.irs[0].navigation = d.FmsInputs.irs[1].navigation = true;
     },
     true},
    {"FROM/TO entered with IRS 2 not in NAV", MSG_RESET_IRS_TO_NAV,
     [](FmcSharedData& d, CMessages&) {
         d.FmsInputs.fmsPhase = 3;
         d.FromTo.entered = true;
         // Indices start at 0, so IRS 2 is irs[1]. The third unit in NAV does not make up for it:
         // the first two are the ones that count.
         d.FmsInputs.irs[0].navigation = d.FmsInputs.irs[2].navigation = true;
     },
     false},
    {"FROM/TO entered before any climb", MSG_RESET_IRS_TO_NAV,
     [](FmcSharedData& d, CMessages&) {
         // The phase is cruise from the first cycle, so this instance has never seen a climb. The
         // message depends on that memory and not on the present phase alone.
         d.FmsInputs.fmsPhase = 4;
         d.FromTo.entered = true;
         d.FmsInputs.irs[0].navigation = d.FmsInputs.irs[1].navigation = true;
     },
     false},
    {"more drag", MSG_MORE_DRAG,
     [](FmcSharedData&, CMessages& m) { m.SetSpeedMessageFlags(true, false, false, false); }, true},
    {"set hold speed", MSG_SET_HOLD_SPD,
     [](FmcSharedData&, CMessages& m) { m.SetSpeedMessageFlags(false, true, true, true); }, true},
};

// Each condition with the state that raises it and a neighbouring state that does not.
TEST(MessageConditions, raise_their_message_only_when_their_test_holds)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    for (const ConditionCase& c : kConditionCases) {
        SCOPED_TRACE(c.name);
        RestoreMessageList();
        auto data = std::make_unique<FmcSharedData>();
        // Set before the setup so that cases about the destination can replace it.
        data->DestinationDistance = -1.0;
        CMessages fmc;
        ASSERT_TRUE(fmc.InitialiseMcduManager(record.get(), data.get(), 0));
        c.setup(*data, fmc);
        bool queued = false;
        // Nine calls visit each step once. The queue is searched after each call and the result
        // accumulated, so a message that came and went within the round still counts.
        for (int call = 0; call < 9; ++call) {
            fmc.DoMessages();
            for (int i = 0; i < fmc.GetQueueCount(); ++i)
                queued = queued || fmc.GetQueueEntry(i).record == &MessageList[c.message];
        }
        EXPECT_EQ(queued, c.queued);
    }
    // This test has no fixture to restore the shared list after its last case.
    RestoreMessageList();
}

TEST_F(MessagesTest, latches_and_edges_queue_once_per_event)
{
    // LAT DISCONT AHEAD: raised once while the same discontinuity stays ahead.
    m_data->FmsInputs.fmsPhase = kPhaseCruise;
    m_data->NextIsDiscontinuity = true;
    m_data->TimeToWaypoint = 10.0;
    Evaluate(1, 1);
    ASSERT_TRUE(IsQueued(MSG_LAT_DISCONT_AHEAD));
    m_fmc.SendClrPressedNow();
    // Thirty true evaluations with the same discontinuity still ahead bring nothing back: the
    // message follows the event and not the lasting state.
    Evaluate(1, 30);
    EXPECT_FALSE(IsQueued(MSG_LAT_DISCONT_AHEAD));
    // Drops whatever else the cruise state has queued meanwhile, so the next part starts with an
    // empty queue.
    m_fmc.ClearQueue();

    // Loss of power forgets the edges: a page already shown rises again.
    m_data->DisplayedPageId[0] = 12;
    Evaluate(6, 1);
    ASSERT_TRUE(IsQueued(MSG_SELECT_DESIRED_SYSTEM));
    m_fmc.SendClrPressedNow();
    Evaluate(6, 3);
    EXPECT_FALSE(IsQueued(MSG_SELECT_DESIRED_SYSTEM));
    // Forgetting the last page seen makes page 12 count as newly shown, although DisplayedPageId
    // has not changed. The Evaluate that follows runs nine calls, a full round.
    m_fmc.ResetMessageState();
    Evaluate(6, 1);
    EXPECT_TRUE(IsQueued(MSG_SELECT_DESIRED_SYSTEM));
}

} // namespace
