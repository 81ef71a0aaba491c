#pragma once
// What the dual FMC calls on the page manager of one MCDU side. The MCDU
// framework implements it above this library; until then a recording stand-in
// serves (CMcduManagerStandIn).
#include "core/record/McduKeyRecord.h"

struct FmcSharedData;
struct GenericSimSharedMemory;
class CRouteManager;
class CPerformanceManager;

class McduManagerInterface
{
public:
    virtual ~McduManagerInterface() = default;

    // Binding to the plans.
    virtual void SetFmcSharedData(FmcSharedData* active) = 0;
    virtual void SetSecondaryData(FmcSharedData* secondary) = 0;
    virtual void InitialiseSecFltPlan(CRouteManager* route, CPerformanceManager* performance) = 0;
    virtual bool InitialiseMcduManager(GenericSimSharedMemory* record, CRouteManager* route,
                                       CPerformanceManager* performance, int side) = 0;

    // Page family of the aircraft fit, and the side's key record.
    virtual void SetA340Fit(int fit) = 0;
    virtual void SetA330Fit(int fit) = 0;
    virtual void SetA320Fit(int fit) = 0;
    virtual void SetKeyRecord(int side, McduKeyRecord* keys) = 0;

    // One step of the side: keys, page dispatch, screen.
    virtual void Update() = 0;

    virtual int GetCurrentPage() const = 0;
    virtual void SetCurrentPage(int page) = 0;
    virtual void ResetAllPages() = 0;
    virtual void ResetPageStates() = 0;
    virtual void ClearInitEntries() = 0;

    // Hooks of the pages.
    virtual void EndOfFlight() = 0;
    virtual void RestoreHistoryWinds() = 0;
    virtual void HoldUpdate() = 0;
    virtual void ClimbPresetSent() = 0;
    virtual void CruisePresetSent() = 0;

    virtual void PutScratchpad(const char* text) = 0;

    // Counters of pilot-defined waypoint names kept by the base page:
    // 0 lat/long, 1 place-bearing-distance, 2 place/distance, 3 intersection.
    static constexpr int kNameCounterCount = 4;
    virtual int GetNameCounter(int which) const = 0;
    virtual void SetNameCounter(int which, int value) = 0;
};
