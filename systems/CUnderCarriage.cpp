/*
 * Moves the landing gear legs, works out the loads they put on the aircraft and drives the
 * push-back tug, with SharedRecord as both source and destination. Step is the main path: leg
 * positions decide the strut lengths, the lengths decide the weight-on-wheels bytes, and those
 * bytes gate the tyre forces, which also need the vertical forces found just before them. The
 * summed forces and moments, the lamps and the wheel outputs then go to the record, and the tug is
 * stepped last. Stages pass values through members and record bytes, so reordering the calls makes
 * a stage work on data from the previous step.
 */
#include "systems/CUnderCarriage.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 180.0 / kPi;
constexpr double kGearNotDownHeight = 800.0 * Units::kFoot; // radio altitude
// Must stay above the 6.0 contact threshold in UpdateWeightOnWheels, so that a leg given this
// length reads as off the ground.
constexpr double kFarFromGround = 1000.0;     // m, strut length with the gear not down

// Lamp bytes of the gear panel.
constexpr int kLampGearNotDown = 2;
// Indexed by leg, as is kLampDownLocked: lamps 3 and 4 belong to the nose leg, 5 and 6 to the left
// main, 7 and 8 to the right main.
constexpr int kLampUnlocked[3] = {3, 5, 7};
constexpr int kLampDownLocked[3] = {4, 6, 8};
constexpr int kLampTestOnly[3] = {15, 16, 19};

// Row order is the leg numbering (nose, left main, right main), because Initialise pairs row and
// strut by index.
const StrutConfig kLegConfig[CUnderCarriage::kLegCount] = {
    {6.0, 3.5, 171770.76, 50000.0, 2, 0},
    {6.0, 3.5, 508954.0, 20000.0, 4, 1},
    {6.0, 3.5, 508954.0, 20000.0, 4, 2},
};

// Joins the constants shared by all wheels with the row for one leg. The leg indexes kValues
// unchecked, so it must be 0 to 2. Only the nose row sets castoring.
WheelConfig LegWheelConfig(int leg, double timeStep)
{
    struct Values
    {
        double referenceSpeed, tyreHeatGain, brakeHeatGain, pressurePerDegree, nominalPressure;
        bool castoring;
    };
    static constexpr Values kValues[3] = {
        {80.0, 0.017, 0.0022, 0.0017, 12.4, true},
        {100.0, 0.015, 0.001, 0.0012, 14.2, false},
        {100.0, 0.013, 0.0025, 0.0013, 13.1, false},
    };
    const Values& v = kValues[leg];
    WheelConfig c;
    c.MaxBrakeForce = 29423.0;
    c.MaxWheelAngle = 90.0;
    c.SideDamping = 8000000.0;
    c.Spare = 35000.0;
    c.ReferenceSpeed = v.referenceSpeed;
    c.TimeStep = timeStep;
    c.TyreHeatGain = v.tyreHeatGain;
    c.BrakeHeatGain = v.brakeHeatGain;
    c.PressurePerDegree = v.pressurePerDegree;
    c.NominalPressure = v.nominalPressure;
    c.Castoring = v.castoring;
    return c;
}

struct WheelSlot
{
    int leg, slot, wheelNumber;
};
// Maps each strut's wheel slot to its index in the record's wheelOutputs. The pairs must agree
// with the ConfigureWheel calls in Initialise; for example leg 1 slot 2 is wheel 4 in both places.
constexpr WheelSlot kWheelSlots[10] = {{0, 0, 8}, {0, 1, 9}, {1, 0, 0}, {1, 1, 1}, {1, 2, 4},
                                       {1, 3, 5}, {2, 0, 2}, {2, 1, 3}, {2, 2, 6}, {2, 3, 7}};

// Returns fixed text for a state outside the four cases, so the debug page always has a string to
// print.
const char* PushBackStateName(int state)
{
    switch (state) {
    case PushBack::PUSH_ATTACHED:
        return "PUSH_ATTACHED";
    case PushBack::PUSH_ACTIVE:
        return "PUSH_ACTIVE";
    case PushBack::PUSH_COMPLETE:
        return "PUSH_COMPLETE";
    case PushBack::PUSH_TUG_STDBY:
        return "PUSH_TUG_STDBY";
    default:
        return "UNKNOWN_STATE";
    }
}

} // namespace

void CUnderCarriage::RegisterVersion()
{
    // Static, so every call hands RegisterRevisionsOnce the same flag.
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Undercarriage",
                          {"%Z% KW-P-00001-02 KW-P-0001-02-7017 Undercarriage.cpp $Revision: 1.12 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7017 Undercarriage.h $Revision: 1.1 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7017 UndercarriageOut.h $Revision: 1.2 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7017 UndercarriageGeometry.h $Revision: 1.1 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7017 LandingGearSystem.h $Revision: 1.1 $"});
}

CUnderCarriage::CUnderCarriage(GenericSimSharedMemory* record) : SharedRecord(record)
{
    AlternateFamily = false;
    Initialise();
}

CUnderCarriage::~CUnderCarriage() = default;

void CUnderCarriage::Initialise()
{
    for (int leg = 0; leg < kLegCount; ++leg)
        Struts[leg].Configure(kLegConfig[leg]);
    // Set before the wheel configurations are built, because LegWheelConfig copies it into each of
    // them.
    TimeStep = 0.001;
    const WheelConfig nose = LegWheelConfig(0, TimeStep);
    const WheelConfig left = LegWheelConfig(1, TimeStep);
    const WheelConfig right = LegWheelConfig(2, TimeStep);
    Struts[0].ConfigureWheel(nose, 8, 0);
    Struts[0].ConfigureWheel(nose, 9, 1);
    Struts[2].ConfigureWheel(right, 2, 0);
    Struts[2].ConfigureWheel(right, 3, 1);
    Struts[2].ConfigureWheel(right, 6, 2);
    Struts[2].ConfigureWheel(right, 7, 3);
    Struts[1].ConfigureWheel(left, 0, 0);
    Struts[1].ConfigureWheel(left, 1, 1);
    Struts[1].ConfigureWheel(left, 4, 2);
    Struts[1].ConfigureWheel(left, 5, 3);
    RollingFriction = 0.015;
    SetInitialGear();
    Tug = std::make_unique<PushBack>(58846.0, 500000.0);
    InitMessage = std::make_unique<KWP0001_02_InitMessage>(SharedRecord, kMessageSlot);
    InitMessage->SetIdentity("CUnderCarriage", "2.0", "Push Back Added");
    SetUpDebugPage();
}

// Starts with the gear fully down: 7.0 s on the extend timer gives position 1 for the nose (7/5,
// clamped) and for the mains (7/7). The lever bytes are written as well because UpdateGearSystem
// reloads the selection from the record on each step. Without a record only the members are set.
void CUnderCarriage::SetInitialGear()
{
    DownSelected = true;
    UpSelected = false;
    ExtendTimer = 7.0;
    if (!SharedRecord)
        return;
    AircraftStateArea& a = SharedRecord->aircraftState;
    a.gearLeverUp = 0;
    a.gearLeverDown = 1;
    SharedRecord->mcduFms.gearDownCommandFlag = 1;
}

void CUnderCarriage::SetUpDebugPage()
{
    DataDisplaySetUp page;
    page.PageId = kDebugPageId;
    page.LastSubPage = 3;
    std::strncpy(page.Title, "A320 U/C SYSTEM", sizeof page.Title - 1);
    page.SharedRecord = SharedRecord;
    DebugPage.Initialise(page);
}

// Does nothing without a record or while the simulation is frozen, so the last forces, lamps and
// wheel outputs stay in the record unchanged.
void CUnderCarriage::Step(double dt)
{
    if (!SharedRecord || SharedRecord->requests.frozen)
        return;
    AircraftStateArea& a = SharedRecord->aircraftState;
    TimeStep = dt;
    UpdateGearSystem();
    UpdateStrutLengths(!AllGearDown);
    UpdateWeightOnWheels();
    // Vertical forces come first for all legs, since BuildWheelInput takes the tyre load from
    // them.
    for (int leg = 0; leg < kLegCount; ++leg)
        VerticalForces[leg] = StrutVerticalForce(leg);
    // Tyre forces are zeroed for a leg off the ground. That also keeps the 1000 m placeholder
    // strut length out of the pitching moment below, where each longitudinal force is multiplied
    // by its strut length.
    for (int leg = 0; leg < kLegCount; ++leg)
        LongitudinalForces[leg] = StrutLongitudinalForce(leg) * (LegOnGround(leg) ? 1.0 : 0.0);
    for (int leg = 0; leg < kLegCount; ++leg)
        LateralForces[leg] = StrutLateralForce(leg) * (LegOnGround(leg) ? 1.0 : 0.0);

    const double* f = VerticalForces;
    const double* x = LongitudinalForces;
    const double* y = LateralForces;
    const double* ln = StrutLengths;
    const double s = a.bodyVelocityU > 0.0 ? 1.0 : -1.0;
    const double halfTrack = kMainTrack / 2.0;
    // An upward push on a leg is a negative f, so a load on the left leg alone gives a positive l.
    const double l = -f[1] * halfTrack + f[2] * halfTrack;
    // With f[0] at -10000 the nose term is +192000; the same force on a main leg, whose arm is
    // -3.0, gives -30000, so nose and main loads oppose each other.
    const double m = -(f[0] * kNoseArm) - f[1] * kMainArm - f[2] * kMainArm +
                     s * (x[0] * ln[0] + x[1] * ln[1] + x[2] * ln[2]);
    const double n = y[0] * kNoseArm + y[1] * kMainArm + y[2] * kMainArm + Tug->GetYawMoment();
    // The tug is stepped at the end of this method, so its force and yaw moment here are those of
    // its previous step.
    a.gearForceX = x[0] + x[1] + x[2] + Tug->GetForce();
    a.gearForceY = y[0] + y[1] + y[2];
    a.gearForceZ = f[0] + f[1] + f[2];
    // Clamp takes the lower bound, the value, then the upper bound. Only the moments are limited;
    // the forces go out as summed.
    a.gearMomentL = Clamp(-kMomentLimit, l, kMomentLimit);
    a.gearMomentM = Clamp(-kMomentLimit, m, kMomentLimit);
    a.gearMomentN = Clamp(-kMomentLimit, n, kMomentLimit);

    UpdateGearLamps();
    UpdatePoweredWeightOnWheels();
    for (const WheelSlot& w : kWheelSlots)
        WheelOutput(w.leg, w.slot, w.wheelNumber);
    CopyPushBackInputs();
    UpdateDebugPage();
    UpdatePushBack();
}

// Derives the leg positions from two timers rather than from the previous position. The lever
// bytes select the direction, and a value13 request overrides them and writes them back, so the
// selection survives the next step's reload.
void CUnderCarriage::UpdateGearSystem()
{
    AircraftStateArea& a = SharedRecord->aircraftState;
    SimRequestArea& r = SharedRecord->requests;
    UpSelected = a.gearLeverUp != 0;
    DownSelected = a.gearLeverDown != 0;
    if (r.value13.newValue) {
        if (r.value13.value > 0.0) {
            DownSelected = true;
            UpSelected = false;
            // Puts the legs straight to fully down, with no travel time, as in SetInitialGear.
            ExtendTimer = 7.0;
            a.gearLeverUp = 0;
            a.gearLeverDown = 1;
            SharedRecord->mcduFms.gearDownCommandFlag = 1;
            SharedRecord->a320Cockpit.a320GearDownCommandFlag = 1;
        } else {
            UpSelected = true;
            DownSelected = false;
            // Puts the legs straight to fully up: 1 - 12/10 clamps to 0 for the nose and 1 - 12/12
            // is 0 for the mains.
            RetractTimer = 12.0;
            a.gearLeverUp = 1;
            a.gearLeverDown = 0;
            SharedRecord->mcduFms.gearUpCommandFlag = 1;
            SharedRecord->a320Cockpit.a320GearUpCommandFlag = 1;
        }
    }
    // A request made during a reposition is applied until the reposition ends.
    if (!r.repositionPending)
        r.value13.newValue = 0;

    double nose = a.landingGear[0].position;
    double main = a.landingGear[1].position;
    double mainRight = a.landingGear[2].position;
    // Extension needs no hydraulic pressure. After 3.5 s the nose is at 0.7 and the mains at 0.5;
    // the nose is down after 5 s, the mains after 7 s.
    if (DownSelected) {
        RetractTimer = 0.0;
        ExtendTimer += TimeStep;
        nose = Clamp(0.0, ExtendTimer / 5.0, 1.0);
        main = mainRight = Clamp(0.0, ExtendTimer / 7.0, 1.0);
    }
    // Uses the bytes left by the previous step, since this step's weight on wheels is worked out
    // only after the gear has moved.
    AnyLegOnGround = a.onGround || a.weightOnWheels1 || a.weightOnWheels2;
    if (UpSelected) {
        // The timer runs only off the ground and with pressure. If either condition is lost the
        // timer holds, so the legs stop part way and resume later. With the lever up on the ground
        // it stays at 0 and the legs stay down.
        if (!AnyLegOnGround && RetractionAvailable()) {
            RetractTimer += TimeStep;
            ExtendTimer = 0.0;
        }
        nose = Clamp(0.0, 1.0 - RetractTimer / 10.0, 1.0);
        main = mainRight = Clamp(0.0, 1.0 - RetractTimer / 12.0, 1.0);
    }
    // With neither lever byte set the legs hold their last positions and states.
    if (UpSelected || DownSelected) {
        const double positions[kLegCount] = {nose, main, mainRight};
        for (int leg = 0; leg < kLegCount; ++leg) {
            LandingGearRecord& g = a.landingGear[leg];
            g.position = positions[leg];
            // State 1 is up, 2 is in transit and 0 is down and locked, which is how
            // UpdateGearLamps reads them. Selecting up gives state 2 even while the leg is still
            // at 1.0, so the unlocked lamp lights before the leg moves.
            if (g.position < 0.1)
                g.state = 1;
            else if (g.position < 0.9)
                g.state = 2;
            else
                g.state = UpSelected ? 2 : 0;
        }
    }
    // Slightly stricter than the 0.9 used for the state. In a normal extension the mains decide
    // it, passing 0.91 after about 6.4 s. Until it is true the struts get the off-ground length
    // and carry no tyre forces.
    AllGearDown = a.landingGear[0].position > 0.91 && a.landingGear[1].position > 0.91 &&
                  a.landingGear[2].position > 0.91;
}

bool CUnderCarriage::RetractionAvailable() const
{
    return SharedRecord->aircraftState.hydSystemOutputs[0].pressure > 100.0;
}

// Measures each leg from the height above terrain and the attitude. With the gear not down every
// leg gets the same large length, whatever the height.
void CUnderCarriage::UpdateStrutLengths(bool gearNotDown)
{
    if (gearNotDown) {
        for (double& length : StrutLengths)
            length = kFarFromGround;
        return;
    }
    const AircraftStateArea& a = SharedRecord->aircraftState;
    const double h = a.heightAboveTerrain;
    const double sinPitch = std::sin(a.pitch);
    const double sinRoll = std::sin(a.roll);
    // Pitching up lengthens the nose leg and shortens the mains, because the arms have opposite
    // signs: at a pitch sine of 0.1 the nose gains 1.92 m and the mains lose 0.3 m.
    StrutLengths[0] = h + kNoseArm * sinPitch;
    const double m = h + kMainArm * sinPitch;
    StrutLengths[1] = m + kMainTrack * sinRoll;
    StrutLengths[2] = m - kMainTrack * sinRoll;
}

// Writes the bytes that LegOnGround reads, so it must run after UpdateStrutLengths and before the
// tyre forces. onGround covers the nose leg alone; the return value covers all three. A length of
// exactly 6.0 counts as airborne.
bool CUnderCarriage::UpdateWeightOnWheels()
{
    AircraftStateArea& a = SharedRecord->aircraftState;
    a.onGround = StrutLengths[0] < 6.0;
    a.weightOnWheels1 = StrutLengths[1] < 6.0;
    a.weightOnWheels2 = StrutLengths[2] < 6.0;
    return a.onGround || a.weightOnWheels1 || a.weightOnWheels2;
}

bool CUnderCarriage::LegOnGround(int leg) const
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    const std::uint8_t bytes[kLegCount] = {a.onGround, a.weightOnWheels1, a.weightOnWheels2};
    return bytes[leg] != 0;
}

double CUnderCarriage::StrutVerticalForce(int leg)
{
    return Struts[leg].VerticalForce(StrutLengths[leg], TimeStep);
}

double CUnderCarriage::StrutLongitudinalForce(int leg)
{
    WheelInput in = BuildWheelInput(leg);
    return Struts[leg].LongitudinalForce(in);
}

double CUnderCarriage::StrutLateralForce(int leg)
{
    WheelInput in = BuildWheelInput(leg);
    return Struts[leg].LateralForce(in);
}

// Adds each toe brake, limited to its range, to the matching brake command; brakeCommand2 is the
// right side and brakeCommand3 the left. The nose wheels get no braking.
void CUnderCarriage::UpdateBrakeDemands()
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    const PilotInputArea& p = SharedRecord->pilotInputs;
    NoseBrakeDemand = 0.0;
    RightBrakeDemandSum = a.brakeCommand2 + InputCheck.Limit(p.rightToeBrake, PilotInputArea::kToeBrakeRange,
                                                             "right toe brake", 0);
    LeftBrakeDemandSum = a.brakeCommand3 + InputCheck.Limit(p.leftToeBrake, PilotInputArea::kToeBrakeRange,
                                                            "left toe brake", 1);
}

// Refreshes the brake demands on each call, so both force passes see current pedals. The load is
// the vertical force with its sign reversed, which makes it positive when the ground pushes up.
WheelInput CUnderCarriage::BuildWheelInput(int leg)
{
    UpdateBrakeDemands();
    const AircraftStateArea& a = SharedRecord->aircraftState;
    WheelInput in;
    in.WheelAngle = leg == 0 ? NoseWheelAngle(kNoseArm) : 0.0;
    in.BrakeDemand = leg == 0 ? NoseBrakeDemand : (leg == 1 ? LeftBrakeDemandSum : RightBrakeDemandSum);
    in.ForwardSpeed = a.bodyVelocityU;
    in.LateralSpeed = LegLateralSpeed(leg);
    in.Load = -VerticalForces[leg];
    in.RollingFriction = RollingFriction;
    in.BrakeFans = SharedRecord->panels.brakeFansOn != 0;
    in.LockAlongSpeed = false;
    return in;
}

// Adds the sideways speed due to yaw at the leg's arm: a yaw rate of 0.1 rad/s adds 1.92 m/s at
// the nose and takes 0.3 m/s off at the mains.
double CUnderCarriage::LegLateralSpeed(int leg) const
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    return a.bodyVelocityV + a.yawRate * (leg == 0 ? kNoseArm : kMainArm);
}

// Gives the steering angle less the drift angle at the nose, in radians. At 20 m/s with a yaw rate
// of 0.05 rad/s and no sideslip, drift is atan(0.96/20), about 2.75 degrees, so 5 degrees of
// steering leaves about 2.25. Both angles are also stored for the debug page, and keep their
// computed values when the method returns 0.
double CUnderCarriage::NoseWheelAngle(double arm)
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    const double u = a.bodyVelocityU;
    const double lateral = a.yawRate * arm + a.bodyVelocityV;
    NoseDriftAngle = u == 0.0 ? std::atan(0.0) : std::atan(lateral / u);
    NoseWheelDelta = a.noseWheelSteeringAngle * kPi / 180.0 - NoseDriftAngle;
    // The tyre law is faded out below 1 m/s.
    if ((u > 0.0 && u < 1.0) || (u < 0.0 && u > -1.0))
        return 0.0;
    return NoseWheelDelta;
}

void CUnderCarriage::UpdateGearLamps()
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    std::uint8_t* lamps = SharedRecord->mcduFms.gearLamps;
    const bool powered = a.electricalBuses[elecbus::Dc1].powered != 0;
    const bool test = SharedRecord->annunciatorLightTest != 0;
    // Unlike the other lamps, this one depends on neither the Dc1 bus nor the lamp test.
    lamps[kLampGearNotDown] =
        !AllGearDown && SharedRecord->options.radioAltitude < kGearNotDownHeight && !AnyLegOnGround;
    for (int leg = 0; leg < kLegCount; ++leg) {
        const std::int32_t state = a.landingGear[leg].state;
        // A leg that is up (state 1) lights neither of its lamps unless the test is on.
        lamps[kLampUnlocked[leg]] = (state == 2 || test) && powered;
        lamps[kLampDownLocked[leg]] = (state == 0 || test) && powered;
    }
    for (int n : kLampTestOnly)
        lamps[n] = test && powered;
}

// Either DC bus is enough here, whereas the leg lamps need Dc1.
void CUnderCarriage::UpdatePoweredWeightOnWheels()
{
    AircraftStateArea& a = SharedRecord->aircraftState;
    const bool powered = a.electricalBuses[elecbus::Dc1].powered || a.electricalBuses[elecbus::Dc2].powered;
    for (int leg = 0; leg < kLegCount; ++leg)
        a.gearOnGroundPowered[leg] = LegOnGround(leg) && powered;
}

// The slot addresses the wheel within its strut, while wheelNumber picks the record entry;
// kWheelSlots supplies matching pairs.
void CUnderCarriage::WheelOutput(int leg, int slot, int wheelNumber)
{
    AircraftStateArea& a = SharedRecord->aircraftState;
    WheelThermalOutput out;
    Struts[leg].WheelThermalStep(a.staticAirTemperatureCelsius, !LegOnGround(leg), out, slot);
    WheelOutputRecord& w = a.wheelOutputs[wheelNumber];
    w.tyrePressure = out.TyrePressure;
    w.brakeTemperature = out.BrakeTemperature;
    w.brakesApplied = out.BrakesApplied;
}

void CUnderCarriage::CopyPushBackInputs()
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    PushBackInterface& p = SharedRecord->options.pushBack;
    p.tugDisengage = SharedRecord->panels.parkingBrakeSet;
    p.steeringSwitchCopy = SharedRecord->panels.noseWheelSteeringSwitch;
    p.tugYawRate = a.eqmR;
    p.tugSpeed = a.bodyVelocityU;
    p.tugHeading = a.headingDegrees;
}

// Copies its own inputs, so it does not rely on Step having done so. Calling UpdateWeightOnWheels
// again changes nothing while the strut lengths are the same.
void CUnderCarriage::UpdatePushBack()
{
    PushBackInterface& p = SharedRecord->options.pushBack;
    CopyPushBackInputs();
    p.tugAccel = SharedRecord->aircraftState.bodyAccelerationU;
    p.tugOnGround = UpdateWeightOnWheels();
    // Must precede the clearing of tugCommand, or the tug would never see the command.
    Tug->Step(&p, TimeStep);
    // The command is a one-shot byte.
    if (p.tugCommand)
        p.tugCommand = 0;
    p.tugAttached = Tug->IsAttached();
}

// WriteHeader returns the selected sub page. Those other than 0 and 1 show no body, but still get
// the footer while the tug is attached.
void CUnderCarriage::UpdateDebugPage()
{
    switch (DebugPage.WriteHeader()) {
    case 0:
        WriteGearPage();
        break;
    case 1:
        WritePushBackPage();
        break;
    default:
        break;
    }
    if (Tug->IsAttached())
        DebugPage.WriteFooter("PUSH BACK TUG ATTACHED");
}

void CUnderCarriage::WriteGearPage()
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    char text[40];
    std::snprintf(text, sizeof text, "On Ground Nose ... %c", DataDisplay::BoolChar(LegOnGround(0)));
    DebugPage.WriteText(2, text);
    std::snprintf(text, sizeof text, "On Ground Main L ... %c", DataDisplay::BoolChar(LegOnGround(1)));
    DebugPage.WriteText(3, text);
    std::snprintf(text, sizeof text, "On Ground Main R ... %c", DataDisplay::BoolChar(LegOnGround(2)));
    DebugPage.WriteText(4, text);
    DebugPage.WriteDouble(6, "Wheel Angle ... %4.0f", a.noseWheelSteeringAngle);
    // Despite its label this row shows the nose drift angle, not the aircraft heading. It was
    // stored when this step's nose tyre forces were worked out.
    DebugPage.WriteDouble(7, "Hdg ... %3.0f", NoseDriftAngle * kDegreesPerRadian);
    DebugPage.WriteDouble(9, "Wheel Delta ... %5.0f", NoseWheelDelta * kDegreesPerRadian);
    DebugPage.WriteDouble(10, "Wheel Delta Angle ... %4.0f", Struts[0].MeanWheelAngle());
    DebugPage.WriteDouble(11, "Fwd Velocity ... %3.0f", a.bodyVelocityU);
    DebugPage.WriteDouble(12, "Wheel Axil V ... %3.0f", Struts[0].MeanAcrossSpeed());
    DebugPage.WriteDouble(13, "Wheel Along V ... %3.0f", Struts[0].MeanAlongSpeed());
}

// Step draws the page before it steps the tug, so the tug rows lag the tug by one step.
void CUnderCarriage::WritePushBackPage()
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    char text[40];
    DebugPage.WriteText(2, "Ground Movement");
    std::snprintf(text, sizeof text, "PUSH ACTIVE ...%c", DataDisplay::BoolChar(Tug->IsActive()));
    DebugPage.WriteText(3, text);
    DebugPage.WriteDouble(5, "TGT SPD ...%5.3f", Tug->GetTargetSpeed());
    DebugPage.WriteDouble(6, "FORCE kN...%5.3f", Tug->GetForce() / 1000.0);
    DebugPage.WriteDouble(7, "SPD ...%5.3f", a.bodyVelocityU);
    DebugPage.WriteDouble(8, "DISTANCE ...%5.3f", Tug->GetDistance());
    DebugPage.WriteDouble(10, "TUG YAW ... %5.3f", Tug->GetYawMoment());
    DebugPage.WriteDouble(11, "YAW ERR ...%5.3f", Tug->GetYawRateError());
    DebugPage.WriteDouble(12, "YAW RATE ...%5.3f", Tug->GetYawRateDegrees());
    DebugPage.WriteDouble(13, "TGT HDG ... %5.3f", Tug->GetTargetHeading());
    DebugPage.WriteDouble(14, "A/C HDG ... %5.3f", a.headingDegrees);
    DebugPage.WriteDouble(15, "DELTA ... %5.3f", Tug->GetHeadingError());
    DebugPage.WriteText(16, PushBackStateName(Tug->GetState()));
}
