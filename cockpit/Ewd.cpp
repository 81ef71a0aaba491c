/*
 * Paints one engine and warning display unit frame by frame, choosing what goes on it by power,
 * data source and aircraft type. The constructor makes the items of both aircraft forms;
 * Initialise then places them, and until it has run Draw paints nothing. SetAircraftType also
 * passes the type to the memo area. The two memo blocks take turns, one per call of Draw.
 */
#include "cockpit/Ewd.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/RevisionRegistry.h"
#include "core/record/EwdOutputBlock.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-8000 Ewd.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-8000 Ewd.h $Revision: 1.1 $";

} // namespace

void Ewd::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Ewd", {kSourceRevision, kHeaderRevision});
}

Ewd::Ewd()
    : m_engine(DisplayItems::MakeEngineSection()), m_memo(DisplayItems::MakeMemoArea()),
      m_a320Engine(DisplayItems::MakeA320EngineSection()), m_fuelFlow(DisplayItems::MakeA320FuelFlow()),
      m_fob(DisplayItems::MakeA320Fob()), m_engineLimit(DisplayItems::MakeA320EngineLimit()),
      m_flap(DisplayItems::MakeA320Flap())
{
}

// Both engine sections are set up whatever the type, so Draw can take either branch without
// another Initialise.
bool Ewd::Initialise(const DisplayInit& init)
{
    RegisterVersion();
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    // The cleared area reaches two pixels beyond the unit on each side: a unit from 0 to 500 is
    // filled from -2 to 502.
    m_borderLeft = init.left - 2;
    m_borderTop = init.top - 2;
    m_borderRight = init.right + 2;
    m_borderBottom = init.bottom + 2;
    m_engine->Initialise(init);
    m_memo->Initialise(init);
    m_a320Engine->Initialise(init);
    // Draw flips this before using it, so the first frame after Initialise hands over page 1 from
    // the second block and the next frame page 0.
    m_alternate = true;
    m_frames = 0;
    m_wraps = 0;
    // The four numbers are width, height, x and y in percent of the design square: this item is 25
    // wide and 15 high, with its corner at 70 across and 20 down.
    m_fuelFlow->SetPlacement(PlacementOn(init, 25.0, 15.0, 70.0, 20.0));
    m_fob->SetPlacement(PlacementOn(init, 31.0, 5.0, 68.0, 33.0));
    m_engineLimit->SetPlacement(PlacementOn(init, 31.0, 18.0, 70.0, 2.0));
    m_flap->SetPlacement(PlacementOn(init, 31.0, 32.0, 66.0, 36.0));
    m_initialised = true;
    return true;
}

void Ewd::SetAircraftType(int type)
{
    BaseDisplayHead::SetAircraftType(static_cast<unsigned>(type));
    m_memo->SetAircraftType(type);
}

void Ewd::Draw(const EwdOutputBlock* block, const MemoBlock* firstMemo, const MemoBlock* secondMemo,
               gdi::DeviceContext* dc)
{
    m_alternate = !m_alternate;
    // The counter takes the values 0 to 60, so a wrap needs 61 calls: the 61st call after
    // Initialise reaches 61, falls back to 0 and adds one wrap. Calls that paint nothing count
    // too.
    if (++m_frames > kFrameWrap) {
        m_frames = 0;
        ++m_wraps;
    }
    m_drawStart = ReadCounter();
    BaseDisplay* surface = GetSurface();
    if (m_initialised && surface != nullptr && block != nullptr) {
        // Clearing comes before the power test, so an unpowered unit goes black instead of keeping
        // its last picture.
        surface->FillRect(gdi::Rect{m_borderLeft, m_borderTop, m_borderRight, m_borderBottom},
                          DisplayColour::Black);
        if (IsPowered(block->powerBits)) {
            // Without a source the diagonal replaces all items, the memo included, unless
            // m_forceDisplay asks for the normal picture anyway.
            if (block->sourceAvailable == 0 && !m_forceDisplay) {
                DrawNoDataDiagonal();
            } else {
                if (m_a320) {
                    m_a320Engine->Draw(block, dc);
                    m_fuelFlow->Draw(0, block->fuelFlow[0].value, block->fuelFlow[0].status,
                                     block->weightInPounds);
                    m_fuelFlow->Draw(1, block->fuelFlow[1].value, block->fuelFlow[1].status,
                                     block->weightInPounds);
                    m_fob->Draw(block->fuelOnBoard, block->fuelOnBoardStatus, block->weightInPounds);
                    m_engineLimit->Draw(block);
                    A320FlapRecord flap;
                    flap.configuration = static_cast<std::uint8_t>(block->flapLever);
                    flap.labelWhite = block->surfacesStopped;
                    flap.flapPosition = block->flapPosition;
                    flap.slatPosition = block->slatPosition;
                    flap.flapTarget = block->flapSelected;
                    flap.slatTarget = block->slatSelected;
                    flap.faults = block->flapSlatFlags;
                    flap.slowFlash = GetSlowFlash();
                    m_flap->Draw(flap);
                } else {
                    m_engine->Update(block, dc);
                }
                if (m_alternate) {
                    m_memo->SetMemo(0, firstMemo, dc);
                } else {
                    m_memo->SetMemo(1, secondMemo, dc);
                }
            }
        }
    }
    // Reached on every path, so each Draw closes the time span opened at m_drawStart even when
    // nothing was painted.
    m_drawEnd = ReadCounter();
    EndOfDraw();
}
