#pragma once
// A performance manager bound to a route manager and a data block of its own on
// the shipped navigation data, stepped as the dual FMC steps them: the
// performance cycle and the route main alternately. Predictions settle over
// many calls, so tests run until a condition holds, with a cap.

#include "core/Units.h"
#include "flightplan/tests/RouteFixture.h"
#include "fmc/CPerformanceManager.h"

#include <functional>
#include <tuple>

class PerformanceFixture : public RouteFixture
{
protected:
    static constexpr int kDefaultCap = 5000;

    void SetUp() override
    {
        RouteFixture::SetUp();
        route->SetPerformanceManagerPtr(&manager);
        const PerformanceInitRecord init{route.get(), &block.Perf, &block};
        ASSERT_TRUE(manager.Initialise(init));
    }

    // A shipped company route whose destination is as the INIT A page makes it: in the runway
    // phase, at the airport's elevation, so that no cruise level reaches it.
    bool LoadCompanyRoute(const char* name)
    {
        if (!RouteFixture::LoadCompanyRoute(name))
            return false;
        CWayPoint* end = route->GetEndWayPoint();
        AirportRecord destination{};
        if (!end || AirportIndex(end->GetName(), &destination) < 0)
            return false;
        end->SetPhase(POF_RUNWAY);
        end->SetTgtAlt(destination.elevation, AT_ALT);
        end->SetEstimatedAlt(destination.elevation);
        return true;
    }

    // The INIT A and INIT B entries that make the predictions possible (ZFW and FOB in kg).
    void EnterInitialData(int flightLevel, int costIndex, double zeroFuelWeight, double fuelOnBoard)
    {
        block.FromTo.entered = true;
        block.CruiseFlightLevel.entered = true;
        block.CruiseAltitude = flightLevel * 100.0 * Units::kFoot;
        block.CostIndex.entered = true;
        block.CostIndex.value = costIndex;
        block.ZFW.entered = true;
        block.ZFW.value = zeroFuelWeight / 1000.0;
        manager.SetZeroFuelWeight(zeroFuelWeight / 1000.0);
        block.BLOCK.entered = true;
        block.BLOCK.value = fuelOnBoard / 1000.0;
        manager.SetBlockFuel(fuelOnBoard / 1000.0);
    }

    // One call of the performance cycle, then one of the route main.
    void Step()
    {
        manager.PerformanceMain(State());
        route->DoRouteManagement();
    }

    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            Step();
    }

    // Steps until the condition holds; false when the cap is reached first.
    bool RunUntil(const std::function<bool()>& done, int cap = kDefaultCap)
    {
        for (int i = 0; i < cap; ++i) {
            if (done())
                return true;
            Step();
        }
        return done();
    }

    // Steps until the T/C and the T/D have held their places for the given number of calls:
    // each recalculation climbs with the speeds that the one before set on the waypoints, so a
    // new plan takes a few recalculations to settle. False when the cap is reached first.
    bool RunUntilSettled(int quietCalls = 200, int cap = kDefaultCap)
    {
        auto place = [&] {
            const int toc = route->GetTocSlot();
            const CWayPoint* t = toc > 0 ? route->GetWayPoint(toc) : nullptr;
            return std::tuple{toc, route->GetTodSlot(), route->GetNumberOfWayPoints(),
                              t ? t->GetCumulativeDistance() : -1.0};
        };
        auto last = place();
        int quiet = 0;
        for (int i = 0; i < cap && quiet < quietCalls; ++i) {
            Step();
            const auto now = place();
            quiet = now == last ? quiet + 1 : 0;
            last = now;
        }
        return quiet >= quietCalls;
    }

    // The state the dual FMC would hand over, from the data block's view of the aircraft.
    PerformanceStateRecord State() const
    {
        return {block.FmsPhase, static_cast<double>(block.GroundSpeed), block.AircraftAltitude,
                block.AircraftAltitude};
    }

    CPerformanceManager manager;
};
