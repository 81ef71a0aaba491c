#include "displays/items/SystemLine.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "displays/items/DesignSquare.h"

#include <algorithm>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1103 SystemLine.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1103 SystemLine.h $Revision: 1.1 $";

} // namespace

SystemLine::SystemLine() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void SystemLine::Straighten(BaseDisplay* surface, double scale)
{
    if (m_vertical) {
        m_x2 = m_x1;
    } else {
        m_y2 = m_y1;
    }
    m_surface = surface;
    SetLineWidths(scale);
    // The arrow's thresholds are not those of the pens.
    if (scale > 0.75) {
        m_arrowLength = 20;
        m_arrowHalfWidth = 18;
    } else if (scale > 0.5) {
        m_arrowLength = 12;
        m_arrowHalfWidth = 8;
    } else {
        m_arrowLength = 8;
        m_arrowHalfWidth = 5;
    }
}

void SystemLine::SetGeometry(const LineGeometry& g)
{
    m_x1 = g.x1;
    m_y1 = g.y1;
    m_x2 = g.x2;
    m_y2 = g.y2;
    m_vertical = g.vertical;
    Straighten(g.surface, g.scale);
}

void SystemLine::SetGeometryOffset(const LineGeometryOffset& g)
{
    m_x1 = g.x1 + g.dx;
    m_y1 = g.y1 + g.dy;
    m_x2 = g.x2 + g.dx;
    m_y2 = g.y2 + g.dy;
    m_vertical = g.vertical;
    Straighten(g.surface, g.scale);
}

void SystemLine::SetGeometryPercent(const LineGeometryPercent& g)
{
    m_x1 = g.originX + DesignPercentToPixels(g.x1, g.scale);
    m_y1 = g.originY + DesignPercentToPixels(g.y1, g.scale);
    m_x2 = g.originX + DesignPercentToPixels(g.x2, g.scale);
    m_y2 = g.originY + DesignPercentToPixels(g.y2, g.scale);
    m_vertical = g.vertical;
    Straighten(g.surface, g.scale);
}

void SystemLine::SetEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
}

void SystemLine::GetEnds(int& x1, int& y1, int& x2, int& y2) const
{
    x1 = m_x1;
    y1 = m_y1;
    x2 = m_x2;
    y2 = m_y2;
}

void SystemLine::DrawWithPen(gdi::ColorRef colour, int pen)
{
    if (m_surface != nullptr) {
        m_surface->DrawLine({m_x1, m_y1, m_x2, m_y2}, static_cast<unsigned>(pen), colour);
    }
}

void SystemLine::Draw(gdi::ColorRef colour)
{
    DrawWithPen(colour, m_lineWidth);
}

void SystemLine::DrawIf(gdi::ColorRef colour, bool show)
{
    if (show) {
        Draw(colour);
    }
}

void SystemLine::DrawIfBits(gdi::ColorRef colour, std::uint16_t bits, std::uint16_t mask)
{
    if ((bits & mask) == mask) {
        Draw(colour);
    }
}

void SystemLine::DrawIfWide(gdi::ColorRef colour, bool show, bool wide)
{
    if (show) {
        DrawWithPen(colour, wide ? m_thickLineWidth : m_lineWidth);
    }
}

gdi::ColorRef SystemLine::StatusColour(int status)
{
    switch (status) {
    case 0:
        return DisplayColour::Green;
    case 1:
        return DisplayColour::Black;
    case 2:
        return DisplayColour::Amber;
    case 3:
        return DisplayColour::Red;
    default:
        return DisplayColour::Magenta;
    }
}

void SystemLine::DrawStatus(int status)
{
    Draw(StatusColour(status));
}

void SystemLine::DrawArrow(gdi::ColorRef colour)
{
    if (!m_vertical || m_surface == nullptr) {
        return;
    }
    Draw(colour);
    m_surface->DrawUpArrowHead(m_x2, std::min(m_y1, m_y2), static_cast<unsigned>(m_lineWidth), m_arrowLength,
                               m_arrowHalfWidth, colour);
}

void SystemLine::DrawArrowDown(gdi::ColorRef colour)
{
    if (!m_vertical || m_surface == nullptr) {
        return;
    }
    Draw(colour);
    m_surface->DrawDownArrowHead(m_x2, std::max(m_y1, m_y2), static_cast<unsigned>(m_lineWidth),
                                 m_arrowLength, m_arrowHalfWidth, colour);
}

void SystemLine::DrawArrowLeft(gdi::ColorRef colour)
{
    if (m_vertical || m_surface == nullptr) {
        return;
    }
    Draw(colour);
    m_surface->DrawLeftArrowHead(std::min(m_x1, m_x2), m_y2, static_cast<unsigned>(m_lineWidth),
                                 m_arrowLength, m_arrowHalfWidth, colour);
}

void SystemLine::DrawArrowRight(gdi::ColorRef colour)
{
    if (m_vertical || m_surface == nullptr) {
        return;
    }
    Draw(colour);
    m_surface->DrawRightArrowHead(std::max(m_x1, m_x2), m_y2, static_cast<unsigned>(m_lineWidth),
                                  m_arrowLength, m_arrowHalfWidth, colour);
}
