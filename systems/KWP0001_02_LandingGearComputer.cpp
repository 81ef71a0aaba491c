/*
 * Works entirely on the shared record, which is both its input and its output. Update returns at
 * once without a record or while frozen; without power it still refreshes the bus word and the
 * fault flags, while the lever selections and the steering angle keep their last values. With
 * power the lever comes first, then UpdateSteering, then UpdateBusOutputs, which sends the
 * SteeringAvailable value just computed. Initialise creates StartMessage and DataBus, so it has to
 * run before a step that has a record.
 */
#include "systems/KWP0001_02_LandingGearComputer.h"

#include "core/BusSignals.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr double kSteeringFadeSpeed = 100.0 * Units::kKnotLegacy; // m/s, 100 kt
constexpr double kSteeringLimit = 60.0;                  // deg
constexpr double kSteeringPressure = 150.0;              // bar of the yellow system

} // namespace

void KWP0001_02_LandingGearComputer::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(
        registered, "LandingGearComputer",
        {"%Z% KW-P-00001-02 KW-P-0001-02-7020 LandingGearComputer.cpp $Revision: 1.6 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7020 LandingGearComputer.h $Revision: 1.1 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7021 LandingGearComputerOut.h $Revision: 1.1 $"});
}

// Leaves Record null and creates neither message nor bus. Update then returns on its first test
// and does not reach the empty DataBus pointer.
KWP0001_02_LandingGearComputer::KWP0001_02_LandingGearComputer()
{
    LeverUpEdge.SetBool(false);
    LeverDownEdge.SetBool(false);
    RegisterVersion();
}

KWP0001_02_LandingGearComputer::KWP0001_02_LandingGearComputer(GenericSimSharedMemory* record)
    : Record(record)
{
    LeverUpEdge.SetBool(false);
    LeverDownEdge.SetBool(false);
    RegisterVersion();
    Initialise();
}

KWP0001_02_LandingGearComputer::~KWP0001_02_LandingGearComputer() = default;

void KWP0001_02_LandingGearComputer::Initialise()
{
    StartMessage = std::make_unique<KWP0001_02_InitMessage>(Record, kMessageSlot);
    StartMessage->SetIdentity("KWP0001_02_LandingGearComputer", "1.6", "ARINC O/P");
    // Data bus 3 is element 2 of the zero-based array. Without a record the bus gets a null area
    // instead of an address formed from a null pointer.
    DataBus = std::make_unique<KWP0001_02_ArincBus>(3, Record ? &Record->buses[2] : nullptr);
    Power.SetUp(Record, kLoad);
    SetUpArincBus();
    // No panel of this program writes the steering switch: it starts in its normal position.
    if (Record)
        Record->panels.noseWheelSteeringSwitch = 1;
}

void KWP0001_02_LandingGearComputer::SetUpArincBus()
{
    if (!DataBus->SetSource(bussignal::kLgDiscrete272, 0, kLri))
        StartMessage->Report("KWP0001_02_LandingGearComputer::SetUpArincBus", DataBus->GetErrorText());
}

void KWP0001_02_LandingGearComputer::Update(double)
{
    if (!Record || Record->requests.frozen)
        return;
    if (!Power.UpdatePower()) {
        UpdateBusOutputs(false);
        return;
    }
    AircraftStateArea& a = Record->aircraftState;
    const bool leverUp = Record->panels.gearLeverUp != 0;
    LeverUpEdge.SetBool(leverUp);
    LeverDownEdge.SetBool(!leverUp);
    // The selections are written on a lever edge, not in every step. The two memories are fed
    // opposite values, so one movement raises one of them and sets both flags as a pair.
    if (LeverUpEdge.IsRisingEdge(true)) {
        a.gearLeverUp = 1;
        a.gearLeverDown = 0;
    }
    if (LeverDownEdge.IsRisingEdge(true)) {
        a.gearLeverUp = 0;
        a.gearLeverDown = 1;
    }
    UpdateSteering();
    UpdateBusOutputs(true);
    Power.SetLoadOn(true);
}

void KWP0001_02_LandingGearComputer::UpdateSteering()
{
    AircraftStateArea& a = Record->aircraftState;
    OptionsArea& o = Record->options;
    const double v = a.eqmGroundSpeed;
    SteeringAvailable =
        Record->panels.noseWheelSteeringSwitch != 0 && a.hydSystemOutputs[2].pressure > kSteeringPressure;
    double angle = 0.0;
    // Clamp takes lower limit, value, upper limit, unlike std::clamp. This fade multiplies with
    // the one below: at 14 m/s it gives about 0.73 and the next 0.5, leaving about 0.36 of the
    // tiller angle.
    if (SteeringAvailable)
        angle = Clamp(0.0, 1.0 - v / kSteeringFadeSpeed, 1.0) *
                InputCheck.Limit(Record->pilotInputs.tillerInput, PilotInputArea::kTillerRange, "tiller", 0);
    // Full authority up to 10 m/s, none from 18 m/s.
    angle *= Clamp(0.0, 2.25 - 0.125 * v, 1.0);
    const bool tugAttached = o.pushBack.tugAttached != 0;
    angle = tugAttached ? 0.0 : Clamp(-kSteeringLimit, angle, kSteeringLimit);
    a.noseWheelSteeringAngle = angle;
    o.steeringUnavailable = !SteeringAvailable;
    o.tugAttachedCopy = o.pushBack.tugAttached;
}

void KWP0001_02_LandingGearComputer::UpdateBusOutputs(bool powered)
{
    const AircraftStateArea& a = Record->aircraftState;
    // State 0 of a gear leg is sent as locked and any other state clears its bit. Bit 1 of the
    // word is not written here.
    const bool noseLocked = a.landingGear[0].state == 0;
    const bool leftLocked = a.landingGear[1].state == 0;
    const bool rightLocked = a.landingGear[2].state == 0;
    DataBus->SetLriStatus(powered, kLri);
    DataBus->SetSignalValid(bussignal::kLgDiscrete272, 0, kLri, 1);
    DataBus->PutDiscrete(bussignal::kLgDiscrete272, 0, noseLocked, kLri, 0);
    DataBus->PutDiscrete(bussignal::kLgDiscrete272, 2, leftLocked, kLri, 0);
    DataBus->PutDiscrete(bussignal::kLgDiscrete272, 3, rightLocked, kLri, 0);
    DataBus->PutDiscrete(bussignal::kLgDiscrete272, 4, SteeringAvailable, kLri, 0);
    WriteStatus(powered);
}

void KWP0001_02_LandingGearComputer::WriteStatus(bool powered)
{
    AircraftStateArea& a = Record->aircraftState;
    a.gearSystemFault = 0;
    a.gearComputerFault = !powered;
    a.steeringFault = !SteeringAvailable;
}
