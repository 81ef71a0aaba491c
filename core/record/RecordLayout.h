#pragma once

// Building blocks of the shared simulator record catalogue.
//
// The record is a byte format shared by separately built programs: packed, little-endian,
// IEEE doubles, fields at offsets that need not be multiples of their width. Every area is a
// packed struct whose members sit at the record offsets of the catalogue; the assertions below
// keep each field at its offset and inside its area.
//
// Because fields may be misaligned, read and write them by value (a = rec->x; rec->x = a;).
// Never bind a reference or a pointer to a multi-byte field (the compiler warns for most
// cases; a range-for over an array of doubles is one it does not catch).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

static_assert(std::endian::native == std::endian::little, "the shared record is a little-endian format");
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8,
              "the shared record holds IEEE doubles");

// An area of the record: a packed struct with kStart (record offset) and kSize.
#define ZZ_RECORD_AREA(Area)                                                                                 \
    static_assert(sizeof(Area) == Area::kSize, #Area " does not have its catalogue size")

// A field of an area at its offset from the record's start, lying wholly inside the area.
#define ZZ_RECORD_FIELD(Area, field, offset)                                                                 \
    static_assert(Area::kStart + offsetof(Area, field) == (offset),                                          \
                  #Area "::" #field " is not at +" #offset);                                                 \
    static_assert((offset) >= Area::kStart && (offset) + sizeof(Area::field) <= Area::kStart + Area::kSize,  \
                  #Area "::" #field " lies outside its area")

// A block that appears in one or more places of the record (both MCDU sides, both fits):
// a packed struct with kSize whose fields are checked at their offsets inside the block.
#define ZZ_RECORD_BLOCK(Block)                                                                               \
    static_assert(sizeof(Block) == Block::kSize, #Block " does not have its catalogue size")
#define ZZ_BLOCK_FIELD(Block, field, offset)                                                                 \
    static_assert(offsetof(Block, field) == (offset), #Block "::" #field " is not at block +" #offset);      \
    static_assert((offset) + sizeof(Block::field) <= Block::kSize,                                           \
                  #Block "::" #field " lies outside its block")
