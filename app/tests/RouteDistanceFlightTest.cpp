// The plan's distances in the running trainer against a great-circle sum through its waypoints
// computed here: the FMC's total distance and distance to the destination, the weights dialog's
// route distance and the vertical profile's leg distances, for the shipped company route
// EGCC-EGLL 001 entered on INIT A and for the westbound company route EGLL-KJFK.
#include "app/CFuelDlg.h"
#include "app/CVerticalViewDlg.h"
#include "app/tests/TrainerFlightFixture.h"
#include "core/Units.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

// Haversine on the sphere of the route's distances.
double Haversine(double lat1, double lon1, double lat2, double lon2)
{
    const double p1 = lat1 * kPi / 180.0;
    const double p2 = lat2 * kPi / 180.0;
    const double dp = p2 - p1;
    const double dl = (lon2 - lon1) * kPi / 180.0;
    const double a = std::sin(dp / 2) * std::sin(dp / 2) +
                     std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2.0 * 6378137.0 * std::asin(std::sqrt(a));
}

// Markers that hold no place of their own, and the pseudo waypoints that lie on the legs (the
// approach's (DECEL) is a point of its own that the legs are flown through).
bool IsMarker(int type)
{
    return type == DISC_WAYPOINT || type == END_OF_ROUTE_WAYPOINT;
}

bool IsOnLeg(int type)
{
    switch (type) {
    case TOD_WAYPOINT:
    case TOC_WAYPOINT:
    case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT:
    case DES_DECCEL_WAYPOINT:
    case CLB_ACCELL_WAYPOINT:
    case ETP_WAYPOINT:
    case SPEED_LIMIT_WAYPOINT:
    case V2_WAYPOINT:
        return true;
    default:
        return false;
    }
}

bool IsDestination(int type)
{
    return type == END_WAYPOINT || type == END_RWY_WAYPOINT;
}

class RouteDistanceFlight : public TrainerFlight
{
protected:
    struct Reference
    {
        double fromAircraft = 0.0; // m, the aircraft to TO, then through the waypoints to the destination
        double fromOrigin = 0.0;   // m, the same from the FROM waypoint
        std::string points;
    };

    // The great-circle sum through the plan's waypoints up to its destination, markers and the
    // pseudo waypoints on the legs left out.
    Reference ReferenceSum()
    {
        CDualFmc& fmc = *dlg->GetSystemsExecutive().GetDualFmc();
        CRouteManager& route = fmc.GetRouteManager(0);
        const FmcSharedData& block = fmc.GetActiveData();
        Reference ref;
        waypoint previous{};
        bool havePrevious = false;
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) {
            waypoint w{};
            if (!route.GetWayPointData(i, &w) || IsMarker(w.type) || IsOnLeg(w.type))
                continue;
            ref.points += std::string(w.ident) + " ";
            if (havePrevious) {
                ref.fromOrigin += Haversine(previous.latitude, previous.longitude, w.latitude, w.longitude);
                ref.fromAircraft +=
                    i == 1 ? Haversine(block.PresentLatitude, block.PresentLongitude, w.latitude, w.longitude)
                           : Haversine(previous.latitude, previous.longitude, w.latitude, w.longitude);
            }
            previous = w;
            havePrevious = true;
            if (IsDestination(w.type))
                break;
        }
        return ref;
    }

    // The route distance the weights dialog shows, its text.
    std::string WeightsRouteDistance()
    {
        std::string text;
        dlg->EnableControls(); // as once the run has started
        ui::ModalScript::ClearRuns();
        ui::ModalScript::Set([&](ui::Dialog& d) {
            text = d.GetControlText(CFuelDlg::IdRouteDistance);
            return ui::IdCancel;
        });
        EXPECT_TRUE(dlg->ClickControl(CZidozizDlg::IdWeights));
        ui::ModalScript::Clear();
        EXPECT_EQ(ui::ModalScript::Runs().size(), 1u);
        return text;
    }

    // The vertical profile's leg distances (m) of the last paint, one a waypoint.
    std::vector<double> ProfileDistances()
    {
        std::vector<double> legs;
        const int count = dlg->GetSystemsExecutive().GetDualFmc()->GetActiveWaypointCount();
        ui::ModalScript::ClearRuns();
        ui::ModalScript::Set([&](ui::Dialog& d) {
            ui::Application::PumpMessages(); // shown and exposed, as in the modal loop
            auto& view = static_cast<CVerticalViewDlg&>(d);
            view.OnPaint();
            for (int i = 0; i < count && i < CVerticalViewDlg::kMaxWaypoints; ++i)
                legs.push_back(view.GetLegDistance(i));
            return ui::IdCancel;
        });
        EXPECT_TRUE(dlg->ClickControl(CZidozizDlg::IdVerticalPlan));
        ui::ModalScript::Clear();
        EXPECT_EQ(ui::ModalScript::Runs().size(), 1u);
        return legs;
    }

    // Every distance of the plan against the reference.
    void ExpectDistances(const char* name)
    {
        CDualFmc& fmc = *dlg->GetSystemsExecutive().GetDualFmc();
        const FmcSharedData& block = fmc.GetActiveData();
        const Reference ref = ReferenceSum();
        std::printf("[ %s ] through %s: %.1f NM from the aircraft, %.1f NM from the origin\n", name,
                    ref.points.c_str(), ref.fromAircraft / Units::kNmLegacy,
                    ref.fromOrigin / Units::kNmLegacy);
        std::printf("[ %s ] total %.1f NM, to the destination %.1f NM\n", name,
                    block.RouteDistance / Units::kNmLegacy, block.DestinationDistance / Units::kNmLegacy);
        ASSERT_GT(ref.fromAircraft, 0.0);
        EXPECT_NEAR(block.RouteDistance, ref.fromAircraft, 0.01 * ref.fromAircraft);
        EXPECT_NEAR(block.DestinationDistance, ref.fromAircraft, 0.01 * ref.fromAircraft);

        const std::string weights = WeightsRouteDistance();
        std::printf("[ %s ] weights dialog: \"%s\"\n", name, weights.c_str());
        int shown = -1;
        EXPECT_EQ(std::sscanf(weights.c_str(), "%d nm", &shown), 1) << weights;
        EXPECT_NEAR(shown, ref.fromAircraft / Units::kNmLegacy, 0.01 * ref.fromAircraft / Units::kNmLegacy)
            << weights;

        const std::vector<double> legs = ProfileDistances();
        double sum = 0.0;
        std::string texts;
        for (double leg : legs) {
            sum += leg;
            texts += std::to_string(static_cast<int>(leg / Units::kNmLegacy)) + " ";
        }
        std::printf("[ %s ] profile DIST: %s(sum %.1f NM)\n", name, texts.c_str(), sum / Units::kNmLegacy);
        EXPECT_NEAR(sum, ref.fromOrigin, 0.01 * ref.fromOrigin) << texts;
    }
};

TEST_F(RouteDistanceFlight,
       the_company_route_egcc_egll_measures_as_the_great_circle_sum_through_its_waypoints)
{
    ASSERT_NO_FATAL_FAILURE(PowerUpAtEgcc());
    const CMcduPanel& panel = Mcdu();
    PressMcdu(panel.GetPageKey(3));
    EnterOnMcdu("001", McduLsk(0));
    RunSeconds(1.0);
    ASSERT_EQ(McduLine(1), "001            EGCC/EGLL") << McduDump();
    EnterOnMcdu("FL200", McduLsk(5));
    RunSeconds(1.0);
    PressMcdu(Mcdu().GetClrKey());
    ClearDiscontinuitiesOnFpln();
    RunSeconds(20.0);
    ExpectDistances("egcc-egll");

    // With the departure 05L LISTO1A and the arrival ILS27L BNN1D, as the gate-to-gate flight.
    PressMcdu(panel.GetPageKey(1));
    PressMcdu(panel.GetPageKey(5));
    PressMcdu(McduLsk(0)); // LAT REV at EGCC
    PressMcdu(McduLsk(0)); // DEPARTURE
    ASSERT_EQ(McduLine(2).substr(0, 7), "{ILS05L") << McduDump();
    PressMcdu(McduLsk(1));
    ASSERT_EQ(McduLine(2).substr(0, 8), "{LISTO1A") << McduDump();
    PressMcdu(McduLsk(1));
    PressMcdu(McduLsk(11)); // INSERT
    PressMcdu(panel.GetPageKey(1));
    PressMcdu(panel.GetPageKey(5));
    PressMcdu(McduLsk(5)); // the destination's LAT REV
    PressMcdu(McduLsk(6)); // ARRIVAL
    PressMcdu(panel.GetArrowKey(1));
    ASSERT_EQ(McduLine(5), "{ILS27L      3667M      ") << McduDump();
    PressMcdu(McduLsk(4));
    ASSERT_EQ(McduLine(3).substr(0, 6), "{BNN1D") << McduDump();
    PressMcdu(McduLsk(2));
    PressMcdu(McduLsk(11)); // INSERT
    ClearDiscontinuitiesOnFpln();
    RunSeconds(20.0);
    ExpectDistances("egcc-egll sid star");
}

TEST_F(RouteDistanceFlight, the_westbound_company_route_egll_kjfk_measures_as_the_great_circle_sum)
{
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());
    ExpectDistances("egll-kjfk");
}

} // namespace
