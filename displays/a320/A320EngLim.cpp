/*
 * Draws the thrust-limit mode, its value and the FLEX temperature at points that OnPlaced derives
 * from the item's placement. Each Draw first works out from the engine type whether the engine is
 * EPR-rated, then handles a limit status of 2 on its own, and otherwise draws the N1 MODE frame or
 * FLEX ahead of the limit. The frame has to come first, because its black band covers the area
 * where the limit value is then written.
 */
#include "displays/a320/A320EngLim.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/EwdOutputBlock.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023 A320EngLim.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02 A320EngLim.h $Revision: 1.1 $";

constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;

} // namespace

A320EngLim::A320EngLim() = default;

A320EngLim::~A320EngLim() = default;

void A320EngLim::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
}

void A320EngLim::OnPlaced()
{
    ComputeRect();
    ToPixel(10.0, 50.0, m_mode);
    ToPixel(45.0, 50.0, m_value);
    ToPixel(45.0, 50.0, m_n1Percent);
    ToPixel(77.0, 50.0, m_flex);
    ToPixel(90.0, 55.0, m_flexUnit);
    // Cleared on each placement; the next Draw with a block and a surface sets it from the engine
    // type.
    m_eprRated = 0;
    const double s = m_scale;
    auto units = [s](double n) { return SdPageSetup::HeldInt(n * s); };
    const gdi::Point v = m_value;
    // The frame and band hang on the value point. With that point at (100, 100) and a scale of 1,
    // the frame spans x 50 to 152 and y 50 to 150, and the band x 48 to 157 and y 80 to 130. The
    // band is wider than the frame, so it breaks both vertical sides.
    m_frame = {v.x - units(50), v.y - units(50), v.x + units(52), v.y + units(50)};
    m_band = {m_frame.left - units(2), m_frame.top + units(30), m_frame.right + units(5),
              m_frame.bottom - units(20)};
    m_n1ModeText = {v.x, m_frame.top + units(3)};
    m_eprPercent = {v.x + units(33), v.y + units(5)};
}

void A320EngLim::DrawText(gdi::Point at, const char* text, gdi::ColorRef colour, std::uint16_t flags)
{
    m_surface->DrawTextRecord(TextOnBlack(at, text, colour, flags));
}

// The result points into m_text and is overwritten by the next call, so it must be used before
// then.
const char* A320EngLim::ModeText(const EwdOutputBlock& block)
{
    // The field need not hold its terminator; the status behind it is not text.
    BoundedCopy(m_text, block.thrustLimitText, EwdOutputBlock::kThrustLimitTextSize + 1);
    return m_text;
}

void A320EngLim::Draw(const EwdOutputBlock* block)
{
    if (block == nullptr || m_surface == nullptr) {
        return;
    }
    const int type = block->engineType;
    // Set before the status test, so IsEprRated follows the block even when only the amber crosses
    // are drawn.
    m_eprRated = type == 0 || type == 2 || type == 4 || type == 6 ? 1 : 0;
    if (block->thrustLimitStatus == 2) {
        DrawText(m_mode, " XX     XX ", DisplayColour::Amber, kCentred213);
        return;
    }
    if (block->bothN1Mode != 0) {
        DrawN1ModeFrame();
    } else if (block->thrustLimitFlag != 0) {
        DrawFlex(*block);
    }
    if (m_eprRated) {
        DrawEprLimit(*block);
    } else {
        DrawN1Limit(*block);
    }
}

void A320EngLim::DrawN1ModeFrame()
{
    m_surface->DrawRect(m_frame, 1, DisplayColour::White);
    m_surface->FillRectOutlined(m_band, DisplayColour::Black);
    DrawText(m_n1ModeText, "N1 MODE", DisplayColour::White, kCentred160);
}

// Any non-zero status that reaches this point keeps the mode text, in amber, and replaces the
// value with crosses.
void A320EngLim::DrawEprLimit(const EwdOutputBlock& block)
{
    const bool valid = block.thrustLimitStatus == 0;
    const bool n1Mode = block.bothN1Mode != 0;
    DrawText(m_mode, ModeText(block), valid ? DisplayColour::Cyan : DisplayColour::Amber, kCentred213);
    if (!valid) {
        DrawText(m_value, " XX ", DisplayColour::Amber, kCentred213);
        return;
    }
    char value[kTextSize];
    // The same field is shown with one decimal in N1 mode and three otherwise: 85.2 gives " 85.2"
    // and 1.4 gives "1.400".
    BoundedFormat(value, kTextSize, n1Mode ? "%5.1f" : "%5.3f", static_cast<double>(block.thrustLimitSecond));
    DrawText(m_value, value, DisplayColour::Green, kCentred213);
    if (n1Mode) {
        DrawText(m_eprPercent, "%", DisplayColour::Cyan, TextRecord::kSize160);
    }
}

// Unlike the EPR layout, an invalid limit leaves the mode and value blank instead of showing
// crosses.
void A320EngLim::DrawN1Limit(const EwdOutputBlock& block)
{
    if (block.thrustLimitStatus != 0) {
        return;
    }
    DrawText(m_mode, ModeText(block), DisplayColour::Cyan, kCentred213);
    m_surface->DrawNumberRecord(
        NumberOnBlack(m_value, block.thrustLimit, 0,
                      NumberRecord::kCentre | NumberRecord::kSize213 | NumberRecord::kSmallTenths));
    DrawText(m_n1Percent, "%", DisplayColour::Cyan, TextRecord::kSize160);
    // In N1 mode Draw takes the frame branch and skips FLEX, so on N1-rated engines this call is
    // what shows the temperature then.
    if (block.thrustLimitFlag != 0) {
        DrawFlex(block);
    }
}

void A320EngLim::DrawFlex(const EwdOutputBlock& block)
{
    char text[kTextSize];
    BoundedFormat(text, kTextSize, "%d", SdPageSetup::HeldInt(block.flexTemperature));
    DrawText(m_flex, text, DisplayColour::Green, kCentred213);
    char unit[kTextSize];
    BoundedFormat(unit, kTextSize, "%s", m_surface->CelsiusMarker());
    DrawText(m_flexUnit, unit, DisplayColour::Cyan, TextRecord::kSize160);
}
