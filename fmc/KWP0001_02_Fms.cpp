/*
 * Steps the FMS unit: it turns the FMC's results and the aircraft data in the shared record into
 * bus 2 signals, trim-tank transfer requests, radio selections and the autoflight inputs. Update
 * sets the order: FillOutputArea refreshes the data that the managers then use, and the supply is
 * polled last, so its power flags reach the next step's first stage. The latches for altitude, CG
 * and descent path live in members and carry over from step to step. A null record is tolerated,
 * as Update and the bus methods return before they touch it.
 */
#include "fmc/KWP0001_02_Fms.h"

#include "core/BusSignals.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

constexpr const char* kModelText = "KW-P-0001-02-7039_FMS:: $Revision: 1.9 $";

// Supplies: electrical loads of FMS 1, FMS 2 and the third supply.
constexpr int kSupplyLoads[3] = {13, 14, 15};

// Bus 2 signals.
constexpr int kTargets[4] = {bussignal::kFmsTargetAltitude, bussignal::kFmsTargetSpeed,
                             bussignal::kFmsTargetHeading, bussignal::kFmsTargetVs};

// Flight phases of the FMGS phase word.
constexpr int kPhaseDescent = 5;
constexpr int kPhaseApproach = 6;
// In this phase Update clears the latches on each step, so the next flight starts without them.
constexpr int kPhaseDone = 8;

// Trim-tank control (standard altitudes in metres, CG in % MAC).
constexpr double kFl225 = 6858.0;
// 24500 ft. The descent test applies only once FL250 has been passed, so a climb that levels off
// lower does not trigger it.
constexpr double kFl245 = 7467.6;
constexpr double kFl250 = 7620.0;
constexpr double kTargetCg = 35.0;

// Descent-path flag (vertical deviation in metres).
constexpr double kDescentFlagSet = -167.64;
constexpr double kDescentFlagClear = -22.86;

} // namespace

// The order matters: the message object must exist before SetUpArincBus and OutputOnBus report
// through it, and the buses before either of them writes. ClearOutputs comes after the first
// output, so the unit starts unpowered until Update polls the supplies.
KWP0001_02_Fms::KWP0001_02_Fms(GenericSimSharedMemory* record) : m_record(record)
{
    RegisterVersion();
    for (int s = 0; s < 3; ++s)
        m_supplies[s].SetUp(record, kSupplyLoads[s]);
    // While this is set OutputOnBus may report a write error; in the cyclic steps it stays quiet,
    // so a lasting fault does not flood the messages.
    m_initialising = true;

    ViewInitialise progress;
    progress.ReportMessage(kModelText);
    m_message = std::make_unique<KWP0001_02_InitMessage>(record, kMessageSlot);
    m_message->Report("KWP0001_02_Fms::KWP0001_02_Fms", kModelText);

    // The record's buses count from 0, so bus 3 is element 2. With a null record each bus gets a
    // null block.
    m_bus3 = std::make_unique<KWP0001_02_ArincBus>(3, record ? &record->buses[2] : nullptr);
    m_bus1 = std::make_unique<KWP0001_02_ArincBus>(1, record ? &record->buses[0] : nullptr);
    m_bus2 = std::make_unique<KWP0001_02_ArincBus>(2, record ? &record->buses[1] : nullptr);

    SetUpArincBus();
    OutputOnBus(0);
    ClearOutputs();
    ResetRadioSearch();
    m_initialising = false;
}

KWP0001_02_Fms::~KWP0001_02_Fms() = default;

void KWP0001_02_Fms::RegisterVersion()
{
    // Static, so the revisions are registered once per process however many units are built.
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr,
                          {"%Z% KW-P-0001-02 KW-P-0001-02-7039 Fms.cpp $Revision: 1.9 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7039 Fms.h $Revision: 1.4 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7039 LocalFmsOut.h $Revision: 1.3 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7039 ManageRadios.cpp $Revision: 1.5 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7039 ManageN1Limit.cpp $Revision: 1.2 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7039 ManageCg.cpp $Revision: 1.3 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7039 FmsToMcdu.cpp $Revision: 1.6 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7039 FmsToAp.cpp $Revision: 1.4 $"});
}

// Claims this unit as the source of the bus 2 signals it writes. A refused claim is reported and
// the loop goes on with the remaining signals.
void KWP0001_02_Fms::SetUpArincBus()
{
    if (!m_record)
        return;
    constexpr int kSourced[] = {bussignal::kFmsTargetAltitude, bussignal::kFmsTargetSpeed,
                                bussignal::kFmsTargetHeading,  bussignal::kFmsTargetVs,
                                bussignal::kFmc270Discrete,    bussignal::kFmsCourse,
                                bussignal::kFmsDeviation};
    for (int signal : kSourced) {
        if (!m_bus2->SetSource(signal, 0, kLri))
            m_message->Report("KWP0001_02_Fms::SetUpArincBus", m_bus2->GetErrorText());
    }
}

// Writes zeros, marked valid, to the four target signals; the course and deviation come from
// OutputCourse.
void KWP0001_02_Fms::OutputOnBus(int /*supply*/)
{
    if (!m_record)
        return;
    // The unit is made healthy first so that the validity of the slots it has written sticks.
    m_bus2->SetLriStatus(1, kLri);
    bool written = false;
    for (int signal : kTargets) {
        written = m_bus2->WriteDouble(signal, 0.0, kLri, 0);
        if (written)
            m_bus2->GetSourceSlot(kLri, signal, 0)->valid = 1;
    }
    if (!written && m_initialising)
        m_message->Report("KWP0001_02_Fms::OutputOnBus", m_bus2->GetErrorText());
}

void KWP0001_02_Fms::ClearLatches()
{
    m_climbedThroughFl225 = 0;
    m_passedFl250 = 0;
    m_descendingBelowFl245 = 0;
    m_cgTooFarAft = 0;
    m_standardAltitude = 0.0;
    m_altitudeRate = 0.0;
    m_cg = 0.0;
    m_grossWeight = 0.0;
    m_latitude = 0.0;
    m_longitude = 0.0;
    m_latitudeSum = 0.0;
    m_longitudeSum = 0.0;
    m_latitudeCount = 0;
    m_longitudeCount = 0;
}

void KWP0001_02_Fms::ClearOutputs()
{
    ClearLatches();
    m_fms1Powered = 0;
    m_fms2Powered = 0;
    if (!m_record)
        return;
    m_bus3->SetLriStatus(0, kLri);
    m_record->autoflight.thrustLimitSet = 0;
}

// A frozen simulation skips the whole step, so outputs, latches and the radio search counter all
// hold their values.
void KWP0001_02_Fms::Update(double /*dt*/)
{
    if (!m_record || m_record->requests.frozen)
        return;
    FillOutputArea();
    ManageCg();
    ManageRadios();
    // Comes after ManageRadios has copied the manual selections; AutoTune leaves the radio block
    // of a manually tuned side alone.
    AutoTune(m_stepCounter);
    OutputCourse();
    CopyToAutoflight();
    if (++m_stepCounter > kStepCount - 1)
        m_stepCounter = 0;
    SelectSupply();
    if (m_record->autoflight.fmgsFlightPhase == kPhaseDone)
        ClearLatches();
}

void KWP0001_02_Fms::SelectSupply()
{
    // Both flags are polled before the choice, so the second is current even when the first wins.
    // The third supply is polled only when both are dead, and it sets neither flag.
    m_fms1Powered = m_supplies[0].UpdatePower() ? 1 : 0;
    m_fms2Powered = m_supplies[1].UpdatePower() ? 1 : 0;
    if (m_fms1Powered)
        OutputOnBus(1);
    else if (m_fms2Powered)
        OutputOnBus(2);
    else if (m_supplies[2].UpdatePower())
        OutputOnBus(3);
    else
        ClearOutputs();
    m_record->mcduFms.fmsOutputs.fmsOutputFlag1 = m_fms1Powered;
    m_record->mcduFms.fmsOutputs.fmsOutputFlag2 = m_fms2Powered;
}

// Requests fuel transfers to hold the CG near 35 % MAC. Aft transfer needs a climb through FL225
// with gear and slats ready; any forward reason overrides it.
void KWP0001_02_Fms::ManageCg()
{
    GenericSimSharedMemory& r = *m_record;
    AutoflightInterfaceArea& af = r.autoflight;
    const AircraftStateArea& state = r.aircraftState;
    const bool ready = state.landingGear[0].state == 1 && state.landingGear[1].state == 1 &&
                       state.landingGear[2].state == 1 && state.slatLeft < 0.1 && state.slatRight < 0.1;
    const double altitude = m_standardAltitude;
    if (altitude > kFl225 && m_altitudeRate > 0.0)
        m_climbedThroughFl225 = 1;
    const double offset = m_cg - kTargetCg;
    // Below 34.5 % the request is worked out anew each step, so it drops when the gear or slats
    // are no longer ready. From there up to 34.9 % it keeps its state: started at 34.4 %, it ends
    // only above 34.9 %.
    if (offset < -0.5)
        m_aftRequest = ready && m_climbedThroughFl225;
    else if (offset > -0.1 && m_aftRequest)
        m_aftRequest = 0;
    if (altitude > kFl250)
        m_passedFl250 = 1;
    m_descendingBelowFl245 = altitude < kFl245 && m_altitudeRate < 0.0 && m_passedFl250;
    // A latch of its own: set above 35.01 %, it holds until the CG falls below 34.52 %. It uses
    // the FL250 latch updated just above, so it cannot set before that level has been passed.
    m_cgTooFarAft = (offset > 0.01 || m_cgTooFarAft) && offset >= -0.48 && m_passedFl250;
    m_forwardRequest = m_descendingBelowFl245 || r.mcduFms.ilsInterceptWindow || m_cgTooFarAft;
    // Ends the permission for aft transfer; only another reading above FL225 with a positive climb
    // rate restores it.
    if (m_forwardRequest)
        m_climbedThroughFl225 = 0;
    // Forward is tested first, so the two requests are not set together even while the aft request
    // member is still on.
    if (m_forwardRequest) {
        af.aftTransferRequest = 0;
        af.forwardTransferRequest = 1;
    } else if (m_aftRequest) {
        af.aftTransferRequest = 1;
        af.forwardTransferRequest = 0;
    } else {
        af.aftTransferRequest = 0;
        af.forwardTransferRequest = 0;
    }
    af.aboveTransferAltitude = altitude > kFl225;
}

// Tells the autoflight side that the aircraft is well below the descent profile, or holding in
// descent. SetAltitudeTargets reads the flag to raise its target to the profile.
void KWP0001_02_Fms::ManageDescentFlag()
{
    GenericSimSharedMemory& r = *m_record;
    const bool descent = r.autoflight.fmgsFlightPhase == kPhaseDescent;
    std::uint8_t flag = 0;
    if (descent && r.mcduFms.inHold) {
        flag = 1;
    } else if (descent && r.mcduFms.verticalDeviationValid) {
        const double deviation = r.mcduFms.verticalDeviation;
        // At -200 m the latch sets; back at -100 m it holds, and above -22.86 m it clears.
        if (deviation < kDescentFlagSet)
            m_descentLatch = 1;
        else if (deviation > kDescentFlagClear)
            m_descentLatch = 0;
        flag = m_descentLatch;
    } else {
        // Leaving the descent phase or losing the deviation drops the latch, so a later descent
        // does not inherit it.
        m_descentLatch = 0;
    }
    r.autoflight.fmsDescentFlag = flag;
}

void KWP0001_02_Fms::OutputCourse()
{
    GenericSimSharedMemory& r = *m_record;
    const McduFmsExchangeArea& fms = r.mcduFms;
    const bool valid = fms.fmsCourseValid != 0;
    double course = 0.0;
    double deviation = 0.0;
    // An invalid course goes out as 0 with validity 0, so that the bus does not go on showing the
    // last good value.
    if (valid) {
        course = fms.fmsCourse;
        if (fms.fmsDeviationWanted) {
            const GeoPoint aircraft{fms.fmsOutputs.aircraftLongitude, fms.fmsOutputs.aircraftLatitude};
            const GeoPoint reference{fms.courseReferenceLongitude, fms.courseReferenceLatitude};
            const double bearing = CourseTo(aircraft, reference) * MathConstants::kRadToDeg;
            // Softens the deviation near the reference point: a distance of 1000 gives a factor of
            // 0.5, 500 or less gives 0.25, and 2000 or more leaves the angle whole.
            const double scale = Clamp(0.25, std::fabs(GreatCircleDistance(aircraft, reference)) / 2000.0, 1.0);
            deviation = DeltaLatitudeFolded(course, bearing) * scale;
        }
    }
    const std::uint8_t validity = valid ? 1 : 0;
    if (m_bus2->WriteDouble(bussignal::kFmsCourse, course, kLri, 0))
        m_bus2->GetSourceSlot(kLri, bussignal::kFmsCourse, 0)->valid = validity;
    if (m_bus2->WriteDouble(bussignal::kFmsDeviation, deviation, kLri, 0))
        m_bus2->GetSourceSlot(kLri, bussignal::kFmsDeviation, 0)->valid = validity;
    r.autoflight.fmsCourseOutput = course;
    r.autoflight.fmsDeviationOutput = deviation;
}

void KWP0001_02_Fms::CopyToAutoflight()
{
    GenericSimSharedMemory& r = *m_record;
    AutoflightInterfaceArea& af = r.autoflight;
    const McduFmsExchangeArea& fms = r.mcduFms;
    // The V-speeds are floats in m/s (-1 when not entered).
    af.v1 = fms.v1Output;
    af.vr = fms.vrOutput;
    af.v2 = fms.v2Output;
    ManageDescentFlag();
    af.greenDotSpeed = fms.managedCas;
    af.managedTasCopy = fms.managedTas;
    af.managedMachCopy = fms.managedMach;
    af.approachFlagA = fms.ilsInterceptPoint;
    af.approachFlagC = fms.fromIsIlsIntercept;
    // Needs the approach phase as well as the FMC's mark that it has written the ILS flags, which
    // guards against reading them before their first update.
    af.approachFlagB = fms.ilsFlagsWritten && af.fmgsFlightPhase == kPhaseApproach;
    af.dirToUpdateFlag = fms.dirToUpdateCopy;
    SetEnginesNotRunning();
}
