/*
 * Runs the air-data calculation for one of three computers and puts its results on the data bus.
 * Update decides from supply, button and failure whether the computer works; if so it steps the
 * base class, then OutputOnBus writes the values and fetches the health of the matching inertial
 * unit, and SetBusHealth combines the two. That order matters, because SetBusHealth uses the
 * m_busHealth just fetched. Without a record the calculation still runs, but the bus output is
 * skipped.
 */
#include "systems/KWP0001_02_AirDataComputer.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/Units.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"

namespace {

constexpr const char* kModelText = "ADC model KW-P-0001-02-7010 :: $Revision: 1.9 $";
constexpr const char* kNames[3] = {"ADC L", "ADC R", "ADC C"};
constexpr int kInertialLri[3] = {4, 5, 6};
constexpr double kHundredKnots = 100.0 * Units::kKnotLegacy; // m/s
constexpr int kStartupPauseMs = 250;

} // namespace

KWP0001_02_AirDataComputer::KWP0001_02_AirDataComputer(GenericSimSharedMemory* record, int side)
    : m_record(record), m_bus(1, record ? &record->buses[0] : nullptr), m_message(record, kMessageSlot)
{
    m_constructing = true;
    if (side < 0 || side > 2)
        side = 0;

    ViewInitialise progress;
    progress.ReportStep(kNames[side], kModelText);
    m_message.Report("KWP0001_02_AirDataComputer::KWP0001_02_AirDataComputer", kModelText);

    GetClock().SleepMs(kStartupPauseMs);
    // Slot and bus identity must be set before SetUpSignalSources and OutputOnBus, which use both;
    // side 2 gives slot 2 and identity 3.
    m_slot = side;
    m_lri = side + 1;
    SetUpSignalSources();

    GetClock().SleepMs(kStartupPauseMs);
    OutputOnBus();
    m_reportCounter = 0;
    m_lampCounter = 0;
    m_healthMemory.SetBool(false);
    m_healthMemory.Remember();
    m_constructing = false;
}

const char* KWP0001_02_AirDataComputer::GetName() const
{
    return kNames[m_slot];
}

void KWP0001_02_AirDataComputer::SetUpSignalSources()
{
    if (!m_record)
        return;
    bool ok = true;
    // The loop needs the signal numbers from kAltitude to kVtas to be contiguous. The call stands
    // before "&& ok" so that one failure does not stop the remaining signals from being tried.
    for (int signal = bussignal::kAltitude; signal <= bussignal::kVtas; ++signal)
        ok = m_bus.SetSource(signal, m_slot, m_lri) && ok;
    if (!ok)
        m_message.Report("KWP0001_02_AirDataComputer::SetUpSignalSources", m_bus.GetErrorText());
}

void KWP0001_02_AirDataComputer::Update(const AirDataComputerInput& input)
{
    const bool operating = input.supplied && input.switchOn && !input.failed;
    m_switchedOff = input.supplied && !input.switchOn;
    m_baroSetting = input.baroSetting;

    if (operating) {
        // The setting arrives in hPa and is passed on in Pa: 1013.25 becomes 101325.
        ADC_In in{
            input.timeStep,           input.staticPressure, input.totalPressure, input.totalTemperature, 1.0,
            input.baroSetting * 100.0};
        Step(in);
        OutputOnBus();
        SetBusHealth(true);
    } else {
        ResetAltitudeRate();
        SetBusHealth(false);
    }

    // The counter runs from 0 to 3, so a computer reports on every fourth update, and computers
    // updated together take different turns.
    if (m_reportCounter == m_slot)
        ReportOperating(operating);
    if (++m_reportCounter > 3)
        m_reportCounter = 0;

    // Only the left computer drives this flag. The button is tested as well because m_busHealth is
    // not refreshed while the computer is off.
    if (m_slot == 0 && m_record)
        m_record->options.adc1SpeedAbove100Kt =
            m_calibratedAirspeed > kHundredKnots && m_busHealth != 0 && !m_switchedOff ? 1 : 0;
}

void KWP0001_02_AirDataComputer::OutputOnBus()
{
    if (!m_record)
        return;
    const struct
    {
        int signal;
        double value;
    } values[] = {
        {bussignal::kAltitude, m_baroAltitude},   {bussignal::kAltitudeStd, m_pressureAltitude},
        {bussignal::kBaroSet, m_baroSetting},     {bussignal::kMach, m_mach},
        {bussignal::kVcas, m_calibratedAirspeed}, {bussignal::kTat, m_totalTemperature},
        {bussignal::kOat, m_staticTemperatureC},  {bussignal::kAltRate, m_altitudeRate},
        {bussignal::kVtas, m_trueAirspeed},
    };
    bool ok = true;
    for (const auto& v : values)
        ok = m_bus.PutValue(v.signal, &v.value, KWP0001_02_ArincBus::kTypeDouble, m_lri, m_slot) && ok;
    // Bus errors are reported only during construction; a lasting failure would otherwise send a
    // message on every update.
    if (!ok && m_constructing)
        m_message.Report("KWP0001_02_AirDataComputer::OutputOnBus", m_bus.GetErrorText());

    // The computer's data are valid only while the inertial unit of its side is healthy.
    m_busHealth = m_record->buses[0].lriHealth[kInertialLri[m_slot]];
    for (int signal : {bussignal::kAltitude, bussignal::kAltitudeStd, bussignal::kBaroSet, bussignal::kVcas,
                       bussignal::kAltRate, bussignal::kOat, bussignal::kTat})
        m_bus.SetSignalValid(signal, m_slot, m_lri, m_busHealth);
    // At one knot or less Mach and true airspeed are marked invalid, even with a healthy inertial
    // unit.
    const std::uint8_t speedValid = m_calibratedAirspeed > Units::kKnotLegacy ? m_busHealth : 0;
    m_bus.SetSignalValid(bussignal::kMach, m_slot, m_lri, speedValid);
    m_bus.SetSignalValid(bussignal::kVtas, m_slot, m_lri, speedValid);
}

void KWP0001_02_AirDataComputer::SetBusHealth(bool operating)
{
    if (m_record)
        m_bus.SetLriStatus(operating && m_busHealth != 0 ? 1 : 0, m_lri);
}

void KWP0001_02_AirDataComputer::ReportOperating(bool operating)
{
    m_operatingMemory.SetBool(operating);
    if (m_operatingMemory.ChangedAndRemember())
        m_message.Report(GetName(), operating ? "Powered On" : "Powered Off");
}

// Each call counts down, so the flash length depends on the call rate. A rising edge loads 20 and
// the result stays true down to 2, which makes 19 calls. Going back to 0 below -100 bounds the
// counter without lighting the lamp.
bool KWP0001_02_AirDataComputer::IsLampFlashing()
{
    m_healthMemory.SetBool(m_busHealth != 0);
    --m_lampCounter;
    if (m_healthMemory.RisingEdge())
        m_lampCounter = 20;
    if (m_lampCounter < -100)
        m_lampCounter = 0;
    return m_switchedOff || m_lampCounter > 1;
}
