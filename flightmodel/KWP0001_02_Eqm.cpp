#include "flightmodel/KWP0001_02_Eqm.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/CGeogPos.h"
#include "flightmodel/SsfResponse.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr int kFreeBodyAircraftType = 8;
constexpr double kMaxAddedMassChange = 10.0; // kg per call
constexpr int kMassRampCalls = 200;
constexpr double kCrashLoadFactor = 3.0;
// m: the height of the reference point above the ground at which the airframe itself meets it
// (the struts, 6 m long extended, hold it at 4.5 to 5.5 m at rest).
constexpr double kAirframeHeight = 2.0;
// The legs' geometry and travel, as the undercarriage has them (m), and the gear position above
// which the gear counts as down.
constexpr double kNoseGearArm = 19.2;
constexpr double kMainGearArm = 3.0; // behind the reference point
constexpr double kMainGearTrack = 10.59;
constexpr double kStrutCompressedLength = 3.5;
constexpr double kGearDownPosition = 0.91;

const char kSourceRevision[] = "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-004 KWP0001_02_Eqm.cpp $Revision: 3.2 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-004 KWP0001_02_Eqm.h $Revision: 3.1 $";
const char kTrimRevision[] = "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-004 KWP0001_02_EqmTrim.cpp $Revision: 2.4 $";
} // namespace

void KWP0001_02_Eqm::RegisterVersion()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    BeginRevisionGroup("Equations of Motion Class ");
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    AddRevision(kTrimRevision);
    EndRevisionGroup();
}

KWP0001_02_Eqm::KWP0001_02_Eqm(GenericSimSharedMemory* rec) : FreeBody(kFreeBodyAircraftType), record(rec)
{
    Initialise(4.5);
}

KWP0001_02_Eqm::~KWP0001_02_Eqm()
{
    delete position;
    delete response;
}

bool KWP0001_02_Eqm::Initialise(double cgHeight)
{
    if (initialised) {
        return false;
    }
    StartState(120.0, -1.0);
    lastAddedMass = 10000.0;
    crashText = "Nothing";
    position = new CGeogPos(CGeogPos::Wgs84);
    response = new SsfResponse(record);
    massRampCounter = 0;
    position->SetPosition(0.00435, 45.7001);
    // The start position is in the record from the start, before the first step moves it.
    GeogPosOutput start = position->GetOutput();
    start.longitude = position->GetLongitude();
    start.latitude = position->GetLatitude();
    start.altitude = cgHeight + 93.75;
    PublishPosition(start);
    initialised = true;

    ResetInertia();
    ResetTrim();

    SimRequestArea& req = record->requests;
    req.value6.value = 0.0; // pitch
    req.value7.value = 0.0; // roll
    req.value5Heading.value = 45.0;
    req.value1Altitude.value = cgHeight + 93.75;
    req.value2Speed.value = 0.0;
    Reposition();

    useEquationsOfMotion = true;
    return true;
}

double KWP0001_02_Eqm::FuelOnBoardInput()
{
    return inputCheck.Limit(record->aircraftState.fuelOnBoard,
                            {0.0, AircraftStateArea::kMaxFuelOnBoard, lastAddedMass}, "fuel on board", 0);
}

double KWP0001_02_Eqm::RequestValue(const RequestValueSlot& slot, double low, double high, double fallback,
                                    const char* field, int bit)
{
    return inputCheck.Accept(slot.value, low, high, field, bit) ? slot.value : fallback;
}

double KWP0001_02_Eqm::RequestedAltitude()
{
    // Held at the ceiling above it; below the floor, or not finite, refused.
    const double h = RequestValue(record->requests.value1Altitude, SimRequestArea::kMinAltitude,
                                  std::numeric_limits<double>::max(), record->aircraftState.altitude,
                                  "altitude request", 1);
    return std::min(h, SimRequestArea::kMaxAltitude);
}

double KWP0001_02_Eqm::RequestedHeading()
{
    return RequestValue(record->requests.value5Heading, -SimRequestArea::kMaxHeading,
                        SimRequestArea::kMaxHeading, record->aircraftState.headingDegrees, "heading request",
                        2);
}

double KWP0001_02_Eqm::RequestedAngle(const RequestValueSlot& slot, const char* field, int bit)
{
    return RequestValue(slot, -SimRequestArea::kMaxAngle, SimRequestArea::kMaxAngle, 0.0, field, bit);
}

double KWP0001_02_Eqm::LimitAddedMass(double m)
{
    const double d = m - lastAddedMass;
    if (d < -kMaxAddedMassChange) {
        m = lastAddedMass - kMaxAddedMassChange;
    }
    if (d > kMaxAddedMassChange) {
        m = lastAddedMass + kMaxAddedMassChange;
    }
    lastAddedMass = m;
    return m;
}

void KWP0001_02_Eqm::Update(double dt)
{
    dt_ = dt;
    SetAddedMass(LimitAddedMass(FuelOnBoardInput()));
    const SimRequestArea& req = record->requests;
    if (req.frozen) {
        ComputeOutputs();
        return;
    }

    UpdatePosition(dt);

    if (req.repositionPending) {
        EndCrash();
        ReadForces();
        Reposition();
        RampBaseMass();
        return;
    }

    if (crashed) {
        // The wreck stays where it came to rest until a reposition puts the aircraft elsewhere.
        RampBaseMass();
        HandleRequests();
        return;
    }

    ResetTrim();
    ReadForces();
    StepEquationsOfMotion();
    record->aircraftState.trimState = TRIM_STATE_FLYING;
    GroundContact();
    CrashTest();
    RampBaseMass();
    HandleRequests();
}

void KWP0001_02_Eqm::ReadForces()
{
    const AircraftStateArea& a = record->aircraftState;
    in_.engineForce[0] = a.engineForceX;
    in_.engineForce[1] = a.engineForceY;
    in_.engineForce[2] = a.engineForceZ;
    in_.engineMoment[0] = a.engineMomentL;
    in_.engineMoment[1] = a.engineMomentM;
    in_.engineMoment[2] = a.engineMomentN;
    in_.gearForce[0] = a.gearForceX;
    in_.gearForce[1] = a.gearForceY;
    in_.gearForce[2] = a.gearForceZ;
    in_.gearMoment[0] = a.gearMomentL;
    in_.gearMoment[1] = a.gearMomentM;
    in_.gearMoment[2] = a.gearMomentN;
    // The aerodynamic terms fade in over the first 10 m/s of airspeed.
    const double f = RangeFraction(a.trueAirspeed, 10.0);
    in_.lift = f * a.aeroLift;
    in_.sideForce = f * a.aeroSideForce;
    in_.drag = f * a.aeroDrag;
    in_.rollingMoment = f * a.aeroRollingMoment;
    in_.yawingMoment = f * a.aeroYawingMoment;
    in_.pitchingMoment = f * a.aeroPitchingMoment;
    in_.airDensity = a.airDensity;
    in_.speedOfSound = a.speedOfSound;
    in_.groundHold = record->requests.groundHold;
}

void KWP0001_02_Eqm::StepEquationsOfMotion()
{
    AircraftStateArea& a = record->aircraftState;
    eom.SetAddedMass(FuelOnBoardInput());
    eom.SetAeroForces(in_.lift, in_.drag, in_.sideForce);
    eom.SetEngineForce(in_.engineForce[0], in_.engineForce[1], in_.engineForce[2]);
    eom.SetGearForce(in_.gearForce[0], in_.gearForce[1], in_.gearForce[2]);
    eom.SetAeroMoments(in_.rollingMoment, in_.pitchingMoment, in_.yawingMoment);
    eom.SetGearMoment(in_.gearMoment[0], in_.gearMoment[1], in_.gearMoment[2]);
    eom.SetEngineMoment(in_.engineMoment[0], in_.engineMoment[1], in_.engineMoment[2]);
    const double alpha = a.eqmAlpha;
    eom.SetAlphaResolution(std::cos(alpha), std::sin(alpha));
    eom.Update(dt_);
    PublishEquationsOfMotion();
    const OptionsArea& o = record->options;
    eom.SetWind(o.windNorth, o.windEast, o.windDown);
}

void KWP0001_02_Eqm::PublishEquationsOfMotion()
{
    AircraftStateArea& a = record->aircraftState;
    const EqmData& d = eom.Data();
    a.eqmRollAngleRate = d.rollRate;
    a.eqmHeadingAngleRate = d.headingRate;
    a.eqmPitchAngleRate = d.pitchRate;
    a.eqmRoll = d.roll;
    a.eqmHeading = d.heading;
    a.eqmPitch = d.pitch;
    a.eqmCosPitch = d.cosPitch;
    a.eqmCosRoll = d.cosRoll;
    a.eqmCosHeading = d.cosHeading;
    a.eqmSinPitch = d.sinPitch;
    a.eqmSinRoll = d.sinRoll;
    a.eqmSinHeading = d.sinHeading;
    a.eqmPitchDegrees = d.pitch * MathConstants::kRadToDeg;
    a.eqmRollDegrees = d.roll * MathConstants::kRadToDeg;
    a.eqmHeadingDegrees = d.heading * MathConstants::kRadToDeg;
    a.eqmPitchAngleRateDegrees = d.pitchRate * MathConstants::kRadToDeg;
    a.eqmRollAngleRateDegrees = d.rollRate * MathConstants::kRadToDeg;
    a.eqmHeadingAngleRateDegrees = d.headingRate * MathConstants::kRadToDeg;
    a.eqmPDot = eom.GetPDot();
    a.eqmQDot = eom.GetQDot();
    a.eqmRDot = eom.GetRDot();
    a.eqmP = d.p;
    a.eqmQ = d.q;
    a.eqmR = d.r;
    a.eqmU = d.u;
    a.eqmV = d.v;
    a.eqmW = d.w;
    a.eqmUDot = d.uDot;
    a.eqmVDot = d.vDot;
    a.eqmWDot = d.wDot;
    a.eqmNorthVelocity = d.velocity[0];
    a.eqmEastVelocity = d.velocity[1];
    a.eqmDownVelocity = d.velocity[2];
    a.eqmNorthAcceleration = d.acceleration[0];
    a.eqmEastAcceleration = d.acceleration[1];
    a.eqmDownAcceleration = d.acceleration[2];
    a.eqmSpecificForceX = d.specificForce[0];
    a.eqmSpecificForceY = d.specificForce[1];
    a.eqmSpecificForceZ = d.specificForce[2];
    a.eqmGroundSpeed = d.groundSpeed;
    a.eqmNorthVelocity2 = d.velocity[0];
    a.eqmEastVelocity2 = d.velocity[1];
    a.scenarioSpeed = d.trueAirspeed;
    a.eqmAlpha = d.alpha;
    a.eqmAlphaRate = d.alphaRate;
    a.eqmBeta = d.beta;
    a.eqmBetaRate = d.betaRate;
    a.eqmFlightPathAngle = d.gamma;
    a.scenarioAltitude = d.altitude;
    PublishAircraftState();
}

void KWP0001_02_Eqm::PublishAircraftState()
{
    AircraftStateArea& a = record->aircraftState;
    a.altitude = a.scenarioAltitude;
    a.trueAirspeed = a.scenarioSpeed;
    a.flightPathAngle = a.eqmFlightPathAngle;
    a.pitch = a.eqmPitch;
    a.roll = a.eqmRoll;
    a.heading = a.eqmHeading;
    a.headingDegrees = a.eqmHeadingDegrees;
    a.pitchDegrees = a.eqmPitchDegrees;
    a.bankDegrees = a.eqmRollDegrees;
    a.alpha = a.eqmAlpha;
    a.beta = a.eqmBeta;
    a.horizontalVelocity0 = a.eqmNorthVelocity;
    a.horizontalVelocity1 = a.eqmEastVelocity;
    a.verticalVelocityDown = eom.GetDownVelocity();
    a.downAcceleration = a.eqmDownAcceleration;
    a.normalLoadFactor = eom.GetNormalLoadFactor();
    a.stateSpare0 = 0;
    a.stateSpare1 = 0;
    a.trimStabiliserCopy = a.trimStabiliserSetting;
    a.trimThrustCopy = a.thrustCorrection;
    a.bodyVelocityU = a.eqmU;
    a.bodyVelocityV = a.eqmV;
    a.bodyVelocityW = a.eqmW;
    a.bodyAccelerationU = a.eqmUDot;
    a.bodyAccelerationV = a.eqmVDot;
    a.bodyAccelerationW = a.eqmWDot;
    a.specificForceX = a.eqmSpecificForceX;
    a.specificForceY = a.eqmSpecificForceY;
    a.specificForceZ = a.eqmSpecificForceZ;
    a.rollRate = a.eqmP;
    a.pitchRate = a.eqmQ;
    a.yawRate = a.eqmR;
    a.rollAcceleration = a.eqmPDot;
    a.pitchAcceleration = a.eqmQDot;
    a.yawAcceleration = a.eqmRDot;
    for (int i = 0; i < 4; ++i) {
        a.stateZero[i] = 0.0;
    }
    a.trueAirspeedKnots = a.trueAirspeed * Units::kKnotsPerMpsLegacy;
    a.grossWeight = eom.GetMass();
    a.weight = eom.GetMass() * MathConstants::kGravity;
    a.stateZero2 = 0.0;
    const double vn = a.horizontalVelocity0;
    const double ve = a.horizontalVelocity1;
    a.groundSpeed = std::sqrt(vn * vn + ve * ve);
}

void KWP0001_02_Eqm::PublishPosition(const GeogPosOutput& out)
{
    AircraftStateArea& a = record->aircraftState;
    a.positionLongitudeWholeDegrees = out.longitudeDegrees;
    a.positionLongitudeMinutes = out.longitudeMinutes;
    a.positionLongitudeSeconds = out.longitudeSeconds;
    std::memcpy(a.positionLongitudeText, out.longitudeText, sizeof(a.positionLongitudeText));
    a.longitudeDegrees = out.longitude;
    a.positionLatitudeWholeDegrees = out.latitudeDegrees;
    a.positionLatitudeMinutes = out.latitudeMinutes;
    a.positionLatitudeSeconds = out.latitudeSeconds;
    std::memcpy(a.positionLatitudeText, out.latitudeText, sizeof(a.positionLatitudeText));
    a.latitudeDegrees = out.latitude;
    a.positionAltitude = out.altitude;
}

void KWP0001_02_Eqm::UpdatePosition(double dt)
{
    SimRequestArea& req = record->requests;
    // Each value moves the position only under its own valid byte.
    if (req.value3Latitude.newValue || req.value4Longitude.newValue) {
        const double longitude =
            req.value4Longitude.newValue ? req.value4Longitude.value : position->GetLongitude();
        const double latitude =
            req.value3Latitude.newValue ? req.value3Latitude.value : position->GetLatitude();
        // A position that is no number or off the globe is refused; the aircraft stays where it is.
        if (inputCheck.Accept(longitude, -SimRequestArea::kMaxLongitude, SimRequestArea::kMaxLongitude,
                              "longitude request", 3) &&
            inputCheck.Accept(latitude, -SimRequestArea::kMaxLatitude, SimRequestArea::kMaxLatitude,
                              "latitude request", 4)) {
            position->SetPosition(longitude, latitude);
        }
        req.value3Latitude.newValue = 0;
        req.value4Longitude.newValue = 0;
    }
    const AircraftStateArea& a = record->aircraftState;
    GeogPosInput input{};
    if (!req.holdPosition.flag) {
        input.northVelocity = a.eqmNorthVelocity2;
        input.eastVelocity = a.eqmEastVelocity2;
    }
    input.altitude = a.scenarioAltitude;
    input.dt = dt;
    input.mode = 1;
    if (const GeogPosOutput* out = position->Update(input)) {
        PublishPosition(*out);
    }
}

void KWP0001_02_Eqm::HandleRequests()
{
    SimRequestArea& req = record->requests;
    if (req.attitudeResetRequest) {
        SetAttitudeDegrees(0.0, 0.0, 0.0);
        req.attitudeResetRequest = 0;
    }
    if (req.value1Altitude.newValue) {
        const double h = req.value1Altitude.value;
        if (inputCheck.Accept(h, SimRequestArea::kMinAltitude, std::numeric_limits<double>::max(),
                              "altitude request", 1)) {
            FreeBody::SetAltitude(std::min(h, SimRequestArea::kMaxAltitude));
            eom.SetAltitude(h);
            placementSteps = kPlacementSteps;
        }
        req.value1Altitude.newValue = 0;
    }
    // A speed or angle of attack out of its range is refused: its request is cleared unused.
    if (req.value2Speed.newValue &&
        !inputCheck.Accept(req.value2Speed.value, 0.0, SimRequestArea::kMaxSpeed, "speed request", 5))
        req.value2Speed.newValue = 0;
    if (req.value8.newValue && !inputCheck.Accept(req.value8.value, -SimRequestArea::kMaxAngle,
                                                  SimRequestArea::kMaxAngle, "request 8", 6))
        req.value8.newValue = 0;
    const bool speedValid = req.value2Speed.newValue != 0;
    const bool alphaValid = req.value8.newValue != 0;
    if (speedValid && alphaValid) {
        SetAirspeed(req.value2Speed.value, req.value8.value);
        req.value2Speed.newValue = 0;
        req.value8.newValue = 0;
    } else if (speedValid) {
        SetAirspeedKeepAlpha(req.value2Speed.value);
        req.value2Speed.newValue = 0;
    } else if (alphaValid) {
        SetAirspeed(GetTrueAirspeed(), req.value8.value);
        req.value8.newValue = 0;
    }
    if (req.onGroundReposition) {
        ResetOnGround();
        req.onGroundReposition = 0;
    }
    SetAltitudeHold(req.holdAltitude.flag != 0);
    SetSpeedHold(req.holdSpeed.flag != 0);
    SetPitchHold(req.hold6.flag != 0);
    SetRollHold(req.hold7.flag != 0);
    SetHeadingHold(false);
}

void KWP0001_02_Eqm::RampBaseMass()
{
    SimRequestArea& req = record->requests;
    // A finite mass is held within the model's range below; one that is not finite is refused.
    if (req.value14ZeroFuelWeight.newValue &&
        !inputCheck.Accept(req.value14ZeroFuelWeight.value, -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::max(), "zero-fuel weight request", 7))
        req.value14ZeroFuelWeight.newValue = 0;
    if (req.value14ZeroFuelWeight.newValue) {
        const double target = Clamp(30000.0, req.value14ZeroFuelWeight.value, 200000.0);
        massRampCounter = kMassRampCalls;
        massRampStep = (target - eom.GetBaseMass()) / kMassRampCalls;
        massRampValue = eom.GetBaseMass();
        req.value14ZeroFuelWeight.newValue = 0;
    }
    if (massRampCounter > 0) {
        massRampValue += massRampStep;
        eom.SetBaseMass(massRampValue);
    }
    massRampCounter -= 1;
}

void KWP0001_02_Eqm::GroundContact()
{
    // After a placement the terrain model gives the ground under the new place a step later.
    if (placementSteps > 0) {
        --placementSteps;
        return;
    }
    if (crashed) {
        return;
    }
    // Nothing but the struts may carry the aircraft: the step that brings the reference point
    // down to the airframe's height above the ground (or leaves no number) ends the flight there.
    const double ground = record->aircraftState.groundElevation;
    if (!std::isfinite(ground)) {
        return;
    }
    const double altitude = eom.GetAltitude();
    const double height = altitude - ground;
    if (std::isfinite(altitude) && height >= kAirframeHeight && !StrutBottomed(height)) {
        return;
    }
    Crash(ground + kAirframeHeight);
}

bool KWP0001_02_Eqm::StrutBottomed(double height) const
{
    // With the gear down, a leg shorter than its fully compressed length has used up its travel:
    // the contact is beyond what the gear survives.
    for (const LandingGearRecord& leg : record->aircraftState.landingGear) {
        if (!(leg.position > kGearDownPosition)) {
            return false;
        }
    }
    const EqmData& d = eom.Data();
    const double main = height - kMainGearArm * d.sinPitch;
    const double lengths[3] = {height + kNoseGearArm * d.sinPitch, main + kMainGearTrack * d.sinRoll,
                               main - kMainGearTrack * d.sinRoll};
    for (double length : lengths) {
        if (length < kStrutCompressedLength) {
            return true;
        }
    }
    return false;
}

void KWP0001_02_Eqm::CrashTest()
{
    if (crashed) {
        return;
    }
    // The free body's load factor, which stays 0 while the equations of motion are in use: the
    // legs' first contact after a placement on the ground passes 3 g, and the ground contact
    // ends the flight instead.
    const double nz = FreeBody::GetNormalLoadFactor();
    if (nz >= -kCrashLoadFactor && nz <= kCrashLoadFactor) {
        return;
    }
    const double ground = record->aircraftState.groundElevation;
    Crash(std::isfinite(ground) ? ground + kAirframeHeight : eom.GetAltitude());
}

void KWP0001_02_Eqm::Crash(double restAltitude)
{
    const EqmData& d = eom.Data();
    const double sink = d.velocity[2];
    const double nz = d.nz;
    // The wreck comes to rest level where it came down, never below the airframe's height over
    // the ground.
    double altitude = restAltitude;
    if (!std::isfinite(altitude)) {
        altitude = record->aircraftState.altitude;
    }
    const double heading = std::isfinite(d.heading) ? d.heading : 0.0;
    eom.SetInitialConditions(0.0, 0.0, heading, 0.0, altitude);
    eom.Update(0.0);
    PublishEquationsOfMotion();
    crashed = true;

    if (messageSink != nullptr) {
        BoundedFormat(messageSink, kMessageTextSize,
                      "CRASHED at %.1f m/s of sink, %.1f g: Take Off Reset or another reposition to fly again",
                      std::isfinite(sink) ? sink : 0.0, std::isfinite(nz) ? nz : 0.0);
        messageSink[kMessageTextSize] = 1;
    }
    SimRequestArea& req = record->requests;
    SystemBlockExchange& sys = record->systemBlocks;
    req.crashFlag = 1;
    // The 512-byte crash text starts in the request area and runs on into the next one.
    char text[2 + sizeof(sys.crashTextRest)] = {};
    BoundedCopy(text, crashText.c_str(), int(sizeof(text)));
    std::memcpy(req.crashTextStart, text, sizeof(req.crashTextStart));
    std::memcpy(sys.crashTextRest, text + sizeof(req.crashTextStart), sizeof(sys.crashTextRest));
    std::memset(sys.crashSource, 0, sizeof(sys.crashSource));
    BoundedCopy(sys.crashSource, "KWP0001_02_Eqm", int(sizeof(sys.crashSource)));
}

void KWP0001_02_Eqm::EndCrash()
{
    crashed = false;
    record->requests.crashFlag = 0;
}

void KWP0001_02_Eqm::SetSettledWord(int value)
{
    record->holdAcknowledgements.entries[4].acknowledgement = static_cast<std::int16_t>(value);
}
