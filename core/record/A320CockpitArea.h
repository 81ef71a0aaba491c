#pragma once

#include "core/record/DataScreenKeys.h"
#include "core/record/EfisControlBlock.h"
#include "core/record/EfisLampBlock.h"
#include "core/record/FcuInputBlock.h"
#include "core/record/FcuLampBlock.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "core/record/RecordLayout.h"
#include "core/record/SdKeyLampBlock.h"

#pragma pack(push, 1)
// Cockpit blocks of the A320 fits.
struct A320CockpitArea
{
    static constexpr std::size_t kStart = 110712;
    static constexpr std::size_t kSize = 5424;

    McduScreenBlock mcduScreens[2]; // +110712 side s at +110712 + 700 s
    std::uint8_t reserved_112112[1140];
    std::uint8_t a320ExternalPower[2]; // +113252 external power available, on
    std::uint8_t reserved_113254[24];
    std::uint8_t alternateLampTable[12]; // +113278 bytes 7, 9, 11 flash the air-data lamps
    std::uint8_t reserved_113290[27];
    std::uint8_t a320ApuLamps[7]; // +113317 A320-family APU lamps, as at +66868
    std::uint8_t reserved_113324[292];
    SdKeyLampBlock a320SdKeyLamps; // +113616 as at +67188
    std::uint8_t reserved_113622[158];
    std::uint8_t a320GearDownCommandFlag; // +113780
    std::uint8_t a320GearUpCommandFlag;   // +113781
    EfisLampBlock efisLamps[2];           // +113782 side s at +113782 + 17 s
    std::uint8_t reserved_113816[30];
    std::uint8_t a320TrueReference; // +113846 as at +67418
    char a320ClockUtcText[7];       // +113847 as at +67419
    char a320ClockChronoText[5];    // +113854 as at +67426
    std::uint8_t reserved_113859[5];
    // The FCU lamp block's tail holds A320-family panel bytes, as on the A330 fits.
    union {
        FcuLampBlock fcuLamps; // +113864
        struct
        {
            std::uint8_t reserved_113864[96];
            std::uint8_t idgFlags[2]; // +113960 IDG 1, 2 flags; no writer in this program
            std::uint8_t reserved_113962[5];
            std::uint8_t generatorContactors[2]; // +113967 GEN 1, GEN 2 line contactors closed
            std::uint8_t apuBleedAvailable;      // +113969 A320-family APU bleed available
            std::uint8_t reserved_113970[3];
            std::uint8_t apuBleedPressureValid; // +113973 A320-family APU bleed pressure valid
            std::uint8_t reserved_113974[42];
        } a320Panel;
    };
    std::uint8_t reserved_114016[16];
    std::uint8_t a320ApuPanel[4]; // +114032 A320-family APU panel, as at +67554
    std::uint8_t reserved_114036[37];
    std::uint8_t a320ElecAutoFlag; // +114073 read by the automatic SD page choice; no writer here
    std::uint8_t reserved_114074[22];
    std::uint8_t a320ApuFirePushButton; // +114096
    std::uint8_t reserved_114097[25];
    std::uint8_t a320N1ModeSwitch[2]; // +114122 N1 MODE pushbuttons of engines 1, 2
    std::uint8_t reserved_114124[120];
    FcuInputBlock fcuInput;           // +114244
    EfisControlBlock efisControls[2]; // +114308 side s at +114308 + 32 s
    std::uint8_t reserved_114372[13];
    std::uint8_t a320StandbyHorizonReset; // +114385 standby panel block at +114384, as at +67952
    std::uint8_t reserved_114386[2];
    std::int32_t a320StandbyBaroSetting; // +114388
    std::uint8_t reserved_114392[4];
    std::uint8_t captainDisplaySwitching; // +114396 5-byte block as at +67964
    std::uint8_t reserved_114397[3];
    std::uint8_t captainDmcSelector;           // +114400
    std::uint8_t firstOfficerDisplaySwitching; // +114401
    std::uint8_t reserved_114402[3];
    std::uint8_t firstOfficerDmcSelector; // +114405
    DataScreenKeys dataScreenKeys;        // +114406 data-screen keys of fits 10 to 13
    std::uint8_t reserved_114409[13];
    std::uint8_t flapLever[4]; // +114422 lever positions 1 to full
    std::uint8_t reserved_114426[4];
    std::uint8_t a320EnginesOn; // +114430 engines-on flag, as at +68016
    std::uint8_t reserved_114431[1];
    std::int32_t attitudeHeadingSourceSelector; // +114432
    std::int32_t airDataSourceSelector;         // +114436
    std::int32_t eisDmcSelector; // +114440 0 normal, 7 DMC 3 for the captain, 1 DMC 3 for the first officer
    std::uint8_t reserved_114444[4];
    std::uint8_t ecamControl[9]; // +114448
    std::uint8_t reserved_114457[3];
    std::int32_t speedBrakeLever; // +114460 1 inhibits the full spoiler extension on the SD pages
    std::uint8_t reserved_114464[64];
    McduKeyRecord mcduKeys[2]; // +114528 side s at +114528 + 88 s
    std::uint8_t reserved_114704[1432];
};
#pragma pack(pop)

ZZ_RECORD_AREA(A320CockpitArea);
ZZ_RECORD_FIELD(A320CockpitArea, mcduScreens, 110712);
ZZ_RECORD_FIELD(A320CockpitArea, a320ApuLamps, 113317);
ZZ_RECORD_FIELD(A320CockpitArea, a320TrueReference, 113846);
ZZ_RECORD_FIELD(A320CockpitArea, a320ClockChronoText, 113854);
ZZ_RECORD_FIELD(A320CockpitArea, a320ApuPanel, 114032);
ZZ_RECORD_FIELD(A320CockpitArea, a320Panel.apuBleedAvailable, 113969);
ZZ_RECORD_FIELD(A320CockpitArea, a320Panel.apuBleedPressureValid, 113973);
ZZ_RECORD_FIELD(A320CockpitArea, a320ApuFirePushButton, 114096);
ZZ_RECORD_FIELD(A320CockpitArea, a320N1ModeSwitch, 114122);
ZZ_RECORD_FIELD(A320CockpitArea, mcduScreens[1], 111412);
ZZ_RECORD_FIELD(A320CockpitArea, mcduScreens[0].title, 110720);
ZZ_RECORD_FIELD(A320CockpitArea, mcduScreens[1].labelLines[0], 111804);
ZZ_RECORD_FIELD(A320CockpitArea, a320GearDownCommandFlag, 113780);
ZZ_RECORD_FIELD(A320CockpitArea, a320GearUpCommandFlag, 113781);
ZZ_RECORD_FIELD(A320CockpitArea, efisLamps, 113782);
ZZ_RECORD_FIELD(A320CockpitArea, efisLamps[1], 113799);
ZZ_RECORD_FIELD(A320CockpitArea, fcuLamps, 113864);
ZZ_RECORD_FIELD(A320CockpitArea, fcuInput, 114244);
ZZ_RECORD_FIELD(A320CockpitArea, efisControls, 114308);
ZZ_RECORD_FIELD(A320CockpitArea, efisControls[1], 114340);
ZZ_RECORD_FIELD(A320CockpitArea, dataScreenKeys, 114406);
ZZ_RECORD_FIELD(A320CockpitArea, mcduKeys, 114528);
ZZ_RECORD_FIELD(A320CockpitArea, mcduKeys[1], 114616);
ZZ_RECORD_FIELD(A320CockpitArea, mcduKeys[0].scratchpad, 114540);
ZZ_RECORD_FIELD(A320CockpitArea, mcduKeys[1].keyCode, 114620);
ZZ_RECORD_FIELD(A320CockpitArea, captainDisplaySwitching, 114396);
ZZ_RECORD_FIELD(A320CockpitArea, captainDmcSelector, 114400);
ZZ_RECORD_FIELD(A320CockpitArea, firstOfficerDisplaySwitching, 114401);
ZZ_RECORD_FIELD(A320CockpitArea, firstOfficerDmcSelector, 114405);
ZZ_RECORD_FIELD(A320CockpitArea, flapLever, 114422);
ZZ_RECORD_FIELD(A320CockpitArea, attitudeHeadingSourceSelector, 114432);
ZZ_RECORD_FIELD(A320CockpitArea, airDataSourceSelector, 114436);
ZZ_RECORD_FIELD(A320CockpitArea, eisDmcSelector, 114440);
ZZ_RECORD_FIELD(A320CockpitArea, ecamControl, 114448);
ZZ_RECORD_FIELD(A320CockpitArea, speedBrakeLever, 114460);
ZZ_RECORD_FIELD(A320CockpitArea, alternateLampTable, 113278);
ZZ_RECORD_FIELD(A320CockpitArea, a320ExternalPower, 113252);
ZZ_RECORD_FIELD(A320CockpitArea, a320Panel.generatorContactors, 113967);
ZZ_RECORD_FIELD(A320CockpitArea, a320SdKeyLamps, 113616);
ZZ_RECORD_FIELD(A320CockpitArea, a320Panel.idgFlags, 113960);
ZZ_RECORD_FIELD(A320CockpitArea, a320ElecAutoFlag, 114073);
ZZ_RECORD_FIELD(A320CockpitArea, a320StandbyHorizonReset, 114385);
ZZ_RECORD_FIELD(A320CockpitArea, a320StandbyBaroSetting, 114388);
ZZ_RECORD_FIELD(A320CockpitArea, a320EnginesOn, 114430);
