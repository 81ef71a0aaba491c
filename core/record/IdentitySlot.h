#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Start-up identity of one model: slot 0 is never written, slots 1 to 38 belong to the models.
struct IdentitySlot
{
    static constexpr std::size_t kSize = 76;

    char name[28];        // +0
    char version[24];     // +28
    char description[24]; // +52
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(IdentitySlot);
ZZ_BLOCK_FIELD(IdentitySlot, name, 0);
ZZ_BLOCK_FIELD(IdentitySlot, version, 28);
ZZ_BLOCK_FIELD(IdentitySlot, description, 52);
