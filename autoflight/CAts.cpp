/*
 * Runs the autothrust step by step on one data block that its parts share. Each step first settles
 * the engine gains, the debug page and the inoperative entry, then stops if the simulation is
 * frozen or power is missing. Otherwise the order is fixed: inputs go into the block, then
 * engagement and mode are updated, the law of that mode sets the lever rate, and the interface
 * writes the results out. Each stage works on what the earlier ones have just stored.
 */
#include "autoflight/CAts.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 Ats.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 Ats.h $Revision: 1.1 $";

using D = AtsDataBlock;

// Speed-law gains and lever rates by engine type.
struct EngineGains
{
    double n1DampingGain;
    double kerr;
    double kdmp;
    double kfwd;
    double fullThrustRate; // lever units per second
};

constexpr EngineGains kTrentGains = {0.11, 0.75, 7.0, 2.5, 5.0};   // 0 RR_TRENT_700, 2 PW_4000
constexpr EngineGains kDefaultGains = {0.35, 0.75, 7.0, 2.5, 5.0}; // 1 GE_CF6, 3 GENERIC, others
constexpr EngineGains kV2500Gains = {1.0, 0.7, 8.5, 2.5, 10.0};    // 4 IAE_V2500
constexpr EngineGains kCfm56Gains = {1.0, 0.75, 5.0, 2.5, 5.0};    // 5 GE_CFM56, 6 PW6000

// Unlisted types fall back to the defaults, so types 1, 3 and 9 give an N1 damping gain of 0.35,
// while type 2 shares the 0.11 of type 0. The returned reference stays valid because the sets are
// constants of this namespace.
const EngineGains& GainsOf(int engineType)
{
    switch (engineType) {
    case 0:
    case 2:
        return kTrentGains;
    case 4:
        return kV2500Gains;
    case 5:
    case 6:
        return kCfm56Gains;
    default:
        return kDefaultGains;
    }
}

constexpr int kLineSize = 24; // each page line holds at most 23 characters and its terminator

// The debug page's texts of the mode, lever detent and disconnection cause (trailing blanks kept).
const char* ModeText(int mode)
{
    // The order must follow the mode constants, because a text is picked by its distance from
    // kModeSpeed; a new mode needs its text at the matching place.
    static const char* const kTexts[] = {
        "MODE ==> SPEED",       "MODE ==> MACH   ",       "MODE ==> TO_MODE   ", "MODE ==> MCT  ",
        "MODE ==> FLEX",        "MODE ==> CL  ",          "MODE ==> ARMED ",     "MODE ==> NOT_ENGAGED",
        "MODE ==> TO_LOCKOUT ", "MODE ==> ALPHA_LOCKOUT", "MODE ==> IIDLE  ",    "MODE ==> THRUST_LOCK",
        "MODE ==> ALPHA_PROT ",
    };
    return mode >= D::kModeSpeed && mode <= D::kModeAlphaProt ? kTexts[mode - D::kModeSpeed]
                                                              : "MODE ==> UNKNOWN ";
}

const char* DetentText(int detent)
{
    static const char* const kTexts[] = {"DETENT MAX REV",      "DETENT REV IDLE", "DETENT IDLE",
                                         "DETENT ACTIVE RANGE", "DETENT MCT",      "DETENT TOGA"};
    return detent >= D::kDetentMaxReverse && detent <= D::kDetentToga ? kTexts[detent] : "DETENT UNKNOWN ";
}

const char* CauseText(int cause)
{
    // Some texts are longer than a page line: THRUST LEVER DISC SW PRESSED has 28 characters and
    // shows as THRUST LEVER DISC SW PR.
    static const char* const kTexts[] = {"FCU A/THR SW PRESSED",      "THRUST LEVER DISC SW PRESSED",
                                         "A/THR INTERNAL FAULT",      "THRUST LEVERS IN REVERSE",
                                         "THRUST LEVERS SET TO IDLE", "A/THR EXTERNAL SIG FAULT",
                                         "THRUST LEVERS SET > CL",    "ENGINE RUNNING ON GROUND"};
    return cause >= D::kCauseFcuButton && cause <= D::kCauseEnginesOnGround ? kTexts[cause]
                                                                            : "UNKNOWN REASON";
}

} // namespace

CAts::CAts(GenericSimSharedMemory* record) : m_record(record), m_inop(record), m_message(record, kMessageSlot)
{
    m_power.SetUp(record, kElectricalLoad);
    m_message.Report("CAts::CAts", "Instansaited ATS Model KW-P-0001-02-7600");
    m_interface.SetUp(&m_data, record);
    m_engagement.SetUp(&m_data, record);
    m_modeLogic.SetUp(&m_data);
    m_speedLaw.SetUp(&m_data, record);
    m_thrustLaw.SetUp(&m_data);
    m_engagement.SetState(D::kStateOff);
    m_data.previousEngagementState = D::kStateOff;
    m_interface.SetUpBuses();
    m_speedLaw.Reset();
    SetAircraftType(kDefaultAircraftType);
    m_detentMemory.SetInt(-1);
    m_modeMemory.SetInt(-1);
}

CAts::~CAts() = default;

void CAts::SetAircraftType(int type)
{
    m_interface.SetAircraftType(type);
}

void CAts::SetMessageSink(char* area)
{
    m_messageCarrier.SetMessageSink(area);
}

bool CAts::IsPowered()
{
    // An A320 fit takes its power state from the interface; the electrical load set up in the
    // constructor counts only for the other fits.
    if (m_interface.IsA320Fit())
        return m_interface.IsA320Powered();
    return m_power.UpdatePower();
}

void CAts::RegisterVersion()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    CAtBase::RegisterClassVersion();
    m_interface.RegisterVersion();
    m_engagement.RegisterVersion();
    m_modeLogic.RegisterVersion();
    m_speedLaw.RegisterVersion();
    m_thrustLaw.RegisterVersion();
}

void CAts::Update(double dt)
{
    if (!m_record)
        return;
    // These three calls come before the freeze and power tests, so a new engine type, a page
    // selection and the inoperative entry take effect even while the simulation is frozen. The
    // page therefore shows the mode and lever values left by an earlier step.
    SetEngineGains();
    WriteDebugPage();
    UpdateInopEntry();
    if (m_record->requests.frozen)
        return;
    if (!IsPowered()) {
        Unpowered();
        return;
    }
    // Unpowered sets this back to zero, so it measures the time since power last came on, not
    // counting frozen steps.
    m_data.poweredTime += dt;
    m_data.deltaTime = dt;
    m_data.slowFlash = m_record->blink.slow != 0;
    m_data.fastFlash = m_record->blink.fast != 0;

    m_interface.ReadInputs();
    m_engagement.Update();
    // The mode has to be stored before RunLaw, which chooses the law from it, and after the
    // engagement update, so that both belong to the same step.
    m_data.mode = m_modeLogic.Update();
    m_modeMemory.SetInt(m_data.mode);
    RunLaw();
    // A mode change restarts the timer at 10 s, and the subtraction below takes off the same step
    // at once: with a step of 0.05 s it ends at 9.95 s. Without a change it runs on below zero, as
    // nothing here stops it.
    if (m_modeMemory.ChangedAndRemember())
        m_data.modeBoxTimer = kModeBoxTime;
    m_data.modeBoxTimer -= m_data.deltaTime;
    m_interface.WriteOutputs();
    ReportDetentChange();
    m_record->autoflight.athrTogaLock = m_data.mode == D::kModeTogaLockout;
    m_record->autoflight.athrAlphaFloor = m_data.mode == D::kModeAlphaProt;
}

void CAts::SetEngineGains()
{
    const int engineType = m_record->options.engineType;
    // The gains are written only when the type changes, so other values put into the record's
    // options in between stay in force. The flag is needed because the remembered type starts at
    // 0, which is also a real type: without it an aircraft that stays at type 0 would not get its
    // gains.
    if (m_engineTypeApplied && engineType == m_appliedEngineType)
        return;
    const EngineGains& g = GainsOf(engineType);
    m_data.n1DampingGain = g.n1DampingGain;
    m_data.fullThrustRate = g.fullThrustRate;
    OptionsArea& o = m_record->options;
    o.athrSpeedErrorGain = g.kerr;
    o.athrSpeedDampingGain = g.kdmp;
    o.athrPitchFeedForwardGain = g.kfwd;
    m_appliedEngineType = engineType;
    m_engineTypeApplied = true;
}

void CAts::UpdateInopEntry()
{
    if (IsPowered() && m_engagement.IsAvailable())
        m_inop.Remove(kInopId);
    else
        m_inop.Add("A/THR", kInopId);
}

void CAts::Unpowered()
{
    m_data.poweredTime = 0.0;
    m_engagement.SetState(D::kStateOff);
    // The lock is cleared along with the state, so one set before the power loss does not outlast
    // it.
    m_engagement.ClearDisconnectLock();
    // An A/THR without power shows off and no longer drives the levers.
    m_interface.WriteUnpoweredOutputs();
}

void CAts::RunLaw()
{
    // The speed law is reset in the thrust, armed and disengaged modes, so that it starts afresh
    // when a speed or Mach mode returns. Thrust lock is the exception and leaves the law's state
    // alone.
    switch (m_data.mode) {
    case D::kModeSpeed:
    case D::kModeMach:
        if (m_data.a320Fit)
            m_speedLaw.SpeedLawA320();
        else
            m_speedLaw.SpeedLaw();
        m_data.leverRateCommand = m_data.speedLawRate;
        break;
    case D::kModeTakeOff:
    case D::kModeMct:
    case D::kModeFlex:
    case D::kModeClimb:
        m_speedLaw.Reset();
        m_thrustLaw.ClimbRate();
        m_data.leverRateCommand = m_data.thrustLawRate;
        break;
    case D::kModeArmed:
    case D::kModeNotEngaged:
        // The command keeps the value of the last step in which a law ran.
        m_speedLaw.Reset();
        break;
    case D::kModeTogaLockout:
    case D::kModeAlphaLockout:
    case D::kModeAlphaProt:
        m_speedLaw.Reset();
        m_thrustLaw.FullRate();
        m_data.leverRateCommand = m_data.thrustLawRate;
        break;
    case D::kModeIdle:
        m_speedLaw.Reset();
        m_thrustLaw.IdleRate();
        m_data.leverRateCommand = m_data.thrustLawRate;
        break;
    case D::kModeThrustLock:
        // The lever box integrates this rate, so zero leaves the levers where they are.
        m_data.leverRateCommand = 0.0;
        break;
    default:
        break;
    }
}

const char* CAts::DetentName(int detent)
{
    static const char* const kNames[] = {"Rev Full", "Rev Idle", "Idle    ",
                                         "Active R", "MCT     ", "TOGA    "};
    return detent >= 0 && detent <= D::kDetentToga ? kNames[detent] : nullptr;
}

void CAts::ReportDetentChange()
{
    m_detentMemory.SetInt(m_data.leverDetent[0]);
    if (!m_detentMemory.ChangedAndRemember())
        return;
    // The change has already been remembered here, so a detent outside 0 to 5 passes without a
    // message and is not tried again on the next step.
    if (const char* name = DetentName(m_data.leverDetent[0]))
        m_message.Report("ATS TLA Detent ", name);
}

void CAts::WriteDebugPage()
{
    OptionsArea& o = m_record->options;
    if (o.dataScreenPage != kDebugPage)
        return;
    auto& lines = o.dataScreenLines;
    BoundedCopy(lines[0], "      AUTO THROTTLE  ", kLineSize);
    WriteStatusLines(lines, m_data.mode, m_data.leverDetent[0], m_data.disconnectCause);
    // The correction goes into the record itself, so a selection of 11 or -1 becomes sub-page 0
    // for later steps too.
    if (o.dataScreenSubPage < 0 || o.dataScreenSubPage > kDebugLastSubPage)
        o.dataScreenSubPage = 0;
    switch (o.dataScreenSubPage) {
    case 0:
        BoundedCopy(lines[1], "Speed Mode Debug", kLineSize);
        WriteSpeedLawLines();
        break;
    case 1:
        BoundedCopy(lines[1], "Mach Mode Debug", kLineSize);
        WriteSpeedLawLines();
        break;
    default:
        BoundedFormat(lines[3], kLineSize, "%d", o.dataScreenSubPage);
        break;
    }
}

void CAts::WriteStatusLines(char (&lines)[20][24], int mode, int detent, int cause)
{
    BoundedCopy(lines[1], ModeText(mode), kLineSize);
    BoundedCopy(lines[2], DetentText(detent), kLineSize);
    BoundedCopy(lines[3], CauseText(cause), kLineSize);
}

void CAts::WriteSpeedLawLines()
{
    // Zeroed first, so that a value the law does not fill in prints as +0.000.
    CAtSpd::DebugData d = {};
    m_speedLaw.GetDebugData(&d, static_cast<int>(sizeof d));
    const ThrottleBoxOut* levers = m_record->aircraftState.throttleBoxOut;
    const double meanLeverAngle = (levers[0].leverAngle + levers[1].leverAngle) / 2.0;
    auto& lines = m_record->options.dataScreenLines;
    // The format shows the sign of positive values too and pads to seven characters, so 2.5 prints
    // as +2.500 after one blank.
    BoundedFormat(lines[2], kLineSize, "TGT...%+7.3f", d.target);
    BoundedFormat(lines[3], kLineSize, "CAS/MACH... %+7.3f", d.actual);
    BoundedFormat(lines[4], kLineSize, "ERR...%+7.3f", d.errorTerm);
    BoundedFormat(lines[5], kLineSize, "DMP...%+7.3f", d.dampingTerm);
    BoundedFormat(lines[6], kLineSize, "N1 DMP...%+7.3f", d.n1DampingTerm);
    BoundedFormat(lines[7], kLineSize, "FWD...%+7.3f", d.feedForwardTerm);
    BoundedFormat(lines[9], kLineSize, "CMD...%+7.3f", d.command);
    BoundedFormat(lines[10], kLineSize, "TLA...%+7.3f", meanLeverAngle);
}
