/*
 * Works out, once, where everything on the STATUS page goes, so that Update has nothing left to
 * measure. The separator, heading and inoperative names are set in pixels from the page origin,
 * the three text areas in percent.
 */
#include "displays/ecam/DisplayStatus.h"

#include "cockpit/BaseDisplay.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

const char* const DisplayStatus::kInitRevision =
    "%Z% KW-P-0001-02 KW-P-0001-03-1533 DisplayStatusInit.cpp $Revision: 1.1 $";

using SdPageSetup::Place;
using SdPageSetup::Units;

namespace {

constexpr double kLineWidth = 65.0; // percent
constexpr double kLineHeight = 3.5; // percent
constexpr double kLineStep = 4.0;   // the height and a gap of 0.5 %
// With a step of 4 the areas do not overlap: five limitations end at 26.5, eleven procedures at
// 73.5 and four information lines at 90.5. Another line or a larger step means checking these
// starts again.
constexpr double kLimitationsY = 7.0;
constexpr double kProceduresY = 30.0;
constexpr double kInformationY = 75.0;

void PlaceLines(const DisplayInit& init, DisplayEcamLine* lines, int count, double firstY)
{
    for (int n = 0; n < count; ++n) {
        lines[n].SetLength(DisplayEcamLine::kMaxLength);
        lines[n].SetPlacement(Place(init, kLineWidth, kLineHeight, 2, firstY + kLineStep * n));
    }
}

} // namespace

void DisplayStatus::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.statusPage : nullptr;

    m_title.SetPlacement(Place(init, 100, 10, 50, 0));

    const int xs = init.left + Units(init, 570);
    const int yt = init.top + Units(init, 100);
    const int yb = init.top + Units(init, 700);
    SdPageSetup::PixelLine(m_separator, init, {xs, yt}, {xs, yb}, true);

    int h = 0;
    int w = 0;
    // Without a surface both sizes stay 0, which puts the names on one point; Update draws nothing
    // in that case.
    if (m_surface != nullptr) {
        h = m_surface->GetTextHeight(213, "ABCDE12349");
        w = m_surface->GetTextWidth(213, "INOP SYS");
    }
    m_headingPoint = {xs + Units(init, 25), yt - Units(init, 25)};
    m_headingUnderline = {m_headingPoint.x, m_headingPoint.y + h, m_headingPoint.x + w, m_headingPoint.y + h};
    for (int i = 0; i < kInopLines; ++i) {
        // The first name is one text height below the separator's top, the next ones a further
        // height each.
        m_inopPoint[i] = {xs + Units(init, 10), yt + (i + 1) * h};
    }

    PlaceLines(init, m_limitations, kLimitationLines, kLimitationsY);
    PlaceLines(init, m_procedures, kProcedureLines, kProceduresY);
    PlaceLines(init, m_information, kInformationLines, kInformationY);
}
