/*
 * Fills one side's navigation display block in shared memory, once per step. Update reads
 * position, speeds and track from bus 1 and heading from the selected inertial source; results go
 * into the block and into members that later stages reuse. The mode selector decides which part of
 * the block is written, and the option bytes follow in the map modes only. Order matters: position
 * comes before the mode, heading before the selected heading, and speeds, heading and track before
 * the wind. The wind also takes a pitch angle from the PFD blocks in the same shared memory.
 */
#include "displays/DisplaySystemHsi.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstring>

namespace {

// Bus signals.

constexpr float kHidden = -999.0f;
// Lies outside any real course, so a reader of the double field can tell "no course" without a
// separate flag.
constexpr double kIlsCourseInvalid = -366.0;
constexpr double kMaxWindKnots = 999.0;
constexpr double kTurnThreshold = 0.01;      // degrees per step
constexpr double kWindDirectionJump = 5.0;   // degrees: beyond it the direction filter restarts
// Against the 40 s time constant this step is so small that the filtered wind practically stands
// still in a turn.
constexpr double kWindStepTurning = 0.00001; // filter time step while the heading changes
// UpdateWind receives no dt, so the smoothing advances by this fixed amount per call, whatever the
// real step is.
constexpr double kWindStep = 0.025;
constexpr double kWindTimeConstant = 40.0;
constexpr double kAirspeedTimeConstant = 2.0;
constexpr double kFilterDefaultStep = 0.01;

// Run states that hold the wind computation.
constexpr std::int32_t kRunStateReposition = 4;
constexpr std::int32_t kRunStateHoldWind = 9;

// Autoflight mode codes.
constexpr std::int32_t kRollNav = 5;
constexpr std::int32_t kRollAppNav = 13;
constexpr std::int32_t kPitchManagedVertical = 12;

// FMS source selector: one FM on both sides.
constexpr std::int32_t kFmsFirstOfficerOnBoth = 1;
constexpr std::int32_t kFmsCaptainOnBoth = 7;

// EFIS panel supply bus of each side (A330 table, A320 table).
constexpr int kPanelBusA330[2] = {2, 3};
constexpr int kPanelBusA320[2] = {7, 3};

// Option pushbutton byte of each option (index into the EFIS block's option buttons) and its lamp.
constexpr int kOptionButton[DisplaySystemHsi::kOptionCount] = {
    EfisControlBlock::kVorD, EfisControlBlock::kNdb, EfisControlBlock::kWpt, EfisControlBlock::kArpt,
    EfisControlBlock::kCstr};
// Shares its index with kOptionButton and kOptionByte; the three tables must keep the same order,
// or a button would light the wrong lamp.
constexpr std::uint8_t EfisLampBlock::*kOptionLamp[DisplaySystemHsi::kOptionCount] = {
    &EfisLampBlock::vorDLamp, &EfisLampBlock::ndbLamp, &EfisLampBlock::wptLamp, &EfisLampBlock::arptLamp,
    &EfisLampBlock::cstrLamp};
constexpr std::uint8_t NdOutputBlock::*kOptionByte[DisplaySystemHsi::kOptionCount] = {
    &NdOutputBlock::showVorDme, &NdOutputBlock::showNdb, &NdOutputBlock::showWaypoints,
    &NdOutputBlock::showAirports, &NdOutputBlock::showConstraints};

// Range selector -> NM, -1 for the selector positions without a range.
constexpr int kRangeSelectorCount = 8;
// The order follows the selector positions, not the size of the range: the two shortest ranges sit
// at 6 and 7.
constexpr int kRoseRange[kRangeSelectorCount] = {20, 40, 80, 160, -1, -1, 5, 10};
// Twice the rose range at the same position, for example 80 against 40 at position 1.
constexpr int kArcRange[kRangeSelectorCount] = {40, 80, 160, 320, -1, -1, 10, 20};

// Mode selector -> mode code, 0 for the positions without a mode.
constexpr int kModeSelectorCount = 8;
// The 0 entries at positions 4 and 5 make WriteMode leave the block as it was.
constexpr std::int32_t kModeOfSelector[kModeSelectorCount] = {
    NdOutputBlock::kRoseNav, NdOutputBlock::kArc,    NdOutputBlock::kPlan, NdOutputBlock::kEngine, 0, 0,
    NdOutputBlock::kRoseIls, NdOutputBlock::kRoseVor};

// Gives the wind and airspeed filters a defined step and a zero start before their first use.
EngineeringFilter MakeLag(double timeConstant)
{
    EngineeringFilter filter(timeConstant);
    filter.SetTimeStep(kFilterDefaultStep);
    filter.Reset(0.0);
    return filter;
}

// Leaves one character of the field for the terminator.
constexpr int kIdentLength = NdPointerRecord::kIdentSize - 1;

} // namespace

// A side other than 1 counts as side 0. Without a record both bus readers stay null, and Update
// then returns at once.
DisplaySystemHsi::DisplaySystemHsi(int whichSide, GenericSimSharedMemory* rec)
    : record(rec), side(whichSide == 1 ? 1 : 0), windSpeedFilter(MakeLag(kWindTimeConstant)),
      windDirectionFilter(MakeLag(kWindTimeConstant)), airspeedFilter(MakeLag(kAirspeedTimeConstant))
{
    if (record) {
        bus1 = new KWP0001_02_ArincBus(1, &record->buses[0]);
        bus3 = new KWP0001_02_ArincBus(3, &record->buses[2]);
    }
}

// Releases the two readers only; the shared memory they read belongs to the caller.
DisplaySystemHsi::~DisplaySystemHsi()
{
    delete bus1;
    delete bus3;
}

void DisplaySystemHsi::SetSources(int irs, int airData)
{
    irsSource = irs;
    airDataSource = airData;
}

// Uses the same selection as the PFD, so equal source settings give both displays the same heading
// slot.
void DisplaySystemHsi::ReadSourceSlot(int signal, PfdSlot& out)
{
    ReadSelectedSourceSlot(bus1, signal, irsSource, airDataSource, out);
}

// Runs the whole side once. The locals and members read first are inputs to the later calls, so a
// new stage has to stand after the reads it depends on.
void DisplaySystemHsi::Update(double dt)
{
    if (!record || !bus1) {
        return;
    }
    NdOutputBlock& block = record->displayOutputs.nd[side];
    const EfisControlBlock& efis =
        a320 ? record->a320Cockpit.efisControls[side] : record->panels.efisControls[side];

    double value = 0.0;
    latitudeValid = bus1->GetSignal(bussignal::kLatitude, &value, KWP0001_02_ArincBus::kTypeDouble) ? 1 : 0;
    // A failed read keeps the last good coordinate; only the flag tells that it is old.
    if (latitudeValid) {
        latitude = value;
    }
    longitudeValid = bus1->GetSignal(bussignal::kLongitude, &value, KWP0001_02_ArincBus::kTypeDouble) ? 1 : 0;
    if (longitudeValid) {
        longitude = value;
    }
    block.presentLatitude = latitude;
    block.presentLongitude = longitude;

    const bool mapMode = WriteMode(block, efis.modeKnob, efis.rangeKnob);

    groundSpeedValid =
        bus1->GetSignal(bussignal::kGroundSpeed, &value, KWP0001_02_ArincBus::kTypeDouble) ? 1 : 0;
    if (groundSpeedValid) {
        groundSpeed = value;
        // Written only on a good read: when the signal fails the block keeps the old number and
        // just the invalid flag changes.
        block.groundSpeed = static_cast<float>(groundSpeed);
        block.groundSpeedInvalid = 0;
    } else {
        block.groundSpeedInvalid = 1;
    }

    trueAirspeedValid = bus1->GetSignal(bussignal::kVtas, &value, KWP0001_02_ArincBus::kTypeDouble) ? 1 : 0;
    if (trueAirspeedValid) {
        trueAirspeed = airspeedFilter.Filter(value, dt);
        block.trueAirspeed = static_cast<float>(trueAirspeed);
        block.trueAirspeedInvalid = 0;
    } else {
        // The filter restarts from zero when the signal comes back, not from the speed before the
        // loss.
        airspeedFilter.Reset(0.0);
        block.trueAirspeedInvalid = 1;
    }

    UpdateHeading(block);

    const AutoflightInterfaceArea& autoflight = record->autoflight;
    // With NAV engaged the selected heading is hidden unless showSelectedHeading asks for it. The
    // PFD of the same side reads the resulting invalid flag in UpdateFcuTargets.
    if (autoflight.navEngaged != 0 && showSelectedHeading == 0) {
        block.selectedHeading = kHidden;
        block.selectedHeadingInvalid = 1;
    } else {
        block.selectedHeading = static_cast<float>(autoflight.fcuSelectedHeading);
        // Takes over the flag that UpdateHeading has just written, hence the call before it.
        block.selectedHeadingInvalid = block.headingInvalid;
    }

    trackValid = bus1->GetSignal(bussignal::kTrack, &value, KWP0001_02_ArincBus::kTypeDouble) ? 1 : 0;
    if (trackValid) {
        track = value;
        block.track = static_cast<float>(track);
        block.trackInvalid = 0;
    } else {
        block.track = kHidden;
        block.trackInvalid = 1;
    }

    // The selection is kept per side, but the receiving flag and the course are common to both
    // sides.
    const std::uint8_t ilsSelected = side == 0 ? autoflight.ilsSelected1 : autoflight.ilsSelected2;
    if (ilsSelected != 0 && autoflight.ilsReceiving != 0) {
        block.ilsCourse = static_cast<float>(autoflight.ilsCourse);
        block.ilsCourseInvalid = 0;
    } else {
        block.ilsCourse = kHidden;
        block.ilsCourseInvalid = 1;
    }

    UpdateWind(block);
    UpdateChrono(block);
    UpdateOptions(block, efis, mapMode);

    const std::int32_t fmsSource = record->panels.fmsSourceSelector;
    // Each side reacts to one selector value: 1 sets the flag on side 0, 7 sets it on side 1, and
    // other values clear it.
    block.offsideFmControl =
        (side == 0 ? fmsSource == kFmsFirstOfficerOnBoth : fmsSource == kFmsCaptainOnBoth) ? 1 : 0;
}

// Writes the area belonging to the selected mode. The result is true for the map modes only;
// Update hands it to UpdateOptions. A selector outside 0 to 7, or at a position without a mode,
// leaves the previous mode in the block and returns false.
bool DisplaySystemHsi::WriteMode(NdOutputBlock& block, int selector, int rangeSelector)
{
    if (selector < 0 || selector >= kModeSelectorCount || kModeOfSelector[selector] == 0) {
        return false;
    }
    const std::int32_t mode = kModeOfSelector[selector];
    switch (mode) {
    case NdOutputBlock::kEngine:
        block.mode = mode;
        return false;
    case NdOutputBlock::kRoseVor:
        WriteRoseVor(block);
        return false;
    case NdOutputBlock::kRoseIls:
        WriteRoseIls(block);
        return false;
    // Rose NAV, ARC and PLAN arrive here and share one layout.
    default:
        WriteMapMode(block, mode, rangeSelector);
        return true;
    }
}

// Writes position, range, pointers and autoflight state for the three map modes. It relies on the
// latitude and longitude that Update has read earlier in the same step.
void DisplaySystemHsi::WriteMapMode(NdOutputBlock& block, std::int32_t mode, int rangeSelector)
{
    block.mode = mode;
    // One missing coordinate makes the whole position invalid, though the held values are still
    // written.
    block.positionValid = latitudeValid != 0 && longitudeValid != 0 ? 1 : 0;
    block.latitude = latitude;
    block.longitude = longitude;
    if (rangeSelector >= 0 && rangeSelector < kRangeSelectorCount) {
        // PLAN uses the rose table. Selector 2 gives 80 NM in rose NAV and PLAN, but 160 NM in
        // ARC.
        const int range = mode == NdOutputBlock::kArc ? kArcRange[rangeSelector] : kRoseRange[rangeSelector];
        // Skips the -1 entries, which would turn into 65535 in the unsigned field; the last range
        // stays.
        if (range > 0) {
            block.range = static_cast<std::uint16_t>(range);
        }
    }
    WritePointers(block.pointers, false);
    const AutoflightInterfaceArea& autoflight = record->autoflight;
    block.lateralNav =
        autoflight.activeRollMode == kRollNav || autoflight.activeRollMode == kRollAppNav ? 1 : 0;
    block.managedVertical = autoflight.activePitchMode == kPitchManagedVertical ? 1 : 0;
    block.fcuLamp = autoflight.managedSpeedSelected;
}

// Fills the VOR area from the side's own receiver. Course, deviation, frequency and ident are
// written even when vorValid is 0, so a reader has to check that flag first.
void DisplaySystemHsi::WriteRoseVor(NdOutputBlock& block)
{
    block.mode = NdOutputBlock::kRoseVor;
    const AutoflightInterfaceArea& autoflight = record->autoflight;
    const VorCourseRecord& receiver = autoflight.vorCourseOutputs[side];
    const std::uint8_t vorSelected = side == 0 ? autoflight.vorPowered1 : autoflight.vorPowered2;
    NdRoseVorArea& area = block.roseVor;
    area.vorValid = vorSelected != 0 && receiver.inRange != 0 ? 1 : 0;
    // The detour through a 16-bit integer leaves a whole number of degrees in the float.
    area.vorCourse = static_cast<float>(static_cast<std::uint16_t>(receiver.selectedCourse));
    area.vorDeviation = receiver.deviation;
    area.vorFrequency = receiver.frequency;
    CopyTextN(area.vorIdent, receiver.ident, kIdentLength);
    WritePointers(area.pointers, true);
    area.vorStatus = receiver.toFlag;
}

// Fills the ILS area from the one receiver both sides share; only the selection byte differs
// between the sides.
void DisplaySystemHsi::WriteRoseIls(NdOutputBlock& block)
{
    block.mode = NdOutputBlock::kRoseIls;
    const AutoflightInterfaceArea& autoflight = record->autoflight;
    const std::uint8_t ilsSelected = side == 0 ? autoflight.ilsSelected1 : autoflight.ilsSelected2;
    NdRoseIlsArea& area = block.roseIls;
    area.ilsValid = ilsSelected != 0 && autoflight.ilsReceiving != 0 ? 1 : 0;
    area.ilsCourseFloat = static_cast<float>(autoflight.ilsCourse);
    area.ilsDeviationFloat = autoflight.ilsLocaliserDeviation;
    area.ilsValue = autoflight.ilsFrequency;
    CopyTextN(area.ilsIdent, autoflight.ilsIdent, kIdentLength);
    area.locDeviation = autoflight.ilsLocaliserDeviation;
    area.glideDeviation = autoflight.ilsGlideDeviation;
    // Unlike the float course above, the double one is replaced by the marker when the ILS is not
    // valid.
    area.ilsCourseDouble = area.ilsValid != 0 ? static_cast<double>(autoflight.ilsCourse) : kIlsCourseInvalid;
    WritePointers(area.pointers, true);
}

// Fills two consecutive records, so the array passed in must hold at least two.
void DisplaySystemHsi::WritePointers(NdPointerRecord* pointers, bool roseMode)
{
    const AutoflightInterfaceArea& autoflight = record->autoflight;
    const std::uint8_t toFlag = autoflight.vorCourseOutputs[side].toFlag;
    for (int p = 0; p < 2; ++p) {
        const NeedleRecord& receiver = autoflight.needles[side][p];
        NdPointerRecord& pointer = pointers[p];
        // The flag belongs to the side's course receiver, not to a single needle, so both pointers
        // get the same value. Map modes pass 0.
        pointer.status = roseMode ? toFlag : 0;
        pointer.shown = receiver.valid;
        // Forms a terminated one-letter text: M where the manual flag of this radio is set, A
        // otherwise.
        pointer.tuneMode[0] = autoflight.radioManualFlagCopy[p] != 0 ? 'M' : 'A';
        pointer.tuneMode[1] = '\0';
        CopyTextN(pointer.ident, receiver.ident, kIdentLength);
        pointer.dmeDistance = receiver.dmeDistance;
        pointer.source = autoflight.needleSource[side][p];
        pointer.bearing = receiver.bearing;
        pointer.frequency = receiver.frequency;
        pointer.stationFlag = receiver.navaidIndex;
        pointer.selectedCourse = static_cast<std::uint16_t>(record->mcduFms.vorCourse[side]);
    }
}

// Stores the heading for UpdateWind and derives the map heading. On an invalid slot the last
// heading is kept and both headings are flagged.
void DisplaySystemHsi::UpdateHeading(NdOutputBlock& block)
{
    PfdSlot slot;
    ReadSourceSlot(bussignal::kYaw, slot);
    headingValid = slot.valid != 0 ? 1 : 0;
    if (headingValid) {
        heading = slot.value;
        block.heading = static_cast<float>(heading);
        block.headingInvalid = 0;
    } else {
        block.headingInvalid = 1;
    }

    const std::uint8_t trueReference =
        a320 ? record->a320Cockpit.a320TrueReference : record->mcduFms.trueReference;
    block.trueReference = trueReference;
    // Without the true reference the magnetic variation is added first: heading 358 with variation
    // 5 sums to 363, which Wrap360 brings back into one turn.
    const double mapHeading =
        trueReference != 0 ? heading : Wrap360(record->aircraftState.magneticVariation + heading);
    block.mapHeading = static_cast<float>(mapHeading);
    block.mapHeadingInvalid = block.headingInvalid;
}

// Solves the wind triangle from the ground and air vectors and smooths the result.
void DisplaySystemHsi::UpdateWind(NdOutputBlock& block)
{
    // Cleared first, so each early return below shows zero wind and not the last one.
    block.windSpeed = 0.0f;
    block.windDirection = 0.0f;

    const bool turning = std::fabs(heading - previousHeading) > kTurnThreshold;
    // Updated ahead of the returns, so that the next comparison spans one step even after steps
    // without a wind.
    previousHeading = heading;
    // The off-delay of the turn flag starts afresh at every step, so the flag passes unchanged.
    turnTimer = 0.0;

    const PfdOutputBlock& captainPfd = record->displayOutputs.pfd[0];
    // Side 1 supplies the pitch when side 0 reports any fault. Status 2, a disagreement, counts as
    // a fault here just as status 4 does.
    const PfdOutputBlock& pitchPfd = captainPfd.pitchStatus == 0 ? captainPfd : record->displayOutputs.pfd[1];
    if (!groundSpeedValid || !trueAirspeedValid || pitchPfd.pitchStatus != 0 || !headingValid ||
        !trackValid) {
        return;
    }
    const std::int32_t runState = record->runStatus.runState;
    // These run states load the settle count again. From 100 it is down to 99 on the first step
    // after the hold, so 99 steps go out unfiltered and the next one is filtered.
    if (runState == kRunStateReposition || runState == kRunStateHoldWind) {
        windSettleCount = kWindSettleSteps;
        return;
    }
    --windSettleCount;

    WindTriangleRecord triangle{};
    triangle.speedA = groundSpeed;
    // Only the horizontal part of the airspeed belongs in the triangle; at 10 degrees of pitch
    // that is about 98.5 percent.
    triangle.speedB = trueAirspeed * std::cos(pitchPfd.pitchDeg * MathConstants::kDegToRad);
    triangle.directionB = heading;
    triangle.directionA = track;
    WindTriangle(triangle);

    double direction = triangle.resultDirection;
    // Folds the direction into -180 to 180 before To360 takes it: 200 becomes -160.
    if (direction > 180.0) {
        direction -= 360.0;
    } else if (direction < -180.0) {
        direction += 360.0;
    }
    direction = To360(direction);
    // The triangle works in m/s; the display gets knots, held between 0 and 999.
    const double speed = Clamp(0.0, triangle.resultSpeed * Units::kKnotsPerMpsLegacy, kMaxWindKnots);

    double speedOut = speed;
    double directionOut = direction;
    if (windSettleCount > 0) {
        // While settling, the filters are set to the raw wind, so the later smoothing starts from
        // the present value.
        windSpeedFilter.Reset(speed);
        windDirectionFilter.Reset(direction);
    } else {
        const double step = turning ? kWindStepTurning : kWindStep;
        speedOut = windSpeedFilter.Filter(speed, step);
        // Compares raw directions. A change from 359 to 1 gives 358, so the filter restarts there
        // and does not average its way round through south.
        if (std::fabs(direction - lastWindDirection) > kWindDirectionJump) {
            windDirectionFilter.Reset(direction);
        }
        directionOut = windDirectionFilter.Filter(direction, step);
    }
    block.windSpeed = static_cast<float>(speedOut);
    block.windDirection = static_cast<float>(directionOut);
    // Keeps the unfiltered direction; the lagging output would turn a slow, steady change into a
    // false jump.
    lastWindDirection = direction;
}

void DisplaySystemHsi::UpdateChrono(NdOutputBlock& block)
{
    const char(&text)[5] = a320 ? record->a320Cockpit.a320ClockChronoText : record->mcduFms.clockChronoText;
    // Clearing the field first makes both the blank case and a shorter text end in zeros.
    std::memset(block.chronoText, 0, sizeof block.chronoText);
    // A chronometer at 0000 is shown as blank.
    if (text[0] == '0' && text[1] == '0' && text[2] == '0' && text[3] == '0') {
        return;
    }
    // The clock's text field bounds the copy.
    CopyTextN(block.chronoText, text, static_cast<int>(sizeof text));
}

// Latches one option at a time from the pushbuttons, then drives the lamps and, in a map mode, the
// display bytes.
void DisplaySystemHsi::UpdateOptions(NdOutputBlock& block, const EfisControlBlock& efis, bool mapMode)
{
    for (int k = 0; k < kOptionCount; ++k) {
        optionButton[k].SetBool(efis.optionButtons[kOptionButton[k]] != 0);
        if (optionButton[k].RisingEdge()) {
            // A second press switches the option off. The options exclude each other, and if
            // buttons 0 and 3 go down in the same step, the higher index 3 wins.
            option = option == k ? kNoOption : k;
        }
    }

    EfisLampBlock& lamps = a320 ? record->a320Cockpit.efisLamps[side] : record->mcduFms.efisLamps[side];
    const ElectricalBusRecord& bus = a320 ? record->systemDisplay.electricalBusesA320[kPanelBusA320[side]]
                                          : record->aircraftState.electricalBuses[kPanelBusA330[side]];
    // Every lamp output depends on the panel's own supply bus, which differs with side and
    // aircraft type.
    const std::uint8_t powered = bus.powered != 0 ? 1 : 0;
    lamps.lampTest = record->annunciatorLightTest != 0 && powered != 0 ? 1 : 0;
    lamps.baroBlank = powered != 0 ? 0 : 1;
    for (int k = 0; k < kOptionCount; ++k) {
        lamps.*kOptionLamp[k] = k == option ? powered : 0;
    }

    // Outside the map modes the display bytes keep their last state, while the choice and the
    // lamps above still follow the buttons.
    if (!mapMode) {
        return;
    }
    for (int k = 0; k < kOptionCount; ++k) {
        block.*kOptionByte[k] = k == option ? 1 : 0;
    }
}
