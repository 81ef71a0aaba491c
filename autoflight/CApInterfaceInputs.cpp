// The interface's input step: the data block from the buses, the record and the FCU panel, and the FCU
// heading and V/S window synchronisation.
#include "autoflight/APDataBlock.h"
#include "autoflight/CApInterface.h"
#include "core/BusSignals.h"
#include "core/FmsPhases.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

constexpr double kN1Running = 18.0; // %
constexpr double kN1Mismatch = 20.0;
constexpr double kMaxCas = 500.0;               // m/s
constexpr double kNavDisarmHeight = 30.0 * Units::kFoot; // m, 30 ft
constexpr double kLocNavInhibitHeight = 700.0 * Units::kFoot;
constexpr double kBank = 45.0;
constexpr int kRunStateReset = 4;

using namespace FmsPhases;

constexpr int kExpediteHoldSteps = 10;

// A step counter that keeps counting down without running out of range.
void CountDown(int& counter)
{
    // Stops at -1, which means idle; 0 lasts for a single step, so a test for 0 fires once. From 2
    // the count runs 1, 0, -1, -1.
    if (counter > -1) {
        --counter;
    }
}

bool IsTakeOffDetent(int detent)
{
    return detent == 4 || detent == 5;
}

} // namespace

bool CApInterface::ReadBusAverage(KWP0001_02_ArincBus* bus, int signal, double& value) const
{
    // The value is 0 for a missing bus or a non-finite signal. A finite value that the bus flags
    // invalid is passed on as it came, so callers have to go by the returned flag.
    value = 0.0;
    if (bus == nullptr) {
        return false;
    }
    const bool valid = bus->GetSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble);
    if (!std::isfinite(value)) {
        value = 0.0;
        return false;
    }
    return valid;
}

void CApInterface::ReadInputs()
{
    if (sharedRecord == nullptr || dataBlock == nullptr) {
        return;
    }
    APDataBlock& b = *dataBlock;
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;

    managedAltitudeSelected = af.managedAltitudeSelected != 0;
    const int selector = ReadAirDataSelector();
    // Positions 7 and 1 move side 0 and side 1 to the third air-data computer: 7 gives slots 2 and
    // 1, 1 gives 0 and 2, any other value 0 and 1.
    airDataSlot[0] = selector == 7 ? 2 : 0;
    airDataSlot[1] = selector == 1 ? 2 : 1;
    b.selectedAltitude = af.altitudeTarget;

    // The order counts. The FCU step runs first, so its window logic uses radio altitude, ground
    // state and heading validity as the block held them before this step's reads. The bank test,
    // the magnetic track and the IRS health further down need the values and flags that
    // ReadInertialData sets.
    ReadFcuInputs();
    ReadAirData();
    ReadInertialData();
    ReadGroundState();
    ReadRadioAltitude();
    ReadEngines();
    ReadFmsData();
    ReadFlightControlData();
    ReadSpeedLimits();
    ReadThrustLevers();
    ReadIls();
    b.configuration1 = sharedRecord->displayOutputs.ewd.flapLever == 1;
    b.v2Speed = af.v2;
    b.v2SpeedValid = b.v2Speed > 1.0;
    ReadMagneticTrack();
    ReadIrsHealth();
    ReadSurfaces();
}

void CApInterface::ReadFcuInputs()
{
    if (sharedRecord == nullptr || dataBlock == nullptr) {
        return;
    }
    APDataBlock& b = *dataBlock;
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;

    b.selectedSpeed = af.fcuSpeedTarget * Units::kKnotLegacy;
    b.selectedMach = af.fcuMachTarget;
    b.selectedHeading = af.fcuSelectedHeading;
    // From ft/min to m/s: 1200 ft/min is 20 ft/s, about 6.1 m/s.
    b.selectedVerticalSpeed = af.fcuVerticalSpeed * Units::kFoot / 60.0;
    b.selectedFlightPathAngle = af.fcuFlightPathAngle;

    std::uint8_t altKnob = 0;
    std::uint8_t hdgKnob = 0;
    std::uint8_t vsKnob = 0;
    std::uint8_t spdKnob = 0;
    if (fcuPanel != nullptr) {
        b.ap1Pushbutton = fcuPanel->ap1Button != 0;
        b.ap2Pushbutton = fcuPanel->ap2Button != 0;
        altKnob = fcuPanel->altKnob;
        hdgKnob = fcuPanel->hdgKnob;
        vsKnob = fcuPanel->vsKnob;
        spdKnob = fcuPanel->spdKnob;
    } else {
        b.ap1Pushbutton = false;
        b.ap2Pushbutton = false;
    }

    // Knob code 1 is a push, 2 a pull. The detectors turn a code that stands for several steps
    // into a single pulse, so one push is not acted on again while it is held.
    vsPushDetector.SetBool(vsKnob == 1);
    vsPullDetector.SetBool(vsKnob == 2);
    altPullDetector.SetBool(altKnob == 2);
    // UpdateExpedite runs at the end of this method, so an A320 expedite switched on there reaches
    // this detector as an altitude push in the next step.
    altPushDetector.SetBool(altKnob == 1 || (b.expedite && a320Fit));
    hdgPushDetector.SetBool(hdgKnob == 1);
    hdgPullDetector.SetBool(hdgKnob == 2);
    spdPullDetector.SetBool(spdKnob == 2);
    fmsRequestDetector.SetBool(IsFmsNavRequest());

    b.vsKnobPushed = vsPushDetector.RisingEdge();
    b.vsKnobPulled = vsPullDetector.RisingEdge();
    b.altKnobPulled = altPullDetector.RisingEdge();
    b.altKnobPushed = altPushDetector.RisingEdge();
    b.hdgKnobPulled = hdgPullDetector.RisingEdge();
    b.spdKnobPulled = spdPullDetector.RisingEdge();
    // In a step with a HDG push the FMS request detector is left as it was.
    b.hdgKnobPushed = hdgPushDetector.RisingEdge() || fmsRequestDetector.RisingEdge();

    // The edges have already been taken, so a push made while this flag is set is lost, not kept
    // for later. The speed knob is left out and keeps working.
    if (b.landDisplayed) {
        b.vsKnobPushed = false;
        b.vsKnobPulled = false;
        b.altKnobPulled = false;
        b.altKnobPushed = false;
        b.hdgKnobPushed = false;
        b.hdgKnobPulled = false;
    }
    b.managedSpeed = af.managedSpeedSelected != 0;

    SynchroniseVerticalWindow();
    SynchroniseHeadingWindow();
    UpdateExpedite();
}

// Without the A320 fit the button level goes straight to altPushbutton. With it the same button
// toggles expedite, which drops out whenever roll mode 5 is not active, even in the step of the
// press, or when the hold time is over and the vertical mode does not sustain it.
void CApInterface::UpdateExpedite()
{
    APDataBlock& b = *dataBlock;
    const bool button = fcuPanel != nullptr && fcuPanel->altButton != 0;
    if (!a320Fit) {
        b.altPushbutton = button;
        return;
    }
    expediteDetector.SetBool(button);
    if (expediteDetector.RisingEdge()) {
        b.expedite = !b.expedite;
        if (b.expedite) {
            expediteAge = 0;
        }
    }
    if (b.activeRollMode != 5) {
        b.expedite = false;
    }
    const bool heldByVnav =
        (b.vnavSubMode == 4 || b.vnavSubMode == 5) && b.activePitchMode == 12 && b.managedSpeed;
    // The age is 0 here in the step of the press and 11 eleven steps later, so expedite stands for
    // eleven steps before the vertical mode has to sustain it. That leaves the pitch mode time to
    // change.
    if (expediteAge > kExpediteHoldSteps && !heldByVnav) {
        b.expedite = false;
    }
    if (expediteAge <= kExpediteHoldSteps) {
        ++expediteAge;
    }
}

bool CApInterface::IsFmsNavRequest() const
{
    if (sharedRecord == nullptr || dataBlock == nullptr) {
        return false;
    }
    const APDataBlock& b = *dataBlock;
    // The inhibition needs a valid radio altitude. As the combined result feeds the detector, a
    // flag still set when the inhibition ends gives a fresh edge.
    const bool lowOnLoc =
        b.activeRollMode == 7 && b.radioAltitudeValid && b.radioAltitude < kLocNavInhibitHeight;
    return sharedRecord->autoflight.dirToUpdateFlag != 0 && !lowOnLoc;
}

void CApInterface::SynchroniseVerticalWindow()
{
    APDataBlock& b = *dataBlock;
    const bool trkFpa = sharedRecord->autoflight.trkFpaSelected != 0;
    const double target = trkFpa ? b.selectedFlightPathAngle : b.selectedVerticalSpeed;
    // Switching between V/S and FPA also swaps the compared quantity, so it restarts the 20 s
    // unless the two values happen to be equal.
    if (target != lastVerticalTarget) {
        preselectionCount = kVsPreselectionSteps;
        lastVerticalTarget = target;
    }
    CountDown(preselectionCount);

    // A pull passes the rest of the preselection time to the window hold: with 300 steps left the
    // hold starts at 300. Without a recent change the count is -1 and no hold starts.
    if (b.vsKnobPulled) {
        b.vsWindowHoldCount = preselectionCount;
    }
    CountDown(b.vsWindowHoldCount);

    if (b.vsKnobPushed) {
        b.vsWindowHoldCount = -1;
        if (trkFpa) {
            SynchroniseFpaWindow(0.0);
        } else {
            SynchroniseVsWindow(0.0);
        }
    }
    // A value preselected in the window and not engaged within 20 s returns to 0.
    if (preselectionCount == 0) {
        // The count is 0 in one step, the 1200th counting that of the change. Pitch mode 2 uses
        // the FPA value and 1 the V/S value, so the window is left alone while the matching mode
        // is active.
        if (trkFpa && b.activePitchMode != 2) {
            SynchroniseFpaWindow(0.0);
        } else if (!trkFpa && b.activePitchMode != 1) {
            SynchroniseVsWindow(0.0);
        }
    }
}

// Tells knob turns from the window's own rewrites. A turn starts two clocks: headingPresetCount,
// and the longer presetTimer, which guards the chosen value against being replaced by the present
// heading when NAV ends. Where a rewrite sets syncHoldCount, changes in the next 20 steps start no
// preselection, because the rewritten value can itself come back as a changed target.
void CApInterface::SynchroniseHeadingWindow()
{
    APDataBlock& b = *dataBlock;
    const bool trkFpa = sharedRecord->autoflight.trkFpaSelected != 0;

    const bool changed = b.selectedHeading != lastHeadingTarget;
    lastHeadingTarget = b.selectedHeading;

    const int r = b.activeRollMode;
    // The transitions have to be worked out before the last-step values below are overwritten.
    const bool navJustEngaged = r == 5 && !lastNavEngaged;
    const bool navJustLeft = r != 5 && lastNavEngaged;
    const bool trkFpaToggled = trkFpa != lastTrkFpa;
    const bool cameFromNav = lastRollMode == 5 || lastRollMode == 10 || lastRollMode == 11;
    const bool hdgOrTrack = r == 1 || r == 3;
    const bool hdgTrackJustEngaged = hdgOrTrack && !lastHdgOrTrackEngaged && cameFromNav;
    lastNavEngaged = r == 5;
    lastTrkFpa = trkFpa;
    lastHdgOrTrackEngaged = hdgOrTrack;
    lastRollMode = r;

    // The first knob turn in NAV shows the present heading instead of preselecting.
    if (r == 5 && changed && b.headingPresetCount < 0) {
        // No hold is set here, so the preselection below can still start; once it runs the count
        // is no longer negative and further turns keep their value.
        SynchroniseHeadingValue();
    }
    if (navJustEngaged || syncHoldCount > 0 || sharedRecord->runStatus.runState == kRunStateReset) {
        b.headingPresetCount = -1;
        presetTimer = -1.0;
    }
    if (changed && syncHoldCount < 0) {
        b.headingPresetCount = kHeadingPresetSteps;
        presetTimer = kHeadingPresetTime;
    }
    CountDown(b.headingPresetCount);
    presetTimer -= b.deltaTime;

    // Turning the knob below 30 ft with NAV armed disarms NAV. The hold cancels presetTimer in the
    // next step, so it is the latch that stops the next departure from NAV from rewriting the
    // window again.
    if (changed && b.radioAltitudeValid && b.radioAltitude < kNavDisarmHeight && b.armedRollMode == 5) {
        b.armedRollMode = 0;
        SynchroniseHeadingValue();
        syncHoldCount = kSyncHoldSteps;
        suppressionLatch = true;
    }
    ownIrsHeadingDetector.SetBool(b.headingValid);
    if (b.onGround && ownIrsHeadingDetector.RisingEdge()) {
        SynchroniseHeadingValue();
        syncHoldCount = kSyncHoldSteps;
    }
    if (navJustLeft || hdgTrackJustEngaged) {
        // The latch is used up by the first such change. Otherwise a turn less than 45 s old keeps
        // its value: leaving NAV 30 s after the turn leaves the window alone, after 50 s it takes
        // the present heading.
        if (suppressionLatch) {
            suppressionLatch = false;
        } else if (presetTimer < 0.0) {
            SynchroniseHeadingValue();
            syncHoldCount = kSyncHoldSteps;
        }
    }
    if (trkFpaToggled && presetTimer < 0.0) {
        SynchroniseHeadingValue();
        syncHoldCount = kSyncHoldSteps;
    }
    CountDown(syncHoldCount);
}

void CApInterface::ReadAirData()
{
    APDataBlock& b = *dataBlock;
    // Slot and line unit move together: side 1 switched to the third computer reads slot 2 from
    // unit 3.
    const int slot = airDataSlot[side];
    const int lri = kFirstAirDataLri + slot;
    auto read = [&](int signal, double& value, bool& valid) {
        const BusSlot* s = bus1 ? bus1->GetSourceSlot(lri, signal, slot) : nullptr;
        valid = s != nullptr && s->valid != 0;
        value = valid ? s->GetDouble() : 0.0;
        if (!std::isfinite(value)) {
            value = 0.0;
            valid = false;
        }
    };
    read(bussignal::kMach, b.mach, b.machValid);
    read(bussignal::kVcas, b.calibratedAirspeed, b.calibratedAirspeedValid);
    // The range is open at both ends, so an airspeed of exactly 0 is invalid too.
    if (!(b.calibratedAirspeed > 0.0 && b.calibratedAirspeed < kMaxCas)) {
        b.calibratedAirspeedValid = false;
        b.calibratedAirspeed = 0.0;
    }
    read(bussignal::kAltitude, b.baroAltitude, b.baroAltitudeValid);
    read(bussignal::kAltitudeStd, b.stdAltitude, b.stdAltitudeValid);
    read(bussignal::kVtas, b.trueAirspeed, b.trueAirspeedValid);
    // The filter runs even on an invalid airspeed, which enters as 0; the flag below tells when
    // the trend counts.
    b.speedTrend = speedTrendFilter.Filter(b.calibratedAirspeed, b.deltaTime);
    b.speedTrendValid = b.calibratedAirspeedValid;
}

void CApInterface::ReadInertialData()
{
    APDataBlock& b = *dataBlock;
    KWP0001_02_ArincBus* bus = bus1.get();
    b.longitudinalAccelerationValid = ReadBusAverage(bus, bussignal::kLongAccel, b.longitudinalAcceleration);
    b.longitudinalAcceleration *= MathConstants::kGravity;
    b.verticalSpeedValid = ReadBusAverage(bus, bussignal::kVerticalSpeed, b.verticalSpeed);
    b.pitchAttitudeValid = ReadBusAverage(bus, bussignal::kPitch, b.pitchAttitude);
    b.rollAttitudeValid = ReadBusAverage(bus, bussignal::kRoll, b.rollAttitude);
    b.yawRateValid = ReadBusAverage(bus, bussignal::kYawRate, b.yawRate);
    b.trackValid = ReadBusAverage(bus, bussignal::kTrack, b.track);
    b.verticalAccelerationValid = ReadBusAverage(bus, bussignal::kVertAccel, b.verticalAcceleration);
    b.verticalAcceleration *= MathConstants::kGravity;
    b.pitchRateValid = ReadBusAverage(bus, bussignal::kPitchRate, b.pitchRate);
    b.angleOfAttackValid = ReadBusAverage(bus, bussignal::kAngleOfAttack, b.angleOfAttack);
    b.flightPathAngleValid = ReadBusAverage(bus, bussignal::kFlightPathAngle, b.flightPathAngle);

    // Heading: the own IRS while the bus average is valid, else the average flagged invalid.
    const BusSlot* own = bus ? bus->GetSourceSlot(kFirstIrsLri + side, bussignal::kYaw, side) : nullptr;
    const bool ownValid = own != nullptr && own->valid != 0;
    const double ownValue = own != nullptr ? own->GetDouble() : 0.0;
    double average = 0.0;
    // The own reading is passed on even when its slot is invalid, with the flag down; a missing
    // slot gives 0.
    if (ReadBusAverage(bus, bussignal::kYaw, average)) {
        b.heading = std::isfinite(ownValue) ? ownValue : 0.0;
        b.headingValid = ownValid && std::isfinite(ownValue);
    } else {
        b.heading = average;
        b.headingValid = false;
    }
}

void CApInterface::ReadGroundState()
{
    APDataBlock& b = *dataBlock;
    const AircraftStateArea& a = sharedRecord->aircraftState;
    // One wheel alone counts as in the air. A single step with either wheel up clears the ground
    // time, so the five seconds have to be unbroken.
    b.onGround = a.weightOnWheels1 != 0 && a.weightOnWheels2 != 0;
    if (b.onGround) {
        timeOnGround += b.deltaTime;
        timeInAir = 0.0;
    } else {
        timeInAir += b.deltaTime;
        timeOnGround = 0.0;
    }
    b.timeInAir = timeInAir;
    b.timeOnGround = timeOnGround;
    b.onGroundFor5s = timeOnGround > 5.0;
}

void CApInterface::ReadRadioAltitude()
{
    APDataBlock& b = *dataBlock;
    b.radioAltitudeValid = ReadBusAverage(bus1.get(), bussignal::kRadioAltitude, b.radioAltitude);
    // The bus may leave a finite height behind an invalid flag. The 0 set here looks like
    // touchdown, so users have to test the flag before the height.
    if (!b.radioAltitudeValid) {
        b.radioAltitude = 0.0;
    }
    b.radioAltimeterHealthy = bus1 && bus1->GetLriStatus(kRadioAltimeterLri) != 0;
}

void CApInterface::ReadEngines()
{
    APDataBlock& b = *dataBlock;
    double n1[2] = {0.0, 0.0};
    for (int engine = 0; engine < 2; ++engine) {
        const BusSlot* s =
            bus3 ? bus3->GetSourceSlot(kFirstEngineLri + engine, bussignal::kN1, engine) : nullptr;
        if (s != nullptr && s->valid != 0 && std::isfinite(s->GetDouble())) {
            n1[engine] = s->GetDouble();
        }
    }
    const bool first = n1[0] > kN1Running;
    const bool second = n1[1] > kN1Running;
    // 85 and 70 % give 2; 85 and 60 % give 1, as the gap is not below 20; 18 and 18 % give 0. An
    // engine without a usable reading enters as 0 %.
    if (first && second && std::fabs(n1[0] - n1[1]) < kN1Mismatch) {
        b.engineN1State = 2;
    } else if (first || second) {
        b.engineN1State = 1;
    } else {
        b.engineN1State = 0;
    }
}

void CApInterface::ReadFmsData()
{
    APDataBlock& b = *dataBlock;
    auto read = [&](int signal, double& value) {
        const BusSlot* s = bus2 ? bus2->GetSourceSlot(kFmsLri, signal, 0) : nullptr;
        const bool valid = s != nullptr && s->valid != 0 && std::isfinite(s->GetDouble());
        value = valid ? s->GetDouble() : 0.0;
        return valid;
    };
    const bool deviationValid = read(bussignal::kFmsDeviation, b.fmsDeviation);
    const bool courseValid = read(bussignal::kFmsCourse, b.fmsCourse);
    // Both signals are needed; whichever is missing has been set to 0 and must not be flown.
    b.navAvailable = deviationValid && courseValid;

    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    const McduFmsExchangeArea& fms = sharedRecord->mcduFms;
    b.cruisePhase = af.fmgsFlightPhase == kCruisePhase;
    b.fmsDescentLatch = af.fmsDescentFlag != 0;
    // Inverted: true while approachFlagA is 0.
    b.fmsFafFlag = af.approachFlagA == 0;
    b.fmsApproachPhase = af.approachFlagB != 0;
    b.fmsFinalApproachAvailable = af.approachFlagC != 0 && b.fmsApproachPhase;
    b.fmsDecelerateFlag = fms.fmcTopOfDescentReached != 0;
    b.fmsMessageCode = fms.speedMessageCode;
}

void CApInterface::ReadFlightControlData()
{
    APDataBlock& b = *dataBlock;
    b.pitchSyncValid = ReadBusAverage(bus4.get(), bussignal::kApPitchSync, b.pitchSync);
    b.rollSyncValid = ReadBusAverage(bus4.get(), bussignal::kApRollSync, b.rollSync);
    const AircraftStateArea& a = sharedRecord->aircraftState;
    if (a320Fit) {
        b.alphaFloor = a.slatRetractionInhibit != 0;
    } else {
        b.alphaFloor = false;
        // One of the three computers reporting the position is enough. Without bus4 the loop does
        // not run and the flag stays false.
        for (int unit = 0; unit < 3 && bus4; ++unit) {
            if (bus4->ReadDiscrete(bussignal::kFccDiscrete270, kAlphaFloorPosition, kFirstFccLri + unit,
                                   unit)) {
                b.alphaFloor = true;
            }
        }
    }
    b.overspeed = a.overspeedFlag != 0;
    b.bankAbove45 = b.rollAttitudeValid && std::fabs(b.rollAttitude) > kBank;
}

void CApInterface::ReadSpeedLimits()
{
    APDataBlock& b = *dataBlock;
    const PfdOutputBlock* pfd = sharedRecord->displayOutputs.pfd;
    // Both channels prefer side 0's display and turn to side 1's when its status is not 0; the VMO
    // of the fit is the last resort.
    if (pfd[0].overspeedStatus == 0) {
        b.maxSpeed = pfd[0].overspeedMps;
    } else if (pfd[1].overspeedStatus == 0) {
        b.maxSpeed = pfd[1].overspeedMps;
    } else {
        b.maxSpeed = GetVmo();
    }
    const float low0 = pfd[0].lowSpeedMps[0];
    const float low1 = pfd[1].lowSpeedMps[0];
    // Here the value itself is the test: above 0 it is taken as usable, and with neither side
    // above 0 the default of 100 kt applies.
    if (low0 > 0.0f) {
        b.minSpeed = low0;
    } else if (low1 > 0.0f) {
        b.minSpeed = low1;
    } else {
        b.minSpeed = kDefaultMinSpeed;
    }
    b.mmo = GetMmo();
}

void CApInterface::ReadThrustLevers()
{
    APDataBlock& b = *dataBlock;
    const int left = sharedRecord->autoflight.leftThrustLeverDetent;
    const int right = sharedRecord->autoflight.rightThrustLeverDetent;
    // One lever is enough: left 4 with right 3 gives take-off thrust without TOGA, left 5 gives
    // both.
    b.takeOffThrust = IsTakeOffDetent(left) || IsTakeOffDetent(right);
    b.togaThrust = left == 5 || right == 5;
}

void CApInterface::ReadIls()
{
    APDataBlock& b = *dataBlock;
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    // Distance, deviations and course are copied even when the validity flags are down, so they
    // have to be read together with those flags.
    b.ilsDmeDistance = af.ilsDmeMetres;
    b.locDeviation = af.ilsLocaliserDeviation;
    b.glideSlopeDeviation = af.ilsGlideDeviation;
    b.ilsCourse = af.ilsCourseFloat;
    b.locValid = af.ilsValidCopy[0] != 0;
    b.glideSlopeValid = af.ilsValidCopy[1] != 0;
}

void CApInterface::ReadMagneticTrack()
{
    APDataBlock& b = *dataBlock;
    // With true reference chosen the field holds the track unchanged. Otherwise a track of 175
    // with a variation of 10 makes 185, wrapped to -175.
    if (trueReference != nullptr && *trueReference != 0) {
        b.magneticTrack = b.track;
    } else {
        b.magneticTrack = Wrap180(b.track + sharedRecord->aircraftState.magneticVariation);
    }
    b.magneticTrackValid = b.trackValid;
}

void CApInterface::ReadIrsHealth()
{
    APDataBlock& b = *dataBlock;
    const bool ownHealthy = bus1 && bus1->GetLriStatus(kFirstIrsLri + side) != 0;
    const bool thirdHealthy = bus1 && bus1->GetLriStatus(kThirdIrsLri) != 0;
    // For side 1 the healthy unit has to be 5 or 6; the other side's unit 4 alone does not make
    // the data usable.
    b.inertialDataUsable =
        b.longitudinalAccelerationValid && b.pitchAttitudeValid && (ownHealthy || thirdHealthy);
    b.baroAltitudeAvailable = b.baroAltitudeValid;
}

void CApInterface::ReadSurfaces()
{
    APDataBlock& b = *dataBlock;
    const AircraftStateArea& a = sharedRecord->aircraftState;
    b.elevatorPosition = a.elevatorPosition;
    b.aileronPosition = a.aileronPosition;
    b.rudderPosition = a.rudderPosition;
}
