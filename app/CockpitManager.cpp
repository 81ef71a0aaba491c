/*
 * Places three cockpit panels on the main picture, passes mouse input to them and paints them, in
 * full or just where something changed. The layout must be chosen before Initialise, which copies
 * one row of the position table and starts the panels in turn; the MCDU's screen is set up by a
 * separate call. Update then alternates between the MCDU and the other two panels, while
 * DrawChanges shares a damage list with its caller so that overlapping drawings are repeated.
 */
#include "app/CockpitManager.h"
#include "cockpit/BaseDisplay.h"
#include "cockpit/CockpitMouse.h"
#include "core/RevisionRegistry.h"

namespace {
const char kRevisionSource[] = "%Z% KW-P-0014 ZZ-APP-002 CockpitManager.cpp $Revision: 1.3 $";
const char kRevisionHeader[] = "%Z% KW-P-0014 ZZ-APP-002 CockpitManager.h $Revision: 1.2 $";

struct PanelLayout
{
    int efisX, efisY, efisSide;
    int mcduX, mcduY;
    int fcuX, fcuY;
};

// Rows follow the layout number. The third value is the EFIS side: 1 in layouts 0 and 1, 0 in
// layout 2.
constexpr PanelLayout kLayouts[3] = {
    {704, -4, 1, -2, 194, 145, -6},
    {560, -4, 1, -2, 194, -2, -6},
    {-4, -4, 0, 780, 200, 330, 0},
};

// The MCDU screen rectangle set up with the panels.
constexpr int kDefaultScreenLeft = 835, kDefaultScreenTop = 237;
constexpr int kDefaultScreenRight = 1048, kDefaultScreenBottom = 416;
} // namespace

void CockpitManager::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "03-2000-CockpitManager", {kRevisionSource, kRevisionHeader});
}

CockpitManager::CockpitManager()
{
    RegisterVersion();
}

CockpitManager::~CockpitManager() = default;

bool CockpitManager::Initialise(const char* bitmapFolder)
{
    // A layout other than 0 or 1 falls to the last row, so a value such as 7 cannot index past the
    // table: it puts the EFIS panel at -4, -4.
    const PanelLayout& l = kLayouts[m_layout == 0 ? 0 : (m_layout == 1 ? 1 : 2)];
    m_efisX = l.efisX;
    m_efisY = l.efisY;
    m_mcduX = l.mcduX;
    m_mcduY = l.mcduY;
    m_fcuX = l.fcuX;
    m_fcuY = l.fcuY;
    // A failure ends the set-up with the panel's own error text; panels started before it stay
    // initialised.
    if (!m_efis.Initialise(bitmapFolder, m_efisX, m_efisY, l.efisSide, 1.0)) {
        SetErrorText(m_efis.GetErrorText());
        return false;
    }
    if (!m_mcdu.Initialise(bitmapFolder, m_mcduY, m_mcduX, 0)) {
        SetErrorText(m_mcdu.GetErrorText());
        return false;
    }
    if (!m_fcu.Initialise(bitmapFolder, m_fcuX, m_fcuY)) {
        SetErrorText(m_fcu.GetErrorText());
        return false;
    }
    return true;
}

void CockpitManager::InitialiseMcduScreen(GenericSimSharedMemory* record, BaseDisplay* surface, int left,
                                          int top, int right, int bottom)
{
    McduScreenGeometry geometry;
    geometry.scale = surface != nullptr ? surface->GetScale() : 1.0;
    geometry.left = left;
    geometry.top = top;
    geometry.right = right;
    geometry.bottom = bottom;
    geometry.surface = surface;
    geometry.record = record;
    m_mcdu.SetDefaultLinePositions();
    m_mcdu.InitialiseDisplay(geometry);
}

// The rectangle is 213 by 179 pixels and does not follow the layout; another placement needs
// InitialiseMcduScreen with its own edges.
void CockpitManager::InitialiseMcduScreenDefault(GenericSimSharedMemory* record, BaseDisplay* surface)
{
    InitialiseMcduScreen(record, surface, kDefaultScreenLeft, kDefaultScreenTop, kDefaultScreenRight,
                         kDefaultScreenBottom);
}

// The first turn is the MCDU's, so calls 1, 3 and 5 refresh its screen and read its keys, and
// calls 2, 4 and 6 serve the EFIS and FCU. A panel sees just the mouse state passed in on its own
// turn.
void CockpitManager::Update(const CockpitMouse& mouse)
{
    if (m_mcduTurn) {
        m_mcdu.RefreshScreen();
        m_mcdu.ProcessKeys(mouse);
    } else {
        m_efis.Update(mouse);
        m_fcu.Update(mouse);
    }
    m_mcduTurn = !m_mcduTurn;
    // Outside the branch, so the two sides are made equal on the MCDU's turns too.
    m_efis.CopyToOtherSide();
}

void CockpitManager::Draw(gdi::DeviceContext* dc)
{
    m_efis.Draw(dc);
    m_fcu.Draw(dc);
    m_mcdu.Draw(dc);
}

void CockpitManager::DrawChanges(gdi::DeviceContext* dc, DamageList& damage, bool all)
{
    // A panel drew last within its bounds; unchanged, it is drawn again only when something reached them.
    auto panel = [&](gdi::RecordedDrawing& drawing, auto&& draw) {
        // What one panel draws joins the damage at once, so a later panel that it overlaps is
        // drawn again in the same pass. The order of the calls below therefore matters.
        if (drawing.DrawChanges(draw, all || damage.Intersects(drawing.Bounds()), dc)) {
            damage.Add(drawing.Bounds());
        }
    };
    panel(m_efisDrawing, [&] { m_efis.Draw(dc); });
    panel(m_fcuDrawing, [&] { m_fcu.Draw(dc); });
    panel(m_mcduKeysDrawing, [&] { m_mcdu.DrawKeys(dc); });
    // The screen's characters may reach a little past its rectangle.
    const gdi::Rect screen = DamageList::Union(m_mcdu.GetScreenRect(), m_mcduScreenBounds);
    // Measures how far the characters really reach. The result is kept only when something was
    // drawn, so the next damage test still covers the picture now on show.
    gdi::DrawRecord::BeginBounds(dc);
    const bool drew = m_mcdu.DrawDisplayChanges(all || damage.Intersects(screen));
    const gdi::Rect bounds = gdi::DrawRecord::EndBounds();
    if (drew) {
        m_mcduScreenBounds = bounds;
        damage.Add(DamageList::Union(m_mcdu.GetScreenRect(), bounds));
    }
}

void CockpitManager::TypeMcduCharacter(char character)
{
    m_mcdu.TypeKey(character);
}

void CockpitManager::SetFcuSelections(int speed, int heading, int altitude, int verticalSpeed)
{
    FcuSelections selections;
    selections.speed = speed;
    selections.heading = heading;
    selections.altitude = altitude;
    // Both altitude fields get the same value, 12000 for 12000 ft, so they cannot disagree after a
    // reposition.
    selections.altitude100Ft = altitude;
    selections.verticalSpeed = verticalSpeed;
    selections.mach = 0;
    selections.trkFpa = 0;
    selections.step100Ft = 0;
    m_fcu.SetSelections(selections);
}
