/*
 * Lays out the cockpit displays on the main picture and draws the PFD and ND pairs. Initialise
 * fills a table of rectangles for the chosen layout, derives one common scale from it and hands
 * both to the displays, then keeps pointers to the record's output blocks. The drawing methods
 * read through those pointers, so Initialise comes first. Both pairs are fed from the side 0
 * blocks, and the ND block is copied across before the second pair is drawn.
 */
#include "app/DisplayManager.h"
#include "cockpit/BaseDisplay.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplayItemsRegistration.h"

namespace {

constexpr int kDisplaySize = 337;
constexpr int kDataScreenWidth = 210;
constexpr int kDataScreenHeight = 180;
// The square the displays are designed in; a side of 337 pixels gives a scale of 337 / 800 =
// 0.42125.
constexpr double kDesignSquare = 800.0;

struct Origin
{
    int x, y;
};

// x, y of entries 0 to 5 and 8 in the three layouts; entries 6 and 7 are empty.
constexpr Origin kOrigins[3][DisplayManager::kEntryCount] = {
    {{690, 218}, {690, 218}, {328, 218}, {328, 218}, {1120, 2212}, {1120, 1832}, {0, 0}, {0, 0}, {700, 12}},
    {{27, 228}, {430, 228}, {430, 228}, {27, 228}, {1120, 2212}, {1120, 1832}, {0, 0}, {0, 0}, {892, 12}},
    {{27, 228}, {418, 228}, {418, 228}, {27, 228}, {1120, 2212}, {1120, 1832}, {0, 0}, {0, 0}, {892, 12}},
};

} // namespace

// Constructing this object is what registers the display items, so it has to exist before anything
// relies on them.
DisplayManager::ItemRegistration::ItemRegistration()
{
    RegisterDisplayItems();
}

DisplayManager::DisplayManager() = default;

DisplayManager::~DisplayManager() = default;

// Right and bottom are derived here, so they stay in step with the size. In layout 0 the data
// screen starts at 700, 12 and ends at 910, 192.
void DisplayManager::FillTable()
{
    const int layout = m_layout == 0 ? 0 : (m_layout == 1 ? 1 : 2);
    for (int i = 0; i < kEntryCount; ++i) {
        DisplayLayoutEntry e;
        e.identifier = i;
        // The two empty entries keep their identifier, with a rectangle of zeros.
        if (i != 6 && i != 7) {
            e.x = kOrigins[layout][i].x;
            e.y = kOrigins[layout][i].y;
            e.width = i == DataScreenEntry ? kDataScreenWidth : kDisplaySize;
            e.height = i == DataScreenEntry ? kDataScreenHeight : kDisplaySize;
            e.left = e.x;
            e.top = e.y;
            e.right = e.x + e.width;
            e.bottom = e.y + e.height;
        }
        m_table[i] = e;
    }
}

// Copies the rectangle and m_scale as they stand, so FillTable and the scale have to come first.
// The surface is a parameter because the PFDs share the main one and the NDs get none.
DisplayHeadInit DisplayManager::HeadInit(int side, int entry, BaseDisplay* surface) const
{
    const DisplayLayoutEntry& e = m_table[entry];
    DisplayHeadInit init;
    init.side = side;
    init.scale = m_scale;
    init.left = e.left;
    init.top = e.top;
    init.right = e.right;
    init.bottom = e.bottom;
    init.surface = surface;
    init.record = m_record;
    return init;
}

DisplayInit DisplayManager::UnitInit(int entry) const
{
    const DisplayLayoutEntry& e = m_table[entry];
    DisplayInit init;
    init.scale = m_scale;
    init.left = e.left;
    init.top = e.top;
    init.right = e.right;
    init.bottom = e.bottom;
    init.surface = m_surface;
    init.record = m_record;
    return init;
}

// The order counts: the table gives the scale, and the scale goes to the surface and into each
// display's settings. Without a record the displays are still initialised, but the block pointers
// are left as they were; the result is true either way.
bool DisplayManager::Initialise(GenericSimSharedMemory* record, BaseDisplay* surface)
{
    m_record = record;
    m_surface = surface;
    FillTable();
    m_scale = (m_table[FirstPfd].right - m_table[FirstPfd].left) / kDesignSquare;
    if (m_surface != nullptr && m_record != nullptr) {
        const FontSizes& f = m_record->fontSizes;
        m_surface->SetScaleAndFonts(m_scale, f.largeFont, f.smallFont, f.ecamFont, f.titleFont,
                                    f.fmcLargeFont, f.fmcSmallFont, f.font240);
    }
    m_systemDisplay.Initialise(UnitInit(SystemDisplayEntry));
    // The NDs draw on surfaces of their own and copy them into the picture.
    DisplayHeadInit firstNd = HeadInit(0, FirstNd, nullptr);
    m_nd1.Initialise(firstNd);
    // The display index numbers the heads across both kinds: 0 and 1 for the PFDs, 2 and 3 for the
    // NDs.
    m_nd1.SetDisplayIndex(2);
    DisplayHeadInit secondNd = HeadInit(1, SecondNd, nullptr);
    m_nd2.Initialise(secondNd);
    m_nd2.SetDisplayIndex(3);
    m_ewd.Initialise(UnitInit(EwdEntry));
    m_pfd1.Initialise(HeadInit(0, FirstPfd, m_surface));
    m_pfd1.SetDisplayIndex(0);
    m_pfd2.Initialise(HeadInit(1, SecondPfd, m_surface));
    m_pfd2.SetDisplayIndex(1);
    m_dataScreen.Initialise(UnitInit(DataScreenEntry), kDataScreenFit);
    if (m_record != nullptr) {
        m_pfdBlock = &m_record->displayOutputs.pfd[0];
        m_fmaBlock = &m_record->displayOutputs.fma[0];
        m_ndBlock = &m_record->displayOutputs.nd[0];
        m_ndBlockSide1 = &m_record->displayOutputs.nd[1];
    }
    return true;
}

void DisplayManager::AttachNdBitmaps(int first, int second)
{
    m_nd1.AttachBitmap(first);
    m_nd2.AttachBitmap(second);
}

void DisplayManager::SetPfdAltitudeTapeBitmaps(int drum, int tape)
{
    m_pfd1.SetAltitudeTapeBitmaps(drum, tape);
    m_pfd2.SetAltitudeTapeBitmaps(drum, tape);
}

// The route map is brought up to date before the ND that shows it is drawn.
void DisplayManager::DrawFirstPair(gdi::DeviceContext* dc)
{
    m_nd1.UpdateRouteMap(m_ndBlock);
    m_pfd1.Draw(m_pfdBlock, m_fmaBlock);
    m_nd1.Draw(m_ndBlock, dc);
}

void DisplayManager::DrawPairChanges(bool second, gdi::DeviceContext* dc, DamageList& damage, bool all)
{
    // The second ND reads its own side's block, so without this copy it would show old data.
    if (second && m_ndBlock != nullptr && m_ndBlockSide1 != nullptr) {
        *m_ndBlockSide1 = *m_ndBlock;
    }
    Pfd& pfd = second ? m_pfd2 : m_pfd1;
    NavDisplay& nd = second ? m_nd2 : m_nd1;
    nd.UpdateRouteMap(m_ndBlock);
    // The PFD goes first and adds just the parts it changed; where they touch the ND's area, the
    // test below has the ND drawn again over them.
    if (pfd.DrawChanges(m_pfdBlock, m_fmaBlock, all || damage.Intersects(pfd.GetArea()))) {
        for (int i = 0; i < pfd.GetChangedCount(); ++i) {
            damage.Add(pfd.GetChanged(i));
        }
    }
    // The ND is copied into the picture from its own surface, so its whole area counts as drawn.
    if (nd.DrawChanges(m_ndBlock, dc, all || damage.Intersects(nd.GetArea()))) {
        damage.Add(nd.GetArea());
    }
}

// Draws in full, with no look at damage. In each layout the four heads share two places, so this
// pair covers the first rather than standing beside it.
void DisplayManager::DrawSecondPair(gdi::DeviceContext* dc)
{
    // Both pairs show the captain's data; the ND pages read their own side's block.
    if (m_ndBlock != nullptr && m_ndBlockSide1 != nullptr) {
        *m_ndBlockSide1 = *m_ndBlock;
    }
    m_nd2.UpdateRouteMap(m_ndBlock);
    m_pfd2.Draw(m_pfdBlock, m_fmaBlock);
    m_nd2.Draw(m_ndBlock, dc);
}
