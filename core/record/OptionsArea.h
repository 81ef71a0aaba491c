#pragma once

#include "core/record/EngineRecord.h"
#include "core/record/MessageSlot.h"
#include "core/record/PushBackInterface.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Options and settings: environment constants, aircraft and engine type, option flags, joystick settings,
// start-up message slots and the data-screen text page.
struct OptionsArea
{
    static constexpr std::size_t kStart = 68304;
    static constexpr std::size_t kSize = 26688;

    std::uint8_t reserved_68304[16];
    double seaLevelPressure;    // +68320 Pa
    double seaLevelTemperature; // +68328 K
    std::uint8_t reserved_68336[8];
    double windSpeed;        // +68344 m/s
    double windDirection;    // +68352 deg, 0 .. 360
    double weatherVariation; // +68360 0..1
    std::uint8_t reserved_68368[8];
    double windNorth; // +68376 m/s
    double windEast;  // +68384 m/s
    double windDown;  // +68392 m/s
    // +68400 thrust predicted 5 s ahead for each lever while the autothrust moves it
    double leverPredictedN1[2];  // +68400 + 8 lever
    double leverPredictedEpr[2]; // +68416 + 8 lever
    double stallSpeed;           // +68432 m/s
    double radioAltitude;        // +68440 m
    // +68448 the cockpit oxygen words of the DOOR/OXY pages; no writer in this program
    std::int32_t cockpitOxygen[2];
    std::uint8_t reserved_68456[8];
    double athrLeverMax[2];   // +68464 + 8 lever, %: autothrust lever upper limit; no writer in this program
    double a320GreenDotSpeed; // +68480 m/s
    std::uint8_t reserved_68488[72];
    std::uint8_t cockpitOxygenNormal; // +68560 no writer in this program
    std::uint8_t reserved_68561[1];
    std::uint8_t adc1SpeedAbove100Kt;    // +68562 computer 1 calibrated airspeed above 100 kt
    std::uint8_t irsUnitPowered[3];      // +68563 unit bus power bytes
    std::uint8_t irsAltSupplyPowered[3]; // +68566 alternate supplies of the units
    std::uint8_t cat3DualCapability;     // +68569 written by the AFCS while an approach is active
    std::uint8_t reversionAlert;         // +68570 10 steps after a mode reversion or an AP/FD loss
    std::uint8_t reserved_68571[5];
    EngineIndication engineIndications[2]; // +68576 + 24 e, A320 engine indications
    std::uint8_t irsAligning;              // +68624 a unit is aligning
    std::uint8_t irsAlignSpare;            // +68625 always 0
    std::uint8_t reserved_68626[6];
    double irsAlignTimeRemaining;     // +68632 s, mean of the three units
    EngineStartFaults startFaults[2]; // +68640 + 24 side
    std::uint8_t steeringUnavailable; // +68688 nose-wheel steering not available
    std::uint8_t tugAttachedCopy;     // +68689
    std::uint8_t reserved_68690[6];
    std::int32_t aircraftType;   // +68696 7 in the main program
    std::int32_t pilotInCommand; // +68700 0 captain, 1 first officer
    std::int32_t engineType;     // +68704
    std::int32_t frameRateCopy;  // +68708 copy of the frame rate setting
    double pitchSensitivity;     // +68712
    double pitchDeadBand;        // +68720
    double rollSensitivity;      // +68728
    double rollDeadBand;         // +68736
    double yawSensitivity;       // +68744
    double yawDeadBand;          // +68752
    double tillerSensitivity;    // +68760
    double tillerDeadBand;       // +68768
    double thrustSensitivity;    // +68776
    double thrustDeadBand;       // +68784
    std::uint8_t reserved_68792[32];
    std::uint8_t apDisconnectButton;   // +68824 joystick button numbers
    std::uint8_t athrDisconnectButton; // +68825
    std::uint8_t pushToTalkButton;     // +68826
    std::uint8_t brakeButton;          // +68827
    std::uint8_t reserved_68828[2];
    std::uint8_t thrustReverseButton; // +68830
    std::uint8_t reserved_68831[4];
    std::uint8_t leftLeverZAxis;   // +68835 left thrust lever axis flags
    std::uint8_t leftLeverSlider1; // +68836
    std::uint8_t leftLeverSlider2; // +68837
    std::uint8_t reserved_68838[5];
    std::uint8_t rightLeverZAxis;   // +68843 right thrust lever axis flags
    std::uint8_t rightLeverSlider1; // +68844
    std::uint8_t rightLeverSlider2; // +68845
    std::uint8_t reserved_68846[26];
    std::uint8_t fullGraphicUpdate;         // +68872
    std::uint8_t smoothStandbyUpdate;       // +68873
    std::uint8_t initEntryAfterEngineStart; // +68874 1 in the main program
    std::uint8_t reserved_68875[2];
    std::uint8_t weightsInKilograms; // +68877 0: pounds
    std::uint8_t reserved_68878[1];
    std::uint8_t autoRudder;                // +68879
    std::uint8_t spareCallout;              // +68880 cleared with the call-outs
    std::uint8_t radioAltitudeCallouts[10]; // +68881 500, 400, 300, 200, 100, 50, 40, 30, 20, 10 ft
    std::uint8_t reserved_68891[5];
    double gpwsSinkRate;         // +68896
    double gpwsPullUp;           // +68904
    double gpwsThirdThreshold;   // +68912 no key
    double gpwsDontSink;         // +68920
    double gpwsTooLowGear;       // +68928
    double gpwsTooLowFlaps;      // +68936
    double gpwsGlideSlope;       // +68944
    std::uint8_t a330Ewd;        // +68952
    std::uint8_t a330FuelSdPage; // +68953
    std::uint8_t initPage3;      // +68954
    std::uint8_t reserved_68955[213];
    PushBackInterface pushBack; // +69168 the push-back tug
    std::uint8_t reserved_69265[31];
    double aeroCmBeforeRamp;            // +69296 diagnostic
    double aeroCmWing;                  // +69304 diagnostic
    double aeroDiagnosticZero;          // +69312 diagnostic
    double aeroCmTail;                  // +69320 diagnostic
    double aeroCLDiagnostic;            // +69328 diagnostic
    double aeroCLWingBody;              // +69336 diagnostic
    double aeroCLElevator;              // +69344 diagnostic
    double aeroCLTail;                  // +69352 diagnostic
    MessageSlot messageSlots[39];       // +69360 slot s at +69360 + 624 s; slot 0 is never written
    std::uint8_t ndWaypointRecord[336]; // +93696 the active plan's waypoint record of the ND transfer index
    double athrSpeedErrorGain;    // +94032 autothrust speed law Kerr, by engine type
    double athrSpeedDampingGain;  // +94040 Kdmp
    double athrPitchFeedForwardGain; // +94048 Kfwd
    std::uint8_t reserved_94056[8];
    double apRollGainFactor; // +94064 the autopilot fit's roll gain factor (A320 0.75), for peer programs
    // Autopilot mode gains, written by the modes' initialisation and read by their laws at every step.
    double altHoldAltitudeGain;      // +94072 altitude error (m) to vertical speed (m/s)
    double altHoldVerticalSpeedGain; // +94080
    double altHoldSpareGain;         // +94088 written only
    double vsErrorGain;              // +94096 V/S law
    double vsAccelerationGain;       // +94104 V/S law, on the vertical acceleration
    double vsSpareGain;              // +94112 written only
    double headingErrorGain;         // +94120 HDG law, on the heading error
    double headingYawRateGain;       // +94128 HDG law, on the lagged yaw rate
    double headingSpareGain;         // +94136 written only
    double altAcquireSpareGain;      // +94144 written only

    // Level-change, SRS and glide-slope gains.
    double levelChangeSpeedGain;     // +94152 level change and SRS: on the limited speed error
    double levelChangeSpareGain;     // +94160 written only
    double levelChangeTrendGain;     // +94168 level change and SRS: on the speed trend
    double glideSlopeDeviationGain;  // +94176 glide slope: on the deviation
    double glideSlopeRateGain;       // +94184 glide slope: on the deviation rate
    double glideSlopeIntegratorGain; // +94192 glide slope: integrator

    double fpaErrorGain;        // +94200 FPA law
    double fpaAccelerationGain; // +94208 FPA law, on the vertical acceleration
    std::uint8_t reserved_94216[72];
    // The pitch-law trace of autopilot channel 0, written at every step; no reader in this program.
    double apTraceModeProportional; // +94288
    double apTraceModeDamping;      // +94296
    double apTracePitchIntegral;    // +94304
    double apTraceModeTarget;       // +94312
    double apTraceModeActual;       // +94320
    double apTracePitchDemand;      // +94328
    std::uint8_t reserved_94336[98];
    char dataScreenLines[20][24];   // +94434 line k at +94434 + 24 k
    std::int16_t dataScreenPage;    // +94914 31: phase-of-flight page
    std::int16_t dataScreenSubPage; // +94916
    std::uint8_t reserved_94918[64];
    // A320 law overrides; no writer in this program.
    std::uint8_t a320DirectLawOverride;    // +94982
    std::uint8_t a320AlternateLawOverride; // +94983
    std::uint8_t a320NormalLawOverride;    // +94984
    std::uint8_t reserved_94985[7];
};
#pragma pack(pop)

ZZ_RECORD_AREA(OptionsArea);
ZZ_RECORD_FIELD(OptionsArea, seaLevelPressure, 68320);
ZZ_RECORD_FIELD(OptionsArea, seaLevelTemperature, 68328);
ZZ_RECORD_FIELD(OptionsArea, weatherVariation, 68360);
ZZ_RECORD_FIELD(OptionsArea, cockpitOxygen, 68448);
ZZ_RECORD_FIELD(OptionsArea, cockpitOxygenNormal, 68560);
ZZ_RECORD_FIELD(OptionsArea, aircraftType, 68696);
ZZ_RECORD_FIELD(OptionsArea, pilotInCommand, 68700);
ZZ_RECORD_FIELD(OptionsArea, engineType, 68704);
ZZ_RECORD_FIELD(OptionsArea, athrSpeedErrorGain, 94032);
ZZ_RECORD_FIELD(OptionsArea, athrSpeedDampingGain, 94040);
ZZ_RECORD_FIELD(OptionsArea, athrPitchFeedForwardGain, 94048);
ZZ_RECORD_FIELD(OptionsArea, a320DirectLawOverride, 94982);
ZZ_RECORD_FIELD(OptionsArea, a320AlternateLawOverride, 94983);
ZZ_RECORD_FIELD(OptionsArea, a320NormalLawOverride, 94984);
ZZ_RECORD_FIELD(OptionsArea, frameRateCopy, 68708);
ZZ_RECORD_FIELD(OptionsArea, pitchSensitivity, 68712);
ZZ_RECORD_FIELD(OptionsArea, pitchDeadBand, 68720);
ZZ_RECORD_FIELD(OptionsArea, rollSensitivity, 68728);
ZZ_RECORD_FIELD(OptionsArea, rollDeadBand, 68736);
ZZ_RECORD_FIELD(OptionsArea, yawSensitivity, 68744);
ZZ_RECORD_FIELD(OptionsArea, yawDeadBand, 68752);
ZZ_RECORD_FIELD(OptionsArea, tillerSensitivity, 68760);
ZZ_RECORD_FIELD(OptionsArea, tillerDeadBand, 68768);
ZZ_RECORD_FIELD(OptionsArea, thrustSensitivity, 68776);
ZZ_RECORD_FIELD(OptionsArea, thrustDeadBand, 68784);
ZZ_RECORD_FIELD(OptionsArea, apDisconnectButton, 68824);
ZZ_RECORD_FIELD(OptionsArea, athrDisconnectButton, 68825);
ZZ_RECORD_FIELD(OptionsArea, pushToTalkButton, 68826);
ZZ_RECORD_FIELD(OptionsArea, brakeButton, 68827);
ZZ_RECORD_FIELD(OptionsArea, thrustReverseButton, 68830);
ZZ_RECORD_FIELD(OptionsArea, leftLeverZAxis, 68835);
ZZ_RECORD_FIELD(OptionsArea, leftLeverSlider1, 68836);
ZZ_RECORD_FIELD(OptionsArea, leftLeverSlider2, 68837);
ZZ_RECORD_FIELD(OptionsArea, rightLeverZAxis, 68843);
ZZ_RECORD_FIELD(OptionsArea, rightLeverSlider1, 68844);
ZZ_RECORD_FIELD(OptionsArea, rightLeverSlider2, 68845);
ZZ_RECORD_FIELD(OptionsArea, fullGraphicUpdate, 68872);
ZZ_RECORD_FIELD(OptionsArea, smoothStandbyUpdate, 68873);
ZZ_RECORD_FIELD(OptionsArea, initEntryAfterEngineStart, 68874);
ZZ_RECORD_FIELD(OptionsArea, weightsInKilograms, 68877);
ZZ_RECORD_FIELD(OptionsArea, autoRudder, 68879);
ZZ_RECORD_FIELD(OptionsArea, spareCallout, 68880);
ZZ_RECORD_FIELD(OptionsArea, radioAltitudeCallouts, 68881);
ZZ_RECORD_FIELD(OptionsArea, radioAltitudeCallouts[9], 68890);
ZZ_RECORD_FIELD(OptionsArea, gpwsSinkRate, 68896);
ZZ_RECORD_FIELD(OptionsArea, gpwsPullUp, 68904);
ZZ_RECORD_FIELD(OptionsArea, gpwsThirdThreshold, 68912);
ZZ_RECORD_FIELD(OptionsArea, gpwsDontSink, 68920);
ZZ_RECORD_FIELD(OptionsArea, gpwsTooLowGear, 68928);
ZZ_RECORD_FIELD(OptionsArea, gpwsTooLowFlaps, 68936);
ZZ_RECORD_FIELD(OptionsArea, gpwsGlideSlope, 68944);
ZZ_RECORD_FIELD(OptionsArea, a330Ewd, 68952);
ZZ_RECORD_FIELD(OptionsArea, a330FuelSdPage, 68953);
ZZ_RECORD_FIELD(OptionsArea, initPage3, 68954);
ZZ_RECORD_FIELD(OptionsArea, pushBack, 69168);
ZZ_RECORD_FIELD(OptionsArea, steeringUnavailable, 68688);
ZZ_RECORD_FIELD(OptionsArea, tugAttachedCopy, 68689);
ZZ_RECORD_FIELD(OptionsArea, messageSlots, 69360);
ZZ_RECORD_FIELD(OptionsArea, messageSlots[38], 93072);
ZZ_RECORD_FIELD(OptionsArea, dataScreenLines, 94434);
ZZ_RECORD_FIELD(OptionsArea, dataScreenPage, 94914);
ZZ_RECORD_FIELD(OptionsArea, windSpeed, 68344);
ZZ_RECORD_FIELD(OptionsArea, windDirection, 68352);
ZZ_RECORD_FIELD(OptionsArea, windNorth, 68376);
ZZ_RECORD_FIELD(OptionsArea, windEast, 68384);
ZZ_RECORD_FIELD(OptionsArea, windDown, 68392);
ZZ_RECORD_FIELD(OptionsArea, stallSpeed, 68432);
ZZ_RECORD_FIELD(OptionsArea, aeroCmBeforeRamp, 69296);
ZZ_RECORD_FIELD(OptionsArea, aeroCmWing, 69304);
ZZ_RECORD_FIELD(OptionsArea, aeroDiagnosticZero, 69312);
ZZ_RECORD_FIELD(OptionsArea, aeroCmTail, 69320);
ZZ_RECORD_FIELD(OptionsArea, aeroCLDiagnostic, 69328);
ZZ_RECORD_FIELD(OptionsArea, aeroCLWingBody, 69336);
ZZ_RECORD_FIELD(OptionsArea, aeroCLElevator, 69344);
ZZ_RECORD_FIELD(OptionsArea, aeroCLTail, 69352);
ZZ_RECORD_FIELD(OptionsArea, dataScreenSubPage, 94916);
ZZ_RECORD_FIELD(OptionsArea, athrLeverMax, 68464);
ZZ_RECORD_FIELD(OptionsArea, athrLeverMax[1], 68472);
ZZ_RECORD_FIELD(OptionsArea, a320GreenDotSpeed, 68480);
ZZ_RECORD_FIELD(OptionsArea, radioAltitude, 68440);
ZZ_RECORD_FIELD(OptionsArea, adc1SpeedAbove100Kt, 68562);
ZZ_RECORD_FIELD(OptionsArea, irsUnitPowered, 68563);
ZZ_RECORD_FIELD(OptionsArea, irsAltSupplyPowered, 68566);
ZZ_RECORD_FIELD(OptionsArea, engineIndications, 68576);
ZZ_RECORD_FIELD(OptionsArea, engineIndications[1], 68600);
ZZ_RECORD_FIELD(OptionsArea, irsAligning, 68624);
ZZ_RECORD_FIELD(OptionsArea, irsAlignSpare, 68625);
ZZ_RECORD_FIELD(OptionsArea, irsAlignTimeRemaining, 68632);
ZZ_RECORD_FIELD(OptionsArea, leverPredictedN1, 68400);
ZZ_RECORD_FIELD(OptionsArea, leverPredictedEpr, 68416);
ZZ_RECORD_FIELD(OptionsArea, startFaults, 68640);
ZZ_RECORD_FIELD(OptionsArea, startFaults[1], 68664);
ZZ_RECORD_FIELD(OptionsArea, ndWaypointRecord, 93696);
ZZ_RECORD_FIELD(OptionsArea, apRollGainFactor, 94064);
ZZ_RECORD_FIELD(OptionsArea, altHoldAltitudeGain, 94072);
ZZ_RECORD_FIELD(OptionsArea, altHoldVerticalSpeedGain, 94080);
ZZ_RECORD_FIELD(OptionsArea, altHoldSpareGain, 94088);
ZZ_RECORD_FIELD(OptionsArea, vsErrorGain, 94096);
ZZ_RECORD_FIELD(OptionsArea, vsAccelerationGain, 94104);
ZZ_RECORD_FIELD(OptionsArea, vsSpareGain, 94112);
ZZ_RECORD_FIELD(OptionsArea, headingErrorGain, 94120);
ZZ_RECORD_FIELD(OptionsArea, headingYawRateGain, 94128);
ZZ_RECORD_FIELD(OptionsArea, headingSpareGain, 94136);
ZZ_RECORD_FIELD(OptionsArea, altAcquireSpareGain, 94144);
ZZ_RECORD_FIELD(OptionsArea, levelChangeSpeedGain, 94152);
ZZ_RECORD_FIELD(OptionsArea, levelChangeSpareGain, 94160);
ZZ_RECORD_FIELD(OptionsArea, levelChangeTrendGain, 94168);
ZZ_RECORD_FIELD(OptionsArea, glideSlopeDeviationGain, 94176);
ZZ_RECORD_FIELD(OptionsArea, glideSlopeRateGain, 94184);
ZZ_RECORD_FIELD(OptionsArea, glideSlopeIntegratorGain, 94192);
ZZ_RECORD_FIELD(OptionsArea, fpaErrorGain, 94200);
ZZ_RECORD_FIELD(OptionsArea, fpaAccelerationGain, 94208);
ZZ_RECORD_FIELD(OptionsArea, apTraceModeProportional, 94288);
ZZ_RECORD_FIELD(OptionsArea, apTraceModeDamping, 94296);
ZZ_RECORD_FIELD(OptionsArea, apTracePitchIntegral, 94304);
ZZ_RECORD_FIELD(OptionsArea, apTraceModeTarget, 94312);
ZZ_RECORD_FIELD(OptionsArea, apTraceModeActual, 94320);
ZZ_RECORD_FIELD(OptionsArea, apTracePitchDemand, 94328);
ZZ_RECORD_FIELD(OptionsArea, cat3DualCapability, 68569);
ZZ_RECORD_FIELD(OptionsArea, reversionAlert, 68570);
