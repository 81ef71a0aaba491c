/*
 * Maintains a list of failed systems and a table of status lines inside a shared record, and hands
 * out raw copies of both. Entries are found by scanning for their id or key, not by a remembered
 * index, so a freed position can be taken by a later add. Raising a level takes two steps: the
 * request is compared with the process-wide copies and written to the record, then the copies are
 * reloaded from the record. An object built on a null record ignores changes and reports nothing
 * listed.
 */
#include "core/InopSystem.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstdint>
#include <cstring>

namespace {

// Process-wide copies of the three level words.
int g_levels[3] = {1, 1, 1};
// Set by the first object that really has a record, so one built on a null record does not use up
// the single clearing.
bool g_listCleared = false;

// A free entry holds 0 after the clearing or -1 after Remove, so every id below 1 counts as free.
bool IsUsed(const InoperativeSystemEntry& e)
{
    std::int32_t id = e.systemId;
    return id >= 1;
}

} // namespace

InopSystem::InopSystem(GenericSimSharedMemory* record)
    : m_list(record ? &record->systemStatus.inoperativeSystems : nullptr),
      m_texts(record ? record->systemStatus.statusTexts : nullptr)
{
    // Only the list is zeroed; status texts already in the record stay.
    if (m_list && !g_listCleared) {
        std::memset(static_cast<void*>(m_list), 0, sizeof(InoperativeSystemsList));
        g_listCleared = true;
    }
}

void InopSystem::Add(const char* name, int id)
{
    if (!m_list)
        return;
    // The whole list is searched before a free entry is taken, because a gap left by Remove can
    // lie in front of the entry that already has the id.
    for (const InoperativeSystemEntry& e : m_list->entries) {
        if (e.systemId == id)
            return;
    }
    for (int i = 0; i < kEntryCount; ++i) {
        InoperativeSystemEntry& e = m_list->entries[i];
        if (IsUsed(e))
            continue;
        e.systemId = id;
        BoundedCopy(e.name, name ? name : "", sizeof(e.name));
        e.slotIndex = static_cast<std::int16_t>(i);
        return;
    }
}

void InopSystem::Remove(int id)
{
    // Ids below 1 mark free entries; letting them through would match those and reset the levels
    // although no system was removed.
    if (!m_list || id < 1)
        return;
    for (InoperativeSystemEntry& e : m_list->entries) {
        if (e.systemId != id)
            continue;
        e.systemId = -1;
        e.slotIndex = -1;
        m_list->levelWord1 = 1;
        m_list->levelWord2 = 1;
        m_list->levelWord3 = 1;
        // The copies must drop together with the record's words: left at 3, they would keep a
        // later level 2 from being written.
        g_levels[0] = g_levels[1] = g_levels[2] = 1;
    }
}

// Compares with the process-wide copies, not with the record's words. With copies 1, 1, 1, the
// arguments 3, 1, 2 write 3 and 2 into the first and third words and leave the second alone. The
// copies are not changed here, so callers finish with CopyLevelsFromList; they also check m_list
// first, as neither helper does.
void InopSystem::RaiseLevels(int level0, int level1, int level2)
{
    if (level0 > g_levels[0])
        m_list->levelWord1 = level0;
    if (level1 > g_levels[1])
        m_list->levelWord2 = level1;
    if (level2 > g_levels[2])
        m_list->levelWord3 = level2;
}

void InopSystem::CopyLevelsFromList()
{
    g_levels[0] = m_list->levelWord1;
    g_levels[1] = m_list->levelWord2;
    g_levels[2] = m_list->levelWord3;
}

void InopSystem::AddWithLevels(const char* name, int id, int level0, int level1, int level2)
{
    if (!m_list)
        return;
    // The levels are raised even when Add then lists nothing because the id is known or the list
    // is full.
    RaiseLevels(level0, level1, level2);
    Add(name, id);
    CopyLevelsFromList();
}

void InopSystem::SetLevels(int level0, int level1, int level2)
{
    if (!m_list)
        return;
    RaiseLevels(level0, level1, level2);
    CopyLevelsFromList();
}

void InopSystem::ResetLevels()
{
    if (!m_list)
        return;
    m_list->levelWord1 = 1;
    m_list->levelWord2 = 1;
    m_list->levelWord3 = 1;
    CopyLevelsFromList();
}

// The number of failed units picks the id, and the ids of the other two counts are removed, so a
// group needs id, id + 2 and id + 3 for itself. With all units working, all three are removed.
void InopSystem::SetUnitStates(bool ok1, bool ok2, bool ok3, const char* name, int id)
{
    char failed[3];
    int count = 0;
    if (!ok1)
        failed[count++] = '1';
    if (!ok2)
        failed[count++] = '2';
    if (!ok3)
        failed[count++] = '3';
    if (!name)
        name = "";

    // Three failed units add six characters to the name, so a name of up to 9 characters keeps all
    // its digits within the 15 an entry can show.
    char line[24];
    if (count == 3) {
        BoundedFormat(line, sizeof(line), "%s %c+%c+%c", name, failed[0], failed[1], failed[2]);
        Add(line, id + 3);
    } else {
        Remove(id + 3);
    }
    if (count == 2) {
        BoundedFormat(line, sizeof(line), "%s %c+%c", name, failed[0], failed[1]);
        Add(line, id + 2);
    } else {
        Remove(id + 2);
    }
    if (count == 1) {
        BoundedFormat(line, sizeof(line), "%s %c", name, failed[0]);
        Add(line, id);
    } else {
        Remove(id);
    }
}

void InopSystem::SetTwoUnitStates(bool ok1, bool ok2, const char* name, int id)
{
    SetUnitStates(ok1, ok2, true, name, id);
}

bool InopSystem::CountEntries()
{
    if (!m_list)
        return false;
    std::int32_t count = 0;
    for (const InoperativeSystemEntry& e : m_list->entries) {
        if (IsUsed(e))
            ++count;
    }
    m_list->entryCount = count;
    return count > 0;
}

bool InopSystem::IsEmpty() const
{
    if (!m_list)
        return true;
    for (const InoperativeSystemEntry& e : m_list->entries) {
        if (IsUsed(e))
            return false;
    }
    return true;
}

// Reads the record's words rather than the process-wide copies, so it also sees values written
// there by others.
void InopSystem::GetLevels(int& level0, int& level1, int& level2) const
{
    if (!m_list) {
        level0 = level1 = level2 = 0;
        return;
    }
    level0 = m_list->levelWord1;
    level1 = m_list->levelWord2;
    level2 = m_list->levelWord3;
}

void InopSystem::CopyEntries(void* out, std::size_t size) const
{
    if (!out)
        return;
    auto* bytes = static_cast<unsigned char*>(out);
    std::memset(bytes, 0, size);
    if (!m_list)
        return;
    std::size_t at = 0;
    for (const InoperativeSystemEntry& e : m_list->entries) {
        if (!IsUsed(e))
            continue;
        // Only whole records are written: with 60 bytes, two records fill 48 and the last 12 stay
        // zero.
        if (at + kCopiedEntrySize > size)
            return;
        std::int32_t id = e.systemId;
        std::memcpy(bytes + at + 4, &id, sizeof(id));
        std::memcpy(bytes + at + 8, e.name, sizeof(e.name));
        at += kCopiedEntrySize;
    }
}

void InopSystem::AddStatusText(const char* text, const char* shortText, int key)
{
    if (!m_texts)
        return;
    for (int i = 0; i < kStatusTextCount; ++i) {
        if (m_texts[i].key == key)
            return;
    }
    for (int i = 0; i < kStatusTextCount; ++i) {
        StatusTextEntry& e = m_texts[i];
        // An empty text marks a free line, whatever its key holds.
        if (e.text[0] != '\0')
            continue;
        CopyTextN(e.text, text ? text : "", 23);
        CopyTextN(e.shortText, shortText ? shortText : "", 9);
        e.key = key;
        return;
    }
}

void InopSystem::RemoveStatusText(int key)
{
    if (!m_texts)
        return;
    for (int i = 0; i < kStatusTextCount; ++i) {
        StatusTextEntry& e = m_texts[i];
        if (e.key != key)
            continue;
        // Emptying the text frees the line; setting the key to -1 lets the old key be added again.
        std::memset(e.text, 0, sizeof(e.text));
        std::memset(e.shortText, 0, sizeof(e.shortText));
        e.key = -1;
    }
}

void InopSystem::CopyStatusTable(void* out, std::size_t size) const
{
    if (!out)
        return;
    if (size > static_cast<std::size_t>(kStatusTableSize))
        size = kStatusTableSize;
    if (!m_texts) {
        std::memset(out, 0, size);
        return;
    }
    std::memcpy(out, static_cast<const void*>(m_texts), size);
}
