/*
 * Polls the keys in table order and skips the poll that first reports a press. A held key is
 * written only if its character differs from the last one taken, which is kept between calls.
 */
#include "app/KeyboardMcduReader.h"
#include "platform/ui/KeyState.h"

#include <cstdint>

namespace {
constexpr std::uint16_t kHeld = 0x8000;
constexpr std::uint16_t kPressedSinceQuery = 0x0001;
// Taken when no key was: the next press of any key types again.
constexpr char kNoKeyCharacter = '@';
} // namespace

using namespace ui::vk;

// Digit and letter key codes equal their ASCII capitals, so character literals serve as codes.
const KeyboardMcduReader::KeyEntry KeyboardMcduReader::kKeys[kKeyCount] = {
    {'0', '0'},  {'1', '1'},       {'2', '2'},    {'3', '3'},     {'4', '4'},     {'5', '5'},
    {'6', '6'},  {'7', '7'},       {'8', '8'},    {'9', '9'},     {'A', 'A'},     {'B', 'B'},
    {'C', 'C'},  {'D', 'D'},       {'E', 'E'},    {'F', 'F'},     {'G', 'G'},     {'H', 'H'},
    {'I', 'I'},  {'J', 'J'},       {'K', 'K'},    {'L', 'L'},     {'M', 'M'},     {'N', 'N'},
    {'O', 'O'},  {'P', 'P'},       {'Q', 'Q'},    {'R', 'R'},     {'S', 'S'},     {'T', 'T'},
    {'U', 'U'},  {'V', 'V'},       {'W', 'W'},    {'X', 'X'},     {'Y', 'Y'},     {'Z', 'Z'},
    {Add, '+'},  {Subtract, '-'},  {Divide, '/'}, {Decimal, '.'}, {OemPlus, '+'}, {OemMinus, '-'},
    {Oem2, '/'}, {OemPeriod, '.'}, {Back, '&'},
};

void KeyboardMcduReader::Reset()
{
    // Zero matches no table character.
    m_lastCharacter = 0;
    m_noKey = true;
}

int KeyboardMcduReader::Read(char* out, int capacity)
{
    int count = 0;
    m_noKey = true;
    for (const KeyEntry& key : kKeys) {
        const auto state = static_cast<std::uint16_t>(ui::KeyState::GetAsyncKeyState(key.virtualKey));
        if ((state & kHeld) == 0 || (state & kPressedSinceQuery) != 0) {
            continue;
        }
        // Each key adds at most one character, so room for kKeyCount always suffices.
        if (key.character != m_lastCharacter && count < capacity) {
            out[count++] = key.character;
        }
        m_lastCharacter = key.character;
        m_noKey = false;
    }
    // Holding A alone: poll 1 is skipped and leaves '@', poll 2 writes 'A', poll 3 finds 'A'
    // already taken.
    if (m_noKey) {
        m_lastCharacter = kNoKeyCharacter;
    }
    return count;
}
