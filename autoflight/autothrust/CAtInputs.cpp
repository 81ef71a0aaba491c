// The inputs of the autothrust interface: the data block's inputs from the buses and the record.
#include "autoflight/autothrust/AtsDataBlock.h"
#include "autoflight/autothrust/CAtInterface.h"
#include "core/BusSignals.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

// The limit is exclusive: an N1 of exactly 18 does not count as running.
constexpr double kRunningN1 = 18.0; // %

} // namespace

void CAtInterface::ReadInputs()
{
    if (!m_data || !m_record || !m_bus1)
        return;
    ReadFcuInputs();
    ReadAirData();
    ReadAccelerationAndPitch();
    ReadGroundState();
    ReadThrustLevers();
    ReadRadioAltitude();
    ReadEngines();
    // The detents follow from the limited positions, so ReadThrustLevers has to run first.
    m_data->leverDetent[0] = ComputeDetent(m_data->leverPosition[0]);
    m_data->leverDetent[1] = ComputeDetent(m_data->leverPosition[1]);
    ReadApThrustRequests();
    ReadAlphaFloor();
    ReadSpeedLimits();
    ReadFlexTemperature();
}

void CAtInterface::ReadFcuInputs()
{
    AtsDataBlock& d = *m_data;
    const AutoflightInterfaceArea& a = m_record->autoflight;
    d.selectedSpeed = a.fcuSpeedTarget * Units::kKnotLegacy;
    d.selectedMach = a.fcuMachTarget;
    // A press counts only after the button has been released for four steps.
    const bool button = m_fcuBlock && m_fcuBlock->athrButton != 0;
    // The button counts as fresh only if no stored step shows it pressed. A held button is
    // therefore fresh in its first step alone, and a contact that opens for one step and closes
    // again gives no second press. The history is shifted after this test; otherwise the current
    // press would find itself there and never count.
    bool fresh = button;
    for (bool earlier : m_pushbuttonHistory)
        fresh = fresh && !earlier;
    for (int i = kHistoryLength - 1; i > 0; --i)
        m_pushbuttonHistory[i] = m_pushbuttonHistory[i - 1];
    m_pushbuttonHistory[0] = button;
    m_pushbutton.SetBool(fresh);
    d.pbPressed = m_pushbutton.IsRisingEdge(true);
}

bool CAtInterface::ReadBus1(int signal, double& value)
{
    value = 0.0;
    const bool valid = m_bus1->GetSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble);
    // Zeroed again after the call, so an invalid signal reads as 0 whatever GetSignal left in the
    // value.
    if (!valid)
        value = 0.0;
    return valid;
}

void CAtInterface::ReadAirData()
{
    AtsDataBlock& d = *m_data;
    d.machValid = ReadBus1(bussignal::kMach, d.mach);
    d.calibratedAirspeedValid = ReadBus1(bussignal::kVcas, d.calibratedAirspeed);
    d.baroAltitudeValid = ReadBus1(bussignal::kAltitude, d.baroAltitude);
    d.trueAirspeedValid = ReadBus1(bussignal::kVtas, d.trueAirspeed);
    int healthy = 0;
    for (int lri : kAirDataLris)
        healthy += m_bus1->GetLriStatus(lri) != 0;
    // At least two air data units must report a nonzero status; a single one leaves the equipment
    // check failing.
    d.airDataHealthy = healthy > 1;
}

void CAtInterface::ReadAccelerationAndPitch()
{
    AtsDataBlock& d = *m_data;
    d.longitudinalAccelerationValid = ReadBus1(bussignal::kLongAccel, d.longitudinalAcceleration);
    d.pitchAttitudeValid = ReadBus1(bussignal::kPitch, d.pitchAttitude);
}

void CAtInterface::ReadGroundState()
{
    const AircraftStateArea& s = m_record->aircraftState;
    // All three flags are needed, so the aircraft counts as airborne as soon as one of the two
    // wheel signals drops.
    m_data->onGround = s.onGround && s.weightOnWheels1 && s.weightOnWheels2;
}

void CAtInterface::ReadThrustLevers()
{
    const PilotInputArea& p = m_record->pilotInputs;
    m_data->leverPosition[0] =
        m_inputCheck.Limit(p.throttleLever1, PilotInputArea::kThrottleRange, "lever 1", 0);
    m_data->leverPosition[1] =
        m_inputCheck.Limit(p.throttleLever2, PilotInputArea::kThrottleRange, "lever 2", 1);
    m_data->disconnectSwitch = p.joystickButton2 != 0;
}

void CAtInterface::ReadRadioAltitude()
{
    m_data->radioAltitudeValid = ReadBus1(bussignal::kRadioAltitude, m_data->radioAltitude);
}

void CAtInterface::ReadEngines()
{
    AtsDataBlock& d = *m_data;
    const BusSlot* first = m_bus3->GetSourceSlot(kEngineLris[0], bussignal::kN1, 0);
    const BusSlot* second = m_bus3->GetSourceSlot(kEngineLris[1], bussignal::kN1, 1);
    d.n1Engine1Valid = first->valid != 0;
    d.n1Engine1 = d.n1Engine1Valid ? first->GetDouble() : 0.0;
    d.n1Engine2Valid = second->valid != 0;
    d.n1Engine2 = d.n1Engine2Valid ? second->GetDouble() : 0.0;
    const AircraftStateArea& s = m_record->aircraftState;
    // Both the N1 and the record's flag must agree. An invalid N1 was set to 0 above, so its
    // engine counts as not running even while the record says it runs.
    d.engine1Running = d.n1Engine1 > kRunningN1 && s.engine1Running;
    d.engine2Running = d.n1Engine2 > kRunningN1 && s.engine2Running;
    d.bothEnginesRunning = d.engine1Running && d.engine2Running;
    d.oneEngineRunning = d.engine1Running != d.engine2Running;
    d.noEngineRunning = !d.engine1Running && !d.engine2Running;
}

void CAtInterface::ReadApThrustRequests()
{
    const AutoflightInterfaceArea& a = m_record->autoflight;
    m_data->climbThrustRequest = a.climbThrustMode != 0;
    m_data->idleThrustRequest = a.idleThrustMode != 0;
}

void CAtInterface::ReadAlphaFloor()
{
    // The A320 fit takes alpha floor from one record flag and skips the bus; otherwise any one of
    // the three FCC discretes is enough.
    if (m_a320Fit) {
        m_data->alphaFloor = m_record->aircraftState.slatRetractionInhibit != 0;
        return;
    }
    bool floor = false;
    // The read stands left of the || so that all three are read in every step; with floor first, a
    // true value would skip the rest.
    for (int k = 0; k < 3; ++k)
        floor = m_bus4->ReadDiscrete(bussignal::kFccDiscrete270, kAlphaFloorPosition, kFirstFccLri + k, k) ||
                floor;
    m_data->alphaFloor = floor;
}

void CAtInterface::ReadSpeedLimits()
{
    AtsDataBlock& d = *m_data;
    const PfdOutputBlock* pfd = m_record->displayOutputs.pfd;
    // Side 0 is preferred, then side 1, then a fixed limit. An overspeed value is usable when its
    // status is 0, a low speed when it is above 0.
    if (pfd[0].overspeedStatus == 0)
        d.maxSpeed = pfd[0].overspeedMps;
    else if (pfd[1].overspeedStatus == 0)
        d.maxSpeed = pfd[1].overspeedMps;
    else
        d.maxSpeed = m_vmo;
    if (pfd[0].lowSpeedMps[0] > 0.0f)
        d.minSpeed = pfd[0].lowSpeedMps[0];
    else if (pfd[1].lowSpeedMps[0] > 0.0f)
        d.minSpeed = pfd[1].lowSpeedMps[0];
    else
        d.minSpeed = kDefaultMinSpeed;
    d.mmo = m_mmo;
}

void CAtInterface::ReadFlexTemperature()
{
    const int t = m_record->mcduFms.flexTemperature;
    // Accepts 3 to 98 and turns the rest into 100, the value for no flex temperature: 55 stays 55,
    // while 2 and 99 both become 100.
    m_data->flexTemperature = (t > 2 && t < 99) ? t : 100;
}
