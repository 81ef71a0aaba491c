#pragma once
// The DEPARTURES and ARRIVAL pages on the page manager over the shipped
// navigation data, runways and generated SID and STAR files, with the plan
// EGCC, a discontinuity, EGLL and its end that FROM/TO gives.
#include "McduShippedPagesFixture.h"
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "navdata/CRunwayManager.h"

#include <cstring>
#include <memory>
#include <string>

class McduProcedurePagesFixture : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        const std::string navData = std::string(ZZ_DATA_DIR) + "/NavData";
        CRunwayManager::UnloadForTest();
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase((navData + "/pssrwy.dat").c_str())) << runways.GetErrorText();
        BoundedCopy(record->paths.sidFile, (navData + "/psssid.dat").c_str(),
                    static_cast<int>(sizeof record->paths.sidFile));
        BoundedCopy(record->paths.starFile, (navData + "/pssstar.dat").c_str(),
                    static_cast<int>(sizeof record->paths.starFile));
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        secondaryRoute->InitialiseRouteManagement(secondary.get(), &secondary->Perf);
        active->HelpText = &help;
        for (FmcSharedData* block : {active.get(), secondary.get()}) {
            block->ILS_M_IND = block->ILS_T_IND = block->ILS_L_IND = -1;
            block->ChosenStar = block->ChosenVia = -1;
            block->StarCount = -1;
            block->IlsRunwayListIndex = -1;
        }
        EnterCityPair(*active, *route, "EGCC", "EGLL");
    }
    void TearDown() override
    {
        CRunwayManager::UnloadForTest();
        McduShippedPagesFixture::TearDown();
    }

    // The block's FROM/TO and the plan it gives: origin, discontinuity, destination, end.
    static void EnterCityPair(FmcSharedData& block, CRouteManager& plan, const char* origin,
                              const char* destination)
    {
        BoundedCopy(block.ORIG, origin, static_cast<int>(sizeof block.ORIG));
        BoundedCopy(block.DEST, destination, static_cast<int>(sizeof block.DEST));
        BoundedFormat(block.FromTo.text, static_cast<int>(sizeof block.FromTo.text), "%s/%s", origin,
                      destination);
        block.FromTo.entered = true;
        block.TransitionAltitude = 6000.0 / Units::kFeetPerMetreLegacy;
        block.ArrivalTransitionAltitude = 6000.0 / Units::kFeetPerMetreLegacy;
        plan.ClearFlightPlan();
        plan.AddOriginWayPoint(origin);
        DestinationPageData end{};
        BoundedCopy(end.ident, destination, static_cast<int>(sizeof end.ident));
        plan.AddDestination(end);
        plan.InsertEndOfRoute(2);
        plan.InsertDiscontinuity(1);
        plan.UpdateAllWayPoints();
    }

    // Idents of the plan's waypoints, each with its type after a colon.
    static std::string Plan(CRouteManager& plan)
    {
        std::string text;
        for (int slot = 0; slot < plan.GetNumberOfWayPoints(); ++slot) {
            waypoint w{};
            if (plan.GetWayPointData(slot, &w))
                text += std::string(w.ident) + ":" + std::to_string(w.type) + " ";
        }
        return text;
    }
    std::string Plan() { return Plan(*route); }
    // The idents of the plan's waypoints of one type, in order.
    std::string OfType(int type, CRouteManager* plan = nullptr)
    {
        CRouteManager& r = plan != nullptr ? *plan : *route;
        std::string text;
        for (int slot = 0; slot < r.GetNumberOfWayPoints(); ++slot) {
            waypoint w{};
            if (r.GetWayPointData(slot, &w) && w.type == type)
                text += std::string(w.ident) + " ";
        }
        return text;
    }
    std::string Message() const
    {
        if (active->MessageSlot[0].text[0] != '\0')
            return active->MessageSlot[0].text;
        return active->MessageRequest[0].text;
    }
    // Every screen line, for a failure message.
    std::string Screen13()
    {
        std::string all;
        for (int i = 0; i <= 12; ++i)
            all += Line(i) + "\n";
        return all;
    }

    FmcHelpText help{};
};
