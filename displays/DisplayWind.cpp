/*
 * Lays out and draws the speed and wind block. Placement turns fixed offsets into pixel anchors,
 * which each later draw reuses. A draw first stores the incoming data, then clears the rectangle
 * and works from the speeds down to the wind, returning early as soon as the data needed for the
 * next part is invalid.
 */
#include "displays/DisplayWind.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>

namespace {

constexpr const char* kNoSpeed = "- - -";
constexpr const char* kCalm = " - - -       - - - ";

// The direction the wind comes from, 0 to 359, from the one it blows toward.
int FromDirection(int toward)
{
    // The remainder keeps the sign of its operand, so 90 gives -90 and needs the 360 added to
    // become 270. The wider type keeps the subtraction from overflowing.
    const long long d = (static_cast<long long>(toward) - 180) % 360;
    return static_cast<int>(d < 0 ? d + 360 : d);
}

} // namespace

DisplayWind::DisplayWind() = default;

DisplayWind::~DisplayWind() = default;

void DisplayWind::OnPlaced()
{
    ToPixel(0.0, 0.0, m_gsLabel);
    ToPixel(30.0, 0.0, m_gsValue);
    ToPixel(48.0, 0.0, m_tasLabel);
    ToPixel(82.0, 0.0, m_tasValue);
    ToPixel(0.0, 40.0, m_windText);
    ToPixel(25.0, 40.0, m_separatorAnchor);
    ToPixel(25.0, 99.0, m_arrowOrigin);
    m_arrowLength = ScaleLength(25);
    m_arrowWidth = m_lineWidth;
}

void DisplayWind::Draw(const WindData& data)
{
    // Stored before the surface test, so the getters report current speeds even when nothing can
    // be drawn.
    m_groundSpeedInvalid = data.groundSpeedInvalid;
    m_trueAirspeedInvalid = data.trueAirspeedInvalid;
    m_groundSpeedKnots = data.groundSpeed * Units::kKnotsPerMpsLegacy;
    m_trueAirspeedKnots = data.trueAirspeed * Units::kKnotsPerMpsLegacy;
    m_windSpeed = data.windSpeed;
    m_windDirection = data.windDirection;
    if (m_surface == nullptr) {
        return;
    }
    const gdi::ColorRef black = DisplayColour::Black;
    m_surface->FillRect(GetRect(), black);
    m_surface->DrawText(m_gsLabel, "GS", black, DisplayColour::White, m_fontSize);
    m_surface->DrawText(m_tasLabel, "TAS", black, DisplayColour::White, m_fontSize);

    // One invalid speed puts dashes in both fields.
    if (m_groundSpeedInvalid != 0 || m_trueAirspeedInvalid != 0) {
        m_surface->DrawText(m_gsValue, kNoSpeed, black, DisplayColour::Green, m_fontSize);
        m_surface->DrawText(m_tasValue, kNoSpeed, black, DisplayColour::Green, m_fontSize);
        return;
    }
    m_surface->DrawNumberCentred(m_gsValue, m_groundSpeedKnots, black, DisplayColour::Green, m_fontSize);
    m_surface->DrawNumberCentred(m_tasValue, m_trueAirspeedKnots, black, DisplayColour::Green, m_fontSize);

    if (data.referenceDirectionInvalid != 0 || data.trackInvalid != 0) {
        return;
    }
    char wind[32];
    // A speed below 1 shows dashes, and the arrow is left out further down.
    if (m_windSpeed < 1) {
        BoundedCopy(wind, kCalm, sizeof wind);
    } else {
        BoundedFormat(wind, sizeof wind, "%03d    % 3d", FromDirection(m_windDirection), m_windSpeed);
    }
    m_surface->DrawText(m_windText, wind, black, DisplayColour::Green, 213);
    // Drawn on its own in white, over the gap that the green text leaves for it.
    m_surface->DrawText(m_separatorAnchor, m_separator, black, DisplayColour::White, 213);

    if (m_windSpeed > 0) {
        const double reference = std::isfinite(data.referenceDirection) ? data.referenceDirection : 0.0;
        // Uses the direction the wind blows toward, unlike the text. A direction of 350 against a
        // reference of 10 gives -10 - 10 = -20.
        const double angle = Wrap180(Wrap180(m_windDirection) - Wrap180(reference));
        const unsigned width = static_cast<unsigned>(m_arrowWidth);
        m_surface->DrawArrow(m_arrowOrigin, m_arrowLength, angle, width, DisplayColour::Green);
        m_surface->DrawRadial(m_arrowOrigin, m_arrowLength, angle, width, DisplayColour::Green);
    }
}
