/*
 * Chooses a vertical sub-mode from the barometric altitude against the altitude target, lets
 * altitude capture and hold override that choice, and passes the step to the object that flies it.
 * The target and constraint come from the shared record, where the FCU interface writes them. What
 * must last between steps is in the caller's ChannelState, apart from the sub-mode in the data
 * block.
 */
#include "autoflight/CVnav.h"
#include "core/Units.h"

#include "autoflight/APDataBlock.h"
#include "autoflight/CAltAcquire.h"
#include "autoflight/CAltHold.h"
#include "autoflight/CLvlChange.h"
#include "autoflight/CVerticalSpeed.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-029 CVnav.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-029 CVnav.h $Revision: 1.1 $";

constexpr int kNavMode = 5;
constexpr double kBand = 20.0;            // m around the target, and the constraint change that counts
constexpr double kFixedDescentVs = -1000.0 * Units::kFoot / 60.0;

} // namespace

CVnav::CVnav() : CApBase(kSourceRevision, kHeaderRevision) {}

bool CVnav::IsNavEngaged() const
{
    return dataBlock && dataBlock->activeRollMode == kNavMode;
}

double CVnav::Command(bool firstStep, ChannelState& state)
{
    if (!dataBlock || !sharedRecord)
        return 0.0;
    APDataBlock& b = *dataBlock;
    const APMemberTable& objects = b.objects;
    if (firstStep) {
        state.lastSubMode = NoSubMode;
        b.vnavSubMode = NoSubMode;
        state.captureLatch = false;
    }
    const double target = sharedRecord->autoflight.altitudeTarget;
    const double constraint = sharedRecord->autoflight.fmsConstraintAltitude * 100.0 * Units::kFoot;

    // Within 20 m of the target neither band test fires and the previous sub-mode stays; the latch
    // blocks both while ALT* is flying the capture.
    if (b.baroAltitude + kBand < target && !state.captureLatch)
        b.vnavSubMode = LevelChangeSubMode;
    if (b.baroAltitude - kBand > target && !state.captureLatch)
        b.vnavSubMode = b.cruisePhase || b.fmsDescentLatch ? FixedDescentSubMode : LevelChangeSubMode;
    // Both tests run every step: they also advance the ALT* timers.
    const bool capture = objects.altAcquire && objects.altAcquire->CaptureCondition();
    // Excluding ALT HOLD keeps a capture condition that is still true from taking a held altitude
    // back to ALT*.
    if (capture && b.vnavSubMode != AltHoldSubMode && b.vnavSubMode != AltCaptureSubMode) {
        state.captureLatch = true;
        b.vnavSubMode = AltCaptureSubMode;
    }
    // Hold wins over the choices above and releases the latch, so a later departure beyond 20 m
    // can select a climb or descent again.
    if (objects.altAcquire && objects.altAcquire->IsCaptured()) {
        state.captureLatch = false;
        b.vnavSubMode = AltHoldSubMode;
    }
    // A changed sub-mode counts as a first step, so the object taking over starts from the present
    // state rather than its old one.
    const bool first = b.vnavSubMode != state.lastSubMode || firstStep;

    double command = 0.0;
    switch (b.vnavSubMode) {
    case AltHoldSubMode:
        command = objects.altHold ? objects.altHold->Update(first) : 0.0;
        break;
    case AltCaptureSubMode:
        command = objects.altAcquire ? objects.altAcquire->Update(first) : 0.0;
        break;
    case LevelChangeSubMode:
        command = objects.levelChange ? objects.levelChange->Update(first) : 0.0;
        break;
    case FixedDescentSubMode:
        command = objects.verticalSpeed ? objects.verticalSpeed->Ramp(first, kFixedDescentVs, b.verticalSpeed)
                                        : 0.0;
        break;
    default:
        break;
    }
    state.lastSubMode = b.vnavSubMode;

    // A new FMS constraint lets the band tests choose again.
    if (std::fabs(state.lastConstraintAltitude - constraint) > kBand)
        state.captureLatch = false;
    // Stored every step, so the test above sees only a change since the previous step; a released
    // latch acts from the next step's band tests.
    state.lastConstraintAltitude = constraint;
    return command;
}
