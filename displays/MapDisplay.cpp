// The moving map: construction, revisions, set-up and the frame's draw order.
#include "displays/DisplayMap.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/ItemPlacement.h"
#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1130 MapDisplay.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1130 DisplayMap.h $Revision: 1.1 $";
const char* const kCanvasRevisions[] = {
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 MapCanvas.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 MapCanvas.h $Revision: 1.1 $",
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 DisplayRangeRings.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 DrawList.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 DisplayMapObjects.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 DrawExtras.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 Curve.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 DisplayHold.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 Route.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-03 KW-P-0001-03-1130 RouteSymbols.cpp $Revision: 1.1 $",
};

} // namespace

DisplayMap::DisplayMap()
{
    ResetRouteState();
}

DisplayMap::~DisplayMap() = default;

void DisplayMap::RegisterRevisions()
{
    // Shared by all instances, so the group is entered once per program however many maps exist.
    // The two calls after the block lie outside the guard and run each time.
    static bool registered = false;
    if (!registered) {
        registered = true;
        BeginRevisionGroup("DisplayMap Class");
        AddRevision(kSourceRevision);
        AddRevision(kHeaderRevision);
        for (const char* revision : kCanvasRevisions) {
            AddRevision(revision);
        }
        EndRevisionGroup();
    }
    m_toWaypoint.RegisterRevisions();
    DisplayBaseHsi::RegisterRevisions();
}

void DisplayMap::Initialise(const DisplayHeadInit& init)
{
    SetScale(init.scale);
    SetSymbolSizes(init.scale);
    Layout(init.left, init.top);
    // The block's height of 11 % has to agree with kHeaderHeightUnits in MapCanvas.cpp, from which
    // PlaceItems derives the band that labels stay clear of.
    m_toWaypoint.SetPlacement(PlacementOn(init, 25.0, 11.0, 71.0, 0.0));
    MeasureTexts(init.surface);
    PlaceItems(init.scale, init.left, init.top, init.surface);
}

void DisplayMap::Draw(const MapInput& in)
{
    Update(s_record);
    constexpr int kShowSecondary = 66726 - 66256;
    // The offset is 470 and m_side selects the element after it, so side 1 reads element 471.
    m_showSecondary = m_fmcArea[kShowSecondary + m_side] != 0;

    // Comes before the drawing calls because the canvas methods work from the surface and
    // projection it stores.
    BeginFrame(in.surface, in.centreX, in.centreY, in.radius, in.latitude, in.longitude, in.heading,
               in.range);
    SetRouteFlags(IsLateralNav() != 0, m_showSecondary);
    // Drawn ahead of the availability test, so the rings appear even when the map does not.
    DrawRangeRings();
    // Cleared before the layers, since they report their symbol counts; clearing afterwards would
    // lose this frame's mark.
    ClearMapPartial();

    if (in.mapAvailable == 0) {
        DrawMapNotAvailable();
    } else {
        if (in.showAirports != 0) {
            DrawAirports();
        }
        if (in.showWaypoints != 0) {
            DrawWaypoints();
        }
        if (in.showVorDme != 0) {
            DrawVorDme();
        }
        if (in.showNdb != 0) {
            DrawNdb();
        }
        if (in.showConstraints != 0) {
            DrawConstraintsLayer();
        }
        // Follows the option layers, so the route is painted over their symbols.
        DrawRoute();
        const NdOutputBlock* block = SideBlock();
        // Without a block only the tuned navaids are left out; FIX INFO and the cue point are
        // still drawn.
        if (block != nullptr) {
            DrawTunedNavaids(block->pointers);
        }
        DrawFixInfo();
        DrawCuePoint(m_cueLatitude, m_cueLongitude, m_cueSide);
    }

    // Kept outside the availability branch so that its frame countdown also advances while the map
    // is unavailable.
    DrawRangeChange();
    DisplayBaseHsi::Draw(in.surface);
    if (!IsPlanLayout()) {
        MapPointerInput pointers;
        pointers.surface = in.surface;
        pointers.heading = in.heading;
        pointers.outerRadius = in.radius;
        pointers.innerRadius = in.radius / 2;
        pointers.centreX = in.centreX;
        pointers.centreY = in.centreY;
        pointers.largeSymbols = IsArcLayout() ? 1 : 0;
        DrawMapPointers(pointers);
    }
    DrawToWaypoint();
    // This and the items below do not depend on mapAvailable. The level-off arc needs lateral
    // navigation off, whereas the approach type is passed on in each layout.
    if (!IsPlanLayout() && IsLateralNav() == 0) {
        DrawLevelOff(m_levelOffLatitude, m_levelOffLongitude);
    }
    DrawApproachType(GetApproachType());
    if (!IsPlanLayout()) {
        DrawIntercept(m_interceptLatitude, m_interceptLongitude, IsLateralNav() != 0,
                      IsManagedVertical() != 0);
    }
}

void DisplayMap::DrawCrossTrack()
{
    // The qualifier is required: this overload without parameters hides the canvas version that
    // takes the error. Draw does not call it, so the owner of the map has to.
    MapCanvas::DrawCrossTrack(GetCrossTrackError());
}

// Replaces the canvas version without calling it, so the limit flag kept there is not set by this
// path.
bool DisplayMap::NoteLayerCount(int count)
{
    return NoteSymbolCount(count) != 0;
}
