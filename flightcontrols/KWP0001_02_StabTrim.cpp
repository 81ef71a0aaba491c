/*
 * Integrates the stabiliser position from inputs copied out of the shared record. Update reads
 * them, refreshes the debug page, then takes the first source that applies: a set request, the
 * flight model's trim, or normal running, where the manual wheel may place the position before the
 * computers' mean rate moves it. The position carries over between steps, and each source passes
 * through LimitPosition before it is published.
 */
#include "flightcontrols/KWP0001_02_StabTrim.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 KW-P-0001-02-7010 KWP0001_02_StabTrim.cpp $Revision: 1.6 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 KW-P-0001-02-7010 KWP0001_02_StabTrim.h $Revision: 1.2 $";

constexpr double kHydraulicThreshold = 100.0; // bar
constexpr int kLineSize = sizeof OptionsArea::dataScreenLines[0];

// One line of the debug page, cut to the line's 24 characters.
void WriteLine(GenericSimSharedMemory* record, int line, const char* text)
{
    // The buffer starts zeroed and is one byte longer than the line, so copying a full line stays
    // inside it. A text that fills the line is stored in the record without a terminator.
    char buffer[kLineSize + 1] = {};
    BoundedCopy(buffer, text, sizeof buffer);
    std::memcpy(record->options.dataScreenLines[line], buffer, kLineSize);
}

} // namespace

void KWP0001_02_StabTrim::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KWP0001_02_StabTrim", {kSourceRevision, kHeaderRevision});
}

KWP0001_02_StabTrim::KWP0001_02_StabTrim(GenericSimSharedMemory* sharedRecord) : record(sharedRecord)
{
    RegisterVersion();
    Initialise();
}

KWP0001_02_StabTrim::~KWP0001_02_StabTrim() = default;

// Sets the start position in the member only; the record sees nothing of it until an Update
// publishes.
bool KWP0001_02_StabTrim::Initialise()
{
    position = -3.8;
    upperLimit = 5.0;
    lowerLimit = -12.0;
    gainFlapsUp = 0.3;
    gainFlapsExtended = 0.6;
    startMessage = std::make_unique<KWP0001_02_InitMessage>(record, kMessageSlot);
    startMessage->SetIdentity("KWP0001_02_StabTrim", "1.6", "3.8 UP Init Stab");
    return true;
}

void KWP0001_02_StabTrim::Update(double dt)
{
    // A freeze returns before ReadInputs, so a pending set request is neither taken nor
    // acknowledged until the freeze ends.
    if (!record || record->requests.frozen)
        return;
    ReadInputs();
    WriteDebugPage();
    if (setRequest) {
        position = LimitPosition(requestedPosition);
        record->aircraftState.stabiliserPosition = position;
        return;
    }
    if (trimInProgress) {
        TakeTrimPosition();
        return;
    }
    // The wheel needs hydraulic pressure and does not end the step: the computers' mean rate is
    // still applied to the wheel position below.
    if (manualTrim && HydraulicsAvailable())
        position = LimitPosition(manualTrimPosition);
    trimGain = flapsUp ? gainFlapsUp : gainFlapsExtended;
    // A positive rate lowers the position, which is nose up. With flaps extended, a mean rate of
    // -0.1 and a step of 0.1 s, -3.8 becomes -3.8 + 0.1 * 0.6 * 0.1 = -3.794.
    position = LimitPosition(position - MeanFccTrimRate() * trimGain * dt);
    WritePosition();
}

void KWP0001_02_StabTrim::ReadInputs()
{
    RequestValueSlot& request = record->requests.value11StabTrim;
    // The request taken at the last step is acknowledged now.
    if (setRequest)
        request.newValue = 0;
    // Read after the acknowledgement, so one request places the stabiliser for a single step.
    setRequest = request.newValue != 0;
    // A position that is not finite keeps the stabiliser where it is.
    requestedPosition = inputCheck.Limit(
        request.value, {-SimRequestArea::kMaxStabiliser, SimRequestArea::kMaxStabiliser, position},
        "stabiliser request", 0);

    const AircraftStateArea& a = record->aircraftState;
    trimInProgress = a.trimInProgress != 0;
    trimPosition = a.trimStabiliserSetting;
    manualTrim = record->panels.manualTrimWheelInUse != 0;
    manualTrimPosition = inputCheck.Limit(
        record->panels.manualTrimWheelPosition,
        {-SimRequestArea::kMaxStabiliser, SimRequestArea::kMaxStabiliser, position}, "trim wheel", 1);
    fccTrimRate[0] = a.fccChannels[0].trimRateCommand;
    fccTrimRate[1] = a.fccChannels[1].trimRateCommand;
    fccTrimRate[2] = a.fccChannels[2].trimRateCommand;
    fccTrimValid[0] = a.fccChannels[0].trimRateCommandValid != 0;
    fccTrimValid[1] = a.fccChannels[1].trimRateCommandValid != 0;
    fccTrimValid[2] = a.fccChannels[2].trimRateCommandValid != 0;
    flapsUp = a.flapsUpAtRest != 0;
}

// Shows the values of the previous step.
void KWP0001_02_StabTrim::WriteDebugPage()
{
    if (record->options.dataScreenPage != kDebugPageId)
        return;
    char line[48];
    WriteLine(record, 0, "        STAB  ");
    BoundedFormat(line, sizeof line, "STAB  %+5.2f", record->aircraftState.stabiliserPosition);
    WriteLine(record, 2, line);
    BoundedFormat(line, sizeof line, "RATE  %+5.2f", trimGain);
    WriteLine(record, 3, line);
    WriteLine(record, 5, setRequest ? "SSF SETTING" : trimInProgress ? "FLT TRIMING" : " ");
    BoundedFormat(line, sizeof line, "DRV  %+5.2f", meanFccTrimRate);
    WriteLine(record, 7, line);
    // Three characters per computer; memcpy adds no terminator, so the extra zeroed byte ends the
    // string.
    char valids[3 * kComputers + 1] = {};
    for (int i = 0; i < kComputers; ++i)
        std::memcpy(valids + 3 * i, fccTrimRate[i] != 0.0 ? " T " : " F ", 3);
    BoundedFormat(line, sizeof line, "%s -- Valids", valids);
    WriteLine(record, 9, line);
    BoundedFormat(line, sizeof line, "ELEV  %+5.2f", record->aircraftState.elevatorPosition);
    WriteLine(record, 11, line);
    WriteLine(record, 12, manualTrim ? "Manual Trim" : !HydraulicsAvailable() ? "No Hydraulics" : "  ");
}

double KWP0001_02_StabTrim::LimitPosition(double x) const
{
    return Clamp(lowerLimit, x, upperLimit);
}

void KWP0001_02_StabTrim::TakeTrimPosition()
{
    position = LimitPosition(trimPosition);
    WritePosition();
}

void KWP0001_02_StabTrim::WritePosition()
{
    record->aircraftState.stabiliserPosition = position;
    record->mcduFms.stabiliserPositionCopy = static_cast<float>(position);
}

// Pressure in either system, index 1 or 2, is enough; index 0 is not consulted.
bool KWP0001_02_StabTrim::HydraulicsAvailable() const
{
    const AircraftStateArea& a = record->aircraftState;
    return a.hydSystemOutputs[1].pressure > kHydraulicThreshold ||
           a.hydSystemOutputs[2].pressure > kHydraulicThreshold;
}

double KWP0001_02_StabTrim::MeanFccTrimRate()
{
    const AircraftStateArea& a = record->aircraftState;
    const bool powered = HydraulicsAvailable() &&
                         (a.electricalBuses[elecbus::Ac1].powered || a.electricalBuses[elecbus::Ac2].powered);
    double sum = 0.0;
    double count = 0.0;
    for (int i = 0; i < kComputers; ++i) {
        if (fccTrimValid[i] && powered) {
            sum += fccTrimRate[i];
            count += 1.0;
        }
    }
    // The count is a whole number, so 0.5 separates none from at least one and guards the
    // division.
    meanFccTrimRate = count > 0.5 ? sum / count : 0.0;
    return meanFccTrimRate;
}
