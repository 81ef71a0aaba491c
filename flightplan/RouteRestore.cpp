// Scenario files: the plan's waypoints as lines of text, one line per waypoint
// (a hold waypoint followed by its hold line) and the end line, and the
// waypoints rebuilt from those lines.

#include "flightplan/CRouteManager.h"

#include "core/Ini_File_Reader.h"
#include "core/ScenarioSection.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Turns waypoints into '|'-separated fields and back, in three paths that share one field order:
// checking, writing and restoring. A change to a field's position must therefore be made in all of
// them. CheckScenarioWayPoints leaves the plan alone and refuses the section at the first bad
// value, whereas restoring reads a malformed number as far as it goes or as 0, so the check
// belongs before it. Restoring appends a placeholder waypoint per line, fills it from the fields,
// adds hold data, then treats the end line and updates the whole plan once.
constexpr int kRecordVersion = 1;
constexpr int kMaxRestoredLines = 250;
constexpr int kWayPointFields = 15;
constexpr int kHoldFields = 18;
constexpr int kHoldType38 = 38;
// Position of a restored waypoint between its placing and the reading of its own coordinates.
constexpr double kRestoredLatitude = 88.0;
constexpr double kRestoredLongitude = 1.0;
// 14000 ft is 4267.2 m, the form in which target altitudes are compared with it.
constexpr double kLongLegAltitude = 14000.0 * Units::kFoot;

// These types have a short waypoint line followed by a hold line. Writing, checking and restoring
// must agree on them, or fields would be looked for in the wrong line.
bool IsHoldType(int type)
{
    return type == HOLD_WAYPOINT || type == TEMP_HOLD_WAYPOINT || type == kHoldType38;
}

bool IsRunwayType(int type)
{
    return type == RUNWAY_WAYPOINT || type == END_RWY_WAYPOINT;
}

// For these constraints field 11 carries the constraint altitude, unless the waypoint is a runway.
bool HasAltitudeConstraint(int constraint)
{
    return constraint == ABOVE_ALT || constraint == AT_ALT || constraint == BELOW_ALT;
}

// The text cut at '|' into at most `capacity` fields, empty fields kept; the field count.
class SplitText
{
public:
    SplitText(const char* text, int capacity)
    {
        // Null or empty text leaves the count at 0, which callers take as "no line".
        if (!text || !*text)
            return;
        // The cuts are made in this private copy, so the caller's text stays whole.
        BoundedCopy(m_text, text, sizeof m_text);
        // The line end is no part of the last field.
        m_text[std::strcspn(m_text, "\r\n")] = '\0';
        char* start = m_text;
        // "1|A||5" gives four fields, the third one empty. At the capacity the last field still
        // ends at its bar, and the rest of the line is dropped.
        while (m_count < capacity && m_count < kMaxFields) {
            m_fields[m_count++] = start;
            char* bar = std::strchr(start, '|');
            if (!bar)
                break;
            *bar = '\0';
            start = bar + 1;
        }
    }
    int Count() const { return m_count; }
    // A field past the end reads as empty text, and so as 0 through Int and Double.
    const char* Text(int i) const { return i < m_count ? m_fields[i] : ""; }
    // Reads the leading digits and ignores what follows, so "12x" gives 12. The checks use
    // ReadWholeInt for the version and type instead.
    int Int(int i) const { return static_cast<int>(std::strtol(Text(i), nullptr, 10)); }
    // A number that does not read as a finite value reads as 0.
    double Double(int i) const
    {
        const double value = std::strtod(Text(i), nullptr);
        return std::isfinite(value) ? value : 0.0;
    }

private:
    // Must stay at or above the largest capacity asked for, the 18 fields of a hold line.
    static constexpr int kMaxFields = 20;
    char m_text[SettingsFileClass::kTextSize] = {};
    // These point into m_text of the same object. A copied object would still point into the
    // buffer of the first one.
    char* m_fields[kMaxFields] = {};
    int m_count = 0;
};

// The bounds of one numeric field of a waypoint or hold line.
struct FieldBounds
{
    // Index of the field counted from 0, with the version or the hold name as field 0. Both limits
    // belong to the permitted range.
    int field;
    double low;
    double high;
};
constexpr double kAnyValue = 1e7;
constexpr double kAnyCode = 1000.0;
// Field 10, the database index, goes down to -1. Field 11 has the wide range because it holds
// either a latitude or an altitude, while 12 to 14 are coordinates.
constexpr FieldBounds kWayPointBounds[] = {
    {3, -90.0, 90.0},           {4, -180.0, 180.0},    {5, 0.0, kAnyCode},
    {6, 0.0, kAnyCode},         {7, 0.0, kAnyCode},    {8, -kAnyValue, kAnyValue},
    {9, -kAnyValue, kAnyValue}, {10, -1.0, kAnyValue}, {11, -kAnyValue, kAnyValue},
    {12, -180.0, 180.0},        {13, -90.0, 90.0},     {14, -180.0, 180.0},
};
// A hold waypoint's line stops after the database index, fields 0 to 10.
constexpr int kHoldWayPointFields = 11;

// True when the fields are numbers within their bounds (fields past `count` are not looked at);
// otherwise the section is refused with the line's key.
bool CheckFields(ScenarioSection& section, const char* key, const SplitText& f, const FieldBounds* bounds,
                 int boundCount, int count)
{
    for (int i = 0; i < boundCount; ++i) {
        const FieldBounds& b = bounds[i];
        // One table serves both line lengths: for a hold waypoint with 11 fields the entries for
        // 11 to 14 are passed over.
        if (b.field >= count)
            continue;
        double value = 0.0;
        char detail[96];
        if (!ReadWholeDouble(f.Text(b.field), value)) {
            BoundedFormat(detail, sizeof detail, "%s field %d (%.20s) is not a finite number", key, b.field,
                          f.Text(b.field));
        } else if (value < b.low || value > b.high) {
            BoundedFormat(detail, sizeof detail, "%s field %d (%.20s) is out of its range %g to %g", key,
                          b.field, f.Text(b.field), b.low, b.high);
        } else {
            // A good field goes on to the next. A bad one falls through to the refusal, so the
            // first failing field is the one reported: a latitude of 95 is refused with its range.
            continue;
        }
        section.Refuse(detail);
        return false;
    }
    return true;
}

// A waypoint or end line: version 1 with its fields (11 for a hold type, else 15); a line of
// another version restores nothing and is not looked into. True when it is a hold waypoint.
bool CheckWayPointLine(ScenarioSection& section, const char* key, const char* text, bool endLine)
{
    const SplitText f(text, kWayPointFields);
    int version = 0;
    int type = 0;
    char detail[96];
    if (!ReadWholeInt(f.Text(0), version)) {
        BoundedFormat(detail, sizeof detail, "%s record version (%.20s) is not a whole number", key,
                      f.Text(0));
        section.Refuse(detail);
        return false;
    }
    // False without a refusal: the section stays valid, and the caller does not ask for a hold
    // line.
    if (version != kRecordVersion)
        return false;
    if (!ReadWholeInt(f.Text(5), type)) {
        BoundedFormat(detail, sizeof detail, "%s type (%.20s) is not a whole number", key, f.Text(5));
        section.Refuse(detail);
        return false;
    }
    // The end line has no hold line after it, so it needs its 15 fields whatever its type.
    const bool hold = !endLine && IsHoldType(type);
    const int wanted = hold ? kHoldWayPointFields : kWayPointFields;
    if (f.Count() < wanted) {
        BoundedFormat(detail, sizeof detail, "%s has %d of its %d fields", key, f.Count(), wanted);
        section.Refuse(detail);
        return false;
    }
    // The result is not needed here, since a failure is recorded in the section and ends the
    // caller's loop through Ok().
    CheckFields(section, key, f, kWayPointBounds, static_cast<int>(std::size(kWayPointBounds)), wanted);
    return hold;
}

// Fields 0 and 7, the name and the turn letter, are text and have no entry in the table of bounds.
void CheckHoldLine(ScenarioSection& section, const char* key, const char* text)
{
    const SplitText f(text, kHoldFields);
    char detail[96];
    if (f.Count() < kHoldFields) {
        BoundedFormat(detail, sizeof detail, "%s has %d of its %d fields", key, f.Count(), kHoldFields);
        section.Refuse(detail);
        return;
    }
    static constexpr FieldBounds kHoldBounds[] = {
        {1, -kAnyValue, kAnyValue},  {2, -kAnyValue, kAnyValue},  {3, -kAnyValue, kAnyValue},
        {4, -kAnyValue, kAnyValue},  {5, -kAnyValue, kAnyValue},  {6, -kAnyValue, kAnyValue},
        {8, -kAnyValue, kAnyValue},  {9, -kAnyValue, kAnyValue},  {10, -kAnyValue, kAnyValue},
        {11, -kAnyValue, kAnyValue}, {12, -kAnyValue, kAnyValue}, {13, -kAnyValue, kAnyValue},
        {14, -kAnyCode, kAnyCode},   {15, -360.0, 360.0},         {16, -kAnyValue, kAnyValue},
        {17, 0.0, kAnyCode},
    };
    CheckFields(section, key, f, kHoldBounds, static_cast<int>(std::size(kHoldBounds)), kHoldFields);
}

} // namespace

void CRouteManager::CheckScenarioWayPoints(ScenarioSection& section)
{
    int count = 0;
    // The count starts at 0, so the loop does nothing if no number is read.
    section.Int("WPTS", 0, kMaxRestoredLines, count);
    char key[24];
    char text[SettingsFileClass::kTextSize];
    for (int i = 0; i < count && section.Ok(); ++i) {
        // The 0 flag has no effect without a width: slot 7 gives WAYPOINT7, the same key that the
        // writer produces.
        BoundedFormat(key, sizeof key, "WAYPOINT%0d", i);
        if (!section.Text(key, text))
            return;
        if (CheckWayPointLine(section, key, text, false)) {
            BoundedFormat(key, sizeof key, "HOLD%0d", i);
            if (section.Text(key, text))
                CheckHoldLine(section, key, text);
        }
    }
    // The end line is optional, so its absence is not an error.
    if (section.Has("ENDWPT") && section.Text("ENDWPT", text))
        CheckWayPointLine(section, "ENDWPT", text, true);
}

// Writes the waypoint lines but not the WPTS count, which the caller has to supply for restoring
// to find them.
bool CRouteManager::WriteScenarioWayPoints(SettingsFileClass* file)
{
    if (!file)
        return false;
    bool ok = true;
    for (int i = 0; i < GetWayPointIndex(); ++i) {
        CWayPoint* w = m_slots[i];
        waypoint r{};
        // The key carries the slot number, so a skipped slot leaves a gap in the numbering.
        // Restoring passes over a missing key.
        if (!w || !w->GetRecord(&r))
            continue;
        if (IsHoldType(r.type)) {
            // The write stands before "&& ok", so later lines are still attempted after a failure,
            // and the result stays false once one has failed.
            ok = file->WriteFormattedLine("WAYPOINT%0d = %d|%s|%s|%f|%f|%d|%d|%d|%f|%f|%d", i, kRecordVersion,
                                          r.airway, r.ident, r.baseLatitude, r.baseLongitude, r.type,
                                          r.constraint, r.phase, r.targetAltitude, r.targetSpeed,
                                          r.databaseIndex) &&
                 ok;
            const HoldDisplayBlock& h = r.block.hold;
            const float* p = h.points;
            // The points go out as pairs in the order 0, 4, 2, then 6, 10, 8 after the turn
            // letter. RestoreHold does not read them back. An unset turn letter becomes a space,
            // because a zero character would end the text early.
            ok = file->WriteFormattedLine("HOLD%d = %s|%f|%f|%f|%f|%f|%f|%c|%f|%f|%f|%f|%f|%f|%d|%f|%f|%d", i,
                                          w->GetHoldName(), p[0], p[1], p[4], p[5], p[2], p[3],
                                          h.turnLetter != '\0' ? h.turnLetter : ' ', p[6], p[7], p[10], p[11],
                                          p[8], p[9], h.exitFlag, h.inboundCourse, h.turnRadius,
                                          w->GetHoldKind()) &&
                 ok;
            continue;
        }
        // An AT_ALT waypoint held at 3048 m writes 3048 here, and a runway writes its threshold
        // latitude even with a constraint.
        const double field11 = HasAltitudeConstraint(r.constraint) && !IsRunwayType(r.type)
                                   ? w->GetAltConstraint()
                                   : r.block.runway.threshold.latitude;
        ok = file->WriteFormattedLine("WAYPOINT%0d = %d|%s|%s|%f|%f|%d|%d|%d|%f|%f|%d|%f|%f|%f|%f", i,
                                      kRecordVersion, r.airway, r.ident, r.baseLatitude, r.baseLongitude,
                                      r.type, r.constraint, r.phase, r.targetAltitude, r.targetSpeed,
                                      r.databaseIndex, field11, r.block.runway.threshold.longitude,
                                      r.block.runway.farEnd.latitude, r.block.runway.farEnd.longitude) &&
             ok;
    }
    // The end waypoint has been through the slot loop already. This extra line is laid over it
    // after the numbered lines have been restored.
    if (CWayPoint* end = GetEndWayPoint()) {
        waypoint r{};
        if (end->GetRecord(&r))
            ok = file->WriteFormattedLine("ENDWPT = %d|%s|%s|%f|%f|%d|%d|%d|%f|%f|%d|%f|%f|%f|%f", kRecordVersion,
                                          r.airway, r.ident, r.baseLatitude, r.baseLongitude, r.type,
                                          r.constraint, r.phase, r.targetAltitude, r.targetSpeed,
                                          r.databaseIndex, r.block.runway.threshold.latitude,
                                          r.block.runway.threshold.longitude, r.block.runway.farEnd.latitude,
                                          r.block.runway.farEnd.longitude) &&
                 ok;
    }
    return ok;
}

// The waypoint must already be in place, because its fields are overwritten where it stands. False
// means a null waypoint, no fields, another version or an empty ident. In the last case the fields
// have been written all the same.
bool CRouteManager::RestoreWayPointFields(CWayPoint* w, const char* text)
{
    const SplitText f(text, kWayPointFields);
    if (!w || f.Count() == 0 || f.Int(0) != kRecordVersion)
        return false;
    // Set before the record is fetched, so that the record carries them into the hold test and
    // back into the waypoint.
    w->SetConstraint(f.Int(6));
    w->SetPhase(f.Int(7));
    w->SetType(f.Int(5));
    waypoint r{};
    w->GetRecord(&r);
    // Values below 1 keep the altitude the waypoint had: 0.6 becomes 0 in the cast and is passed
    // over.
    if (static_cast<int>(f.Double(8)) > 0)
        r.targetAltitude = f.Double(8);
    if (f.Double(9) > 0.0)
        r.targetSpeed = f.Double(9);
    CopyTextN(r.ident, f.Text(2), 9);
    CopyTextN(r.airway, f.Text(1), 9);
    r.latitude = r.baseLatitude = f.Double(3);
    r.longitude = r.baseLongitude = f.Double(4);
    r.databaseIndex = f.Int(10);
    // A hold waypoint's line has no fields 11 to 14, so its block is cleared and the hold data
    // come from the hold line afterwards.
    if (IsHoldType(r.type)) {
        std::memset(&r.block, 0, sizeof r.block);
    } else {
        r.block.runway.threshold.latitude = f.Double(11);
        r.block.runway.threshold.longitude = f.Double(12);
        r.block.runway.farEnd.latitude = f.Double(13);
        r.block.runway.farEnd.longitude = f.Double(14);
    }
    // The record goes back whole; what taking a record changes on the way is set again.
    const int constraint = w->GetConstraint();
    w->SetFromRecord(r);
    w->SetConstraint(constraint);
    w->SetTgtAlt(r.targetAltitude, POF_UNSET);
    if (HasAltitudeConstraint(constraint))
        w->SetAltConstraint(f.Double(11));
    // The variation is not in the file and is worked out again from the restored position.
    w->SetMagVar(m_world.ComputeMagVar(r.latitude, r.longitude));
    return r.ident[0] != '\0';
}

// Needs the waypoint's own fields restored first, since target altitude, speed and position are
// taken from it. A line with fewer than 18 fields changes nothing.
void CRouteManager::RestoreHold(CWayPoint* w, const char* text)
{
    const SplitText f(text, kHoldFields);
    if (!w || f.Count() < kHoldFields)
        return;
    HoldDefinition definition{};
    definition.inboundCourse = f.Double(15);
    // A target of 4267.2 m or lower gives legs of 60 seconds, a higher one 90 seconds.
    definition.legTime = w->GetTgtAlt() > kLongLegAltitude ? 90.0 : 60.0;
    definition.speed = w->GetTgtSpd();
    definition.fixLatitude = w->GetLatitude();
    definition.fixLongitude = w->GetLongitude();
    CopyTextN(definition.name, f.Text(0), 9);
    w->InitialiseHold(definition);
    // The initialisation turns the hold right; the line keeps the side it was flown.
    w->SetHoldTurnLeft(f.Text(7)[0] == 'L');
    w->SetHoldKind(f.Int(17));
    // Kind and exit flag are set after InitialiseHold, so that the values from the line are the
    // ones that remain.
    w->SetHoldExitFlag(f.Int(14) != 0);
}

// Returns the unique id of the restored waypoint, or -1 when the line was passed over or placing
// failed.
int CRouteManager::InsertRestoredWayPoint(int slot, const char* text, const char* holdText)
{
    // A line of another version, or without an ident, restores nothing: no waypoint is placed.
    {
        const SplitText f(text, kWayPointFields);
        if (f.Count() == 0 || f.Int(0) != kRecordVersion || f.Text(2)[0] == '\0')
            return -1;
    }
    // A placeholder that lets the waypoint enter the plan. Ident, position, type, phase,
    // constraint and index are overwritten from the line just below.
    waypoint record{};
    BoundedCopy(record.ident, "DUMMY", sizeof record.ident);
    record.type = STANDARD_WAYPOINT;
    record.phase = POF_CLIMB;
    record.constraint = NO_CSTR;
    record.databaseIndex = -1;
    record.linkSlot = 1;
    record.latitude = kRestoredLatitude;
    record.longitude = kRestoredLongitude;
    CWayPoint* w = PlaceNewWayPoint(record, slot);
    if (!w)
        return -1;
    RestoreWayPointFields(w, text);
    if (w->IsHold() && holdText && *holdText) {
        RestoreHold(w, holdText);
        // Links the hold to the waypoint that bears its name. Lines are restored in order, so the
        // fix must already be in the plan at this point. If the first match is the hold itself, no
        // link is made.
        const int fix = FindWayPointSlot(w->GetHoldName());
        if (fix >= 0 && m_slots[fix] && m_slots[fix] != w)
            w->SetLinkedWaypoint(m_slots[fix]->GetUniqueId());
    }
    return w->GetUniqueId();
}

// Overwrites an end waypoint that is already in the plan and does not create one. Without one the
// line has no effect and the result is false.
bool CRouteManager::RestoreEndWayPoint(const char* text)
{
    CWayPoint* end = GetEndWayPoint();
    return end && RestoreWayPointFields(end, text);
}

// Appends to the plan as it stands and returns the number of numbered waypoints placed. The end
// line does not count.
int CRouteManager::RestoreScenarioWayPoints(Ini_File_Reader& reader, const char* section)
{
    int count = 0;
    reader.LookForInt(section, "WPTS", count);
    // Whatever the file says, no more lines are read than a plan has slots.
    if (count > kMaxRestoredLines)
        count = kMaxRestoredLines;
    char key[24];
    char text[SettingsFileClass::kTextSize];
    char holdText[SettingsFileClass::kTextSize];
    int restored = 0;
    for (int i = 0; i < count; ++i) {
        BoundedFormat(key, sizeof key, "WAYPOINT%0d", i);
        if (!reader.LookForValue(section, key, text))
            continue;
        BoundedFormat(key, sizeof key, "HOLD%0d", i);
        // Emptied so that text left from an earlier waypoint's hold is not applied to this one.
        if (!reader.LookForValue(section, key, holdText))
            holdText[0] = '\0';
        // A line that restores nothing leaves its slot to the next one.
        if (InsertRestoredWayPoint(GetWayPointIndex(), text, holdText) >= 0)
            ++restored;
    }
    // Comes after the loop because the end waypoint it fills may be one of those just restored.
    if (reader.LookForValue(section, "ENDWPT", text))
        RestoreEndWayPoint(text);
    // Run once over the complete plan, after the end line may have moved the last waypoint.
    UpdateAllWayPoints();
    InsertTemporaryFlightPlan();
    return restored;
}
