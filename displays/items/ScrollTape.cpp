#include "displays/items/ScrollTape.h"

#include "cockpit/BaseDisplay.h"
#include "core/TextFunctions.h"

#include <cmath>

namespace {

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

ScrollTape::ScrollTape() = default;

ScrollTape::~ScrollTape() = default;

void ScrollTape::Setup(const ScrollTapeSetup& setup)
{
    m_span = setup.span;
    m_step = setup.step;
    m_firstRowOffset = 0.0;
    m_valuePerPixel = 0.0;
    m_rowCount = 0;
    m_rowPitch = 0;
    const gdi::Rect r = ComputeRect();
    m_rightCentre = {r.right, r.top + (r.bottom - r.top) / 2};
    m_width = r.right - r.left;
    const int height = r.bottom - r.top;
    // Without a height or a step there is no row to place.
    if (height <= 0 || !(std::fabs(m_step) > 0.0)) {
        return;
    }
    m_firstRowOffset = std::trunc(std::fabs(0.6 * m_span / m_step)) * m_step;
    m_valuePerPixel = m_span / height;
    const double rows = std::trunc(2.0 * m_firstRowOffset / m_step);
    m_rowCount = rows < kMaxRows ? static_cast<int>(rows) : kMaxRows;
    m_rowPitch = m_valuePerPixel != 0.0 ? Trunc(m_step / m_valuePerPixel) : 0;
}

void ScrollTape::Draw(double value)
{
    if (!m_measured && m_surface) {
        m_measured = true;
        m_textHeight = m_surface->GetTextHeight(213, "80");
        m_halfTextHeight = m_textHeight / 2;
    }
    if (m_rowCount == 0) {
        return;
    }
    const double p = m_step;
    m_fraction = std::fabs((value - std::trunc(std::fabs(value / p)) * p) - m_firstRowOffset);
    m_rowZeroY = m_rightCentre.y + Trunc(m_valuePerPixel * m_fraction);
    const int x = m_rightCentre.x + m_width / 20;
    for (int i = 0; i < m_rowCount; ++i) {
        Row& row = m_rows[i];
        row.x = x;
        row.y = m_rowZeroY - m_rowPitch * i + m_halfTextHeight;
        BoundedFormat(row.text, sizeof row.text, "%d", Trunc(i * p + m_fraction));
    }
}
