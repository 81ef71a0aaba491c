// Autothrust speed targets: the managed speed or Mach target of the FMS phase,
// bounded by the phase's speed limit, the configuration, the autoflight minimum
// speed and VMO/MMO, with the PERF CLB and CRZ presets taking precedence.
#include "fmc/CDualFmc.h"

#include "core/FmsPhases.h"
#include "core/Limiters.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>

namespace {

// At or above this altitude a climb or cruise Mach target is sent as a Mach; below it the target
// is sent as a speed.
constexpr double kMachCrossover = 25000.0 * Units::kFootLegacy;   // m, 25000 ft
constexpr double kVmo330 = 330.0 * Units::kKnotLegacy;            // m/s, 330 kt
constexpr double kGoAroundLow = 200.0 * Units::kKnotLegacy;       // m/s, 200 kt
constexpr double kGoAroundHigh = 240.0 * Units::kKnotLegacy;      // m/s, 240 kt
// Large enough that it does not bind as the upper bound of a clamp on any airspeed flown here.
constexpr double kNoSpeedLimit = 1000.0;                          // m/s
constexpr double kPresetValidTime = 0.5;                          // s
constexpr double kDecelHoldBack = 180.0;                          // s
constexpr double kBelowCruiseLevel = 1000.0 * Units::kFootLegacy; // m

using FmsPhases::kClimbPhase;
using FmsPhases::kCruisePhase;

// Takes the predicted phase stored in a waypoint, which is numbered separately from the FMS phase
// that SetAutothrustTargets switches on.
bool IsClimbPhase(int phase)
{
    return phase == POF_TAKEOFF || phase == POF_CLIMB || phase == POF_CLIMB_LEVEL;
}

std::uint16_t WholeSpeed(double v)
{
    // Clamp takes the low bound first, then the value, then the high bound, unlike std::clamp.
    // Bounding to 0 to 65535 comes before the cast because converting an out-of-range double to a
    // 16-bit integer is undefined. The cast cuts the fraction off, so callers that want rounding
    // add 0.5: 74.6 + 0.5 gives 75.
    return static_cast<std::uint16_t>(Clamp(0.0, v, 65535.0));
}

// One row of a configuration table. flapTest chooses whether the flap or the slat position is
// compared with the threshold, and the speeds are in knots.
struct ConfigurationRow
{
    bool flapTest;
    double threshold;
    double maximumKt;
    double minimumKt;
    double targetKt; // 0: the approach speed of the row
};

// Rows run from the highest flap threshold down, with the slat test last, because the first row
// exceeded wins. In another order an extended flap would match the 1.0 row first.
constexpr ConfigurationRow kA330Rows[] = {
    {true, 27.0, 182.5, 125.0, 0.0}, {true, 23.0, 188.5, 145.0, 0.0},   {true, 18.0, 198.5, 170.0, 175.0},
    {true, 1.0, 242.5, 185.0, 190.0}, {false, 1.0, 242.5, 205.0, 190.0},
};
constexpr ConfigurationRow kA330Clean = {false, 0.0, 330.0, 205.0, 215.0};

constexpr ConfigurationRow kA320Rows[] = {
    {true, 21.0, 177.5, 105.0, 0.0},  {true, 16.0, 185.5, 115.0, 0.0},   {true, 11.0, 200.5, 150.0, 155.0},
    {true, 1.0, 215.5, 175.0, 180.0}, {false, 1.0, 215.5, 190.0, 185.0},
};
constexpr ConfigurationRow kA320Clean = {false, 0.0, 350.0, 205.0, 215.0};
// Maps the table row to the configuration index: the fullest flap row is 4, the slat-only row is
// 5, and 0 remains for clean.
constexpr int kA320RowIndex[] = {4, 3, 2, 1, 5};

} // namespace

// Runs once per step. An active preset has the last word and skips all the rest, the final
// limiting included. Otherwise the speed limit, the configuration speeds and the minimum speed are
// refreshed first, because the phase methods clamp against them.
void CDualFmc::SetAutothrustTargets()
{
    if (UpdatePresetSpeed())
        return;
    const FmsOutputArea& inputs = m_activeData.FmsInputs;
    m_speedLimit = GetSpeedLimit();
    UpdateConfigurationSpeeds(inputs.meanFlapPosition, inputs.meanSlatPosition);
    // Despite its name this member holds the VLS of the autoflight system in m/s, and it serves as
    // the lower bound in the phase methods.
    m_selectedSpeed = m_record->autoflight.vlsNormal;
    m_selectedSpeedKt = m_selectedSpeed * Units::kKnotsPerMpsLegacy;
    m_activePerformance.SetMinimumSpeed(m_selectedSpeed);

    const int phase = m_activeData.FmsPhase;
    switch (phase) {
    case 1:
    case 2:
        SetTakeoffSpeedTarget();
        break;
    case 3:
    case 4:
        SetClimbCruiseSpeedTarget();
        break;
    case 5:
        SetDescentSpeedTarget();
        break;
    case 6:
        SetApproachSpeedTarget();
        break;
    case 7:
        SetGoAroundSpeedTarget();
        break;
    default:
        ClearSpeedTarget();
        break;
    }
    // Outside the go-around phase both ramp values follow the present airspeed, so that a
    // go-around starts its target from the speed flown at that moment.
    if (phase != 7) {
        m_goAroundRamp = inputs.calibratedAirspeed;
        m_goAroundRampLow = inputs.calibratedAirspeed;
    }
    // The takeoff target is left out so that V2 goes out unraised by the VLS margin. For the other
    // phases the limiting changes only the numbers, not the validity flags.
    if (phase != 1 && phase != 2)
        LimitSpeedTarget();
}

void CDualFmc::SetTakeoffSpeedTarget()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    const double v = out.v2Output;
    if (v < 10.0) {
        ClearSpeedTarget();
        return;
    }
    out.fmsTargetMach = 0;
    out.fmsTargetSpeed = WholeSpeed(v + 0.5);
    SetSpeedTargetValid(true);
}

// Normally returns the TO waypoint, index 1. An ETP there is passed over for the next waypoint,
// unless that one is missing, a discontinuity or the end of the route. Null means there is no TO
// waypoint.
CWayPoint* CDualFmc::SpeedTargetWayPoint()
{
    CWayPoint* to = m_activeRoute.GetWayPoint(1);
    if (to == nullptr || to->GetType() != ETP_WAYPOINT)
        return to;
    CWayPoint* next = m_activeRoute.GetWayPoint(2);
    if (next == nullptr || next->GetType() == DISC_WAYPOINT || next->GetType() == END_OF_ROUTE_WAYPOINT)
        return to;
    return next;
}

void CDualFmc::SetClimbCruiseSpeedTarget()
{
    CWayPoint* to = SpeedTargetWayPoint();
    if (to == nullptr)
        return;
    McduFmsExchangeArea& out = m_record->mcduFms;
    const FmsOutputArea& inputs = m_activeData.FmsInputs;
    // The number carries its own unit: above 1 it is a CAS in m/s, otherwise a Mach number.
    double v = to->GetTgtSpd();
    // A TO waypoint the climb left behind (a T/C passed late) still holds a climb speed; the
    // cruise flies the cruise Mach of the predictions, as PERF CRZ shows it.
    if (m_activeData.FmsPhase == kCruisePhase && IsClimbPhase(to->GetPhase()) &&
        m_activeData.ManagedCruiseMach > 0.0 && m_activeData.ManagedCruiseMach < 1.0)
        v = m_activeData.ManagedCruiseMach;
    double ias = to->GetTgtIasSpd();
    // The other way round: a T/C predicted short of where the climb ends leaves a cruise
    // waypoint TO while the climb goes on; the climb flies its own speed up to the level.
    if (m_activeData.FmsPhase == kClimbPhase && to->GetPhase() == POF_CRUISE && m_activeData.ManagedClimbCas > 1.0 &&
        m_activeData.ManagedClimbMach > 0.0 && m_activeData.ManagedClimbMach < 1.0) {
        const bool onMach = inputs.standardAltitude >= kMachCrossover;
        v = onMach ? m_activeData.ManagedClimbMach : m_activeData.ManagedClimbCas;
        ias = m_activeData.ManagedClimbCas;
    }
    // A deceleration point ahead keeps the speed before it, which the descent flies to it.
    const int type = to->GetType();
    // GetDescentTargetSpeed flies this remembered speed until the deceleration begins, so the
    // point's own lower speed must not overwrite it.
    if (type != DES_DECCEL_WAYPOINT && type != ILS_DECEL_WAYPOINT) {
        m_lastToTargetSpeed = v;
        m_lastToTargetIas = ias;
    }
    // With no usable target the present airspeed is sent along with cleared flags, so the number
    // itself asks for no speed change.
    if (type == END_OF_ROUTE_WAYPOINT || type == END_RWY_WAYPOINT || v < 0.0) {
        out.fmsTargetMach = 0;
        out.fmsTargetSpeed = WholeSpeed(inputs.calibratedAirspeed);
        SetSpeedTargetValid(false);
        return;
    }
    SetSpeedTargetValid(out.fmsCourseValid != 0);
    if (m_record->autoflight.expedite != 0) {
        SetAutoflightSpeedTarget();
        return;
    }
    if (v > 1.0) {
        // The order of the clamps gives the configuration range the last word over VLS and the
        // speed limit.
        double s = Clamp(m_selectedSpeed, ias, m_speedLimit);
        s = Clamp(m_configurationMinimum, s, m_configurationMaximum);
        out.fmsTargetMach = 0;
        out.fmsTargetSpeed = WholeSpeed(s + 0.5);
    } else if (inputs.standardAltitude < kMachCrossover) {
        // Converted at the crossover altitude and not at the present one, so the CAS stays
        // constant as the altitude changes below it.
        double c = m_atmosphere.CasFromMach(v, kMachCrossover);
        c = Clamp(m_selectedSpeed, c, m_speedLimit);
        c = Clamp(m_selectedSpeed, c, m_vmo);
        out.fmsTargetSpeed = WholeSpeed(c);
        out.fmsTargetMach = 0;
    } else {
        // A Mach target goes out in thousandths: 0.78 becomes 780. m_mmoInUse comes from the pass
        // before, since UpdateSpeedLimits runs only afterwards, from LimitSpeedTarget.
        out.fmsTargetMach = WholeSpeed(Clamp(0.4, v, m_mmoInUse) * 1000.0);
        out.fmsTargetSpeed = 0;
    }
}

// The target while expedite is active. With idleThrustMode at 0 it is the managed CAS; otherwise
// it is 330 kt, or above the crossover the CAS of Mach 0.86 if that is lower, but not less than
// VLS.
void CDualFmc::SetAutoflightSpeedTarget()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    if (m_record->autoflight.idleThrustMode == 0) {
        out.fmsTargetSpeed = WholeSpeed(out.managedCas);
    } else {
        const double h = m_activeData.FmsInputs.standardAltitude;
        const double c = h > kMachCrossover ? CasForMach(0.86, h) : kVmo330;
        out.fmsTargetSpeed = WholeSpeed(Clamp(m_selectedSpeed, c, kVmo330));
    }
    out.fmsTargetMach = 0;
}

double CDualFmc::CasForMach(double mach, double altitude) const
{
    // Below the crossover the conversion is held at 25000 ft, so that a Mach turns into one fixed
    // CAS there.
    const double h = altitude < kMachCrossover ? kMachCrossover : altitude;
    return m_atmosphere.CasFromTas(m_atmosphere.TasFromMach(mach, h), h);
}

// Returns a CAS in m/s or, below 1, a Mach number that the caller converts. With no waypoint it
// returns 0.
double CDualFmc::GetDescentTargetSpeed()
{
    CWayPoint* to = SpeedTargetWayPoint();
    if (to == nullptr) {
        m_descentSpeedFloor = Clamp(210.0, m_selectedSpeedKt, 500.0) * Units::kKnotLegacy;
        return 0.0;
    }
    const int type = to->GetType();
    if ((type == DES_DECCEL_WAYPOINT || type == ILS_DECEL_WAYPOINT) && m_activeData.FmsPhase == 5) {
        double v = m_lastToTargetSpeed;
        // The time to the point itself at the ground speed, not the leg after it: the speed
        // before it holds until the aircraft is the hold-back time from it.
        const double distance = GreatCircleDistance({m_activeData.PresentLongitude, m_activeData.PresentLatitude},
                                                    {to->GetLongitude(), to->GetLatitude()});
        const double speed = m_activeData.GroundSpeed;
        // Close to standstill the division is avoided. The substitute equals the hold-back time
        // and the test below is strict, so the earlier speed is kept.
        const double timeRemaining = speed > 1.0 ? distance / speed : kDecelHoldBack;
        // The point's speed is frozen when it is first seen and stays so until an ordinary
        // waypoint or ResetSpeedMemories releases the latch.
        if (!m_decelerateLatch) {
            m_decelerateSpeed = to->GetTgtSpd();
            m_decelerateLatch = true;
        }
        // At a ground speed of 120, a distance of 24000 gives 200 s and keeps the earlier speed;
        // 18000 gives 150 s and switches to the deceleration speed.
        if (timeRemaining < kDecelHoldBack)
            v = m_decelerateSpeed;
        return v;
    }
    const double v = to->GetTgtSpd();
    m_lastToTargetSpeed = v;
    m_lastToTargetIas = to->GetTgtIasSpd();
    m_decelerateLatch = false;
    return v;
}

void CDualFmc::SetDescentSpeedTarget()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    const double h = m_activeData.FmsInputs.standardAltitude;
    double v = GetDescentTargetSpeed();
    if (v < 1.0)
        v = CasForMach(v, h);
    // A TO waypoint below the crossover holds the descent CAS; above the crossover the descent is
    // flown at the descent Mach, as the predictions fly it, so a CAS above the Mach's is held to it.
    const double mach = m_activeData.ManagedDescentMach;
    if (h > kMachCrossover && mach > 0.1 && mach < 1.0)
        v = std::min(v, CasForMach(mach, h));
    const double s = Clamp(0.0, v, m_speedLimit);
    // The floor bounds the window in knots, the window's own unit.
    const double floorKt = m_descentSpeedFloor * Units::kKnotsPerMpsLegacy;
    // The window reaches 15 kt either side of the target but not above the speed limit. A target
    // of 300 kt under a 250 kt limit gives s = 250 kt, a high of 250 and a low of 235, provided
    // the floor and VMO/MMO do not bind.
    double high =
        Clamp(floorKt, s * Units::kKnotsPerMpsLegacy + 15.0, m_speedLimit * Units::kKnotsPerMpsLegacy);
    high = Clamp(floorKt, high, m_vmoInUseKt);
    double low = Clamp(floorKt, s * Units::kKnotsPerMpsLegacy - 15.0, high);
    if (low > high)
        low = high - 1.0;
    if (low < m_selectedSpeedKt)
        low = m_selectedSpeedKt;
    // These two fields carry the window's upper and lower edge in whole knots, whatever their
    // names suggest.
    out.fmsStickX = WholeSpeed(high);
    out.fmsStickY = WholeSpeed(low);
    // The vertical deviation shifts the target inside the window: a deviation of 100 adds 5 m/s,
    // about 10 kt, before the clamp.
    const double t = (out.verticalDeviation * 0.05 + s) * Units::kKnotsPerMpsLegacy;
    const double c = Clamp(low, t, high) * Units::kKnotLegacy;
    out.descentTargetSpeed = static_cast<float>(c);
    out.fmsTargetMach = 0;
    out.fmsTargetSpeed = WholeSpeed(c);
    if (m_record->autoflight.expedite != 0)
        SetAutoflightSpeedTarget();
    // Passed in ALT at the cruise level, the T/D leaves the speed to the pilot. Levelled off below
    // the cruise level the managed speed goes on, so that the deceleration to the approach is
    // flown wherever the level-off falls.
    const double cruise = m_activeData.CruiseAltitude;
    // Without a cruise altitude this is false. With a cruise altitude of 10668 m, a level-off
    // counts as below cruise under about 10363 m.
    const bool belowCruise =
        cruise > 0.0 && m_activeData.FmsInputs.standardAltitude < cruise - kBelowCruiseLevel;
    if (out.fmcTopOfDescentReached != 0 && m_record->autoflight.activePitchMode == 3 && !belowCruise)
        ClearSpeedTarget();
}

void CDualFmc::SetApproachSpeedTarget()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.fmsTargetMach = 0;
    out.fmsTargetSpeed = WholeSpeed(m_configurationTarget);
    SetSpeedTargetValid(true);
}

// The target climbs from the speed at the start of the go-around towards the target speed held
// between 200 and 240 kt. An altitude rate of 10 adds 1 m/s per second to the ramp.
void CDualFmc::SetGoAroundSpeedTarget()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    const double g = Clamp(kGoAroundLow, m_activeData.TargetTas, kGoAroundHigh);
    m_goAroundRamp += m_activeData.FmsInputs.altitudeRate * 0.1 * m_stepTime;
    const double s = Clamp(m_goAroundRampLow, m_goAroundRamp, g);
    out.fmsTargetMach = 0;
    out.fmsTargetSpeed = WholeSpeed(s);
    SetSpeedTargetValid(true);
    // The floor is the target sent, so that a descending aircraft never lowers it.
    m_goAroundRampLow = s;
}

// Phases 0 to 3 are held to V2 below the acceleration altitude and then to the climb speed limit
// up to its altitude; phases 4 to 8 use the descent limit. The comparisons are strict, so exactly
// at the limit altitude no limit applies. The result is in m/s.
double CDualFmc::GetSpeedLimit() const
{
    const double h = m_activeData.FmsInputs.standardAltitude;
    const int phase = m_activeData.FmsPhase;
    if (phase >= 0 && phase <= 3) {
        if (h < m_activeData.TakeOffAccelAlts.AccAlt)
            return m_activeData.V2.value * Units::kKnotLegacy;
        if (h < m_activeData.ClimbSpeedLimit.Altitude)
            return m_activeData.ClimbSpeedLimit.Speed;
    } else if (phase >= 4 && phase <= 8) {
        if (h < m_activeData.DescentSpeedLimit.Altitude)
            return m_activeData.DescentSpeedLimit.Speed;
    }
    return kNoSpeedLimit;
}

void CDualFmc::UpdateConfigurationSpeeds(double flap, double slat)
{
    const ConfigurationRow* rows = m_a320Family ? kA320Rows : kA330Rows;
    const ConfigurationRow* row = m_a320Family ? &kA320Clean : &kA330Clean;
    int index = 0;
    // The loop relies on both tables and the index array having five entries. On the A320 table a
    // flap value of 18 fails the 21 test and passes the 16 one, giving a maximum of 185.5 kt, a
    // minimum of 115 kt and index 3.
    for (int i = 0; i < 5; ++i) {
        const double value = rows[i].flapTest ? flap : slat;
        if (value > rows[i].threshold) {
            row = &rows[i];
            index = kA320RowIndex[i];
            break;
        }
    }
    m_configurationMaximum = row->maximumKt * Units::kKnotLegacy;
    m_configurationMinimum = row->minimumKt * Units::kKnotLegacy;
    // Only the first two rows of each table have a target of 0, and the clean rows have one of
    // their own. The branches below therefore deal with row 0 and then row 1, where the A320
    // family uses its F speed.
    if (row->targetKt > 0.0) {
        m_configurationTarget = row->targetKt * Units::kKnotLegacy;
    } else if (row == &rows[0]) {
        // VAPP itself is the CONF 3 speed when CONF 3 is the landing configuration.
        m_configurationTarget = m_activeData.VappEntered ? m_activeData.Vapp : m_activeData.VappFull;
    } else if (m_a320Family) {
        m_configurationTarget = m_activePerformance.GetFSpeed(m_activeData.GW_NOW);
    } else {
        m_configurationTarget = m_activeData.VappEntered ? m_activeData.Vapp : m_activeData.VappConf3;
    }
    if (m_a320Family)
        m_a320ConfigurationIndex = index;
}

void CDualFmc::LimitSpeedTarget()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    const double h = m_activeData.FmsInputs.standardAltitude;
    // Must run before the clamp below, which uses the m_vmoInUse it computes.
    UpdateSpeedLimits(h);
    const double s = out.fmsTargetSpeed;
    const double m = out.fmsTargetMach / 1000.0;
    // The final lower bound is 3 m/s above VLS, and its Mach equivalent is not let below 0.4.
    const double lo = m_selectedSpeed + 3.0;
    double machLo = m_atmosphere.MachFromTas(m_atmosphere.TasFromCas(lo, h), h);
    if (machLo < 0.4)
        machLo = 0.4;
    // The methods that set a target zero the Mach or the speed, so a Mach above 0.1 tells which of
    // the two is in use and has to be bounded.
    if (m > 0.1)
        out.fmsTargetMach = WholeSpeed(Clamp(machLo, m, m_mmo) * 1000.0);
    else
        out.fmsTargetSpeed = WholeSpeed(Clamp(lo, s, m_vmoInUse));
}

// VMO and MMO are converted into each other's unit at this altitude and the lower one governs. At
// low altitude that is VMO; higher up, MMO corresponds to the smaller CAS and takes over.
void CDualFmc::UpdateSpeedLimits(double altitude)
{
    m_vmoMach = m_atmosphere.MachFromTas(m_atmosphere.TasFromCas(m_vmo, altitude), altitude);
    m_mmoCas = m_atmosphere.CasFromMach(m_mmo, altitude);
    m_mmoCasKt = m_mmoCas * Units::kKnotsPerMpsLegacy;
    m_mmoInUse = m_mmo <= m_vmoMach ? m_mmo : m_vmoMach;
    m_vmoInUseKt = m_vmoKt <= m_mmoCasKt ? m_vmoKt : m_mmoCasKt;
    m_vmoInUse = m_vmoInUseKt * Units::kKnotLegacy;
}

// Both flags are written together, so within this code the Mach and speed validity do not differ.
void CDualFmc::SetSpeedTargetValid(bool valid)
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.machTargetValid = valid ? 1 : 0;
    out.speedTargetValid = out.machTargetValid;
}

void CDualFmc::ClearSpeedTarget()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.fmsTargetMach = 0;
    out.fmsTargetSpeed = 0;
    SetSpeedTargetValid(false);
}

void CDualFmc::ResetSpeedMemories()
{
    m_decelerateLatch = false;
    m_decelerateSpeed = 0.0;
    m_presetTimer = 0.0;
}

// Shows the next phase's preset and sends the current one: before and during takeoff the climb
// preset is published, in climb it is sent while the cruise preset is published, and in cruise the
// cruise preset is sent. True tells SetAutothrustTargets to compute no managed target.
bool CDualFmc::UpdatePresetSpeed()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    // Sampled in all phases, ahead of the switch, so that a selection made earlier is not taken
    // for a new edge on entering climb.
    m_presetEdgeMemory.SetBool(m_activeData.FmsInputs.managedSpeedSelected != 0);
    const bool rising = m_presetEdgeMemory.CheckRisingEdge();
    out.presetState = 2;
    bool sent = false;
    const FmcPresetEntry& climb = m_activeData.PreselectedSpeed;
    const FmcPresetEntry& cruise = m_activeData.PreselectedCruiseSpeed;
    switch (m_activeData.FmsPhase) {
    case 1:
    case 2:
        PublishPreset(climb.entered, climb.value);
        break;
    case 3:
        sent = SendPreset(climb.entered, climb.value);
        // Selecting managed speed drops the preset on the MCDU managers. It was already sent
        // above, so this pass still returns true.
        if (rising) {
            for (auto& manager : m_mcdu)
                manager->ClearClimbPreselectedSpeed();
        }
        PublishPreset(cruise.entered, cruise.value);
        break;
    case 4:
        sent = SendPreset(cruise.entered, cruise.value);
        if (rising) {
            for (auto& manager : m_mcdu)
                manager->ClearCruisePreselectedSpeed();
        }
        break;
    default:
        break;
    }
    // The flags are left alone for the first half second of a preset and cleared after that. With
    // steps of 0.2 s the third pass reaches 0.6 and clears them. A pass without a preset starts
    // the time again.
    if (sent) {
        m_presetTimer += m_stepTime;
        if (m_presetTimer > kPresetValidTime)
            SetSpeedTargetValid(false);
    } else {
        m_presetTimer = 0.0;
    }
    return sent;
}

void CDualFmc::PublishPreset(bool entered, int value)
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    // State 1 goes with a value in the unit of the entry; state 2 means there is no preset, and
    // the old value is left in place.
    if (entered) {
        out.presetState = 1;
        out.presetValue = static_cast<float>(value);
    } else {
        out.presetState = 2;
    }
}

bool CDualFmc::SendPreset(bool entered, int value)
{
    if (!entered)
        return false;
    McduFmsExchangeArea& out = m_record->mcduFms;
    // One integer serves both units: above 400 it is a Mach in thousandths, so 780 is sent
    // unchanged as Mach 0.78. Otherwise it is in knots, and 280 becomes 144 m/s.
    if (value > 400) {
        out.fmsTargetMach = WholeSpeed(value);
        out.fmsTargetSpeed = 0;
    } else {
        out.fmsTargetMach = 0;
        out.fmsTargetSpeed = WholeSpeed(value * Units::kKnotLegacy + 0.5);
    }
    return true;
}
