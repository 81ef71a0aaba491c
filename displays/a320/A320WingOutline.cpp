#include "displays/a320/A320WingOutline.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1142 A320WingOutline.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 FuelOutline A320WingOutline.h $Revision: 1.1 $";

enum Point
{
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L
};

// Percent of the item box, x across and y down. The partitions lie a third
// and two thirds of the way from 20 % to 80 %; the ends 15 % outside them and
// 2 % higher.
constexpr double kPercent[A320WingOutline::kPointCount][2] = {{20, 68}, {80, 68}, {20, 77}, {80, 77},
                                                              {40, 77}, {40, 68}, {60, 77}, {60, 68},
                                                              {5, 66},  {5, 75},  {95, 66}, {95, 75}};

// Top, bottom, the two partitions, the two ends and the four slanted joins;
// the root lines A-C and B-D are left open.
constexpr int kSegments[A320WingOutline::kSegmentCount][2] = {{A, B}, {C, D}, {E, F}, {G, H}, {I, J},
                                                              {K, L}, {I, A}, {J, C}, {K, B}, {L, D}};

} // namespace

A320WingOutline::A320WingOutline() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

A320WingOutline::~A320WingOutline() = default;

void A320WingOutline::OnPlaced()
{
    for (int i = 0; i < kPointCount; ++i) {
        ToPixel(kPercent[i][0], kPercent[i][1], m_points[i]);
    }
    for (int i = 0; i < kSegmentCount; ++i) {
        const gdi::Point from = m_points[kSegments[i][0]];
        const gdi::Point to = m_points[kSegments[i][1]];
        m_segments[i] = {from.x, from.y, to.x, to.y};
    }
}

void A320WingOutline::Draw()
{
    if (m_surface == nullptr) {
        return;
    }
    for (const DisplayLine& segment : m_segments) {
        m_surface->DrawLine(segment, static_cast<unsigned>(m_thickLineWidth), DisplayColour::White);
    }
}
