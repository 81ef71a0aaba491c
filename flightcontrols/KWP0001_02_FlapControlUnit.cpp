/*
 * Turns the flap lever into a configuration, the configuration into flap and slat targets, and
 * moves the left and right surfaces towards them. Each step settles power and locks first, then
 * limits the lever by airspeed, publishes, and moves the surfaces last, so the bus carries the
 * positions from the start of the step. Some helpers leave results behind in members: the
 * overspeed test stores the airspeed that the low-speed timer reads one step later, and the rate
 * functions store the hydraulic flags for the next status byte. A surface pair still off its
 * target marks the unit as moving, which holds back further load relief.
 */
#include "flightcontrols/KWP0001_02_FlapControlUnit.h"

#include "core/BusSignals.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr double kLowSpeed = 100.0 * Units::kKnotLegacy;  // m/s, 100 kt
constexpr double kHighSpeed = 200.0 * Units::kKnotLegacy; // m/s, 200 kt
constexpr double kOnePlusFDelay = 10.0;           // s below 100 kt

// The first four entries must stay in the order of the values array in OutputOnBus, which pairs
// them by index. The fifth is the setting code, which is written separately as an integer.
constexpr int kSignalsInSlotOrder[] = {bussignal::kFlapLeft, bussignal::kSlatLeft, bussignal::kFlapRight,
                                       bussignal::kSlatRight, bussignal::kFlapSetting};

} // namespace

// Accepts a null record: the buses then get a null pointer and Update returns at once. A bus
// number is one more than its index in the record, so bus 3 is buses[2].
KWP0001_02_FlapControlUnit::KWP0001_02_FlapControlUnit(GenericSimSharedMemory* record)
    : m_text{}, m_record(record), m_bus3(3, record ? &record->buses[2] : nullptr),
      m_bus1(1, record ? &record->buses[0] : nullptr), m_message(record, kMessageSlot), m_inop(record)
{
    // Set during construction only, because OutputOnBus reports bus errors just while this flag is
    // true. A signal that fails in every step therefore does not send a message each time.
    m_constructing = true;
    m_tolerance = 0.2;
    m_flapRateNow = 3.9;
    m_slatRateNow = 2.5;
    m_leverMemory.SetInt(kConfigUp);
    m_sfcc[0].SetUp(record, kFirstLri);
    m_sfcc[1].SetUp(record, kSecondLri);
    m_message.Report("KWP0001_02_FlapControlUnit::KWP0001_02_FlapControlUnit",
                     "Instansaited Flap Control Unit Model KW-P-0001-02-70XX");
    m_message.SetIdentity("FlapControlUnit", "$Revision: 1.5 $", "Multiple A/C fit");
    SetUpArincBus();
    OutputOnBus(false, kFirstLri);
    OutputOnBus(false, kSecondLri);
    m_constructing = false;
    m_onePlusF = false;
    m_lowSpeedTimer = 0.0;
    // The class name is spelled out because a virtual call in a constructor cannot reach an
    // override in a derived class.
    KWP0001_02_FlapControlUnit::InitialiseConfigTable();
}

void KWP0001_02_FlapControlUnit::InitialiseConfigTable()
{
    m_configTable[0] = {0.0, 0.0, 0.0};
    m_configTable[1] = {17.0, 18.0, 124.75306609597497};
    m_configTable[2] = {22.0, 26.0, 102.11745822701457};
    m_configTable[3] = {26.0, 32.0, 96.97300189315993};
    m_configTable[4] = {32.0, 32.0, 93.88632809284715};
    m_flapRate = 3.9;
    m_slatRate = 2.5;
    m_targetTolerance = 0.2;
    // The travel limits come from the FULL row, so changing that row also changes the rates and
    // the clamping of the published positions.
    m_flapMaximum = m_configTable[kConfigFull].flap;
    m_slatMaximum = m_configTable[kConfigFull].slat;
}

void KWP0001_02_FlapControlUnit::SetUpArincBus()
{
    const int lris[2] = {kFirstLri, kSecondLri};
    for (int slot = 0; slot < 2; ++slot) {
        bool ok = true;
        // The call stands before "&& ok" so that every signal is registered even after one has
        // failed.
        for (const int signal : kSignalsInSlotOrder)
            ok = m_bus3.SetSource(signal, slot, lris[slot]) && ok;
        if (!ok)
            m_message.Report("KWP0001_02_FlapControlUnit::SetUpArincBus", m_bus3.GetErrorText());
    }
}

// While the record is frozen nothing changes except the stored time step, so positions, timer and
// bus values all hold.
void KWP0001_02_FlapControlUnit::Update(double dt)
{
    m_dt = dt;
    if (!m_record || m_record->requests.frozen)
        return;
    // Works with the airspeed of the previous step, since this step's value is read only when load
    // relief is applied below.
    UpdateLowSpeedTimer();
    UpdatePowerSupply();
    UpdateInopList();

    const int lever = ReadFlapLever();
    m_leverMemory.SetInt(lever);
    m_demandedConfig = ApplyLoadRelief(lever);
    // Once load relief is active the selection no longer follows the lever directly. A lever
    // change made while the surfaces travel then takes effect only when they are at rest.
    if (!m_loadReliefActive)
        m_selectedConfig = m_demandedConfig;
    // At rest, above the speed of the selection, the flaps retract one configuration below the
    // last one reached, and again at each rest while the airspeed stays above. Within it the
    // selection is the highest the airspeed allows up to the lever: going to the demand (one below
    // the lever) would swing between two configurations while the lever stays beyond both.
    if (!m_moving) {
        // Example with the lever at FULL, configuration 4 reached and 100 m/s: the limits of 4
        // (93.9) and 3 (97.0) are exceeded, so 3 is selected first. Once the surfaces rest there,
        // 3 is still too fast and 2 follows. Its limit of 102.1 is not exceeded, so the search
        // down from the lever keeps giving 2.
        if (IsOverspeedForConfig(m_selectedConfig))
            m_selectedConfig = LoadReliefConfig(m_lastConfig);
        else
            m_selectedConfig = HighestConfigWithinSpeed(lever);
    }
    // Load relief ends only when lever, demand and selection are all equal. In the example above
    // the demand is 3 and the selection 2, so it stays active.
    m_loadReliefActive = !(m_selectedConfig == m_demandedConfig && lever == m_demandedConfig);

    SetSurfaceTargets();
    OutputOnBus(m_anySfccOk, kFirstLri);
    OutputOnBus(m_anySfccOk, kSecondLri);
    WriteStatusWord();
    WriteTargets();

    // With both channels lost the surfaces hold, and m_moving and the positions in the record keep
    // their last values.
    if (m_anySfccOk) {
        // Cleared here and set again by MovePair for any surface that is off its target, so it
        // describes this step only.
        m_moving = false;
        MoveFlaps(m_dt);
        MoveSlats(m_dt);
        FinishMove();
    }
}

// The flags are tested from UP to FULL and the first one set wins. With no flag set the lever
// reads as UP.
int KWP0001_02_FlapControlUnit::ReadFlapLever() const
{
    const CockpitPanelArea& p = m_record->panels;
    if (p.flapLeverUp)
        return kConfigUp;
    if (p.flapLever1)
        return 1;
    if (p.flapLever2)
        return 2;
    if (p.flapLever3)
        return 3;
    if (p.flapLeverFull)
        return kConfigFull;
    return kConfigUp;
}

int KWP0001_02_FlapControlUnit::ApplyLoadRelief(int lever)
{
    return IsOverspeedForConfig(lever) ? LoadReliefConfig(lever) : lever;
}

// Uses the first valid air data source, then the second. With neither valid the airspeed becomes 0
// and no configuration counts as too fast. A speed exactly at the limit is still accepted.
bool KWP0001_02_FlapControlUnit::IsOverspeedForConfig(int config)
{
    const BusSlot* first = m_bus1.GetSourceSlot(kAirDataLri1, bussignal::kVcas, 0);
    const BusSlot* second = m_bus1.GetSourceSlot(kAirDataLri2, bussignal::kVcas, 1);
    const bool valid = first->valid || second->valid;
    // Must come before the range check: the low-speed timer needs a fresh airspeed also when the
    // lever is UP, which has no limit of its own.
    m_airspeed = first->valid ? first->GetDouble() : (second->valid ? second->GetDouble() : 0.0);
    if (config < 1 || config > kConfigFull)
        return false;
    return valid && m_airspeed > m_configTable[config].maxAirspeed;
}

// Gives the next lower configuration. Configuration 1 goes straight to UP (-1), skipping the
// unused 0, and UP stays UP. Other values return the last configuration.
int KWP0001_02_FlapControlUnit::LoadReliefConfig(int config) const
{
    switch (config) {
    case -1:
    case 1:
        return kConfigUp;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return m_lastConfig;
    }
}

// Each pass lowers the configuration by one, and UP is never too fast, so the loop ends at UP at
// the latest.
int KWP0001_02_FlapControlUnit::HighestConfigWithinSpeed(int lever)
{
    int config = lever;
    while (config != kConfigUp && IsOverspeedForConfig(config))
        config = LoadReliefConfig(config);
    return config;
}

void KWP0001_02_FlapControlUnit::SetSurfaceTargets()
{
    switch (m_selectedConfig) {
    case 1:
        m_tolerance = m_targetTolerance;
        // Without 1+F the flap target is 0 with a tolerance of 0.2, so flaps resting near -1 creep
        // up to about -0.2. The record still shows 0 because of the clamp in FinishMove.
        m_flapTarget = m_onePlusF ? m_configTable[1].flap : 0.0;
        m_slatTarget = m_configTable[1].slat;
        break;
    case 2:
    case 3:
    case 4:
        m_tolerance = m_targetTolerance;
        m_flapTarget = m_configTable[m_selectedConfig].flap;
        m_slatTarget = m_configTable[m_selectedConfig].slat;
        break;
    // Ending below 0 lets FinishMove recognise full retraction by a simple sign test on all four
    // positions.
    default: // UP and anything else drive the surfaces just below the retracted stop
        m_tolerance = 0.0;
        m_flapTarget = -1.0;
        m_slatTarget = -1.0;
        break;
    }
}

// Each of the two hydraulic systems supplies half the rate, and the rate falls as the flaps
// extend. With both systems it is 3.9 * (32 * 0.025 + 0.1) = 3.51 per second at 0 and 0.39 at 32.
// The 0.1 keeps the rate above zero at full extension, without which the flaps could never leave
// it.
double KWP0001_02_FlapControlUnit::FlapRate(double meanPosition)
{
    const bool green = m_record->aircraftState.hydSystemStatus[0].pressureNormal != 0;
    const bool yellow = m_record->aircraftState.hydSystemStatus[2].pressureNormal != 0;
    const double supply = (green ? m_flapRate / 2.0 : 0.0) + (yellow ? m_flapRate / 2.0 : 0.0);
    m_flapHydraulics = green || yellow;
    return supply * ((m_flapMaximum - meanPosition) * 0.025 + 0.1);
}

// Same scheme as the flaps, but fed by green and blue. With both pressurised the rate is 2.5 * (32
// * 0.04 + 0.1) = 3.45 per second at 0 and 0.25 at 32. Losing yellow therefore slows only the
// flaps, and losing blue only the slats.
double KWP0001_02_FlapControlUnit::SlatRate(double meanPosition)
{
    const bool green = m_record->aircraftState.hydSystemStatus[0].pressureNormal != 0;
    const bool blue = m_record->aircraftState.hydSystemStatus[1].pressureNormal != 0;
    const double supply = (green ? m_slatRate / 2.0 : 0.0) + (blue ? m_slatRate / 2.0 : 0.0);
    m_slatHydraulics = green || blue;
    return supply * ((m_slatMaximum - meanPosition) * 0.04 + 0.1);
}

// Left and right move independently, each until it lies within the tolerance of the target. A lock
// or a zero rate stops the travel but still marks the unit as moving while a side is off target,
// so the setting code keeps its in-transit form.
bool KWP0001_02_FlapControlUnit::MovePair(double* positions, double target, double rate, bool locked,
                                          bool retract, double dt)
{
    bool moved = false;
    for (int side = 0; side < 2; ++side) {
        double& position = positions[side];
        if (target - m_tolerance > position) {
            if (!locked)
                position += dt * rate;
            m_moving = true;
            moved = position > 0.0;
        }
        // The retract flag blocks only this direction; extension stays possible while retraction
        // is inhibited.
        if (retract && target + m_tolerance < position) {
            if (!locked)
                position -= dt * rate;
            m_moving = true;
            moved = position > 0.0;
        }
    }
    return moved;
}

void KWP0001_02_FlapControlUnit::MoveFlaps(double dt)
{
    // The rate is taken once from the mean of both sides, so left and right get the same step. One
    // remaining channel halves it: 3.51 becomes 1.755 at position 0.
    m_flapRateNow = FlapRate((m_flapPosition[0] + m_flapPosition[1]) / 2.0) * m_supplyFactor;
    AircraftStateArea& a = m_record->aircraftState;
    a.flapsMoving = 0;
    a.slatsMoving = 0;
    a.flapsMoving = MovePair(m_flapPosition, m_flapTarget, m_flapRateNow, m_flapLocked, true, dt) ? 1 : 0;
}

void KWP0001_02_FlapControlUnit::MoveSlats(double dt)
{
    m_slatRateNow = SlatRate((m_slatPosition[0] + m_slatPosition[1]) / 2.0) * m_supplyFactor;
    AircraftStateArea& a = m_record->aircraftState;
    a.slatsMoving = 0;
    const bool retract = a.slatRetractionInhibit == 0;
    a.slatsMoving = MovePair(m_slatPosition, m_slatTarget, m_slatRateNow, m_slatLocked, retract, dt) ? 1 : 0;
}

void KWP0001_02_FlapControlUnit::FinishMove()
{
    AircraftStateArea& a = m_record->aircraftState;
    // Near -1 with no tolerance a surface can step back and forth across the target and set
    // m_moving each time. Clearing it once all four are below 0 makes UP count as at rest.
    if (m_flapPosition[0] < 0.0 && m_flapPosition[1] < 0.0 && m_slatPosition[0] < 0.0 &&
        m_slatPosition[1] < 0.0) {
        m_moving = false;
        a.slatsMoving = 0;
        a.flapsMoving = 0;
    }
    // A jam takes hold only while the surfaces are reported as moving. The lock then stays until
    // UpdatePowerSupply sees the jam input gone.
    if (a.flapsMoving)
        m_flapLocked = m_flapJamInput;
    if (a.slatsMoving)
        m_slatLocked = m_slatJamInput;
    // Follows the selection in every powered step, including steps in which the surfaces are still
    // travelling.
    m_lastConfig = m_selectedConfig;
    // The internal positions may run down to about -1, while the record only ever gets values from
    // 0 to the maximum.
    a.flapLeft = Clamp(0.0, m_flapPosition[0], m_flapMaximum);
    a.flapRight = Clamp(0.0, m_flapPosition[1], m_flapMaximum);
    a.slatLeft = Clamp(0.0, m_slatPosition[0], m_slatMaximum);
    a.slatRight = Clamp(0.0, m_slatPosition[1], m_slatMaximum);
}

// Between 100 and 200 kt the timer holds its value, so 1+F gained on the ground lasts through
// acceleration until 200 kt is exceeded. After that configuration 1 means slats only until more
// than 10 s have again been spent below 100 kt.
void KWP0001_02_FlapControlUnit::UpdateLowSpeedTimer()
{
    if (m_airspeed < kLowSpeed)
        m_lowSpeedTimer += m_dt;
    else if (m_airspeed > kHighSpeed)
        m_lowSpeedTimer = 0.0;
    m_onePlusF = m_lowSpeedTimer > kOnePlusFDelay;
}

void KWP0001_02_FlapControlUnit::UpdatePowerSupply()
{
    const SystemStatusArea& s = m_record->systemStatus;
    // The array starts with malfunction 35, so number 46 is found at index 11.
    m_sfcc1FailInput = s.malfunctions35[kSfcc1FailMalfunction - 35].active != 0;
    // UpdatePower stands first so that it runs in every step, even while the failure input is set.
    m_sfcc1Ok = m_sfcc[0].UpdatePower() && !m_sfcc1FailInput;
    m_sfcc2Ok = m_sfcc[1].UpdatePower();
    m_flapJamInput = s.malfunctions35[kFlapJamMalfunction - 35].active != 0;
    m_slatJamInput = s.slatJamInput != 0;

    if (m_sfcc1Ok && m_sfcc2Ok) {
        m_supplyFactor = 1.0;
        m_anySfccOk = true;
    } else if (m_sfcc1Ok || m_sfcc2Ok) {
        m_supplyFactor = 0.5;
        m_anySfccOk = true;
    } else {
        m_supplyFactor = 0.0;
        m_anySfccOk = false;
        m_flapLocked = true;
        m_slatLocked = true;
    }
    m_bus3.SetLriStatus(m_sfcc1Ok ? 1 : 0, kFirstLri);
    m_bus3.SetLriStatus(m_sfcc2Ok ? 1 : 0, kSecondLri);
    m_sfcc[0].SetLoadOn(m_sfcc1Ok);
    m_sfcc[1].SetLoadOn(m_sfcc2Ok);

    // A lock lasts only while its jam input is set.
    if (m_flapLocked)
        m_flapLocked = m_flapJamInput;
    if (m_slatLocked)
        m_slatLocked = m_slatJamInput;
}

void KWP0001_02_FlapControlUnit::UpdateInopList()
{
    // Adds or removes an entry in every step, so the list follows the present state without
    // remembering the previous one.
    const auto list = [this](bool present, const char* name, int id, int l0, int l1, int l2) {
        if (present)
            m_inop.AddWithLevels(name, id, l0, l1, l2);
        else
            m_inop.Remove(id);
    };
    list(!m_sfcc1Ok && m_sfcc2Ok, "SFCC 2", kInopSfcc2, 1, 14, 1);
    list(!m_sfcc2Ok && m_sfcc1Ok, "SFCC 1", kInopSfcc1, 1, 14, 1);
    list(!m_sfcc1Ok && !m_sfcc2Ok, "FLAP SYSTEM", kInopFlapSystem, 1, 14, 1);

    const AircraftStateArea& a = m_record->aircraftState;
    const double meanFlap = (a.flapLeft + a.flapRight) / 2.0;
    // The steps match the flap positions of configurations 1, 2 and 3 in the table. A mean of 20
    // lies between 17 and 22 and gives level 15.
    const int level = meanFlap < 17.0 ? 14 : (meanFlap < 22.0 ? 15 : (meanFlap < 26.0 ? 16 : 17));
    list(m_flapLocked, "FLAPS", kInopFlaps, level, 16, 1);
    list(m_slatLocked, "SLATS", kInopSlats, 15, 15, 4);
}

// Both channels send the same values and differ only in LRI and slot.
void KWP0001_02_FlapControlUnit::OutputOnBus(bool valid, int lri)
{
    // Load relief hides the configuration: its code is sent whether or not the surfaces are
    // moving.
    m_settingCode = FlapSettingCode(m_loadReliefActive ? -2 : m_lastConfig, m_moving);
    const int slot = lri == kFirstLri ? 0 : 1;
    const double values[4] = {m_flapPosition[0], m_slatPosition[0], m_flapPosition[1], m_slatPosition[1]};
    bool ok = true;
    for (int i = 0; i < 4; ++i)
        ok = m_bus3.PutValue(kSignalsInSlotOrder[i], &values[i], KWP0001_02_ArincBus::kTypeDouble, lri,
                             slot) &&
             ok;
    const std::int32_t code = m_settingCode;
    ok = m_bus3.PutValue(bussignal::kFlapSetting, &code, KWP0001_02_ArincBus::kTypeInteger, lri, slot) && ok;
    if (!ok && m_constructing)
        m_message.Report("KWP0001_02_FlapControlUnit::OutputOnBus", m_bus3.GetErrorText());
    for (const int signal : kSignalsInSlotOrder)
        m_bus3.SetSignalValid(signal, slot, lri, valid ? 1 : 0);
    // The constructor also calls this function, possibly without a record. The flag needs code 1,
    // so it is set only with the surfaces up, at rest and no load relief.
    if (m_record)
        m_record->aircraftState.flapsUpAtRest = m_settingCode == 1 ? 1 : 0;
}

// For configurations 1 to 4 the moving code is the resting code plus 10, such as 3 and 13 for
// configuration 2. UP breaks the pattern with 1 and 10, and GetFlapText relies on the same
// numbers.
int KWP0001_02_FlapControlUnit::FlapSettingCode(int config, bool moving)
{
    switch (config) {
    case -2:
        return kCodeLoadRelief;
    case 1:
        return moving ? 12 : 2;
    case 2:
        return moving ? 13 : 3;
    case 3:
        return moving ? 14 : 4;
    case 4:
        return moving ? 15 : 5;
    default:
        return moving ? 10 : 1;
    }
}

// Each condition has its own bit, so the sum can be taken apart again: load relief with locked
// flaps gives 4 + 16 = 20. The hydraulic flags date from the last step in which the surfaces were
// driven.
void KWP0001_02_FlapControlUnit::WriteStatusWord()
{
    AircraftStateArea& a = m_record->aircraftState;
    int bits = 0;
    if (!m_flapHydraulics)
        bits += kStatusNoFlapHydraulics;
    if (!m_slatHydraulics)
        bits += kStatusNoSlatHydraulics;
    if (m_loadReliefActive)
        bits += kStatusLoadRelief;
    if (m_slatLocked)
        bits += kStatusSlatsLocked;
    if (m_flapLocked)
        bits += kStatusFlapsLocked;
    if (a.slatRetractionInhibit)
        bits += kStatusSlatInhibit;
    a.flapStatusBits = static_cast<std::uint8_t>(bits);
}

void KWP0001_02_FlapControlUnit::WriteTargets()
{
    m_record->aircraftState.selectedFlap = static_cast<float>(m_flapTarget);
    m_record->aircraftState.selectedSlat = static_cast<float>(m_slatTarget);
}

// Returns the object's own buffer, which the next call overwrites; a caller that keeps the text
// must copy it. A code without a text gives "XXX".
char* KWP0001_02_FlapControlUnit::GetFlapText()
{
    const char* text = "XXX";
    switch (m_settingCode) {
    case kCodeLoadRelief:
        text = "FLAP LOAD RELIEF";
        break;
    case 1:
        text = "UP";
        break;
    case 2:
        text = "1";
        break;
    case 3:
        text = "2";
        break;
    case 4:
        text = "3";
        break;
    case 5:
        text = "FULL";
        break;
    case 10:
        text = "-> UP";
        break;
    case 12:
        text = "-> 1";
        break;
    case 13:
        text = "-> 2";
        break;
    case 14:
        text = "-> 3";
        break;
    case 15:
        text = "-> FULL";
        break;
    default:
        break;
    }
    BoundedCopy(m_text, text, kTextSize);
    return m_text;
}
