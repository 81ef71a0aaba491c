#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// What the FMS radio management asks one side's receivers to tune.
struct RadioManagementBlock
{
    static constexpr std::size_t kSize = 64;

    std::int32_t ilsRunwayIndex; // +0 runway-database index
    std::int32_t vorNavaidIndex; // +4 navaid-database index, -1 none
    std::int32_t adfNavaidIndex; // +8
    std::uint8_t radioManualFlag; // +12
    std::uint8_t reserved_13[3];
    double ilsFrequency;      // +16 MHz
    std::uint8_t ilsAutoTune; // +24 tune the ILS by frequency near an airport
    std::uint8_t reserved_25[39];
};

// One bearing needle of a navigation display.
struct NeedleRecord
{
    static constexpr std::size_t kSize = 32;

    std::uint8_t reserved_0[1];
    std::uint8_t valid; // +1 station in range
    std::uint8_t reserved_2[2];
    char ident[5]; // +4
    std::uint8_t reserved_9[1];
    std::int16_t dmeDistance; // +10 hundredths of a nautical mile
    std::uint8_t reserved_12[4];
    float bearing;             // +16 degrees to the station
    float frequency;           // +20 MHz
    std::int32_t navaidIndex;  // +24
    std::uint8_t reserved_28[4];
};

// The VOR of one side against its selected course.
struct VorCourseRecord
{
    static constexpr std::size_t kSize = 24;

    std::uint8_t reserved_0[1];
    std::uint8_t inRange; // +1
    std::uint8_t toFlag;  // +2
    char ident[5];        // +3
    std::int16_t selectedCourse; // +8 degrees
    std::uint8_t reserved_10[2];
    float deviation;   // +12 degrees, -90 .. +90
    float dmeDistance; // +16 hundredths of a nautical mile
    float frequency;   // +20 MHz
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(RadioManagementBlock);
ZZ_BLOCK_FIELD(RadioManagementBlock, ilsRunwayIndex, 0);
ZZ_BLOCK_FIELD(RadioManagementBlock, vorNavaidIndex, 4);
ZZ_BLOCK_FIELD(RadioManagementBlock, adfNavaidIndex, 8);
ZZ_BLOCK_FIELD(RadioManagementBlock, radioManualFlag, 12);
ZZ_BLOCK_FIELD(RadioManagementBlock, ilsFrequency, 16);
ZZ_BLOCK_FIELD(RadioManagementBlock, ilsAutoTune, 24);

ZZ_RECORD_BLOCK(NeedleRecord);
ZZ_BLOCK_FIELD(NeedleRecord, valid, 1);
ZZ_BLOCK_FIELD(NeedleRecord, ident, 4);
ZZ_BLOCK_FIELD(NeedleRecord, dmeDistance, 10);
ZZ_BLOCK_FIELD(NeedleRecord, bearing, 16);
ZZ_BLOCK_FIELD(NeedleRecord, frequency, 20);
ZZ_BLOCK_FIELD(NeedleRecord, navaidIndex, 24);

ZZ_RECORD_BLOCK(VorCourseRecord);
ZZ_BLOCK_FIELD(VorCourseRecord, inRange, 1);
ZZ_BLOCK_FIELD(VorCourseRecord, toFlag, 2);
ZZ_BLOCK_FIELD(VorCourseRecord, ident, 3);
ZZ_BLOCK_FIELD(VorCourseRecord, selectedCourse, 8);
ZZ_BLOCK_FIELD(VorCourseRecord, deviation, 12);
ZZ_BLOCK_FIELD(VorCourseRecord, dmeDistance, 16);
ZZ_BLOCK_FIELD(VorCourseRecord, frequency, 20);
