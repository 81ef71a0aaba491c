#include "mcdu/pages/CShowFlightPlan.h"

#include "core/FmsPhases.h"
#include "core/Limiters.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-031 ShowFlightPlan.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-031 ShowFlightPlan.h $Revision: 1.1 $";
constexpr const char* kInitialiseWhere = "CMcduBasePage::Initialise";

using namespace McduColours;

constexpr int kFromSlot = 0;
constexpr int kToSlot = 1;
constexpr int kLastRow = 5;
constexpr int kLastPlanRow = 4; // the fifth F-PLN line: label 6 belongs to the destination line

using namespace FmsPhases;

constexpr int kDirToPageId = 3; // the lines are not drawn while it shows

constexpr int kTimeColumn = 8;
constexpr int kMarkColumn = 7;
constexpr int kSpeedMarkColumn = 13;
constexpr int kSpeedColumn = 14;
constexpr int kAltitudeColumn = 19;
constexpr int kEfobColumn = 11;
constexpr int kWindColumn = 16;
constexpr int kAirwayColumn = 1;
constexpr int kTrackColumn = 8;
constexpr int kDistanceColumn = 15;
constexpr int kTitleIdentColumn = 9;

constexpr char kBlankLine[] = "                        ";

bool HasSpeedConstraint(const waypoint& wpt)
{
    return wpt.constraint >= SPD_ABOVE_ALT && wpt.constraint <= SPD_CSTR;
}

bool IsEnd(const waypoint& wpt)
{
    return wpt.type == END_OF_ROUTE_WAYPOINT || wpt.type == END_RWY_WAYPOINT;
}

} // namespace

CShowFlightPlan::CShowFlightPlan() : CMcduBasePage(kRevision, kHeaderRevision) {}

bool CShowFlightPlan::Initialise(GenericSimSharedMemory* record, int side, FmcSharedData* fmcData,
                                 CRouteManager* route)
{
    m_route = nullptr;
    if (record != nullptr && fmcData != nullptr && route == nullptr) {
        SetError(kInitialiseWhere, "Route Manager ptr is NULL");
        return false;
    }
    if (!CMcduBasePage::Initialise(record, side, fmcData))
        return false;
    m_route = route;
    return true;
}

void CShowFlightPlan::Write(const char* text, int colour, bool large, int row, int column, bool label)
{
    SendText(McduText(text, colour, large, row, column, label));
}

void CShowFlightPlan::ShowHeading()
{
    if (m_labelsOn)
        Write(m_bColumns ? "         EFOB   WIND   " : "         TIME   SPD/ALT", kWhite, false, 0, 0, true);
}

void CShowFlightPlan::ShowFplnLines(const int (&slots)[kSlotCount], bool bColumns)
{
    if (m_record == nullptr || m_fmcData == nullptr || m_route == nullptr)
        return;
    std::memcpy(m_slots, slots, sizeof m_slots);
    m_bColumns = bColumns;
    ShowHeading();
    m_prevEstimatedAlt = 0.0;
    m_prevTargetSpeed = 0.0;
    const bool drawLines = m_side >= 2 || m_fmcData->DisplayedPageId[m_side] != kDirToPageId;
    ShowFirstLine(0, slots[0], drawLines);
    for (int row = 1; row <= kLastPlanRow; ++row)
        ShowNextLine(row, slots[row]);
}

void CShowFlightPlan::ShowDirToLines(const int (&slots)[kSlotCount], bool bColumns, int layout, int lastRow)
{
    if (m_record == nullptr || m_fmcData == nullptr || m_route == nullptr)
        return;
    std::memcpy(m_slots, slots, sizeof m_slots);
    m_bColumns = bColumns;
    PageData().weightFactor =
        m_record->options.weightsInKilograms != 0 ? 1.0 : Units::kPoundsPerKilogramLegacy;
    ShowHeading();
    if (layout < 0 || layout > lastRow || lastRow > kLastRow)
        return;
    m_prevEstimatedAlt = 0.0;
    m_prevTargetSpeed = 0.0;
    // These rows are the DIR TO page's own: its first row is the TO waypoint, offered too.
    const bool drawLines = true;
    for (int row = 0; row < layout; ++row) {
        Write(kBlankLine, kWhite, false, row, 0, true);
        Write(kBlankLine, kWhite, false, row, 0);
        if (row < kLastRow)
            Write(kBlankLine, kWhite, false, row + 1, 0, true);
    }
    ShowFirstLine(layout, slots[layout], drawLines);
    int next = layout + 1;
    if (layout == 0 && lastRow >= 1) {
        ShowFirstLine(1, slots[1], drawLines);
        next = 2;
    }
    for (int row = next; row <= lastRow; ++row)
        ShowNextLine(row, slots[row]);
}

void CShowFlightPlan::ShowFirstLine(int row, int slot, bool drawLines)
{
    m_fmcData->FplnTopSlot = m_slots[0];
    waypoint wpt{};
    if (!ReadLine(slot, &wpt)) {
        m_route->SetSideWayPointSlot(-1, m_side);
        return;
    }
    if (slot == kFromSlot) {
        if (drawLines)
            ShowFromLine(row, wpt);
        m_route->SetSideWayPointSlot(static_cast<std::int16_t>(slot), m_side);
        return;
    }
    if (drawLines) {
        if (slot == kToSlot)
            ShowToLine(row, wpt);
        else
            ShowDispatchedLine(row, wpt);
    }
    m_route->SetSideWayPointSlot(static_cast<std::int16_t>(slot), m_side);
    Remember(wpt);
}

void CShowFlightPlan::ShowNextLine(int row, int slot)
{
    waypoint wpt{};
    if (!ReadLine(slot, &wpt))
        return;
    if (slot == kToSlot)
        ShowToLine(row, wpt);
    else
        ShowDispatchedLine(row, wpt);
    Remember(wpt);
}

bool CShowFlightPlan::ReadLine(int slot, waypoint* wpt)
{
    if (slot < 0 || !m_route->GetWayPointData(slot, wpt))
        return false;
    // The route's own sweep times every leg before the predictions exist, at no speed of the
    // aircraft's: a line shows no time and no speed until they do.
    if (m_fmcData->PredictionsUnavailable) {
        wpt->predictedTime = 0;
        wpt->targetSpeed = 0.0;
    }
    return true;
}

void CShowFlightPlan::Remember(const waypoint& wpt)
{
    m_prevEstimatedAlt = m_route->GetWayPointEstimatedAlt(wpt.uniqueId);
    m_prevTargetSpeed = wpt.targetSpeed;
}

int CShowFlightPlan::PlanColour(const waypoint& wpt) const
{
    if (wpt.slot == kToSlot)
        return kWhite;
    if (IsTemporaryWaypoint(wpt))
        return kAmber;
    return m_sec ? kWhite : kGreen;
}

void CShowFlightPlan::ShowFromLine(int row, const waypoint& wpt)
{
    const bool special = m_route->HasTemporaryWayPoints() || m_fmcData->NewDestPending || m_fmcData->OffsetActive;
    const int colour = m_sec ? kWhite : kGreen;
    char text[McduTextRecord::kTextSize];
    BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", wpt.ident);
    if (m_labelsOn && !special)
        SendTitleText(McduText(text, colour, false, 0, kTitleIdentColumn));
    Write(text, colour, true, row, 0);

    if (m_fmcData->FmsPhase == kPreflightPhase) {
        if (wpt.predictedTime != 0)
            FormatTimeHhmm(text, sizeof text, wpt.predictedTime);
        else
            BoundedCopy(text, "-----", static_cast<int>(sizeof text));
        Write(text, colour, true, row, kTimeColumn);
        ShowLegItems(row, wpt, true, false, false);
    } else {
        BoundedFormat(text, static_cast<int>(sizeof text), "%.16s", m_fmcData->FromSequencedTime);
        Write(text, colour, true, row, kTimeColumn);
    }
}

void CShowFlightPlan::ShowToLine(int row, const waypoint& wpt)
{
    if (wpt.type == DISC_WAYPOINT) {
        ShowDispatchedLine(row, wpt);
        return;
    }
    char text[McduTextRecord::kTextSize];
    BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", wpt.ident);
    Write(text, kWhite, true, row, 0);
    ShowOverfly(row, wpt);
    ShowColumns(row, wpt);
    ShowLegItems(row, wpt, true, true, true);
}

void CShowFlightPlan::ShowDispatchedLine(int row, const waypoint& wpt)
{
    const bool lastPlanLine = row == kLastPlanRow && m_labelsOn;
    char text[McduTextRecord::kTextSize];
    switch (wpt.type) {
    case DISC_WAYPOINT:
        Write("---F-PLN DISCONTINUITY--", kWhite, true, row, 0);
        return;
    case END_OF_ROUTE_WAYPOINT:
        Write("---- END OF F-PLN ----", kWhite, true, row, 0);
        return;
    case ALTERNATE_WAYPOINT:
    case ALTN_ROUTE_WAYPOINT:
    case ALTN_ORIGIN_WAYPOINT:
        BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", wpt.ident);
        Write(text, kCyan, true, row, 0);
        if (!lastPlanLine)
            ShowLegItems(row, wpt, false, false, true);
        return;
    default:
        break;
    }

    int colour = kGreen;
    if (m_sec)
        colour = kWhite;
    else if (IsTemporaryWaypoint(wpt))
        colour = kAmber;
    if (wpt.type == HOLD_WAYPOINT) {
        CWayPoint* w = m_route->AcquireWayPoint(wpt.uniqueId);
        const char turn = w != nullptr ? (w->IsHoldTurnLeft() ? 'L' : 'R') : wpt.block.hold.turnLetter;
        BoundedFormat(text, static_cast<int>(sizeof text), "%.9s %c", wpt.ident, turn);
    } else {
        BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", wpt.ident);
    }
    Write(text, colour, true, row, 0);
    ShowOverfly(row, wpt);
    ShowColumns(row, wpt);
    if (!lastPlanLine)
        ShowLegItems(row, wpt, true, true, true);
}

void CShowFlightPlan::ShowColumns(int row, const waypoint& wpt)
{
    if (m_bColumns) {
        ShowWaypointEfob(row, kEfobColumn, false, WaypointReference{wpt.uniqueId, 0});
        ShowWind(row, wpt);
    } else {
        ShowTime(row, wpt);
        ShowSpeed(row, wpt);
        ShowAltitude(row, wpt);
    }
}

void CShowFlightPlan::ShowOverfly(int row, const waypoint& wpt)
{
    if (wpt.overfly != 0)
        Write(";", kWhite, true, row, kMarkColumn);
}

void CShowFlightPlan::ShowTime(int row, const waypoint& wpt)
{
    int colour = wpt.slot == kToSlot ? kWhite : kGreen;
    if (wpt.type == TEMPORAY_WAYPOINT)
        colour = kAmber;
    if (m_sec)
        colour = kWhite;

    char text[McduTextRecord::kTextSize];
    if (wpt.type == HOLD_WAYPOINT) {
        Write(" SPD", colour, false, row, kTimeColumn);
        return;
    }
    if (wpt.rta != 0) {
        CWayPoint* w = m_route->AcquireWayPoint(wpt.uniqueId);
        if (w == nullptr)
            return;
        char time[8];
        FormatTimeHhmm(time, sizeof time, w->GetRtaTime());
        if (wpt.targetSet != 0) {
            const int kind = w->GetRtaKind();
            const char sign = kind == RTA_AT_OR_AFTER ? '+' : (kind == RTA_AT_OR_BEFORE ? '-' : ' ');
            BoundedFormat(text, static_cast<int>(sizeof text), "%c%s", sign, time);
            Write(text, kMagenta, false, row, kMarkColumn);
        } else {
            Write(time, colour, false, row, kTimeColumn);
            Write("*", w->IsRtaWithinTolerance() ? kMagenta : kAmber, true, row, kMarkColumn);
        }
        return;
    }
    if (wpt.predictedTime != 0)
        FormatTimeHhmm(text, sizeof text, wpt.predictedTime);
    else
        BoundedCopy(text, "-----", static_cast<int>(sizeof text));
    Write(text, colour, false, row, kTimeColumn);
}

void CShowFlightPlan::ShowSpeed(int row, const waypoint& wpt)
{
    if (IsEnd(wpt))
        return;
    int colour = (wpt.slot == kToSlot || m_sec) ? kWhite : kGreen;
    bool large = wpt.targetFixed != 0;
    if (wpt.targetSet != 0) {
        colour = kMagenta;
        large = true;
    }
    if (IsTemporaryWaypoint(wpt))
        colour = kAmber;

    CWayPoint* w = m_route->AcquireWayPoint(wpt.uniqueId);
    if (w == nullptr)
        return;
    char text[McduTextRecord::kTextSize];
    if (m_prevTargetSpeed > 0.0 && wpt.targetSpeed == m_prevTargetSpeed)
        BoundedCopy(text, " \" /", static_cast<int>(sizeof text));
    else if (wpt.targetSpeed == 0.0)
        BoundedCopy(text, "---/", static_cast<int>(sizeof text));
    else
        BoundedCopy(text, FormatSpeedOrMach(wpt.targetVtas, m_route->GetWayPointEstimatedAlt(wpt.uniqueId)),
                    static_cast<int>(sizeof text));

    if (wpt.type == CLB_ACCELL_WAYPOINT)
        BoundedFormat(text, static_cast<int>(sizeof text), "%3d",
                      McduTextFunctions::TruncatedInt(m_fmcData->ClbAccelSpeed * Units::kKnotsPerMpsLegacy));
    else if (wpt.type == DES_DECCEL_WAYPOINT)
        BoundedFormat(text, static_cast<int>(sizeof text), "%3d",
                      McduTextFunctions::TruncatedInt(m_fmcData->DesDecelSpeed * Units::kKnotsPerMpsLegacy));
    if (HasSpeedConstraint(wpt)) {
        const double constraint = w->GetSpdConstraint();
        if (constraint > 1.0)
            BoundedFormat(text, static_cast<int>(sizeof text), "%3d",
                          McduTextFunctions::TruncatedInt(constraint * Units::kKnotsPerMpsLegacy + 0.5));
        else
            BoundedFormat(text, static_cast<int>(sizeof text), "%0.3f", constraint);
    }
    Write(text, colour, large, row, kSpeedColumn);
    if (HasSpeedConstraint(wpt))
        Write("*", kMagenta, true, row, kSpeedMarkColumn);
}

void CShowFlightPlan::ShowAltitude(int row, const waypoint& wpt)
{
    if (wpt.type == HOLD_WAYPOINT) {
        CWayPoint* w = m_route->AcquireWayPoint(wpt.uniqueId);
        const int kind = w != nullptr ? w->GetHoldKind() : 0;
        const int colour = m_sec ? kWhite : kAmber;
        if (kind == 3)
            Write("HOLD*", colour, true, row, kAltitudeColumn);
        else if (kind == 1 || kind == 2)
            Write("EXIT*", colour, true, row, kAltitudeColumn);
        return;
    }
    FplnLineContext context{};
    context.ident = wpt.ident;
    context.utc = wpt.predictedTime;
    context.row = row;
    context.legRow = row + 1;
    context.column = kAltitudeColumn;
    context.distanceToNext = wpt.distanceToNext * Units::kNmPerMetreLegacy;
    context.uniqueId = wpt.uniqueId;
    if (wpt.type == CLB_ACCELL_WAYPOINT)
        context.previousAltitude = m_fmcData->ClbAccelAltitude;
    else if (wpt.type == DES_DECCEL_WAYPOINT)
        context.previousAltitude = m_fmcData->DesDecelAltitude;
    else
        context.previousAltitude = m_prevEstimatedAlt;
    ShowWaypointAltitude(context, wpt);
}

void CShowFlightPlan::ShowWind(int row, const waypoint& wpt)
{
    const int colour = PlanColour(wpt);
    if (IsTemporaryWaypoint(wpt)) {
        Write("---/---", colour, false, row, kWindColumn);
        return;
    }
    const int speed =
        ClampInt(0,
                 McduTextFunctions::TruncatedInt(
                     m_route->GetWayPointWindSpeed(wpt.uniqueId) * Units::kKnotsPerMpsLegacy + 0.5),
                 500);
    const double direction = Clamp(0.0, m_route->GetWayPointWindDirection(wpt.uniqueId), 359.0);
    char text[McduTextRecord::kTextSize];
    BoundedFormat(text, static_cast<int>(sizeof text), "%03d%c/%03d",
                  McduTextFunctions::TruncatedInt(ReciprocalCourse(direction)), '^', speed);
    Write(text, colour, false, row, kWindColumn);
}

// A discontinuity or the end of the plan stands at a placeholder position: the
// course and distance computed to it are no leg.
bool CShowFlightPlan::LegEndsAtMarker(const waypoint& wpt)
{
    waypoint next{};
    if (!m_route->GetWayPointData(wpt.slot + 1, &next))
        return false;
    return next.type == DISC_WAYPOINT || next.type == END_OF_ROUTE_WAYPOINT;
}

void CShowFlightPlan::ShowLegItems(int row, const waypoint& wpt, bool airway, bool track, bool distance)
{
    if (row >= kLastRow)
        return;
    const int legRow = row + 1;
    const int colour = PlanColour(wpt);
    char text[McduTextRecord::kTextSize];

    if (airway && strnlen(wpt.airway, sizeof wpt.airway) < sizeof wpt.airway) {
        BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", wpt.airway);
        Write(text, IsTemporaryWaypoint(wpt) ? kAmber : kWhite, false, legRow, kAirwayColumn, true);
    }

    // The hold's own items stay; a course and distance to a marker go.
    const bool toMarker = (track || distance) && LegEndsAtMarker(wpt);
    const bool holdItem =
        wpt.type == TEMP_DECCEL_WAYPOINT || wpt.type == DECCEL_WAYPOINT || wpt.type == HOLD_WAYPOINT;
    if (track && !IsEnd(wpt) && (holdItem || !toMarker)) {
        if (wpt.type == TEMP_DECCEL_WAYPOINT || wpt.type == DECCEL_WAYPOINT) {
            BoundedCopy(text, "HOLD", static_cast<int>(sizeof text));
        } else if (wpt.type == SID_WAYPOINT || wpt.type == STAR_WAYPOINT) {
            BoundedFormat(text, static_cast<int>(sizeof text), "CRS%03d",
                          McduTextFunctions::TruncatedInt(wpt.courseToNext));
        } else if (wpt.type == HOLD_WAYPOINT) {
            CWayPoint* w = m_route->AcquireWayPoint(wpt.uniqueId);
            const int inbound = w != nullptr ? w->GetHoldInboundCourse()
                                             : McduTextFunctions::TruncatedInt(wpt.block.hold.inboundCourse);
            BoundedFormat(text, static_cast<int>(sizeof text), "CRS%03d", inbound);
        } else {
            CWayPoint* w = m_route->AcquireWayPoint(wpt.uniqueId);
            const double variation = w != nullptr ? w->GetMagVar() : 0.0;
            BoundedFormat(text, static_cast<int>(sizeof text), "TRK%03d",
                          McduTextFunctions::TruncatedInt(Wrap360(wpt.courseToNext - variation)));
        }
        Write(text, colour, false, legRow, kTrackColumn, true);
    }

    if (distance && !toMarker && wpt.type != HOLD_WAYPOINT && !IsEnd(wpt) && wpt.type != TEMP_HOLD_WAYPOINT) {
        const int nm = McduTextFunctions::TruncatedInt(wpt.distanceToNext * Units::kNmPerMetreLegacy);
        if (nm != 0)
            BoundedFormat(text, static_cast<int>(sizeof text), "%-5d", nm);
        else
            BoundedCopy(text, "----", static_cast<int>(sizeof text));
        Write(text, colour, false, legRow, kDistanceColumn, true);
    }
}
