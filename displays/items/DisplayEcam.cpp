/*
 * Lays out and paints a two-column text area with separators, an overflow arrow and a reminder.
 * Initialise computes the geometry from the unit's rectangle and scale; SetMemo copies one
 * column's block, unpacks its records and repaints both columns. Painting is reached only through
 * SetMemo and does nothing until Initialise has run with a surface, so a block that arrives
 * earlier is kept and appears with the next SetMemo.
 */
#include "displays/items/DisplayEcam.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/ItemPlacement.h"
#include "cockpit/TextRecord.h"
#include "core/RevisionRegistry.h"

#include <cmath>
#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% DisplayEcam KW-P-0001-03-1801 DisplayEcam $Revision: 1.2 $ ";
const char* const kHeaderRevision = "%Z% DisplayEcam KW-P-0001-03-1801 DisplayEcam.h $Revision: 1.2 $ ";

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

DisplayEcam::DisplayEcam()
{
    // Zeroed blocks keep the overflow and STS flags off until column 0 gets its first block.
    std::memset(m_memo, 0, sizeof m_memo);
    static_assert(kFirstRecord + kRecords * sizeof(EcamLineRecord) == MemoBlock::kSize);
}

DisplayEcam::~DisplayEcam() = default;

void DisplayEcam::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

void DisplayEcam::SetAircraftType(int type)
{
    m_aircraftType = type;
    m_thirdLine = type >= 10 && type <= 13;
}

void DisplayEcam::Initialise(const DisplayInit& area)
{
    RegisterVersion();
    const double s = area.scale;
    const int left = area.left;
    const int top = area.top;
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    m_unitWidth = w;
    m_unitHeight = h;
    m_record = area.record;

    // The area's vertical place follows the unit's width: on a square unit
    // it is the lower 30 %.
    const int areaTop = top + Trunc(0.7 * w);
    const int areaBottom = areaTop + Trunc(0.3 * w);
    SetPlace(area.surface, left, areaTop, area.right, areaBottom, area.record);
    m_pen = Trunc(15.0 * s);

    // For a unit 800 pixels wide placed at 0, 0, the area runs from y 560 to 800 and the split
    // lies at x 520.
    const int split = left + Trunc(m_splitFraction * w);
    m_separator[0] = {left, areaTop, area.right, areaTop};
    m_separator[1] = {split, areaTop, split, areaBottom};
    m_separator[2] = {split, areaTop, split, areaTop - (areaBottom - areaTop)};

    // The row pitch is d + 0.5 × scale, in percent of the unit height; a zero height skips the
    // division. On a square unit at scale 1, d is 4.25, so eight rows from 72 would end at 110.
    // The excess of 5 is spread over the eight rows, d becomes 3.625, and they end at 105.
    double d = h != 0 ? (0.3 * w / 8.0) / h * 100.0 + 0.5 : 0.5;
    const double firstY = 70.0 + 2.0 * s;
    const double lastY = firstY + 8.0 * (d + 0.5 * s);
    if (lastY > 105.0) {
        d -= (lastY - 105.0) / 8.0;
    }
    ItemPlacement p = MakePlacement(0.0, 30.0 / 8.0, 0.0, 0.0, s, left, top, area.surface);
    for (int i = 0; i < kRecords; ++i) {
        p.y = firstY + i * (d + 0.5 * s);
        DisplayEcamLine& leftLine = m_lines[i];
        leftLine.SetLength(24);
        p.width = 65.0 - s;
        p.x = 0.0;
        leftLine.SetPlacement(p);
        DisplayEcamLine& rightLine = m_lines[kRecords + i];
        rightLine.SetLength(12);
        p.width = 35.0;
        p.x = 65.0 + 3.0 * s;
        rightLine.SetPlacement(p);
    }

    // The placement keeps its scale, origin and surface from the rows. 63.5 plus half the width of
    // 3 gives 65 %, which centres the arrow on the split as long as m_splitFraction is 0.65.
    p.width = 3.0;
    p.height = 3.0;
    p.x = 63.5;
    p.y = 98.0;
    m_arrow.SetPlacement(p);
    gdi::Point leftCentre;
    gdi::Point topCentre;
    m_arrow.GetLeftCentre(leftCentre);
    m_arrow.GetTopCentre(topCentre);
    m_stem = {split, leftCentre.y, split, leftCentre.y - 20};
    m_arrowTop = topCentre.y;

    m_gap = {split - Trunc(30.0 * s), areaTop - Trunc(15.0 * s), split + Trunc(30.0 * s),
             areaTop + Trunc(15.0 * s)};
    const int stsHeight = area.surface != nullptr ? area.surface->GetTextHeight(32, "STS") : 0;
    m_stsPoint = {split, areaBottom - stsHeight};
    m_laidOut = 1;
}

void DisplayEcam::SetMemo(int column, const MemoBlock* block)
{
    if ((column != 0 && column != 1) || block == nullptr) {
        return;
    }
    std::memcpy(&m_memo[column], block, sizeof(MemoBlock));
    for (int i = 0; i < kRecords; ++i) {
        // Copying the bytes out gives aligned records that no longer depend on the caller's block.
        std::memcpy(&m_records[column][i], m_memo[column].bytes + kFirstRecord + i * sizeof(EcamLineRecord),
                    sizeof(EcamLineRecord));
    }
    m_lastColumn = column;
    Draw();
}

void DisplayEcam::DrawColumn(int column)
{
    int shown = 0;
    for (const EcamLineRecord& record : m_records[column]) {
        if (record.text[0] != 0) {
            m_shownLines[column][shown++] = &record;
        }
    }
    for (int i = shown; i < kRecords; ++i) {
        m_shownLines[column][i] = nullptr;
    }
    for (int i = 0; i < shown && i < kShownLines; ++i) {
        m_lines[column * kRecords + i].DrawLine(*m_shownLines[column][i]);
    }
}

void DisplayEcam::Draw()
{
    if (!m_laidOut || m_surface == nullptr) {
        return;
    }
    const bool overflow = m_memo[0].bytes[kOverflowByte] != 0;
    const bool sts = m_memo[0].bytes[kStsByte] != 0;
    // Set again on each draw, since the split line stops at the arrow's top when the arrow or the
    // STS box needs the room.
    m_separator[1].y2 = (overflow || sts) ? m_arrowTop : m_bottom;
    const unsigned pen = static_cast<unsigned>(m_pen);
    m_surface->DrawLine(m_separator[0], pen, DisplayColour::White);
    m_surface->DrawLine(m_separator[1], pen, DisplayColour::White);
    if (m_thirdLine) {
        m_surface->DrawLine(m_separator[2], pen, DisplayColour::White);
    }
    DrawColumn(0);
    DrawColumn(1);
    // Has to follow the separators, because it blanks the crossing where they meet.
    m_surface->FillRect(m_gap, DisplayColour::Black);
    if (overflow) {
        m_arrow.SetDirection(3);
        m_arrow.Draw(DisplayColour::Green);
        m_surface->DrawLine(m_stem, pen, DisplayColour::Green);
    } else if (sts) {
        m_surface->DrawTextRecord(TextOnBlack(m_stsPoint, "STS", DisplayColour::White,
                                              TextRecord::kCentre | TextRecord::kBox | TextRecord::kSize160,
                                              DisplayColour::White));
    }
}
