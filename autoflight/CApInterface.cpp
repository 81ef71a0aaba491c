/*
 * Sets up one channel's interface and returns it to its starting state. SetAircraftType picks the
 * A330 or A320 panel blocks inside the shared record along with the speed limits, and SetUpBuses
 * lays four bus views over the same record. The input step works through these bindings and takes
 * a missing panel as released knobs and a missing bus as invalid data. Reset clears the step
 * memories but keeps the fit, the bindings and the buses. The limits sit in one variable for the
 * whole program.
 */
#include "autoflight/CApInterface.h"

#include "autoflight/APDataBlock.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 ZZ-AUTOFLIGHT-004 CApInterface.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ZZ-AUTOFLIGHT-004 CApInterface.h $Revision: 1.1 $";
const char kInputsRevision[] = "%Z% KW-P-0001-02 ZZ-AUTOFLIGHT-004 CApInterfaceInputs.cpp $Revision: 1.1 $";
const char kOutputsRevision[] = "%Z% KW-P-0001-02 ZZ-AUTOFLIGHT-005 CApInterfaceOutputs.cpp $Revision: 1.1 $";

constexpr int kWashoutFilter = 2;

// The speed limits of the fit, shared by both channels.
struct SpeedLimits
{
    double vmo;
    double mmo;
    double pitchUp;
    double pitchDown;
};
constexpr SpeedLimits kA330Limits{330.0 * Units::kKnotLegacy, 0.86, 30.0, -30.0};
constexpr SpeedLimits kA320Limits{350.0 * Units::kKnotLegacy, 0.82, 25.0, -12.0};
// The A330 values hold until a first type is set; types 5 and 6 leave the variable as it was.
SpeedLimits g_limits = kA330Limits;

void ClearDetector(KW_Remember& detector)
{
    // The order matters: Remember stores the level just set, so the memory is left at false.
    detector.SetBool(false);
    detector.Remember();
}

} // namespace

CApInterface::CApInterface()
    : CApBase(kSourceRevision, kHeaderRevision), speedTrendFilter(kWashoutFilter, 1.0, 1.0)
{
    speedTrendFilter.Reset(0.0);
    // fmsRequestDetector is cleared here but not in Reset, so its memory carries over a reset.
    for (KW_Remember* d : {&vsPushDetector, &vsPullDetector, &altPullDetector, &altPushDetector,
                           &hdgPushDetector, &hdgPullDetector, &spdPullDetector, &speedResyncDetector,
                           &ownIrsHeadingDetector, &fmsRequestDetector, &expediteDetector}) {
        ClearDetector(*d);
    }
    Reset();
}

CApInterface::~CApInterface() = default;

void CApInterface::RegisterVersion()
{
    RegisterRevisionOnce(kSourceRevision);
    RegisterRevisionOnce(kHeaderRevision);
    RegisterRevisionOnce(kInputsRevision);
    RegisterRevisionOnce(kOutputsRevision);
}

void CApInterface::SetAircraftType(int type)
{
    if (type == 5 || type == 6) {
        a320Fit = false;
        fcuPanel = nullptr;
        fcuWindows = nullptr;
        airDataSwitchBound = false;
        trueReference = nullptr;
        return;
    }
    const bool a330 = type >= 7 && type <= 9;
    const bool a320 = type >= 10 && type <= 13;
    if (!a330 && !a320) {
        return;
    }
    a320Fit = a320;
    g_limits = a320 ? kA320Limits : kA330Limits;
    // Without a record the fit and the limits still change but the bindings stay as they are, so
    // the record has to be attached before this call for the knobs to be read.
    if (sharedRecord != nullptr) {
        GenericSimSharedMemory& r = *sharedRecord;
        fcuPanel = a320 ? &r.a320Cockpit.fcuInput : &r.panels.fcuInput;
        fcuWindows = a320 ? &r.a320Cockpit.fcuLamps : &r.panels.fcuLamps;
        trueReference = a320 ? &r.a320Cockpit.a320TrueReference : &r.mcduFms.trueReference;
        airDataSwitchBound = true;
    }
    if (dataBlock != nullptr) {
        dataBlock->a320Fit = a320;
    }
}

int CApInterface::ReadAirDataSelector() const
{
    // 0 matches neither selector position that ReadInputs tests, so each side then stays on its
    // own air-data slot.
    if (!airDataSwitchBound || sharedRecord == nullptr) {
        return 0;
    }
    return a320Fit ? sharedRecord->a320Cockpit.airDataSourceSelector
                   : sharedRecord->panels.airDataSourceSelector;
}

void CApInterface::SetUpBuses()
{
    // bus1 stands for all four: once it exists no view is rebuilt, and a later call just clears
    // the synchronisation state.
    if (sharedRecord != nullptr && !bus1) {
        bus1 = std::make_unique<KWP0001_02_ArincBus>(1, &sharedRecord->buses[0]);
        bus2 = std::make_unique<KWP0001_02_ArincBus>(2, &sharedRecord->buses[1]);
        bus3 = std::make_unique<KWP0001_02_ArincBus>(3, &sharedRecord->buses[2]);
        bus4 = std::make_unique<KWP0001_02_ArincBus>(4, &sharedRecord->buses[3]);
    }
    ClearDetector(ownIrsHeadingDetector);
    syncHoldCount = -1;
    lastHeadingTarget = 0.0;
    presetTimer = 0.0;
    expediteAge = 0;
    lastVerticalTarget = 0.0;
    preselectionCount = 0;
    lastNavEngaged = false;
    suppressionLatch = false;
}

bool CApInterface::IsPowered(bool electricalPower) const
{
    if (!a320Fit) {
        return electricalPower;
    }
    if (sharedRecord == nullptr) {
        return false;
    }
    // DC bus 7 feeds side 0, bus 3 side 1.
    const int bus = side == 0 ? 7 : 3;
    return sharedRecord->systemDisplay.electricalBusesA320[bus].powered != 0;
}

void CApInterface::Reset()
{
    ClearDetector(ownIrsHeadingDetector);
    syncHoldCount = -1;
    // With 0 as the last target, a selected heading of 250 counts as a knob turn in the next step.
    // On the ground with a valid heading, the cleared IRS detector then rewrites the window, and
    // the hold that follows cancels this false preselection.
    lastHeadingTarget = 0.0;
    presetTimer = 0.0;
    expediteAge = 0;
    timeOnGround = 0.0;
    verticalBoxTimer = 0.0;
    lateralBoxTimer = 0.0;
    for (KW_Remember* d :
         {&vsPushDetector, &vsPullDetector, &altPullDetector, &altPushDetector, &hdgPushDetector,
          &hdgPullDetector, &spdPullDetector, &speedResyncDetector, &expediteDetector}) {
        ClearDetector(*d);
    }
    managedAltitudeSelected = false;
    flashBit = false;
    flashCounter = 0;
    useManPitchTrim = false;
    lastVerticalTarget = 0.0;
    preselectionCount = 0;
    lastNavEngaged = false;
    suppressionLatch = false;
    ClearWindowRequests();
}

double CApInterface::GetVmo()
{
    return g_limits.vmo;
}

double CApInterface::GetMmo()
{
    return g_limits.mmo;
}

double CApInterface::GetPitchUpLimit()
{
    return g_limits.pitchUp;
}

double CApInterface::GetPitchDownLimit()
{
    return g_limits.pitchDown;
}
