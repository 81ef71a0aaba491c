#pragma once
// The wind pages' common base, and page 25 of its own: the wind table of the
// FMC data block (climb, cruise, descent and history phases, five winds each in
// ascending altitude order), its entry, insertion, deletion and line drawing.
#include "mcdu/CMcduBasePage.h"

class CWindPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 25;
    static constexpr int kClimbPageId = 61;
    static constexpr int kDescentPageId = 62;
    static constexpr int kCruisePageId = 63;
    static constexpr int kHistoryPageId = 64;
    static constexpr int kSecClimbPageId = 86;
    static constexpr int kSecDescentPageId = 87;
    static constexpr int kSecCruisePageId = 88;

    static constexpr int kClimbPhase = 0;
    static constexpr int kCruisePhase = 1;
    static constexpr int kDescentPhase = 2;
    static constexpr int kHistoryPhase = 3;
    static constexpr int kPhaseCount = 4;
    static constexpr int kPhaseEntries = 5;

    CWindPage();
    CWindPage(const char* sourceRevision, const char* headerRevision);

    int Update(int key, const char* scratchpad, int pageId);

    // The pilot's wind entry at a line-select key; false when refused or not for this key.
    bool EnterWind(int phase, int key, const char* text);
    // Puts a wind (direction as entered, degrees; m/s; m) in its altitude place.
    bool InsertWind(int phase, double direction, double speed, double altitude);
    // CLR at 1L-4L removes that line's wind; true when one was removed.
    bool DeleteWindEntry(int phase, int key, const char* text);
    void ClearWindPhase(int phase);
    void ApplyCruiseWind(int slot);

    // One wind line: index 0-4 on data line index + 1.
    void DrawWindEntry(int index, int phase, int colour);
    void DrawClimbWind(int colour);
    void DrawCruiseWind(int colour);
    void DrawDescentWind(int colour);
    void DrawHistoryWind(int colour);

    // The entries and the count of a phase 0-3; null outside.
    WindEntry* PhaseEntries(int phase);
    int* PhaseCount(int phase);

protected:
    // Draws lines 0..lines-1 while the index is at most the phase's count.
    void DrawPhase(int phase, int lines, int colour);
    // Entries and deletions of a key, then the line-select table; the key latch.
    int HandleKeys(int phase, bool readOnly, int key, const char* text, int pageId);
    // Counts the phase's valid entries into its count.
    void RecountPhase(int phase);
    static void ClearEntry(WindEntry& entry);
    // Green on the active plan's pages, white on the SEC copies.
    int ReadOnlyColour() const;

    bool m_keyReleased = true;
    int m_cruiseWaypointId = -1; // the CRUISE WIND page's waypoint
    LskEntry m_entries[kEntryKeys]{};
    int m_links[kLinkKeys] = {};
};
