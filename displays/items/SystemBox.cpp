#include "displays/items/SystemBox.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1106 SystemBox.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1106 SystemBox.h $Revision: 1.1 $";

const char* TextOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

} // namespace

SystemBox::SystemBox() : SystemBox(kSourceRevision, kHeaderRevision) {}

SystemBox::SystemBox(const char* sourceRevision, const char* headerRevision)
    : BaseDisplayItem(sourceRevision, headerRevision)
{
}

void SystemBox::OnPlaced()
{
    m_box = ComputeRect();
}

void SystemBox::SetTextShift(int mode, int value)
{
    m_textShift = mode == 0 ? -value : mode == 1 ? value : 0;
}

void SystemBox::Setup(const SystemBoxLayout& layout)
{
    m_lineCode = layout.lineCode;
    BoundedCopy(m_title, TextOrEmpty(layout.title), kTextSize);
    m_valueColumn = layout.valueColumn;
    m_unitColumn = layout.unitColumn;
    m_boxFontSize = layout.fontSize;
    m_unitColour = layout.unitColour;
    const char* const units[kRowCount] = {layout.unit1, layout.unit2, layout.unit3, layout.unit4};
    for (int i = 0; i < kRowCount; ++i) {
        BoundedCopy(m_unit[i], TextOrEmpty(units[i]), kTextSize);
    }
    m_noTitle = m_title[0] == '\0';
    m_box = ComputeRect();

    const int l = m_box.left, t = m_box.top, r = m_box.right, b = m_box.bottom;
    m_titlePoint = {l + (r - l) / 2, t + 2 * m_lineWidth};
    m_rowCount = m_lineCode >= 0 && m_lineCode < kRowCount ? m_lineCode + 1 : 0;
    if (m_rowCount > 0) {
        const int step = (b - t) / (m_noTitle ? m_rowCount : m_rowCount + 1);
        const int valueX = l + m_textShift + static_cast<int>(std::trunc((r - l) * m_valueColumn / 100.0));
        const int unitX = l + m_textShift + static_cast<int>(std::trunc((r - l) * m_unitColumn / 100.0));
        for (int i = 0; i < m_rowCount; ++i) {
            const int y = t + step * i + (m_noTitle ? 1 : step) + 2;
            m_valuePoint[i] = {valueX, y};
            m_unitPoint[i] = {unitX, y};
        }
    }
    m_setUp = true;
    m_frameOnly = false;
}

void SystemBox::DrawValues(gdi::ColorRef frameColour, const SystemBoxValues& values)
{
    DrawValuesTitled(DisplayColour::White, frameColour, values);
}

void SystemBox::DrawValuesTitled(gdi::ColorRef titleColour, gdi::ColorRef frameColour,
                                 const SystemBoxValues& values)
{
    if (m_surface == nullptr) {
        return;
    }
    if (m_frameOnly) {
        DrawFrame(frameColour);
        return;
    }
    if (!m_setUp) {
        return;
    }
    DrawTitle(titleColour);
    for (int i = m_rowCount - 1; i >= 0; --i) {
        const SystemBoxValues::Row& row = values.rows[i];
        m_surface->DrawNumberCentred(m_valuePoint[i], row.value, DisplayColour::Black,
                                     static_cast<gdi::ColorRef>(row.colour), m_boxFontSize);
        m_surface->DrawText(m_unitPoint[i], m_unit[i], DisplayColour::Black, m_unitColour, m_boxFontSize);
    }
    DrawFrame(frameColour);
}

void SystemBox::DrawTitleAndText(const char* text, gdi::ColorRef colour)
{
    if (m_surface == nullptr || !m_setUp) {
        return;
    }
    DrawTitle(DisplayColour::White);
    const gdi::Point centre{m_box.left + (m_box.right - m_box.left) / 2,
                            m_box.top + (m_box.bottom - m_box.top) / 2};
    m_surface->DrawTextCentred(centre, TextOrEmpty(text), DisplayColour::Black, colour, m_boxFontSize);
    DrawFrame(colour);
}

void SystemBox::DrawCentredText(const char* text, gdi::ColorRef colour)
{
    if (m_surface == nullptr) {
        return;
    }
    const int halfX = m_surface->GetTextWidth(213, "X") / 2;
    const gdi::Point point{m_box.left + (m_box.right - m_box.left) / 2,
                           m_box.top + (m_box.bottom - m_box.top) / 2 - halfX};
    m_surface->DrawTextCentred(point, TextOrEmpty(text), DisplayColour::Black, colour, 213);
    DrawFrame(colour);
}

void SystemBox::DrawFrameWide(gdi::ColorRef colour, bool wide)
{
    if (!wide) {
        DrawFrame(colour);
    } else if (m_surface != nullptr) {
        m_surface->DrawRect(m_box, static_cast<unsigned>(m_thickLineWidth), colour);
    }
}

void SystemBox::DrawFrame(gdi::ColorRef colour)
{
    if (m_surface != nullptr) {
        m_surface->DrawRect(m_box, static_cast<unsigned>(m_lineWidth), colour);
    }
}

void SystemBox::DrawTitle(gdi::ColorRef colour)
{
    if (m_surface != nullptr) {
        m_surface->DrawTextCentred(m_titlePoint, m_title, DisplayColour::Black, colour, m_boxFontSize);
    }
}

void SystemBox::DrawTitleDefaultFont(gdi::ColorRef colour)
{
    DrawTextAtTitle(m_title, colour);
}

void SystemBox::DrawTextAtTitle(const char* text, gdi::ColorRef colour)
{
    if (m_surface != nullptr) {
        m_surface->DrawTextCentred(m_titlePoint, TextOrEmpty(text), DisplayColour::Black, colour, 213);
    }
}
