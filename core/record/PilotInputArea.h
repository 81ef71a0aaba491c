#pragma once

#include "core/RecordInputs.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Pilot inputs: stick, pedals, tiller, throttle levers and joystick buttons.
struct PilotInputArea
{
    static constexpr std::size_t kStart = 61008;
    static constexpr std::size_t kSize = 168;
    // The ranges the readers take; a value that is not finite counts as the fallback.
    static constexpr InputRange kColumnRange{-30.0, 30.0, 0.0};
    static constexpr InputRange kWheelRange{-45.0, 45.0, 0.0};
    static constexpr InputRange kPedalsRange{-30.0, 30.0, 0.0};
    static constexpr InputRange kThrottleRange{-100.0, 100.0, 0.0}; // below 0 in the reverse range
    static constexpr InputRange kToeBrakeRange{0.0, 1.0, 0.0};
    static constexpr InputRange kTillerRange{-90.0, 90.0, 0.0}; // the steering keeps its own limit

    std::uint8_t reserved_61008[8];
    double pitchInput; // +61016 column, about -30..30
    double rollInput;  // +61024 wheel, about -45..45
    double yawInput;   // +61032 pedals
    double throttleLever1; // +61040 0..100 %
    double throttleLever2; // +61048 0..100 %
    std::uint8_t reserved_61056[16];
    double rightToeBrake; // +61072 added to the right brake demand
    double leftToeBrake;  // +61080 added to the left brake demand
    double tillerInput;           // +61088 about -25..25
    std::uint8_t joystickButton1; // +61096 autopilot disconnect
    std::uint8_t joystickButton2; // +61097 autothrust disconnect
    std::uint8_t joystickButton0; // +61098
    std::uint8_t reserved_61099[77];
};
#pragma pack(pop)

ZZ_RECORD_AREA(PilotInputArea);
ZZ_RECORD_FIELD(PilotInputArea, pitchInput, 61016);
ZZ_RECORD_FIELD(PilotInputArea, rollInput, 61024);
ZZ_RECORD_FIELD(PilotInputArea, yawInput, 61032);
ZZ_RECORD_FIELD(PilotInputArea, throttleLever1, 61040);
ZZ_RECORD_FIELD(PilotInputArea, throttleLever2, 61048);
ZZ_RECORD_FIELD(PilotInputArea, rightToeBrake, 61072);
ZZ_RECORD_FIELD(PilotInputArea, leftToeBrake, 61080);
ZZ_RECORD_FIELD(PilotInputArea, tillerInput, 61088);
ZZ_RECORD_FIELD(PilotInputArea, joystickButton1, 61096);
ZZ_RECORD_FIELD(PilotInputArea, joystickButton2, 61097);
ZZ_RECORD_FIELD(PilotInputArea, joystickButton0, 61098);
