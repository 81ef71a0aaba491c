#pragma once
// The page manager over a plan EGCC HON DTY BNN OCK EGLL at the places of the
// shipped records: a climb to HON, a cruise from DTY to BNN and a descent from
// OCK, with the aircraft at EGCC in preflight and the legs computed. Cruise at
// FL350, the maximum flight level FL390.
#include "McduPerfPageFixture.h"
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/tests/PlanBuilder.h"

#include <string>
#include <vector>

class McduCruisePlanFixture : public McduPerfPageFixture
{
protected:
    enum Slot
    {
        kEgcc,
        kHon,
        kDty,
        kBnn,
        kOck,
        kEgll
    };

    void SetUp() override
    {
        McduPerfPageFixture::SetUp();
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        AppendWayPoint(*route, "EGCC", 53.3537, -2.2750, FIRST_WAYPOINT, POF_CLIMB);
        AppendWayPoint(*route, "HON", 52.3570, -1.6630, STANDARD_WAYPOINT, POF_CLIMB);
        AppendWayPoint(*route, "DTY", 52.1780, -1.1140);
        AppendWayPoint(*route, "BNN", 51.7260, -0.5500);
        AppendWayPoint(*route, "OCK", 51.3050, -0.4470, STANDARD_WAYPOINT, POF_DESCENT);
        AppendWayPoint(*route, "EGLL", 51.4775, -0.4614, END_WAYPOINT, POF_DESCENT);
        ASSERT_EQ(route->GetNumberOfWayPoints(), 6);
        active->PresentLatitude = 53.3537;
        active->PresentLongitude = -2.2750;
        route->UpdateAllWayPoints();
        ASSERT_GT(At(kDty)->GetCumulativeDistance(), 80.0 * Units::kNmLegacy);

        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            BoundedCopy(d->CruiseFlightLevel.text, "FL350", sizeof d->CruiseFlightLevel.text);
            d->CruiseFlightLevel.entered = true;
            d->CruiseAltitude = 35000.0 * Units::kFootLegacy;
            d->MaxFlightLevel = 390;
        }
        manager->ResetAllPages();
    }

    CWayPoint* At(int slot) { return route->GetWayPoint(slot); }
    int IdAt(int slot) { return At(slot)->GetUniqueId(); }

    // The plan's idents in slot order.
    std::string Idents()
    {
        std::string text;
        for (int i = 0; i < route->GetWayPointIndex(); ++i)
            text += (i ? " " : "") + std::string(At(i) ? At(i)->GetName() : "?");
        return text;
    }

    // What a refused entry must leave as it was: every waypoint with its
    // constraints and marks, and the block's step, Mach and speed-limit entries.
    struct PlanState
    {
        std::vector<std::string> waypoints;
        std::string block;

        bool operator==(const PlanState&) const = default;
    };
    PlanState State()
    {
        PlanState state;
        for (int i = 0; i < route->GetWayPointIndex(); ++i) {
            CWayPoint* w = At(i);
            state.waypoints.push_back(std::string(w->GetName()) + " " + std::to_string(w->GetUniqueId()) + " " +
                                      std::to_string(w->GetType()) + " " + std::to_string(w->GetConstraint()) +
                                      " " + std::to_string(w->GetTgtAlt()) + " " + std::to_string(w->GetTgtSpd()) +
                                      " " + std::to_string(w->IsConstantMach()) + " " +
                                      std::to_string(w->GetStepNumber()));
        }
        const FmcSharedData& d = *active;
        const auto bytes = [&state](const auto& field) {
            state.block.append(reinterpret_cast<const char*>(&field), sizeof field);
        };
        for (const StepAltEntry& e : d.StepAlts) {
            state.block.append(e.Name, sizeof e.Name);
            state.block.append(e.AltitudeText, sizeof e.AltitudeText);
            for (double v : {e.Altitude, e.Offset})
                bytes(v);
            for (bool f : {e.PositionEntered, e.AltitudeEntered, e.OffsetEntered, e.ShowTime, e.ShowDistance,
                           e.Descent})
                bytes(f);
            bytes(e.StepWaypointId);
            bytes(e.ReferenceWaypointId);
        }
        bytes(d.StepLineOpen);
        bytes(d.ConstantMach.mach);
        state.block.append(d.ConstantMach.start, sizeof d.ConstantMach.start);
        state.block.append(d.ConstantMach.end, sizeof d.ConstantMach.end);
        for (bool f : {d.ConstantMach.machSet, d.ConstantMach.startSet, d.ConstantMach.endSet})
            bytes(f);
        for (const FmcSpeedLimitEntry* e : {&d.ClimbSpeedLimitEntry, &d.DescentSpeedLimitEntry}) {
            bytes(e->speedEntered);
            bytes(e->speed);
            bytes(e->altitudeEntered);
            bytes(e->altitude);
        }
        return state;
    }

    // The scratchpad message raised: a standard error or the slot's text.
    std::string Message()
    {
        const FmcMessageRequest& request = active->MessageRequest[0];
        if (request.formatError)
            return "FORMAT ERROR";
        if (request.entryOutOfRange)
            return "ENTRY OUT OF RANGE";
        if (request.notAllowed)
            return "NOT ALLOWED";
        if (request.freeText)
            return request.text;
        return active->MessageSlot[0].text;
    }
    std::string Help() const { return help.text; }

    // Typed, shown for a step, then keyed; the scratchpad is emptied after.
    void Enter(const char* text, int key)
    {
        Type(text);
        Step();
        PressKey(key);
        Type("");
        Step();
    }
    // CLR armed in the scratchpad, pressed at a key.
    void Clear(int key)
    {
        active->ClearSet[0] = true;
        Enter("CLR", key);
    }
};
