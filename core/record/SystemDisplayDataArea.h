#pragma once

#include "core/record/ElectricalBusRecord.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// SD and system page data of the ECAM pages.
struct SystemDisplayDataArea
{
    static constexpr std::size_t kStart = 104576;
    static constexpr std::size_t kSize = 2920;

    std::uint8_t reserved_104576[8];
    ElectricalBusRecord electricalBusesA320[12]; // +104584 A320-family bus table, bus i at +104584 + 56 i
    std::uint8_t reserved_105256[96];
    double a320ApuGeneratorVoltage; // +105352 V of the A320-family APU generator
    double a320ApuGeneratorLoad;    // +105360 % of the A320-family APU generator
    std::uint8_t reserved_105368[8];
    double a320ApuGeneratorFrequency; // +105376 Hz of the A320-family APU generator
    std::uint8_t reserved_105384[240];
    double a320FuelQuantity; // +105624 kg
    std::uint8_t reserved_105632[36];
    std::uint8_t a320FuelValid; // +105668 A320-family fuel block read by the weight-and-balance computer
    std::uint8_t reserved_105669[3];
    std::int32_t a320FuelStatus; // +105672 1 normal
    std::uint8_t reserved_105676[4];
    float a320Fuel; // +105680 kg
    std::uint8_t reserved_105684[354];
    std::uint8_t a320FuelFault[2]; // +106038 the fuel-on-board shows XX while either is set
    // A320 hydraulics; no writer in this program.
    double a320GreenPressure; // +106040
    std::uint8_t reserved_106048[16];
    double a320BluePressure; // +106064
    std::uint8_t reserved_106072[16];
    double a320YellowPressure; // +106088
    std::uint8_t reserved_106096[16];
    // The three A320 hydraulic systems available; no writer in this program.
    std::uint8_t a320HydraulicAvailable1; // +106112
    std::uint8_t reserved_106113[23];
    std::uint8_t a320HydraulicAvailable2; // +106136
    std::uint8_t reserved_106137[23];
    std::uint8_t a320HydraulicAvailable3; // +106160
    std::uint8_t reserved_106161[39];
    // +106200 A320-family door block: door i's open flag at 1 + 2 i, its second flag at 2 + 2 i.
    std::uint8_t a320Doors[26];
    std::uint8_t reserved_106226[178];
    float a320ApuBleedPressure;      // +106404 Pa, A320-family APU bleed
    std::uint8_t a320ApuBleedDemand; // +106408 A320-family APU bleed in use
    std::uint8_t reserved_106409[667];
    std::uint8_t a320HydraulicFlagsA[8]; // +107076 flags at the even bytes; no writer in this program
    std::uint8_t reserved_107084[4];
    std::uint8_t a320HydraulicFlagsB[8]; // +107088 flags at the even bytes
    std::uint8_t reserved_107096[72];
    double a320FlapConfigThresholds[4]; // +107168 degrees: configurations 2 (above), 3, 4, 5 (at least)
    std::uint8_t reserved_107200[296];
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
