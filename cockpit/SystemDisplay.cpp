/*
 * Renders the system display by choosing one page object per frame from the page code in the
 * output block. The constructor creates every page and the strip, Initialise places them, and Draw
 * then runs each frame. Draw clears the area, stops early without power or data, holds back the
 * page for a moment after a code change, and finally draws the page with the strip below it. The
 * tables here fix the registration order, the initialisation order and the mapping from code to
 * page.
 */
#include "cockpit/SystemDisplay.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/RevisionRegistry.h"
#include "core/record/SdOutputBlock.h"

#include <iterator>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1500 SystemDisplay.cpp $Revision: 1.3 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1500 SystemDisplay.h $Revision: 1.2 $";

} // namespace

namespace {

using Id = SdPageId;

// The order in which the pages register their revisions; the strip comes
// after the first nine.
constexpr Id kFirstRevisions[] = {Id::ElecAc, Id::ElecDc, Id::Wheels, Id::Hydraulics, Id::Apu,
                                  Id::Fuel,   Id::Engine, Id::Bleed,  Id::Cb};
constexpr Id kLaterRevisions[] = {Id::Cond,        Id::Status,     Id::FlightControls, Id::Doors,
                                  Id::CabPressure, Id::Cruise,     Id::A320Elec,       Id::A320Fuel,
                                  Id::A320Hyd,     Id::A320Doors,  Id::A320Engine,     Id::A320Bleed,
                                  Id::A320Wheel,   Id::A320Cruise, Id::A320Cond,       Id::A320Press};
// Compares counts only: 9 and 16 make the 25 pages. That no page is listed twice in place of
// another has to be kept by hand.
static_assert(std::size(kFirstRevisions) + std::size(kLaterRevisions) == kSdPageCount,
              "every page registers its revisions");
// The order of their initialisation.
constexpr Id kInitialiseOrder[] = {
    Id::ElecDc,    Id::ElecAc,         Id::Hydraulics, Id::Wheels,    Id::Apu,        Id::Fuel,
    Id::Engine,    Id::Bleed,          Id::Cb,         Id::Cond,      Id::Doors,      Id::CabPressure,
    Id::Status,    Id::FlightControls, Id::Cruise,     Id::A320Elec,  Id::A320Fuel,   Id::A320Hyd,
    Id::A320Doors, Id::A320Engine,     Id::A320Bleed,  Id::A320Wheel, Id::A320Cruise, Id::A320Cond,
    Id::A320Press};
static_assert(std::size(kInitialiseOrder) == kSdPageCount, "every page is initialised");

// The page of each page code from 6; code 27 is the F/CTL page's A320 form.
constexpr int kFirstPageCode = 6;
// Indexed by page code minus 6, so the order of the entries is the meaning of the codes: the 26
// entries cover codes 6 to 31. Code 17 and code 27 both lead to the F/CTL page.
constexpr Id kPageOfCode[] = {
    Id::Engine,     Id::Bleed,     Id::CabPressure, Id::ElecAc,         Id::ElecDc,     Id::Hydraulics,
    Id::Cb,         Id::Apu,       Id::Cond,        Id::Doors,          Id::Wheels,     Id::FlightControls,
    Id::Fuel,       Id::Status,    Id::Cruise,      Id::A320Elec,       Id::A320Fuel,   Id::A320Hyd,
    Id::A320Cond,   Id::A320Doors, Id::A320Wheel,   Id::FlightControls, Id::A320Cruise, Id::A320Bleed,
    Id::A320Engine, Id::A320Press};
constexpr int kA320FlightControlsCode = 27;

} // namespace

// The A330-family pages are built before the strip, the A320 pages after it.
SystemDisplay::SystemDisplay()
{
    // The split relies on the enumeration listing every A320 page from A320Elec onwards. Each slot
    // must be filled here, since Page dereferences it without a check.
    const int firstA320 = static_cast<int>(Id::A320Elec);
    for (int i = 0; i < firstA320; ++i) {
        m_pages[i] = DisplayItems::MakeSdPage(static_cast<SdPageId>(i));
    }
    m_strip = DisplayItems::MakeDataStrip();
    for (int i = firstA320; i < kSdPageCount; ++i) {
        m_pages[i] = DisplayItems::MakeSdPage(static_cast<SdPageId>(i));
    }
}

void SystemDisplay::RegisterRevisions()
{
    // The flag is static and so shared by all units: a second SystemDisplay registers nothing.
    static bool registered = false;
    if (registered) {
        return;
    }
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    for (Id page : kFirstRevisions) {
        Page(page).RegisterRevisions();
    }
    m_strip->RegisterRevisions();
    for (Id page : kLaterRevisions) {
        Page(page).RegisterRevisions();
    }
    registered = true;
}

bool SystemDisplay::Initialise(const DisplayInit& init)
{
    RegisterRevisions();
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    m_origin = {init.left, init.top};

    ItemPlacement strip;
    strip.width = 100.0;
    strip.height = 12.0;
    strip.x = 0.0;
    // 88 plus the height of 12 reaches 100, the bottom of the unit's area.
    strip.y = 88.0;
    strip.scale = init.scale;
    strip.originX = m_origin.x;
    strip.originY = m_origin.y;
    strip.surface = init.surface;
    m_strip->SetPlacement(strip);

    // The area cleared on each draw is larger than the unit by 2 pixels on three sides and by 4 at
    // the bottom.
    m_borderLeft = init.left - 2;
    m_borderTop = init.top - 2;
    m_borderRight = init.right + 2;
    m_borderBottom = init.bottom + 4;

    // Copied from the strip to take over its scale, origin and surface; only the size and position
    // change.
    ItemPlacement title = strip;
    title.width = 100.0;
    title.height = 100.0;
    title.x = 35.0;
    title.y = 45.0;
    m_title.SetPlacement(title);
    m_title.SetColour(DisplayColour::Green);

    for (Id page : kInitialiseOrder) {
        Page(page).Initialise(init);
    }
    // The page list has no separate A320 APU page, so the shared one is switched over, after its
    // own Initialise.
    if (IsA320()) {
        Page(Id::Apu).SetA320();
    }
    return true;
}

void SystemDisplay::DrawStrip(const SdOutputBlock* block)
{
    m_strip->Draw(block->permanent);
}

void SystemDisplay::DrawPleaseWait()
{
    m_title.DrawTitle("PLEASE WAIT", false);
}

void SystemDisplay::Draw(const SdOutputBlock* block, const void*)
{
    BaseDisplay* surface = GetSurface();
    if (surface == nullptr || block == nullptr) {
        return;
    }
    // Cleared before the power test, so that an unpowered unit shows black and not its last
    // picture.
    surface->FillRect(gdi::Rect{m_borderLeft, m_borderTop, m_borderRight, m_borderBottom},
                      DisplayColour::Black);
    if (!IsPowered(block->powerBits)) {
        return;
    }
    if (block->sourceAvailable == 0 && !m_dataOverride) {
        DrawNoDataDiagonal();
        return;
    }
    // The code is remembered only past the power and data checks. A code that changes while the
    // unit is dark therefore still brings up the waiting text once the unit is live again.
    m_pageCode.SetInt(block->pageCode);
    if (m_pageCode.ChangedAndRemember()) {
        m_countdown = kPageChangeDelay;
    }
    // A change sets 0.2; this draw takes it to 0.1 and shows the text, and the next takes it to 0
    // and shows the page.
    m_countdown -= m_frameTime;
    // The delay counts draws: one draw of "PLEASE WAIT" after each change.
    if (m_countdown > 0.0) {
        DrawPleaseWait();
        return;
    }
    const int code = m_pageCode.GetInt();
    const int count = static_cast<int>(std::size(kPageOfCode));
    // A code outside the table draws no page, but the strip still appears.
    if (code >= kFirstPageCode && code < kFirstPageCode + count) {
        SdPage& page = Page(kPageOfCode[code - kFirstPageCode]);
        if (code == kA320FlightControlsCode) {
            page.UpdateA320();
        } else {
            page.Update();
        }
    }
    DrawStrip(block);
}
