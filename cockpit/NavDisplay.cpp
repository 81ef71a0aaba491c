/*
 * Runs one navigation display: each frame it clears its area, lets the page of the current mode
 * draw, then adds the mode-change line, the partial-map line and the clock. Initialise decides
 * where drawing goes, either a surface handed in or the unit's own surface over a memory picture,
 * and must run before Draw can paint. With its own surface, AttachBitmap supplies the picture that
 * Draw copies to the target. DrawChanges wraps Draw for callers that want to paint only when the
 * output differs.
 */
#include "cockpit/NavDisplay.h"

#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/ui/Bitmap.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1600 NavDisplay.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1600 NavDisplay.h $Revision: 1.1 $";

// The pages are set up in this order of their mode codes: ILS, VOR, NAV, ARC, PLAN.
constexpr int kInitialiseOrder[] = {NdOutputBlock::kRoseIls, NdOutputBlock::kRoseVor, NdOutputBlock::kRoseNav,
                                    NdOutputBlock::kArc, NdOutputBlock::kPlan};
constexpr int kClockSize = 213;
constexpr int kClockTextCharacters = 6;

} // namespace

void NavDisplay::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "NavDisplay", {kSourceRevision, kHeaderRevision});
}

NavDisplay::NavDisplay() : m_engine(DisplayItems::MakeEngineSection())
{
    // Page i serves mode code i + 1, the same offset PageOfMode takes off again.
    for (int i = 0; i < kPageCount; ++i) {
        m_pages[i] = DisplayItems::MakeNdPage(i + 1);
    }
}

NavDisplay::~NavDisplay()
{
    // The memory picture lets go of its bitmap before either is destroyed.
    m_memoryDc.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
}

// Codes outside 1 to 5 give null, the engine page's among them, so callers with a mode from the
// record must test the result.
StandardHsi* NavDisplay::PageOfMode(int mode)
{
    return mode >= NdOutputBlock::kRoseVor && mode <= NdOutputBlock::kPlan ? m_pages[mode - 1].get()
                                                                           : nullptr;
}

bool NavDisplay::Initialise(DisplayHeadInit& init)
{
    RegisterVersion();
    for (int mode : kInitialiseOrder) {
        PageOfMode(mode)->RegisterRevisions();
    }
    m_engine->RegisterRevisions();

    // The side indexes the two-sided arrays of the record, so it is held to 0 or 1: a side of 4
    // becomes 1.
    m_side = ClampInt(0, init.side, 1);
    const int width = init.right - init.left;
    const int height = init.bottom - init.top;
    // Size and place are taken before the rectangle may be rewritten below. A unit from x = 100 to
    // 626 keeps 100 as its place on the target and then draws from 0 to 526 in its own picture.
    m_place = {init.left, init.top};

    if (init.surface == nullptr) {
        m_ownSurface = std::make_unique<BaseDisplay>();
        // Writing the surface back into init matters: SetPlace, the title lines, the pages and the
        // engine page all take their surface from it further down.
        init.surface = m_ownSurface.get();
        m_ownSurface->SetTarget(&m_memoryDc, init.record);
        init.left = 0;
        init.top = 0;
        init.right = width;
        init.bottom = height;
        m_ownSurface->SetScale(init.scale);
    }
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    m_borderLeft = init.left - 2;
    m_borderTop = init.top - 2;
    m_borderRight = init.right + 2;
    m_borderBottom = init.bottom + 2;
    m_mode = NdOutputBlock::kRoseIls;

    ItemPlacement line = PlacementOn(init, 100.0, 10.0, 35.0, 40.0);
    m_modeChangeLine.SetPlacement(line);
    m_modeChangeLine.SetColour(DisplayColour::Green);
    line.x = 20.0;
    line.y = 90.0;
    m_mapPartialLine.SetPlacement(line);
    m_mapPartialLine.SetColour(DisplayColour::Amber);

    for (int mode : kInitialiseOrder) {
        PageOfMode(mode)->Initialise(init);
    }
    DisplayInit engine;
    engine.scale = init.scale;
    engine.left = init.left;
    engine.top = init.top;
    engine.right = init.right;
    engine.bottom = init.bottom;
    engine.surface = init.surface;
    engine.record = init.record;
    m_engine->Initialise(engine);

    // The clock has no placement of its own. It hangs on the mode-change line, 250 units scaled to
    // the left of and below that line's left centre, so moving the line moves the clock.
    gdi::Point leftCentre;
    m_modeChangeLine.GetLeftCentre(leftCentre);
    m_clock = {leftCentre.x - m_modeChangeLine.ScaleLength(250),
               leftCentre.y + m_modeChangeLine.ScaleLength(250)};

    ViewInitialise reporter;
    reporter.ReportMessage(m_ownSurface != nullptr ? "ND KW-P-0001-03-1600 Local Clipped Version "
                                                   : "ND KW-P-0001-03-1600 Main Display Version ");
    m_initialised = true;
    for (int mode : {NdOutputBlock::kRoseNav, NdOutputBlock::kArc, NdOutputBlock::kPlan}) {
        PageOfMode(mode)->SetMapSide(m_side);
    }
    return true;
}

void NavDisplay::AttachBitmap(int bitmapId)
{
    m_bitmapId = bitmapId;
    // A bitmap still selected in a device context cannot be deleted, so the old one is deselected
    // first.
    m_memoryDc.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
    m_bitmap.DeleteObject();
    // The picture is cleared at every frame: without its resource a blank one
    // of the resource's size serves as well.
    if (!m_bitmap.LoadFile(ui::Bitmap::ResourcePath(bitmapId).c_str())) {
        m_bitmap.CreateBitmap(kPictureWidth, kPictureHeight);
    }
    m_memoryDc.SelectObject(&m_bitmap);
}

void NavDisplay::UpdateRouteMap(const NdOutputBlock* block)
{
    // Only the ROSE NAV page is given the route data here.
    PageOfMode(NdOutputBlock::kRoseNav)->SetRouteData(block);
}

void NavDisplay::Draw(const NdOutputBlock* block, gdi::DeviceContext* target)
{
    BaseDisplay* surface = GetSurface();
    if (surface == nullptr) {
        return;
    }
    m_drawStart = ReadCounter();
    // Cleared before the power test, so an unpowered unit or a null block leaves a black area.
    surface->FillRect(gdi::Rect{m_borderLeft, m_borderTop, m_borderRight, m_borderBottom},
                      DisplayColour::Black);
    const bool powered = block != nullptr && IsPowered(block->powerBits);
    if (m_ownSurface != nullptr) {
        if (powered) {
            Update(block, &m_memoryDc);
        }
        m_drawEnd = ReadCounter();
        EndOfDraw();
        // The copy is made for an unpowered unit too, which carries the black to the target. With
        // a null target the frame stays in the memory picture.
        if (target != nullptr) {
            target->BitBlt(m_place.x, m_place.y, m_width, m_height, &m_memoryDc, 0, 0);
        }
    } else {
        if (powered) {
            Update(block, target);
        }
        m_drawEnd = ReadCounter();
        EndOfDraw();
    }
}

// With its own surface the unit touches only the copied square; drawing directly, it also clears
// the two-pixel border, so the area is larger.
gdi::Rect NavDisplay::GetArea() const
{
    if (m_ownSurface != nullptr) {
        return {m_place.x, m_place.y, m_place.x + m_width, m_place.y + m_height};
    }
    return {m_borderLeft, m_borderTop, m_borderRight, m_borderBottom};
}

bool NavDisplay::DrawChanges(const NdOutputBlock* block, gdi::DeviceContext* target, bool force)
{
    if (GetSurface() == nullptr) {
        return false;
    }
    return m_drawing.DrawChanges([&] { Draw(block, target); }, force);
}

void NavDisplay::Update(const NdOutputBlock* block, gdi::DeviceContext* dc)
{
    GenericSimSharedMemory* record = GetRecord();
    if (!m_initialised || record == nullptr) {
        return;
    }
    // Returning here leaves the mode memory alone, so a mode changed while the source was away is
    // noticed on the first frame after it comes back.
    if (block->sourceAvailable == 0) {
        DrawNoDataDiagonal();
        return;
    }
    m_mode = block->mode;
    m_modeMemory.SetInt(m_mode);
    if (m_modeMemory.ChangedAndRemember()) {
        m_countdown = kModeChangeFrames;
    }

    // The pages read the block of the unit's own side.
    NdOutputBlock* sideBlock = &record->displayOutputs.nd[m_side];
    // Power, source and mode were read from the caller's block, whereas the page and the clock
    // below read sideBlock.
    const int mode = m_modeMemory.GetInt();
    StandardHsi* page = PageOfMode(mode);
    if (page != nullptr) {
        page->Update(sideBlock, record->mcduFms.planReference[m_side]);
    } else if (mode == NdOutputBlock::kEngine) {
        m_engine->Update(&record->displayOutputs.ewd, dc);
    }

    // Counting down before the test gives 19 frames, not 20: the frame of the change goes from 20
    // to 19 and shows the line, the 19th reaches 1, and the next reaches 0 and shows nothing.
    --m_countdown;
    if (m_countdown > 0) {
        m_modeChangeLine.DrawTitle("MODE CHANGE", false);
    }
    // Asked after the page's Update, so that the answer can belong to the frame just drawn.
    if (page != nullptr && page->IsMapPartial()) {
        m_mapPartialLine.SetColour(DisplayColour::Amber);
        m_mapPartialLine.DrawTitle("MAP PARTIALLY DISPLAYED", false);
    }
    DrawClock(*sideBlock);
}

void NavDisplay::DrawClock(const NdOutputBlock& sideBlock)
{
    // "hhmm" of the clock text as hh:mm; a shorter text ends at its end.
    char text[kClockTextCharacters + 1];
    // At most six characters are taken, and the first four are shown: "123456" becomes "12:34".
    BoundedCopy(text, sideBlock.chronoText, static_cast<int>(sizeof text));
    const char shown[] = {text[0], text[1], ':', text[2], text[3], '\0'};
    BoundedCopy(m_clockText, shown, static_cast<int>(sizeof m_clockText));
    m_clockRecord.x = m_clock.x + 2;
    m_clockRecord.y = m_clock.y;
    m_clockRecord.text = m_clockText;
    m_clockRecord.background = DisplayColour::Grey;
    m_clockRecord.textColour = DisplayColour::Green;
    m_clockRecord.flags = TextRecord::kSize213;
    m_clockRecord.lineColour = DisplayColour::White;
    GetSurface()->DrawTextRecord(m_clockRecord);
}
