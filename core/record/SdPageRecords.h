#pragma once
// The small records that the SD page data of several pages share.
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// A displayed value with its status: 0 normal, 1 not available or off, 2 amber, 3 red, 4 the
// dark phase of a pulsing value.
struct SdValueStatus
{
    float value;
    std::int32_t status;
};

struct SdEngineOil
{
    SdValueStatus quantity;
    SdValueStatus pressure;    // bar
    SdValueStatus temperature; // degrees Celsius
};

struct SdEngineVibration
{
    SdValueStatus n1;
    SdValueStatus n2;
    SdValueStatus n3;
};

// One flight-control surface of the F/CTL page.
struct SdSurfaceData
{
    static constexpr std::size_t kSystemsSize = 4;

    float position;             // +0 -1 .. +1 of full travel; the pitch trim in degrees
    char systems[kSystemsSize]; // +4 "B", "G", "Y" pressurised, "b", "g", "y" not
    std::uint8_t letterOk[2];   // +8 A320: 0 when the supply of letter 1 or 2 is lost
    std::uint8_t reserved_10[2];
    std::int32_t status; // +12 1 when the position is not available
};

struct SdBleedDuct
{
    float value;    // +0 not read by the pages
    float pressure; // +4 Pa
    std::uint8_t flag;
    std::uint8_t reserved_9[3];
};

struct SdBleedPack
{
    float bypassValve;
    float flow;
    float compressorTemperature;
    float outletTemperature;
};

struct SdBleedEngine
{
    float temperature; // +0 degrees Celsius
    float pressure;    // +4 Pa
    std::uint8_t temperatureNormal;
    std::uint8_t pressureNormal;
    std::uint8_t reserved_10[2];
};

struct SdElecGenerator
{
    float voltage;       // +0 V
    float load;          // +4 %
    float frequency;     // +8 Hz
    float fourth;        // +12 not shown
    std::uint8_t normal; // +16 A330: the generator's own state; A320: on
    std::uint8_t reserved_17[3];
};

struct SdElecIdg
{
    float temperature;     // +0 degrees Celsius
    float temperatureRise; // +4 degrees Celsius
    std::uint8_t engineRunning;
    std::uint8_t normal;
    std::uint8_t lowPressure;
    std::uint8_t overTemperature;
    std::uint8_t disconnected;
    std::uint8_t reserved_13[3];
};

// A battery or a transformer-rectifier.
struct SdElecBattery
{
    SdValueStatus volts;
    SdValueStatus amps;
};
#pragma pack(pop)

static_assert(sizeof(SdValueStatus) == 8);
static_assert(sizeof(SdEngineOil) == 24);
static_assert(sizeof(SdEngineVibration) == 24);
static_assert(sizeof(SdSurfaceData) == 16);
static_assert(offsetof(SdSurfaceData, status) == 12);
static_assert(sizeof(SdBleedDuct) == 12);
static_assert(sizeof(SdBleedPack) == 16);
static_assert(sizeof(SdBleedEngine) == 12);
static_assert(sizeof(SdElecGenerator) == 20);
static_assert(offsetof(SdElecGenerator, normal) == 16);
static_assert(sizeof(SdElecIdg) == 16);
static_assert(offsetof(SdElecIdg, disconnected) == 12);
static_assert(sizeof(SdElecBattery) == 16);
