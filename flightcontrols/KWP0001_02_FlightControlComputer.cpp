/*
 * Computes the elevator, aileron and rudder commands of one channel. A step reads the sensors from
 * bus 1 and the flaps, slats and gear from bus 3, picks a mode from power, data validity and the
 * requested law, runs that mode's laws, and writes the result to the channel's block in the record
 * and to bus 4. Every change of mode or autopilot state spends one step without running a law and
 * then fades from the old outputs to the new. Nothing runs until the constructor has finished with
 * a valid record and side.
 */
#include "flightcontrols/KWP0001_02_FlightControlComputer.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/Limiters.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

// The source name for the messages about mode changes; the other reports name the function they
// come from.
constexpr const char* kSource = "KWP0001_02_FlightControlComputer";
constexpr const char* kConstructor = "KWP0001_02_FlightControlComputer::KWP0001_02_FlightControlComputer";

// Bus 1 signals.
// Bus 3 signals.
constexpr int kGearLri = 28;
// Bus 4 signals.

constexpr int kBus4Signals[] = {
    bussignal::kElevatorSurface, bussignal::kAileronSurface, bussignal::kRudderSurface,
    bussignal::kStabPosition,    bussignal::kFlapLeft,       bussignal::kFlapRight,
    bussignal::kApPitchSync,     bussignal::kApRollSync,     bussignal::kFccDiscrete270};

constexpr double kMachCheckSpeed = 101.0 * Units::kKnotLegacy; // m/s, 101 kt
constexpr double kDefaultVmax = 320.0 * Units::kKnotLegacy;    // m/s, 320 kt
constexpr double kFiftyFeet = 15.24;                   // m
constexpr double kTenFeet = 10.0 * Units::kFoot;       // m
constexpr double kTrendLimit = 200.0;
// Replaces the airspeed while air data is invalid, so later comparisons do not see the 0 left by a
// failed read.
constexpr double kInvalidAirspeed = 200.0;

// Guarantees a value of 0 on failure, whatever the bus may have written into the variable, so
// callers can use the value without testing the result.
bool ReadDouble(KWP0001_02_ArincBus& bus, int signal, double& value)
{
    value = 0.0;
    if (bus.GetSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble))
        return true;
    value = 0.0;
    return false;
}

} // namespace

KWP0001_02_FlightControlComputer::KWP0001_02_FlightControlComputer() = default;

// The message object comes first because Report needs it for the failures that follow. On a null
// record or a side outside 0 to 2 the constructor returns early with constructed still unset, and
// Step then does nothing.
KWP0001_02_FlightControlComputer::KWP0001_02_FlightControlComputer(GenericSimSharedMemory* rec, int sideIn)
{
    startMessage = std::make_unique<KWP0001_02_InitMessage>(rec, kMessageSlot);
    if (!rec) {
        Report(kConstructor, "Failed to get valid shared memory pointer");
        return;
    }
    record = rec;
    if (sideIn < 0) {
        Report(kConstructor, "FCC Side invalid , Less than 0");
        return;
    }
    // Only sides 0 to 2 have a bus slot and an LRI.
    if (sideIn > 2) {
        Report(kConstructor, "FCC Side invalid , Greater than actual FCCs");
        return;
    }
    Report(kConstructor, "Instansaited FlightControlComputer Model KW-P-0001-02-7010");
    bus1 = std::make_unique<KWP0001_02_ArincBus>(1, &record->buses[0]);
    bus4 = std::make_unique<KWP0001_02_ArincBus>(4, &record->buses[3]);
    bus3 = std::make_unique<KWP0001_02_ArincBus>(3, &record->buses[2]);
    Initialise();
    // Slot and LRI must be known before the signal sources are registered and the first values are
    // sent.
    SetSide(sideIn);
    SetUpSignalSources();
    SetArincBusOutputs();
    OutputOnBus();
    alphaSpeeds.InitialiseAlphaSpeeds();
    trendFilter = std::make_unique<EngineeringFilter>(EngineeringFilter::Washout, 1.0, 1.0);
    apEngagedLastStep = false;
    // From here on the bus functions no longer report failures, which would otherwise repeat in
    // every step.
    reportErrors = false;
    // Set last, so that Step never meets missing bus or filter objects.
    constructed = true;
}

KWP0001_02_FlightControlComputer::~KWP0001_02_FlightControlComputer() = default;

void KWP0001_02_FlightControlComputer::Report(const char* where, const char* text)
{
    errors.SetError(where, text);
    if (startMessage)
        startMessage->Report(where, text);
}

void KWP0001_02_FlightControlComputer::Initialise()
{
    mode = FccAlternate;
    readElevator = readAileron = readRudder = readFlapLeft = readFlapRight = readStabiliser = 0.0;
    for (int i = 0; i < 3; ++i)
        commands[i] = 0.0;
    blendTimer = 0.0;
    trackingTolerance = 1.5;
}

void KWP0001_02_FlightControlComputer::SetSide(int s)
{
    side = s;
    slot = s;
    // Gives LRI 7, 8 and 9 for sides 0, 1 and 2.
    lri = 7 + s;
}

void KWP0001_02_FlightControlComputer::SetUpSignalSources()
{
    for (int signal : kBus4Signals) {
        if (!bus4->SetSource(signal, slot, lri) && reportErrors)
            Report("KWP0001_02_FlightControlComputer::SetUpSignalSources", bus4->GetErrorText());
    }
}

// Besides sending the surface positions it keeps them in members for CheckSurfaceTracking, so it
// has to run before that check. It also marks all of this channel's signals valid, which undoes
// the invalidation done by ClearOutputs.
void KWP0001_02_FlightControlComputer::OutputOnBus()
{
    const AircraftStateArea& a = record->aircraftState;
    readElevator = a.elevatorPosition;
    readAileron = a.aileronPosition;
    readRudder = a.rudderPosition;
    readStabiliser = a.stabiliserPosition;
    readFlapLeft = a.flapLeft;
    readFlapRight = a.flapRight;
    const struct
    {
        int signal;
        double value;
    } values[] = {{bussignal::kElevatorSurface, readElevator}, {bussignal::kAileronSurface, readAileron},
                  {bussignal::kRudderSurface, readRudder},     {bussignal::kStabPosition, readStabiliser},
                  {bussignal::kFlapLeft, readFlapLeft},        {bussignal::kFlapRight, readFlapRight},
                  {bussignal::kApPitchSync, apPitchSync},      {bussignal::kApRollSync, apRollSync}};
    bool ok = true;
    for (const auto& v : values)
        ok = bus4->PutValue(v.signal, &v.value, KWP0001_02_ArincBus::kTypeDouble, lri, slot) && ok;
    for (int signal : kBus4Signals)
        ok = bus4->SetSignalValid(signal, slot, lri, 1) && ok;
    if (!ok && reportErrors)
        Report("KWP0001_02_FlightControlComputer::OutputOnBus", bus4->GetErrorText());
}

void KWP0001_02_FlightControlComputer::SetArincBusOutputs()
{
    bool ok = true;
    // With this flag set only position 2 is written, as 0; the other positions keep what they last
    // held.
    if (record->requests.groundStateFlag1 != 0) {
        ok = bus4->PutDiscrete(bussignal::kFccDiscrete270, 2, 0, lri, slot);
    } else {
        // The index plus one is the position in the discrete word, so surfacesTrack at index 4
        // goes to position 5. That flag still comes from the previous law step, because the
        // tracking check runs after this function.
        const bool positions[] = {hydraulics,   IsBelowAlphaProtSpeed(), inertialValid,
                                  airDataValid, surfacesTrack,           apEngaged,
                                  inertialValid};
        for (int p = 0; p < 7; ++p)
            ok = bus4->PutDiscrete(bussignal::kFccDiscrete270, p + 1, positions[p] ? 1 : 0, lri, slot) && ok;
    }
    if (!ok && reportErrors)
        Report("KWP0001_02_FlightControlComputer::SetArincBusOutputs", bus4->GetErrorText());
}

// The inputs must be copied before the mode is chosen, since the mode and the laws read the
// members and not the argument.
void KWP0001_02_FlightControlComputer::Step(double stepDt, const FccInputs& in)
{
    if (!constructed)
        return;
    ReadBusInputs();

    dt = stepDt;
    column = in.column;
    wheel = in.wheel;
    pedals = in.pedals;
    apPitch = in.apPitch;
    apRoll = in.apRoll;
    apYaw = in.apYaw;
    apPitchUpperLimit = in.apPitchUpperLimit;
    apPitchLowerLimit = in.apPitchLowerLimit;
    powered = in.powered;
    hydraulics = in.hydraulics;
    apEngaged = in.apEngaged;
    calibratedAirspeed = airDataValid ? sensorAirspeed : kInvalidAirspeed;
    mach = sensorMach;
    rates.q = sensorQ;
    rates.r = sensorR;
    rates.p = sensorP;
    rates.calibratedAirspeed = calibratedAirspeed;
    rates.pitch = sensorPitch;
    rates.roll = sensorRoll;
    rates.sideslip = sensorSideslip;

    lawRequest = in.lawRequest;
    StepMode(ChooseMode());

    // Written in every mode, so a reader can tell bad inertial data apart from a channel without
    // power.
    record->aircraftState.fccChannels[side].inertialValid = inertialValid ? 1 : 0;
    WriteChannelBlock();

    // An invalid radio height counts as not below ten feet. This part lies outside the mode step
    // and so runs in every mode, unpowered included.
    belowTenFeet = radioHeightValid && sensorRadioHeight < kTenFeet;
    pitchLaw.StepLowHeightBias(belowTenFeet, dt);
}

void KWP0001_02_FlightControlComputer::ReadBusInputs()
{
    // While frozen the last sensor values and validity flags stay in place, and the rest of the
    // step goes on with them.
    if (record->requests.frozen != 0)
        return;
    sensorQ = sensorR = sensorP = sensorAirspeed = sensorPitch = sensorRoll = 0.0;
    sensorRadioHeight = sensorAltitude = sensorMach = sensorSideslip = 0.0;
    inertialValid = airDataValid = radioHeightValid = true;

    // Every read runs, so each value reads 0 when its signal is invalid.
    inertialValid = ReadDouble(*bus1, bussignal::kPitchRate, sensorQ) && inertialValid;
    inertialValid = ReadDouble(*bus1, bussignal::kRollRate, sensorP) && inertialValid;
    inertialValid = ReadDouble(*bus1, bussignal::kYawRate, sensorR) && inertialValid;
    inertialValid = ReadDouble(*bus1, bussignal::kPitch, sensorPitch) && inertialValid;
    inertialValid = ReadDouble(*bus1, bussignal::kRoll, sensorRoll) && inertialValid;
    inertialValid = ReadDouble(*bus1, bussignal::kSideslip, sensorSideslip) && inertialValid;
    airDataValid = ReadDouble(*bus1, bussignal::kVcas, sensorAirspeed) && airDataValid;
    airDataValid = ReadDouble(*bus1, bussignal::kAltitudeStd, sensorAltitude) && airDataValid;
    // A missing Mach number spoils the air data only above 101 kt. The airspeed must therefore
    // have been read already.
    if (!ReadDouble(*bus1, bussignal::kMach, sensorMach) && sensorAirspeed > kMachCheckSpeed)
        airDataValid = false;
    radioHeightValid = ReadDouble(*bus1, bussignal::kRadioAltitude, sensorRadioHeight);

    ReadFlapConfiguration();
    ReadSlats();

    speedTrend = trendFilter->Filter(sensorAirspeed, dt);
    // The filter is reset together with the limited value, so that it does not go on working from
    // a trend beyond the limit.
    if (speedTrend > kTrendLimit) {
        speedTrend = kTrendLimit;
        trendFilter->Reset(kTrendLimit);
    } else if (speedTrend < -kTrendLimit) {
        speedTrend = -kTrendLimit;
        trendFilter->Reset(-kTrendLimit);
    }

    const PfdOutputBlock* pfd = record->displayOutputs.pfd;
    // The first display whose overspeed status is 0 supplies the limit speed; if neither
    // qualifies, 320 kt is used.
    if (pfd[0].overspeedStatus == 0)
        vmax = pfd[0].overspeedMps;
    else if (pfd[1].overspeedStatus == 0)
        vmax = pfd[1].overspeedMps;
    else
        vmax = kDefaultVmax;

    // Called last because its fallback needs the slat mean and the clean flag from the two reads
    // above.
    ReadGearDown();
}

// Numbers the settings from 1 (clean) to 5 (full), one higher than the lever configuration: a mean
// of 26 gives 4. At 17 or less the slats decide, so flaps at 17 with slats out still give 2. The
// slat mean used here is that of the previous step, since ReadSlats runs afterwards. If either
// side is invalid the setting falls back to clean.
void KWP0001_02_FlightControlComputer::ReadFlapConfiguration()
{
    double left = 0.0;
    double right = 0.0;
    const bool leftValid = ReadDouble(*bus3, bussignal::kFlapLeft, left);
    const bool rightValid = ReadDouble(*bus3, bussignal::kFlapRight, right);
    if (leftValid && rightValid) {
        flapMean = 0.5 * (left + right);
        if (flapMean >= 32.0)
            flapConfiguration = 5;
        else if (flapMean >= 26.0)
            flapConfiguration = 4;
        else if (flapMean >= 22.0)
            flapConfiguration = 3;
        else if (flapMean > 17.0)
            flapConfiguration = 2;
        else
            flapConfiguration = slatMean <= 0.1 ? 1 : 2;
    } else {
        flapConfiguration = 1;
    }
    clean = flapConfiguration == 1;
}

// Both sides must be valid; with one missing the mean is 0, the same as retracted slats.
void KWP0001_02_FlightControlComputer::ReadSlats()
{
    double left = 0.0;
    double right = 0.0;
    const bool leftValid = ReadDouble(*bus3, bussignal::kSlatLeft, left);
    const bool rightValid = ReadDouble(*bus3, bussignal::kSlatRight, right);
    slatMean = leftValid && rightValid ? 0.5 * (left + right) : 0.0;
}

void KWP0001_02_FlightControlComputer::ReadGearDown()
{
    if (bus3->GetLriStatus(kGearLri) != 0)
        gearDown = bus3->ReadDiscrete(bussignal::kLgDiscrete272, 2, kGearLri, 0) ||
                   bus3->ReadDiscrete(bussignal::kLgDiscrete272, 3, kGearLri, 0);
    else
        gearDown = slatMean > 0.5 || clean;
}

// The order of the tests sets the priority: lost power or the trim flag beats bad data, and bad
// data beats the requested law. A request that matches none of the cases gives the normal law.
FccMode KWP0001_02_FlightControlComputer::ChooseMode() const
{
    if (!powered || trimFlag)
        return FccUnpowered;
    if (!(airDataValid && inertialValid) || lawRequest == FccInvalid)
        return FccInvalid;
    switch (lawRequest) {
    case FccDirect:
        return FccDirect;
    case FccAlternate:
        return FccAlternate;
    case FccUnpowered:
        return FccUnpowered;
    default:
        return FccNormal;
    }
}

AlphaSpeedConfiguration KWP0001_02_FlightControlComputer::FlapReading() const
{
    AlphaSpeedConfiguration flaps;
    flaps.flapMean = flapMean;
    flaps.slatMean = slatMean;
    flaps.flapConfiguration = flapConfiguration;
    return flaps;
}

void KWP0001_02_FlightControlComputer::StepMode(FccMode newMode)
{
    // Engaging or disengaging the autopilot counts as a change even if the mode stays the same,
    // because the laws then get different inputs.
    const bool changed = newMode != mode || apEngaged != apEngagedLastStep;
    // Set before the switch, since it selects the law in normal mode and is also read when the
    // discretes are sent. An invalid radio height counts as above fifty feet.
    belowFiftyFeet = radioHeightValid && sensorRadioHeight < kFiftyFeet;
    double stallSpeed = 0.0;
    const char* text = "";
    switch (newMode) {
    case FccDirect:
        text = "Entering Direct Mode";
        // On the step of a change the law is skipped, so lawOutputs still holds the old outputs
        // when they are saved as the start of the fade.
        if (!changed) {
            DirectModeLaw();
            stallSpeed = alphaSpeeds.AlternateAlphaSpeeds(*record, FlapReading());
        }
        lawValid = true;
        break;
    case FccAlternate:
        pitchLaw.SetNormal(false);
        rollLaw.SetNormal(false);
        text = "Entering Alternate Mode";
        // With no protections to fly, ALTERNATE flies the direct law in every case.
        if (!changed) {
            DirectModeLaw();
            stallSpeed = alphaSpeeds.AlternateAlphaSpeeds(*record, FlapReading());
        }
        lawValid = true;
        break;
    case FccNormal:
        pitchLaw.SetNormal(true);
        rollLaw.SetNormal(true);
        text = "Entering Normal Mode";
        if (!changed) {
            // With the autopilot engaged or close to the ground the direct law is flown, although
            // the mode remains normal and is published as such.
            if (apEngaged || belowFiftyFeet)
                DirectModeLaw();
            else
                NormalModeLaw();
            stallSpeed = alphaSpeeds.NormalAlphaSpeeds(*record, FlapReading());
        }
        lawValid = true;
        break;
    case FccUnpowered:
        text = "Entering Unpowered Mode";
        // Runs in every unpowered step and not just on entry. It zeroes the outputs before they
        // are saved as the start of the fade, so losing power drops the commands to 0 at once.
        EnterUnpowered();
        lawValid = false;
        break;
    case FccInvalid:
        text = "Entering Invalid Mode";
        EnterInvalid();
        lawValid = false;
        break;
    }
    if (changed) {
        // Saves the outputs and empties the trim command, so no trim rate from the old law remains
        // valid during the change.
        for (int i = 0; i < 3; ++i)
            blendStart[i] = lawOutputs[i];
        blendTimer = 0.0;
        trimRateCommand = 0.0;
        trimCommandValid = false;
        startMessage->Report(kSource, text);
        Recentre();
    }
    mode = newMode;
    // Weighs the new law by t and the saved outputs by the rest. With a saved output of 4, a law
    // output of 8 and t at 0.25 the command is 0.25 * 8 + 0.75 * 4 = 5.
    const double t = RangeFraction(blendTimer, 1.0);
    for (int i = 0; i < 3; ++i)
        blended[i] = t * lawOutputs[i] + (1.0 - t) * blendStart[i];
    blendTimer += dt;
    apEngagedLastStep = apEngaged;
    // Reads 0 on the step of a change and in the unpowered and invalid modes. The field is not
    // kept per channel, so with several computers on one record the last one stepped decides its
    // value.
    record->options.stallSpeed = stallSpeed;
}

void KWP0001_02_FlightControlComputer::SetHealth(std::uint8_t healthy)
{
    record->buses[3].lriHealth[lri] = healthy;
}

// Reached only without the autopilot and not below fifty feet, so it needs only the pilot's
// inputs. Both protection terms must be ready before the pitch law, and the pitch output before
// automatic trim, which works from the new elevator demand.
void KWP0001_02_FlightControlComputer::NormalModeLaw()
{
    SetHealth(1);
    ProtectionInputs protection;
    protection.calibratedAirspeed = calibratedAirspeed;
    protection.pitch = rates.pitch;
    protection.speedTrend = speedTrend;
    protection.vmax = vmax;
    protection.dt = dt;
    const double alphaFloor = alphaSpeeds.AlphaFloorTerm(protection);
    const double overspeed = alphaSpeeds.OverspeedTerm(protection);
    lawOutputs[0] = pitchLaw.NormalStep(column, dt, alphaFloor, overspeed, rates);
    trimRateCommand = pitchLaw.AutoTrimStep(clean, lawOutputs[0], dt, rates.roll);
    trimCommandValid = true;
    lawOutputs[1] = rollLaw.NormalStep(wheel, dt, rates);
    lawOutputs[2] = yawLaw.Step(pedals, dt, rates);
    FinishLawStep();
}

void KWP0001_02_FlightControlComputer::DirectModeLaw()
{
    SetHealth(1);
    double pitchInput = column;
    double rollInput = wheel;
    double yawInput = pedals;
    if (apEngaged) {
        pitchInput = apPitch;
        rollInput = apRoll;
        // The pedals are added to the autopilot's yaw demand, while column and wheel have no
        // effect as long as it is engaged.
        yawInput = apYaw + pedals;
        // The limits must be in place before the direct pitch step that follows.
        pitchLaw.SetApLimits(apPitchUpperLimit, apPitchLowerLimit);
    }
    lawOutputs[0] = pitchLaw.DirectStep(pitchInput, dt, rates, apEngaged);
    trimRateCommand = pitchLaw.AutoTrimStep(clean, lawOutputs[0], dt, rates.roll);
    trimCommandValid = true;
    lawOutputs[1] = rollLaw.DirectStep(rollInput, dt, rates);
    lawOutputs[2] = yawLaw.Step(yawInput, dt, rates);
    FinishLawStep();
}

// The sync values are fetched first because OutputOnBus sends them. The commands take the blend
// worked out in the previous step, as StepMode blends only after the law has run.
void KWP0001_02_FlightControlComputer::FinishLawStep()
{
    apPitchSync = pitchLaw.GetApSync();
    apRollSync = rollLaw.GetApSync();
    OutputOnBus();
    SetArincBusOutputs();
    for (int i = 0; i < 3; ++i)
        commands[i] = blended[i];
    CheckSurfaceTracking();
}

// One surface outside the tolerance is enough to clear the flag. With 1.5 allowed, a command of 10
// against a position of 8.4 differs by 1.6 and fails.
void KWP0001_02_FlightControlComputer::CheckSurfaceTracking()
{
    const double positions[3] = {readElevator, readAileron, readRudder};
    surfacesTrack = true;
    for (int i = 0; i < 3; ++i) {
        const double e = commands[i] - positions[i];
        if (e < -trackingTolerance || e > trackingTolerance)
            surfacesTrack = false;
    }
}

// Shared by the two modes without a law; only the health value differs. The signals on bus 4 stay
// invalid until a law step sends them again.
void KWP0001_02_FlightControlComputer::ClearOutputs(std::uint8_t health)
{
    SetHealth(health);
    bus4->SetSlotValidityForLri(slot, lri, 0);
    for (int i = 0; i < 3; ++i) {
        lawOutputs[i] = 0.0;
        commands[i] = 0.0;
    }
    trimRateCommand = 0.0;
    trimCommandValid = false;
}

// Reports the unit as unhealthy and resets the laws, so no state from before the power loss
// returns with the power.
void KWP0001_02_FlightControlComputer::EnterUnpowered()
{
    ClearOutputs(0);
    ResetLaws();
}

// The unit stays healthy on the bus, since only its inputs are bad, and the laws are not reset as
// they are without power.
void KWP0001_02_FlightControlComputer::EnterInvalid()
{
    ClearOutputs(1);
}

// Starts the pitch and roll laws again from the attitude last read. The yaw law takes no part in
// this.
void KWP0001_02_FlightControlComputer::Recentre()
{
    pitchLaw.Recentre(rates.pitch);
    rollLaw.Recentre(rates.roll);
}

void KWP0001_02_FlightControlComputer::ResetLaws()
{
    pitchLaw.Reset();
    rollLaw.Reset();
    yawLaw.Reset();
}

// Setting trimFlag makes ChooseMode return the unpowered mode from the next step on, whatever law
// is requested.
void KWP0001_02_FlightControlComputer::EnterTrim()
{
    trimRateCommand = 0.0;
    trimCommandValid = false;
    Recentre();
    for (double& output : lawOutputs)
        output = 0.0;
    trimFlag = true;
}

// Must follow StepMode, which updates the mode, the blend and the trim rate written here.
void KWP0001_02_FlightControlComputer::WriteChannelBlock()
{
    FccChannelBlock& block = record->aircraftState.fccChannels[side];
    block.elevatorCommand = blended[0];
    block.aileronCommand = blended[1];
    block.rudderCommand = blended[2];
    block.trimRateCommand = trimRateCommand;
    const double stab = record->aircraftState.stabiliserPosition;
    // Both ends belong to the range, so trim stays available at exactly -11.5 and 4.5.
    const bool stabInRange = !(stab > 4.5 || stab < -11.5);
    const bool mainGearFlags = record->aircraftState.gearOnGroundPowered[1] != 0 &&
                               record->aircraftState.gearOnGroundPowered[2] != 0;
    // The rate itself is always written, and this flag says whether it may be used. Direct mode
    // clears it although the law computes a rate; alternate mode flies the same law but can keep
    // it set. Both main gear flags together also clear it.
    block.trimRateCommandValid =
        trimCommandValid && stabInRange && !mainGearFlags && mode != FccDirect ? 1 : 0;
    const auto& pitchValues = pitchLaw.GetPublishedValues();
    // Limited by the number of values as well as by the 14 places in the block; places without a
    // value keep their old content.
    for (std::size_t i = 0; i < pitchValues.size() && i < 14; ++i)
        block.pitchLawValues[i] = pitchValues[i];
    const auto& rollValues = rollLaw.GetPublishedValues();
    for (std::size_t i = 0; i < rollValues.size() && i < 6; ++i)
        block.rollLawValues[i] = rollValues[i];
}

// Always false below fifty feet, however low the airspeed is.
bool KWP0001_02_FlightControlComputer::IsBelowAlphaProtSpeed() const
{
    return calibratedAirspeed < alphaSpeeds.GetBlock().alphaProtSpeed && !belowFiftyFeet;
}
