#pragma once

#include "core/record/A320SystemRecords.h"
#include "core/record/ElectricalBusRecord.h"
#include "core/record/RecordLayout.h"
#include "core/record/SdA320CondPageData.h"
#include "core/record/SdPageRecords.h"

#include <cstring>

#pragma pack(push, 1)
// SD and system page data of the ECAM pages.
struct SystemDisplayDataArea
{
    static constexpr std::size_t kStart = 104576;
    static constexpr std::size_t kSize = 2920;

    std::uint8_t reserved_104576[8];
    ElectricalBusRecord electricalBusesA320[12]; // +104584 A320-family bus table, bus i at +104584 + 56 i
    // The A320 electrical page block.
    std::uint8_t a320ElecBusPowered[12]; // +105256 bus flags shown on the ELEC page
    std::uint8_t reserved_105268[4];
    A320GeneratorRecord a320Generators[2]; // +105272 + 40 g, GEN 1 and GEN 2
    double a320ApuGeneratorVoltage;        // +105352 APU generator, as a generator record
    double a320ApuGeneratorLoad;           // +105360 % of the A320-family APU generator
    double a320ApuGeneratorFourth;         // +105368
    double a320ApuGeneratorFrequency;      // +105376
    std::uint8_t a320ApuGeneratorOn;       // +105384
    std::uint8_t reserved_105385[39];
    std::uint8_t a320EmerGenAvailable; // +105424
    std::uint8_t reserved_105425[7];
    A320BatteryRecord a320Batteries[2]; // +105432 + 24 b
    A320TrRecord a320Trs[3];            // +105480 + 24 t: TR 1, TR 2, ESS TR
    A320IdgRecord a320Idgs[2];          // +105552 + 24 s
    std::uint8_t reserved_105600[3];
    std::uint8_t a320GalleyShed;   // +105603
    std::uint8_t a320LandRecovery; // +105604
    std::uint8_t reserved_105605[5];
    std::uint8_t a320DcFlag; // +105610 passed through to the ELEC page
    std::uint8_t reserved_105611;
    std::uint16_t a320DcConnectionBits;  // +105612
    std::uint16_t a320AcConnectionBits;  // +105614
    std::uint8_t a320BatteryCharging[2]; // +105616
    std::uint8_t a320ElecFlags[2];       // +105618 passed through to the ELEC page
    std::uint8_t reserved_105620[4];
    double a320FuelQuantity; // +105624 kg
    std::uint8_t reserved_105632[36];
    std::uint8_t a320FuelValid; // +105668 A320-family fuel block read by the weight-and-balance computer
    std::uint8_t reserved_105669[3];
    std::int32_t a320FuelStatus; // +105672 1 normal
    std::uint8_t reserved_105676[4];
    float a320Fuel; // +105680 kg
    std::uint8_t reserved_105684[24];
    A320FuelItemRecord a320FuelTanks[5];        // +105708 + 12 k: source code, quantity (kg)
    A320FuelItemRecord a320FuelTemperatures[5]; // +105768 + 12 k: source code, temperature (int)
    A320FuelItemRecord a320FuelTransfer1;       // +105828 valid (1), valve open flag
    A320FuelItemRecord a320FuelCrossFeed;       // +105840 valid (1), valve open flag
    A320FuelItemRecord a320FuelTransfer2;       // +105852 valid (1), valve open flag
    std::uint8_t reserved_105864[12];
    A320FuelItemRecord a320FuelLpValves[2]; // +105876 + 12 e: valid (1), valve open flag
    std::uint8_t reserved_105900[8];
    std::uint8_t a320ApuFuelValveOpen; // +105908
    std::uint8_t reserved_105909[3];
    A320FuelItemRecord a320FuelPumps[7]; // +105912 + 12 v: valid (1), pump code
    std::uint8_t reserved_105996[42];
    std::uint8_t a320FuelFault[2]; // +106038 the fuel-on-board shows XX while either is set
    // A320 hydraulics; no writer in this program.
    double a320GreenPressure; // +106040
    std::uint8_t reserved_106048[16];
    double a320BluePressure; // +106064
    std::uint8_t reserved_106072[16];
    double a320YellowPressure; // +106088
    std::uint8_t reserved_106096[16];
    // The three A320 hydraulic systems available; no writer in this program.
    // Each system's record is 24 bytes: the available byte, seven flag bytes, the reservoir
    // level and the pressure.
    std::uint8_t a320HydraulicAvailable1; // +106112
    std::uint8_t a320Hydraulic1Flags[7];  // +106113 record bytes 1 to 7
    double a320Hydraulic1Level;           // +106120
    double a320Hydraulic1Pressure;        // +106128
    std::uint8_t a320HydraulicAvailable2; // +106136
    std::uint8_t a320Hydraulic2Flags[7];  // +106137
    double a320Hydraulic2Level;           // +106144
    double a320Hydraulic2Pressure;        // +106152
    std::uint8_t a320HydraulicAvailable3; // +106160
    std::uint8_t a320Hydraulic3Flags[7];  // +106161
    double a320Hydraulic3Level;           // +106168
    double a320Hydraulic3Pressure;        // +106176
    // +106184 pump bytes (two per system), PTU flags +106190 to +106192, RAT flags +106193 to +106195.
    std::uint8_t a320HydraulicPanel[12];
    std::uint8_t reserved_106196[4];
    // +106200 A320-family door block: door i's open flag at 1 + 2 i, its second flag at 2 + 2 i.
    std::uint8_t a320Doors[26];
    std::uint8_t reserved_106226[178];
    float a320ApuBleedPressure;      // +106404 Pa, A320-family APU bleed
    std::uint8_t a320ApuBleedDemand; // +106408 A320-family APU bleed in use
    std::uint8_t reserved_106409[187];
    std::uint8_t a320AntiIce[2]; // +106596
    std::uint8_t reserved_106598[2];
    std::uint8_t a320WheelDataA; // +106600 wheel data from brake computer channel A
    std::uint8_t reserved_106601;
    std::uint8_t a320GearControlFault; // +106602
    std::uint8_t reserved_106603[2];
    std::uint8_t a320WheelDataB; // +106605 wheel data from channel B
    std::uint8_t reserved_106606[165];
    std::uint8_t a320SurfaceDataValid[2]; // +106771 the flight-control computers' surface data
    std::uint8_t reserved_106773[303];
    std::uint8_t a320HydraulicFlagsA[8]; // +107076 flags at the even bytes; no writer in this program
    std::uint8_t reserved_107084[4];
    std::uint8_t a320HydraulicFlagsB[8]; // +107088 flags at the even bytes
    std::uint8_t reserved_107096[72];
    double a320FlapConfigThresholds[4]; // +107168 degrees: configurations 2 (above), 3, 4, 5 (at least)
    std::uint8_t reserved_107200[28];
    SdBleedPack a320Packs[2];       // +107228
    std::int32_t a320PackValves[2]; // +107260
    std::int32_t a320RamAirValve;   // +107268
    std::uint8_t reserved_107272[4];
    float a320PackOutletPressure; // +107276
    std::uint8_t reserved_107280[4];
    SdA320CondPageData a320Conditioning; // +107284 as the COND page shows it
    std::uint8_t reserved_107412[4];
    std::uint8_t a320SteeringFlags[2]; // +107416
    std::uint8_t a320SteeringValid;    // +107418
    std::uint8_t reserved_107419[77];

    // Spans of the A320 system blocks that the SD pages copy whole; they cover fields named above.
    struct Span
    {
        std::size_t start;
        std::size_t size;
    };
    static constexpr Span kA320BleedBlock{106232, 328};
    static constexpr Span kA320FlightControlBlock{106928, 176};
    static constexpr Span kA320SpoilerBlock{107075, 24};
    void CopySpan(Span span, void* out) const
    {
        std::memcpy(out, reinterpret_cast<const std::uint8_t*>(this) + (span.start - kStart), span.size);
    }
};
#pragma pack(pop)

ZZ_RECORD_AREA(SystemDisplayDataArea);
ZZ_RECORD_FIELD(SystemDisplayDataArea, electricalBusesA320, 104584);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuGeneratorLoad, 105360);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuBleedDemand, 106408);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Doors, 106200);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuGeneratorVoltage, 105352);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuGeneratorFrequency, 105376);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuBleedPressure, 106404);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelQuantity, 105624);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelValid, 105668);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelFault, 106038);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelStatus, 105672);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Fuel, 105680);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320GreenPressure, 106040);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320BluePressure, 106064);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320YellowPressure, 106088);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320HydraulicFlagsA, 107076);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320HydraulicFlagsB, 107088);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FlapConfigThresholds, 107168);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320HydraulicAvailable1, 106112);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320HydraulicAvailable2, 106136);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320HydraulicAvailable3, 106160);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ElecBusPowered, 105256);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Generators, 105272);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Generators[1].online, 105344);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuGeneratorFourth, 105368);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuGeneratorOn, 105384);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320EmerGenAvailable, 105424);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Batteries, 105432);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Batteries[1].amps, 105464);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Trs, 105480);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Trs[2].normal, 105544);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Idgs, 105552);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Idgs[1].flags, 105592);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320GalleyShed, 105603);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320LandRecovery, 105604);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320DcFlag, 105610);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320DcConnectionBits, 105612);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320AcConnectionBits, 105614);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320BatteryCharging, 105616);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ElecFlags, 105618);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelTanks, 105708);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelTanks[0].quantity, 105716);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelTemperatures, 105768);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelTemperatures[0].value, 105776);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelTransfer1, 105828);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelCrossFeed, 105840);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelTransfer2, 105852);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelLpValves, 105876);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelLpValves[1].flag, 105896);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuFuelValveOpen, 105908);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelPumps, 105912);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelPumps[6].value, 105992);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Hydraulic1Flags, 106113);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Hydraulic1Level, 106120);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Hydraulic1Pressure, 106128);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Hydraulic2Flags, 106137);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Hydraulic2Pressure, 106152);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Hydraulic3Flags, 106161);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Hydraulic3Pressure, 106176);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320HydraulicPanel, 106184);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320AntiIce, 106596);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320WheelDataA, 106600);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320GearControlFault, 106602);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320WheelDataB, 106605);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320SurfaceDataValid, 106771);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Packs, 107228);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320PackValves, 107260);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320RamAirValve, 107268);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320PackOutletPressure, 107276);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Conditioning, 107284);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320SteeringFlags, 107416);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320SteeringValid, 107418);
// The copied spans lie inside the area.
static_assert(SystemDisplayDataArea::kA320BleedBlock.start >= SystemDisplayDataArea::kStart &&
              SystemDisplayDataArea::kA320BleedBlock.start + SystemDisplayDataArea::kA320BleedBlock.size <=
                  SystemDisplayDataArea::kStart + SystemDisplayDataArea::kSize);
static_assert(SystemDisplayDataArea::kA320FlightControlBlock.start >= SystemDisplayDataArea::kStart &&
              SystemDisplayDataArea::kA320FlightControlBlock.start +
                      SystemDisplayDataArea::kA320FlightControlBlock.size <=
                  SystemDisplayDataArea::kStart + SystemDisplayDataArea::kSize);
static_assert(SystemDisplayDataArea::kA320SpoilerBlock.start >= SystemDisplayDataArea::kStart &&
              SystemDisplayDataArea::kA320SpoilerBlock.start +
                      SystemDisplayDataArea::kA320SpoilerBlock.size <=
                  SystemDisplayDataArea::kStart + SystemDisplayDataArea::kSize);
// The APU bleed demand is the bleed block's duct 14 flag.
static_assert(SystemDisplayDataArea::kA320BleedBlock.start + 176 == 106408);
