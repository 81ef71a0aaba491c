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
        CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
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
        const int count = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveWaypointCount();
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
        CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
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
    ASSERT_NO_FATAL_FAILURE(EnterCompanyRouteEgccEgll());
    EnterOnMcdu("FL200", McduLsk(5));
    RunSeconds(1.0);
    PressMcdu(Mcdu().GetClrKey());
    ClearDiscontinuitiesOnFpln();
    RunSeconds(20.0);
    ExpectDistances("egcc-egll");

    // With the departure 05L LISTO1A and the arrival ILS27L BNN1D, as the gate-to-gate flight.
    ASSERT_NO_FATAL_FAILURE(InsertDepartureListo1a());
    ASSERT_NO_FATAL_FAILURE(InsertArrivalBnn1d());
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
