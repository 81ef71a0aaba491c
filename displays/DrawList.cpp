// The option layers of the moving map: airports, waypoints, VOR/DME stations
// and NDBs of the navigation databases inside the query window, entered in
// the label table and drawn from it alphabetically by first letter, at most
// 101 symbols a layer.
#include "displays/MapCanvas.h"

#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

namespace {

namespace colour = DisplayColour;

constexpr char kSortOrder[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ*!";
// Must equal the number of characters in kSortOrder: 26 letters and two signs. A label whose first
// character is not among them matches no pass and is not drawn.
constexpr int kPassCount = 28;

// An empty table gives -1 for a band end of 0 or more, so the scan from first to last does not
// run.
int LastSlot(int bandEnd, int count)
{
    return bandEnd < count ? bandEnd : count - 1;
}

template <typename Box> Box BoxOf(const double (&b)[4])
{
    return Box{b[0], b[1], b[2], b[3]};
}

} // namespace

// Once the table is full, each further label overwrites the last entry and count stays at
// kLabelCount, so no write goes past the end.
void MapCanvas::AddLabel(int& count, const gdi::Point& point, const char* ident, int identSize,
                         bool withSymbol)
{
    MapLabel& label = m_labels[count < kLabelCount - 1 ? count : kLabelCount - 1];
    label.labelX = point.x + Scaled(5);
    label.labelY = point.y + Scaled(8);
    // Zero stands for no separate symbol point, and IsUnderHeader relies on that to fall back to
    // the label point.
    label.symbolX = withSymbol ? point.x : 0;
    label.symbolY = withSymbol ? point.y : 0;
    CopyTextN(label.ident, ident, static_cast<int>(identSize), static_cast<int>(sizeof label.ident));
    label.sortKey = label.ident[0];
    // The table is reused by each layer, so the mark left by the previous one has to be cleared.
    label.drawn = 0;
    if (count < kLabelCount) {
        ++count;
    }
}

// Fills m_labels from the start with the layer's objects that lie in a query box and project
// inside the map, and returns how many it holds. Airports are scanned over the whole table, the
// other layers only over a band of slots.
int MapCanvas::CollectLayer(Layer layer)
{
    int count = 0;
    if (layer != Layer::Airports) {
        m_drawCount = 0;
    }
    const MapQueryWindow& q = m_query;
    gdi::Point p;
    if (layer == Layer::Airports) {
        const int airports = m_airports.GetNumberOfAirports();
        AirportRecord record;
        for (int slot = 0; slot < airports; ++slot) {
            bool found = false;
            // Stops at the first box that matches, so an airport lying in two boxes is entered
            // once.
            for (int b = 0; b < q.boxCount && !found; ++b) {
                found = m_airports.FindAirportInBox(BoxOf<AirportBox>(q.box[b]), slot, &record);
            }
            // The order matters: ProjectPoint fills p, which IsInside then reads.
            if (found && ProjectPoint(record.latitude, record.longitude, p) && IsInside(p.x, p.y)) {
                AddLabel(count, p, record.ident, sizeof record.ident, false);
            }
        }
        return count;
    }

    // The band is taken from the first box alone, so the remaining boxes can only match slots
    // within it.
    const double north = q.box[0][0];
    const double south = q.box[0][1];
    // A band's end is the last slot of the band (the table's end for the
    // last band), so the scan takes it too.
    if (layer == Layer::Waypoints) {
        const int first = m_fixes.GetBandStart(north);
        const int last = LastSlot(m_fixes.GetBandEnd(south), m_fixes.GetNumberOfFixes());
        FixRecord record;
        for (int slot = first; slot <= last; ++slot) {
            bool found = false;
            for (int b = 0; b < q.boxCount && !found; ++b) {
                found = m_fixes.FixInBox(BoxOf<FixBox>(q.box[b]), slot, &record);
            }
            if (found && ProjectPoint(record.latitude, record.longitude, p) && IsInside(p.x, p.y)) {
                AddLabel(count, p, record.ident, sizeof record.ident, true);
            }
        }
        return count;
    }

    const int first = m_navaids.GetBandStart(north);
    const int last = LastSlot(m_navaids.GetBandEnd(south), m_navaids.GetNumberOfNavAids());
    NavAidRecord record;
    for (int slot = first; slot <= last; ++slot) {
        bool found = false;
        for (int b = 0; b < q.boxCount && !found; ++b) {
            const NavAidBox box = BoxOf<NavAidBox>(q.box[b]);
            found = layer == Layer::VorDme ? m_navaids.GetVorIfInBox(box, slot, &record)
                                           : m_navaids.GetNdbIfInBox(box, slot, &record);
        }
        if (found && ProjectPoint(record.latitude, record.longitude, p) && IsInside(p.x, p.y)) {
            AddLabel(count, p, record.ident, sizeof record.ident, true);
        }
    }
    return count;
}

void MapCanvas::DrawLabel(MapLabel& label, Layer layer)
{
    m_mapSurface->DrawText({label.labelX, label.labelY}, label.ident, colour::Black, colour::Magenta, 160);
    switch (layer) {
    case Layer::Airports:
        DrawStar(label.labelX, label.labelY, colour::Magenta);
        break;
    case Layer::Waypoints:
    case Layer::Ndb:
        DrawTriangle(label.symbolX, label.symbolY, colour::Magenta);
        break;
    case Layer::VorDme:
        DrawVor(label.symbolX, label.symbolY, colour::Magenta);
        break;
    }
    label.drawn = 1;
}

// Estimates the top edge of label and symbol from the higher of the two points, less the larger
// symbol size. With a label at 60, a symbol at 52 and sizes of 6 and 5, the tested line is 46.
bool MapCanvas::IsUnderHeader(const MapLabel& label) const
{
    // The airport star is drawn at the label point, the other symbols at the symbol point.
    const int symbolY = label.symbolY != 0 ? label.symbolY : label.labelY;
    const int top =
        (symbolY < label.labelY ? symbolY : label.labelY) - (m_star > m_vorArm ? m_star : m_vorArm);
    return IsInHeaderBand(top);
}

// Goes through the table once for each sort character, so labels with the same first letter keep
// the order in which they were collected. Labels under the header are skipped and do not count
// towards the limit, so when there are any the loop may run through all passes.
void MapCanvas::DrawLabels(int count, Layer layer)
{
    if (m_mapSurface == nullptr) {
        return;
    }
    if (count > kLabelCount) {
        count = kLabelCount;
    }
    int drawn = 0;
    for (int pass = 0; pass < kPassCount && drawn < count; ++pass) {
        const char key = kSortOrder[pass];
        for (int i = 0; i < count; ++i) {
            MapLabel& label = m_labels[i];
            if (label.drawn != 0 || label.sortKey != key || IsUnderHeader(label)) {
                continue;
            }
            DrawLabel(label, layer);
            ++drawn;
            if (layer != Layer::Airports) {
                // CollectLayer resets this counter for these layers, so it counts within one
                // layer. Airports leave it alone and report a count only when they reach the
                // limit.
                ++m_drawCount;
                NoteLayerCount(m_drawCount);
            }
            if (drawn >= kLayerLimit) {
                NoteLayerCount(drawn);
                return;
            }
        }
    }
}

void MapCanvas::DrawAirports()
{
    // Collecting and drawing share m_labels, so each layer has to be drawn before the next one is
    // collected.
    DrawLabels(CollectLayer(Layer::Airports), Layer::Airports);
}

void MapCanvas::DrawWaypoints()
{
    DrawLabels(CollectLayer(Layer::Waypoints), Layer::Waypoints);
}

void MapCanvas::DrawVorDme()
{
    DrawLabels(CollectLayer(Layer::VorDme), Layer::VorDme);
}

void MapCanvas::DrawNdb()
{
    DrawLabels(CollectLayer(Layer::Ndb), Layer::Ndb);
}
