/*
 * Owns the simulator's models, creates them around one shared record and advances them on a fixed
 * schedule. BuildModels has to succeed before Step does useful work: it creates the models, copies
 * their pointers into the schedule table and finishes the start-up of the flight controls and the
 * equations of motion. Step then runs the table group by group, using a phase counter to spread
 * the slower models over several steps. DeleteModels undoes the build, and the query methods fall
 * back to a neutral value while their model does not exist.
 */
#include "app/CSystemsExecutive.h"

#include "app/CPhaseOfFlight.h"
#include "app/DepartureRunway.h"
#include "autoflight/CAfcs.h"
#include "autoflight/CAts.h"
#include "autoflight/KWP0001_02_AfcsFgpInterface.h"
#include "core/SteppedModel.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystem.h"
#include "engines/KWP0001_02_Engines.h"
#include "engines/ThrottleBox.h"
#include "flightcontrols/FlightControlSystem.h"
#include "flightcontrols/KWP0001_02_FlapControlUnit.h"
#include "flightmodel/A330_Aero.h"
#include "flightmodel/KWP0001_02_Eqm.h"
#include "flightmodel/RealTimeAtmosphere.h"
#include "fmc/CDualFmc.h"
#include "fmc/KWP0001_02_Fms.h"
#include "mcdu/CMcduManagement.h"
#include "systems/AirDataSystem.h"
#include "systems/CNavRadioSystem.h"
#include "systems/CUnderCarriage.h"
#include "systems/Doors.h"
#include "systems/ElectricModel.h"
#include "systems/FireSystem.h"
#include "systems/KWP0001_02_Apu.h"
#include "systems/KWP0001_02_AutoBrake.h"
#include "systems/KWP0001_02_Clock.h"
#include "systems/KWP0001_02_FuelSystem.h"
#include "systems/KWP0001_02_HydraulicSystem.h"
#include "systems/KWP0001_02_Irs.h"
#include "systems/KWP0001_02_LandingGearComputer.h"
#include "systems/KWP0001_02_Lights.h"
#include "systems/KWP0001_02_PneumaticSystem.h"
#include "systems/KWP0001_02_RadioAltimeter.h"
#include "systems/KWP0001_02_Wbc.h"

#include <memory>
#include <new>

namespace {

const char* const kWhere = "CSystemsExecutive::BuildModels";

// Uses the non-throwing new, so a failed allocation gives null, which is reported with the model's
// name. The ok flag is cleared on failure and not set on success, so one failure marks the whole
// build while the remaining models are still tried. The old pointer is overwritten without a
// delete, so existing models must go through DeleteModels first.
template <typename Model, typename... Args>
void Create(Model*& model, const char* name, KW_ErrorReport& errors, bool& ok, Args... args)
{
    model = new (std::nothrow) Model(args...);
    if (!model) {
        errors.SetError3(kWhere, "Unable to create model", name);
        ok = false;
    }
}

// Resetting the pointer lets DeleteModels run twice, as when it is called before the destructor,
// and makes the null checks in the query methods work again.
template <typename Model> void Delete(Model*& model)
{
    delete model;
    model = nullptr;
}

// The blink counters: 1 for `on` steps, then 0 for on + 1 steps.
void StepBlink(int& counter, int on, std::uint8_t& flag)
{
    // With on = 60, counters 1 to 60 give 60 steps of 1. At 61 the flag drops and the counter
    // restarts at -60, and the flag then stays 0 until the counter reaches 1 again, 61 steps in
    // all. The full cycle is 121 steps, or 61 steps with on = 30.
    if (counter > on) {
        flag = 0;
        counter = -on;
    }
    if (counter > 0)
        flag = 1;
    ++counter;
}

} // namespace

CSystemsExecutive::CSystemsExecutive() = default;

// The dual FMC keeps the page managers of both MCDU sides for its life.
void CSystemsExecutive::CreateDualFmc(GenericSimSharedMemory* record, bool& ok)
{
    // The unique pointers free the first side if the second cannot be created, so the early return
    // leaks nothing.
    std::unique_ptr<CMcduManagement> sides[2];
    for (auto& side : sides) {
        side.reset(new (std::nothrow) CMcduManagement());
        if (!side) {
            SetError3(kWhere, "Unable to create model", "CMcduManagement");
            ok = false;
            return;
        }
    }
    sides[0]->RegisterPageVersions();
    // Ownership of both sides passes to the dual FMC here, so sides must not be used afterwards.
    m_dualFmc = new (std::nothrow) CDualFmc(record, std::move(sides[0]), std::move(sides[1]));
    if (!m_dualFmc) {
        SetError3(kWhere, "Unable to create model", "CDualFmc");
        ok = false;
    }
}

CSystemsExecutive::~CSystemsExecutive()
{
    DeleteModels();
}

// Returns false if a model could not be created or the dual FMC did not start. Models already made
// are kept after a failure and are released by DeleteModels or the destructor.
bool CSystemsExecutive::BuildModels(GenericSimSharedMemory* record)
{
    m_record = record;
    bool ok = true;
    Create(m_electrics, "ElectricModel", *this, ok, record);
    Create(m_atmosphere, "RealTimeAtmosphere", *this, ok, record);
    Create(m_flightControls, "FlightControlSystem", *this, ok, record);
    Create(m_aero, "A330_Aero", *this, ok, record);
    Create(m_eqm, "KWP0001_02_Eqm", *this, ok, record);
    Create(m_apu, "KWP0001_02_Apu", *this, ok, record);
    Create(m_engines, "KWP0001_02_Engines", *this, ok, record);
    Create(m_throttleBox, "ThrottleBox", *this, ok, record);
    Create(m_irs, "KWP0001_02_Irs", *this, ok, record);
    Create(m_airData, "AirDataSystem", *this, ok, record);
    Create(m_hydraulics, "KWP0001_02_HydraulicSystem", *this, ok, record);
    Create(m_flapControl, "KWP0001_02_FlapControlUnit", *this, ok, record);
    Create(m_fuel, "KWP0001_02_FuelSystem", *this, ok, record);
    Create(m_lights, "KWP0001_02_Lights", *this, ok, record);
    Create(m_undercarriage, "CUnderCarriage", *this, ok, record);
    Create(m_gearComputer, "KWP0001_02_LandingGearComputer", *this, ok, record);
    Create(m_autoBrake, "KWP0001_02_AutoBrake", *this, ok, record);
    Create(m_pneumatics, "KWP0001_02_PneumaticSystem", *this, ok, record);
    Create(m_displays, "DisplaySystem", *this, ok, record);
    Create(m_radioAltimeter, "KWP0001_02_RadioAltimeter", *this, ok, record);
    Create(m_fcuInterface, "KWP0001_02_AfcsFgpInterface", *this, ok, record);
    Create(m_doors, "Doors", *this, ok, record);
    Create(m_fms, "KWP0001_02_Fms", *this, ok, record);
    Create(m_clock, "KWP0001_02_Clock", *this, ok, record);
    Create(m_ats, "CAts", *this, ok, record);
    Create(m_afcs, "CAfcs", *this, ok, record);
    Create(m_wbc, "KWP0001_02_Wbc", *this, ok, record);
    Create(m_navRadios, "CNavRadioSystem", *this, ok, record);
    Create(m_phaseOfFlight, "CPhaseOfFlight", *this, ok, record);
    Create(m_fire, "FireSystem", *this, ok, record);
    CreateDualFmc(record, ok);

    // The step calls every model without a check: it runs only when all exist.
    m_built = ok;
    if (!ok)
        return false;
    // Must come after the creations, because the rows copy the pointer values as they are now.
    BuildSchedule();
    // The FMC can exist and still have failed to start, so this is a separate check from the
    // allocation test above, and it passes on the FMC's own reason.
    if (!m_dualFmc->IsInitialised()) {
        SetError3(kWhere, "The dual FMC failed to start", m_dualFmc->GetErrorText());
        return false;
    }
    Note("FlightControlSystem::PostInitialise", 0.0);
    // The unchecked pointers here and below rely on the test of ok above.
    m_flightControls->PostInitialise();
    Note("KWP0001_02_Eqm::Reinitialise", 0.0);
    m_eqm->Reinitialise();
    return true;
}

// Calls static functions, so it needs no models and does not depend on BuildModels.
void CSystemsExecutive::RegisterVersions()
{
    ElectricModel::RegisterVersion();
    RealTimeAtmosphere::RegisterVersion();
    FlightControlSystem::RegisterVersion();
    A330_Aero::RegisterVersion();
    KWP0001_02_Eqm::RegisterVersion();
    KWP0001_02_Apu::RegisterVersion();
    KWP0001_02_Engines::RegisterVersion();
    ThrottleBox::RegisterVersion();
    KWP0001_02_Irs::RegisterVersion();
    AirDataSystem::RegisterVersion();
    CDualFmc::RegisterVersion();
}

// The schedule, read by group: each row is one model call, noted with the
// model's own step name as it is made.
void CSystemsExecutive::BuildSchedule()
{
    using G = ScheduleGroup;
    // Within a group the row order is the call order, so moving a row changes which results a
    // model sees. Apart from the atmosphere, which gets 0, the factors match the call rates: with
    // dt = 0.02 s, four steps give the fuel system one call of 0.08 s, the engines two of 0.04 s
    // and the equations of motion eight of 0.01 s. A row's phase must be below the number of steps
    // in its group's cycle, or it would not run.
    const ScheduleRow rows[] = {
        // group, phase, model, time step in dt
        // The trim pass, while the aircraft is trimming.
        {G::Trim, 0, m_atmosphere, 0.0},
        {G::Trim, 0, m_eqm, 1.0},
        {G::Trim, 0, m_aero, 1.0},
        {G::Trim, 0, m_throttleBox, 1.0},
        {G::Trim, 0, m_engines, 1.0},
        // Every step.
        {G::EveryStep, 0, m_atmosphere, 0.0},
        {G::EveryStep, 0, m_fcuInterface, 1.0},
        {G::EveryStep, 0, m_afcs, 1.0},
        {G::EveryStep, 0, m_flightControls, 1.0},
        {G::EveryStep, 0, m_irs, 1.0},
        {G::EveryStep, 0, m_displays, 1.0},
        {G::EveryStep, 0, m_radioAltimeter, 1.0},
        // The steering angle follows the tiller before the undercarriage uses it.
        {G::EveryStep, 0, m_gearComputer, 1.0},
        // The undercarriage and the equations of motion run at twice the step rate.
        {G::TwicePerStep, 0, m_undercarriage, 0.5},
        {G::TwicePerStep, 0, m_eqm, 0.5},
        // Every second step, by half phase.
        {G::EverySecondStep, 0, m_dualFmc, 2.0},
        {G::EverySecondStep, 0, m_ats, 2.0},
        {G::EverySecondStep, 0, m_aero, 2.0},
        {G::EverySecondStep, 1, m_fms, 2.0},
        {G::EverySecondStep, 1, m_engines, 2.0},
        {G::EverySecondStep, 1, m_airData, 2.0},
        // Every fourth step, by quarter phase.
        {G::EveryFourthStep, 0, m_fuel, 4.0},
        {G::EveryFourthStep, 1, m_phaseOfFlight, 4.0},
        {G::EveryFourthStep, 2, m_navRadios, 4.0},
        {G::EveryFourthStep, 3, m_flapControl, 4.0},
        {G::EveryFourthStep, 3, m_clock, 4.0},
        {G::EveryFourthStep, 3, m_wbc, 4.0},
        {G::EveryFourthStep, 3, m_throttleBox, 4.0},
    };
    constexpr int kRows = static_cast<int>(sizeof rows / sizeof rows[0]);
    // Checked while compiling, so a row too many stops the build instead of writing past
    // m_schedule.
    static_assert(kRows <= kScheduleCapacity, "the schedule outgrew its table");
    for (int i = 0; i < kRows; ++i)
        m_schedule[i] = rows[i];
    m_scheduleSize = kRows;
}

// Advances the simulation by one step of dt. While the aircraft is trimming, the trim group runs
// first and the normal groups still follow, so the equations of motion then update three times:
// once with dt and twice with dt / 2.
void CSystemsExecutive::Step(double dt)
{
    if (!m_built || !m_record)
        return;

    const std::int32_t trimState = m_record->aircraftState.trimState;
    // States 2 to 4 count as trimming. The flight controls are told the mode on every step, so
    // leaving this range switches trim mode off without a separate event.
    if (trimState >= 2 && trimState <= 4) {
        Note("FlightControlSystem::SetTrimMode", 1.0);
        m_flightControls->SetTrimMode(true);
        RunGroup(ScheduleGroup::Trim, 0, dt);
    } else {
        Note("FlightControlSystem::SetTrimMode", 0.0);
        m_flightControls->SetTrimMode(false);
    }

    // For dt = 0.02 these are 0.08, 0.04, 0.02 and 0.01. RunGroup does not read them; it works out
    // its time steps from the row factors.
    m_timeSteps[0] = 4.0 * dt;
    m_timeSteps[1] = 2.0 * dt;
    m_timeSteps[2] = dt;
    m_timeSteps[3] = dt / 2.0;

    // Wrapping after 15 keeps both phases regular, since 16 is a multiple of 4 and 2: counter 15
    // has quarter phase 3 and half phase 1, and the next step has 0 and 0. A new cycle length
    // would have to divide the wrap length too.
    if (++m_phaseCounter > 15)
        m_phaseCounter = 0;
    const int quarterPhase = m_phaseCounter % 4;
    const int halfPhase = m_phaseCounter % 2;

    RunGroup(ScheduleGroup::EveryStep, 0, dt);
    // Repeating the whole group makes the calls alternate: undercarriage, motion, undercarriage,
    // motion. The second half step of the undercarriage thus follows the motion of the first.
    for (int i = 0; i < 2; ++i)
        RunGroup(ScheduleGroup::TwicePerStep, 0, dt);
    // Odd quarter phases fall on half phase 1. At counter 7 the FMS, engines and air data run
    // here, followed by the quarter phase 3 rows below, from the flap control to the throttle box.
    RunGroup(ScheduleGroup::EverySecondStep, halfPhase, dt);
    RunGroup(ScheduleGroup::EveryFourthStep, quarterPhase, dt);
    StepBlinkFlags();
}

// Scans the whole table and calls the rows that match both group and phase, in table order. Groups
// without phases are run with phase 0, so their rows must carry 0. An emptied schedule makes this
// do nothing.
void CSystemsExecutive::RunGroup(ScheduleGroup group, int phase, double dt)
{
    for (int i = 0; i < m_scheduleSize; ++i) {
        const ScheduleRow& row = m_schedule[i];
        if (row.group != group || row.phase != phase)
            continue;
        const double timeStep = row.timeStepFactor != 0.0 ? row.timeStepFactor * dt : 0.0;
        // Noted before the update, so the note names the model about to run.
        Note(row.model->GetStepName(), timeStep);
        row.model->Update(timeStep);
    }
}

void CSystemsExecutive::StepBlinkFlags()
{
    // The present flags are read first because StepBlink leaves the flag alone during the off
    // period; a fresh local would lose the value between steps.
    std::uint8_t slow = m_record->blink.slow;
    std::uint8_t fast = m_record->blink.fast;
    StepBlink(m_slowBlink, 60, slow);
    StepBlink(m_fastBlink, 30, fast);
    m_record->blink.slow = slow;
    m_record->blink.fast = fast;
}

void CSystemsExecutive::DeleteModels()
{
    // Cleared first, together with the schedule size, so that Step and RunGroup cannot reach the
    // row pointers, which dangle once the models are gone.
    m_built = false;
    m_scheduleSize = 0;
    Delete(m_atmosphere);
    Delete(m_aero);
    Delete(m_flightControls);
    Delete(m_eqm);
    Delete(m_electrics);
    Delete(m_apu);
    Delete(m_engines);
    Delete(m_throttleBox);
    Delete(m_irs);
    Delete(m_airData);
    Delete(m_hydraulics);
    Delete(m_flapControl);
    Delete(m_fuel);
    Delete(m_lights);
    Delete(m_undercarriage);
    Delete(m_gearComputer);
    Delete(m_autoBrake);
    Delete(m_pneumatics);
    Delete(m_displays);
    Delete(m_radioAltimeter);
    Delete(m_fcuInterface);
    Delete(m_doors);
    // The FMS unit goes before the clock.
    Delete(m_fms);
    Delete(m_clock);
    Delete(m_ats);
    Delete(m_afcs);
    Delete(m_wbc);
    Delete(m_navRadios);
    Delete(m_phaseOfFlight);
    Delete(m_dualFmc);
    Delete(m_fire);
}

// Like the queries below, tolerates a missing model, so it can be called before BuildModels, after
// a partly failed build or after DeleteModels. The 0 then returned is not a real weight.
double CSystemsExecutive::GetZeroFuelWeight() const
{
    return m_eqm ? m_eqm->GetBaseMass() : 0.0;
}

double CSystemsExecutive::GetGrossWeight() const
{
    return m_eqm ? m_eqm->GetTotalMass() : 0.0;
}

double CSystemsExecutive::GetFuelOnBoard() const
{
    return m_fuel ? m_fuel->GetFuelOnBoard() : 0.0;
}

// Without a fuel system the requested quantity itself is returned, not 0.
double CSystemsExecutive::GetFuelAfterRefuel(double quantity) const
{
    return m_fuel ? m_fuel->FuelAfterRefuel(quantity) : quantity;
}

double CSystemsExecutive::GetCentreOfGravity() const
{
    return m_wbc ? m_wbc->GetCentreOfGravity() : 0.0;
}

double CSystemsExecutive::GetRouteDistance() const
{
    return m_dualFmc ? m_dualFmc->GetRouteDistance() : 0.0;
}

int CSystemsExecutive::GetTrimProgress() const
{
    return m_eqm ? m_eqm->GetTrimProgress() : 0;
}

const char* CSystemsExecutive::GetFlapText() const
{
    return m_flapControl ? m_flapControl->GetFlapText() : "";
}

// The request is not stored, so one made before the aerodynamics model exists is lost.
void CSystemsExecutive::SetSpeedBrake(bool out)
{
    if (m_aero) {
        m_aero->SetSpeedBrake(out);
    }
}

bool CSystemsExecutive::IsInHold() const
{
    return m_dualFmc && m_dualFmc->IsHoldActive();
}

bool CSystemsExecutive::IsHoldExitArmed() const
{
    return m_dualFmc && m_dualFmc->IsHoldExitArmed();
}

bool CSystemsExecutive::HasRouteDiscontinuity() const
{
    return m_dualFmc && m_dualFmc->HasDiscontinuity();
}

// Selector 0 is the one accepted value. The product test treats a zero in either coordinate as no
// runway entered. By then out has been overwritten, so the caller must ignore its contents when
// the result is false, as CRepoDlg::OnTakeOffReset does with its local.
bool CSystemsExecutive::GetDepartureRunway(DepartureRunway& out, int selector) const
{
    if (selector != 0 || !m_dualFmc)
        return false;
    out.latitude = m_dualFmc->GetFromLatitude();
    out.longitude = m_dualFmc->GetFromLongitude();
    out.heading = m_dualFmc->GetFromCourse();
    return out.latitude * out.longitude != 0.0;
}
