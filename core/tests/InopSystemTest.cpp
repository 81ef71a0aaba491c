/*
 * Exercises the inoperative-system list and the status text lines that InopSystem keeps in the
 * shared record. The tests mostly call the object and then read the record itself, so they pin the
 * stored layout as well as the results: -1 in freed entries, cut names, record offsets in copies.
 * The three levels outlive a single test because they are held per process, so the fixture resets
 * them together with the record before each test body runs.
 */
#include "core/InopSystem.h"

#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct InopSystemTest : ::testing::Test
{
    // Declared before inop, whose initialiser takes record.get(). Members are built in declaration
    // order and destroyed in reverse, so the record exists for the whole life of inop.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    InopSystem inop{record.get()};

    InopSystemTest()
    {
        // The list is cleared only by the first object of the process: start each test clean,
        // with the process-wide level copies back at 1 (a removal resets them).
        std::memset(static_cast<void*>(&record->systemStatus), 0, sizeof(record->systemStatus));
        // A removal resets the levels only if the id was listed, so 999 has to be added first.
        // Removing it leaves -1 in the entry, which the second memset turns back into 0.
        inop.Add("RESET", 999);
        inop.Remove(999);
        std::memset(static_cast<void*>(&record->systemStatus), 0, sizeof(record->systemStatus));
    }

    const InoperativeSystemEntry& Entry(int i) const
    {
        return record->systemStatus.inoperativeSystems.entries[i];
    }
    int IdAt(int i) const { return Entry(i).systemId; }
    bool Listed(int id) const
    {
        for (int i = 0; i < InopSystem::kEntryCount; ++i) {
            if (IdAt(i) == id)
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(InopSystemTest, add_lists_once_and_keeps_the_first_name)
{
    inop.Add("HYD G SYS LO PR", 5);
    inop.Add("OTHER", 5);
    EXPECT_EQ(IdAt(0), 5);
    EXPECT_STREQ(Entry(0).name, "HYD G SYS LO PR");
    EXPECT_EQ(Entry(0).slotIndex, 0);
    EXPECT_EQ(IdAt(1), 0);

    // Names are cut to 15 characters plus the terminator; the 26 characters here end after "LONGER
    // T".
    inop.Add("A NAME LONGER THAN FIFTEEN", 6);
    EXPECT_STREQ(Entry(1).name, "A NAME LONGER T");
    EXPECT_EQ(Entry(1).slotIndex, 1);
}

TEST_F(InopSystemTest, the_eighteenth_id_finds_no_free_entry)
{
    // Ids 1 to 17 fill entries 0 to 16, so id 4 sits in entry 3 and id 18 is dropped without
    // disturbing the others.
    for (int id = 1; id <= 18; ++id)
        inop.Add("SYS", id);
    EXPECT_TRUE(Listed(17));
    EXPECT_FALSE(Listed(18));
    EXPECT_TRUE(inop.CountEntries());
    EXPECT_EQ(record->systemStatus.inoperativeSystems.entryCount, 17);

    // A freed entry is reused.
    inop.Remove(4);
    EXPECT_EQ(IdAt(3), -1);
    EXPECT_EQ(Entry(3).slotIndex, -1);
    inop.Add("SYS", 18);
    EXPECT_EQ(IdAt(3), 18);
}

TEST_F(InopSystemTest, removal_resets_the_levels_only_when_something_was_listed)
{
    inop.AddWithLevels("ELEC", 7, 2, 3, 4);
    int l0, l1, l2;
    inop.GetLevels(l0, l1, l2);
    EXPECT_EQ(l0, 2);
    EXPECT_EQ(l1, 3);
    EXPECT_EQ(l2, 4);

    inop.Remove(8); // not listed
    inop.GetLevels(l0, l1, l2);
    EXPECT_EQ(l0, 2);
    EXPECT_EQ(l2, 4);

    inop.Remove(7);
    inop.GetLevels(l0, l1, l2);
    EXPECT_EQ(l0, 1);
    EXPECT_EQ(l1, 1);
    EXPECT_EQ(l2, 1);
    EXPECT_TRUE(inop.IsEmpty());
}

TEST_F(InopSystemTest, levels_are_raised_never_lowered)
{
    // Each level keeps its own maximum: (3, 1, 2) followed by (2, 2, 1) gives (3, 2, 2). The list
    // stays empty because SetLevels adds no entry.
    inop.SetLevels(3, 1, 2);
    inop.SetLevels(2, 2, 1);
    int l0, l1, l2;
    inop.GetLevels(l0, l1, l2);
    EXPECT_EQ(l0, 3);
    EXPECT_EQ(l1, 2);
    EXPECT_EQ(l2, 2);
    EXPECT_TRUE(inop.IsEmpty());
}

TEST_F(InopSystemTest, unit_states_name_the_failed_units)
{
    struct Case
    {
        bool ok1, ok2, ok3;
        int listedId;
        const char* text;
    };
    // With base id 10, one failed unit is listed as 10, two as 12 and all three as 13; the text
    // joins the numbers of the failed units with plus signs.
    const Case cases[] = {
        {false, true, false, 12, "FCC 1+3"},
        {true, false, true, 10, "FCC 2"},
        {false, false, false, 13, "FCC 1+2+3"},
        {true, true, true, 0, nullptr},
    };
    // The list is not cleared between cases, so each call must also take out the id left by the
    // case before. The last case, with all units good, leaves none of them.
    for (const Case& c : cases) {
        inop.SetUnitStates(c.ok1, c.ok2, c.ok3, "FCC", 10);
        for (int id : {10, 12, 13}) {
            EXPECT_EQ(Listed(id), id == c.listedId) << c.ok1 << c.ok2 << c.ok3 << " id " << id;
        }
        if (c.text) {
            for (int i = 0; i < InopSystem::kEntryCount; ++i) {
                if (IdAt(i) == c.listedId) {
                    EXPECT_STREQ(Entry(i).name, c.text);
                }
            }
        }
    }

    inop.SetTwoUnitStates(false, false, "FMGEC", 20);
    EXPECT_TRUE(Listed(22));
}

TEST_F(InopSystemTest, copied_entries_hold_id_and_name_in_list_order)
{
    inop.Add("FIRST", 3);
    inop.Add("SECOND", 9);
    inop.Remove(3);
    inop.Add("THIRD", 4); // takes the freed first entry

    unsigned char out[InopSystem::kEntryCount * InopSystem::kCopiedEntrySize];
    std::memset(out, 0xAA, sizeof(out));
    inop.CopyEntries(out, sizeof(out));
    std::int32_t id0, id1;
    std::memcpy(&id0, out + 4, 4);
    // Copied records are 24 bytes long, with the id at offset 4 and the name at offset 8. The 0xAA
    // fill shows which bytes were really written: the third, empty record reads 0.
    std::memcpy(&id1, out + 24 + 4, 4);
    EXPECT_EQ(id0, 4);
    EXPECT_STREQ(reinterpret_cast<const char*>(out + 8), "THIRD");
    EXPECT_EQ(id1, 9);
    EXPECT_EQ(out[48 + 4], 0);

    // A short buffer takes only the records that fit.
    unsigned char small[30];
    std::memset(small, 0xAA, sizeof(small));
    inop.CopyEntries(small, sizeof(small));
    std::memcpy(&id0, small + 4, 4);
    EXPECT_EQ(id0, 4);
    EXPECT_EQ(small[29], 0);
}

TEST_F(InopSystemTest, status_texts_fill_empty_lines_by_key)
{
    inop.AddStatusText("CAT 3 DUAL INOP TEXT LONG", "CAT3 DUAL X", 100);
    inop.AddStatusText("OTHER", "O", 100);
    inop.AddStatusText("SECOND", "S", 101);
    const StatusTextEntry* t = record->systemStatus.statusTexts;
    EXPECT_EQ(std::string(t[0].text), std::string("CAT 3 DUAL INOP TEXT LONG").substr(0, 23));
    EXPECT_STREQ(t[0].shortText, "CAT3 DUAL");
    EXPECT_EQ(t[0].key, 100);
    EXPECT_STREQ(t[1].text, "SECOND");

    inop.RemoveStatusText(100);
    EXPECT_STREQ(t[0].text, "");
    EXPECT_EQ(t[0].key, -1);
    inop.AddStatusText("THIRD", "T", 102);
    EXPECT_STREQ(t[0].text, "THIRD");

    // Lines are 40 bytes apart, and the extra 40 bytes act as a guard that must keep their 0xAA
    // fill.
    unsigned char table[InopSystem::kStatusTableSize + 40];
    std::memset(table, 0xAA, sizeof(table));
    inop.CopyStatusTable(table, sizeof(table));
    EXPECT_STREQ(reinterpret_cast<const char*>(table + 40), "SECOND");
    EXPECT_EQ(table[InopSystem::kStatusTableSize], 0xAA); // never past the table
}

TEST_F(InopSystemTest, a_later_object_does_not_clear_the_list)
{
    inop.Add("KEPT", 2);
    InopSystem second(record.get());
    EXPECT_TRUE(Listed(2));
}
