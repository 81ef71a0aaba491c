// The FMS unit's output area: what the FMC needs to know about the aircraft, gathered from the
// data buses and the record each unit step.
#include "fmc/KWP0001_02_Fms.h"

#include "core/BusSignals.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

// Larger than any real heading, so a plain less-than test tells a valid heading from a missing
// one.
constexpr float kNoHeading = 999.9f;
// Published for flaps or slats when either side's position is missing.
constexpr float kNoSurface = -99.0f;
// IRS 0 to 2 are LRIs 4 to 6 on the bus.
constexpr int kFirstIrsLri = 4;
constexpr int kClockLri = 60;
constexpr int kFuelFlowLri[2] = {54, 55};
constexpr int kAutopilotMode12 = 12;
constexpr int kNavigationPosition = 3;
constexpr int kAlignPosition = 2;

// Bus 1.
// Bus 3.

// The vertical-mode cell of a flight mode annunciator, compared ignoring blanks.
bool ModeShown(const FmaBlock& fma, const char* mode)
{
    // The cell may fill its array without a terminator, so the copy has one byte more and is
    // terminated here.
    char text[sizeof fma.cells[4].text + 1];
    std::memcpy(text, fma.cells[4].text, sizeof fma.cells[4].text);
    text[sizeof text - 1] = '\0';
    return MatchIgnoringSpaces(text, mode);
}

} // namespace

// On failure the value is left untouched, so the caller decides whether to keep its old figure or
// put in a marker.
bool KWP0001_02_Fms::ReadSlot(KWP0001_02_ArincBus& bus, int signal, int slot, int lri, double& value)
{
    // The bus hands back a blank spare slot when the LRI is unhealthy or does not source it.
    const BusSlot* s = bus.GetSourceSlot(lri, signal, slot);
    if (!s->valid || s->sourceLri != lri)
        return false;
    value = s->GetDouble();
    return true;
}

// A signal the bus cannot supply reads 0, which readers cannot tell from a true zero.
float KWP0001_02_Fms::ReadAveraged(KWP0001_02_ArincBus& bus, int signal)
{
    double value = 0.0;
    return bus.GetSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble) ? static_cast<float>(value) : 0.0f;
}

// Fills one IRS block and adds its position to the running sums that FillOutputArea clears
// beforehand and divides afterwards. What a missing slot does differs: latitude, longitude, ground
// speed and true track keep their last values, while heading and displayed track go to the
// no-heading marker.
void KWP0001_02_Fms::ReadIrs(int irs)
{
    if (irs < 0 || irs > 2)
        return;
    GenericSimSharedMemory& r = *m_record;
    FmsIrsBlock& block = r.mcduFms.fmsOutputs.irs[irs];
    KWP0001_02_ArincBus& bus = *m_bus1;
    const int lri = kFirstIrsLri + irs;
    double value = 0.0;
    if (ReadSlot(bus, bussignal::kLatitude, irs, lri, value)) {
        block.latitude = value;
        m_latitudeSum += value;
        ++m_latitudeCount;
    }
    if (ReadSlot(bus, bussignal::kLongitude, irs, lri, value)) {
        block.longitude = value;
        m_longitudeSum += value;
        ++m_longitudeCount;
    }
    block.heading = ReadSlot(bus, bussignal::kYaw, irs, lri, value) ? static_cast<float>(value) : kNoHeading;
    if (ReadSlot(bus, bussignal::kGroundSpeed, irs, lri, value))
        block.groundSpeed = static_cast<float>(value);
    // One member serves all three units: the last IRS read with a valid rate wins, and with none
    // the previous rate remains. ReadWind tests it.
    if (ReadSlot(bus, bussignal::kYawRate, irs, lri, value))
        m_yawRate = value;
    if (ReadSlot(bus, bussignal::kTrack, irs, lri, value)) {
        block.trueTrack = static_cast<float>(value);
        // FillOutputArea copies the true-reference flag into the output area before the IRS loop,
        // so this choice follows the current setting. For a magnetic reference the variation is
        // added and the sum wrapped.
        block.displayedTrack = r.mcduFms.fmsOutputs.trueReference
                                   ? static_cast<float>(value)
                                   : static_cast<float>(Wrap180(value + r.aircraftState.magneticVariation));
        block.trackValid = 1;
    } else {
        // The validity flag goes down with the marker; ReadWind uses that flag to pass over this
        // IRS, since the true track still holds its old value.
        block.displayedTrack = kNoHeading;
        block.trackValid = 0;
    }
    const std::uint8_t healthy = bus.GetLriStatus(lri) ? 1 : 0;
    const BusSlot* discrete = bus.GetSourceSlot(lri, bussignal::kIruDiscrete271, irs);
    // The discrete bits count only when the unit is healthy and is the slot's actual source.
    // Otherwise navigation and align both read 0 instead of bits from a spare slot.
    const bool sourced = healthy && discrete->sourceLri == lri;
    block.navigation = sourced && discrete->value[kNavigationPosition] != 0;
    block.healthy = healthy;
    block.align = sourced && discrete->value[kAlignPosition] != 0;
}

// Takes the wind from the first IRS with a valid track. It needs the true airspeed and the IRS
// blocks of this step, so FillOutputArea calls it after both are filled.
void KWP0001_02_Fms::ReadWind()
{
    FmsOutputArea& out = m_record->mcduFms.fmsOutputs;
    // Beyond a yaw rate of 2 either way the last wind is kept, because heading and track change
    // too fast in a turn for a steady triangle.
    if (m_yawRate < -2.0 || m_yawRate > 2.0)
        return;
    for (const FmsIrsBlock& irs : out.irs) {
        if (!irs.trackValid)
            continue;
        WindTriangleRecord triangle{};
        // Side A is the motion through the air (true airspeed along the heading) and side B the
        // motion over the ground; their difference is the wind.
        triangle.speedA = out.trueAirspeed;
        triangle.directionA = irs.heading;
        triangle.speedB = irs.groundSpeed;
        triangle.directionB = irs.trueTrack;
        WindTriangle(triangle);
        out.windSpeed = static_cast<float>(triangle.resultSpeed);
        out.windDirection = static_cast<float>(To360(triangle.resultDirection));
        return;
    }
    // Reached when no IRS has a valid track: the wind is zeroed, not held as it is in a turn.
    out.windSpeed = 0.0f;
    out.windDirection = 0.0f;
}

// Runs first in Update, because the later steps work on what it gathers: ManageCg on the altitude,
// climb rate and CG members, and OutputCourse on the aircraft position.
void KWP0001_02_Fms::FillOutputArea()
{
    GenericSimSharedMemory& r = *m_record;
    FmsOutputArea& out = r.mcduFms.fmsOutputs;
    const AircraftStateArea& state = r.aircraftState;
    const AutoflightInterfaceArea& af = r.autoflight;
    KWP0001_02_ArincBus& bus1 = *m_bus1;
    KWP0001_02_ArincBus& bus3 = *m_bus3;

    out.trueReference = r.mcduFms.trueReference;
    m_latitudeSum = 0.0;
    m_longitudeSum = 0.0;
    m_latitudeCount = 0;
    m_longitudeCount = 0;
    for (int i = 0; i < 3; ++i)
        ReadIrs(i);
    // Mean of the units that delivered a latitude: 48.0 and 48.2 with the third missing give 48.1.
    // The count test avoids a division by zero and yields 0 when none did.
    m_latitude = m_latitudeCount > 0 ? m_latitudeSum / m_latitudeCount : 0.0;
    m_longitude = m_longitudeCount > 0 ? m_longitudeSum / m_longitudeCount : 0.0;

    const BusSlot* clock = bus3.GetSourceSlot(kClockLri, bussignal::kClockTime, 0);
    // Without a valid clock the time is 0, and SetIlsApproachOutputs subtracts this time from its
    // prediction.
    out.clockTime = clock->valid && clock->sourceLri == kClockLri ? clock->GetInt() : 0;
    out.aircraftLatitude = state.latitudeDegrees;
    out.aircraftLongitude = state.longitudeDegrees;
    out.calibratedAirspeed = ReadAveraged(bus1, bussignal::kVcas);
    out.groundSpeed = ReadAveraged(bus1, bussignal::kGroundSpeed);
    out.trueAirspeed = ReadAveraged(bus1, bussignal::kVtas);
    out.standardAltitude = ReadAveraged(bus1, bussignal::kAltitudeStd);
    m_standardAltitude = out.standardAltitude;
    out.altitudeRate = ReadAveraged(bus1, bussignal::kAltRate);
    m_altitudeRate = out.altitudeRate;
    out.irsHeading = kNoHeading;
    // The lowest-numbered IRS with a heading supplies it; the marker set above remains if none has
    // one.
    for (const FmsIrsBlock& irs : out.irs) {
        if (irs.heading < kNoHeading) {
            out.irsHeading = irs.heading;
            break;
        }
    }
    double value = 0.0;
    m_cg = bus3.GetSignal(bussignal::kCg, &value, KWP0001_02_ArincBus::kTypeDouble) ? value : 0.0;
    out.centreOfGravity = m_cg;
    m_grossWeight =
        bus3.GetSignal(bussignal::kWeight, &value, KWP0001_02_ArincBus::kTypeDouble) ? value : 0.0;
    out.grossWeight = m_grossWeight;
    out.fmsPhase = af.fmgsFlightPhase;
    out.onGround = state.weightOnWheels1 || state.weightOnWheels2;
    // AutoTune runs later in the step, so these are the stations it chose in the previous one.
    out.autoTuneSelection[0] = m_selection[0];
    out.autoTuneSelection[1] = m_selection[1];
    ReadWind();
    out.outsideAirTemperature = ReadAveraged(bus1, bussignal::kOat);
    out.totalFuelQuantity = ReadAveraged(bus3, bussignal::kTotalFuelQuantity);

    out.fcuSelectedAltitude = static_cast<std::uint16_t>(static_cast<std::int32_t>(af.fcuAltitude));
    out.fcuMachTarget = static_cast<float>(af.fcuMachTarget);
    out.fcuSelectedSpeed = static_cast<float>(af.fcuSpeedTarget * Units::kKnotLegacy);
    out.autopilotMode12 = af.activePitchMode == kAutopilotMode12;
    out.managedSpeedSelected = af.managedSpeedSelected;
    const FmaBlock* fma = r.displayOutputs.fma;
    // Pitch mode 12 counts as climb and as descent at once, so with it active both flags are set
    // whatever the annunciators show.
    out.climbModeShown = ModeShown(fma[0], "CLB") || ModeShown(fma[1], "CLB") || out.autopilotMode12;
    out.descentModeShown = ModeShown(fma[0], "DES") || ModeShown(fma[1], "DES") || out.autopilotMode12;

    // These are the power states found at the end of the previous step; SelectSupply overwrites
    // them once it has polled the supplies again.
    out.fmsOutputFlag1 = m_fms1Powered;
    out.fmsOutputFlag2 = m_fms2Powered;
    out.reserved_65715[0] = 0;
    out.mcduPowerAvailable[0] = state.electricalBuses[elecbus::AcEss].powered;
    out.mcduPowerAvailable[1] = state.electricalBuses[elecbus::Ac2].powered;
    out.mcduPowerAvailable[2] = state.electricalBuses[elecbus::Ac1].powered;

    // An engine whose slot cannot be read adds nothing, so the total is then the other engine's
    // flow alone.
    double flow = 0.0;
    for (int engine = 0; engine < 2; ++engine)
        if (ReadSlot(bus3, bussignal::kFuelFlow, engine, kFuelFlowLri[engine], value))
            flow += value;
    out.totalFuelFlow = static_cast<float>(flow);

    double left = 0.0, right = 0.0;
    // The right side is read only if the left succeeded. A half-read pair is not averaged, and the
    // same two variables can therefore serve the slats next.
    const bool flapsValid = bus3.GetSignal(bussignal::kFlapLeft, &left, KWP0001_02_ArincBus::kTypeDouble) &&
                            bus3.GetSignal(bussignal::kFlapRight, &right, KWP0001_02_ArincBus::kTypeDouble);
    out.meanFlapPosition = flapsValid ? static_cast<float>((left + right) / 2.0) : kNoSurface;
    const bool slatsValid = bus3.GetSignal(bussignal::kSlatLeft, &left, KWP0001_02_ArincBus::kTypeDouble) &&
                            bus3.GetSignal(bussignal::kSlatRight, &right, KWP0001_02_ArincBus::kTypeDouble);
    out.meanSlatPosition = slatsValid ? static_cast<float>((left + right) / 2.0) : kNoSurface;
    out.altitude = ReadAveraged(bus1, bussignal::kAltitude);
}

void KWP0001_02_Fms::SetEnginesNotRunning()
{
    // The E/WD block carries the thrust levers' angles, 2 at the idle stop:
    // thrust is at idle while either lever is at or below the stop.
    constexpr float kIdleStop = 2.0f;
    const float* engines = m_record->displayOutputs.ewd.throttle;
    // A lever exactly at 2 still counts as idle: angles of 2 and 30 set the flag, 2.1 and 30 clear
    // it. UpdateSpeedMessages uses it as one of its conditions.
    m_record->mcduFms.fmsOutputs.enginesNotRunning = !(engines[0] > kIdleStop && engines[1] > kIdleStop);
}
