#pragma once

#include "core/record/HoldAcknowledgement.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Hold acknowledgement table: a reset hold is acknowledged when every registered entry acknowledges.
struct HoldAcknowledgementTable
{
    static constexpr std::size_t kStart = 3478;
    static constexpr std::size_t kSize = 156;
    // The thrust-lever box's entry: registered is ThrottleBoxReady, acknowledgement LeversSettled.
    static constexpr int kThrottleBoxEntry = 16;

    HoldAcknowledgement entries[39]; // +3478
};
#pragma pack(pop)

ZZ_RECORD_AREA(HoldAcknowledgementTable);
ZZ_RECORD_FIELD(HoldAcknowledgementTable, entries, 3478);
ZZ_RECORD_FIELD(HoldAcknowledgementTable, entries[HoldAcknowledgementTable::kThrottleBoxEntry], 3542);
ZZ_RECORD_FIELD(HoldAcknowledgementTable, entries[38], 3630);
