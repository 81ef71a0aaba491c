#pragma once

// The map of the shared simulator record: every span from the first byte to the last, in
// order, with its start and size. The record struct is checked against it member by member.

#include <cstddef>
#include <string_view>

struct RecordSpan
{
    std::string_view name;
    std::size_t start;
    std::size_t size;

    constexpr std::size_t End() const { return start + size; }
};

inline constexpr std::size_t kGenericSimRecordSize = 116136;

inline constexpr RecordSpan kRecordMap[] = {
    {"version", 0, 64},
    {"reserved", 64, 1032},
    {"auxiliary area", 1096, 912},
    {"self-pointer table", 2008, 40},
    {"reserved", 2048, 16},
    {"frame control", 2064, 8},
    {"run-state request area", 2072, 384},
    {"system block exchange", 2456, 1022},
    {"hold acknowledgement table", 3478, 156},
    {"reserved", 3634, 6},
    {"font sizes", 3640, 28},
    {"reserved", 3668, 52},
    {"banner feed", 3720, 1084},
    {"annunciator light test", 4804, 1},
    {"reserved", 4805, 3},
    {"simulated time", 4808, 8},
    {"reserved", 4816, 2},
    {"blink phases", 4818, 2},
    {"folders and file names", 4820, 18050},
    {"navigation data exchange", 22870, 1002},
    {"run status", 23872, 7},
    {"identity slot 0", 23879, 76},
    {"start-up identities", 23955, 2888},
    {"reserved", 26843, 5},
    {"aircraft state", 26848, 7848},
    {"autoflight and guidance interface", 34696, 1608},
    {"simulated data buses", 36304, 24704},
    {"pilot inputs", 61008, 168},
    {"display outputs", 61176, 3136},
    {"MCDU screens and FMS exchange", 64312, 3124},
    {"cockpit panel blocks", 67436, 868},
    {"options and settings", 68304, 26688},
    {"initialisation viewer area", 94992, 4680},
    {"system status area", 99672, 4892},
    {"attach count", 104564, 4},
    {"reserved", 104568, 8},
    {"system display data", 104576, 2920},
    {"flight management data", 107496, 3216},
    {"A320 cockpit blocks", 110712, 5424},
};

// The span of the map that starts at the offset (a span of size 0 when none does).
constexpr RecordSpan RecordSpanAt(std::size_t start)
{
    for (const RecordSpan& span : kRecordMap) {
        if (span.start == start) {
            return span;
        }
    }
    return {"", start, 0};
}

// The spans tile the record: each starts where the previous ends, from 0 to the record size.
constexpr bool RecordMapIsContiguous()
{
    std::size_t next = 0;
    for (const RecordSpan& span : kRecordMap) {
        if (span.start != next || span.size == 0) {
            return false;
        }
        next = span.End();
    }
    return next == kGenericSimRecordSize;
}

static_assert(RecordMapIsContiguous(), "the record map has a gap or an overlap");
