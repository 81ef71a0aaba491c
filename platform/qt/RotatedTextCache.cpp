/*
 * Keeps small turned texts as masks in a table of sets with a few slots each. Find hashes the
 * atlas, direction and text to one set, compares its slots exactly, and on a miss draws into the
 * slot used longest ago. Slot i owns the kMaxPixels bytes from i * kMaxPixels in one shared pool,
 * so the vectors must not be resized while pictures point into them. A returned picture holds only
 * until a later Find reuses its slot.
 */
#include "platform/qt/RotatedText.h"

#include <algorithm>
#include <cstring>

namespace gdi {

namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value;
    return hash * 0x100000001B3ull;
}

// Equality is by bit pattern, so 0.0 and -0.0 make two different pictures.
std::uint64_t BitsOf(double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

} // namespace

RotatedTextCache& RotatedTextCache::Instance()
{
    static RotatedTextCache cache;
    return cache;
}

RotatedTextCache::RotatedTextCache()
    : m_slots(static_cast<std::size_t>(kSets) * kWays),
      m_masks(static_cast<std::size_t>(kSets) * kWays * kMaxPixels)
{
}

const RotatedTextCache::Picture* RotatedTextCache::Find(const GlyphAtlas& atlas, double c, double s,
                                                        const unsigned char* codes, int count)
{
    if (!m_enabled || count <= 0 || count > kMaxText) {
        return nullptr;
    }
    std::uint64_t hash = 0xCBF29CE484222325ull;
    hash = Mix(hash, reinterpret_cast<std::uintptr_t>(&atlas));
    hash = Mix(hash, BitsOf(c));
    hash = Mix(hash, BitsOf(s));
    for (int i = 0; i < count; ++i) {
        hash = Mix(hash, codes[i]);
    }
    // A remainder of 3 selects slots 12 to 15.
    const std::size_t first = static_cast<std::size_t>(hash % kSets) * kWays;
    ++m_clock;
    std::size_t oldest = first;
    for (std::size_t i = first; i < first + kWays; ++i) {
        Slot& slot = m_slots[i];
        if (slot.atlas == &atlas && slot.count == count && BitsOf(slot.c) == BitsOf(c) &&
            BitsOf(slot.s) == BitsOf(s) && std::memcmp(slot.text, codes, static_cast<std::size_t>(count)) == 0) {
            slot.used = m_clock;
            ++m_found;
            return &slot.picture;
        }
        // Unused slots have used 0 while the clock starts at 1, so they are filled before a
        // picture is replaced.
        if (slot.used < m_slots[oldest].used) {
            oldest = i;
        }
    }

    const rotated::Box box = rotated::TextBounds(atlas, c, s, codes, count);
    const long pixels = static_cast<long>(box.right - box.left) * (box.bottom - box.top);
    // Only the area counts, so 16 x 256 still fits. Leaving here keeps the old slot intact.
    if (box.Empty() || pixels > kMaxPixels) {
        return nullptr;
    }
    Slot& slot = m_slots[oldest];
    std::uint8_t* mask = m_masks.data() + oldest * kMaxPixels;
    std::fill(mask, mask + pixels, std::uint8_t{0});
    const int width = box.right - box.left;
    Picture picture;
    picture.box = box;
    picture.mask = mask;
    rotated::Rasterise(
        atlas, c, s, codes, count, true, box,
        [&](const rotated::Box& touched, bool paper) { (paper ? picture.paper : picture.ink).Unite(touched); },
        [&](int x, int y) { mask[(y - box.top) * width + (x - box.left)] |= 1; },
        [&](int x, int y) { mask[(y - box.top) * width + (x - box.left)] |= 2; });
    slot.atlas = &atlas;
    slot.c = c;
    slot.s = s;
    slot.count = count;
    std::memcpy(slot.text, codes, static_cast<std::size_t>(count));
    slot.used = m_clock;
    slot.picture = picture;
    ++m_made;
    return &slot.picture;
}

} // namespace gdi
