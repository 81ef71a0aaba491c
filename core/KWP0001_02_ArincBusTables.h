#pragma once
// The data bus's class-wide tables: every signal's type and name, and the
// member signals of each bus row.
#include <cstdint>

struct ArincSignalEntry
{
    std::int32_t type;
    char name[40];
};

struct ArincBusTables
{
    ArincSignalEntry signals[127];
    std::int32_t members[5][127];
};

// Built at the first call, then shared.
const ArincBusTables& GetArincBusTables();
