#pragma once
// Stand-in for the E/WD warning and memo area until the display items are
// built: it takes its set-up, its aircraft type and the memo blocks it is
// given, and draws nothing.
#include "cockpit/DisplayItemRegistry.h"

#include <cstring>

class DisplayEcam : public MemoAreaItem
{
public:
    void Initialise(const DisplayInit& init) override { m_init = init; }
    void SetAircraftType(int type) override { m_type = type; }
    // Column 0 or 1; other columns are ignored.
    void SetMemo(int column, const MemoBlock* block, gdi::DeviceContext*) override
    {
        if ((column == 0 || column == 1) && block != nullptr) {
            std::memcpy(&m_memo[column], block, sizeof(MemoBlock));
            m_lastColumn = column;
        }
    }
    int GetAircraftType() const { return m_type; }
    int GetLastColumn() const { return m_lastColumn; }

private:
    DisplayInit m_init;
    int m_type = 0;
    int m_lastColumn = -1;
    MemoBlock m_memo[2] = {};
};
