/*
 * Turns a constant table of line segments, given in percent of the item box, into pixel lines at
 * each placement and draws them as they are. OnPlaced must have run before Draw or GetLine gives
 * useful lines, and a new placement replaces them all.
 */
#include "displays/items/FuelOutline.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1142 FuelOutline.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1142 FuelOutline.h $Revision: 1.1 $";

// The outline in percent of the item box, from a few layout constants.
constexpr double kBottom = 60.0 - 5.0;
// Percentages grow downwards, so the roof at 37 is the highest line, the step lies at 42, the end
// walls reach up to 47 and the bottom is at 55.
constexpr double kRoof = 37.0;
constexpr double kStep = kRoof + 5.0;
constexpr double kEnd = kRoof + 10.0;
// The partitions run from 40.9 to 45.9. The roof passes x = 27 at 40.25, so they begin just below
// it.
constexpr double kMarkTop = kStep - 1.1;
constexpr double kMarkBottom = kEnd - 1.1;

struct OutlineLine
{
    double x1, y1, x2, y2;
};

// Lines that meet use the same constants and so convert to the same pixel, which keeps the corners
// closed. The order fixes the index for GetLine, and an entry missing here would leave a line of
// zeros rather than stop the build.
constexpr OutlineLine kOutline[FuelOutline::kLineCount] = {
    {5.0, kBottom, 95.0, kBottom},                   // bottom
    {5.0, kBottom, 5.0, kEnd},                       // end walls
    {95.0, kBottom, 95.0, kEnd},                     //
    {20.0 + 1.5, kBottom, 20.0, kStep},              // slanted walls, lower ends moved outwards
    {40.0 - 3.0, kBottom, 40.0, kRoof},              //
    {60.0 + 3.0, kBottom, 60.0, kRoof},              //
    {80.0 - 1.5, kBottom, 80.0, kStep},              //
    {20.0 + 7.0, kMarkTop, 20.0 + 7.0, kMarkBottom}, // tank partitions
    {80.0 - 7.0, kMarkTop, 80.0 - 7.0, kMarkBottom}, //
    {5.0, kEnd, 20.0, kStep},                        // roof
    {20.0, kStep, 40.0, kRoof},                      //
    {40.0, kRoof, 60.0, kRoof},                      //
    {60.0, kRoof, 80.0, kStep},                      //
    {80.0, kStep, 95.0, kEnd},                       //
};

} // namespace

FuelOutline::FuelOutline() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

FuelOutline::~FuelOutline() = default;

void FuelOutline::OnPlaced()
{
    for (int i = 0; i < kLineCount; ++i) {
        gdi::Point from, to;
        ToPixel(kOutline[i].x1, kOutline[i].y1, from);
        ToPixel(kOutline[i].x2, kOutline[i].y2, to);
        m_lines[i] = {from.x, from.y, to.x, to.y};
    }
    m_rect = ComputeRect();
}

void FuelOutline::Draw()
{
    if (!m_surface) {
        return;
    }
    for (const DisplayLine& line : m_lines) {
        m_surface->DrawLine(line, static_cast<unsigned>(m_thickLineWidth), DisplayColour::White);
    }
}
