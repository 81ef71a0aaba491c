#pragma once
// A zeroed record with what the autothrust's neighbours would have written: load 61 on a powered
// DC 1, three healthy air-data computers on bus 1, the engines' N1 on bus 3, the PFD speed limits,
// in flight with both engines running and both levers at 50. The A/THR model is built on it and
// steps at the executive's half rate.
#include "autoflight/CAts.h"
#include "core/BusSignals.h"
#include "core/Units.h"
#include "core/record/ElectricalBusRecord.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>
#include <memory>
#include <string>

namespace ats_test {

constexpr double kStep = 2.0 / 60.0; // the executive's every-second-step time
constexpr int kStepsPerSecond = 30;

inline void WriteBusDouble(DataBusArea& bus, int signal, int slot, int lri, double value, bool valid = true)
{
    bus.lriHealth[lri] = 1;
    BusSlot& s = bus.signal[signal].slot[slot];
    s.sourceLri = lri;
    s.valid = valid;
    s.SetDouble(value);
}

struct AtsRig
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<CAts> ats;
    char messages[CAtBase::kMessageTextSize + 1] = {};

    AtsRig()
    {
        AircraftStateArea& a = R().aircraftState;
        a.electricalLoads[CAts::kElectricalLoad].primaryBus = elecbus::Dc1;
        a.electricalLoads[CAts::kElectricalLoad].alternateBus = -1;
        SetPower(true);
        SetAirData(250.0, 0.5, 3000.0);
        SetPitch(2.0);
        SetEngines(60.0, 60.0);
        SetLevers(50.0, 50.0);
        SetSpeedLimits(180.0, 60.0);
        R().mcduFms.flexTemperature = 100;
        R().autoflight.fcuSpeedTarget = 250.0;
        ats = std::make_unique<CAts>(record.get());
        ats->SetMessageSink(messages);
    }

    GenericSimSharedMemory& R() { return *record; }
    const AtsDataBlock& D() const { return ats->GetData(); }
    AutoflightInterfaceArea& A() { return record->autoflight; }
    FmaBlock& Fma(int side = 0) { return record->displayOutputs.fma[side]; }
    const FmaCell& AthrCell(int row, int side = 0)
    {
        return Fma(side).cells[FmaBlock::Cell(FmaBlock::kAutothrustColumn, row)];
    }
    const FmaCell& EngagementCell(int side = 0)
    {
        return Fma(side).cells[FmaBlock::Cell(FmaBlock::kEngagementColumn, 2)];
    }

    void SetPower(bool on)
    {
        R().aircraftState.electricalBuses[elecbus::Dc1].powered = on;
        R().systemDisplay.electricalBusesA320[7].powered = on;
    }

    // Air data from computer 1 with computers 2 and 3 healthy too.
    void SetAirData(double casKnots, double mach, double altitude, bool valid = true)
    {
        DataBusArea& bus = R().buses[0];
        WriteBusDouble(bus, bussignal::kVcas, 0, 1, casKnots * Units::kKnotLegacy, valid);
        WriteBusDouble(bus, bussignal::kMach, 0, 1, mach, valid);
        WriteBusDouble(bus, bussignal::kAltitude, 0, 1, altitude, valid);
        WriteBusDouble(bus, bussignal::kVtas, 0, 1, casKnots * Units::kKnotLegacy, valid);
        WriteBusDouble(bus, bussignal::kLongAccel, 0, 1, 0.0, valid);
        bus.lriHealth[2] = 1;
        bus.lriHealth[3] = 1;
    }

    void SetCas(double casKnots)
    {
        WriteBusDouble(R().buses[0], bussignal::kVcas, 0, 1, casKnots * Units::kKnotLegacy);
    }

    void SetPitch(double degrees) { WriteBusDouble(R().buses[0], bussignal::kPitch, 0, 4, degrees); }

    void SetRadioAltitude(double metres, bool valid = true)
    {
        WriteBusDouble(R().buses[0], bussignal::kRadioAltitude, 0, 58, metres, valid);
    }

    // N1 of both engines on bus 3; an engine runs with its running byte set and N1 above 18 %.
    void SetEngines(double n1First, double n1Second, bool running1 = true, bool running2 = true)
    {
        DataBusArea& bus = R().buses[2];
        WriteBusDouble(bus, bussignal::kN1, 0, CAtInterface::kEngineLris[0], n1First);
        WriteBusDouble(bus, bussignal::kN1, 1, CAtInterface::kEngineLris[1], n1Second);
        R().aircraftState.engine1Running = running1;
        R().aircraftState.engine2Running = running2;
    }

    void SetLevers(double first, double second)
    {
        R().pilotInputs.throttleLever1 = first;
        R().pilotInputs.throttleLever2 = second;
    }

    void SetOnGround(bool on)
    {
        AircraftStateArea& a = R().aircraftState;
        a.onGround = a.weightOnWheels1 = a.weightOnWheels2 = on;
    }

    // Side 0's maximum speed (usable) and lower limit, m/s.
    void SetSpeedLimits(double maxSpeed, double minSpeed)
    {
        PfdOutputBlock& pfd = R().displayOutputs.pfd[0];
        pfd.overspeedMps = static_cast<float>(maxSpeed);
        pfd.overspeedStatus = 0;
        pfd.lowSpeedMps[0] = static_cast<float>(minSpeed);
    }

    // The alpha-floor bit of flight-control computer 1 on bus 4.
    void SetAlphaFloor(bool on)
    {
        DataBusArea& bus = R().buses[3];
        bus.lriHealth[7] = 1;
        BusSlot& s = bus.signal[bussignal::kFccDiscrete270].slot[0];
        s.sourceLri = 7;
        s.valid = 1;
        s.value[CAtInterface::kAlphaFloorPosition] = on;
    }

    void SetDisconnectSwitch(bool held) { R().pilotInputs.joystickButton2 = held; }

    void SetButton(bool held)
    {
        R().panels.fcuInput.athrButton = held;
        R().a320Cockpit.fcuInput.athrButton = held;
    }

    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            ats->Update(kStep);
    }

    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * kStepsPerSecond + 0.5)); }

    // Past the 2 s of OFF after power-up.
    void PowerUp() { StepSeconds(2.5); }

    // The button released long enough to count, then pressed for the one step this returns after.
    void Press()
    {
        SetButton(false);
        Step(CAtInterface::kHistoryLength);
        ClearMessage();
        SetButton(true);
        Step();
        SetButton(false);
    }

    // Powered up and engaged in flight with both levers in the active range.
    void Engage()
    {
        PowerUp();
        Press();
    }

    void ClearMessage() { std::memset(messages, 0, sizeof messages); }
    bool HasNewMessage() const { return messages[CAtBase::kMessageTextSize] != 0; }
    std::string Message() const { return messages; }
};

} // namespace ats_test
