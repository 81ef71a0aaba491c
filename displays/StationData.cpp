/*
 * Formats a tuned station's values as short strings and draws them at anchors that OnPlaced
 * computes; the draw methods only read those anchors, so placement comes first. The PFD path
 * starts from raw bytes, which are copied into a typed record and handed to the overload that
 * draws it, while the ND path takes a NavaidText directly. Without a surface nothing is drawn.
 */
#include "displays/StationData.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"
#include "displays/DisplayRadioData.h"

#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1309 StationData.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1309 StationData.h $Revision: 1.1 $";

constexpr int kTextFont = 213;
constexpr int kSmallFont = 160;

gdi::ColorRef NavaidColour(int colourMode)
{
    switch (colourMode) {
    case 0:
        return DisplayColour::Cyan;
    case 1:
        return DisplayColour::Magenta;
    default:
        return DisplayColour::White;
    }
}

} // namespace

// The byte overload of Draw copies sizeof(IlsStationText) bytes out of this field, so a size
// change on one side alone would read past the field or drop part of it.
static_assert(sizeof(IlsStationText) == sizeof(PfdOutputBlock::stationData));

StationData::StationData() : StationDataItem(kSourceRevision, kHeaderRevision) {}

StationData::~StationData() = default;

void StationData::OnPlaced()
{
    ToPixel(0.0, 62.0, m_a);
    ToPixel(0.0, 34.0, m_b);
    ToPixel(0.0, 0.0, m_c);
    ToPixel(35.0, 65.0, m_d);
}

void StationData::DrawNavaid(const NavaidText& navaid)
{
    if (m_surface == nullptr) {
        return;
    }
    const gdi::ColorRef colour = NavaidColour(navaid.colourMode);
    char text[kFrequencyTextSize];
    // A frequency of 110.3 becomes "110.30", six characters and a terminator in the eight-byte
    // buffer; the same buffer then takes the course, where 90 becomes "090".
    BoundedFormat(text, sizeof text, "%5.2f", navaid.frequency);
    m_surface->DrawText(m_a, text, DisplayColour::Black, colour, kTextFont);
    BoundedFormat(text, sizeof text, "%03d", navaid.course);
    m_surface->DrawText(m_b, text, DisplayColour::Black, colour, kTextFont);
    char ident[NavaidText::kIdentSize];
    BoundedCopy(ident, navaid.ident, static_cast<int>(sizeof ident));
    m_surface->DrawText(m_c, ident, DisplayColour::Black, colour, kTextFont);
}

void StationData::Draw(const IlsStationText& station)
{
    if (m_surface == nullptr) {
        return;
    }
    char text[kFrequencyTextSize];
    BoundedCopy(text, station.ident, static_cast<int>(IlsStationText::kIdentSize));
    m_surface->DrawText(m_c, text, DisplayColour::Black, DisplayColour::Magenta, kTextFont);
    BoundedFormat(text, sizeof text, "%5.2f", static_cast<double>(station.frequency));
    m_surface->DrawText(m_b, text, DisplayColour::Black, DisplayColour::Magenta, kTextFont);
    char distance[DisplayRadioData::kDmeTextSize];
    DisplayRadioData::FormatDme(distance, station.distance);
    m_surface->DrawText(m_a, distance, DisplayColour::Black, DisplayColour::Magenta, kTextFont);
    m_surface->DrawText(m_d, "NM", DisplayColour::Black, DisplayColour::Cyan, kSmallFont);
}

void StationData::Draw(const std::uint8_t* stationFields)
{
    if (stationFields == nullptr) {
        return;
    }
    IlsStationText station;
    // Copied rather than cast, because a byte pointer need not be aligned for the record's
    // members.
    std::memcpy(&station, stationFields, sizeof station);
    Draw(station);
}
