#pragma once
// The MCDU message table: every message the queue can show, one table for the
// whole process. Both sides and every page share it, so suppression and the
// countdowns are common to all of them.
#include <cstdint>

struct MessageRecord
{
    bool suppressed;         // never queued
    bool suppressedAfterClr; // copied into suppressed when the pilot clears the message
    std::int16_t delay;      // reload value of the countdown
    std::int16_t countdown;  // counts the evaluations in which the condition holds
    char text[25];
    std::int32_t colour; // 0 white, 1 amber
    std::int32_t id;
    MessageRecord* self;
};

// Positions in the table.
enum MessageIndex
{
    MSG_AC_POSITION_INVALID,
    MSG_ALIGN_IRS,
    MSG_CABIN_RATE_EXCEEDED,
    MSG_CHECK_GW,
    MSG_CHECK_TAKEOFF_DATA,
    MSG_UNKNOWN_PROGRAM_PIN,
    MSG_SELECT_DESIRED_SYSTEM,
    MSG_NEW_CRZ_ALT,
    MSG_CRZ_FL_ABOVE_MAX_FL,
    MSG_ENTER_DEST_DATA,
    MSG_SPD_LIM_EXCEEDED,
    MSG_LAT_DISCONT_AHEAD,
    MSG_INITIALIZE_WEIGHTS,
    MSG_NO_INTERSECTION_FOUND,
    MSG_STEP_DELETED,
    MSG_RESET_IRS_TO_NAV,
    MSG_FORMAT_ERROR,
    MSG_ENTRY_OUT_OF_RANGE,
    MSG_NOT_ALLOWED,
    MSG_FREE_TEXT,
    MSG_MORE_DRAG,
    MSG_SET_HOLD_SPD,
    MSG_SET_MNGD_SPD,
    MSG_SET_GREEN_DOT_SPD,
    MSG_COUNT
};

constexpr std::int32_t kMessageWhite = 0;
constexpr std::int32_t kMessageAmber = 1;

extern MessageRecord MessageList[MSG_COUNT];

// True while a Type I message occupies a scratchpad; shared by every instance.
extern bool Type1Showing;

// Puts the table and Type1Showing back as they are at program start.
void RestoreMessageList();
