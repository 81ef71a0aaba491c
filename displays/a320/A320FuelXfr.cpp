/*
 * Draws a circle with one stub line. OnPlaced works out the stubs from the item's rectangle and
 * the draw methods only pick one by direction, so a new length factor shows after the next
 * placement, while a new direction takes effect at the next draw.
 */
#include "displays/a320/A320FuelXfr.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

#include <climits>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1118 A320FuelXfr.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1118 A320FuelXfr.h $Revision: 1.1 $";

// A pixel offset held at the int range.
int Held(long long n)
{
    // Values out of range stop at half the int range instead of wrapping in the cast.
    return n > INT_MAX / 2 ? INT_MAX / 2 : n < INT_MIN / 2 ? INT_MIN / 2 : static_cast<int>(n);
}

} // namespace

A320FuelXfr::A320FuelXfr() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

A320FuelXfr::~A320FuelXfr() = default;

void A320FuelXfr::SetDirection(int direction)
{
    // Keeps m_direction a valid index into m_downStub: 5 becomes 1 and -3 becomes 0.
    m_direction = direction > 1 ? 1 : direction < 0 ? 0 : direction;
}

void A320FuelXfr::OnPlaced()
{
    m_rect = ComputeRect();
    const int l = m_rect.left;
    const int t = m_rect.top;
    const int r = m_rect.right;
    const int b = m_rect.bottom;
    const int w = r - l;
    // Widened before multiplying so that a large factor cannot overflow int. With left 100, right
    // 140 and factor 4 the length is 160, so the right stub runs from x 140 to 300 and the left
    // one from 100 to -60.
    const int length = Held(static_cast<long long>(w) * m_lengthFactor);
    const int h = w / 2;
    m_rightStub = {r, t + h, Held(static_cast<long long>(r) + length), t + h};
    m_leftStub = {l, t + h, Held(static_cast<long long>(l) - length), t + h};
    m_downStub[0] = {l + h, b, l + h, Held(static_cast<long long>(b) + length)};
    m_downStub[1] = m_downStub[0];
}

void A320FuelXfr::DrawWithStub(const DisplayLine& stub, gdi::ColorRef colour)
{
    if (m_surface == nullptr) {
        return;
    }
    m_surface->DrawEllipse(m_rect, static_cast<unsigned>(m_lineWidth), colour);
    m_surface->DrawLine(stub, static_cast<unsigned>(m_lineWidth), colour);
}

void A320FuelXfr::DrawHorizontal(gdi::ColorRef colour)
{
    DrawWithStub(m_direction == 0 ? m_rightStub : m_leftStub, colour);
}

void A320FuelXfr::DrawVertical(gdi::ColorRef colour)
{
    DrawWithStub(m_downStub[m_direction], colour);
}

void A320FuelXfr::DrawHorizontalAmber()
{
    DrawHorizontal(DisplayColour::Amber);
}

void A320FuelXfr::DrawVerticalAmber()
{
    DrawVertical(DisplayColour::Amber);
}
