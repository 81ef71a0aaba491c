/*
 * Sets the two outflow valves by a manual or an automatic law and picks which of two controller
 * systems is in charge. Update is the cyclic entry and needs Initialise first: it refreshes
 * faults, system choice and landing elevation, chooses the mode, runs that mode's law and then
 * writes the lamps. The automatic law turns the flight phase into a cabin rate target, lets the
 * pressure and cabin altitude limits override it, and moves the valves to follow. The laws share
 * m_timeStep, m_input and the valve positions.
 */
#include "systems/CabinPressureController.h"

#include "core/BusSignals.h"
#include "core/Limiters.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>

namespace {

constexpr double kGroundPeriod = 180.0; // s
constexpr double kPhaseDelay = 25.0;    // s
// Full valve travel is 1.0, so this rate takes 200 s from end to end; the ditching rate takes 10
// s.
constexpr double kManualRate = 0.005;   // per second
constexpr double kDitchingRate = -0.1;  // per second
constexpr double kMaximumRate = 2000.0 * Units::kFoot / 60.0;
constexpr double kLimitRate = 800.0 * Units::kFoot / 60.0; // m/s, 800 ft/min
constexpr double kOverpressureOn = 61017.67;
constexpr double kOverpressureOff = 57966.79;
constexpr double kHighCabinOn = 9550.0 * Units::kFoot;
constexpr double kHighCabinOff = 2765.30; // m, 9072.5 ft
constexpr int kPanelBus = 3;

} // namespace

CabinPressureController::CabinPressureController() : m_rateLag(0.5)
{
    m_rateLag.SetTimeStep(0.1);
    m_rateLag.Reset(0.0);
    // Stores false as the remembered state, so the first Update does not see a false edge and swap
    // systems.
    m_groundPeriod.SetBool(false);
    m_groundPeriod.Remember();
}

// The record must not be null, as it is dereferenced at once. m_record is set before
// ClearRateTarget, which would otherwise leave the record's copy of the target untouched.
void CabinPressureController::Initialise(GenericSimSharedMemory* record)
{
    m_record = record;
    record->aircraftState.outflowValve1 = 0.0;
    record->aircraftState.outflowValve2 = 0.0;
    ClearRateTarget();
    m_bus = std::make_unique<KWP0001_02_ArincBus>(1, &record->buses[0]);
    m_spare = 0.0;
    m_valve1 = 0.0;
    m_valve2 = 0.0;
    m_faultLamp = false;
    m_system1Selected = true;
    m_groundPeriod.SetBool(false);
    m_groundPeriod.Remember();
    m_groundTimer = 0.0;
    m_onGround = true;
    m_climbTimer = 0.0;
    m_descentTimer = 0.0;
    m_aircraftVerticalSpeed = 0.0;
    m_aircraftAltitude = 0.0;
    m_landingElevation = 15.24;
    m_overpressureLimit = false;
    m_highCabinLimit = false;
    m_landingElevationAuto = false;
}

void CabinPressureController::ClearRateTarget()
{
    m_rateTarget = 0.0;
    if (m_record) {
        m_record->aircraftState.cabinRateTarget = 0.0;
    }
}

// Not a plain getter: it also stores the result in m_status, which the fault changeover in Update
// reads. The changeover therefore acts on the status as of the last call here or to
// IsSystemActive.
int CabinPressureController::GetStatus()
{
    if (m_mode == Unpowered) {
        m_status = 3;
    } else if (m_mode == Manual) {
        m_status = 0;
    } else {
        m_status = m_system1Selected ? 1 : 2;
    }
    return m_status;
}

int CabinPressureController::IsSystemActive()
{
    const int status = GetStatus();
    return status == 1 || status == 2 ? 1 : 0;
}

int CabinPressureController::GetSystemFault(int system) const
{
    // The index is zero-based and clamped, so a negative one reads system 1 and anything above 1
    // reads system 2.
    return std::clamp(system, 0, 1) == 0 ? (m_system1Fault ? 1 : 0) : (m_system2Fault ? 1 : 0);
}

// The step is a rate per second. Both valves move together and stop at 0 and 1.
void CabinPressureController::MoveValves(double step)
{
    m_valve1 = std::clamp(m_valve1 + step * m_timeStep, 0.0, 1.0);
    m_valve2 = std::clamp(m_valve2 + step * m_timeStep, 0.0, 1.0);
}

void CabinPressureController::UpdateLandingElevation()
{
    m_landingElevationAuto = false;
    double feet = 0.0;
    switch (m_record->panels.landingElevationKnob) {
    case 0:
        feet = std::clamp(static_cast<double>(m_record->mcduFms.fmsLandingElevation) *
                              Units::kFeetPerMetreLegacy,
                          0.0, 10000.0);
        m_landingElevationAuto = true;
        break;
    case 1:
        feet = -2000.0;
        break;
    case 2:
        feet = 0.0;
        break;
    case 3:
        feet = 2000.0;
        break;
    case 4:
        feet = 4000.0;
        break;
    case 5:
        feet = 6000.0;
        break;
    case 6:
        feet = 8000.0;
        break;
    case 7:
        feet = 10000.0;
        break;
    default:
        feet = 0.0;
        break;
    }
    m_landingElevation = feet * Units::kFoot + 0.1;
}

void CabinPressureController::Update(const CabinPressureControllerInput& input)
{
    if (m_record == nullptr) {
        return;
    }
    GenericSimSharedMemory& r = *m_record;
    m_system1Fault = MalfunctionActive(r.systemStatus, kSystem1Malfunction);
    m_system2Fault = MalfunctionActive(r.systemStatus, kSystem2Malfunction);
    // Only the two main legs count; the nose leg's onGround byte is not read.
    m_onGround = r.aircraftState.weightOnWheels1 != 0 || r.aircraftState.weightOnWheels2 != 0;

    // After 180 s on the ground or in manual the active system is swapped, once per period because
    // only the rising edge counts. m_mode is still that of the previous Update. In the step of the
    // swap the fault changeover is skipped.
    const bool groundCondition = m_onGround || m_mode == Manual;
    m_groundPeriod.SetBool(OnDelayTimer(groundCondition, kGroundPeriod, m_groundTimer, m_timeStep));
    if (m_groundPeriod.RisingEdge()) {
        m_system1Selected = !m_system1Selected;
    } else if (m_status == 1 && m_system1Fault) {
        m_system1Selected = false;
    } else if (m_status == 2 && m_system2Fault) {
        m_system1Selected = true;
    }

    UpdateLandingElevation();

    const double altitude = r.aircraftState.altitude;
    m_computedVerticalSpeed = m_timeStep > 0.0 ? (altitude - m_previousAircraftAltitude) / m_timeStep : 0.0;
    m_previousAircraftAltitude = altitude;
    m_panelPowered = r.aircraftState.electricalBuses[kPanelBus].powered != 0;

    // Stored before the mode is chosen, because the laws and MoveValves read these members. The
    // bus flag is cleared here and set only in AutomaticLaw, so a bus failure cannot linger into
    // another mode.
    m_timeStep = input.timeStep;
    m_input = input;
    m_busDataInvalid = false;
    m_anyFault = false;

    const bool manSelected = r.panels.cabinPressModeSelMan != 0;
    // Manual is tested without regard to controller power, so it still works when the controller
    // has none. Unpowered runs no law: the valves hold, and system 1 will be in charge when power
    // returns.
    if (!manSelected && !input.controllerPowered) {
        m_mode = Unpowered;
        m_system1Selected = true;
    } else if (manSelected) {
        m_mode = Manual;
        ManualLaw();
    } else {
        m_mode = Automatic;
        AutomaticLaw();
    }
    m_anyFault = m_system1Fault || m_system2Fault;

    const bool test = r.annunciatorLightTest != 0 && m_panelPowered;
    const bool fault = (m_busDataInvalid || m_anyFault) && m_mode != Manual && m_panelPowered;
    // Holds the fault without the lamp test. When unpowered it can be true while the record's lamp
    // stays off, since that lamp then shows only the test.
    m_faultLamp = fault;
    std::uint8_t faultLamp;
    std::uint8_t manLamp;
    if (m_mode == Unpowered) {
        faultLamp = manLamp = test ? 1 : 0;
    } else if (m_mode == Manual) {
        faultLamp = fault || test ? 1 : 0;
        manLamp = m_panelPowered ? 1 : 0;
    } else {
        faultLamp = fault || test ? 1 : 0;
        manLamp = test ? 1 : 0;
    }
    r.mcduFms.airLamps.cabinPressFaultLamp = faultLamp;
    r.mcduFms.airLamps.cabinPressManLamp = manLamp;

    // Comes after the law, so it adds to whatever the law did: against a manual step of 0.005 the
    // valves still close at 0.095 per second. It also moves valves whose hold switch is set.
    if (input.ditching) {
        MoveValves(kDitchingRate);
    }
}

void CabinPressureController::ManualLaw()
{
    const CockpitPanelArea& panel = m_record->panels;
    double step = 0.0;
    if (panel.cabinVsCtlUp != 0 && panel.cabinVsCtlDown == 0) {
        step = kManualRate;
    } else if (panel.cabinVsCtlDown != 0 && panel.cabinVsCtlUp == 0) {
        step = -kManualRate;
    }
    // Reached with 0 when neither switch or both are pressed, in which case the valves stay put.
    if (step == 0.0) {
        return;
    }
    if (panel.outflowValve1Hold == 0) {
        m_valve1 = std::clamp(m_valve1 + step * m_timeStep, 0.0, 1.0);
    }
    if (panel.outflowValve2Hold == 0) {
        m_valve2 = std::clamp(m_valve2 + step * m_timeStep, 0.0, 1.0);
    }
}

void CabinPressureController::AutomaticLaw()
{
    GenericSimSharedMemory& r = *m_record;
    // The two bus reads serve as a validity check. Their values are replaced just below by the
    // record's altitude and the computed vertical speed; only the invalid flag has a lasting
    // effect.
    if (!m_bus->GetSignal(bussignal::kAltRate, &m_aircraftVerticalSpeed, 1)) {
        m_aircraftVerticalSpeed = 0.0;
        m_busDataInvalid = true;
    }
    if (!m_bus->GetSignal(bussignal::kAltitude, &m_aircraftAltitude, 1)) {
        m_aircraftAltitude = 0.0;
        m_busDataInvalid = true;
    }
    m_aircraftVerticalSpeed = m_computedVerticalSpeed;
    m_aircraftAltitude = r.aircraftState.altitude;

    // A climb or descent must exceed 1 m/s for 25 s without a break before the phase changes, so
    // brief altitude changes leave it at Level with a target of 0.
    const bool climbing = OnDelayTimer(m_aircraftVerticalSpeed > 1.0, kPhaseDelay, m_climbTimer, m_timeStep);
    const bool descending =
        OnDelayTimer(m_aircraftVerticalSpeed < -1.0, kPhaseDelay, m_descentTimer, m_timeStep);
    m_phase = climbing ? Climb : (descending ? Descent : Level);

    double target = 0.0;
    if (m_phase == Climb) {
        // The cabin climbs at a fifth of the aircraft's rate: 15 m/s gives 3 m/s.
        target = std::clamp(0.2 * m_aircraftVerticalSpeed, 0.0, kMaximumRate);
    } else if (m_phase == Descent) {
        // Estimates the time left at a fixed 6 m/s. From 6000 m that is 1000 s, so a cabin at 2000
        // m bound for sea level gets about -2 m/s. At 60 m or below the target stays 0, which also
        // avoids dividing by a tiny time. The upper clamp stops a cabin already below the landing
        // elevation from climbing.
        const double timeToGo = m_aircraftAltitude / 6.0;
        if (timeToGo > 10.0) {
            target = std::clamp(-(m_input.cabinAltitude - m_landingElevation) / timeToGo, -kMaximumRate, 0.0);
        }
    }

    const double dp = m_input.differentialPressure;
    // Separate on and off thresholds keep each limit from chattering; between them the flag holds
    // its last value.
    if (dp > kOverpressureOn) {
        m_overpressureLimit = true;
    } else if (dp < kOverpressureOff) {
        m_overpressureLimit = false;
    }
    if (m_input.cabinAltitude > kHighCabinOn) {
        m_highCabinLimit = true;
    } else if (m_input.cabinAltitude < kHighCabinOff) {
        m_highCabinLimit = false;
    }
    // Overpressure wins when both limits are set, so the cabin then climbs at 800 ft/min rather
    // than descends.
    if (m_overpressureLimit) {
        target = kLimitRate;
    } else if (m_highCabinLimit) {
        target = -kLimitRate;
    }
    m_rateTarget = target;
    r.aircraftState.cabinRateTarget = target;

    double step;
    // On the ground the target is still published, but the valves simply drive towards 1.
    if (m_onGround) {
        step = kManualRate;
    } else {
        m_proportionalGain = 0.01;
        m_derivativeGain = 0.001;
        const double filtered = m_rateLag.Filter(target, m_timeStep);
        m_rateError = filtered - m_input.cabinVerticalSpeed;
        m_rateErrorDerivative = m_timeStep > 0.0 ? (m_rateError - m_previousRateError) / m_timeStep : 0.0;
        m_previousRateError = m_rateError;
        // A steady rate error of 2 m/s moves the valves by 0.02 per second, as the derivative term
        // is then zero.
        step = m_proportionalGain * m_rateError - m_derivativeGain * m_rateErrorDerivative;
    }
    MoveValves(step);
}
