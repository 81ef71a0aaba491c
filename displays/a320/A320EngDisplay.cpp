/*
 * Draws the two engine columns and centre messages of the A320 engine display from one data block
 * per frame. Initialise places both alternative sets of gauges once, and Draw then picks among
 * them by engine type. Draw stores the layout choice in m_secondaryLayout before it calls the
 * helpers, because the N1 and EGT helpers select their set from that member. The last step of each
 * layout decides between "ALPHA FLOOR" and "IDLE", whose flashing depends on a frame deadline
 * carried over from earlier frames.
 */
#include "displays/a320/A320EngDisplay.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/RevisionRegistry.h"
#include "core/record/EwdOutputBlock.h"
#include "displays/ecam/SdPageSetup.h"

#include <climits>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0023 KWP_0023-1000 A320EngDisplay.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0023 KWP-0023-1000 A320EngDisplay.h $Revision: 1.1 $";

// IdleByN1 adds 1.0 to these, so the CFM test passes below 24.0 and the PW test below 23.0.
constexpr double kN1IdleThresholdCfm = 23.0;
constexpr double kN1IdleThresholdPw = 22.0;

} // namespace

A320EngDisplay::A320EngDisplay() = default;

A320EngDisplay::~A320EngDisplay() = default;

void A320EngDisplay::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    m_n1A[0].RegisterRevisions();
    m_egtA[0].RegisterRevisions();
    m_centre[1].RegisterRevisions();
    m_n2[0].RegisterRevisions();
    m_ff[0].RegisterRevisions();
}

// The order matters: the column positions feed the Place methods, and the message points are taken
// from the centre item once it has been placed. m_initialised is set last, and until then Draw
// returns at once.
void A320EngDisplay::Initialise(const DisplayInit& init)
{
    RegisterRevisions();
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    m_borderLeft = init.left - 2;
    m_borderTop = init.top - 2;
    m_borderRight = init.right + 2;
    m_borderBottom = init.bottom + 2;
    m_engineColumn[0] = 12.0;
    m_engineColumn[1] = 48.0;
    m_centreColumn = 30.0;
    PlaceN1Gauges(init);
    PlaceCentre(init);
    PlaceEgtDials(init);
    PlaceN2Values(init);
    PlaceEprGauges(init);
    PlaceN3Values(init);
    gdi::Point top;
    m_centre[0].GetTopCentre(top);
    // Both messages share the centre item's x. At a scale of 2.0, "IDLE" lies 80 pixels below the
    // top of the area and "ALPHA FLOOR" 30 pixels above that, at 50.
    m_idlePoint = {top.x, init.top + SdPageSetup::HeldInt(init.scale * 40.0)};
    m_alphaFloorPoint = {top.x, m_idlePoint.y - SdPageSetup::HeldInt(init.scale * 15.0)};
    m_secondaryLayout = 0;
    m_initialised = true;
}

// Half of the 20-unit width is taken off the column position to centre each gauge on its column:
// column 12 gives x = 2 and column 48 gives x = 38. Both sets are placed here because the engine
// type is not known until a block arrives.
void A320EngDisplay::PlaceN1Gauges(const DisplayInit& init)
{
    for (int e = 0; e < 2; ++e) {
        const double x = m_engineColumn[e] - 10.0;
        m_n1A[e].SetPlacement(SdPageSetup::Place(init, 20, 20, x, 5));
        m_n1B[e].SetA320Style();
        m_n1B[e].SetPlacement(SdPageSetup::Place(init, 20, 20, x, 40));
    }
}

void A320EngDisplay::PlaceCentre(const DisplayInit& init)
{
    // The 100-unit item is centred on column 30, so x is -20 and the item starts left of the
    // area's own origin.
    const double x = m_centreColumn - 50.0;
    m_centre[1].SetPlacement(SdPageSetup::Place(init, 100, 100, x, 0));
    m_centre[0].SetEprMode();
    m_centre[0].SetPlacement(SdPageSetup::Place(init, 100, 100, x, 0));
}

void A320EngDisplay::PlaceEgtDials(const DisplayInit& init)
{
    for (int e = 0; e < 2; ++e) {
        const double x = m_engineColumn[e] - 10.0;
        m_egtA[e].SetPlacement(SdPageSetup::Place(init, 20, 20, x, 24));
        m_egtB[e].SetA320Style();
        m_egtB[e].SetPlacement(SdPageSetup::Place(init, 20, 20, x, 22));
    }
}

void A320EngDisplay::PlaceN2Values(const DisplayInit& init)
{
    for (int e = 0; e < 2; ++e) {
        m_n2[e].SetPlacement(SdPageSetup::Place(init, 10, 10, m_engineColumn[e] - 5.0, 62));
    }
}

void A320EngDisplay::PlaceEprGauges(const DisplayInit& init)
{
    for (int e = 0; e < 2; ++e) {
        m_epr[e].SetPlacement(SdPageSetup::Place(init, 20, 20, m_engineColumn[e] - 10.0, 2));
    }
}

void A320EngDisplay::PlaceN3Values(const DisplayInit& init)
{
    // Off the engine columns, at the unit's edges.
    m_n3B[0].SetPlacement(SdPageSetup::Place(init, 10, 10, 8.0 - 5.0, 48));
    m_n3B[1].SetPlacement(SdPageSetup::Place(init, 10, 10, 92.0 - 5.0, 48));
}

void A320EngDisplay::PlaceEprFuelFlows(const DisplayInit& init)
{
    m_eprFf[0].SetPlacement(SdPageSetup::Place(init, 10, 10, 5, 30));
    m_eprFf[1].SetPlacement(SdPageSetup::Place(init, 10, 10, 85, 30));
}

void A320EngDisplay::Draw(const EwdOutputBlock* block, gdi::DeviceContext*)
{
    if (!m_initialised || block == nullptr || m_surface == nullptr) {
        return;
    }
    const EwdOutputBlock& b = *block;
    switch (b.engineType) {
    case kCfm56B:
        // Must precede the gauge helpers, which would otherwise draw the set chosen by the
        // previous frame.
        m_secondaryLayout = 0;
        m_centre[1].Draw();
        DrawN1Gauges(b, true);
        DrawEgtDials(b);
        DrawN2Values(b);
        DrawIdleOrAlphaFloor(b, IdleByN1(b, kN1IdleThresholdCfm));
        break;
    case kPw6100:
        m_secondaryLayout = 1;
        m_centre[0].Draw();
        DrawEprGauges(b);
        DrawN1Gauges(b, false);
        DrawEgtDials(b);
        // This layout shows N2 through the labelled items at the edges, in place of the
        // DrawN2Values used by the other two.
        for (int e = 0; e < 2; ++e) {
            m_n3B[e].DrawLabelled(b.n2[e].value, b.n2[e].status, "N2");
        }
        DrawIdleOrAlphaFloor(b, IdleByN1(b, kN1IdleThresholdPw));
        break;
    default:
        m_secondaryLayout = 1;
        m_centre[0].DrawA320();
        DrawEprGauges(b);
        DrawEgtDials(b);
        DrawN1Gauges(b, false);
        DrawN2Values(b);
        DrawIdleOrAlphaFloor(b, IdleByLever(b));
        break;
    }
}

void A320EngDisplay::DrawEprGauges(const EwdOutputBlock& b)
{
    for (int e = 0; e < 2; ++e) {
        EprGaugeData epr;
        epr.epr = b.epr[e].value;
        epr.status = b.epr[e].status;
        epr.command = b.command[e].status == 0 ? b.command[e].value : 0.0;
        // An invalid limit is passed as -1.0, which stays distinct from a limit of zero; an
        // invalid command is passed as 0.0.
        epr.limitMark = b.thrustLimitStatus == 0 ? b.thrustLimit : -1.0;
        epr.trend = b.eprCommand[e];
        epr.avail = b.engineHold[e];
        epr.reverser1 = b.engineIndication[e];
        epr.reverser2 = b.engineIndicationB[e];
        m_epr[e].DrawA320(epr);
    }
}

void A320EngDisplay::DrawN1Gauges(const EwdOutputBlock& b, bool availAllowed)
{
    DisplayN1Data* gauges = m_secondaryLayout ? m_n1B : m_n1A;
    for (int e = 0; e < 2; ++e) {
        N1GaugeData n1;
        n1.n1 = b.n1[e].value;
        n1.status = b.n1[e].status;
        n1.command = b.command[e].status == 0 ? b.command[e].value : 0.0;
        n1.limitMark = b.n1LimitLine;
        n1.trend = b.n1Command[e];
        // Only the CFM layout passes availAllowed as true. On the EPR-rated layouts the flag is
        // forced to 0 here, and the EPR gauge receives engineHold instead.
        n1.avail = availAllowed && b.engineHold[e] != 0 ? 1 : 0;
        n1.eprEngine = m_secondaryLayout;
        gauges[e].DrawA320(n1);
    }
}

void A320EngDisplay::DrawEgtDials(const EwdOutputBlock& b)
{
    EgtDial* dials = m_secondaryLayout ? m_egtB : m_egtA;
    for (int e = 0; e < 2; ++e) {
        // The braces fill the dial's data by position: amber limit, red limit, value, status.
        dials[e].Draw({b.egtAmberLimit[e], b.egtRedLimit[e], b.egt[e].value, b.egt[e].status});
    }
}

void A320EngDisplay::DrawN2Values(const EwdOutputBlock& b)
{
    for (int e = 0; e < 2; ++e) {
        m_n2[e].DrawA320(b.n2[e].value, b.n2[e].status);
    }
}

// Both engines must be below the limit and both must have a fuel flow above 10, so an engine
// without fuel does not count as idling. The comparison is strict: with a threshold of 23.0, an N1
// of 23.9 passes and 24.0 does not.
bool A320EngDisplay::IdleByN1(const EwdOutputBlock& b, double threshold)
{
    const double limit = threshold + 1.0;
    return b.n1[0].value < limit && b.n1[1].value < limit && b.fuelFlow[0].value > 10.0f &&
           b.fuelFlow[1].value > 10.0f;
}

// Takes the throttle position in place of N1, with the same fuel-flow condition; both levers must
// be below 3.
bool A320EngDisplay::IdleByLever(const EwdOutputBlock& b)
{
    return b.throttle[0] < 3.0f && b.throttle[1] < 3.0f && b.fuelFlow[0].value > 10.0f &&
           b.fuelFlow[1].value > 10.0f;
}

void A320EngDisplay::DrawIdleOrAlphaFloor(const EwdOutputBlock& b, bool idle)
{
    if (b.alphaFloor != 0) {
        // The IDLE deadline is kept while ALPHA FLOOR shows.
        DrawText(m_alphaFloorPoint, "ALPHA FLOOR", DisplayColour::Amber);
        return;
    }
    const int frame = GetFrameCount();
    // Each frame without idle pushes the deadline ahead, so it stops moving when idle begins. If
    // the last such frame is 1000, the deadline stays at 1600.
    if (!idle) {
        // Held at the int range near the counter's wrap.
        m_idleDeadline = frame > INT_MAX - kIdleFlashFrames ? INT_MAX : frame + kIdleFlashFrames;
        return;
    }
    // Before the deadline the text is left out whenever the slow flash is non-zero; from the
    // deadline on it shows steadily. With a deadline of 1600, frame 1599 can still be blank and
    // frame 1600 cannot.
    if (frame < m_idleDeadline && GetSlowFlash() != 0) {
        return; // the off phase
    }
    DrawText(m_idlePoint, "IDLE", DisplayColour::Green);
}

// Uses m_surface unchecked, relying on the null test at the top of Draw.
void A320EngDisplay::DrawText(gdi::Point at, const char* text, gdi::ColorRef colour)
{
    m_surface->DrawTextRecord(TextOnBlack(at, text, colour, TextRecord::kCentre | TextRecord::kSize160));
}
