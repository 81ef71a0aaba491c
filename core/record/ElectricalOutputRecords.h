#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Outputs of the electrical network for the system display: generators, batteries,
// transformer-rectifiers and integrated drive generators.
struct GeneratorOutputRecord
{
    static constexpr std::size_t kSize = 40;

    double voltage;     // +0 V
    double loadPercent; // +8 %
    double temperature; // +16 deg C
    double frequency;   // +24 Hz
    std::uint8_t ok;    // +32
    std::uint8_t reserved_33[7];
};

struct BatteryOutputRecord
{
    static constexpr std::size_t kSize = 24;

    double voltage; // +0 V
    double current; // +8 A, negative while charging
    std::uint8_t reserved_16[8];
};

struct TrOutputRecord
{
    static constexpr std::size_t kSize = 24;

    double voltage;  // +0 V
    double current;  // +8 A
    std::uint8_t on; // +16
    std::uint8_t reserved_17[3];
    std::int32_t source; // +20 source number feeding it, -1 none
};

struct IdgOutputRecord
{
    static constexpr std::size_t kSize = 24;

    double temperature;        // +0 deg C
    double scaledTemperature;  // +8
    std::uint8_t ok;           // +16
    std::uint8_t fault;        // +17
    std::uint8_t overheat;     // +18
    std::uint8_t disconnected; // +19
    std::uint8_t reserved_20[4];
};

// The overhead ELEC panel's lamp block: three battery voltages, then one byte per lamp at block
// bytes 12 to 43 (lamp byte n is lamps[n - kFirstLamp]).
struct ElecPanelLampBlock
{
    static constexpr std::size_t kSize = 44;
    static constexpr int kFirstLamp = 12;

    float batteryVoltage[3]; // +0 BAT 1, BAT 2, APU battery, V
    std::uint8_t lamps[32];  // +12
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(GeneratorOutputRecord);
ZZ_BLOCK_FIELD(GeneratorOutputRecord, voltage, 0);
ZZ_BLOCK_FIELD(GeneratorOutputRecord, loadPercent, 8);
ZZ_BLOCK_FIELD(GeneratorOutputRecord, temperature, 16);
ZZ_BLOCK_FIELD(GeneratorOutputRecord, frequency, 24);
ZZ_BLOCK_FIELD(GeneratorOutputRecord, ok, 32);
ZZ_RECORD_BLOCK(BatteryOutputRecord);
ZZ_BLOCK_FIELD(BatteryOutputRecord, voltage, 0);
ZZ_BLOCK_FIELD(BatteryOutputRecord, current, 8);
ZZ_RECORD_BLOCK(TrOutputRecord);
ZZ_BLOCK_FIELD(TrOutputRecord, voltage, 0);
ZZ_BLOCK_FIELD(TrOutputRecord, current, 8);
ZZ_BLOCK_FIELD(TrOutputRecord, on, 16);
ZZ_BLOCK_FIELD(TrOutputRecord, source, 20);
ZZ_RECORD_BLOCK(IdgOutputRecord);
ZZ_BLOCK_FIELD(IdgOutputRecord, temperature, 0);
ZZ_BLOCK_FIELD(IdgOutputRecord, scaledTemperature, 8);
ZZ_BLOCK_FIELD(IdgOutputRecord, ok, 16);
ZZ_BLOCK_FIELD(IdgOutputRecord, fault, 17);
ZZ_BLOCK_FIELD(IdgOutputRecord, overheat, 18);
ZZ_BLOCK_FIELD(IdgOutputRecord, disconnected, 19);
ZZ_RECORD_BLOCK(ElecPanelLampBlock);
ZZ_BLOCK_FIELD(ElecPanelLampBlock, batteryVoltage, 0);
ZZ_BLOCK_FIELD(ElecPanelLampBlock, lamps, 12);
