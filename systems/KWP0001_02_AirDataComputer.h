/*
 * Adds supply, push-button, bus output and lamp logic to the ADC calculation. The owner constructs
 * the object with the shared record and a side from 0 to 2, then calls Update with a filled
 * AirDataComputerInput on each step; Update itself calls the output, health and report methods.
 * IsLampFlashing changes its counter and belongs once in each lamp cycle.
 */
#pragma once
// One air-data computer of the aircraft: the air-data block with its supply, push-button and
// failure state, sourcing the nine air-data signals of its slot on data bus 1.
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "systems/ADC.h"

struct GenericSimSharedMemory;

struct AirDataComputerInput
{
    double staticPressure;   // Pa
    double totalPressure;    // Pa
    double totalTemperature; // K
    double baroSetting;      // hPa
    double timeStep;         // s
    bool supplied;
    bool switchOn;
    bool failed;
};

class KWP0001_02_AirDataComputer : public ADC
{
public:
    static constexpr int kMessageSlot = 7;

    KWP0001_02_AirDataComputer(GenericSimSharedMemory* record, int side);
    ~KWP0001_02_AirDataComputer() override = default;

    KWP0001_02_AirDataComputer(const KWP0001_02_AirDataComputer&) = delete;
    KWP0001_02_AirDataComputer& operator=(const KWP0001_02_AirDataComputer&) = delete;

    void Update(const AirDataComputerInput& input);
    void SetUpSignalSources();
    void OutputOnBus();
    void SetBusHealth(bool operating);
    void ReportOperating(bool operating);
    bool IsLampFlashing();
    bool GetBusHealth() const { return m_busHealth != 0; }
    bool IsSwitchedOff() const { return m_switchedOff; }

    const char* GetName() const;
    int GetLri() const { return m_lri; }
    int GetSlot() const { return m_slot; }

private:
    int m_reportCounter = 0;
    bool m_switchedOff = false;
    double m_baroSetting = 0.0;
    KW_Remember m_healthMemory;
    int m_lampCounter = 0;
    // Health of the inertial unit as last read by OutputOnBus, not the status this computer puts
    // on the bus.
    std::uint8_t m_busHealth = 0;
    int m_slot = 0;
    int m_lri = 1;
    // Not owned and may be null; it must outlive this object.
    GenericSimSharedMemory* m_record;
    KWP0001_02_ArincBus m_bus;
    KWP0001_02_InitMessage m_message;
    KW_Remember m_operatingMemory;
    bool m_constructing = false;
};
