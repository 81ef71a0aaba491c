/*
 * Picks a pitch law from failure conditions, tracks the flight phase with timers and blends
 * several law outputs into one elevator command and a trim output. ReconfigureLaws sets pitchLaw_,
 * which decides the state machine run by UpdateFlightMode and the laws and weight set used by
 * ComputePitchLaws. The phase is kept twice: as flightModeState_, driven by counts, and as two
 * weight sets that ramp on their own conditions. ComputePitchLaws leaves its command in
 * trimDemand_, so StabTrimControl must run after it to act on the same step's value.
 */
#include "flightcontrols/a320/CElacSec.h"

#include "core/EngineeringFilter.h"
#include "core/Limiters.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kOperating = 4;
constexpr std::uint8_t kSlatsLocked = 8;
constexpr double kHydraulicsHeightLimit = 662.0000000030481;
// Take-off pitch limit: 56 degrees at rest falling to 20 at 70 kt.
constexpr double kRotationLimitSpeed = 70.0 * Units::kKnotLegacy;
// These two limits sit just above the 5.0 and 3.0 that the state machines test with a strict
// greater-than; a limit of exactly 5.0 would keep those tests from passing. A full count therefore
// drops below its threshold after about 0.1 s of counting down.
constexpr double kModeCountLimit = 5.1;
constexpr double kHighLiftCountLimit = 3.1;
constexpr double kTrimBankLimit = 33.0;

// Expects three adjacent flags: callers pass the address of the first unit of a group and depend
// on the other two following it in lriHealthy_.
int HealthyCount(const bool* healthy)
{
    return static_cast<int>(healthy[0]) + static_cast<int>(healthy[1]) + static_cast<int>(healthy[2]);
}

} // namespace

// Starts on the ground: state 0 is paired with a ground weight of 1 in both sets, so each set adds
// up to 1 from the start. The trim law gets its trip levels from Initialise, which must come
// before its first Step.
CElacSec::CElacSec()
{
    alphaSpeeds_.ResetAlphaSpeeds();
    flightModeState_ = 0;
    stabTrimHold_ = false;
    normalLaw_.Initialise();
    alternateLaw_.Initialise();
    directLaw_.Initialise();
    flareLaw_.Initialise();
    rotationLaw_.Initialise();
    rollNormalLaw_.Initialise();
    rollAlternateLaw_.Initialise();
    trimLaw_.Initialise();
    overspeedGain_ = -1.0;
    trendGain_ = -8.0;
    highSpeedGain_ = 0.5;
    highSpeedIntegrator_ = 0.0;
    setA_.groundW = 1.0;
    setB_.groundW = 1.0;
    groundWeight_ = 1.0;
    computerNumber_ = NoComputer;
}

CElacSec::~CElacSec() = default;

void CElacSec::SetStickThresholds(double neutral, double second)
{
    normalLaw_.SetStickThresholds(neutral, second);
    alternateLaw_.SetStickThresholds(neutral, second);
    flareLaw_.SetStickThresholds(neutral, second);
}

int CElacSec::ComputerState(int k) const
{
    const auto& state = record_->aircraftState;
    switch (k) {
    case 0:
        return state.a320Computers[0].state;
    case 1:
        return state.a320Computers[1].state;
    case 2:
        return state.a320Computers[2].state;
    case 3:
        return state.a320Computers[3].state;
    default:
        return state.a320Computers[4].state;
    }
}

// Looks at the even entries only and needs one nonzero flag in each array, not at the same index:
// A[0] with B[6] is enough.
bool CElacSec::A320HydraulicsAvailable() const
{
    const auto& display = record_->systemDisplay;
    bool a = false;
    bool b = false;
    for (int i = 0; i < 8; i += 2) {
        a = a || display.a320HydraulicFlagsA[i] != 0;
        b = b || display.a320HydraulicFlagsB[i] != 0;
    }
    return a && b;
}

// Works out five failure reasons, then applies them in rising order of severity, so a reason for
// direct law overrides one for alternate law. Without a record the previous law stays in force.
void CElacSec::ReconfigureLaws()
{
    if (record_ == nullptr) {
        return;
    }
    bool operating[5];
    for (int k = 0; k < 5; ++k) {
        operating[k] = ComputerState(k) == kOperating;
    }
    const bool elac1 = operating[0];
    const bool elac2 = operating[1];
    const bool sec1 = operating[2];
    const bool sec2 = operating[3];
    const bool sec3 = operating[4];
    const bool spare = spareStatus_ == 5;
    const bool anySec = sec1 || sec2 || sec3;
    const auto& irPowered = record_->options.irsAltSupplyPowered;

    // These defaults matter. A computer number that matches no case keeps elevator and ir false,
    // which makes r2 true, so it gets normal law only through the override. Sec1 and Sec2 keep
    // aileron true, so aileron hydraulics play no part in their result.
    bool ir = false;
    bool elevator = false;
    bool aileron = true;
    bool x = false;
    bool y = false;
    switch (computerNumber_) {
    case Elac1:
        ir = irPowered[0] != 0;
        elevator = blueOk_;
        aileron = blueOk_ || greenOk_;
        // For an ELAC, x concerns the loss of the other ELAC and y the loss of all SECs. For a
        // SEC, x is the loss of both ELACs and y concerns the other two SECs. A computer's own
        // state is not tested.
        x = !elac2 && spare;
        y = !anySec;
        break;
    case Elac2:
        ir = irPowered[1] != 0;
        elevator = greenOk_ || yellowOk_;
        aileron = blueOk_ || greenOk_;
        x = !elac1 && spare;
        y = !anySec;
        break;
    case Sec1:
        ir = true;
        elevator = blueOk_;
        x = !elac1 && !elac2;
        y = !sec2 && !sec3 && spare;
        break;
    case Sec2:
        ir = true;
        elevator = greenOk_;
        x = !elac1 && !elac2;
        y = !sec1 && !sec3 && spare;
        break;
    case Sec3:
        ir = true;
        elevator = true;
        aileron = greenOk_ || yellowOk_;
        x = !elac1 && !elac2;
        y = !sec1 && !sec2 && spare;
        break;
    default:
        break;
    }

    const int irs = HealthyCount(&lriHealthy_[Irs1]);
    const int adcs = HealthyCount(&lriHealthy_[Adc1]);
    const bool slatsLocked = (record_->aircraftState.flapStatusBits & kSlatsLocked) != 0;
    const bool inhibitsClear =
        shared_ == nullptr || (shared_->trimInhibit[0] == 0 && shared_->trimInhibit[1] == 0);

    // r1 needs both elevator and aileron hydraulics gone, while r2 is met by losing either. With
    // two healthy IRS but one ADC, adcs < 2 makes both reasons true.
    const bool r1 = irs < 2 || adcs < 2 || slatsLocked || (!elevator && !aileron);
    const bool r2 =
        adcs < 2 || irs < 2 || x || !A320HydraulicsAvailable() || y || !elevator || !aileron || !ir;
    const bool r3 = inhibitsClear || (!greenOk_ && !yellowOk_);
    const bool r4 = irs == 0;
    // Must be evaluated before pitchLaw_ is set to normal below, because it reads the law left by
    // the previous pass. With set B above 0.99 flare weight, alternate becomes direct, and direct
    // then holds itself until that weight drops, unless an override changes the law.
    const bool r5 = (record_->aircraftState.gearLeverDown &&
                     !(record_->options.radioAltitude > kHydraulicsHeightLimit || raValid_)) ||
                    (setB_.flareW > 0.99 && (pitchLaw_ == DirectLaw || pitchLaw_ == AlternateLaw));

    pitchLaw_ = NormalLaw;
    rollLaw_ = NormalLaw;
    // Roll has no alternate result here: a reason that takes pitch to alternate takes roll
    // straight to direct.
    if (r1 || r2 || r3) {
        pitchLaw_ = AlternateLaw;
        rollLaw_ = DirectLaw;
    }
    if (r4 || r5) {
        pitchLaw_ = DirectLaw;
        rollLaw_ = DirectLaw;
    }

    // Filled before the overrides, so the indications show the law the failures call for, while
    // lawReported_ shows the pitch law in use.
    for (auto& triple : indications_) {
        triple[0] = pitchLaw_ == NormalLaw;
        triple[1] = pitchLaw_ == AlternateLaw;
        triple[2] = pitchLaw_ == DirectLaw;
    }

    const auto& options = record_->options;
    // The last override that is set wins: with direct and normal both set, pitch ends up normal.
    // The overrides leave rollLaw_ alone.
    if (options.a320DirectLawOverride) {
        pitchLaw_ = DirectLaw;
    }
    if (options.a320AlternateLawOverride) {
        pitchLaw_ = AlternateLaw;
    }
    if (options.a320NormalLawOverride) {
        pitchLaw_ = NormalLaw;
    }

    lawReported_ = pitchLaw_;
    reasons_[0] = r1;
    reasons_[1] = r2;
    reasons_[2] = r3;
    reasons_[3] = r4;
    reasons_[4] = r5;
}

// Advances the timers, moves both weight sets, then runs the state machine of the active law. Both
// sets are updated whatever the law, so a change of law finds its set already following the
// present phase.
void CElacSec::UpdateFlightMode(double dt)
{
    // airTime_ and groundTime_ restart at each change between air and ground, whereas groundCount_
    // runs up and down. After 4 s on the ground and a 1 s bounce, groundCount_ is 3, not 0.
    if (onGround_) {
        groundCount_ += dt;
        groundTime_ += dt;
        airTime_ = 0.0;
    } else {
        groundCount_ -= dt;
        airTime_ += dt;
        groundTime_ = 0.0;
    }

    // In the air below fifty feet, a pitch above 8 already counts as flight, so a take-off is
    // recognised before that height is passed.
    const bool a = !belowFiftyFeet_ || (!onGround_ && pitch_ > 8.0);
    const bool b = pitch_ < 2.5 && groundCount_ > 5.0;
    const bool c = belowFiftyFeet_ && airTime_ > 100.0;
    const bool d = !belowFiftyFeet_;
    const bool e = gearOrHighLift_ && airTime_ > 100.0;
    const bool f = groundCount_ > 5.0;

    if (a) {
        flightCount_ += dt;
    }
    // Clears the count after the addition above, so ground contact wins even when a is true.
    if (onGround_) {
        flightCount_ = 0.0;
    }
    // landingCount_ and settleCount_ are not clamped with the other counts below; StabTrimControl
    // compares landingCount_ with 30, far above the clamp limit.
    if (b) {
        landingCount_ += dt;
    }
    if (f) {
        settleCount_ += dt;
    }
    highLiftCount_ += e ? dt : -dt;

    UpdateModeWeights(setA_, false, a, b, e, f, dt);
    UpdateModeWeights(setB_, true, a, b, e, f, dt);
    MonitorModeWeights(dt);

    groundCount_ = Clamp(0.0, groundCount_, kModeCountLimit);
    flightCount_ = Clamp(0.0, flightCount_, kModeCountLimit);
    highLiftCount_ = Clamp(0.0, highLiftCount_, kHighLiftCountLimit);

    switch (pitchLaw_) {
    case NormalLaw:
        NormalModeStateMachine(c, d);
        break;
    case AlternateLaw:
        AlternateModeStateMachine();
        break;
    case DirectLaw:
        // Direct law has no transitions: the counts are forced to full ground or full flight on
        // every step.
        if (onGround_) {
            EnterGround();
        } else {
            EnterFlight();
        }
        break;
    default:
        EnterGround();
        break;
    }
}

// Moves weight between ground, flare and flight for one set. toFlight and toGround latch, so a
// brief condition is enough to start a ramp and keep it going; toFlare and flareExit follow their
// conditions each step. Set A flares below fifty feet, set B on gearOrHighLift_ after 100 s in the
// air.
void CElacSec::UpdateModeWeights(ModeWeightSet& set, bool setB, bool a, bool b, bool e, bool f, double dt)
{
    set.toFlight = set.toFlight || a;
    if (setB) {
        set.toFlare = e && airTime_ > 50.0;
        set.flareExit = false;
        set.toGround = set.toGround || (f && set.flareW > 0.9);
    } else {
        set.toFlare = belowFiftyFeet_ && airTime_ > 50.0;
        set.flareExit = !belowFiftyFeet_ && airTime_ > 50.0 && set.flareW > 0.0;
        set.toGround = set.toGround || (b && set.flareW > 0.9);
    }

    // The take-off ramp needs 5 s at 0.2 per second. If ground weight is still left after 30 s
    // airborne, the set jumps to full flight.
    if (airTime_ > 30.0 && set.groundW > 0.01) {
        set.flightW = 1.0;
        set.groundW = 0.0;
        set.flareW = 0.0;
        set.toFlight = false;
    }
    // Without this, the latch from the last flight would go on pulling weight towards flight after
    // landing.
    if (belowFiftyFeet_ && onGround_) {
        set.toFlight = false;
    }
    // Ends a landing ramp that is still running. Set A, touching down with full flare weight and
    // pitch below 2.5: the ramp starts when groundCount_ passes 5 s, moves 0.6 in the next 3 s,
    // and at 8 s the remaining 0.4 of flare goes to ground at once.
    if (groundTime_ > 8.0 && set.flareW > 0.01) {
        set.groundW = 1.0;
        set.flareW = 0.0;
        set.flightW = 0.0;
        set.toGround = false;
    }

    if (set.flareExit) {
        set.flareW -= dt;
        set.flightW += dt;
        set.groundW = 0.0;
    }
    if (set.toGround) {
        set.flareW -= 0.2 * dt;
        set.groundW += 0.2 * dt;
        set.flightW -= 0.2 * dt;
    }
    if (set.toFlight) {
        set.flightW += 0.2 * dt;
        set.groundW -= 0.2 * dt;
        set.flareW -= 0.2 * dt;
    }
    // toFlight is normally still latched from the climb, so two ramps act together: flare gains
    // 1.0 - 0.2 = 0.8 per second and the hand-over from flight takes 1.25 s.
    if (set.toFlare) {
        set.flareW += dt;
        set.flightW -= dt;
        set.groundW = 0.0;
    }

    // Latched ramps keep adding and subtracting after they are complete, so the clamps are what
    // holds a finished set at 0 and 1.
    set.groundW = Clamp(0.0, set.groundW, 1.0);
    set.flareW = Clamp(0.0, set.flareW, 1.0);
    set.flightW = Clamp(0.0, set.flightW, 1.0);
}

// Checks the set that belongs to the active law. Direct law has none, and the flags and timers
// then keep their last values.
void CElacSec::MonitorModeWeights(double dt)
{
    const ModeWeightSet* set = nullptr;
    if (pitchLaw_ == NormalLaw) {
        set = &setA_;
    } else if (pitchLaw_ == AlternateLaw) {
        set = &setB_;
    }
    if (set == nullptr) {
        return;
    }

    std::memset(monitorFlags_, 0, sizeof monitorFlags_);
    if (groundTime_ > 100.0 && set->groundW < 0.999) {
        monitorFlags_[1] = 1;
    }
    // Ramps move weight from one phase to another, so the sum should stay at 1. A snapshot is
    // taken on every step outside the tolerance, so a lasting error fills the table within a few
    // steps.
    const double sum = set->groundW + set->flightW + set->flareW;
    if (sum > 1.01) {
        monitorFlags_[3] = 1;
        RecordSnapshot();
    } else if (sum < 0.99) {
        monitorFlags_[2] = 1;
        RecordSnapshot();
    }

    // pitchCommand_ is the value from the last ComputePitchLaws call. One step away from both
    // elevator limits restarts the timer.
    bool saturated = false;
    if (shared_ != nullptr) {
        saturated = std::fabs(pitchCommand_ - shared_->elevatorUpper) <= 1.0 ||
                    std::fabs(pitchCommand_ - shared_->elevatorLower) <= 1.0;
    }
    saturationTimer_ = saturated ? saturationTimer_ + dt : 0.0;
    if (saturationTimer_ > 10.0) {
        monitorFlags_[4] = 1;
    }

    bool any = false;
    for (std::uint8_t flag : monitorFlags_) {
        any = any || flag != 0;
    }
    // Any flag keeps this timer running, not necessarily the same one. If nothing else is flagged,
    // a command held at its limit raises flag 4 after 10 s and latches after about 20 s. The copy
    // is made once per latch, so later flags do not replace the first ones until ResetModeWeights
    // clears the latch.
    monitorTimer_ = any ? monitorTimer_ + dt : 0.0;
    if (monitorTimer_ > 10.0) {
        if (!monitorLatched_) {
            std::memcpy(latchedMonitorFlags_, monitorFlags_, sizeof monitorFlags_);
        }
        monitorLatched_ = true;
    }
}

void CElacSec::RecordSnapshot()
{
    Snapshot& s = snapshots_[snapshotIndex_];
    s.flags[0] = setA_.toFlight;
    s.flags[1] = setA_.toFlare;
    s.flags[2] = setA_.flareExit;
    s.flags[3] = setA_.toGround;
    s.weights[0] = setA_.groundW;
    s.weights[1] = setA_.flareW;
    s.weights[2] = setA_.flightW;
    s.weights[3] = setA_.spare;
    s.belowFiftyFeet = belowFiftyFeet_;
    s.airTime = airTime_;
    s.groundTime = groundTime_;
    s.pitch = pitch_;
    s.radioAltitude = radioAltitude_;
    // Once the table is full the last entry takes each new snapshot.
    if (snapshotIndex_ < kSnapshotCount - 1) {
        ++snapshotIndex_;
    }
}

// Sets the counts to those of an established flight, so the next state machine pass does not act
// on a leftover landing or ground count.
void CElacSec::EnterFlight()
{
    landingCount_ = 0.0;
    settleCount_ = 0.0;
    groundCount_ = 0.0;
    flightCount_ = kModeCountLimit;
    highLiftCount_ = 0.0;
    flightModeState_ = apEngaged_ ? 6 : 2;
}

// flightCount_ has to be 0 here, since any positive value moves state 0 on to state 1. The weight
// sets are not touched.
void CElacSec::EnterGround()
{
    landingCount_ = kModeCountLimit;
    settleCount_ = kModeCountLimit;
    groundCount_ = kModeCountLimit;
    flightCount_ = 0.0;
    highLiftCount_ = 0.0;
    flightModeState_ = 0;
}

// The states run from ground (0) through lift-off (1), flight (2), flare (3 and 4) and landing (5)
// back to ground, with 6 for the autopilot. The counts make the moves wait, so a momentary signal
// does not run through the whole sequence.
void CElacSec::NormalModeStateMachine(bool c, bool d)
{
    switch (flightModeState_) {
    case 0:
        if (flightCount_ > 0.0) {
            flightModeState_ = 1;
        }
        break;
    case 1:
        if (flightCount_ > 5.0) {
            EnterFlight();
            flightModeState_ = 2;
        }
        break;
    case 2:
        // The order sets the priority: ground contact overrides the autopilot, which overrides the
        // flare.
        if (c) {
            flightModeState_ = 3;
        }
        if (apEngaged_) {
            flightModeState_ = 6;
        }
        if (onGround_) {
            flightModeState_ = 0;
        }
        break;
    case 3:
    case 4:
        // The last match wins here too, so a started landing count beats a climb back above fifty
        // feet.
        if (groundTime_ > 0.9) {
            flightModeState_ = 4;
        }
        if (d) {
            flightModeState_ = 2;
        }
        if (landingCount_ > 0.0) {
            flightModeState_ = 5;
        }
        break;
    case 5:
        // groundCount_ needs 5 s before landingCount_ starts, and that needs 5 s more, so with the
        // nose down the ground state comes about 10 s after touchdown.
        if (landingCount_ > 5.0) {
            EnterGround();
        }
        break;
    case 6:
        // On autopilot release the state is rebuilt from the counts, which kept running meanwhile.
        // Ground is tested first, so a release during the landing roll leads to state 5 or 0, not
        // to flight.
        if (!apEngaged_) {
            if (groundCount_ > 5.0) {
                EnterGround();
            } else if (groundCount_ > 0.0) {
                flightModeState_ = 5;
            } else if (flightCount_ > 5.0) {
                EnterFlight();
            } else if (flightCount_ > 0.0) {
                flightModeState_ = 1;
            } else {
                EnterFlight();
            }
        }
        break;
    default:
        break;
    }
    groundFraction_ = Clamp(0.0, groundCount_ / 5.0, 1.0);
    flightFraction_ = Clamp(0.0, flightCount_ / 5.0, 1.0);
    highLiftFraction_ = 0.0;
}

// Leaves flight on the high-lift count instead of on height, and uses 3 s where the normal machine
// uses 5 s for landing. State 3 begins as soon as highLiftCount_ is positive and state 4 follows
// about 3 s later.
void CElacSec::AlternateModeStateMachine()
{
    switch (flightModeState_) {
    case 0:
        if (flightCount_ > 0.0) {
            flightModeState_ = 1;
        }
        break;
    case 1:
        if (flightCount_ > 5.0) {
            flightModeState_ = 2;
        }
        break;
    case 2:
        if (highLiftCount_ > 0.0) {
            flightModeState_ = 3;
        }
        if (apEngaged_) {
            flightModeState_ = 6;
        }
        break;
    case 3:
        if (highLiftCount_ > 3.0) {
            flightModeState_ = 4;
        }
        break;
    case 4:
        if (settleCount_ > 0.0) {
            flightModeState_ = 5;
        }
        break;
    case 5:
        if (settleCount_ > 3.0) {
            flightModeState_ = 0;
        }
        break;
    case 6:
        if (!apEngaged_) {
            if (groundCount_ > 3.0) {
                EnterGround();
            } else if (groundCount_ > 0.0) {
                flightModeState_ = 5;
            } else if (highLiftCount_ > 3.0) {
                flightModeState_ = 4;
            } else if (highLiftCount_ > 0.0) {
                flightModeState_ = 3;
            } else {
                EnterFlight();
            }
        }
        break;
    default:
        break;
    }
    secondGroundFraction_ = Clamp(0.0, groundCount_ / 3.0, 1.0);
    flightFraction_ = Clamp(0.0, flightCount_ / 5.0, 1.0);
    highLiftFraction_ = Clamp(0.0, highLiftCount_ / 3.0, 1.0);
}

// Adds a proportional, a trend and an integral term and subtracts the present pitch. The gains are
// negative, so a - b equals the overspeed plus 8 times the trend: 10 above vmax_ with a trend of 1
// gives 18, and the integrator climbs by 9 per second until it stops at 35.
double CElacSec::HighSpeedProtection(double dt)
{
    const double a = (vmax_ - vcas_) * overspeedGain_;
    const double b = speedTrend_ * trendGain_;
    highSpeedIntegrator_ = Clamp(-12.0, highSpeedIntegrator_ + (a - b) * highSpeedGain_ * dt, 35.0);
    return (a - b) + (highSpeedIntegrator_ - pitch_);
}

void CElacSec::UseWeights(const ModeWeightSet& set)
{
    groundWeight_ = set.groundW;
    flareWeight_ = set.flareW;
    flightWeight_ = set.flightW;
}

// Runs the laws the active pitch law needs, blends them by weight, then mixes in the autopilot's
// rotation law. The high-speed integrator advances on each call, so call this once per step.
void CElacSec::ComputePitchLaws(double dt)
{
    PitchLawInputs in;
    in.stick = inputs_.stick;
    in.deadBand = inputs_.deadBand;
    in.dt = dt;
    in.highSpeedTerm = HighSpeedProtection(dt);
    in.vcas = vcas_;
    in.pitch = pitch_;
    in.pitchRate = q_;
    in.bank = bank_;
    in.yawRate = r_;
    in.pitchUpperLimit = 50.0;
    in.pitchLowerLimit = -50.0;
    in.alphaSpeeds = alphaSpeeds_.Block();

    normalLaw_.ClearFlare();
    flareLaw_.ClearFlare();
    // The limit loses one degree per unit of vcas_: at 16 it is about 56 - 16 = 40. The clamp
    // holds it at 20 above the limit speed.
    if (flightModeState_ == 0 || flightModeState_ == 1) {
        in.pitchUpperLimit = (kRotationLimitSpeed - Clamp(0.0, vcas_, kRotationLimitSpeed)) + 20.0;
    }
    // Follows the pitch until a flare or landing state is entered, then holds, so the flare law
    // gets the last attitude before the flare.
    if (flightModeState_ == 0 || flightModeState_ == 1 || flightModeState_ == 2 || flightModeState_ == 6) {
        flareEntryPitch_ = pitch_;
    }

    double flightOutput = 0.0;
    double flareOutput = 0.0;
    double groundOutput = 0.0;
    switch (pitchLaw_) {
    case DirectLaw: {
        const double out = directLaw_.Compute(false, in);
        // The three outputs are equal, so the weights need only add up to 1.
        groundWeight_ = 0.0;
        flareWeight_ = 0.0;
        flightWeight_ = 1.0;
        flightOutput = flareOutput = groundOutput = out;
        break;
    }
    case AlternateLaw:
        flightOutput = alternateLaw_.Compute(in);
        groundOutput = flareOutput = directLaw_.Compute(false, in);
        // The normal and flare laws do not run here. Moving their references to the present pitch
        // lets them start from the current attitude if the law changes; the normal case does the
        // same for the alternate law.
        normalLaw_.ResetPitchReference(pitch_);
        flareLaw_.ResetPitchReference(pitch_);
        UseWeights(setB_);
        break;
    case NormalLaw:
        flightOutput = normalLaw_.Compute(in);
        groundOutput = directLaw_.Compute(false, in);
        flareOutput = flareLaw_.ComputeFlare(flareEntryPitch_, radioAltitude_, in);
        alternateLaw_.ResetPitchReference(pitch_);
        UseWeights(setA_);
        break;
    default:
        break;
    }

    // The stick is replaced by the autopilot command only after the manual laws have run; done
    // earlier, they would take that command as pilot input.
    if (flightModeState_ == 6) {
        alternateLaw_.ResetPitchReference(pitch_);
        normalLaw_.ResetPitchReference(pitch_);
        flareLaw_.ResetPitchReference(pitch_);
        in.stick = apPitchCommand_;
        rotationLaw_.SetPitchLimits(apPitchUpperLimit_, apPitchLowerLimit_);
        rotationOutput_ = rotationLaw_.Compute(true, in);
        rotationBlend_ += dt;
    } else {
        rotationBlend_ -= dt;
    }
    // Gives a 1 s fade both ways. After release the rotation law no longer runs and its last
    // output fades out: 0.4 s later the command is 0.4 of the manual blend plus 0.6 of that value.
    rotationBlend_ = Clamp(0.0, rotationBlend_, 1.0);

    pitchCommand_ = (1.0 - rotationBlend_) * (flightOutput * flightWeight_ + flareOutput * flareWeight_ +
                                              groundOutput * groundWeight_) +
                    rotationBlend_ * rotationOutput_;
    rotationWeight_ = rotationBlend_;
    rotationLawOutput_ = rotationOutput_;
    directLawOutput_ = groundOutput;
    flareLawOutput_ = flareOutput;
    // Holds the flight output of whichever law is active, so in alternate law this is the
    // alternate law's output.
    normalLawOutput_ = flightOutput;
    // The trim law works on the elevator demand.
    trimDemand_ = pitchCommand_;
}

void CElacSec::StabTrimControl(double dt)
{
    double* slot = shared_ != nullptr ? &shared_->trimOutputs[outputIndex_[0]][outputIndex_[1]] : nullptr;
    // Tested before the record, so a zero output is published during the hold even when there is
    // no record.
    if (stabTrimHold_) {
        trimLaw_.Reset();
        trimOutput_ = 0.0;
        if (slot != nullptr) {
            *slot = 0.0;
        }
        return;
    }
    if (record_ == nullptr) {
        return;
    }

    // landingCount_ is 5.1 on entering the ground state and grows while the nose is down, so in
    // normal law the stabiliser position is used for about 25 s before the trim law takes over.
    const bool groundTrim = flightModeState_ == 0 && pitch_ < 2.5 && landingCount_ < 30.0;
    if (groundTrim) {
        trimOutput_ = Clamp(-0.2, record_->aircraftState.stabiliserPosition, 0.2);
    } else {
        trimOutput_ = trimLaw_.Step(inputs_.trimFlag != 0, trimDemand_, dt, inputs_.trimInhibitInput);
    }

    if (shared_ != nullptr) {
        std::uint8_t* inhibit = shared_->trimInhibit;
        // Rebuilt from zero each step so that an old inhibit does not linger. The flags do not
        // change trimOutput_ here, but ReconfigureLaws reads them on its next pass.
        inhibit[0] = inhibit[1] = 0;
        if (belowFiftyFeet_ && !groundTrim) {
            inhibit[0] = inhibit[1] = 1;
        }
        if (record_->aircraftState.slatRetractionInhibit) {
            inhibit[1] = 1;
        }
        if (record_->aircraftState.overspeedFlag) {
            inhibit[0] = inhibit[1] = 1;
        }
        if (std::fabs(bank_) > kTrimBankLimit) {
            inhibit[0] = inhibit[1] = 1;
        }
        *slot = trimOutput_;
    }
}

// Uses the pitch law in force, so it has to follow ReconfigureLaws for the speeds to match.
void CElacSec::ComputeAlphaSpeeds()
{
    if (record_ == nullptr) {
        return;
    }
    alphaSpeeds_.ComputeAlphaSpeeds(pitchLaw_, {flapConfig_, meanFlap_, meanSlat_}, *record_);
}

// The trim output stays at 0 after this until ClearStabTrimHold is called.
void CElacSec::Reset()
{
    ResetLaws();
    stabTrimHold_ = true;
}

// Restarts the laws from the present attitude. The phase comes from the two main wheel flags, not
// from onGround_: both must be set for ground, and without a record flight is chosen. The weight
// sets are left to ResetModeWeights.
void CElacSec::ResetLaws()
{
    speedTrend_ = 0.0;
    if (speedTrendFilter_ && record_ != nullptr) {
        speedTrendFilter_->Reset(record_->aircraftState.calibratedAirspeed);
    }
    directLaw_.SetProtectionBias(0.0);
    alternateLaw_.SetProtectionBias(0.0);
    normalLaw_.SetProtectionBias(0.0);
    flareLaw_.SetProtectionBias(0.0);
    rotationLaw_.SetProtectionBias(0.0);
    normalLaw_.ResetPitchReference(pitch_);
    flareLaw_.ResetPitchReference(pitch_);
    alternateLaw_.ResetPitchReference(pitch_);
    rollNormalLaw_.ResetRollReference(bank_);
    trimDemand_ = 0.0;
    trimValues_[0] = trimValues_[1] = 0.0;
    const bool mainGearDown = record_ != nullptr && record_->aircraftState.weightOnWheels1 &&
                              record_->aircraftState.weightOnWheels2;
    if (mainGearDown) {
        EnterGround();
    } else {
        EnterFlight();
    }
}

// Gives one phase the full weight. Assigning a fresh set also drops the toFlight and toGround
// latches, which would otherwise ramp the new weights away.
void CElacSec::ResetModeWeights()
{
    for (ModeWeightSet* set : {&setA_, &setB_}) {
        *set = ModeWeightSet{};
        if (onGround_) {
            set->groundW = 1.0;
        } else {
            set->flightW = 1.0;
        }
    }
    monitorLatched_ = false;
}

// The tests run by priority: law_ 1 or 5 hides both inputs, and b is checked before a, so a and b
// both false give 7. An index out of range is ignored.
void CElacSec::SetSurfaceStatus(int index, bool a, bool b)
{
    if (index < 0 || index >= kSurfaceCount) {
        return;
    }
    std::uint8_t code;
    if (law_ == 1 || law_ == 5) {
        code = 8;
    } else if (!b) {
        code = 7;
    } else if (!a) {
        code = 6;
    } else {
        code = 5;
    }
    surfaceStatus_[0][index] = code;
    surfaceStatus_[1][index] = code;
}

// Clamps the index, so -1 gives entry 0 and 7 gives entry 4.
const CElacSec::Snapshot& CElacSec::GetSnapshot(int i) const
{
    return snapshots_[std::clamp(i, 0, kSnapshotCount - 1)];
}

// An index out of range gives 0, the same as a surface whose status has not been set. Any array
// number other than 0 selects the second.
std::uint8_t CElacSec::GetSurfaceStatus(int array, int index) const
{
    if (index < 0 || index >= kSurfaceCount) {
        return 0;
    }
    return surfaceStatus_[array == 0 ? 0 : 1][index];
}

// Direct law has no lower-limit state here and reports false.
bool CElacSec::IsActiveLawLowerLimited() const
{
    switch (pitchLaw_) {
    case AlternateLaw:
        return alternateLaw_.IsLowerLimited();
    case NormalLaw:
        return normalLaw_.IsLowerLimited();
    default:
        return false;
    }
}

void CElacSec::CopyTimers(double dst[5]) const
{
    dst[0] = landingCount_;
    dst[1] = settleCount_;
    dst[2] = flightCount_;
    dst[3] = highLiftCount_;
    dst[4] = groundCount_;
}

// The first three weights are not scaled by the rotation blend, so with the autopilot flying
// flight and rotation can both be 1.
void CElacSec::CopyBlendWeights(double dst[4]) const
{
    dst[0] = groundWeight_;
    dst[1] = flareWeight_;
    dst[2] = flightWeight_;
    dst[3] = rotationWeight_;
}

void CElacSec::CopyLawOutputs(double dst[4]) const
{
    dst[0] = rotationLawOutput_;
    dst[1] = directLawOutput_;
    dst[2] = flareLawOutput_;
    dst[3] = normalLawOutput_;
}

void CElacSec::CopyMonitorFlags(std::uint8_t dst[kMonitorFlagCount]) const
{
    std::memcpy(dst, monitorFlags_, sizeof monitorFlags_);
}

// The copy outlives the latch: ResetModeWeights clears monitorLatched_ but leaves these flags
// until the next latch.
void CElacSec::CopyLatchedMonitorFlags(std::uint8_t dst[kMonitorFlagCount]) const
{
    std::memcpy(dst, latchedMonitorFlags_, sizeof latchedMonitorFlags_);
}

// n is the index of the last reason, not a count: 2 copies three bytes, -1 copies none and 4 or
// more copies five. dst must have room for them.
void CElacSec::CopyReconfigurationReasons(std::uint8_t* dst, int n) const
{
    const int count = std::clamp(n + 1, 0, kReasonCount);
    std::memcpy(dst, reasons_, static_cast<std::size_t>(count));
}
