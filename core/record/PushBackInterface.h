#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// The push-back tug's block: commands from outside programs, aircraft state from the
// undercarriage.
struct PushBackInterface
{
    static constexpr std::size_t kSize = 97;

    std::uint8_t tugCommand;         // +0 a change from 0 to 1 starts a push; cleared after each step
    std::uint8_t tugDisengage;       // +1 copy of the parking brake: no push while set
    std::uint8_t steeringSwitchCopy; // +2 copy of the nose-wheel steering switch
    std::uint8_t tugOnGround;        // +3 any leg on ground
    std::uint8_t tugTurnLeft;        // +4 turn 90 deg left of the heading at the command, else right
    std::uint8_t reserved_5[11];
    double tugTurnDistance; // +16 m travelled (negative backwards) where the turn starts
    double tugYawRate;      // +24 rad/s
    double tugSpeed;        // +32 m/s forward body speed
    double tugAccel;        // +40 m/s2 forward body acceleration
    double tugHeading;      // +48 deg
    std::uint8_t reserved_56[40];
    std::uint8_t tugAttached; // +96 the tug is not in stand-by
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(PushBackInterface);
ZZ_BLOCK_FIELD(PushBackInterface, tugCommand, 0);
ZZ_BLOCK_FIELD(PushBackInterface, tugDisengage, 1);
ZZ_BLOCK_FIELD(PushBackInterface, steeringSwitchCopy, 2);
ZZ_BLOCK_FIELD(PushBackInterface, tugOnGround, 3);
ZZ_BLOCK_FIELD(PushBackInterface, tugTurnLeft, 4);
ZZ_BLOCK_FIELD(PushBackInterface, tugTurnDistance, 16);
ZZ_BLOCK_FIELD(PushBackInterface, tugYawRate, 24);
ZZ_BLOCK_FIELD(PushBackInterface, tugSpeed, 32);
ZZ_BLOCK_FIELD(PushBackInterface, tugAccel, 40);
ZZ_BLOCK_FIELD(PushBackInterface, tugHeading, 48);
ZZ_BLOCK_FIELD(PushBackInterface, tugAttached, 96);
