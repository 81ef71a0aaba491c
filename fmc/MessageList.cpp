/*
 * Holds the wording, delay, colour and clearing behaviour of the messages as constants, and copies
 * them into the shared, writable table that the queue works on. The copy is made once during
 * static initialisation, through a builder object, and can be repeated later to undo run-time
 * changes. Code running in another file's static initialisers may therefore find the table still
 * zeroed.
 */
#include "fmc/MessageList.h"

#include <cstring>

namespace {

struct MessageDefinition
{
    const char* text;
    std::int16_t delay;
    std::int32_t colour;
    std::int32_t id;
    bool suppressedAfterClr;
};

// Rows are matched to MessageIndex by position alone, so both lists must change together: row 3,
// CHECK GW, is MSG_CHECK_GW. A missing row would leave a null text for RestoreMessageList to copy.
constexpr MessageDefinition kMessages[MSG_COUNT] = {
    {"A/C POSITION INVALID", 10, kMessageAmber, 1001, true},
    {"ALIGN IRS", 10, kMessageAmber, 1002, true},
    {"CABIN RATE EXCEEDED", 10, kMessageWhite, 1003, false},
    {"CHECK GW", 100, kMessageAmber, 1004, false},
    {"CHECK TAKEOFF DATA", 10, kMessageWhite, 1006, false},
    {"UNKOWN PROGRAM PIN", 10, kMessageWhite, 1007, false},
    {"SELECT DESIRED SYSTEM", 0, kMessageWhite, 1008, false},
    {"NEW CRZ ALT\t", 0, kMessageWhite, 1009, false},
    {"CRZ FL ABOVE MAX FL", 30, kMessageWhite, 1010, false},
    {"ENTER DEST DATA", 10, kMessageAmber, 1011, true},
    {"SPD LIM EXCEEDED", 10, kMessageAmber, 1012, false},
    {"LAT DISCONT AHEAD", 10, kMessageAmber, 1013, false},
    {"INITIALIZE WEIGHTS", 100, kMessageAmber, 1014, false},
    {"NO INTERSECTION FOUND", 100, kMessageWhite, 1015, false},
    // Shares its id with the row before; that one is never raised.
    {"STEP DELETED", 100, kMessageWhite, 1015, false},
    {"RESET IRS TO NAV", 100, kMessageAmber, 1016, true},
    {"FORMAT ERROR", 0, kMessageWhite, 1017, false},
    {"ENTRY OUT OF RANGE", 0, kMessageWhite, 1018, false},
    {"NOT ALLOWED", 0, kMessageWhite, 1019, false},
    {"XXX XXX XXX", 0, kMessageWhite, 1020, false},
    {"MORE DRAG", 0, kMessageWhite, 1021, false},
    {"SET HOLD SPD", 0, kMessageWhite, 1022, false},
    {"SET MNGD SPD", 0, kMessageWhite, 1023, false},
    {"SET GREEEN DOT SPD", 0, kMessageWhite, 1024, false},
};

struct ListBuilder
{
    ListBuilder() { RestoreMessageList(); }
};

} // namespace

MessageRecord MessageList[MSG_COUNT];
bool Type1Showing = false;

void RestoreMessageList()
{
    for (int i = 0; i < MSG_COUNT; ++i) {
        MessageRecord& record = MessageList[i];
        // Lifts any suppression gained at run time, so cleared messages can be queued again.
        record.suppressed = false;
        record.suppressedAfterClr = kMessages[i].suppressedAfterClr;
        record.delay = kMessages[i].delay;
        record.countdown = 0;
        // Zeroing first and copying at most 24 characters keeps the text terminated, and wipes
        // what was formatted into the NEW CRZ ALT and free text rows.
        std::memset(record.text, 0, sizeof(record.text));
        std::strncpy(record.text, kMessages[i].text, sizeof(record.text) - 1);
        record.colour = kMessages[i].colour;
        record.id = kMessages[i].id;
        // Points at the table row, so a copied record still leads back to it.
        record.self = &record;
    }
    Type1Showing = false;
}

namespace {
const ListBuilder g_listBuilder;
}
