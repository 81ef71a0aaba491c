#pragma once

#include "core/record/InoperativeSystemsList.h"
#include "core/record/RecordLayout.h"
#include "core/record/StatusTextEntry.h"

#pragma pack(push, 1)
// The failure flag of one display unit or display management computer.
struct UnitFailureSlot
{
    static constexpr std::size_t kSize = 50;

    std::uint8_t failed; // +0 non-zero: failed
    std::uint8_t reserved_1[49];
};

// One entry of the malfunction table: malfunction n at +99784 + 50 n.
struct MalfunctionSlot
{
    static constexpr std::size_t kSize = 50;

    std::uint8_t active; // +0 non-zero: the malfunction is active
    std::uint8_t reserved_1[49];
};

// System status entries, MCDU maintenance exchange, the inoperative-systems list and the status-text table.
struct SystemStatusArea
{
    static constexpr std::size_t kStart = 99672;
    static constexpr std::size_t kSize = 4892;
    // Entries of the malfunction table that the electrical network reads.
    static constexpr int kIdg1Malfunction = 14;
    static constexpr int kIdg2Malfunction = 15;
    static constexpr int kGen1HeatMalfunction = 16;
    static constexpr int kGen2HeatMalfunction = 17;
    static constexpr int kGen2OverloadMalfunction = 18;
    static constexpr int kApuTrMalfunction = 25;
    // Engine failure inputs read by the engine container.
    static constexpr int kEngine1FailMalfunction = 23;       // +100934
    static constexpr int kEngine2FailMalfunction = 24;       // +100984
    static constexpr int kEngine1FaultInputMalfunction = 42; // +101884
    static constexpr int kEngine2FaultInputMalfunction = 43; // +101934

    std::uint8_t reserved_99672[112];
    MalfunctionSlot malfunctions[19]; // +99784 malfunction n (0..18) at +99784 + 50 n
    std::uint8_t adrFailure1;         // +100734 malfunction entry 19
    std::uint8_t reserved_100735[49];
    std::uint8_t adrFailure2; // +100784 malfunction entry 20
    std::uint8_t reserved_100785[49];
    MalfunctionSlot malfunctions21[5]; // +100834 malfunctions 21..25

    UnitFailureSlot
        unitFailures[9]; // +101084 0 captain PFD, 1 first officer PFD, 2, 3 NDs, 4 E/WD, 5 SD, 6..8 DMC 1..3

    MalfunctionSlot malfunctions35[15]; // +101534 malfunctions 35..49
    std::uint8_t slatJamInput;          // +102284 malfunction entry 50
    std::uint8_t reserved_102285[1451];
    InoperativeSystemsList inoperativeSystems; // +103736
    StatusTextEntry statusTexts[10];           // +104164
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(UnitFailureSlot);
ZZ_RECORD_BLOCK(MalfunctionSlot);
ZZ_RECORD_AREA(SystemStatusArea);
ZZ_RECORD_FIELD(SystemStatusArea, inoperativeSystems, 103736);
ZZ_RECORD_FIELD(SystemStatusArea, statusTexts, 104164);
ZZ_RECORD_FIELD(SystemStatusArea, statusTexts[9], 104524);
ZZ_RECORD_FIELD(SystemStatusArea, unitFailures, 101084);
ZZ_RECORD_FIELD(SystemStatusArea, adrFailure1, 100734);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions[SystemStatusArea::kIdg1Malfunction], 100484);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions[SystemStatusArea::kGen2OverloadMalfunction], 100684);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions21[SystemStatusArea::kApuTrMalfunction - 21], 101034);
ZZ_RECORD_FIELD(SystemStatusArea, adrFailure2, 100784);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions, 99784);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions[7], 100134);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions[13], 100434);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions[5], 100034);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions21, 100834);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions35, 101534);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions35[5], 101784);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions35[46 - 35], 102084);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions35[47 - 35], 102134);
ZZ_RECORD_FIELD(SystemStatusArea, slatJamInput, 102284);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions21[SystemStatusArea::kEngine1FailMalfunction - 21], 100934);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions21[SystemStatusArea::kEngine2FailMalfunction - 21], 100984);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions35[SystemStatusArea::kEngine1FaultInputMalfunction - 35],
                101884);
ZZ_RECORD_FIELD(SystemStatusArea, malfunctions35[SystemStatusArea::kEngine2FaultInputMalfunction - 35],
                101934);

// Whether malfunction n of the table is active; entries the table does not cover read as inactive.
inline bool MalfunctionActive(const SystemStatusArea& status, int n)
{
    if (n >= 0 && n < 19)
        return status.malfunctions[n].active != 0;
    if (n == 19)
        return status.adrFailure1 != 0;
    if (n == 20)
        return status.adrFailure2 != 0;
    if (n >= 21 && n < 26)
        return status.malfunctions21[n - 21].active != 0;
    if (n >= 26 && n < 35)
        return status.unitFailures[n - 26].failed != 0;
    if (n >= 35 && n < 50)
        return status.malfunctions35[n - 35].active != 0;
    return false;
}
