#pragma once
// The shared record's list of inoperative systems (17 entries with three level
// words) and its ten-line table of status texts, which the system-display
// logic copies onto its status page. Every model may hold one; all of them
// write the same record areas. The first one built in the process clears the
// list; the level words have process-wide copies that decide when a level is
// raised.
#include <cstddef>

struct GenericSimSharedMemory;
struct InoperativeSystemsList;
struct StatusTextEntry;

class InopSystem
{
public:
    static constexpr int kEntryCount = 17;
    static constexpr int kStatusTextCount = 10;
    // One record of CopyEntries: 4 zero bytes, the id (int32) and the name (16 characters).
    static constexpr int kCopiedEntrySize = 24;
    static constexpr int kStatusTableSize = 400;

    explicit InopSystem(GenericSimSharedMemory* record);

    // Lists the system under the id unless the id is listed already; the name
    // is cut to 15 characters. With no free entry nothing is listed.
    void Add(const char* name, int id);
    // Frees every entry of the id; each freed entry resets the level words to 1.
    void Remove(int id);
    // Raises the level words (never lowers them), then Add.
    void AddWithLevels(const char* name, int id, int level0, int level1, int level2);
    void SetLevels(int level0, int level1, int level2);
    // Sets the three level words, and their process-wide copies, to 1.
    void ResetLevels();
    // A group of up to three units shown as one line naming the failed ones:
    // "<name> 1" under id, "<name> 1+3" under id + 2, "<name> 1+2+3" under id + 3.
    void SetUnitStates(bool ok1, bool ok2, bool ok3, const char* name, int id);
    void SetTwoUnitStates(bool ok1, bool ok2, const char* name, int id);

    // Writes the number of used entries into the count word; true when there is any.
    bool CountEntries();
    bool IsEmpty() const;
    void GetLevels(int& level0, int& level1, int& level2) const;
    // Clears size bytes of out, then one record per used entry in list order,
    // as many as fit in size bytes.
    void CopyEntries(void* out, std::size_t size) const;

    // The first empty line takes the texts unless a line has the key already.
    void AddStatusText(const char* text, const char* shortText, int key);
    void RemoveStatusText(int key);
    // Copies size bytes of the table (at most the table's 400).
    void CopyStatusTable(void* out, std::size_t size) const;

private:
    void RaiseLevels(int level0, int level1, int level2);
    void CopyLevelsFromList();

    InoperativeSystemsList* m_list;
    StatusTextEntry* m_texts;
};
