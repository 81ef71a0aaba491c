/*
 * Lays out and draws the engine part of the engine and warning display for two engines. Initialise
 * places the gauges and values of both layouts and computes the text positions, after which Update
 * draws one block of readings per call. The engine type in the block selects either the EPR layout
 * or the N1 layout; the idle and alpha floor texts follow in both. The text buffer is shared by
 * the thrust limit and flex texts, so each text has to be drawn before the next is written.
 */
#include "displays/items/EngineDisplay.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/ItemPlacement.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/EwdOutputBlock.h"

#include <climits>
#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% EngineDisplay KW-P-0001-03-1802 EngineDisplay.cpp $Revision: 1.1 $ ";
const char* const kHeaderRevision = "%Z% EngineDisplay KW-P-0001-03-1802 EngineDisplay.h $Revision: 1.1 $ ";

// The unit text beside the flex temperature: the surface draws it as a
// degree sign followed by "C".
const char* const kFlexUnit = "&";

constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;

// Cuts towards zero, so 2.7 becomes 2 and -2.7 becomes -2. The argument has to be within the int
// range.
int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

// Placement of a member: size and position in percent of the design square.
struct Place
{
    double width;
    double height;
    double x;
    double y;
};

// In these pairs index 0 is the left engine and index 1 the right one.
constexpr Place kN1Gauges[2] = {{20, 20, 15, 5}, {20, 20, 65, 5}};
constexpr Place kN1SmallGauges[2] = {{20, 20, 20, 40}, {20, 20, 60, 40}};
constexpr Place kEprGauges[2] = {{20, 20, 20, 5}, {20, 20, 60, 5}};
constexpr Place kEgtGauges[2] = {{20, 20, 15, 26}, {20, 20, 65, 26}};
constexpr Place kEgtEprGauges[2] = {{20, 20, 20, 26}, {20, 20, 60, 26}};
constexpr Place kN2Values[2] = {{10, 10, 20, 43}, {10, 10, 70, 43}};
constexpr Place kFuelFlows[2] = {{10, 10, 20, 50}, {10, 10, 70, 50}};
// Used for both the N3 values and the labelled N2 values, of which one draw shows just one kind.
constexpr Place kN3Values[2] = {{10, 10, 3, 48}, {10, 10, 87, 48}};
constexpr Place kEprFuelFlows[2] = {{10, 10, 5, 30}, {10, 10, 85, 30}};
constexpr Place kCentre = {100, 100, 0, 0};
constexpr Place kFlapSlat = {42, 12, 55, 58};

} // namespace

EngineDisplay::EngineDisplay() = default;

EngineDisplay::~EngineDisplay() = default;

// The revision strings belong to a class and not to an object, so the first element of an array is
// enough to register its class. The static flag is shared by all instances of this unit.
void EngineDisplay::RegisterRevisions()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
    m_n1Gauges[0].RegisterRevisions();
    m_egtGauges[0].RegisterRevisions();
    m_n2Values[0].RegisterRevisions();
    m_fuelFlows[0].RegisterRevisions();
    m_n1Centre.RegisterRevisions();
    m_flapSlat.RegisterRevisions();
}

// Whole percent of N1. DrawIdle adds one to it, so the figure itself still counts as idle, with
// its decimals.
int EngineDisplay::IdleThreshold(int engineType)
{
    switch (engineType) {
    case kTrent700:
        return 24;
    case kPw4000:
        return 22;
    case kCf6:
        return 23;
    default:
        return 21;
    }
}

void EngineDisplay::Initialise(const DisplayInit& area)
{
    RegisterRevisions();
    // Comes before the text positions, which are computed from the left, top and width set here.
    SetPlace(area.surface, area.left, area.top, area.right, area.bottom, area.record);
    m_borderLeft = area.left - 2;
    m_borderTop = area.top - 2;
    m_borderRight = area.right + 2;
    m_borderBottom = area.bottom + 2;
    PlaceMembers(area);
    ComputeTextPositions(area.scale);
    m_eprEngine = false;
    // Set last: Update draws nothing until the members and texts have their positions.
    m_initialised = true;
}

// Members of both layouts are placed whatever the engine type, so the type may change from one
// block to the next without a new placement.
void EngineDisplay::PlaceMembers(const DisplayInit& area)
{
    auto place = [&area](BaseDisplayItem& item, const Place& at) {
        item.SetPlacement(PlacementOn(area, at.width, at.height, at.x, at.y));
    };
    place(m_n1Centre, kCentre);
    m_eprCentre.SetEprMode();
    place(m_eprCentre, kCentre);
    for (int e = 0; e < 2; ++e) {
        place(m_n1Gauges[e], kN1Gauges[e]);
        place(m_n1SmallGauges[e], kN1SmallGauges[e]);
        place(m_eprGauges[e], kEprGauges[e]);
        place(m_egtGauges[e], kEgtGauges[e]);
        place(m_egtEprGauges[e], kEgtEprGauges[e]);
        place(m_n2Values[e], kN2Values[e]);
        place(m_fuelFlows[e], kFuelFlows[e]);
        place(m_n3Values[e], kN3Values[e]);
        place(m_n2LabelledValues[e], kN3Values[e]);
        place(m_eprFuelFlows[e], kEprFuelFlows[e]);
    }
    place(m_flapSlat, kFlapSlat);
}

// With s at 0.5, n1Value lies 370 right and 20 down from the corner, and n1Percent adds 25 and 2
// to that, the 2.5 being cut.
void EngineDisplay::ComputeTextPositions(double s)
{
    // Design units from the unit's corner; a position derived from another
    // adds the scaled difference to it.
    auto at = [this, s](double x, double y) {
        return gdi::Point{m_left + Trunc(x * s), m_top + Trunc(y * s)};
    };
    // Base and difference are cut separately, which can differ by a pixel from scaling the sum.
    // With s at 0.625 the right edge of the frame is 431 + 63 = 494, where 792 scaled directly
    // would give 495.
    auto from = [s](gdi::Point base, double dx, double dy) {
        return gdi::Point{base.x + Trunc(dx * s), base.y + Trunc(dy * s)};
    };
    m_text.n1Mode = at(740, 10);
    m_text.n1Value = at(740, 40);
    m_text.n1Percent = from(m_text.n1Value, 50, 5);
    m_text.n1Flex = at(740, 75);
    m_text.n1FlexUnit = from(m_text.n1Flex, 20, 5);
    m_text.eprMode = at(740, 40);
    m_text.eprValue = at(740, 70);
    m_text.eprPercent = from(m_text.eprValue, 33, 0);
    m_text.eprFlex = at(740, 105);
    m_text.eprFlexUnit = from(m_text.eprFlex, 20, 0);
    const gdi::Point frame = at(690, 15);
    const gdi::Point frameEnd = from(frame, 102, 120);
    m_text.n1ModeFrame = {frame.x, frame.y, frameEnd.x, frameEnd.y};
    const gdi::Point band = at(688, 45);
    const gdi::Point bandEnd = from(band, 109, 70);
    m_text.n1ModeBand = {band.x, band.y, bandEnd.x, bandEnd.y};
    m_text.n1ModeText = at(740, 18);
    m_text.fobLabel = at(10, 510);
    m_text.fobValue = from(m_text.fobLabel, 90, 0);
    m_text.fobUnit = from(m_text.fobLabel, 200, 0);
    // Centred on the actual pixel width of the unit, unlike the other texts, which are placed in
    // design units from the corner.
    m_text.idle = {m_left + m_width / 2, m_top + Trunc(40 * s)};
    m_text.alphaFloor = at(2, 10);
}

// The counter and the last block are updated even when nothing can be drawn, so a null block is
// counted and remembered too. The device context passed in is not used; drawing goes through the
// surface.
void EngineDisplay::Update(const EwdOutputBlock* ewd, gdi::DeviceContext*)
{
    ++m_updates;
    m_lastBlock = ewd;
    if (!m_initialised || ewd == nullptr || m_surface == nullptr) {
        return;
    }
    const int type = ewd->engineType;
    // Set before any gauge is drawn, because N1Reading copies it into the gauge data. Types other
    // than these two get the N1 layout.
    m_eprEngine = type == kTrent700 || type == kPw4000;
    if (m_eprEngine) {
        DrawEprEngines(*ewd, type == kTrent700);
    } else {
        DrawN1Engines(*ewd);
    }
    // Runs on every drawn update and after either layout, so that the idle timer keeps pace with
    // the readings.
    DrawIdle(*ewd, IdleThreshold(type));
    if (ewd->alphaFloor) {
        DrawText(m_text.alphaFloor, "ALPHA FLOOR", DisplayColour::Amber, TextRecord::kSize160);
    }
}

// Gathers one engine's N1 data for the large or the small gauge. The avail state is passed on only
// when the caller allows it: in the EPR layout the EPR gauge carries it, and the small N1 gauge
// gets 0.
N1GaugeData EngineDisplay::N1Reading(const EwdOutputBlock& ewd, int e, bool availAllowed) const
{
    N1GaugeData n1;
    n1.n1 = ewd.n1[e].value;
    n1.status = ewd.n1[e].status;
    // A command whose status is not 0 is replaced by 0.0, so its stale value does not reach the
    // gauge.
    n1.command = ewd.command[e].status == 0 ? ewd.command[e].value : 0.0;
    n1.limitMark = ewd.n1LimitLine;
    n1.trend = ewd.n1Command[e];
    n1.avail = availAllowed ? ewd.engineHold[e] : 0;
    n1.eprEngine = m_eprEngine ? 1 : 0;
    return n1;
}

void EngineDisplay::DrawEprEngines(const EwdOutputBlock& ewd, bool trent)
{
    m_eprCentre.Draw();
    for (int e = 0; e < 2; ++e) {
        EprGaugeData epr;
        epr.epr = ewd.epr[e].value;
        epr.status = ewd.epr[e].status;
        epr.command = ewd.command[e].status == 0 ? ewd.command[e].value : 0.0;
        epr.limitMark = ewd.n1LimitLine;
        epr.trend = ewd.eprCommand[e];
        epr.avail = ewd.engineHold[e];
        m_eprGauges[e].Draw(epr);
    }
    for (int e = 0; e < 2; ++e) {
        m_n1SmallGauges[e].Draw(N1Reading(ewd, e, false));
    }
    for (int e = 0; e < 2; ++e) {
        m_egtEprGauges[e].Draw(
            {ewd.egtAmberLimit[e], ewd.egtRedLimit[e], ewd.egt[e].value, ewd.egt[e].status});
    }
    for (int e = 0; e < 2; ++e) {
        // The Trent shows N3 in the place where the PW4000 shows its labelled N2.
        if (trent) {
            m_n3Values[e].Draw(ewd.n3[e].value, ewd.n3[e].status);
        } else {
            m_n2LabelledValues[e].DrawLabelled(ewd.n2[e].value, ewd.n2[e].status, "N2");
        }
    }
    for (int e = 0; e < 2; ++e) {
        m_eprFuelFlows[e].Draw(ewd.fuelFlow[e].value, ewd.fuelFlow[e].status);
    }
    DrawEprThrustLimit(ewd);
    DrawFuelOnBoard(ewd);
    DrawFlapSlat(ewd);
}

void EngineDisplay::DrawN1Engines(const EwdOutputBlock& ewd)
{
    m_n1Centre.Draw();
    for (int e = 0; e < 2; ++e) {
        m_n1Gauges[e].Draw(N1Reading(ewd, e, true));
    }
    for (int e = 0; e < 2; ++e) {
        m_egtGauges[e].Draw({ewd.egtAmberLimit[e], ewd.egtRedLimit[e], ewd.egt[e].value, ewd.egt[e].status});
    }
    DrawFlapSlat(ewd);
    for (int e = 0; e < 2; ++e) {
        m_n2Values[e].Draw(ewd.n2[e].value, ewd.n2[e].status);
    }
    for (int e = 0; e < 2; ++e) {
        m_fuelFlows[e].Draw(ewd.fuelFlow[e].value, ewd.fuelFlow[e].status);
    }
    DrawN1ThrustLimit(ewd);
    DrawFuelOnBoard(ewd);
}

// Copies the block's fields into the item's input record. The flash phase does not come from the
// block but is read at the moment of drawing.
void EngineDisplay::DrawFlapSlat(const EwdOutputBlock& ewd)
{
    FlapSlatInput input;
    input.flapLever = static_cast<std::uint8_t>(ewd.flapLever);
    input.surfacesStopped = ewd.surfacesStopped;
    input.flapPosition = ewd.flapPosition;
    input.slatPosition = ewd.slatPosition;
    input.flapSelected = ewd.flapSelected;
    input.slatSelected = ewd.slatSelected;
    input.flapSlatFlags = ewd.flapSlatFlags;
    input.slowFlash = GetSlowFlash();
    m_flapSlat.Draw(input);
}

// Relies on Update having turned away a null surface.
void EngineDisplay::DrawText(gdi::Point at, const char* text, gdi::ColorRef colour, std::uint16_t flags)
{
    m_surface->DrawTextRecord(TextOnBlack(at, text, colour, flags));
}

// The result points into m_buffer and holds until the next text is written there, so callers draw
// it at once. The extra byte in the size leaves room for the terminator after a completely filled
// field.
const char* EngineDisplay::ThrustLimitText(const EwdOutputBlock& ewd)
{
    // The field need not hold its terminator.
    BoundedCopy(m_buffer, ewd.thrustLimitText, EwdOutputBlock::kThrustLimitTextSize + 1);
    return m_buffer;
}

void EngineDisplay::DrawN1ThrustLimit(const EwdOutputBlock& ewd)
{
    // A status other than 0 leaves out the mode, the value, the unit and the flex temperature
    // together.
    if (ewd.thrustLimitStatus != 0) {
        return;
    }
    DrawText(m_text.n1Mode, ThrustLimitText(ewd), DisplayColour::Cyan, kCentred213);
    m_surface->DrawNumberRecord(
        NumberOnBlack(m_text.n1Value, ewd.thrustLimit, 0,
                      NumberRecord::kCentre | NumberRecord::kSize213 | NumberRecord::kSmallTenths));
    DrawText(m_text.n1Percent, "%", DisplayColour::Cyan, TextRecord::kSize160);
    if (ewd.thrustLimitFlag) {
        DrawFlex(ewd, m_text.n1Flex, m_text.n1FlexUnit);
    }
}

void EngineDisplay::DrawEprThrustLimit(const EwdOutputBlock& ewd)
{
    // Selects the N1 MODE frame and also the format and unit of the limit value further down.
    const bool n1Mode = ewd.bothN1Mode != 0;
    if (n1Mode) {
        m_surface->DrawRect(m_text.n1ModeFrame, 1, DisplayColour::White);
        // The band is wider than the frame and is filled after it, so it interrupts the frame's
        // sides. In design units the frame runs from 15 to 135 down and the band from 45 to 115,
        // which leaves the frame visible above and below the value.
        m_surface->FillRectOutlined(m_text.n1ModeBand, DisplayColour::Black);
        DrawText(m_text.n1ModeText, "N1 MODE", DisplayColour::White, kCentred160);
    }
    // Tested after the N1 MODE frame, which therefore appears even when there is no valid limit to
    // show inside it.
    if (ewd.thrustLimitStatus != 0) {
        return;
    }
    DrawText(m_text.eprMode, ThrustLimitText(ewd), DisplayColour::Cyan, kCentred213);
    if (ewd.thrustLimitFlag) {
        DrawFlex(ewd, m_text.eprFlex, m_text.eprFlexUnit);
    }
    // Written only now, as the mode text and the flex temperature have used the same buffer and
    // are already drawn. A limit of 95.3 in N1 mode prints with one decimal, and an EPR limit of
    // 1.4 prints as 1.400.
    BoundedFormat(m_buffer, kTextSize, n1Mode ? "%5.1f" : "%5.3f", static_cast<double>(ewd.thrustLimit));
    DrawText(m_text.eprValue, m_buffer, DisplayColour::Green, kCentred213);
    if (n1Mode) {
        DrawText(m_text.eprPercent, "%", DisplayColour::Cyan, TextRecord::kSize160);
    }
}

void EngineDisplay::DrawFlex(const EwdOutputBlock& ewd, gdi::Point value, gdi::Point unit)
{
    // Held within the int range before truncation.
    const double t = std::fmax(-1.0e9, std::fmin(static_cast<double>(ewd.flexTemperature), 1.0e9));
    // Decimals are dropped, not rounded: 45.9 is shown as 45.
    BoundedFormat(m_buffer, kTextSize, "%d", std::isnan(t) ? 0 : Trunc(t));
    DrawText(value, m_buffer, DisplayColour::Green, kCentred213);
    DrawText(unit, kFlexUnit, DisplayColour::Cyan, TextRecord::kSize160);
}

// The label and unit are drawn whatever the status, which is handed on with the number alone.
void EngineDisplay::DrawFuelOnBoard(const EwdOutputBlock& ewd)
{
    DrawText(m_text.fobLabel, "FOB :", DisplayColour::White, TextRecord::kSize213);
    m_surface->DrawNumberRecord(
        NumberOnBlack(m_text.fobValue, ewd.fuelOnBoard, ewd.fuelOnBoardStatus, NumberRecord::kSize213));
    DrawText(m_text.fobUnit, "kg", DisplayColour::Cyan, TextRecord::kSize160);
}

// Shows IDLE while both engines are below the limit with fuel flowing, flashing at first and then
// steady. Neither engine can satisfy the test for the other.
void EngineDisplay::DrawIdle(const EwdOutputBlock& ewd, int threshold)
{
    // For a threshold of 23 the limit is 24, so 23.9 still counts as idle and 24.0 does not. Both
    // fuel flows must also exceed 10, which keeps the text off with the engines shut down.
    const double limit = threshold + 1;
    const bool idle = limit > ewd.n1[0].value && limit > ewd.n1[1].value && ewd.fuelFlow[0].value > 10.0f &&
                      ewd.fuelFlow[1].value > 10.0f;
    const int frame = GetFrameCount();
    if (!idle) {
        // Held at the int range near the counter's wrap.
        m_idleTimer = frame > INT_MAX - kIdleFlashFrames ? INT_MAX : frame + kIdleFlashFrames;
        return;
    }
    // Until the timer's frame is reached the text appears only in the phase where the slow flash
    // is 0; from then on it is drawn on every update.
    if (frame >= m_idleTimer || GetSlowFlash() == 0) {
        DrawText(m_text.idle, "IDLE", DisplayColour::Green, kCentred160);
    }
}
