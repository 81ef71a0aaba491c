/*
 * Steps three linked flight-phase decisions from the shared record and writes the results back to
 * it. Each update first advances the ground, air and engine timers, then applies a pending
 * reposition, then decides the general, FMGS and ECAM phases in that order, and last refreshes the
 * data screen page. The phase words in the record are themselves the state: each decision starts
 * from the word it finds there, so a phase set from outside is the starting point of the next
 * update. The FMGS decision reads the general phase just written, and both it and the ECAM
 * decision use the conditions evaluated for the general one. Without a record, an update does
 * nothing.
 */
#include "app/CPhaseOfFlight.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <iterator>

namespace {
const char kSourceRevision[] = "%Z% KW-P-0001-02 ZZ-APP-001 CPhaseOfFlight.cpp $Revision: 1.6 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ZZ-APP-001 CPhaseOfFlight.h $Revision: 1.3 $";

// Indexed by the phase number. The general phases start at 1, so entry 0 is only a filler that the
// range check in GetGeneralPhaseName keeps out of reach.
const char* const kGeneralNames[] = {
    nullptr,        " PARKED     ", " TAXI       ", " TAKEOFF    ", " INIT_CLIMB ", " CLIMB      ",
    " CRUISE     ", " DESCENT    ", " APPROACH   ", " LANDING    ", " ROLL_OUT   ",
};
const char kGeneralUnknown[] = " UNKNOWN    ";

const char* const kFmgsNames[] = {
    " UNDETERMINED ", " PREFLIGHT    ", " TAKEOFF      ", " CLIMB        ", " CRUISE       ",
    " DESCENT      ", " APPROACH     ", " GO_ARROUND   ", " DONE         ",
};
const char kFmgsUnknown[] = " Default      ";

const char* const kEcamNames[] = {
    nullptr,      " PARKED   ", " TAXI     ", " TAKEOFF  ", " 80 KNOTS ", " LIFT OFF ",
    " AIRBORNE ", " LANDING  ", " TOUCHDOWN", " FLT END  ", " SHUT DOWN", " AT GATE  ",
};
const char kEcamUnknown[] = " UNKNOWN  ";

const char kFmgsLogPrefix[] = "<POF>CPhaseOfFlight::DeterminePhaseOfFlightForFmgs ";

constexpr double kLongTime = 30.0;           // s on the ground or in the air
constexpr double kEngineUpN1 = 18.0;         // % N1 of a running engine
constexpr double kEngineSettleTime = 10.0;   // s above that N1
constexpr double kTaxiSpeedLimit = 50.0 * Units::kKnotLegacy;
constexpr double kTakeOffLever = 80.0;       // % lever travel
constexpr double kFlapExtended = 1.0;        // surface position
constexpr double kFlyingHeight = 20.0;       // m above the terrain
constexpr double kLevelRate = 1.0;           // m/s
constexpr double kCruiseAltitude = 5000.0;   // m
constexpr double kDescentRate = 2.0;         // m/s downwards
constexpr double kLandingHeight = 500.0;     // m
constexpr double kRollOutSpeed = 10.0;       // m/s
constexpr double kEightyKnots = 41.15565;    // m/s
constexpr double kLiftOffTime = 120.0;       // s in the air
constexpr double kEcamHighHeight = 457.2;    // m, 1500 ft
// About 244 m. The gap up to kEcamHighHeight keeps the ECAM phase from flipping between airborne
// and landing around a single height.
constexpr double kEcamLowHeight = 800.0 * Units::kFoot;
constexpr double kShutDownTime = 360.0;      // s on the ground
constexpr int kTogaDetent = 5;
constexpr int kTakeOffPitchMode = 9;
constexpr int kPageLineSize = 24;

char Flag(bool value)
{
    return value ? 'T' : 'F';
}
} // namespace

void CPhaseOfFlight::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "CPhaseOfFlight", {kSourceRevision, kHeaderRevision});
}

CPhaseOfFlight::CPhaseOfFlight() = default;

// The FMGS word is left as it is found in the record; only the general and ECAM words are reset.
CPhaseOfFlight::CPhaseOfFlight(GenericSimSharedMemory* record) : m_record(record)
{
    if (m_record != nullptr) {
        m_record->autoflight.generalFlightPhase = kParked;
        m_record->autoflight.ecamFlightPhase = kEcamParked;
    }
}

// All three name getters share this one buffer, so two names fetched for the same format call
// would both print the later one.
const char* CPhaseOfFlight::CopyName(const char* name)
{
    BoundedCopy(m_name, name, kNameSize);
    return m_name;
}

const char* CPhaseOfFlight::GetGeneralPhaseName(int phase)
{
    return CopyName(phase >= kParked && phase <= kRollOut ? kGeneralNames[phase] : kGeneralUnknown);
}

const char* CPhaseOfFlight::GetFmgsPhaseName(int phase)
{
    return CopyName(phase >= kFmgsUndetermined && phase <= kFmgsDone ? kFmgsNames[phase] : kFmgsUnknown);
}

const char* CPhaseOfFlight::GetEcamPhaseName(int phase)
{
    return CopyName(phase >= kEcamParked && phase <= kEcamAtGate ? kEcamNames[phase] : kEcamUnknown);
}

// m_lastFmgsPhase is not touched here, so the next update still sees the change and logs the phase
// it ends in.
void CPhaseOfFlight::SetPhaseOfFlightForFmgs(int phase)
{
    if (m_record == nullptr) {
        return;
    }
    m_record->autoflight.fmgsFlightPhase = phase;
    m_log.WriteFormatted("<POF>CPhaseOfFlight::SetPhaseOfFlightForFmgs set to %s ", GetFmgsPhaseName(phase));
}

void CPhaseOfFlight::SetPhaseOfFlightForEcam(int phase)
{
    if (m_record == nullptr) {
        return;
    }
    m_record->autoflight.ecamFlightPhase = phase;
    m_log.WriteLine("<POF>CPhaseOfFlight::SetPhaseOfFlightForEcam called");
}

void CPhaseOfFlight::SetFlightPhaseWord(int phase)
{
    if (m_record != nullptr) {
        m_record->autoflight.generalFlightPhase = phase;
    }
}

// Drops the memory of the previous general phase, so descent, approach and roll-out cannot follow
// from it in the next update. The ECAM height latch is separate and stays.
void CPhaseOfFlight::ClearLatches()
{
    m_cruiseLatch = false;
    m_descentLatch = false;
    m_landingLatch = false;
}

void CPhaseOfFlight::Update(double dt)
{
    if (m_record == nullptr) {
        return;
    }
    const AircraftStateArea& state = m_record->aircraftState;

    // Ground and air time follow the on-ground condition of the previous update.
    if (m_onGround) {
        // The flag starts as false, so the very first update counts its dt as air time even when
        // the aircraft stands on its wheels.
        m_groundTime += dt;
        m_airTime = 0.0;
    } else {
        m_groundTime = 0.0;
        m_airTime += dt;
    }
    m_longOnGround = m_groundTime > kLongTime;
    m_longInAir = m_airTime > kLongTime;

    m_rawOnGround = state.weightOnWheels1 != 0 && state.weightOnWheels2 != 0;

    const double n1Engine1 = state.engine1N1;
    const double n1Engine2 = state.engine2N1;
    const bool engine1Up = state.engine1Running != 0 && n1Engine1 > kEngineUpN1;
    const bool engine2Up = state.engine2Running != 0 && n1Engine2 > kEngineUpN1;
    // This timer runs while at least one engine is up, so a change from one engine to the other
    // does not restart it. Once neither is up, it falls to zero at once.
    m_oneEngineTime = (engine1Up || engine2Up) ? m_oneEngineTime + dt : 0.0;
    m_twoEngineTime = (engine1Up && engine2Up) ? m_twoEngineTime + dt : 0.0;
    // The limit must be exceeded: with dt = 0.5, twenty updates give 10.0 s and are not enough,
    // and the twenty-first sets the flag. This keeps a short N1 peak during a start from counting
    // as a running engine.
    m_engineRunning = m_oneEngineTime > kEngineSettleTime;
    m_bothEnginesRunning = m_twoEngineTime > kEngineSettleTime;

    // The reposition comes first so that its phases are the starting point of the decisions below.
    // The general phase has to precede the FMGS phase, which reads it.
    HandleReposition();
    DetermineGeneralPhase();
    DeterminePhaseOfFlightForFmgs();
    DeterminePhaseOfFlightForEcam();
    UpdateDataPage();
}

void CPhaseOfFlight::HandleReposition()
{
    if (m_record->requests.repositionPending == 0) {
        // The request is acted on once per rise of the pending flag. Only when the flag is back at
        // zero is the next request accepted; without this, the phases would be forced again at
        // each update while it stays set.
        m_repositionHandled = false;
        return;
    }
    if (m_repositionHandled) {
        return;
    }
    struct RepositionPhases
    {
        int general;
        int fmgs;
        int ecam;
    };
    // The row number is the request's code: code 4, for example, sets cruise in the general and
    // FMGS phases and airborne in the ECAM phase.
    static constexpr RepositionPhases kByCode[] = {
        {kTaxi, kFmgsPreflight, kEcamTaxi},        {kParked, kFmgsPreflight, kEcamParked},
        {kClimb, kFmgsClimb, kEcamAirborne},       {kParked, kFmgsPreflight, kEcamParked},
        {kCruise, kFmgsCruise, kEcamAirborne},     {kDescent, kFmgsDescent, kEcamAirborne},
        {kApproach, kFmgsApproach, kEcamAirborne},
    };
    const std::int32_t code = m_record->requests.repositionPhase;
    if (code >= 0 && code < static_cast<std::int32_t>(std::size(kByCode))) {
        SetFlightPhaseWord(kByCode[code].general);
        SetPhaseOfFlightForFmgs(kByCode[code].fmgs);
        SetPhaseOfFlightForEcam(kByCode[code].ecam);
    }
    // A code outside the table changes no phase but is still marked as handled.
    m_repositionHandled = true;
}

// Takes one snapshot of the record's inputs for the decisions that follow, so the general and ECAM
// phases judge the same values. It has to run before them in each update.
void CPhaseOfFlight::EvaluateConditions()
{
    const AircraftStateArea& state = m_record->aircraftState;
    const PilotInputArea& inputs = m_record->pilotInputs;

    // Set only now, after Update has advanced its timers, which is why those lag by one update.
    m_onGround = m_rawOnGround;
    // One running engine is enough here; the ECAM phase asks for both where it matters.
    m_enginesRunning = m_engineRunning;
    m_parkingBrake = m_record->panels.parkingBrakeSet != 0;

    m_height = state.heightAboveTerrain;
    m_altitude = state.altitude;
    m_speed = state.trueAirspeed;
    m_verticalVelocityDown = state.verticalVelocityDown;

    const double lever1 = inputs.throttleLever1;
    const double lever2 = inputs.throttleLever2;
    m_taxi = m_onGround && m_enginesRunning && !m_parkingBrake && m_speed < kTaxiSpeedLimit;
    // Both levers must be above 80 %, but neither speed nor parking brake counts. At low speed
    // m_taxi can therefore be true as well, and the taxi rule excludes this case itself.
    m_takeOff = m_onGround && m_enginesRunning && lever1 > kTakeOffLever && lever2 > kTakeOffLever;

    const double slatLeft = state.slatLeft;
    const double slatRight = state.slatRight;
    const double flapLeft = state.flapLeft;
    const double flapRight = state.flapRight;
    // The first flag looks at the slats and the second at the flaps, and each needs both sides
    // extended.
    m_firstFlaps = slatLeft > kFlapExtended && slatRight > kFlapExtended;
    m_secondFlaps = flapLeft > kFlapExtended && flapRight > kFlapExtended;

    const std::int32_t gear0 = state.landingGear[0].state;
    const std::int32_t gear1 = state.landingGear[1].state;
    const std::int32_t gear2 = state.landingGear[2].state;
    m_gearNotAllRetracted = gear0 == 0 || gear1 == 0 || gear2 == 0;

    // Above 20 m, being off the ground is enough. Lower down an engine must run with the parking
    // brake released: with the engines off, 15 m is not flying and 25 m is.
    m_flying = !m_onGround && ((m_enginesRunning && !m_parkingBrake) || m_height > kFlyingHeight);
    m_level = m_verticalVelocityDown > -kLevelRate && m_verticalVelocityDown < kLevelRate && m_flying;
}

// When no rule holds, the phase already in the record is kept, which carries a phase through the
// gaps between the rules. At 6000 m in cruise a sink rate of 1.5 m/s is neither level nor a
// descent, so cruise stays; at 2.5 m/s with slats and flaps in, the descent rule takes over.
void CPhaseOfFlight::DetermineGeneralPhase()
{
    EvaluateConditions();

    // Every rule that holds writes its phase, so the last one that holds wins. A take-off
    // latch and an INIT_CLIMB rule before the climb rule would never win: the climb rule holds
    // whenever that one does, so INIT_CLIMB is never chosen.
    int phase = m_record->autoflight.generalFlightPhase;
    if (m_onGround && !m_enginesRunning && m_parkingBrake) {
        phase = kParked;
    }
    if (m_taxi && !m_takeOff) {
        phase = kTaxi;
    }
    if (m_takeOff) {
        phase = kTakeOff;
    }
    // Slats out below 5000 m can also hold on the way down, so this rule must stand before the
    // approach and landing rules, which replace its result when they hold.
    if (m_flying && m_firstFlaps && m_altitude < kCruiseAltitude) {
        phase = kClimb;
    }
    if (m_level && m_altitude > kCruiseAltitude) {
        phase = kCruise;
    }
    // The vertical velocity is positive downwards: a descent faster than 2 m/s.
    const bool descending = m_verticalVelocityDown > kDescentRate;
    if (m_flying && descending && !m_firstFlaps && !m_secondFlaps && m_cruiseLatch) {
        phase = kDescent;
    }
    if (m_flying && m_firstFlaps && m_descentLatch) {
        phase = kApproach;
    }
    // No latch is asked for, so landing can follow any phase. At 300 m with slats and flaps out
    // and one gear state at 0, it replaces both climb and approach.
    if (m_flying && m_firstFlaps && m_secondFlaps && m_height < kLandingHeight && m_gearNotAllRetracted) {
        phase = kLanding;
    }
    if (m_onGround && m_enginesRunning && m_speed > kRollOutSpeed && m_landingLatch) {
        phase = kRollOut;
    }
    m_record->autoflight.generalFlightPhase = phase;

    // The latches keep the phase this update ended in for the rules of the next one: descent needs
    // cruise before it, approach needs descent, and roll-out needs landing. They are set after the
    // rules so that one update cannot run through several of these steps.
    m_cruiseLatch = phase == kCruise;
    m_descentLatch = phase == kDescent;
    m_landingLatch = phase == kLanding;
}

bool CPhaseOfFlight::IsTopOfDescent() const
{
    return m_record->mcduFms.fmcTopOfDescentReached != 0 || m_record->mcduFms.fmcDescentStarted != 0;
}

void CPhaseOfFlight::LogFmgs(const char* tail)
{
    m_log.WriteFormatted("%s%s", kFmgsLogPrefix, tail);
}

// Works on a local copy and writes the word once at the end. Inside a case the later test wins
// when several hold, so the order of the tests sets their priority.
void CPhaseOfFlight::DeterminePhaseOfFlightForFmgs()
{
    const McduFmsExchangeArea& fms = m_record->mcduFms;
    const AutoflightInterfaceArea& afcs = m_record->autoflight;
    int fmgs = afcs.fmgsFlightPhase;
    const int general = afcs.generalFlightPhase;

    const bool cruise = fms.fmcCruiseLevelReached != 0 || afcs.altCruiseShown != 0;
    const bool topOfDescent = IsTopOfDescent();
    const bool approach = general == kApproach || general == kLanding || fms.fmcApproachActivated != 0;
    const bool newDestinationInGoAround = fmgs == kFmgsGoAround && fms.fmcNewDestinationInGoAround != 0;
    const bool newCruiseAltitudeInApproach = fmgs == kFmgsApproach && fms.fmcNewCruiseAltitudeInApproach != 0;
    const std::int32_t leftDetent = afcs.leftThrustLeverDetent;
    const std::int32_t rightDetent = afcs.rightThrustLeverDetent;
    const bool toga = leftDetent == kTogaDetent || rightDetent == kTogaDetent;

    // Done before the switch, so the approach case already runs in this update and can move on at
    // once, for example to go-around when a lever is in the TOGA detent.
    if (fmgs != kFmgsApproach && fms.fmcApproachForced != 0) {
        fmgs = kFmgsApproach;
    }

    switch (fmgs) {
    case kFmgsUndetermined:
        // On the ground the start is DONE rather than PREFLIGHT; the DONE case decides in a later
        // update whether a new flight begins. Take-off and roll-out leave the phase undetermined.
        if (general == kParked || general == kTaxi) {
            fmgs = kFmgsDone;
        } else if (general == kInitClimb || general == kClimb) {
            fmgs = kFmgsClimb;
        } else if (general == kCruise) {
            fmgs = kFmgsCruise;
        } else if (general == kDescent) {
            fmgs = kFmgsDescent;
        } else if (general == kApproach || general == kLanding) {
            fmgs = kFmgsApproach;
        }
        break;
    case kFmgsPreflight:
        if (general == kTakeOff) {
            fmgs = kFmgsTakeOff;
        } else if (general == kClimb) {
            fmgs = kFmgsClimb;
        }
        break;
    case kFmgsTakeOff: {
        const std::int32_t pitchMode = afcs.activePitchMode;
        // Leaving pitch mode 9 ends the take-off. The taxi test comes second so that a rejected
        // take-off, where the mode may change too, ends in PREFLIGHT and not in CLIMB.
        if (pitchMode != kTakeOffPitchMode) {
            LogFmgs("New Pitch mode");
            fmgs = kFmgsClimb;
        }
        if (general == kTaxi) {
            LogFmgs("RTO, back to Taxi");
            fmgs = kFmgsPreflight;
        }
        break;
    }
    case kFmgsClimb:
        if (cruise) {
            LogFmgs("At Crz FLVL");
            fmgs = kFmgsCruise;
        }
        // Called after the normal transition, so that a return to the ground overrides it.
        FmgsSpecialCases(general, fmgs);
        break;
    case kFmgsCruise:
        if (topOfDescent) {
            LogFmgs("At TOD ");
            fmgs = kFmgsDescent;
        }
        FmgsSpecialCases(general, fmgs);
        break;
    case kFmgsDescent:
        if (approach) {
            LogFmgs("At Approach");
            fmgs = kFmgsApproach;
        }
        FmgsSpecialCases(general, fmgs);
        break;
    case kFmgsApproach:
        if (toga) {
            LogFmgs("TOGA pressed ");
            fmgs = kFmgsGoAround;
        }
        // More than 30 s on the ground beats a TOGA lever, and a new cruise altitude beats both,
        // although the log lines of the overruled steps are still written.
        if (m_longOnGround) {
            fmgs = kFmgsDone;
        }
        if (newCruiseAltitudeInApproach) {
            LogFmgs("New Crz Alt in Approach ");
            fmgs = kFmgsClimb;
        }
        break;
    case kFmgsGoAround:
        if (newDestinationInGoAround) {
            LogFmgs("New destination in GA");
            fmgs = kFmgsClimb;
        }
        FmgsSpecialCases(general, fmgs);
        break;
    case kFmgsDone:
        if (m_longOnGround && fms.fmcFlightDone != 0) {
            fmgs = kFmgsPreflight;
        }
        // With both output flags at zero, DONE is left at once, without waiting for the ground
        // time or the flight-done flag.
        if (fms.fmsOutputs.fmsOutputFlag1 == 0 && fms.fmsOutputs.fmsOutputFlag2 == 0) {
            fmgs = kFmgsPreflight;
        }
        break;
    default:
        LogFmgs("FMGS POV is defaulted");
        break;
    }
    m_record->autoflight.fmgsFlightPhase = fmgs;

    // Compares with the phase at the end of the previous update, so a steady phase is logged once
    // and changes made by the setter or a reposition are logged too.
    if (fmgs != m_lastFmgsPhase) {
        m_log.WriteFormatted("%sFMGS POV Isnow %s", kFmgsLogPrefix, GetFmgsPhaseName(fmgs));
    }
    m_lastFmgsPhase = fmgs;
}

// Brings an airborne FMGS phase back when the aircraft has been put on the ground. The 30 s on the
// ground keep a brief touch from ending the flight; general phases other than parked and taxi
// change nothing.
void CPhaseOfFlight::FmgsSpecialCases(int generalPhase, int& fmgsPhase)
{
    if (!m_longOnGround) {
        return;
    }
    if (generalPhase == kParked) {
        m_log.WriteLine("<POF>FmgsSpecialCases Aircraft reset back to Parked, POF = FMS_POF_DONE");
        fmgsPhase = kFmgsDone;
    } else if (generalPhase == kTaxi) {
        m_log.WriteLine("<POF>FmgsSpecialCases Aircraft reset back to ground, POF = FMS_POF_PREFLIGHT");
        fmgsPhase = kFmgsPreflight;
    }
}

// Makes at most one transition per update, since the new phase is only examined the next time. As
// in the FMGS switch, the later test in a case wins.
void CPhaseOfFlight::DeterminePhaseOfFlightForEcam()
{
    int ecam = m_record->autoflight.ecamFlightPhase;
    switch (ecam) {
    case kEcamParked:
        m_ecamHeightLatch = false;
        if (m_bothEnginesRunning) {
            ecam = kEcamTaxi;
        }
        break;
    case kEcamTaxi:
        if (m_takeOff || m_flying) {
            ecam = kEcamTakeOff;
        }
        // Losing either engine leads back to parked, even when the take-off test above has just
        // held.
        if (!m_bothEnginesRunning) {
            ecam = kEcamParked;
        }
        break;
    case kEcamTakeOff:
        if (m_speed > kEightyKnots) {
            ecam = kEcam80Knots;
        }
        // Pulling a lever back to 80 % or less while still on the wheels returns to taxi, and this
        // wins over the speed test.
        if (!m_takeOff && m_rawOnGround) {
            ecam = kEcamTaxi;
        }
        break;
    case kEcam80Knots:
        if (!m_rawOnGround) {
            ecam = kEcamLiftOff;
        }
        break;
    case kEcamLiftOff:
        // The time limit lets a flight that stays low become airborne as well: at 200 m it does so
        // after more than 120 s in the air.
        if (m_airTime > kLiftOffTime || m_height > kEcamHighHeight) {
            ecam = kEcamAirborne;
        }
        break;
    case kEcamAirborne:
        if (m_height > kEcamHighHeight) {
            m_ecamHeightLatch = true;
        }
        // Landing needs a height above 457.2 m first. A flight that never went above 200 m does
        // not count as landing; one that reached 500 m does once it is below about 244 m.
        if (m_height < kEcamLowHeight && m_ecamHeightLatch) {
            ecam = kEcamLanding;
        }
        break;
    case kEcamLanding:
        if (m_height > kEcamHighHeight) {
            ecam = kEcamAirborne;
        }
        if (m_rawOnGround) {
            ecam = kEcamTouchdown;
        }
        break;
    case kEcamTouchdown:
        if (m_height > kEcamHighHeight) {
            ecam = kEcamAirborne;
        }
        if (m_speed < kEightyKnots) {
            ecam = kEcamFlightEnd;
        }
        break;
    case kEcamFlightEnd:
        // The latch is cleared so that the next flight has to climb above the high limit again
        // before it can be landing.
        m_ecamHeightLatch = false;
        if (!m_engineRunning) {
            ecam = kEcamShutDown;
        }
        if (m_height > kEcamHighHeight) {
            ecam = kEcamAirborne;
        }
        break;
    case kEcamShutDown:
        // The time runs from touchdown, not from engine shutdown: after 400 s on the ground, the
        // gate phase follows at the next update.
        if (m_groundTime > kShutDownTime) {
            ecam = kEcamAtGate;
        }
        break;
    case kEcamAtGate:
        if (m_record->aircraftState.electricalBuses[elecbus::Ac1].powered != 0) {
            ecam = kEcamParked;
        }
        break;
    // A word outside the known phases, such as 0, is brought back to parked.
    default:
        ecam = kEcamParked;
        break;
    }
    m_record->autoflight.ecamFlightPhase = ecam;
}

void CPhaseOfFlight::UpdateDataPage()
{
    OptionsArea& options = m_record->options;
    const std::int16_t page = options.dataScreenPage;
    if (page != kDataScreenPage) {
        return;
    }
    // A reference to the array keeps both sizes in its type, so a change of the record's line
    // layout fails to compile here.
    char(&lines)[20][24] = options.dataScreenLines;
    const AutoflightInterfaceArea& afcs = m_record->autoflight;
    BoundedCopy(lines[0], "   PHASE OF FLIGHT ", kPageLineSize);
    // Fits exactly: 11 characters of label, 12 of name and the terminator make 24. A longer label
    // or name would be cut. Each line is formatted before the next name is fetched, as the names
    // share one buffer.
    BoundedFormat(lines[1], kPageLineSize, "General ...%s", GetGeneralPhaseName(afcs.generalFlightPhase));
    BoundedFormat(lines[2], kPageLineSize, "FMGS ...%s", GetFmgsPhaseName(afcs.fmgsFlightPhase));
    BoundedFormat(lines[3], kPageLineSize, "ECAM ...%s", GetEcamPhaseName(afcs.ecamFlightPhase));
    BoundedFormat(lines[5], kPageLineSize, "On Ground... %c", Flag(m_onGround));
    BoundedFormat(lines[6], kPageLineSize, "Engines On... %c", Flag(m_enginesRunning));
    BoundedFormat(lines[7], kPageLineSize, "P Brake On... %c", Flag(m_parkingBrake));
    BoundedFormat(lines[8], kPageLineSize, "Take Off ... %c", Flag(m_takeOff));
    BoundedFormat(lines[9], kPageLineSize, "Taxi ... %c", Flag(m_taxi));
    BoundedFormat(lines[10], kPageLineSize, "Flying ... %c", Flag(m_flying));
}
