#pragma once
// A zeroed record with an AFCS model on it and the neighbours written as their writers would: both
// channels' electrical loads fed, the sensors of a level flight on data bus 1, both engines running on
// bus 3, the hydraulics up, the FD pushbuttons and the FCU panel in the record, and an ILS receiver that
// can be switched on. Steps run on a fixed step time.
#include "autoflight/CAfcs.h"
#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Units.h"
#include "core/record/ElectricalBusRecord.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>
#include <memory>
#include <string>

namespace afcstest {

constexpr double kDt = 1.0 / 60.0;
constexpr int kAirborneSteps = 310; // more than the 5 s before an AP may engage in the air

// Buses of the A330 table.

struct AfcsRig
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    KWP0001_02_ArincBus bus1{1, &record->buses[0]};
    KWP0001_02_ArincBus bus3{3, &record->buses[2]};
    KWP0001_02_ArincBus bus4{4, &record->buses[3]};
    std::unique_ptr<CAfcs> afcs;
    char area[CApBase::kMessageTextSize + 1] = {};

    explicit AfcsRig(double altitude = 3000.0, double cas = 130.0)
    {
        AircraftStateArea& a = record->aircraftState;
        // Channel 0 on the essential bus, channel 1 on DC 2; the FDs on DC 1 and DC 2.
        a.electricalLoads[CApMain::kFirstLoad].primaryBus = elecbus::AcEss;
        a.electricalLoads[CApMain::kFirstLoad].alternateBus = -1;
        a.electricalLoads[CApMain::kFirstLoad + 1].primaryBus = elecbus::Dc2;
        a.electricalLoads[CApMain::kFirstLoad + 1].alternateBus = -1;
        for (int bus : {elecbus::Dc1, elecbus::Dc2, elecbus::AcEss})
            a.electricalBuses[bus].powered = 1;
        a.engine1Running = 1;
        a.engine2Running = 1;
        for (HydSystemStatus& h : a.hydSystemStatus)
            h.pressureNormal = 1;
        for (int i = 0; i < 3; ++i)
            a.flightComputers[i].state = CApEngage::kOperatingState;
        // The speed limits of the PFD data: VMO and a lowest selectable speed well below the CAS.
        for (PfdOutputBlock& pfd : record->displayOutputs.pfd) {
            pfd.overspeedMps = 170.0f;
            pfd.lowSpeedMps[0] = 70.0f;
        }
        record->mcduFms.mdaEntry = -1.0f;
        record->mcduFms.dhEntry = -1.0f;
        record->autoflight.fcuSpeedTarget = cas / Units::kKnotLegacy;
        record->autoflight.altitudeTarget = altitude;
        record->autoflight.fcuAltitude = altitude / 30.48;

        SetAltitude(altitude);
        SetCas(cas, cas);
        PutAirData(bussignal::kMach, 0.4);
        PutAirData(bussignal::kVtas, cas * 1.1);
        for (int signal : {bussignal::kVerticalSpeed, bussignal::kPitch, bussignal::kRoll,
                           bussignal::kPitchRate, bussignal::kYawRate, bussignal::kLongAccel,
                           bussignal::kVertAccel, bussignal::kAngleOfAttack, bussignal::kFlightPathAngle})
            PutInertial(signal, 0.0);
        PutInertial(bussignal::kYaw, 90.0);
        PutInertial(bussignal::kTrack, 90.0);
        SetRadioAltitude(altitude);
        for (int engine = 0; engine < 2; ++engine)
            Put(bus3, bussignal::kN1, 54 + engine, engine, 60.0);

        afcs = std::make_unique<CAfcs>(record.get());
        afcs->SetMessageSink(area);
    }
    ~AfcsRig() { CApBase::SetMessageSink(nullptr); }

    AutoflightInterfaceArea& Af() { return record->autoflight; }
    FcuInputBlock& Panel() { return record->panels.fcuInput; }
    FcuLampBlock& Windows() { return record->panels.fcuLamps; }
    CApMain& Channel(int side) { return afcs->GetChannel(side); }
    const FmaCell& Cell(int index, int side = 0) const
    {
        return record->displayOutputs.fma[side].cells[index];
    }
    std::string Text(int index, int side = 0) const
    {
        const FmaCell& c = Cell(index, side);
        return std::string(c.text, strnlen(c.text, sizeof c.text));
    }
    std::string Message() const { return area; }

    void Put(KWP0001_02_ArincBus& bus, int signal, int lri, int slot, double value, bool valid = true)
    {
        bus.SetLriStatus(1, lri);
        bus.SetSource(signal, slot, lri);
        bus.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, lri, slot, valid ? 1 : 0);
    }
    void PutInertial(int signal, double value, bool valid = true)
    {
        for (int slot = 0; slot < 3; ++slot)
            Put(bus1, signal, 4 + slot, slot, value, valid);
    }
    void PutAirData(int signal, double value)
    {
        for (int slot = 0; slot < 3; ++slot)
            Put(bus1, signal, 1 + slot, slot, value);
    }
    void SetAltitude(double metres)
    {
        PutAirData(bussignal::kAltitude, metres);
        PutAirData(bussignal::kAltitudeStd, metres);
    }
    // The captain's and first officer's air-data computers may differ.
    void SetCas(double side0, double side1)
    {
        Put(bus1, bussignal::kVcas, 1, 0, side0);
        Put(bus1, bussignal::kVcas, 2, 1, side1);
        Put(bus1, bussignal::kVcas, 3, 2, side0);
    }
    void SetTas(double side0, double side1)
    {
        Put(bus1, bussignal::kVtas, 1, 0, side0);
        Put(bus1, bussignal::kVtas, 2, 1, side1);
        Put(bus1, bussignal::kVtas, 3, 2, side0);
    }
    void SetRadioAltitude(double metres)
    {
        Put(bus1, bussignal::kRadioAltitude, 58, 0, metres);
        Put(bus1, bussignal::kRadioAltitude, 59, 1, metres);
        record->options.radioAltitude = metres;
    }
    // A localiser and glide slope received, on course and on the path.
    void SetIls(double locDeviation = 0.0, double glideDeviation = 0.0)
    {
        AutoflightInterfaceArea& af = Af();
        af.ilsReceiving = 1;
        af.ilsLocaliserDeviation = static_cast<float>(locDeviation);
        af.ilsGlideDeviation = static_cast<float>(glideDeviation);
        af.ilsCourseFloat = 90.0f;
        af.ilsDmeMetres = 15000.0f;
        af.ilsValidCopy[0] = 1;
        af.ilsValidCopy[1] = 1;
    }
    // The FCU altitude, as the FCU interface publishes it.
    void SetTargetAltitude(double metres)
    {
        Af().altitudeTarget = metres;
        Af().fcuAltitude = metres / 30.48;
    }
    void FdButtons(bool on)
    {
        record->panels.efisControls[0].optionButtons[EfisControlBlock::kFd] = on;
        record->panels.efisControls[1].optionButtons[EfisControlBlock::kFd] = on;
    }

    void Step(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            afcs->Update(kDt);
    }
    // A press of an FCU AP pushbutton (side 0: AP 1), held for one step.
    void PressAp(int side)
    {
        std::uint8_t& button = side == 0 ? Panel().ap1Button : Panel().ap2Button;
        button = 1;
        Step();
        button = 0;
    }
    void PressAppr()
    {
        Panel().apprButton = 1;
        Af().fcuInputCopy.apprButton = 1;
        Step();
        Panel().apprButton = 0;
        Af().fcuInputCopy.apprButton = 0;
    }
    // Five seconds and more in the air, then AP 1 engaged.
    void EngageAp1InCruise()
    {
        Step(kAirborneSteps);
        PressAp(0);
        Step();
    }
};

} // namespace afcstest
