#pragma once
// The page manager over the shipped data with a plan of real waypoints, MCT,
// DTY, BNN and OCK, south-east across the Midlands, in a route manager bound to
// the plan's FMC data block; entries typed and keyed, and the message raised.
#include "McduShippedPagesFixture.h"
#include "flightplan/tests/PlanBuilder.h"

#include <string>

class McduRevisionFixture : public McduShippedPagesFixture
{
protected:
    struct Place
    {
        const char* ident;
        double latitude;
        double longitude;
    };
    static constexpr Place kPlan[] = {
        {"MCT", 53.356944, -2.262222},
        {"DTY", 52.180353, -1.113856},
        {"BNN", 51.726111, -0.549722},
        {"OCK", 51.305000, -0.447222},
    };

    // The plan in the route manager of a block, legs computed from MCT.
    void BuildPlan(CRouteManager& plan, FmcSharedData& block)
    {
        plan.InitialiseRouteManagement(&block, &block.Perf);
        block.HelpText = &help;
        for (const Place& p : kPlan)
            AppendWayPoint(plan, p.ident, p.latitude, p.longitude);
        block.PresentLatitude = kPlan[0].latitude;
        block.PresentLongitude = kPlan[0].longitude;
        plan.UpdateAllWayPoints();
    }

    void Enter(int key, const char* text)
    {
        help = FmcHelpText{};
        McduShippedPagesFixture::Enter(key, text);
    }
    std::string Message() const { return mcdu_test::EntryMessage(*active); }

    FmcHelpText help{};
};
