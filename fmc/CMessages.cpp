/*
 * Decides what one MCDU side's scratchpad shows. A page's text goes into the side's message slot
 * or its request, while condition messages reach the queue through AddMessage. DoMessages is the
 * periodic step: it compares the scratchpad with what was written last, runs the conditions and
 * lets ShowQueueHead write the head of the queue. m_lastWrittenId and m_headDisplaced tie these
 * together: an id of -1 makes the head be written again. InitialiseMcduManager must succeed first,
 * since SetMessage, ReSetMessage and DoMessages do nothing while no data block is bound.
 */
#include "fmc/CMessages.h"

#include "core/FmcSharedData.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 ZZ-FMC-002 Messages.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ZZ-FMC-002 Messages.h $Revision: 1.1 $";
const char kListRevision[] = "%Z% KW-P-0001-02 ZZ-FMC-002 MessageList.h $Revision: 1.1 $";
const char kConditionsRevision[] = "%Z% KW-P-0001-02 ZZ-FMC-002 Conditions.cpp $Revision: 1.1 $";

const char kClearScratchpad[] = "@";

void EmptyEntry(MessageQueueEntry& entry)
{
    std::memset(entry.text, 0, sizeof(entry.text));
    entry.colour = kMessageWhite;
    entry.id = -1;
    entry.record = nullptr;
}

// A slot holds one text, so a second write before the slot is read replaces the first.
void WriteSlot(FmcMessageSlot& slot, const char* text, int colour)
{
    CopyTextN(slot.text, text, CMessages::kShownLength);
    slot.pending = true;
    slot.colour = colour;
}

// Accepts the codes 32 to 123 and so refuses control characters and bytes above 127. An empty text
// passes, as the loop finds nothing to refuse.
bool IsShowable(const char* text)
{
    for (const char* c = text; *c; ++c) {
        const auto code = static_cast<unsigned char>(*c);
        if (code < 32 || code > 123)
            return false;
    }
    return true;
}

} // namespace

void CMessages::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "CMessages Class ",
                          {kSourceRevision, kHeaderRevision, kListRevision, kConditionsRevision});
}

CMessages::CMessages()
{
    // The array has no initialiser in the class, so its entries hold no defined values until this
    // loop has run.
    for (MessageQueueEntry& entry : m_queue)
        EmptyEntry(entry);
}

bool CMessages::InitialiseMcduManager(GenericSimSharedMemory* record, FmcSharedData* data, int side)
{
    static const char kWhere[] = "CMessages::InitialiseMcduManager";
    if (side < 0) {
        SetErrorOnce(kWhere, "Side Less than zero", side);
        return false;
    }
    // Side 2 (CENTER) would pass a test against 3, but the block holds
    // message slots and requests for sides 0 and 1 only.
    if (side >= kSideCount) {
        SetErrorOnce(kWhere, "Side > CENTER", side);
        return false;
    }
    if (!record) {
        SetError(kWhere, "Shared Memory pointer is NULL");
        return false;
    }
    if (!data) {
        SetError(kWhere, "Route Page data pointer is NULL");
        return false;
    }
    m_record = record;
    m_data = data;
    m_side = side;
    m_step = 0;
    m_queueCount = 0;
    m_lastWrittenId = -1;
    ResetMessageState();
    ClearQueue();
    m_moreDragFlag = m_setHoldSpeedFlag = m_speedFlag3 = m_speedFlag4 = false;
    return true;
}

void CMessages::SetMessage(const char* text)
{
    if (!m_data || !text)
        return;
    // CLR goes straight to the slot. Any other text is left as a free text request of this side
    // and does not touch the slot here.
    if (MatchIgnoringSpaces(text, "CLR")) {
        WriteSlot(m_data->MessageSlot[m_side], text, kMessageWhite);
        return;
    }
    FmcMessageRequest& request = m_data->MessageRequest[m_side];
    CopyTextN(request.text, text, kShownLength);
    request.freeText = true;
    m_log.WriteFormatted("CMessages::SetMessage-->Set Type1 message %s", text);
}

void CMessages::SetMessage(const char* text, int colour)
{
    if (!m_data || !text)
        return;
    m_log.WriteFormatted("CMessages::SetMessage(Color)-->Set Type1 message %s", text);
    FmcMessageRequest& request = m_data->MessageRequest[m_side];
    // The three standard answers become request flags and their colour argument is dropped; other
    // texts go to the slot in the given colour. Spaces do not count in the comparison, so
    // "FORMATERROR" raises the same flag as "FORMAT ERROR".
    if (MatchIgnoringSpaces(text, "FORMAT ERROR")) {
        request.formatError = true;
    } else if (MatchIgnoringSpaces(text, "OUT OF RANGE") || MatchIgnoringSpaces(text, "ENTRY OUT OF RANGE")) {
        request.entryOutOfRange = true;
    } else if (MatchIgnoringSpaces(text, "NOT ALLOWED")) {
        request.notAllowed = true;
    } else {
        WriteSlot(m_data->MessageSlot[m_side], text, colour);
        Type1Showing = true;
    }
}

void CMessages::ReSetMessage()
{
    if (!m_data)
        return;
    // The queue and the last written id stay as they are, so a head that was already written is
    // not written again because of this call.
    WriteSlot(m_data->MessageSlot[m_side], kClearScratchpad, kMessageWhite);
    Type1Showing = false;
    m_log.WriteLine("CMessages::ReSetMessage-->Set Type1/2 message");
}

void CMessages::DoMessages()
{
    if (!m_data)
        return;
    if (Type1Showing && m_data->ScratchpadText[0] == '\0') {
        m_log.WriteLine("CMessages::DoMessages-->Clearing Type1Showing as the scratchpad is now empty");
        Type1Showing = false;
    }
    // The wait is reloaded on each call that finds an entry and counts down on the calls that find
    // none. From 30, the first 29 empty calls leave 29 to 1 and hold condition messages back; the
    // 30th reaches 0 and lets the head through.
    const bool entryTyped = m_data->ScratchpadText[0] != '\0';
    if (entryTyped)
        m_afterEntrySteps = kAfterEntrySteps;
    else if (m_afterEntrySteps > 0)
        --m_afterEntrySteps;
    // An entry typed while a message was out marks that message as displaced. Once the scratchpad
    // is empty the id is forgotten, which makes ShowQueueHead write the head again.
    if (entryTyped && m_lastWrittenId != -1) {
        m_headDisplaced = true;
    } else if (!entryTyped && m_headDisplaced) {
        m_headDisplaced = false;
        m_lastWrittenId = -1;
    }
    // The conditions run before the head is shown, so a message queued in this call can be written
    // in this call.
    DoConditions();
    ShowQueueHead();
}

void CMessages::SendClrPressedNow()
{
    if (m_queueCount == 0 || Type1Showing)
        return;
    // A head waiting behind the pilot's entry is not on the scratchpad: CLR then
    // edits the entry and leaves the message queued.
    const MessageQueueEntry& head = m_queue[0];
    // A head that was not written yet has nothing for CLR to remove. One with characters that
    // cannot be shown is never written, so CLR may still take it out; otherwise it would block the
    // queue.
    if (m_headDisplaced || (head.id != m_lastWrittenId && IsShowable(head.text)))
        return;
    // The pointer is taken before the removal, because head refers to the first queue place and
    // that place is overwritten or emptied.
    MessageRecord* record = head.record;
    m_log.WriteLine("CMessages::SendClrPressedNow--> Clr pressed for a Non Type 1 message");
    RemoveOneMessage();
    // CLR over an answer brings the entry it answered back: a condition message
    // next waits for this cycle's messages, which see the scratchpad as it is now.
    if (IsAnswer(record) && m_queueCount > 0 && !IsAnswer(m_queue[0].record)) {
        m_lastWrittenId = -1;
        m_headDisplaced = false;
    } else {
        ShowQueueHead();
    }
    if (record)
        record->suppressed = record->suppressedAfterClr;
}

bool CMessages::IsQueued(const MessageRecord& record) const
{
    for (int i = 0; i < m_queueCount; ++i) {
        if (m_queue[i].id == record.id)
            return true;
    }
    return false;
}

// Counts the raises of a condition and queues it when the countdown runs out: with a countdown of
// 3 the first two calls return and the third adds the message. A full queue or a suppressed record
// returns before the count moves.
void CMessages::AddMessage(MessageRecord& record)
{
    if (m_queueCount >= kQueueSize || record.suppressed)
        return;
    --record.countdown;
    if (record.countdown > 0)
        return;
    if (IsQueued(record)) {
        RefreshQueuedText(record);
        return;
    }
    MessageQueueEntry& entry = m_queue[m_queueCount];
    CopyTextN(entry.text, record.text, kShownLength);
    entry.colour = record.colour;
    entry.id = record.id;
    entry.record = record.self;
    m_log.WriteFormatted("CMessages::AddMessage-->TypeII message Added to Q %d %s", m_queueCount, entry.text);
    ++m_queueCount;
    record.countdown = record.delay;
}

// Raised again while queued with another text (NEW CRZ ALT with the level entered since): the
// queue shows the new text, written again when it is the message shown.
void CMessages::RefreshQueuedText(const MessageRecord& record)
{
    for (int i = 0; i < m_queueCount; ++i) {
        MessageQueueEntry& entry = m_queue[i];
        // Texts are compared over the length that reaches a slot, as a later difference could not
        // be seen.
        if (entry.id != record.id || std::strncmp(entry.text, record.text, kShownLength) == 0)
            continue;
        CopyTextN(entry.text, record.text, kShownLength);
        if (i == 0 && m_lastWrittenId == entry.id)
            m_lastWrittenId = -1;
    }
}

// Closes the gap and keeps the order: taking index 1 from A, B, C leaves A, C. The index must be
// below m_queueCount, so callers first make sure that the queue holds the entry.
void CMessages::TakeQueueEntryOut(int index)
{
    for (int i = index; i < m_queueCount - 1; ++i)
        m_queue[i] = m_queue[i + 1];
    EmptyEntry(m_queue[m_queueCount - 1]);
    --m_queueCount;
}

bool CMessages::IsAnswer(const MessageRecord* record)
{
    for (MessageIndex answer : {MSG_FORMAT_ERROR, MSG_ENTRY_OUT_OF_RANGE, MSG_NOT_ALLOWED, MSG_FREE_TEXT}) {
        if (record == &MessageList[answer])
            return true;
    }
    return false;
}

// A page's answer to an entry goes ahead of the condition messages queued
// (behind earlier answers) and is shown again, even where the same answer was
// queued before: the pilot reads it over the entry, which the panel keeps
// behind it, and not an older message that the entry was typed over.
void CMessages::ShowAnswerFirst(const MessageRecord& record)
{
    int index = -1;
    for (int i = 0; i < m_queueCount && index < 0; ++i) {
        if (m_queue[i].id == record.id)
            index = i;
    }
    if (index < 0)
        return;
    // Finds the place after the answers at the front. With answer 1, condition, answer 2 and index
    // 2 the place is 1, and the result is answer 1, answer 2, condition.
    int place = 0;
    while (place < index && IsAnswer(m_queue[place].record))
        ++place;
    const MessageQueueEntry answer = m_queue[index];
    // Moves from the back to the front so that no entry is overwritten before it has been passed
    // on.
    for (int i = index; i > place; --i)
        m_queue[i] = m_queue[i - 1];
    m_queue[place] = answer;
    if (place == 0) {
        m_lastWrittenId = -1;
        m_headDisplaced = false;
    }
}

// Takes a message out when its condition no longer holds. The next head is not written here; its
// id differs from the last written one, so the next ShowQueueHead does it.
void CMessages::RemoveMessage(MessageRecord& record)
{
    int index = -1;
    for (int i = 0; i < m_queueCount && index < 0; ++i) {
        if (m_queue[i].id == record.id)
            index = i;
    }
    if (index < 0)
        return;
    TakeQueueEntryOut(index);
    // The full delay has to run again before the message can return.
    record.countdown = record.delay;
    if (m_queueCount == 0) {
        m_log.WriteLine("CMessages::RemoveMessage-->TypeII message Q is now empty, clearing scratchpad");
        ReSetMessage();
    }
}

void CMessages::RemoveOneMessage()
{
    if (m_queueCount == 0)
        return;
    TakeQueueEntryOut(0);
    if (m_queueCount == 0) {
        m_log.WriteLine("CMessages::RemoveOneMessage-->Last TypeII message removed, clearing scratchpad");
        ReSetMessage();
    }
}

void CMessages::ShowQueueHead()
{
    if (m_queueCount == 0) {
        m_lastWrittenId = -1;
        m_headDisplaced = false;
        return;
    }
    const MessageQueueEntry& head = m_queue[0];
    // The id test keeps a head from being written into the slot on every call.
    if (head.id == m_lastWrittenId || !IsShowable(head.text) || !m_data)
        return;
    // A message waits while the pilot types an entry; an answer to the entry
    // sent is shown over it.
    if (m_data->ScratchpadText[0] != '\0' && !(IsAnswer(head.record) && !m_headDisplaced))
        return;
    if (m_afterEntrySteps > 0 && !IsAnswer(head.record))
        return;
    WriteSlot(m_data->MessageSlot[m_side], head.text, head.colour);
    m_lastWrittenId = head.id;
}

void CMessages::SetSpeedMessageFlags(bool moreDrag, bool setHoldSpeed, bool third, bool fourth)
{
    m_moreDragFlag = moreDrag;
    m_setHoldSpeedFlag = setHoldSpeed;
    m_speedFlag3 = third;
    m_speedFlag4 = fourth;
}

void CMessages::ResetMessageState()
{
    // The queue is not part of this state, which is why InitialiseMcduManager calls ClearQueue as
    // well.
    m_climbCounter = 0;
    ResetConditions();
}

void CMessages::ResetConditions()
{
    // Value and memory both false, so that a condition already true rises again.
    for (KW_Remember* flag : {&m_mcduMenuShown, &m_fuelFlowAboveOne, &m_fromToEntered}) {
        flag->SetBool(false);
        flag->Remember();
    }
    m_lastCruiseAltitude = 0.0;
    m_speedLimitCounter = 0;
    m_latDiscontLatch = false;
}

void CMessages::ClearQueue()
{
    for (MessageQueueEntry& entry : m_queue)
        EmptyEntry(entry);
    // The last written id is left alone; ShowQueueHead resets it when it finds the queue empty.
    m_queueCount = 0;
}
