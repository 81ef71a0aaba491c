#pragma once

#include "core/record/IdentitySlot.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Start-up identity slots 0 to 38.
struct StartupIdentities
{
    static constexpr std::size_t kStart = 23879;
    static constexpr std::size_t kSize = 2964;

    IdentitySlot slots[39]; // +23879 slot s at +23879 + 76 s; slot 0 is never written
};
#pragma pack(pop)

ZZ_RECORD_AREA(StartupIdentities);
ZZ_RECORD_FIELD(StartupIdentities, slots, 23879);
ZZ_RECORD_FIELD(StartupIdentities, slots[38], 26767);
