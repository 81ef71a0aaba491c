#pragma once
// The warning and memo area in the lower part of the engine and warning
// display: two columns of ECAM text lines between white separators, the green
// overflow arrow when there are more lines than fit, and the "STS" reminder.
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayEcamLine.h"
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/EcamLineRecord.h"
#include "displays/items/SystemTriangle.h"

#include <cstdint>

namespace gdi {
class DeviceContext;
}

class DisplayEcam final : public BaseDisplayHead, public MemoAreaItem
{
public:
    static constexpr int kShownLines = 7;
    // The memo block's layout: bytes 8 (overflow: more lines than shown) and
    // 9 (the STS reminder), read in column 0's block only, and eight ECAM line
    // records from byte 12; a record whose first byte is 0 is empty.
    static constexpr int kOverflowByte = 8;
    static constexpr int kStsByte = 9;
    static constexpr int kFirstRecord = 12;
    static constexpr int kRecords = 8;

    DisplayEcam();
    ~DisplayEcam();
    DisplayEcam(const DisplayEcam&) = delete;
    DisplayEcam& operator=(const DisplayEcam&) = delete;

    static void RegisterVersion();

    // Types 10 to 13 draw the third separator.
    void SetAircraftType(int type) override;
    int GetAircraftType() const { return m_aircraftType; }
    void Initialise(const DisplayInit& area) override;
    // Column 0 or 1: copies the block and draws the whole area; other
    // columns are ignored. The context is the surface's; it is not read.
    void SetMemo(int column, const MemoBlock* block);
    void SetMemo(int column, const MemoBlock* block, gdi::DeviceContext*) override { SetMemo(column, block); }
    int GetLastColumn() const { return m_lastColumn; }

    // Geometry of the layout.
    const DisplayLine& GetSeparator(int i) const { return m_separator[i]; }
    const DisplayEcamLine& GetLine(int i) const { return m_lines[i]; }
    const gdi::Rect& GetGap() const { return m_gap; }
    const SystemTriangle& GetArrow() const { return m_arrow; }
    const DisplayLine& GetStem() const { return m_stem; }
    gdi::Point GetStsPoint() const { return m_stsPoint; }
    int GetArrowTop() const { return m_arrowTop; }

private:
    void Draw();
    void DrawColumn(int column);

    int m_aircraftType = 0;
    std::uint8_t m_thirdLine = 0;
    std::uint8_t m_laidOut = 0;
    GenericSimSharedMemory* m_record = nullptr;
    MemoBlock m_memo[2];
    EcamLineRecord m_records[2][kRecords]; // the records of each block
    int m_pen = 1;
    int m_arrowTop = 0;
    double m_unitHeight = 0.0;
    double m_unitWidth = 0.0;
    double m_splitFraction = 0.65;
    const EcamLineRecord* m_shownLines[2][kRecords] = {};
    DisplayLine m_separator[3];
    DisplayEcamLine m_lines[2 * kRecords]; // 0..7 left column, 8..15 right column
    gdi::Rect m_gap;
    SystemTriangle m_arrow;
    DisplayLine m_stem;
    gdi::Point m_stsPoint;
    int m_lastColumn = -1;
};
