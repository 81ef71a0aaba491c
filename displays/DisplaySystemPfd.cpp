/*
 * Computes one side's primary flight display block from the buses, the autoflight area and the
 * cockpit panels. Update runs a fixed chain of small stages; each writes its fields with a status
 * code, and some leave values in members or in the block for later stages. Heading, altitude,
 * radio altitude and the kind of vertical deviation are passed on in this way. Values that are set
 * late, such as the ground state, reach the earlier stages one step old. The source selection here
 * is also used by the navigation display.
 */
#include "displays/DisplaySystemPfd.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Lfi.h"
#include "core/Limiters.h"
#include "core/RecordInputs.h"
#include "core/RevisionRegistry.h"
#include "core/Table.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemPfd $Revision: 1.3 $ ";
const char* const kHeaderRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemPfd.h $Revision: 1.3 $ ";

// Bus signals.
// Sources.
constexpr int kFirstAdcLri = 1;
// The selected source number is added to the first unit's number: inertial source 2 is read from
// LRI 6, air data source 2 from LRI 3.
constexpr int kFirstIrsLri = 4;
constexpr int kGearInterfaceLri = 28;
constexpr int kRadioAltimeterLri = 58;

// Also stands in for the radio altitude when none can be read, which puts the aircraft above the
// low-height bands.
constexpr double kNoRadioAltitude = 2500.0 * Units::kFoot;
// In metres; the 2500 ft limit is 762 m.
constexpr double kRadioAltitudeShown = 862.0; // beyond the scale: not shown
constexpr double kAttitudeDisagree = 2.0;     // degrees
constexpr double kTrendThreshold = 2.0 * Units::kKnotLegacy;
constexpr double kTrendMinimumSpeed = 40.0 * Units::kKnotLegacy;
constexpr double kGearDownMach = 0.61;
constexpr double kGearLimitA320 = 280.0 * Units::kKnotLegacy;
constexpr double kGearLimitA330 = 250.0 * Units::kKnotLegacy;
constexpr double kSlatLimitA320 = 231.0 * Units::kKnotLegacy;
constexpr double kSlatLimitA330 = 241.0 * Units::kKnotLegacy;
// Contained in the A330 flap speeds and taken off again by FlapLimitSpeed.
constexpr double kFlapMargin = 2.5 * Units::kKnotLegacy;
constexpr double kNextFlapCeiling = 15000.0 * Units::kFoot;

// Pitch and roll mode codes.
constexpr int kPitchGlideSlopeCapture = 6;
constexpr int kPitchGlideSlope = 7;
constexpr int kPitchFlare = 8;
constexpr int kPitchTen = 10;
constexpr int kPitchFinalApproach = 13;
constexpr int kRollLocCapture = 7;

// Flap limit speeds by flap position (degrees -> m/s).
constexpr double kVfeFlapA330[] = {0.0, 17.0, 22.0, 26.0, 32.0};
// The entries include the 2.5 kt margin: 124.75 m/s at 17 degrees is about 242.5 kt, of which
// FlapLimitSpeed leaves 240.
constexpr double kVfeSpeedA330[] = {169.76705901720305, 124.75306609597497, 102.11745822701457,
                                    96.97300189315992, 93.88632809284714};
constexpr double kVfeFlapA320[] = {0.0, 10.0, 15.0, 20.0, 40.0};
constexpr double kVfeSpeedA320[] = {118.32249567865667, 110.86303399456745, 103.1463494937855,
                                    95.42966499300353, 91.31409992591982};
// The point count is written out here and must follow the length of the arrays.
constexpr LfiArray kVfeFlapAxisA330{kVfeFlapA330, 5};
constexpr LfiArray kVfeSpeedDataA330{kVfeSpeedA330, 5};
constexpr LfiArray kVfeFlapAxisA320{kVfeFlapA320, 5};
constexpr LfiArray kVfeSpeedDataA320{kVfeSpeedA320, 5};

// A washout gets the same time constant twice; any other type becomes a lag.
EngineeringFilter MakeFilter(std::int32_t type, double timeConstant)
{
    EngineeringFilter filter = type == EngineeringFilter::Washout
                                   ? EngineeringFilter(EngineeringFilter::Washout, timeConstant, timeConstant)
                                   : EngineeringFilter(timeConstant);
    filter.SetTimeStep(0.1);
    filter.Reset(0.0);
    return filter;
}

} // namespace

void DisplaySystemPfd::RegisterVersion()
{
    // One flag for the whole program, so the number of display objects does not matter.
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplaySystemPfd Class ", {kSourceRevision, kHeaderRevision});
}

// Starts with the A330 limits; SetA320 must be called for the other type. The flap tables are
// built even without a record, while the bus readers are not.
DisplaySystemPfd::DisplaySystemPfd(int whichSide, GenericSimSharedMemory* rec)
    : record(rec), side(whichSide == 1 ? 1 : 0),
      speedTrendFilter(MakeFilter(EngineeringFilter::Washout, 1.0)),
      speedFilter(MakeFilter(EngineeringFilter::Lag, 0.5)),
      verticalDeviationFilter(MakeFilter(EngineeringFilter::Lag, 1.0)), atmosphere(0)
{
    if (record) {
        bus1 = new KWP0001_02_ArincBus(1, &record->buses[0]);
        bus3 = new KWP0001_02_ArincBus(3, &record->buses[2]);
    }
    vfeTableA330 = new Table(&kVfeFlapAxisA330, &kVfeSpeedDataA330);
    vfeTableA320 = new Table(&kVfeFlapAxisA320, &kVfeSpeedDataA320);
    vmo = kVmoA330;
    mmo = kMmoA330;
    machFloor = kMachFloor;
}

// Deletes what the constructor made. The speed tables handed to SetSpeedTables are not among it
// and stay with their owner.
DisplaySystemPfd::~DisplaySystemPfd()
{
    delete bus1;
    delete bus3;
    delete vfeTableA330;
    delete vfeTableA320;
}

// Changes the speed and Mach limits together with the type flag, which the flap, gear and panel
// choices test later. There is no way back to the A330.
void DisplaySystemPfd::SetA320()
{
    a320 = 1;
    vmo = kVmoA320;
    mmo = kMmoA320;
    machFloor = kMachFloor;
}

// Stores the table pointers, so the tables must outlive this object. A null pointer is accepted
// and leaves the matching speed mark off.
void DisplaySystemPfd::SetSpeedTables(const PfdSpeedTables& a330, const PfdSpeedTables& a320)
{
    speedTablesA330 = a330;
    speedTablesA320 = a320;
}

void DisplaySystemPfd::SetSources(int irs, int airData)
{
    irsSource = irs;
    airDataSource = airData;
}

// Maps a signal to the unit that sends it and reads the slot of the selected source. Inertial
// signals follow irsSource, air data signals follow airDataSource. With no bus, or with a signal
// not listed, the result is invalid with value 0.
void ReadSelectedSourceSlot(KWP0001_02_ArincBus* bus1, int signal, int irsSource, int airDataSource,
                            PfdSlot& out)
{
    out = {0, 0.0};
    if (!bus1) {
        return;
    }
    int source = 0;
    int lri = 0;
    switch (signal) {
    case bussignal::kSideslip:
    case bussignal::kFlightPathAngle:
    case bussignal::kVerticalSpeed:
    case bussignal::kYaw:
    case bussignal::kPitch:
    case bussignal::kRoll:
    case bussignal::kTrack:
        source = irsSource;
        lri = kFirstIrsLri + source;
        break;
    case bussignal::kAltitude:
    case bussignal::kBaroSet:
    case bussignal::kMach:
    case bussignal::kVcas:
    case bussignal::kAltRate:
        source = airDataSource;
        lri = kFirstAdcLri + source;
        break;
    default:
        return;
    }
    const BusSlot* slot = bus1->GetSourceSlot(lri, signal, source);
    out.valid = slot->valid;
    // The value is passed on even when the slot is invalid, so callers have to test valid.
    out.value = slot->GetDouble();
}

void DisplaySystemPfd::ReadSourceSlot(int signal, PfdSlot& out)
{
    ReadSelectedSourceSlot(bus1, signal, irsSource, airDataSource, out);
}

// Sets the value to 0 first, so a missing bus leaves a defined result.
bool DisplaySystemPfd::ReadBus3(int signal, double& value)
{
    value = 0.0;
    return bus3 && bus3->GetSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble);
}

bool DisplaySystemPfd::AnEngineRuns() const
{
    return record->aircraftState.engine1Running != 0 || record->aircraftState.engine2Running != 0;
}

// Gives the table speed in m/s without taking off kFlapMargin.
double DisplaySystemPfd::VfeAt(double flap)
{
    return (a320 ? vfeTableA320 : vfeTableA330)->Lookup(flap);
}

// The order of the calls is part of the logic. Airspeed precedes the trend, altitude precedes the
// maximum speed and baro text, and UpdateIls sets the deviation kind that two later stages test.
// UpdateVerticalSpeed runs before UpdateRadioAltitude and so uses the height of the previous step.
void DisplaySystemPfd::Update(double dt)
{
    if (!record) {
        return;
    }
    PfdOutputBlock& block = record->displayOutputs.pfd[side];
    UpdateFcuTargets(block);
    UpdateFlightPath(block);
    UpdateAirspeed(block, dt);
    UpdateAttitude(block);
    UpdateHeadingAndAltitude(block);
    UpdateVerticalSpeed(block);
    UpdateRadioAltitude(block);
    UpdateSpeedTrend(block, dt);
    UpdateMach(block);
    UpdateMaxSpeed(block);
    UpdateBaro(block);
    UpdateFdOrders(block);
    UpdateFmgsSpeeds(block);
    UpdateIls(block);
    UpdateVerticalDeviation(block);
    UpdateSideStick(block);
    UpdateSlip(block);
    UpdateFinalApproach(block, dt);
    block.metricAltitudeOn = record->autoflight.fcuToggle;
    const AircraftStateArea& state = record->aircraftState;
    // Needs both weight-on-wheels signals. Only UpdateSpeedMarks sees the new state in this step;
    // the stages above worked with the previous one.
    onGround = state.weightOnWheels1 != 0 && state.weightOnWheels2 != 0;
    block.groundPhase = onGround;
    UpdateSpeedMarks(block);
}

void DisplaySystemPfd::UpdateFcuTargets(PfdOutputBlock& block)
{
    const AutoflightInterfaceArea& fcu = record->autoflight;
    block.speedTargetKt = static_cast<std::uint16_t>(TruncateToInt(fcu.fcuSpeedTarget));
    // Sent as whole thousandths: Mach 0.75 becomes 750.
    block.machTargetThousandths = static_cast<std::uint16_t>(TruncateToInt(fcu.fcuMachTarget * 1000.0));
    bool altitudeWritten = true;
    double altitude = 0.0;
    // Kinds 0 and 3 take the selected altitude, 1 the FMS constraint and 2 the cruise altitude.
    // For any other kind the altitude and its managed flag both keep their last values.
    switch (fcu.altitudeTargetKind) {
    case 0:
    case 3:
        altitude = fcu.fcuAltitude;
        block.altitudeTargetManaged = 0;
        break;
    case 1:
        altitude = fcu.fmsConstraintAltitude;
        block.altitudeTargetManaged = 1;
        break;
    case 2:
        altitude = fcu.fmsCruiseAltitude;
        block.altitudeTargetManaged = 1;
        break;
    default:
        altitudeWritten = false;
        break;
    }
    if (altitudeWritten) {
        block.fcuAltitudeHundredsFt = static_cast<std::uint16_t>(TruncateToInt(altitude));
    }
    block.selectedHeadingDeg = fcu.fcuInputCopy.selectedHeading;
    block.speedTargetShown = 1;
    const std::uint8_t headingManaged = record->panels.fcuLamps.headingManaged;
    // Depends on the flag the navigation display of this side wrote last, so the two displays
    // agree on whether a selected heading is visible.
    const bool ndShowsSelected =
        record->displayOutputs.nd[side].selectedHeadingInvalid != 1 && headingManaged == 0;
    block.showSelectedHeading = ndShowsSelected || showSelectedHeading != 0;
    block.fcuPanelFlag = headingManaged;
    block.machTargetShown = 0;
    block.machTargetManaged = fcu.managedSpeedSelected;
    block.speedTargetManaged = fcu.managedSpeedSelected;
}

void DisplaySystemPfd::UpdateFlightPath(PfdOutputBlock& block)
{
    PfdSlot slot;
    ReadSourceSlot(bussignal::kFlightPathAngle, slot);
    block.flightPathAngleDeg = static_cast<float>(slot.value);
    // Read into a member because UpdateHeadingAndAltitude shows the same slot later in the step.
    ReadSourceSlot(bussignal::kYaw, heading);
    PfdSlot track;
    ReadSourceSlot(bussignal::kTrack, track);
    // Track 95 with heading 90 gives a drift of 5; 999 marks a missing track.
    block.driftDeg = track.valid ? static_cast<float>(track.value - heading.value) : 999.0f;
    block.fpvShown = record->autoflight.trkFpaSelected;
}

void DisplaySystemPfd::UpdateAirspeed(PfdOutputBlock& block, double dt)
{
    PfdSlot slot;
    ReadSourceSlot(bussignal::kVcas, slot);
    // An invalid speed enters the filter as 0, so the number runs down smoothly while the status
    // reports the fault at once.
    const double v = slot.valid ? Clamp(0.0, slot.value, 1000.0) : 0.0;
    block.airspeedMps = static_cast<float>(speedFilter.Filter(v, dt));
    block.airspeedStatus = slot.valid ? 0 : 1;
}

// Compares this side's attitude with the other side's and reports a status with each angle.
void DisplaySystemPfd::UpdateAttitude(PfdOutputBlock& block)
{
    PfdSlot pitch;
    PfdSlot roll;
    ReadSourceSlot(bussignal::kPitch, pitch);
    ReadSourceSlot(bussignal::kRoll, roll);

    block.pitchDeg = static_cast<float>(pitch.value);
    // Pitch status 4 means no data, 2 a disagreement, 0 normal. The navigation display computes a
    // wind only from a pitch with status 0.
    if (!pitch.valid) {
        block.pitchStatus = 4;
    } else {
        // The other side's values are those of its last update.
        const PfdOutputBlock& other = record->displayOutputs.pfd[1 - side];
        const float otherPitch = other.pitchDeg;
        const float otherRoll = other.rollDeg;
        // Either axis can raise the disagreement: pitch 5 against 2.5 differs by more than 2
        // degrees. If the other side has no valid pitch, no comparison is made.
        const bool disagree =
            other.pitchStatus != 4 && (std::fabs(pitch.value - otherPitch) > kAttitudeDisagree ||
                                       std::fabs(roll.value - otherRoll) > kAttitudeDisagree);
        block.pitchStatus = disagree ? 2 : 0;
    }

    block.rollDeg = static_cast<float>(roll.value);
    const AircraftStateArea& state = record->aircraftState;
    const bool anyLaw =
        state.controlLawFlags[0] != 0 || state.controlLawFlags[1] != 0 || state.controlLawFlags[2] != 0;
    // Missing data outranks the control law: status 2 appears only with a valid roll, when no law
    // flag is set or all channels are alternate or direct.
    if (!roll.valid) {
        block.rollStatus = 1;
    } else if (!anyLaw || state.allChannelsAlternate != 0 || state.allChannelsDirect != 0) {
        block.rollStatus = 2;
    } else {
        block.rollStatus = 0;
    }
}

void DisplaySystemPfd::UpdateHeadingAndAltitude(PfdOutputBlock& block)
{
    // The slot was filled by UpdateFlightPath, which therefore has to run first.
    block.headingDeg = static_cast<float>(heading.value);
    block.headingStatus = heading.valid ? 0 : 1;
    block.truShown = record->mcduFms.trueReference;

    PfdSlot altitude;
    ReadSourceSlot(bussignal::kAltitude, altitude);
    block.altitudeM = static_cast<float>(altitude.value);
    block.altitudeStatus = altitude.valid ? 0 : 1;
    // Keeps the last good altitude for the Mach limit, the transition check and the flap mark when
    // the signal drops out.
    if (altitude.valid) {
        lastAltitude = altitude.value;
    }
}

void DisplaySystemPfd::UpdateVerticalSpeed(PfdOutputBlock& block)
{
    PfdSlot slot;
    ReadSourceSlot(bussignal::kVerticalSpeed, slot);
    bool fromAirData = false;
    // Falls back to the air data rate when the inertial value is missing, and remembers this for
    // the status.
    if (!slot.valid) {
        ReadSourceSlot(bussignal::kAltRate, slot);
        fromAirData = true;
    }
    if (!slot.valid) {
        block.verticalSpeedStatus = 1;
        // With both sources gone the last number stays in the block, marked by status 1.
        return;
    }
    const double vs = slot.value;
    // On the ground the shown value is held within 10 m/s either way; the amber test below uses
    // the unlimited one.
    block.verticalSpeedMps = static_cast<float>(onGround ? Clamp(-10.0, vs, 10.0) : vs);
    bool amber = false;
    // The limit depends on the height: below 1000 ft a descent of 1200 ft/min (6.1 m/s) turns
    // amber, from there to 2500 ft one of 2000 ft/min. Higher up, 6000 ft/min counts in both
    // directions.
    if (radioAltitude < 1000.0 * Units::kFoot) {
        amber = vs <= -1200.0 * Units::kFoot / 60.0; // 1200 ft/min down
    } else if (radioAltitude < 2500.0 * Units::kFoot) {
        amber = vs <= -2000.0 * Units::kFoot / 60.0;
    } else {
        amber = std::fabs(vs) >= 30.48; // 6000 ft/min
    }
    // The status combines source and colour: 0 and 2 for inertial data, 4 and 3 for air data, the
    // second of each pair being amber.
    if (fromAirData) {
        block.verticalSpeedStatus = amber ? 3 : 4;
    } else {
        block.verticalSpeedStatus = amber ? 2 : 0;
    }
}

// Status 3 means an unhealthy altimeter, 0 a height below 2500 ft, and 1 a height that is too
// great or could not be read.
void DisplaySystemPfd::UpdateRadioAltitude(PfdOutputBlock& block)
{
    const bool healthy = bus1 && bus1->GetLriStatus(kRadioAltimeterLri) != 0;
    double value = 0.0;
    const bool read =
        bus1 && bus1->GetSignal(bussignal::kRadioAltitude, &value, KWP0001_02_ArincBus::kTypeDouble);
    if (!healthy) {
        block.radioHeightM = static_cast<float>(value);
        block.radioHeightStatus = 3;
    } else if (read && value < kNoRadioAltitude) {
        block.radioHeightM = static_cast<float>(value);
        block.radioHeightStatus = 0;
    } else {
        block.radioHeightM = static_cast<float>(kRadioAltitudeShown);
        block.radioHeightStatus = 1;
    }
    // Later stages compare heights without a validity test, so a failed read is replaced by 2500
    // ft and never looks like low flight.
    radioAltitude = read ? value : kNoRadioAltitude;
}

// Extrapolates the airspeed 10 seconds ahead. The washout with a time constant of 1 s settles at
// the acceleration, so a steady 0.5 m/s per second gives a trend of 5 m/s.
void DisplaySystemPfd::UpdateSpeedTrend(PfdOutputBlock& block, double dt)
{
    const double airspeed = block.airspeedMps;
    const bool valid = block.airspeedStatus == 0;
    // Holding the filter at zero stops an old trend from reappearing when the airspeed returns.
    if (!valid) {
        speedTrendFilter.Reset(0.0);
    }
    const double trend = valid ? 10.0 * speedTrendFilter.Filter(airspeed, dt) : 0.0;
    // The field holds the speed at the tip of the trend, not the difference from the present
    // speed.
    block.speedTrendMps = static_cast<float>(airspeed + trend);
    // Trends of 2 kt or less, and trends at 40 kt or below, are suppressed as too small or too
    // early.
    const bool shown = valid && std::fabs(trend) > kTrendThreshold && airspeed + trend > 0.0 &&
                       airspeed > kTrendMinimumSpeed;
    block.speedTrendStatus = shown ? 0 : 1;
}

void DisplaySystemPfd::UpdateMach(PfdOutputBlock& block)
{
    PfdSlot slot;
    ReadSourceSlot(bussignal::kMach, slot);
    if (!slot.valid) {
        block.machStatus = 1;
        return;
    }
    block.mach = static_cast<float>(slot.value);
    // Tested from the top down. If mmo were 0.86, 0.865 would give 3 and 0.855 would give 2; lower
    // values give 0 down to the floor and 1 beneath it.
    if (slot.value > mmo) {
        block.machStatus = 3;
    } else if (slot.value > mmo - 0.01) {
        block.machStatus = 2;
    } else {
        block.machStatus = slot.value > machFloor ? 0 : 1;
    }
}

// Takes the lower of the gear or Mach limit and the flap limit as the overspeed mark.
void DisplaySystemPfd::UpdateMaxSpeed(PfdOutputBlock& block)
{
    bool gearDown = false;
    if (bus3) {
        // Goes through the slots of the gear interface unit and stops at the first valid one that
        // reports gear down. With no valid slot, or without bus 3, the gear counts as up.
        for (int slotIndex = 0; slotIndex < KWP0001_02_ArincBus::kSlotCount && !gearDown; ++slotIndex) {
            const BusSlot* slot =
                bus3->GetSourceSlot(kGearInterfaceLri, bussignal::kLgDiscrete272, slotIndex);
            if (slot->valid) {
                // Any one of elements 0, 2 and 3 is enough; element 1 is not looked at.
                gearDown = slot->value[0] != 0 || slot->value[2] != 0 || slot->value[3] != 0;
            }
        }
    }
    const double machLimit = gearDown ? kGearDownMach : mmo;
    const double machSpeed = atmosphere.CasFromMach(machLimit, lastAltitude);
    double gearLimit = 0.0;
    if (gearDown) {
        gearLimit = a320 ? kGearLimitA320 : kGearLimitA330;
    } else {
        // Mmo is converted to an airspeed at the last good altitude, so high up it falls below vmo
        // and takes over as the limit.
        gearLimit = machSpeed < vmo ? machSpeed : vmo;
    }
    const double flapLimit = FlapLimitSpeed();
    block.overspeedMps = static_cast<float>(flapLimit < gearLimit ? flapLimit : gearLimit);
    block.overspeedStatus = 0;
}

// Uses the larger angle of the left and right sides; a side that cannot be read counts as
// retracted.
double DisplaySystemPfd::FlapLimitSpeed()
{
    double left = 0.0;
    double right = 0.0;
    const double flapLeft = ReadBus3(bussignal::kFlapLeft, left) ? left : 0.0;
    const double flapRight = ReadBus3(bussignal::kFlapRight, right) ? right : 0.0;
    const double slatLeft = ReadBus3(bussignal::kSlatLeft, left) ? left : 0.0;
    const double slatRight = ReadBus3(bussignal::kSlatRight, right) ? right : 0.0;
    const double flap = flapLeft > flapRight ? flapLeft : flapRight;
    const double slat = slatLeft > slatRight ? slatLeft : slatRight;
    flapPosition = flap;

    // For the clean wing the margin is added, and on the A330 it comes off again below, which
    // leaves vmo. With the gear up the other limit is at most vmo and so decides.
    double limit = vmo + 2.5 * Units::kKnotLegacy;
    // Flaps outrank slats, and angles up to 0.2 count as retracted.
    if (flap > 0.2) {
        limit = VfeAt(flap);
    } else if (slat > 0.2) {
        limit = a320 ? kSlatLimitA320 : kSlatLimitA330;
    }
    // With slats only, the A330 gets 241 less 2.5, or 238.5 kt; the A320 gets its 231 kt
    // unchanged.
    return a320 ? limit : limit - kFlapMargin;
}

// Chooses the altimeter setting text and makes it flash when it does not suit the side of the
// transition altitude the aircraft is on.
void DisplaySystemPfd::UpdateBaro(PfdOutputBlock& block)
{
    const EfisControlBlock& efis =
        a320 ? record->a320Cockpit.efisControls[side] : record->panels.efisControls[side];
    const double setting =
        inputCheck.Limit(efis.baroSetting, EfisControlBlock::kBaroSettingRange, "baro setting", 0);
    PfdSlot baro;
    ReadSourceSlot(bussignal::kBaroSet, baro);
    // Hundredths, cut to a whole number so that the standard setting can be tested for equality:
    // 1013.25 becomes 101325.
    const int pressure = TruncateToInt(baro.value * 100.0);

    char text[sizeof block.baroText];
    if (!baro.valid) {
        BoundedCopy(text, "xxxx", sizeof text);
    } else if (pressure == static_cast<int>(Units::kIsaSeaLevelPressure)) {
        BoundedCopy(text, "Std", sizeof text);
    } else if (setting < 1030.0) {
        BoundedFormat(text, sizeof text, "%4d", pressure / 100);
    } else {
        BoundedFormat(text, sizeof text, "%4d", TruncateToInt(setting));
    }

    const double transition = record->mcduFms.transitionAltitude;
    // A transition altitude under 10 switches the check off. The fast blink flag empties the text
    // on its active half, which makes it flash.
    if (transition >= 10.0 && record->blink.fast != 0) {
        const int phase = record->autoflight.fmgsFlightPhase;
        const bool standard = std::strcmp(text, "Std") == 0;
        // In phases 0 to 4 the text flashes above the transition altitude while it is not Std; in
        // phases 5 to 8 it flashes below it while it still is Std.
        if (phase >= 0 && phase <= 4 && transition < lastAltitude && !standard) {
            text[0] = '\0';
        } else if (phase >= 5 && phase <= 8 && transition > lastAltitude && standard) {
            text[0] = '\0';
        }
    }
    std::memcpy(block.baroText, text, sizeof text);
}

// Passes on the side's flight director orders and condenses flags, mode and ground state into one
// display code.
void DisplaySystemPfd::UpdateFdOrders(PfdOutputBlock& block)
{
    const AutoflightInterfaceArea& af = record->autoflight;
    const double pitchOrder = side == 0 ? af.fdPitchOrderDegrees : af.fdPitchOrderDegrees2;
    const double rollOrder = side == 0 ? af.fdRollOrderDegrees : af.fdRollOrderDegrees2;
    std::uint8_t flags[5];
    std::memcpy(flags, side == 0 ? af.fdStatusFlags : af.fdStatusFlags2, sizeof flags);

    // Flags 2 and 3 replace the pitch and the roll order by 90 degrees.
    block.fdPitchCommand = flags[2] != 0 ? 90.0f : static_cast<float>(pitchOrder);
    block.fdRollCommand = flags[3] != 0 ? 90.0f : static_cast<float>(rollOrder);
    const int pitchMode = af.activePitchMode;
    // Each later test overwrites the earlier ones, so their order is the priority: 6 wins, then 4,
    // 5, 7, 2 and 3. On the ground with an engine running and flag 4 set, the code is 7, not 2.
    int status = 0;
    if (af.trkFpaSelected != 0 && pitchMode != kPitchTen) {
        status = 3;
    }
    if (onGround && AnEngineRuns()) {
        status = 2;
    }
    if (flags[4] != 0) {
        status = 7;
    }
    if (flags[0] == 0 && pitchMode != kPitchTen) {
        status = 5;
    }
    if (pitchMode == kPitchTen) {
        status = 4;
    }
    if (flags[1] == 0) {
        status = 6;
    }
    block.fdDisplayMode = status;
}

void DisplaySystemPfd::UpdateFmgsSpeeds(PfdOutputBlock& block)
{
    const AutoflightInterfaceArea& af = record->autoflight;
    // Both branches use the same array. In the second one element 1 keeps its old value, and
    // lowSpeedThreeLimit at 0 tells that only elements 0 and 2 count.
    if (af.alphaSpeedsFromNormal != 0) {
        block.lowSpeedMps[0] = static_cast<float>(af.vlsNormal);
        block.lowSpeedMps[1] = static_cast<float>(af.alphaProtSpeed);
        block.lowSpeedMps[2] = static_cast<float>(af.alphaMaxSpeed);
        block.lowSpeedThreeLimit = 1;
    } else {
        block.lowSpeedMps[0] = static_cast<float>(af.vlsDirect);
        block.lowSpeedMps[2] = static_cast<float>(af.stallWarningSpeed);
        block.lowSpeedThreeLimit = 0;
    }
    block.lowSpeedBandsShown = af.alphaSpeedsValid;
}

// Selects the kind of vertical deviation, then writes both ILS scales and the station data.
// UpdateVerticalDeviation and UpdateFinalApproach may replace the vertical part afterwards, so
// they must follow.
void DisplaySystemPfd::UpdateIls(PfdOutputBlock& block)
{
    const AutoflightInterfaceArea& af = record->autoflight;
    const EfisControlBlock& efis =
        a320 ? record->a320Cockpit.efisControls[side] : record->panels.efisControls[side];
    const bool ls = efis.optionButtons[EfisControlBlock::kLs] != 0;
    const bool selected = af.ilsReceiving != 0 && (side == 0 ? af.ilsSelected1 : af.ilsSelected2) != 0;
    const int phase = af.fmgsFlightPhase;
    const int pitchMode = af.activePitchMode;
    const int rollMode = af.activeRollMode;
    const bool final = af.approachFlagC != 0 && af.approachFlagB != 0 && af.approachFlagA == 0 &&
                       phase == 6 && pitchMode == kPitchFinalApproach;
    // The LS button wins over everything: 1 for the glide slope, 2 in phase 5, 4 on a final
    // approach in phase 6, and 0 for none.
    block.verticalDeviationKind = ls ? 1 : (phase == 5 ? 2 : (final ? 4 : 0));

    // Status 0 is LS on with the ILS received and selected, 1 is LS on without it, and 4 is LS
    // off.
    const int normal = ls && selected ? 0 : (ls ? 1 : 4);
    const int flashing = record->blink.fast != 0 ? 3 : normal;
    const float localiser = af.ilsLocaliserDeviation;
    const float glide = af.ilsGlideDeviation;
    const bool locCapture = rollMode == kRollLocCapture;
    const bool glideSlope = pitchMode == kPitchGlideSlope;
    // Large deviations flash above 100 ft only: the localiser beyond 0.25 in its capture mode, the
    // glide beyond 1.0 in glide slope mode.
    if (radioAltitude > 100.0 * Units::kFoot && (locCapture || glideSlope)) {
        block.localiserStatus = locCapture && std::fabs(localiser) > 0.25 ? flashing : normal;
        block.verticalDeviationStatus = glideSlope && std::fabs(glide) > 1.0 ? flashing : normal;
    } else {
        block.localiserStatus = normal;
        block.verticalDeviationStatus = normal;
    }
    // The sign is reversed here, whereas the navigation display receives the localiser deviation
    // as it stands.
    block.localiserDeviation = -localiser;
    block.verticalDeviation = glide;

    PfdIlsStation station{};
    char ident[sizeof af.ilsIdent];
    std::memcpy(ident, af.ilsIdent, sizeof ident);
    // The shared field may be filled to its last character, so the local copy is terminated before
    // it is used as a string.
    ident[sizeof ident - 1] = '\0';
    BoundedCopy(station.ident, ident, sizeof station.ident);
    station.distance = af.ilsDistance;
    station.course = af.ilsCourse;
    station.frequency = af.ilsFrequency;
    block.ils = station;
}

void DisplaySystemPfd::UpdateVerticalDeviation(PfdOutputBlock& block)
{
    // Kind 2 only: here the FMS deviation replaces the glide value that UpdateIls has written.
    if (block.verticalDeviationKind != 2) {
        return;
    }
    const int pitchMode = record->autoflight.activePitchMode;
    const bool glideMode =
        pitchMode == kPitchGlideSlopeCapture || pitchMode == kPitchGlideSlope || pitchMode == kPitchFlare;
    // Status 4 removes the FMS deviation when it is not valid or when a glide slope or flare mode
    // is active.
    block.verticalDeviationStatus = record->mcduFms.verticalDeviationValid == 0 || glideMode ? 4 : 1;
    block.verticalDeviation = record->mcduFms.verticalDeviation;
}

void DisplaySystemPfd::UpdateSideStick(PfdOutputBlock& block)
{
    // The ground phase was stored at the end of the previous Update.
    if (block.groundPhase != 0) {
        const double pitchInput =
            inputCheck.Limit(record->pilotInputs.pitchInput, PilotInputArea::kColumnRange, "column", 1);
        const double rollInput =
            inputCheck.Limit(record->pilotInputs.rollInput, PilotInputArea::kWheelRange, "wheel", 2);
        // Shifts and scales the input to a screen position with the pitch axis reversed: 0 gives
        // 99 - 49 = 50 and -30 gives 99. Roll is not reversed, and 0 gives 49.
        block.sidestickPitch = static_cast<std::uint16_t>(99 - TruncateToInt((pitchInput + 30.0) * 1.65));
        block.sidestickRoll = static_cast<std::uint16_t>(TruncateToInt((rollInput + 45.0) * 1.1));
        block.targetRangeShown = AnEngineRuns() ? 1 : 0;
    } else {
        // In the air the same fields carry the FMS stick values, shown only with a valid vertical
        // deviation and a managed speed.
        block.targetRangeShown = record->mcduFms.verticalDeviationValid != 0 && block.speedTargetManaged != 0;
        block.sidestickPitch = record->mcduFms.fmsStickX;
        block.sidestickRoll = record->mcduFms.fmsStickY;
    }
}

void DisplaySystemPfd::UpdateSlip(PfdOutputBlock& block)
{
    const AircraftStateArea& state = record->aircraftState;
    if (state.betaTargetActive[0] != 0 && state.betaTargetActive[1] != 0) {
        // A beta target is carried beyond the slip range, marked by 90 degrees.
        const float beta = state.betaTarget;
        // A target of -3 is sent as -93 and one of 3 as 93, far outside the 0.12 limit of a real
        // slip, so one field serves both.
        block.sideslipRad = beta < 0.0f ? beta - 90.0f : beta + 90.0f;
        return;
    }
    PfdSlot slip;
    ReadSourceSlot(bussignal::kSideslip, slip);
    // An invalid slip is shown as centred.
    block.sideslipRad = static_cast<float>(Clamp(-0.12, slip.valid ? slip.value : 0.0, 0.12));
}

void DisplaySystemPfd::UpdateFinalApproach(PfdOutputBlock& block, double dt)
{
    const double deviation = record->mcduFms.finalApproachDeviation;
    if (block.verticalDeviationKind != 4) {
        // Outside the final approach the filter follows the deviation, so it begins without a jump
        // when kind 4 appears.
        verticalDeviationFilter.Reset(deviation);
        return;
    }
    block.verticalDeviation = static_cast<float>(verticalDeviationFilter.Filter(deviation, dt));
    block.verticalDeviationStatus = record->autoflight.approachFlagC != 0 ? 1 : 4;
}

void DisplaySystemPfd::UpdateSpeedMarks(PfdOutputBlock& block)
{
    const AutoflightInterfaceArea& af = record->autoflight;
    // On the ground only V1 and VR are written; marks 2 and 3 keep their last values.
    if (onGround) {
        block.markerSpeedMps[0] = static_cast<float>(af.v1);
        block.markerSpeedMps[1] = static_cast<float>(af.vr);
        return;
    }
    const float slat = record->aircraftState.selectedSlat;
    const float greenDot = a320 ? static_cast<float>(record->options.a320GreenDotSpeed) : af.greenDotSpeed;
    // The green dot belongs to the clean wing, so a selected slat above 1 removes it. A speed of
    // -1 stands for no mark.
    block.markerSpeedMps[0] = slat > 1.0f ? -1.0f : greenDot;
    block.markerSpeedMps[1] = -1.0f;
    block.markerSpeedMps[2] = -1.0f;
    block.markerSpeedMps[3] = -1.0f;

    bool lever[4];
    if (a320) {
        for (int i = 0; i < 4; ++i) {
            lever[i] = record->a320Cockpit.flapLever[i] != 0;
        }
    } else {
        const CockpitPanelArea& panels = record->panels;
        lever[0] = panels.flapLever1 != 0;
        lever[1] = panels.flapLever2 != 0;
        lever[2] = panels.flapLever3 != 0;
        lever[3] = panels.flapLeverFull != 0;
    }
    double nextFlap = 0.0;
    // The highest lever position is tested first. With lever 2 set, the next flap angle is 20 on
    // the A320 and 26 on the A330.
    if (lever[3] || lever[2]) {
        nextFlap = a320 ? 40.0 : 32.0;
    } else if (lever[1]) {
        nextFlap = a320 ? 20.0 : 26.0;
    } else if (lever[0]) {
        nextFlap = a320 ? 15.0 : 17.0;
    } else {
        nextFlap = a320 ? 0.0 : 17.0;
    }
    // From 15000 ft up the next flap limit is left out.
    if (lastAltitude < kNextFlapCeiling) {
        block.markerSpeedMps[3] = static_cast<float>(VfeAt(nextFlap));
    }
    const PfdSpeedTables& tables = a320 ? speedTablesA320 : speedTablesA330;
    const double mass = record->aircraftState.grossWeight;
    // The S speed goes with lever 1, the F speed with levers 2 and 3. Both come from the gross
    // weight and are tabulated in knots, unlike the flap limits, which are already in m/s.
    if (lever[0]) {
        if (Table* sTable = tables.sSpeed) {
            block.markerSpeedMps[2] = static_cast<float>(sTable->Lookup(mass) * Units::kKnotLegacy);
        }
    }
    if (lever[1] || lever[2]) {
        if (Table* fTable = tables.fSpeed) {
            block.markerSpeedMps[1] = static_cast<float>(fTable->Lookup(mass) * Units::kKnotLegacy);
        }
    }
}
