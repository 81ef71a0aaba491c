/*
 * Drives the start of a three-spool engine step by step, from a request at rest to settled idle
 * speeds. StepStart runs one branch per call for the current Sequence, so a change of sequence
 * takes effect at the next call. The spools first climb at rates looked up from the start tables,
 * then settle through filters towards idle; a failed attempt runs down instead. The branches work
 * on EgtRise, the part above ambient, and the common tail turns it into Out.Egt.
 */
#include "engines/Trent700Engine.h"

#include "core/Limiters.h"

#include <cmath>

namespace {

constexpr char kStartRevision[] = "%Z% KW-P-0021-01 Start.cpp $Revision: 1.2 $";

// The spool run down by the starter's rate, never below zero.
double RunDownSpool(double speed, double dt)
{
    const double v = speed - 1.0 * dt;
    return v > 0.0 ? v : 0.0;
}

} // namespace

void Trent700Engine::StepStarting()
{
    // An engine kept from lighting off is never taken for running by its N1 alone: its start
    // must time out, or complete through the settling of the stable phase.
    StepStartModes(Out.N3, 27.0, true, In.LightOffInhibit == 0);
}

void Trent700Engine::UpdateStartFuelFlow(bool fuelOn)
{
    // The cap follows the ambient temperature: at 15 deg C it is 815 kg/h, which cuts the 900 that
    // the start table gives at 70 % N3.
    StartFuelFlow = fuelOn ? Clamp(0.0, GetStartFuelFlow(Out.N3), In.AmbientTemperature + 800.0) : 0.0;
    Out.FuelFlow = StartFuelFlow;
}

bool Trent700Engine::StepStart()
{
    const double oat = In.AmbientTemperature;
    const double dt = Dt;
    const bool fuelOn = In.FuelAvailable && FuelCommand;
    // A start air ratio of 2.8 or more gives full drive and 1.4 gives half; at zero the spools
    // gain no speed in SequenceInitial.
    const double drive = Clamp(0.0, In.StartAirRatio / 2.8, 1.0);
    BlendWeight = 0.0;
    // Keeps Egt where it stands once ambient is added back below; on the first step it is zero, so
    // Egt begins at ambient.
    const double held = UpdateCounter == 1 ? 0.0 : Out.Egt - oat;
    bool done = false;

    switch (Sequence) {
    case SequenceNot:
        StartFuelFlow = 0.0;
        if ((In.StartRequest || In.StartInputA) && !AbortLatch) {
            Sequence = SequenceInitial;
        }
        // A spool still turning fast picks the sequence up where it stands.
        if (Out.N3 > 56.0) {
            Sequence = SequenceStable;
        } else if (Out.N3 > 40.0) {
            Sequence = SequenceInitial;
        }
        EgtRise = held;
        break;
    case SequenceInitial: {
        const double r3 = GetN3StartRate(Out.N3, fuelOn);
        const double r2 = GetN2StartRate(Out.N2, fuelOn);
        const double r1 = GetN1StartRate(Out.N1, fuelOn);
        Out.N3 += r3 * drive * dt;
        Out.N2 += r2 * drive * dt;
        Out.N1 += r1 * drive * dt;
        if (fuelOn) {
            Sequence = SequenceFuelOn;
        }
        EgtRise -= Out.N3 / 50.0 * dt;
        EgtRise = Clamp(-50.0, EgtRise, 500.0);
        Out.FuelFlow = 0.0;
        break;
    }
    case SequenceFuelOn: {
        UpdateStartFuelFlow(fuelOn);
        const bool lit = fuelOn && !In.LightOffInhibit && In.FuelAvailable && In.IgnStartSelected;
        if (lit) {
            LightOff = 1;
        }
        Out.N3 += GetN3StartRate(Out.N3, lit) * dt;
        Out.N2 += GetN2StartRate(Out.N2, lit) * dt;
        Out.N1 += GetN1StartRate(Out.N1, lit) * dt;
        // The filters are reset to the speeds on every step here, so SequenceStable carries on
        // from the present speeds without a jump.
        SettleN1.Reset(Out.N1);
        SettleN2.Reset(Out.N2);
        SettleN3.Reset(Out.N3);
        if (Out.N3 > 55.0) {
            Sequence = SequenceStable;
        }
        // The speeds the stable phase falls towards if the fuel goes off; leaving here at 55.1 %
        // N3 gives 52.94.
        LightOffN1 = Out.N1 - 1.56;
        LightOffN2 = Out.N2 - 4.16;
        LightOffN3 = Out.N3 - 2.16;
        if (fuelOn && Out.N3 > 38.0) {
            EgtRise += GetStartEgtRise();
            EgtRise = Clamp(-50.0, EgtRise, GetStartEgtLimit());
        } else {
            EgtRise += Out.N3 / 10.0 * dt;
        }
        break;
    }
    case SequenceStable:
        UpdateStartFuelFlow(fuelOn);
        Out.N3 = SettleN3.Filter(fuelOn ? IdleN3 : LightOffN3, dt);
        Out.N2 = SettleN2.Filter(fuelOn ? IdleN2 : LightOffN2, dt);
        Out.N1 = SettleN1.Filter(fuelOn ? IdleN1 : LightOffN1, dt);
        done = std::abs(Out.N3 - IdleN3) < 3.0 && std::abs(Out.N2 - IdleN2) < 3.0 &&
               std::abs(Out.N1 - IdleN1) < 3.0;
        EgtRise = fuelOn ? Out.FuelFlow / 2.0 + Out.N2 : Out.N3 + 5.0;
        break;
    case SequenceRetry:
    case SequenceAborted:
        Out.N3 = RunDownSpool(Out.N3, dt);
        Out.N2 = RunDownSpool(Out.N2, dt);
        Out.N1 = RunDownSpool(Out.N1, dt);
        Out.FuelFlow = 0.0;
        EgtRise = held;
        if (Sequence == SequenceRetry) {
            if (Out.N3 < 5.0) {
                Sequence = SequenceNot;
            }
        } else {
            // The latch makes SequenceNot ignore start requests. A retry does not set it, so a
            // standing request starts the engine again below 5 % N3.
            AbortLatch = 1;
            if (Out.N3 < 1.0) {
                Sequence = SequenceNot;
            }
        }
        break;
    default:
        Sequence = SequenceNot;
        break;
    }

    Out.Egt = EgtRise + oat;
    EndStartStep();
    StartN1 = Out.N1;
    StartN2 = Out.N2;
    StartN3 = Out.N3;
    StartEgt = Out.Egt;
    SetN3FilterState(Out.N3);
    SetN2FilterState(Out.N3);
    return done;
}
