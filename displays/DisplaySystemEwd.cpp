// The E/WD logic: the engine gauges, fuel on board, thrust limit, flaps and
// slats of the E/WD block, from the engines' data on bus 3 and the aircraft
// models' outputs in the record. One form for the A330 types, one for the A320.
#include "displays/DisplaySystem.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kFirstEngineLri = 54; // engine e on LRI 54 + e, slot e
constexpr int kFirstFuelLri = 41;
constexpr int kSecondFuelLri = 42;
constexpr int kFirstFlapLri = 34; // slot 0, then LRI 35 slot 1
// Counted in calls of UpdateEwdEngineHolds, not in seconds, so the length of the hold follows the
// model's step rate.
constexpr int kEngineHoldSteps = 500;
constexpr double kEngineIndicationFlashTime = 9.0; // s in the air
// These codes share the status fields with the results of ColourAbove, ColourBelow and
// GaugeTypeIndex, which are stored there unconverted. The numbering must therefore stay in line
// with those helpers.
constexpr int kStatusNormal = 0;
constexpr int kStatusNotAvailable = 1;
constexpr int kStatusAmber = 2;
constexpr int kStatusRed = 3;
constexpr int kStatusOff = 4;

// The slot of engine e's signal on bus 3, or null when it is not valid there.
const BusSlot* EngineSlot(KWP0001_02_ArincBus* bus, int signal, int engine)
{
    // A missing bus reads the same as an invalid signal, so callers need just one null test.
    if (bus == nullptr) {
        return nullptr;
    }
    const BusSlot* slot = bus->GetSourceSlot(kFirstEngineLri + engine, signal, engine);
    return slot->valid != 0 ? slot : nullptr;
}

// A gauge value of engine e by its colour limits; status 1 and 0 when unreadable.
void ReadGauge(KWP0001_02_ArincBus* bus, int signal, int engine, double red, double amber,
               EwdValueStatus& out)
{
    // An unreadable signal gives 0 with status 1 rather than the last value. The value is
    // otherwise passed on unclamped, so callers that need a range or a low cut-off apply it
    // themselves.
    const BusSlot* slot = EngineSlot(bus, signal, engine);
    if (slot == nullptr) {
        out = {0.0f, kStatusNotAvailable};
        return;
    }
    const double value = slot->GetDouble();
    out = {static_cast<float>(value), DisplaySystem::ColourAbove(red, amber, value)};
}

// A status of the A320 forms, with the blink's off phase in place of the colour.
int BlinkingStatus(int status, bool offPhase)
{
    // Replacing the status on alternate phases is what makes a red or amber value flash: red gives
    // 3, 4, 3, 4 as the blink flag toggles.
    return offPhase ? kStatusOff : status;
}

} // namespace

// Picks the form by aircraft type: 7 to 9 run the A330 logic, 10 to 13 the A320 logic. For other
// types the block is left untouched, weight unit included.
void DisplaySystem::UpdateEwd(double dtStep)
{
    if (aircraftType < 7 || aircraftType > 13) {
        return;
    }
    if (aircraftType <= 9) {
        UpdateEwdA330();
    } else {
        UpdateEwdA320(dtStep);
    }
    record->displayOutputs.ewd.weightInPounds = record->options.weightsInKilograms == 0 ? 1 : 0;
}

// Rounding cuts towards zero in steps of ten: 12347 becomes 1234.7, then 1234, then 12340. Both
// the members and the block are set, so the two copies stay equal as long as changes go through
// here.
void DisplaySystem::SetFuelOnBoard(int status, double value)
{
    EwdOutputBlock& block = record->displayOutputs.ewd;
    fuelOnBoard = static_cast<float>(std::trunc(value / 10.0) * 10.0);
    fuelOnBoardStatus = status;
    block.fuelOnBoard = fuelOnBoard;
    block.fuelOnBoardStatus = fuelOnBoardStatus;
}

// The engine mode flags are worked out first because UpdateEwdCommands and UpdateEwdCommandLines
// read n1Mode later in the same step. Most readings fall back to 0 with status 1 when their source
// can't be read.
void DisplaySystem::UpdateEwdA330()
{
    EwdOutputBlock& block = record->displayOutputs.ewd;
    const AircraftStateArea& state = record->aircraftState;
    const AutoflightInterfaceArea& limits = record->autoflight;
    const int engineType = record->options.engineType;
    engineUsesN1 = engineType == 1 || engineType == 3 ? 1 : 0;
    for (int e = 0; e < 2; ++e) {
        // An engine is in N1 mode either because its type has no other mode here (types 1 and 3)
        // or because its own switch is set, so the two engines can differ.
        n1Mode[e] = engineUsesN1 != 0 || record->panels.n1ModeSwitch[e] != 0 ? 1 : 0;
    }
    block.engineType = engineType;

    for (int e = 0; e < 2; ++e) {
        if (const BusSlot* slot = EngineSlot(bus3, bussignal::kN1, e)) {
            const double n1 = slot->GetDouble();
            // Readings below 5 are shown as zero, so 4.2 gives 0.0, while the colour is still
            // judged on the raw reading.
            block.n1[e] = {n1 < 5.0 ? 0.0f : static_cast<float>(n1), ColourAbove(106.0, 103.0, n1)};
        } else {
            block.n1[e] = {0.0f, kStatusNotAvailable};
        }
    }
    for (int e = 0; e < 2; ++e) {
        ReadGauge(bus3, bussignal::kN2, e, 115.0, 108.0, block.n2[e]);
        // The status test comes first because an unreadable N2 also has value 0; without it,
        // status 1 would be overwritten by "off".
        if (block.n2[e].status != kStatusNotAvailable && block.n2[e].value < 2.0f) {
            block.n2[e].status = kStatusOff;
        }
    }
    for (int e = 0; e < 2; ++e) {
        ReadGauge(bus3, bussignal::kFuelFlow, e, 22000.0, 20000.0, block.fuelFlow[e]);
    }
    for (int e = 0; e < 2; ++e) {
        const EngineRecord& engine = state.engines[e];
        // With the engine not running, the amber limit rises with N1: 650 at standstill, 750 at N1
        // 25, and it meets the running limit of 850 at N1 50.
        const double amber = engine.engineRunning != 0 ? 850.0 : 650.0 + 4.0 * engine.engineN1;
        block.egtAmberLimit[e] = static_cast<float>(amber);
        block.egtRedLimit[e] = 900.0f;
        if (const BusSlot* slot = EngineSlot(bus3, bussignal::kEgt, e)) {
            // The clamp turns negative readings into 0, and the next statement then reports
            // anything under 0.001 as not available instead of giving it a colour.
            const double egt = Clamp(0.0, slot->GetDouble(), 1000.0);
            block.egt[e] = {static_cast<float>(egt),
                            egt < 0.001 ? kStatusNotAvailable : ColourAbove(900.0, amber, egt)};
        } else {
            block.egt[e] = {0.0f, kStatusNotAvailable};
        }
    }

    double fuel = 0.0;
    // The second source is tried when the first is down and also when the first is up but its read
    // fails. The null test must stay in front, as both alternatives use the bus.
    const bool fuelRead =
        bus3 != nullptr &&
        ((bus3->GetLriStatus(kFirstFuelLri) != 0 &&
          bus3->GetSignal(bussignal::kTotalFuelQuantity, &fuel, KWP0001_02_ArincBus::kTypeDouble)) ||
         (bus3->GetLriStatus(kSecondFuelLri) != 0 &&
          bus3->GetSignal(bussignal::kTotalFuelQuantity, &fuel, KWP0001_02_ArincBus::kTypeDouble)));
    if (fuelRead) {
        // The colour is judged on the unrounded quantity; the rounding to tens happens inside
        // SetFuelOnBoard.
        SetFuelOnBoard(ColourBelow(1000.0, 2000.0, fuel), fuel);
    } else {
        SetFuelOnBoard(kStatusNotAvailable, 0.0);
    }

    block.thrustLimitStatus = limits.thrustLimitSet == 0 ? kStatusNotAvailable : kStatusNormal;
    // Copies a fixed number of bytes whatever the text length, so the source field must be at
    // least kThrustLimitTextSize long.
    std::memcpy(block.thrustLimitText, limits.thrustLimitModeText, EwdOutputBlock::kThrustLimitTextSize);
    block.flexTemperature = static_cast<float>(limits.flexTemperatureOut);
    block.thrustLimitFlag = limits.thrustLimitFlx;
    block.thrustLimit = static_cast<float>(limits.thrustLimitCurrent);
    block.n1LimitLine = static_cast<float>(limits.thrustLimitMax);
    // While N1 mode is not available the flag is not cleared; it keeps its value from an earlier
    // step.
    if (record->mcduFms.n1ModeAvailable != 0) {
        block.bothN1Mode = n1Mode[0] != 0 && n1Mode[1] != 0 ? 1 : 0;
    }

    UpdateEwdCommands(block);
    UpdateEwdFlaps(block, false);
    UpdateEwdEngineHolds(block);
    block.alphaFloor = state.slatRetractionInhibit;
    UpdateEwdEprAndN3(block);
    UpdateEwdCommandLines(block);
    UpdateEwdThrottles(block);
}

// Differs from the A330 form in its flashing colours, and in that an unreadable N1 or EGT changes
// just the status and leaves the last value in the block. As there, n1Mode must be set before the
// command helpers run.
void DisplaySystem::UpdateEwdA320(double dtStep)
{
    EwdOutputBlock& block = record->displayOutputs.ewd;
    const AircraftStateArea& state = record->aircraftState;
    const bool offPhase = record->blink.fast == 0;
    const int engineType = record->options.engineType;
    block.engineType = engineType;
    engineUsesN1 = engineType == 5 ? 1 : 0;
    for (int e = 0; e < 2; ++e) {
        n1Mode[e] = engineUsesN1 != 0 || record->a320Cockpit.a320N1ModeSwitch[e] != 0 ? 1 : 0;
    }

    for (int e = 0; e < 2; ++e) {
        if (const BusSlot* slot = EngineSlot(bus3, bussignal::kN1, e)) {
            const double n1 = Clamp(0.0, slot->GetDouble(), 110.0);
            // Off is the starting value, so an N1 of 5 or less ends up off. An N1 of 99 is amber
            // in the on phase and off in the other; 60 is steady normal.
            int status = kStatusOff;
            if (n1 > 100.0) {
                status = BlinkingStatus(kStatusRed, offPhase);
            } else if (n1 > 98.0) {
                status = BlinkingStatus(kStatusAmber, offPhase);
            } else if (n1 > 5.0) {
                status = kStatusNormal;
            }
            block.n1[e] = {static_cast<float>(n1), status};
            block.n1LimitLine = 98.0f;
        } else {
            block.n1[e].status = kStatusNotAvailable;
        }
    }
    for (int e = 0; e < 2; ++e) {
        ReadGauge(bus3, bussignal::kN2, e, 115.0, 108.0, block.n2[e]);
        if (block.n2[e].status != kStatusNotAvailable && block.n2[e].value < 2.0f) {
            block.n2[e].status = kStatusOff;
        }
    }
    for (int e = 0; e < 2; ++e) {
        ReadGauge(bus3, bussignal::kFuelFlow, e, 22000.0, 20000.0, block.fuelFlow[e]);
    }
    // For type 12 the red limit equals the amber limit used during a start, both 635, so the amber
    // band is empty while such an engine starts.
    const double red = record->options.aircraftType == 12 ? 635.0 : 650.0;
    for (int e = 0; e < 2; ++e) {
        const double amber = state.engines[e].engineStarting != 0 ? 635.0 : 610.0;
        block.egtAmberLimit[e] = static_cast<float>(amber);
        block.egtRedLimit[e] = static_cast<float>(red);
        if (const BusSlot* slot = EngineSlot(bus3, bussignal::kEgt, e)) {
            const double egt = Clamp(0.0, slot->GetDouble(), 1000.0);
            // The first letter of the engine's limit text selects the mode. With F, M or T the
            // amber colour is suppressed but red is not: 620 is normal with T and flashes amber
            // with another letter.
            const std::uint8_t mode = state.engines[e].a320ThrustLimitText[0];
            const bool takeOffLimit = mode == 'F' || mode == 'M' || mode == 'T';
            int status = kStatusNormal;
            if (egt > red) {
                status = BlinkingStatus(kStatusRed, offPhase);
            } else if (egt > amber && !takeOffLimit) {
                status = BlinkingStatus(kStatusAmber, offPhase);
            }
            block.egt[e] = {static_cast<float>(egt), status};
        } else {
            block.egt[e].status = kStatusNotAvailable;
        }
    }

    const SystemDisplayDataArea& fuel = record->systemDisplay;
    const bool fuelValid =
        fuel.a320FuelValid != 0 && fuel.a320FuelFault[0] == 0 && fuel.a320FuelFault[1] == 0;
    // The factor is applied before the rounding, so the tens are those of the scaled figure. An
    // invalid reading changes the status alone; the quantity is still written.
    SetFuelOnBoard(fuelValid ? GaugeTypeIndex(fuel.a320FuelStatus) : kStatusNotAvailable,
                   weightFactor * fuel.a320FuelQuantity);

    UpdateEwdA320ThrustLimit(block);
    UpdateEwdCommands(block);
    UpdateEwdFlaps(block, true);
    UpdateEwdEngineHolds(block);
    block.alphaFloor = state.slatRetractionInhibit;
    UpdateEwdEprAndN3(block);
    UpdateEwdCommandLines(block);
    for (int e = 0; e < 2; ++e) {
        const EngineIndication& indication = record->options.engineIndications[e];
        // The timer runs while the indication is shown, on the ground too, and restarts from zero
        // once it goes away. In the air the indication follows the blink flag until the timer
        // passes 9 s, then stays steady.
        engineIndicationTime[e] += dtStep;
        if (indication.shown == 0) {
            engineIndicationTime[e] = 0.0;
        }
        const bool steady = onGround || engineIndicationTime[e] > kEngineIndicationFlashTime;
        block.engineIndication[e] = steady ? indication.shown : (indication.shown & record->blink.fast);
        block.engineIndicationB[e] = indication.second;
    }
    UpdateEwdThrottles(block);
}

// Takes the limit from one engine's record. With neither engine's unit on the bus it writes the
// amber XX text and returns early, so the limit values and the N1-mode flag keep their previous
// contents.
void DisplaySystem::UpdateEwdA320ThrustLimit(EwdOutputBlock& block)
{
    const AircraftStateArea& state = record->aircraftState;
    const bool first = bus3 != nullptr && bus3->GetLriStatus(kFirstEngineLri) != 0;
    const bool second = bus3 != nullptr && bus3->GetLriStatus(kFirstEngineLri + 1) != 0;
    if (!first && !second) {
        BoundedCopy(block.thrustLimitText, " XX ", static_cast<int>(EwdOutputBlock::kThrustLimitTextSize));
        block.thrustLimitStatus = kStatusAmber;
        return;
    }
    // Byte 6 of each engine's limit text is its N1-mode flag.
    const auto text = [&state](int e) {
        return reinterpret_cast<const char*>(state.engines[e].a320ThrustLimitText);
    };
    block.bothN1Mode = text(0)[6] != 0 && text(1)[6] != 0 ? 1 : 0;
    // The second engine is preferred when it is not in N1 mode and its unit is up; in all other
    // cases the first is used. With both engines out of N1 mode and both units up, the source is
    // therefore index 1.
    const int source = text(1)[6] == 0 && second ? 1 : 0;
    if (block.bothN1Mode != 0) {
        BoundedCopy(block.thrustLimitText, " XX ", static_cast<int>(EwdOutputBlock::kThrustLimitTextSize));
        block.thrustLimitStatus = kStatusNotAvailable;
    } else {
        std::memcpy(block.thrustLimitText, text(source), EwdOutputBlock::kThrustLimitTextSize);
        block.thrustLimitStatus = kStatusNormal;
    }
    block.thrustLimit = static_cast<float>(state.engines[source].a320ThrustLimit);
    block.thrustLimitSecond = static_cast<float>(state.engines[source].a320ThrustLimitSecond);
    block.flexTemperature = static_cast<float>(record->autoflight.flexTemperatureOut);
    block.thrustLimitFlag = record->autoflight.thrustLimitFlx;
}

// Uses the predicted EPR unless the engine is in N1 mode or the EPR is unreadable, then falls back
// to the predicted N1. The second member is 1 when there is no usable command: N1 missing or below
// 15, or EPR below 1.0.
void DisplaySystem::UpdateEwdCommands(EwdOutputBlock& block)
{
    for (int e = 0; e < 2; ++e) {
        const BusSlot* epr = EngineSlot(bus3, bussignal::kEprPredict, e);
        if (n1Mode[e] != 0 || epr == nullptr) {
            const BusSlot* n1 = EngineSlot(bus3, bussignal::kN1Predict, e);
            const double command = n1 != nullptr ? n1->GetDouble() : 0.0;
            block.command[e] = {static_cast<float>(command), n1 == nullptr || command < 15.0 ? 1 : 0};
        } else {
            const double command = epr->GetDouble();
            block.command[e] = {static_cast<float>(command), command < 1.0 ? 1 : 0};
        }
    }
}

void DisplaySystem::UpdateEwdFlaps(EwdOutputBlock& block, bool a320Form)
{
    const AircraftStateArea& state = record->aircraftState;
    // This value stays if neither flap unit delivers a valid setting. The first valid unit wins,
    // so the second is a fallback and the two are never mixed.
    int lever = -3;
    for (int unit = 0; unit < 2 && bus3 != nullptr; ++unit) {
        const BusSlot* slot = bus3->GetSourceSlot(kFirstFlapLri + unit, bussignal::kFlapSetting, unit);
        if (slot->valid != 0) {
            std::int32_t code = 0;
            // The slot holds raw bytes, and this signal is an integer, so it is copied out as one
            // instead of going through GetDouble.
            std::memcpy(&code, slot->value, sizeof code);
            lever = code;
            break;
        }
    }
    const double flap = (state.flapLeft + state.flapRight) / 2.0;
    const double slat = (state.slatLeft + state.slatRight) / 2.0;
    // Codes 16 and 17 mark lever positions 2 and 3 combined with a certain flap angle. Lever 3
    // with flaps at 14 gives 17 in the A330 form but stays 3 in the A320 form.
    if (lever == 2 && flap > 1.0) {
        lever = 16;
    } else if (!a320Form && lever == 3 && flap < 21.0) {
        lever = 17;
    }
    block.flapLever = static_cast<std::int8_t>(lever);
    block.flapPosition = static_cast<float>(flap);
    block.slatPosition = static_cast<float>(slat);
    block.flapSlatFlags = state.flapStatusBits;
    block.surfacesStopped = state.slatsMoving == 0 && state.flapsMoving == 0 ? 1 : 0;
    block.flapSelected = state.selectedFlap;
    block.slatSelected = state.selectedSlat;
}

// The count is reloaded on each step of a start and runs down afterwards, so the hold outlasts the
// start by 498 steps. It shows only while the engine is running, and must be called once per step
// to keep that length.
void DisplaySystem::UpdateEwdEngineHolds(EwdOutputBlock& block)
{
    for (int e = 0; e < 2; ++e) {
        const EngineRecord& engine = record->aircraftState.engines[e];
        if (engine.engineStarting != 0) {
            engineHoldCount[e] = kEngineHoldSteps;
        }
        if (engineHoldCount[e] > 0) {
            --engineHoldCount[e];
        }
        block.engineHold[e] = engineHoldCount[e] > 0 && engine.engineRunning != 0 ? 1 : 0;
    }
}

// Both gauges are read whatever the engine type; an engine that doesn't send one of them gets 0
// and status 1 from ReadGauge.
void DisplaySystem::UpdateEwdEprAndN3(EwdOutputBlock& block)
{
    for (int e = 0; e < 2; ++e) {
        ReadGauge(bus3, bussignal::kEpr, e, 1.95, 1.85, block.epr[e]);
    }
    for (int e = 0; e < 2; ++e) {
        ReadGauge(bus3, bussignal::kN3, e, 120.0, 113.0, block.n3[e]);
    }
}

// One of the two commands is set and the other zeroed, so no old line remains when an engine
// changes mode.
void DisplaySystem::UpdateEwdCommandLines(EwdOutputBlock& block)
{
    const OptionsArea& options = record->options;
    for (int e = 0; e < 2; ++e) {
        const bool n1 = n1Mode[e] != 0;
        block.n1Command[e] = n1 ? static_cast<float>(options.leverPredictedN1[e]) : 0.0f;
        block.eprCommand[e] = n1 ? 0.0f : static_cast<float>(options.leverPredictedEpr[e]);
    }
}

// The lever angle comes straight from the aircraft state, not from the bus, so it has no status
// and is written even when the engine units are down.
void DisplaySystem::UpdateEwdThrottles(EwdOutputBlock& block)
{
    for (int e = 0; e < 2; ++e) {
        block.throttle[e] = static_cast<float>(record->aircraftState.throttleBoxOut[e].leverAngle);
    }
}
