// The flight plan on the moving map: the FROM waypoint kept across frames,
// the leg just flown, the legs, the turns, the symbols, the ILS link and the
// alternate route of the map-object list.
#include "displays/DisplayMap.h"

#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstring>

namespace {

namespace colour = DisplayColour;

// Flight-plan waypoint types, and the secondary plan's codes.
enum : int
{
    kSid = 0,
    kHold = 1,
    kDisc = 4,
    kEnd = 5,
    kStandard = 6,
    kEndOfRoute = 7,
    kRunway = 8,
    kEndRunway = 10,
    kTod = 13,
    kToc = 14,
    kIlsIntercept = 15,
    kStepClimb = 16,
    kStepDescent = 17,
    kTempHold = 18,
    kTempDecel = 20,
    kDecel = 21,
    kXing = 23,
    kDesDecel = 24,
    kClbAccel = 25,
    kAlternate = 26,
    kAlternateOrigin = 27,
    kEtp = 29,
    kAlternateLeg = 30,
    kIlsDecel = 33,
    kSecondaryFirst = 35,
    kSecondaryPoint = 36,
    kSecondaryLast = 37,
    kSecondaryHold = 38,
    kSecondaryPseudo = 39,
};

// The uniqueId of an empty FROM slot. SetRouteData does not move such a slot into s_previousFrom.
constexpr std::uint16_t kNoFrom = 9999;
// Tolerance for each axis; in latitude 0.02 degrees is about 1.2 nautical miles.
constexpr double kDuplicateDegrees = 0.02;

bool ValidLatitude(double v)
{
    // Exactly 0.0 counts as unset, which is what the turn points of a zeroed record hold. A NaN
    // fails the range test.
    return v != 0.0 && v >= -89.999 && v <= 89.999;
}

bool ValidLongitude(double v)
{
    return v != 0.0 && v >= -189.999 && v <= 189.999;
}

// A record lacks a position by its type, by having both coordinates practically zero, or by a
// latitude above 87. One zero coordinate is not enough: latitude 0, longitude 10 is still a
// position.
bool IsNoPosition(const MapObjectRecord& r)
{
    const int t = r.typeCode;
    if (t == kDisc || t == kEnd || t == kEndOfRoute || t == kEndRunway) {
        return true;
    }
    return (std::fabs(r.latitude) < 1e-7f && std::fabs(r.longitude) < 1e-7f) || r.latitude > 87.0f;
}

// Turn start, centre and end of a record, longitude first.
double TurnStartLatitude(const MapObjectRecord& r)
{
    return r.turnPoints[1];
}
double TurnStartLongitude(const MapObjectRecord& r)
{
    return r.turnPoints[0];
}
double TurnEndLatitude(const MapObjectRecord& r)
{
    return r.turnPoints[5];
}
double TurnEndLongitude(const MapObjectRecord& r)
{
    return r.turnPoints[4];
}

// The runway's doubles: longitude 96, latitude 104, longitude 112, latitude 120.
double RunwayValue(const MapObjectRecord& r, int offset)
{
    // Copied out with memcpy, so the block needs no alignment for doubles. Offsets count from 96,
    // the start of displayBlock: 112 reads at displayBlock + 16.
    double v;
    std::memcpy(&v, r.displayBlock + (offset - 96), sizeof v);
    return v;
}

// The ident cut at its field, terminated.
struct IdentText
{
    explicit IdentText(const MapObjectRecord& r)
    {
        CopyTextN(text, r.ident, static_cast<int>(sizeof r.ident));
    }
    // One longer than the field, so an ident that fills it still has room for the terminator.
    char text[sizeof(MapObjectRecord::ident) + 1];
};

} // namespace

// Static, so all DisplayMap instances share one FROM pair: a reset or an update through one map
// shows in the others.
MapObjectRecord DisplayMap::s_currentFrom{};
MapObjectRecord DisplayMap::s_previousFrom{};

void DisplayMap::ResetRouteState()
{
    // The zeroed turn end of s_previousFrom fails ValidLatitude, so DrawLegJustFlown starts no leg
    // from a cleared slot.
    for (MapObjectRecord* from : {&s_currentFrom, &s_previousFrom}) {
        std::memset(from, 0, sizeof *from);
        from->uniqueId = kNoFrom;
        from->latitude = -99.9f;
    }
    m_legLimit = kLegLimit;
}

void DisplayMap::SetRouteData(const NdOutputBlock* block)
{
    if (block != nullptr) {
        SetRouteData(block->presentLatitude, block->presentLongitude);
    }
}

void DisplayMap::SetRouteData(double latitude, double longitude)
{
    MapObjectRecord from;
    if (GetObjectAt(0, from) != 0) {
        // Only a change of id shifts the pair. With ids 5, 5, 7 the third call makes record 5 the
        // previous FROM and 7 the current one; further calls with 7 refresh the current record
        // alone. If record 0 cannot be read, both stay as they were.
        if (from.uniqueId != s_currentFrom.uniqueId && s_currentFrom.uniqueId != kNoFrom) {
            s_previousFrom = s_currentFrom;
        }
        s_currentFrom = from;
    }
    // While the flag is set, each call moves the previous FROM's turn end to the position passed
    // in, longitude in slot 4 and latitude in slot 5. DrawLegJustFlown then starts its line there.
    // This must follow the shift above, which would overwrite it.
    if (s_record != nullptr && s_record->mcduFms.dirToUpdate != 0) {
        s_previousFrom.turnPoints[4] = static_cast<float>(longitude);
        s_previousFrom.turnPoints[5] = static_cast<float>(latitude);
        s_previousFrom.turnRadius = 0.0f;
        s_currentFrom.latitude = static_cast<float>(latitude);
        s_currentFrom.longitude = static_cast<float>(longitude);
    }
}

bool DisplayMap::ProjectKeep(double latitude, double longitude, gdi::Point& p) const
{
    // Projects into a local point, so that p keeps its old value on failure. The callers below
    // preload p with a fallback and ignore the result.
    gdi::Point q;
    if (!ProjectPoint(latitude, longitude, q)) {
        return false;
    }
    p = q;
    return true;
}

// Looks for a record outside the secondary plan with nearly the same base position and an ident
// equal apart from spaces. Secondary records are skipped, so a secondary object cannot match
// itself. Each call may read the whole list, which makes it costly inside a loop over the same
// list.
bool DisplayMap::IsDuplicate(int count, const MapObjectRecord& object)
{
    const IdentText ident(object);
    MapObjectRecord other;
    for (int i = 0; i < count; ++i) {
        if (GetObjectAt(i, other) == 0 || IsSecondary(other.typeCode)) {
            continue;
        }
        if (std::fabs(other.baseLatitude - object.baseLatitude) <= kDuplicateDegrees &&
            std::fabs(other.baseLongitude - object.baseLongitude) <= kDuplicateDegrees &&
            MatchIgnoringSpaces(IdentText(other).text, ident.text)) {
            return true;
        }
    }
    return false;
}

void DisplayMap::DrawRoute()
{
    const int n = GetObjectCount();
    if (n <= 0 || GetMapSurface() == nullptr) {
        return;
    }
    const int endIndex = FindEndIndex(n);
    // The call order is the layering: symbols come after legs and turns and are painted over them.
    DrawLegJustFlown();
    DrawLegs(n);
    DrawTurns(n);
    DrawSymbols(n);
    DrawIlsLink();
    DrawAlternate(endIndex, n);
}

// Gives the index where DrawAlternate starts. A list with only kSid and secondary records gives 0,
// so all of it is scanned. Otherwise it is the last kEndOfRoute, for example 9 with markers at 6
// and 9, or n without one, which leaves the alternate undrawn.
int DisplayMap::FindEndIndex(int n) const
{
    MapObjectRecord r;
    bool anyPlanType = false;
    for (int i = 0; i < n; ++i) {
        if (GetObjectAt(i, r) != 0 && r.typeCode != kSid && !IsSecondary(r.typeCode)) {
            anyPlanType = true;
            break;
        }
    }
    if (!anyPlanType) {
        return 0;
    }
    for (int i = n; i >= 1; --i) {
        if (GetObjectAt(i, r) != 0 && r.typeCode == kEndOfRoute) {
            return i;
        }
    }
    return n;
}

void DisplayMap::DrawLegJustFlown()
{
    MapObjectRecord from;
    if (GetObjectAt(0, from) == 0) {
        return;
    }
    double startLatitude = TurnEndLatitude(s_previousFrom);
    double startLongitude = TurnEndLongitude(s_previousFrom);
    // A runway as FROM needs no previous record: the line starts at the runway's second point.
    if (from.typeCode == kRunway) {
        startLatitude = RunwayValue(from, 120);
        startLongitude = RunwayValue(from, 112);
    }
    double endLatitude = TurnStartLatitude(from);
    double endLongitude = TurnStartLongitude(from);
    if (from.typeCode == kEndRunway) {
        endLatitude = RunwayValue(from, 104);
        endLongitude = RunwayValue(from, 96);
    }
    // An unset end is zero and stops the line here; otherwise it would be drawn from latitude 0,
    // longitude 0.
    if (!ValidLatitude(startLatitude) || !ValidLongitude(startLongitude) || !ValidLatitude(endLatitude) ||
        !ValidLongitude(endLongitude)) {
        return;
    }
    gdi::Point a, b;
    if (ProjectPoint(startLatitude, startLongitude, a) && ProjectPoint(endLatitude, endLongitude, b)) {
        DrawRouteLine({a.x, a.y, b.x, b.y}, colour::Green);
    }
}

// Each pass draws the leg that arrives at record i: from legStart, the turn end carried over from
// an earlier record, to this record's turn start. The curve between turn start and turn end is
// left to DrawTurns.
void DisplayMap::DrawLegs(int n)
{
    m_previousNoPosition = false;
    gdi::Point legStart{0, 0};
    MapObjectRecord r, next;
    for (int i = 0; i <= n - 2 && i <= m_legLimit; ++i) {
        if (GetObjectAt(i, r) == 0) {
            continue;
        }
        // This type draws no leg but moves the start, so the next leg begins at its turn end.
        if (r.typeCode == kSecondaryPseudo) {
            ProjectKeep(TurnEndLatitude(r), TurnEndLongitude(r), legStart);
            continue;
        }
        const bool noPosition = IsNoPosition(r);
        // A next record that cannot be read counts as having a position.
        const bool nextHasPosition = !(GetObjectAt(i + 1, next) != 0 && IsNoPosition(next));
        if (!noPosition) {
            gdi::Point start = legStart;
            // After a record without position there is no turn end to continue from, so the leg
            // starts at this record's own fix.
            if (m_previousNoPosition) {
                ProjectKeep(r.latitude, r.longitude, start);
            }
            gdi::Point end;
            const double turnLatitude = TurnStartLatitude(r);
            const double turnLongitude = TurnStartLongitude(r);
            if (ValidLatitude(turnLatitude) && ValidLongitude(turnLongitude) &&
                ProjectPoint(turnLatitude, turnLongitude, end)) {
                // No turn leads on to a record without position, so the leg runs through to the
                // fix instead of stopping at the turn start.
                if (!nextHasPosition) {
                    ProjectKeep(r.latitude, r.longitude, end);
                }
                // Moved on before the test below, so that record 0, holds and duplicates still
                // hand their turn end to the next leg. The current leg is unaffected, as it uses
                // the copy in start.
                ProjectKeep(TurnEndLatitude(r), TurnEndLongitude(r), legStart);
                const bool hold = r.typeCode == kHold || r.typeCode == kTempHold;
                if (i != 0 && !hold && !(IsSecondary(r.typeCode) && IsDuplicate(n, r))) {
                    DrawLeg({start.x, start.y, end.x, end.y}, r.typeCode);
                }
            }
        }
        m_previousNoPosition = noPosition;
    }
}

void DisplayMap::DrawTurns(int n)
{
    // Starting from the kept FROM lets record 0 have a turn although its predecessor has left the
    // list.
    MapObjectRecord prev = s_previousFrom;
    MapObjectRecord r;
    const bool noEntry = GetCueCode() == 8;
    for (int i = 0; i <= n - 2; ++i) {
        if (GetObjectAt(i, r) == 0) {
            continue;
        }
        const bool duplicate = IsSecondary(r.typeCode) && IsDuplicate(n, r);
        gdi::Point p;
        if (!ProjectPoint(r.latitude, r.longitude, p)) {
            prev = r;
            continue;
        }
        const int t = r.typeCode;
        if (i == 0) {
            const int f = prev.typeCode;
            if (f != kDecel && f != kTempDecel && f != kSecondaryHold && f != kHold && !duplicate) {
                DrawTurn(prev, r);
            }
            prev = r;
            continue;
        }
        // A hold, deceleration point or duplicate met here does not become prev, so the next turn
        // joins its neighbours: for A, hold, B, DrawTurn gets A and B.
        if (t == kHold || t == kTempHold || t == kDecel || t == kTempDecel || t == kSecondaryHold ||
            prev.typeCode == kDecel || duplicate) {
            continue;
        }
        // Past record 0 turns are drawn only while the cue code is 8.
        if (noEntry && prev.typeCode != kHold) {
            DrawTurn(prev, r);
        }
        prev = r;
    }
}

void DisplayMap::DrawSymbols(int n)
{
    // Both carried points restart with each pass over the list, so nothing links to the last
    // frame's symbols.
    m_previousSymbolPoint = {0, 0};
    m_lastFixPoint[0] = 0.0;
    m_lastFixPoint[1] = 0.0;
    MapObjectRecord r;
    for (int i = 0; i < n; ++i) {
        if (GetObjectAt(i, r) == 0) {
            continue;
        }
        gdi::Point p;
        // IsInside is asked only after a successful projection, since p means nothing otherwise.
        // The hold, runway and waypoint calls do not use p and get the record instead.
        const bool atPosition = ProjectPoint(r.latitude, r.longitude, p) && IsInside(p.x, p.y);
        switch (r.typeCode) {
        case kHold:
        case kTempHold:
            DrawHold(r);
            break;
        case kRunway:
        case kEndRunway:
            DrawRunway(i, r);
            break;
        case 40:
            if (m_showSecondary) {
                DrawRunway(i, r);
            }
            break;
        case kTod:
            if (atPosition) {
                // Colour 0 leaves the choice to the flag: white when set, magenta when clear.
                DrawDescentArrow(p, GetTopOfDescentFlag() != 0, 0);
            }
            break;
        case kToc:
            if (atPosition) {
                DrawClimbArrow(p, false, colour::Magenta);
            }
            break;
        case kIlsIntercept:
            DrawWaypointSymbol(i, r);
            if (atPosition && GetApproachType() != 1) {
                DrawDescentArrow(p, false, colour::Blue);
            }
            break;
        case kStepClimb:
            if (atPosition) {
                DrawClimbArrow(p, false, r.turnSide != 0 ? colour::Blue : colour::White);
            }
            break;
        case kStepDescent:
            if (atPosition) {
                DrawDescentArrow(p, false, r.turnSide != 0 ? colour::Blue : colour::White);
            }
            break;
        case kTempDecel:
        case kDecel:
        case kDesDecel:
        case kClbAccel:
            if (r.transferIndex != 0 && atPosition) {
                GetMapSurface()->FillEllipse({p.x - 4, p.y - 4, p.x + 4, p.y + 4}, colour::Magenta);
            }
            break;
        case kIlsDecel:
            if (r.transferIndex != 0) {
                DrawDecelerationMark();
            }
            break;
        case kSecondaryFirst:
        case kSecondaryPseudo:
            break;
        case kSecondaryPoint:
            if (m_showSecondary && !IsDuplicate(n, r)) {
                DrawWaypointSymbol(i, r);
            }
            break;
        case kSecondaryLast:
            DrawWaypointSymbol(i, r);
            break;
        case kSecondaryHold:
            if (m_showSecondary && !IsDuplicate(n, r)) {
                DrawHold(r);
            }
            break;
        default:
            DrawWaypointSymbol(i, r);
            break;
        }
        // Stored after the switch, so DrawDecelerationMark, called within it, still finds the turn
        // start of the record before the deceleration point.
        m_lastFixPoint[0] = TurnStartLatitude(r);
        m_lastFixPoint[1] = TurnStartLongitude(r);
    }
}

void DisplayMap::DrawIlsLink()
{
    MapObjectRecord runway, intercept;
    if (FindObjectByKey(kEndRunway, runway) == 0 || FindObjectByKey(kIlsIntercept, intercept) == 0) {
        return;
    }
    gdi::Point a, b;
    if (ProjectPoint(intercept.latitude, intercept.longitude, a) &&
        ProjectPoint(runway.latitude, runway.longitude, b)) {
        DrawRouteLine({a.x, a.y, b.x, b.y}, IsSecondary(intercept.typeCode) ? colour::White : colour::Green);
    }
}

// Legs begin only once kAlternateOrigin has been met. For origin O followed by X and Y the lines
// are O-X and X-Y, with diamonds at X and Y but not at O. Other types in between are passed over
// without breaking the chain.
void DisplayMap::DrawAlternate(int endIndex, int n)
{
    bool inAlternate = false;
    gdi::Point previous{0, 0};
    MapObjectRecord r;
    for (int i = endIndex; i < n; ++i) {
        if (GetObjectAt(i, r) == 0) {
            continue;
        }
        const int t = r.typeCode;
        if (t != kAlternate && t != kAlternateOrigin && t != kAlternateLeg) {
            continue;
        }
        if (t != kAlternateOrigin) {
            gdi::Point symbol;
            // The diamond uses the base position and the leg the record's latitude and longitude,
            // so either can be drawn without the other.
            if (ProjectPoint(r.baseLatitude, r.baseLongitude, symbol) && IsInside(symbol.x, symbol.y)) {
                DrawDiamondLabel(symbol, r, colour::Blue);
            }
        }
        // If the projection fails, p stays at the previous point: this leg shrinks to nothing and
        // the next starts from the last good point.
        gdi::Point p = previous;
        ProjectKeep(r.latitude, r.longitude, p);
        if (inAlternate) {
            DrawLeg({previous.x, previous.y, p.x, p.y}, t);
        }
        if (t == kAlternateOrigin) {
            inAlternate = true;
        }
        previous = p;
    }
}
