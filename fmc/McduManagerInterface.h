#pragma once
// What the dual FMC calls on the page manager of one MCDU side. The MCDU
// framework implements it above this library; the owner of the dual FMC makes
// the two managers and hands them over.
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
    virtual void SetSecFmcSharedData(FmcSharedData* secondary) = 0;
    virtual bool InitialiseSecFltPlan(CRouteManager* route, CPerformanceManager* performance) = 0;
    virtual bool InitialiseMcduManager(GenericSimSharedMemory* record, CRouteManager* route,
                                       CPerformanceManager* performance, int side) = 0;
    // The last binding failure.
    virtual const char* GetErrorText() = 0;

    // Page family of the aircraft fit, and the side's key record.
    virtual void SetA340Fit(int fit) = 0;
    virtual void SetA330Fit(int fit) = 0;
    virtual void SetA320Fit(int fit) = 0;
    virtual void SetKeyRecord(int side, McduKeyRecord* keys) = 0;

    // One step of the side: keys, page dispatch, screen.
    virtual void Update() = 0;

    virtual int GetCurrentPageId() const = 0;
    virtual void SetCurrentPageId(int page) = 0;
    virtual void ResetPageId() = 0;
    virtual void ResetAllPages() = 0;
    // The state reset of the SEC pages 76 to 82, 90 and 95.
    virtual void ResetSecPages() = 0;
    virtual void ClearInitData() = 0;

    // Hooks of the pages.
    virtual void OnFlightDone() = 0;
    virtual void OnFlightDoneEnd() = 0;
    virtual void DeleteRta() = 0;
    virtual void ClearClimbPreselectedSpeed() = 0;
    virtual void ClearCruisePreselectedSpeed() = 0;

    virtual void SetScratchpadMessage(const char* text) = 0;

    // Counters of pilot-defined waypoint names kept by the base page:
    // 0 lat/long, 1 place-bearing-distance, 2 place/distance, 3 intersection.
    static constexpr int kNameCounterCount = 4;
    virtual int GetNameCounter(int which) const = 0;
    virtual void SetNameCounter(int which, int value) = 0;
};
