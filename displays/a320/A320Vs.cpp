/*
 * Turns a vertical speed in m/s into a needle and digits on a non-linear scale. OnPlaced builds
 * the lookup table and the fixed positions; Draw then takes in the block through UpdateInput and
 * paints from the stored members. Marks and needle both go through ScaleY, which keeps them
 * aligned. The clamped speed places the needle, while the raw speed gives the digits and decides
 * whether they are off scale.
 */
#include "displays/a320/A320Vs.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/DisplayLine.h"
#include "core/Limiters.h"
#include "core/Table.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/PfdOutputBlock.h"
#include "displays/ecam/SdPageSetup.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023 A320Vs.cpp $Revision: 1.3 $";
const char* const kHeaderRevision = "%Z% KW-P-0023 KW-P-0023 A320Vs.h $Revision: 1.1 $";

// The scale: magnitude in ft/min to percent of the half height.
constexpr double kScaleFpm[] = {0, 500, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6500};
// The first 2000 ft/min take 60 percent of the half height and the remaining 4500 share the other
// 40, so small speeds move the needle further.
constexpr double kScalePercent[] = {0, 24, 35, 48, 60, 65, 70, 80, 85, 100};
const LfiArray kScaleAxis = {kScaleFpm, 10};
const LfiArray kScaleData = {kScalePercent, 10};

// The mark levels, top to bottom.
constexpr double kMarkFpm[A320Vs::kMarkCount] = {6000, 4000,  2000,  1500,  1000,  500,  0,
                                                 -500, -1000, -1500, -2000, -4000, -6000};
// The order must match kMarkFpm, because these values index m_marks.
enum Mark
{
    Up6000,
    Up4000,
    Up2000,
    Up1500,
    Up1000,
    Up500,
    Zero,
    Down500,
    Down1000,
    Down1500,
    Down2000,
    Down4000,
    Down6000
};

constexpr int kDigitTextSize = 6;

} // namespace

A320Vs::A320Vs() : VerticalSpeedItem(kSourceRevision, kHeaderRevision) {}

A320Vs::~A320Vs()
{
    DeleteScaleTable();
}

void A320Vs::CreateScaleTable()
{
    // Placing the item again would otherwise leak the previous table.
    DeleteScaleTable();
    m_scaleTable = new Table(&kScaleAxis, &kScaleData);
}

void A320Vs::DeleteScaleTable()
{
    delete m_scaleTable;
    m_scaleTable = nullptr;
}

double A320Vs::LookupScale(double magnitude)
{
    return m_scaleTable != nullptr ? m_scaleTable->Lookup(magnitude) : 0.0;
}

int A320Vs::ScaleY(double verticalSpeedFpm)
{
    // The table covers magnitudes only, so the sign is put back afterwards. Pixel y grows
    // downwards, hence the subtraction: with a half height of 200, 2000 ft/min gives 60 percent
    // and lands 120 pixels above the centre, and -2000 the same distance below.
    const double sign = verticalSpeedFpm < 0.0 ? -1.0 : 1.0;
    const double t = LookupScale(std::fabs(verticalSpeedFpm)) / 100.0;
    return m_centreY - SdPageSetup::HeldInt(m_halfHeight * t * sign);
}

void A320Vs::ComputeMarks()
{
    for (int i = 0; i < kMarkCount; ++i) {
        m_marks[i] = {m_left, ScaleY(kMarkFpm[i])};
    }
}

void A320Vs::OnPlaced()
{
    // The table, half height and centre must be set before ComputeMarks, which reads all three
    // through ScaleY; without a table every mark would fall on the centre.
    CreateScaleTable();
    m_limit = 6000.0;
    m_halfHeight = (m_bottom - m_top) / 2;
    m_centreY = GetCentreY();
    ComputeMarks();
    m_offScaleUpper = {m_left + ScaleLength(5), m_top - ScaleLength(30)};
    m_offScaleLower = {m_left + ScaleLength(5), m_bottom + ScaleLength(20)};
    m_upperCorner = {m_left + ScaleLength(20), m_top, m_right, m_top + ScaleLength(100)};
    m_lowerCorner = {m_left + ScaleLength(20), m_bottom - ScaleLength(100), m_right, m_bottom};
    m_digitHeight = m_surface != nullptr ? m_surface->GetTextHeight(160, "99") : 0;
}

void A320Vs::UpdateInput(const PfdOutputBlock& block)
{
    m_verticalSpeed = block.verticalSpeedMps * Units::kFpmPerMpsLegacy;
    m_clamped = Clamp(-m_limit, m_verticalSpeed, m_limit);
    m_status = block.verticalSpeedStatus;
    m_valid = m_status != 1 ? 1 : 0;
}

void A320Vs::Draw(const PfdOutputBlock* block)
{
    if (block == nullptr || m_surface == nullptr) {
        return;
    }
    UpdateInput(*block);
    if (!m_valid) {
        DrawInvalid();
        DrawCorners();
        return;
    }
    // Later steps paint over earlier ones: the black corners cut into the grey fill and whatever
    // reaches them, and the digits stay on top. The needle must come before the digits, which are
    // placed from m_needleEnd.
    DrawBackground();
    DrawScale();
    DrawNeedle();
    DrawCorners();
    DrawDigits();
}

void A320Vs::DrawBackground()
{
    m_surface->FillRect(GetRect(), DisplayColour::Grey);
}

void A320Vs::DrawCorners()
{
    m_surface->FillTriangle(m_upperCorner, 3, DisplayColour::Black);
    m_surface->FillTriangle(m_lowerCorner, 1, DisplayColour::Black);
}

void A320Vs::DrawMark(gdi::Point point)
{
    const DisplayLine line{point.x + ScaleLength(12), point.y, point.x + ScaleLength(20), point.y};
    m_surface->DrawLine(line, static_cast<unsigned>(m_lineWidth), DisplayColour::White);
}

void A320Vs::DrawLabelledMark(const TextRecord& label)
{
    m_surface->DrawTextRecord(label);
    // Undoes the half-height shift made in DrawScale, so the mark sits on its scale point: with y
    // 120 and digit height 15 the label starts at 113 and the mark returns to 120.
    DrawMark({m_left, label.y + m_digitHeight / 2});
}

void A320Vs::DrawScale()
{
    static constexpr struct
    {
        int mark;
        const char* text;
    } kLabelled[] = {{Up6000, "6"},   {Up2000, "2"},   {Up1000, "1"}, {Down1000, "1"},
                     {Down2000, "2"}, {Down6000, "6"}, {Zero, " "}};
    for (const auto& l : kLabelled) {
        TextRecord label;
        label.x = m_left;
        label.y = m_marks[l.mark].y - m_digitHeight / 2;
        label.text = l.text;
        label.background = DisplayColour::Grey;
        label.textColour = DisplayColour::White;
        label.flags = TextRecord::kSize160;
        DrawLabelledMark(label);
    }
    for (int mark : {Up4000, Down4000, Up1500, Down1500, Up500, Down500}) {
        DrawMark(m_marks[mark]);
    }
}

void A320Vs::DrawNeedle()
{
    const int y1 = ScaleY(m_clamped);
    // The needle starts at the right edge, halfway between the centre and the height of its tip:
    // with the centre at 300 and y1 at 180 it starts at 240.
    const DisplayLine needle{m_right, m_centreY + (y1 - m_centreY) / 2, m_left + ScaleLength(10), y1};
    m_surface->DrawLine(needle, static_cast<unsigned>(m_thickLineWidth),
                        m_abnormal ? DisplayColour::Amber : DisplayColour::Green);
    m_needleEnd = {m_left, y1};
}

void A320Vs::DrawDigits()
{
    // Around zero there is no readout; exactly 200 either way still gets one.
    if (m_clamped > -200.0 && m_clamped < 200.0) {
        return;
    }
    char text[kDigitTextSize];
    BoundedFormat(text, kDigitTextSize, "%02d",
                  SdPageSetup::HeldInt(std::fabs(m_verticalSpeed) / 99.9 + 0.5));
    if (m_verticalSpeed > 6000.0 || m_verticalSpeed < -6000.0) {
        DrawOffScaleDigits(text);
        return;
    }
    // Red remains for statuses not listed below; status 1 does not arrive here, as Draw has
    // already returned.
    gdi::ColorRef colour = DisplayColour::Red;
    bool boxed = false;
    switch (m_status) {
    case 0:
        colour = DisplayColour::Green;
        break;
    case 2:
        colour = DisplayColour::Amber;
        break;
    case 3:
        colour = DisplayColour::Amber;
        boxed = true;
        break;
    case 4:
        colour = DisplayColour::Green;
        boxed = true;
        break;
    default:
        break;
    }
    m_abnormal = m_status == 2 || m_status == 3 ? 1 : 0;
    // The text goes on the side of the needle end away from the centre: one digit height up for a
    // climb, directly below for a descent.
    m_surface->DrawTextRecord(TextOnBlack(
        {m_needleEnd.x + ScaleLength(10), m_clamped > 0.0 ? m_needleEnd.y - m_digitHeight : m_needleEnd.y},
        text, colour, static_cast<std::uint16_t>(TextRecord::kSize160 | (boxed ? TextRecord::kBox : 0)),
        DisplayColour::Amber));
}

void A320Vs::DrawOffScaleDigits(const char* text)
{
    m_surface->DrawText(m_clamped > 0.0 ? m_offScaleUpper : m_offScaleLower, text, DisplayColour::Black,
                        DisplayColour::Green, 213);
}

void A320Vs::DrawInvalid()
{
    m_surface->FillRect(GetRect(), DisplayColour::Grey);
    m_surface->DrawText({m_left + ScaleLength(5), m_centreY}, "V/S", DisplayColour::Black, DisplayColour::Red,
                        213);
}
