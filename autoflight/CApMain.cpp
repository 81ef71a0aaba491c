/*
 * Runs one autoflight channel: it owns the mode and law objects, links them through one shared
 * data block and steps them in a fixed order. Initialise() must come first, as Update() does
 * nothing before it. Each update then takes one of two paths according to the electrical state.
 * The powered path goes from inputs through engagement and mode logic to the axis commands, the
 * control laws and the displays; the unpowered path resets the interface and engagement and
 * removes the flight director bars. The remaining public calls mostly answer questions from the
 * block or hand FCU and FMA requests to the interface.
 */
#include "autoflight/CApMain.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-006 CApMain.cpp $Revision: 1.6 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-006 CApMain.h $Revision: 1.3 $";

// Registered once for the whole program, whichever channel registers first.
bool g_registered = false;

// Yaw gains by fit.
constexpr double kA330SideslipGain = -0.1;
constexpr double kA320SideslipGain = -2.0;
constexpr double kSideslipRateGain = 2.0;
constexpr double kRollOutYawGain = -0.35;

// The A320 power bytes of the channels (buses 5 and 3 of the A320 table).
constexpr int kA320ChannelBus[2] = {5, 3};

} // namespace

// The revision strings of the channel's other sources.
void RegisterApMainModesVersion();
void RegisterApMainAltitudeAlertVersion();
void RegisterApMainDebugPageVersion();

CApMain::CApMain()
{
    RegisterVersion();
    initialised = false;
}

CApMain::~CApMain() = default;

// The flag covers only the strings added here. The members are asked on each call, so twice for a
// channel that is constructed and then initialised.
void CApMain::RegisterVersion()
{
    if (!g_registered) {
        g_registered = true;
        AddRevision(kSourceRevision);
        AddRevision(kHeaderRevision);
        RegisterApMainModesVersion();
        RegisterApMainAltitudeAlertVersion();
        RegisterApMainDebugPageVersion();
    }
    CApBase* members[] = {&apInterface,   &engagement, &modeLogic,     &altHold, &headingSelect, &headingHold,
                          &verticalSpeed, &pitchLaw,   &rollLaw,       &yawLaw,  &altAcquire,    &levelChange,
                          &vnav,          &nav,        &srs,           &loc,     &glideSlope,    &flare,
                          &trackSelect,   &fpa,        &finalApproach, &rollOut, &yawBuildUp};
    for (CApBase* member : members) {
        member->RegisterVersion();
    }
}

void CApMain::Initialise(GenericSimSharedMemory* shared, int side)
{
    RegisterVersion();
    record = shared;
    // Held to 0 or 1 because it later indexes the two-entry bus table: -3 becomes 0 and 5 becomes
    // 1.
    channelSide = side < 0 ? 0 : (side > 1 ? 1 : side);
    electrical.SetUp(record, kFirstLoad + channelSide);

    // Filled before the SetUp() calls, so that members find each other through the block from the
    // start. These are addresses inside this object, so it must stay where it is in memory.
    APMemberTable& o = block.objects;
    o.apInterface = &apInterface;
    o.engagement = &engagement;
    o.modeLogic = &modeLogic;
    o.altHold = &altHold;
    o.headingSelect = &headingSelect;
    o.headingHold = &headingHold;
    o.verticalSpeed = &verticalSpeed;
    o.pitchLaw = &pitchLaw;
    o.rollLaw = &rollLaw;
    o.yawLaw = &yawLaw;
    o.altAcquire = &altAcquire;
    o.levelChange = &levelChange;
    o.vnav = &vnav;
    o.nav = &nav;
    o.srs = &srs;
    o.loc = &loc;
    o.glideSlope = &glideSlope;
    o.flare = &flare;
    o.trackSelect = &trackSelect;
    o.fpa = &fpa;
    o.finalApproach = &finalApproach;
    o.rollOut = &rollOut;

    CApBase* setUpOrder[] = {&apInterface,   &engagement, &pitchLaw,      &rollLaw,       &yawLaw,
                             &modeLogic,     &altHold,    &verticalSpeed, &headingSelect, &altAcquire,
                             &levelChange,   &vnav,       &nav,           &srs,           &loc,
                             &glideSlope,    &flare,      &headingHold,   &trackSelect,   &fpa,
                             &finalApproach, &rollOut,    &yawBuildUp};
    // Each member gets the same block and record here, before the member initialisations that
    // follow.
    for (CApBase* member : setUpOrder) {
        member->SetUp(&block, record, channelSide);
    }

    // A starting fit only. Since this and the yaw gains below are written on each Initialise(),
    // the real fit has to be given through SetAircraftType() afterwards.
    apInterface.SetAircraftType(8);
    apInterface.SetUpBuses();
    modeLogic.Reset();
    altHold.Initialise();
    altAcquire.Initialise();
    headingSelect.Initialise();
    levelChange.Initialise();
    verticalSpeed.Initialise();
    srs.Initialise();
    glideSlope.Initialise();
    loc.InitialiseLaw();
    headingHold.Initialise();
    nav.Initialise();
    trackSelect.Initialise();
    fpa.Initialise();
    finalApproach.Initialise();
    rollOut.InitialiseLaw();
    pitchLaw.SetModeGains(1);
    rollLaw.SetFitGain();
    yawLaw.Reset();
    engagement.Initialise();
    ResetAltitudeAlert();

    initialised = true;
    vnavState = CVnav::ChannelState{};
    for (double& term : block.debugTerms) {
        term = 0.0;
    }
    block.modeTarget = 0.0;
    block.modeActual = 0.0;
    block.modeProportional = 0.0;
    block.modeDamping = 0.0;
    block.modeIntegral = 0.0;
    block.modeCommand = 0.0;
    block.pitchProportionalTerm = 0.0;
    block.pitchIntegralTerm = 0.0;
    block.pitchRateTerm = 0.0;
    block.pitchDemandCopy = 0.0;
    yawGainA = kA330SideslipGain;
    yawGainB = kSideslipRateGain;
    block.expedite = false;
    block.altPushbutton = false;
    apPowerLossLatch = false;
}

// The interface gets the type first; the roll gain and level change are then set again for it.
// Types 7 to 9 take the A330 yaw gains and 10 to 13 the A320 ones. Any other type is treated as
// non-A320 for power and keeps the yaw gains it had.
void CApMain::SetAircraftType(int type)
{
    apInterface.SetAircraftType(type);
    rollLaw.SetFitGain();
    levelChange.Initialise();
    if (type >= 7 && type <= 9) {
        a320Channel = false;
        yawGainA = kA330SideslipGain;
        yawGainB = kSideslipRateGain;
        yawGainC = kRollOutYawGain;
    } else if (type >= 10 && type <= 13) {
        a320Channel = true;
        yawGainA = kA320SideslipGain;
        yawGainB = kSideslipRateGain;
        yawGainC = kRollOutYawGain;
    } else {
        a320Channel = false;
    }
}

bool CApMain::ElectricalState()
{
    if (record == nullptr) {
        return false;
    }
    if (a320Channel) {
        // Side 0 depends on bus 5 and side 1 on bus 3; the other fits use the electrical load set
        // up in Initialise().
        return record->systemDisplay.electricalBusesA320[kA320ChannelBus[channelSide]].powered != 0;
    }
    return electrical.UpdatePower();
}

void CApMain::Update(double dt)
{
    // Stored before the early return, so the block holds the current step length even while the
    // simulation is frozen.
    block.deltaTime = dt;
    if (!initialised || record == nullptr || record->requests.frozen != 0) {
        return;
    }
    if (apInterface.IsPowered(ElectricalState())) {
        PoweredModel(dt);
    } else {
        UnpoweredModel(dt);
    }
}

// Each stage uses results of the one before: inputs, engagement, modes, commands, laws. All three
// axis commands are formed before the first law runs.
void CApMain::PoweredModel(double dt)
{
    if (apPowerLossLatch) {
        // A latch set at power loss survives the return of power and falls only once the autopilot
        // is engaged again. It sees the engagement state from before this step's
        // engagement.Update().
        apPowerLossLatch = !block.apEngaged;
    }
    block.deltaTime = dt;
    apInterface.ReadInputs();
    engagement.Update();
    modeLogic.Update();
    const double pitchCommand = PitchModeCommand();
    const double rollCommand = RollModeCommand();
    const double yawCommand = YawCommand(dt);
    pitchLaw.Update(pitchCommand, dt);
    rollLaw.Update(rollCommand, dt);
    yawLaw.Update(yawCommand, dt);
    // Comes before WriteOutputs(), which copies the altitude alert flag to the display.
    AltitudeAlert();
    apInterface.WriteOutputs();
}

void CApMain::UnpoweredModel(double dt)
{
    // Tested before engagement.Reset(), while the block still tells whether the autopilot was
    // engaged when power went.
    if (block.apEngaged) {
        apPowerLossLatch = true;
    }
    apInterface.Reset();
    engagement.Reset();
    block.rollCommand = 0.0;
    block.fdRollBar = kBarRemoved;
    block.pitchDemand = 0.0;
    block.fdPitchBar = kBarRemoved;
    block.deltaTime = dt;
    // Inputs are still read without power, but no law runs and WriteOutputs() is not called.
    apInterface.ReadInputs();
}

bool CApMain::IsHealthy()
{
    // Without power the engagement is not asked. On non-A320 fits this query also runs
    // electrical.UpdatePower().
    return ElectricalState() && engagement.IsHealthy();
}

bool CApMain::IsTrkFpaSelected() const
{
    return record != nullptr && record->autoflight.trkFpaSelected != 0;
}

// Take-off and go-around count as climb whatever the level change object says. Level change, flown
// directly or as the VNAV sub-mode, follows its climb direction.
bool CApMain::IsClimbThrustMode() const
{
    const int pitch = block.activePitchMode;
    if (pitch == CApMode::kPitchTakeOff || pitch == CApMode::kPitchGoAround) {
        return true;
    }
    if (pitch == CApMode::kPitchLevelChange ||
        (pitch == CApMode::kPitchVnav && block.vnavSubMode == CVnav::LevelChangeSubMode)) {
        return levelChange.IsClimb();
    }
    return false;
}

// The opposite answer for the same level change cases. In other modes, such as vertical speed,
// both this and IsClimbThrustMode() are false, so one cannot be derived from the other.
bool CApMain::IsIdleThrustMode() const
{
    const int pitch = block.activePitchMode;
    if (pitch == CApMode::kPitchLevelChange ||
        (pitch == CApMode::kPitchVnav && block.vnavSubMode == CVnav::LevelChangeSubMode)) {
        return !levelChange.IsClimb();
    }
    return false;
}

bool CApMain::IsNavMode() const
{
    return block.activeRollMode == CApMode::kRollNav;
}

// The position of each value is the contract with the reader of the array. C++ does not check the
// array size in a parameter, so the caller must supply room for all the values.
void CApMain::GetLawMonitor(double out[kLawMonitorCount]) const
{
    out[0] = block.outerErrorTerm;
    out[1] = block.pitchIntegratorCopy;
    out[2] = block.outerDampingTerm;
    out[3] = block.outerDifference;
    out[4] = block.outerCommand;
    out[5] = block.holdAltitude;
    out[6] = block.holdActualAltitude;
}

void CApMain::SetFmaSource(int code)
{
    apInterface.SetFmaSource(code);
}

void CApMain::RequestAllWindows()
{
    apInterface.RequestAllWindows();
}

void CApMain::SetManPitchTrimOnly(bool on)
{
    apInterface.SetManPitchTrimOnly(on);
}

void CApMain::SetUseManPitchTrim(bool on)
{
    apInterface.SetUseManPitchTrim(on);
}

bool CApMain::IsSpeedExcursionPredicted()
{
    return apInterface.IsSpeedExcursionPredicted(IsTrkFpaSelected());
}

bool CApMain::SaveFcuData(SettingsFileClass* file)
{
    return apInterface.SaveFcuData(file);
}

bool CApMain::RestoreFcuData(SettingsFileClass* file)
{
    return apInterface.RestoreFcuData(file);
}

bool CApMain::ApplyFcuData(const FcuScenario& fcu)
{
    return apInterface.ApplyFcuData(fcu);
}
