#include "displays/items/SystemTriangle.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1105 SystemTriangle.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1105 SystemTriangle.h $Revision: 1.1 $";

constexpr int kLabelFont = 160;

} // namespace

SystemTriangle::SystemTriangle() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void SystemTriangle::TakeLabels(const char* text1, const char* text2, bool second, bool above)
{
    BoundedCopy(m_label1, text1 != nullptr ? text1 : "", kLabelSize);
    if (second) {
        BoundedCopy(m_label2, text2 != nullptr ? text2 : "", kLabelSize);
    }
    m_label1Shown = true;
    m_label2Shown = second;
    m_labelsAbove = above;
    m_labelStep = m_surface != nullptr ? m_surface->GetTextHeight(kLabelFont, m_label1) : 0;
}

void SystemTriangle::SetLabel(const char* text)
{
    TakeLabels(text, nullptr, false, false);
}

void SystemTriangle::SetLabels(const char* text1, const char* text2)
{
    TakeLabels(text1, text2, true, false);
}

void SystemTriangle::SetLabelAbove(const char* text, bool above)
{
    TakeLabels(text, nullptr, false, above);
}

void SystemTriangle::SetLabelsAbove(const char* text1, const char* text2, bool above)
{
    TakeLabels(text1, text2, true, above);
}

void SystemTriangle::Draw(gdi::ColorRef colour)
{
    DrawLabelled(colour, DisplayColour::White);
}

void SystemTriangle::DrawLabelled(gdi::ColorRef colour, gdi::ColorRef labelColour)
{
    m_labelColour = labelColour;
    if (m_surface != nullptr && DrawShape(colour)) {
        DrawLabels();
    }
}

bool SystemTriangle::DrawShape(gdi::ColorRef colour)
{
    const int l = m_left, t = m_top, r = m_right, b = m_bottom;
    const int cx = GetCentreX(), cy = GetCentreY();
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    auto outline = [&](int ax, int ay, int bx, int by, int apexX, int apexY) {
        m_surface->DrawLine({ax, ay, apexX, apexY}, pen, colour);
        m_surface->DrawLine({bx, by, apexX, apexY}, pen, colour);
        m_surface->DrawLine({ax, ay, bx, by}, pen, colour);
    };
    const gdi::Rect rect = GetRect();
    switch (m_direction) {
    case kOutlineUp:
        outline(l, b, r, b, cx, t);
        return true;
    case kFilledUp:
        m_surface->FillTriangleWidth(rect, 1, 4, colour);
        return true;
    case kOutlineDown:
        outline(l, t, r, t, cx, b);
        return true;
    case kFilledDown:
        m_surface->FillTriangleWidth(rect, 1, 5, colour);
        return true;
    case kOutlineLeft:
        outline(r, t, r, b, l, cy);
        return true;
    case kFilledLeft:
        m_surface->FillTriangleWidth(rect, 1, 9, colour);
        return true;
    case kOutlineRight:
        outline(l, t, l, b, r, cy);
        return true;
    case kFilledRight:
        m_surface->FillTriangleWidth(rect, 1, 8, colour);
        return true;
    default:
        return false;
    }
}

void SystemTriangle::DrawLabels()
{
    // Above, label 2 stacks over label 1; below, under it.
    gdi::Point anchor{GetCentreX(), m_labelsAbove ? m_top - 2 - m_labelStep : m_bottom + 2};
    if (m_label1Shown) {
        m_surface->DrawTextCentred(anchor, m_label1, DisplayColour::Black, m_labelColour, kLabelFont);
    }
    anchor.y += m_labelsAbove ? -m_labelStep : m_surface->GetTextHeight(213, m_label2);
    if (m_label2Shown) {
        m_surface->DrawTextCentred(anchor, m_label2, DisplayColour::Black, m_labelColour, kLabelFont);
    }
}
