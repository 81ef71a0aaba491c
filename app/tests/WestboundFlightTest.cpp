// The westbound company route EGLL-KJFK in the running trainer, restored from a scenario file:
// the F-PLN's destination line after the load; then the flight on the fake clock, whose legs turn
// south and west after YQX. On the ground, after a T/C reposition and after a reposition to YQX,
// the ND's route points (the FMC's transfer records: positions and turn points) and the FMC's
// distance to the destination are checked against a great-circle computation made here; after
// each reposition the tanks hold the FMC's fuel for the point (T/C) or what was on board (a
// cruise waypoint), and AP 1 with A/THR engages within 30 s of the Confirm press.
#include "app/CRepoDlg.h"
#include "app/tests/TrainerFlightFixture.h"
#include "core/Units.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr float kNoTurn = -99.0f; // latitude of a turn centre when none
constexpr int kAp1Button = 0, kAthrButton = 2;
// Lever angle at the top of the autothrust's active range, just below the CL detent (80), which
// the autothrust counts as MCT.
constexpr double kActiveRangeTop = 79.0;

struct LatLong
{
    double latitude = 0.0;  // degrees
    double longitude = 0.0; // degrees
};

double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

double Haversine(const LatLong& a, const LatLong& b)
{
    return Haversine(a.latitude, a.longitude, b.latitude, b.longitude);
}

// Initial great-circle bearing from a to b, radians.
double Bearing(const LatLong& a, const LatLong& b)
{
    const double p1 = Radians(a.latitude);
    const double p2 = Radians(b.latitude);
    const double dl = Radians(b.longitude - a.longitude);
    return std::atan2(std::sin(dl) * std::cos(p2),
                      std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
}

// The pseudo waypoints that lie on the legs the ND draws, the approach's (DECEL) among them.
bool IsOnLegOrDecel(int type)
{
    return IsOnLeg(type) || type == DECCEL_WAYPOINT;
}

std::string Ident(const NdWaypointTransfer& w)
{
    return std::string(w.ident, strnlen(w.ident, sizeof w.ident));
}

LatLong PositionOf(const NdWaypointTransfer& w)
{
    return {w.latitude, w.longitude};
}

// Turn point k (0 start, 1 centre, 2 end) of a record: longitude first.
LatLong TurnPoint(const NdWaypointTransfer& w, int k)
{
    return {w.turnPoints[2 * k + 1], w.turnPoints[2 * k]};
}

bool HasTurn(const NdWaypointTransfer& w)
{
    return w.turnPoints[3] != kNoTurn && w.turnRadius > 0.0f;
}

class WestboundFlight : public TrainerFlight
{
protected:
    CDualFmc& Fmc() { return *dlg->Probe().GetSystemsExecutive().GetDualFmc(); }

    // The company route's waypoints by ident, from the shipped file.
    std::map<std::string, LatLong> RouteFilePositions()
    {
        std::map<std::string, LatLong> positions;
        CFltPlanAccess company;
        const std::string file = std::string(ZZ_DATA_DIR) + "/CoRoutes/EGLL_KJFK_001.Flp";
        EXPECT_TRUE(company.ReadFlightPlanFile(file.c_str(), nullptr)) << company.GetErrorText();
        for (int i = 0; i < company.GetNumberOfEntries(); ++i) {
            FltPlanEntry entry{};
            company.GetFlightPlanWayPoint(i, &entry);
            positions[entry.name] = {entry.latitude, entry.longitude};
        }
        return positions;
    }

    // The active plan's transfer records as the FMC hands them to the ND one at a time, read off
    // the record frame by frame until every slot has come; empty when they did not within two
    // minutes of model time.
    std::vector<NdWaypointTransfer> CollectNdRecords()
    {
        const McduFmsExchangeArea& fms = r->mcduFms;
        const int count = Fmc().GetRouteManager(0).GetNumberOfWayPoints();
        std::vector<NdWaypointTransfer> records(static_cast<std::size_t>(std::max(count, 0)));
        std::vector<bool> seen(records.size(), false);
        std::size_t missing = records.size();
        for (int n = 0; n < 120 * 30 && missing > 0; ++n) {
            followers.Follow(*r);
            RunToStep(Step() + kStepsPerFrame);
            const NdWaypointTransfer& w = fms.ndWaypoint;
            if (w.transferIndex < records.size()) {
                records[w.transferIndex] = w;
                if (!seen[w.transferIndex]) {
                    seen[w.transferIndex] = true;
                    --missing;
                }
            }
        }
        EXPECT_EQ(missing, 0u);
        return missing == 0 ? records : std::vector<NdWaypointTransfer>{};
    }

    // The ND's route from the aircraft to the destination against the references: each waypoint
    // where the file puts it, each turn at its waypoint and none near 0N 0E; the distance along
    // the legs (great circles from turn end to the next turn start, arcs through the turns), the
    // great-circle sum through the waypoints and the FMC's distance to the destination within 1 %
    // of one another. A waypoint on the place of the one before (a leg of no length) has no
    // course to turn from: its turn is passed straight through and reported.
    void ExpectRoute(const char* where)
    {
        SCOPED_TRACE(where);
        const std::vector<NdWaypointTransfer> records = CollectNdRecords();
        ASSERT_GE(records.size(), 4u);
        const std::map<std::string, LatLong> file = RouteFilePositions();
        const FmcSharedData& block = Fmc().GetActiveData();
        const AircraftStateArea& a = r->aircraftState;
        const LatLong aircraft{a.latitudeDegrees, a.longitudeDegrees};
        const LatLong nowhere{0.0, 0.0};

        // The placed records from the TO waypoint to the destination.
        std::vector<std::size_t> placed;
        for (std::size_t i = 1; i < records.size(); ++i) {
            if (IsMarker(records[i].typeCode))
                continue;
            placed.push_back(i);
            if (IsDestination(records[i].typeCode))
                break;
        }
        ASSERT_FALSE(placed.empty());
        ASSERT_TRUE(IsDestination(records[placed.back()].typeCode));

        double along = 0.0, sum = 0.0;
        LatLong pathAt = aircraft, sumAt = aircraft;
        std::string points, straight;
        int turns = 0;
        std::size_t previous = 0;
        for (std::size_t n = 0; n < placed.size(); ++n) {
            const NdWaypointTransfer& w = records[placed[n]];
            const std::string ident = Ident(w);
            const LatLong at = PositionOf(w);
            points += ident + " ";
            EXPECT_GT(Haversine(at, nowhere), 1.0e6) << ident;
            const auto listed = file.find(ident);
            if (listed != file.end()) {
                EXPECT_NEAR(at.latitude, listed->second.latitude, 1e-4) << ident;
                EXPECT_NEAR(at.longitude, listed->second.longitude, 1e-4) << ident;
            }
            // The turn at this waypoint is held by the record before it.
            const NdWaypointTransfer& before = records[previous];
            const bool noLegIn = n > 0 && Haversine(PositionOf(before), at) < 100.0;
            const bool noLegOut =
                n + 1 < placed.size() && Haversine(at, PositionOf(records[placed[n + 1]])) < 100.0;
            if (HasTurn(before) && (noLegIn || noLegOut)) {
                straight += ident + " ";
                along += Haversine(pathAt, at);
                pathAt = at;
            } else if (HasTurn(before)) {
                const LatLong start = TurnPoint(before, 0), centre = TurnPoint(before, 1),
                              end = TurnPoint(before, 2);
                for (const LatLong& p : {start, centre, end}) {
                    EXPECT_LT(Haversine(p, at), 20000.0)
                        << "turn at " << ident << ": " << p.latitude << " " << p.longitude;
                }
                EXPECT_NEAR(Haversine(centre, start), before.turnRadius, 0.05 * before.turnRadius) << ident;
                EXPECT_NEAR(Haversine(centre, end), before.turnRadius, 0.05 * before.turnRadius) << ident;
                const double angle =
                    std::fabs(std::remainder(Bearing(centre, end) - Bearing(centre, start), 2.0 * kPi));
                along += Haversine(pathAt, start) + before.turnRadius * angle;
                pathAt = end;
                ++turns;
            } else {
                along += Haversine(pathAt, at);
                pathAt = at;
            }
            if (!IsOnLegOrDecel(w.typeCode)) {
                sum += Haversine(sumAt, at);
                sumAt = at;
            }
            previous = placed[n];
        }
        // Every point the ND draws through, turns included, lies on the route, far from 0N 0E.
        for (std::size_t i = 0; i < previous; ++i) {
            const NdWaypointTransfer& w = records[i];
            if (IsMarker(w.typeCode))
                continue;
            for (int k = 0; k < 3; ++k) {
                if (k != 1 || HasTurn(w)) {
                    EXPECT_GT(Haversine(TurnPoint(w, k), nowhere), 1.0e6) << Ident(w) << " turn point " << k;
                }
            }
        }
        const double fmc = block.DestinationDistance;
        std::printf("[ westbound ] %s at %.3f %.3f: through %s(%d turns; straight through %s)\n", where,
                    aircraft.latitude, aircraft.longitude, points.c_str(), turns,
                    straight.empty() ? "none" : straight.c_str());
        std::printf("[ westbound ] %s: along the ND's legs %.1f NM, great-circle sum %.1f NM, FMC %.1f NM "
                    "(%+.2f %% of the legs, %+.2f %% of the sum)\n",
                    where, along / Units::kNmLegacy, sum / Units::kNmLegacy, fmc / Units::kNmLegacy,
                    100.0 * (fmc - along) / along, 100.0 * (fmc - sum) / sum);
        EXPECT_GT(turns, 0);
        ASSERT_GT(along, 0.0);
        EXPECT_NEAR(along, sum, 0.01 * sum);
        EXPECT_NEAR(fmc, along, 0.01 * along);
        EXPECT_NEAR(fmc, sum, 0.01 * sum);
    }

    // DIR TO a waypoint of the plan on the MCDU: the DIR key, the waypoint's line key once the
    // list shows it (moved up a line at a time), then DIRECT TO on 1L.
    void DirectTo(const std::string& ident)
    {
        PressMcdu(Mcdu().GetPageKey(0));
        ASSERT_EQ(McduTitle(), "        DIRECT TO       ") << McduDump();
        int row = 0;
        for (int n = 0; n < 20 && row == 0; ++n) {
            for (int line = 2; line <= 6 && row == 0; ++line) {
                const std::string text = McduLine(line);
                if (text.rfind(ident, 0) == 0 && (text.size() == ident.size() || text[ident.size()] == ' '))
                    row = line;
            }
            if (row == 0)
                PressMcdu(Mcdu().GetArrowKey(1));
        }
        ASSERT_GT(row, 0) << McduDump();
        PressMcdu(McduLsk(row - 1));
        PressMcdu(McduLsk(0));
        RunSeconds(2.0);
        // The TO is the waypoint, or a pseudo waypoint on the new leg to it.
        CRouteManager& route = Fmc().GetRouteManager(0);
        std::string to;
        for (int i = 1; i < route.GetWayPointIndex() && to.empty(); ++i) {
            CWayPoint* w = route.GetWayPoint(i);
            if (!IsOnLegOrDecel(w->GetType()) && !IsMarker(w->GetType()))
                to = w->GetName();
        }
        ASSERT_EQ(to, ident) << McduDump();
    }

    // NAV armed with the HDG knob pushed, until it engages.
    void EngageNav()
    {
        const AutoflightInterfaceArea& af = r->autoflight;
        if (af.armedRollMode != M::kRollNav && af.activeRollMode != M::kRollNav)
            PullKnob(Fcu().GetHeadingKnob(), false);
        ASSERT_TRUE(RunUntil([&] { return af.activeRollMode == M::kRollNav; }, 60.0)) << FmaDump();
    }

    // From the Confirm press: the trim, the fuel against what was expected there, Pause, AP 1, the
    // levers to the top of the active range and A/THR. Model seconds from the Confirm press to
    // AP 1 with A/THR engaged.
    void EngageAfterReposition(const char* where, double expectedFuel, double& seconds)
    {
        const AircraftStateArea& a = r->aircraftState;
        const AutoflightInterfaceArea& af = r->autoflight;
        const std::uint32_t confirmed = Step();
        for (int i = 0; i < 600 * 30 && (r->requests.repositionPending ||
                                         !dlg->Probe().GetFrameStep().IsPositionHoldPending());
             ++i)
            FollowedFrame();
        ASSERT_EQ(r->requests.repositionPending, 0) << a.trimState;
        ASSERT_NE(a.trimState, KWP0001_02_Eqm::TRIM_STATE_FAILED);
        ASSERT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
        std::printf("[ westbound ] %s: trimmed in %.1f s; FOB %.0f kg, expected %.0f kg (%+.2f %%)\n", where,
                    ModelSeconds(Step() - confirmed), a.fuelOnBoard, expectedFuel,
                    100.0 * (a.fuelOnBoard - expectedFuel) / expectedFuel);
        EXPECT_NEAR(a.fuelOnBoard, expectedFuel, 0.01 * expectedFuel);
        dlg->OnPause();
        ClickPanel(Fcu().GetButton(kAp1Button));
        SetLevers(kActiveRangeTop);
        if (af.athrEngaged == 0)
            ClickPanel(Fcu().GetButton(kAthrButton));
        RunUntil([&] { return af.autopilot1Engaged == 1 && af.athrEngaged == 1; }, 60.0);
        seconds = ModelSeconds(Step() - confirmed);
        std::printf("[ westbound ] %s: AP 1 %d, A/THR %d, %.1f s after Confirm\n%s", where,
                    af.autopilot1Engaged, af.athrEngaged, seconds, FmaDump().c_str());
        ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump() << MessageLine();
        ASSERT_EQ(af.athrEngaged, 1) << FmaDump() << MessageLine();
        EXPECT_LE(seconds, 30.0);
    }

    // The fuel the FMC predicts where a reposition to the cruise waypoint takes it (the plan is
    // sequenced so that the waypoint before it is the FROM), else what is on board.
    double FuelExpectedAt(const std::string& ident)
    {
        CRouteManager& route = Fmc().GetRouteManager(0);
        const int slot = route.FindWayPointSlot(ident.c_str()) - 1;
        CWayPoint* from = slot >= 0 ? route.GetWayPoint(slot) : nullptr;
        EXPECT_NE(from, nullptr) << ident;
        const double predicted = from != nullptr ? from->GetFuelOnBoard() : 0.0;
        std::printf("[ westbound ] to %s from %s: FMC fuel there %.0f kg, on board %.0f kg\n", ident.c_str(),
                    from != nullptr ? from->GetName() : "-", predicted, r->aircraftState.fuelOnBoard);
        return std::isfinite(predicted) && predicted > 0.0 ? predicted : r->aircraftState.fuelOnBoard;
    }

    using M = CApMode;
};

// The scenario restored predicts as the plan entered: the airports come back with the plan, so
// the F-PLN shows its destination line, and a point the pilot adds after the T/D is predicted on
// the descent (the ETP that the airports bring, put back at each sweep end, keeps the pilot's
// route change for the next recalculation).
TEST_F(WestboundFlight, the_restored_scenario_shows_its_destination_line_and_predicts_an_added_descent_point)
{
    CRouteManager& route = Fmc().GetRouteManager(0);
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());
    // The airports' elevations come back with them (KJFK 13 ft, EGLL 83 ft).
    EXPECT_NEAR(Fmc().GetActiveData().DestinationElevation, 13 * Units::kFoot, 1e-6);
    EXPECT_NEAR(Fmc().GetActiveData().OriginElevation, 83 * Units::kFoot, 1e-6);
    EXPECT_GT(Fmc().GetActiveData().DestinationAirportIndex, 0);
    // A point 75 NM before KJFK on the leg after the T/D.
    const int tod = route.GetTodSlot();
    ASSERT_GT(tod, 1);
    CWayPoint* end = route.GetWayPoint(route.FindWayPointSlot("KJFK"));
    ASSERT_NE(end, nullptr);
    const GeoPoint kjfk{end->GetLongitude(), end->GetLatitude()};
    const GeoPoint before{route.GetWayPoint(tod - 1)->GetLongitude(), route.GetWayPoint(tod - 1)->GetLatitude()};
    GeoPoint p{};
    ASSERT_TRUE(DestinationPoint(kjfk, InitialCourse(kjfk, before) * 180.0 / kPi, 75.0 * Units::kNm, p));
    waypoint point = PositionPoint("D75", STANDARD_WAYPOINT, p.latitude, p.longitude);
    point.phase = POF_UNSET;
    ASSERT_GE(route.InsertWayPointRecord(point, tod + 1), 0);
    RunSeconds(60.0);
    double toc = -1.0, topOfDescent = -1.0, added = -1.0, limit = -1.0;
    for (int i = 0; i < route.GetWayPointIndex(); ++i) {
        CWayPoint* w = route.GetWayPoint(i);
        const std::string name = w->GetName();
        if (name == "T/C")
            toc = w->GetDistanceFromAircraft() / Units::kNm;
        if (name == "(T/D)")
            topOfDescent = w->GetDistanceFromAircraft() / Units::kNm;
        if (name == "D75")
            added = w->GetEstimatedAlt();
        if (name == "(LIM)" && w->GetType() == DES_DECCEL_WAYPOINT)
            limit = w->GetEstimatedAlt();
    }
    PressMcdu(Mcdu().GetPageKey(1));
    PressMcdu(Mcdu().GetPageKey(5));
    EXPECT_EQ(McduLabel(6), "DEST    TIME  DIST  EFOB") << McduDump();
    const std::string line = McduLine(6);
    std::printf("[ westbound ] restored: T/C %.1f NM, T/D %.1f NM, D75 %.0f m, \"%s\"\n", toc, topOfDescent,
                added, line.c_str());
    // The figures of the plan entered at the MCDU: T/C 206 NM out, T/D 2928 NM, KJFK 07:16 with
    // 13 t (the added point moves the time and fuel a little; from 10 t the EFOB is a whole number).
    EXPECT_NEAR(toc, 206.4, 2.0);
    EXPECT_NEAR(topOfDescent, 2927.7, 5.0);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, std::regex(R"(KJFK    (\d\d):(\d\d) (\d{4})NM +(-?\d+(\.\d)?))")))
        << McduDump();
    EXPECT_EQ(line.size(), 24u);
    EXPECT_NEAR(std::stoi(m[1]) * 60 + std::stoi(m[2]), 7 * 60 + 16, 2);
    EXPECT_NEAR(std::stoi(m[3]), 3048, 2);
    EXPECT_NEAR(std::stod(m[4]), 13.0, 1.0);
    // On the descent, between the T/D's level and the (LIM)'s.
    EXPECT_LT(added, 35000.0 * Units::kFoot - 300.0);
    EXPECT_GT(added, limit + 300.0);
    EXPECT_GT(limit, 3000.0);
}

TEST_F(WestboundFlight, the_nd_route_and_the_distance_follow_the_great_circles_through_the_repositions)
{
    CRouteManager& route = Fmc().GetRouteManager(0);
    const AircraftStateArea& a = r->aircraftState;
    Phase("on the ground at EGLL");
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    ASSERT_NO_FATAL_FAILURE(ExpectRoute("EGLL"));

    // The plan is sequenced to the waypoint, and the tanks take the FMC's fuel at its FROM.
    Phase("the T/C reposition over the first cruise waypoint, flown on NAV for two minutes");
    const int first = FirstCruiseSlot();
    ASSERT_GE(first, 0);
    const std::string topIdent = route.GetWayPoint(first)->GetName();
    const double topFuel = FuelExpectedAt(topIdent);
    const AirReposition top = ConfirmReposition(CRepoDlg::IdTocReposition);
    EXPECT_DOUBLE_EQ(top.altitude, 10668.0);
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), topIdent.c_str());
    double topSeconds = 0.0;
    ASSERT_NO_FATAL_FAILURE(EngageAfterReposition("T/C", topFuel, topSeconds));
    ASSERT_NO_FATAL_FAILURE(EngageNav());
    RunSeconds(120.0);
    std::printf("[ westbound ] two minutes after the T/C: %.0f m, %.1f kt CAS\n", a.altitude,
                Cas() / Units::kKnot);
    EXPECT_NEAR(a.altitude, top.altitude, 150.0);
    ASSERT_NO_FATAL_FAILURE(ExpectRoute("after the T/C"));

    // A cruise waypoint's reposition keeps the fuel on board and leaves the plan to a DIR TO.
    Phase("over the cruise waypoint YQX, where the legs turn south-west; DIR TO TUSKY");
    FuelExpectedAt("YQX");
    const double onBoard = a.fuelOnBoard;
    const AirReposition over = ConfirmReposition([](CRepoDlg& d) {
        int index = -1;
        for (int i = 0; i < d.ComboGetCount(CRepoDlg::IdCruiseList); ++i) {
            if (d.ComboGetString(CRepoDlg::IdCruiseList, i) == "YQX")
                index = i;
        }
        ASSERT_GE(index, 0);
        d.ComboSetCurSel(CRepoDlg::IdCruiseList, index);
        EXPECT_TRUE(d.SendCommand(CRepoDlg::IdCruiseList, ui::Notify::SelChange));
    });
    EXPECT_NEAR(over.latitude, 48.899583, 1e-4);
    EXPECT_NEAR(over.longitude, -54.535, 1e-4);
    double yqxSeconds = 0.0;
    ASSERT_NO_FATAL_FAILURE(EngageAfterReposition("YQX", onBoard, yqxSeconds));
    ASSERT_NO_FATAL_FAILURE(DirectTo("TUSKY"));
    ASSERT_NO_FATAL_FAILURE(EngageNav());
    RunSeconds(120.0);
    std::printf("[ westbound ] two minutes after the DIR TO: %.0f m, %.1f kt CAS, heading %.1f\n", a.altitude,
                Cas() / Units::kKnot, a.headingDegrees);
    EXPECT_NEAR(std::remainder(a.headingDegrees - 235.0, 360.0), 0.0, 20.0) << a.headingDegrees;
    EXPECT_NEAR(a.altitude, over.altitude, 150.0);
    ASSERT_NO_FATAL_FAILURE(ExpectRoute("past YQX"));
    std::printf("[ westbound ] AP 1 with A/THR %.1f s after the T/C's Confirm, %.1f s after YQX's\n",
                topSeconds, yqxSeconds);
    EXPECT_EQ(r->requests.crashFlag, 0);
}

} // namespace
