#pragma once
// The data block of one autopilot and flight-director channel: inputs, targets, mode codes, law terms and
// outputs. The channel owns it, zeroed at construction; every object of the channel reads and writes it
// through its CApBase pointer. Units are SI (m, m/s, s); angles are degrees unless a name says otherwise.
// A field followed by a ...Valid byte eight bytes further on is valid only while that byte is set.
//
// The block is the channel's own memory, not part of the shared record. Its layout is kept as the channel's
// debug tools expect it (the offsets below are checked), except that the member pointer table holds native
// pointers: on a 64-bit build it grows and the fields after it move by the same amount.
#include <cstddef>
#include <cstdint>

class CApInterface;
class CApEngage;
class CApMode;
class CAltHold;
class CHeadingSelect;
class CHeadingHold;
class CVerticalSpeed;
class CApPitch;
class CApRoll;
class CApYaw;
class CAltAcquire;
class CLvlChange;
class CVnav;
class CLnav;
class CSrs;
class CLoc;
class CGlideSlope;
class CFlare;
class CTrackSelect;
class CFpa;
class CFinal;
class CRollOut;

// The channel's members, in the order the channel fills the table; the mode and law objects reach each
// other only through it.
struct APMemberTable
{
    CApInterface* apInterface;
    CApEngage* engagement;
    CApMode* modeLogic;
    CAltHold* altHold;
    CHeadingSelect* headingSelect;
    CHeadingHold* headingHold;
    CVerticalSpeed* verticalSpeed;
    CApPitch* pitchLaw;
    CApRoll* rollLaw;
    CApYaw* yawLaw;
    CAltAcquire* altAcquire;
    CLvlChange* levelChange;
    CVnav* vnav;
    CLnav* nav;
    CSrs* srs;
    CLoc* loc;
    CGlideSlope* glideSlope;
    CFlare* flare;
    CTrackSelect* trackSelect;
    CFpa* fpa;
    CFinal* finalApproach;
    CRollOut* rollOut;
};

struct APDataBlock
{
    // Size of the block with 32-bit member pointers.
    static constexpr std::size_t kReferenceSize = 992;
    static constexpr int kMemberCount = 22;
    // How far the fields after the pointer table move on this build.
    static constexpr std::size_t kPointerGrowth = kMemberCount * (sizeof(void*) - 4);

    // Engagement (written by the engagement logic).
    bool apAvailable; // +0 engagement is possible
    bool apEngaged;   // +1 this side's autopilot is engaged
    // Not part of the inputs: set by the AFCS model every step.
    bool cat3DualCapable; // +2
    std::uint8_t spare_3[13];

    // FCU targets (FCU interface copy in the record).
    double selectedSpeed;           // +16 m/s
    double selectedMach;            // +24
    double selectedHeading;         // +32 degrees, heading or track
    double selectedVerticalSpeed;   // +40 m/s
    double selectedFlightPathAngle; // +48 degrees
    double selectedAltitude;        // +56 m
    std::uint8_t spare_64[8];

    // Air data (the side's air-data source) and inertial data (bus 1).
    double calibratedAirspeed; // +72 m/s, 0 when invalid
    bool calibratedAirspeedValid;
    double trueAirspeed; // +88 m/s, 0 when invalid
    bool trueAirspeedValid;
    double speedTrend; // +104 m/s per s, washout of the CAS
    bool speedTrendValid;
    double baroAltitude; // +120 m, 0 when invalid
    bool baroAltitudeValid;
    double heading; // +136 degrees, own IRS
    bool headingValid;
    double yawRate; // +152 degrees/s
    bool yawRateValid;
    double track; // +168 degrees
    bool trackValid;
    double magneticTrack; // +184 degrees
    bool magneticTrackValid;
    double mach; // +200, 0 when invalid
    bool machValid;
    double longitudinalAcceleration; // +216 m/s2
    bool longitudinalAccelerationValid;
    double pitchAttitude; // +232 degrees
    bool pitchAttitudeValid;
    double pitchRate; // +248 degrees/s
    bool pitchRateValid;
    double rollAttitude; // +264 degrees
    bool rollAttitudeValid;
    double radioAltitude; // +280 m, 0 when invalid
    bool radioAltitudeValid;
    double stdAltitude; // +296 m, 0 when invalid
    bool stdAltitudeValid;
    double verticalSpeed; // +312 m/s, inertial
    bool verticalSpeedValid;
    double pitchSync; // +328 degrees, flight-control computers, 0 when invalid
    bool pitchSyncValid;
    double rollSync; // +344 degrees, 0 when invalid
    bool rollSyncValid;
    double verticalAcceleration; // +360 m/s2
    bool verticalAccelerationValid;
    double v2Speed; // +376 m/s (FMS)
    bool v2SpeedValid;
    double angleOfAttack; // +392 degrees
    bool angleOfAttackValid;
    double flightPathAngle; // +408 degrees
    bool flightPathAngleValid;
    std::uint8_t spare_417[7];

    // ILS (navigation receivers).
    float ilsDmeDistance;      // +424 m, 0 with no DME
    float locDeviation;        // +428 degrees
    float glideSlopeDeviation; // +432 degrees, elevation angle minus 3
    float ilsCourse;           // +436 degrees
    bool locValid;             // +440
    bool glideSlopeValid;      // +441
    std::uint8_t spare_442[2];

    // Flags and FCU edges (one step each).
    bool navAvailable;              // +444 both FMS bus slots valid
    bool onGround;                  // +445 both main gears on ground
    bool onGroundFor5s;             // +446
    bool ap1Pushbutton;             // +447
    bool ap2Pushbutton;             // +448
    bool vsKnobPushed;              // +449
    bool vsKnobPulled;              // +450
    bool altKnobPulled;             // +451
    bool altKnobPushed;             // +452
    bool hdgKnobPushed;             // +453
    bool hdgKnobPulled;             // +454
    bool spdKnobPulled;             // +455
    bool inertialDataUsable;        // +456
    bool baroAltitudeAvailable;     // +457
    bool alphaFloor;                // +458
    bool takeOffThrust;             // +459 a lever at detent 4 or 5
    bool togaThrust;                // +460 a lever at detent 5
    bool configuration1;            // +461
    bool cruisePhase;               // +462
    bool managedSpeed;              // +463
    bool fmsDescentLatch;           // +464
    bool altPushbutton;             // +465 A330 fit
    bool fmsFafFlag;                // +466
    bool fmsApproachPhase;          // +467
    bool fmsFinalApproachAvailable; // +468
    bool fmsDecelerateFlag;         // +469
    std::uint8_t spare_470[2];
    std::int32_t vsWindowHoldCount;  // +472 steps
    std::int32_t headingPresetCount; // +476 steps
    bool overspeed;                  // +480
    bool bankAbove45;                // +481
    bool radioAltimeterHealthy;      // +482
    std::uint8_t spare_483[1];
    std::int32_t engineN1State;  // +484 0 none, 1 one, 2 both engines above 18 % N1
    std::int32_t fmsMessageCode; // +488
    std::uint8_t spare_492[4];
    double fmsCourse;    // +496 degrees
    double fmsDeviation; // +504
    double maxSpeed;     // +512 m/s
    double minSpeed;     // +520 m/s
    double mmo;          // +528
    double timeInAir;    // +536 s
    double timeOnGround; // +544 s

    // Output laws (bars of 90, yaw -90, are removed).
    double rollCommand;       // +552
    double fdRollBar;         // +560
    double pitchDemand;       // +568
    double fdPitchBar;        // +576
    double yawCommandOut;     // +584
    double rudderTrimCommand; // +592
    double fdYawBar;          // +600

    // Mode logic.
    std::int32_t activePitchMode;   // +608
    std::int32_t armedPitchMode;    // +612
    std::int32_t activeRollMode;    // +616
    std::int32_t armedRollMode;     // +620
    std::int32_t yawMode;           // +624 0 none, 1 runway align, 2 roll-out, 3 not assigned
    std::int32_t previousPitchMode; // +628
    std::int32_t previousRollMode;  // +632
    bool pitchModeChanged;          // +636
    bool rollModeChanged;           // +637
    std::uint8_t spare_638[2];

    APMemberTable objects; // +640

    // Outer-loop and law terms (the seven doubles from outerErrorTerm are published together).
    double outerErrorTerm;        // +728
    double pitchIntegratorCopy;   // +736
    double outerDampingTerm;      // +744
    double outerDifference;       // +752
    double outerCommand;          // +760
    double holdAltitude;          // +768 m
    double holdActualAltitude;    // +776 m
    double debugTerms[6];         // +784 debug values, cleared at initialisation
    double modeTarget;            // +832
    double modeActual;            // +840
    double modeProportional;      // +848
    double modeDamping;           // +856
    double modeIntegral;          // +864
    double modeCommand;           // +872
    double pitchProportionalTerm; // +880
    double pitchIntegralTerm;     // +888
    double pitchRateTerm;         // +896
    double pitchDemandCopy;       // +904
    double captureResidual;       // +912 m
    double captureFcuAltitude;    // +920 m
    std::int32_t vnavSubMode;     // +928
    std::uint8_t spare_932[4];
    double elevatorPosition; // +936 degrees
    double aileronPosition;  // +944 degrees
    double rudderPosition;   // +952 degrees
    bool altitudeAlert;      // +960
    bool levelChangeClimb;   // +961
    std::uint8_t spare_962[6];
    double deltaTime;                // +968 s
    double pitchIntegratorHold;      // +976
    std::int32_t windowRequestCount; // +984 output steps
    std::uint8_t spare_988[1];
    bool expedite;      // +989 A320 fit
    bool a320Fit;       // +990
    bool landDisplayed; // +991
};

// The offsets up to the member pointer table are those of the reference layout; after it they move by
// kPointerGrowth.
#define ZZ_AP_FIELD(field, offset)                                                                           \
    static_assert(offsetof(APDataBlock, field) ==                                                            \
                      ((offset) < 728 ? (offset) : (offset) + APDataBlock::kPointerGrowth),                  \
                  "APDataBlock::" #field " is not at +" #offset)

static_assert(sizeof(APMemberTable) == APDataBlock::kMemberCount * sizeof(void*));
static_assert(sizeof(APDataBlock) == APDataBlock::kReferenceSize + APDataBlock::kPointerGrowth);
ZZ_AP_FIELD(apEngaged, 1);
ZZ_AP_FIELD(selectedSpeed, 16);
ZZ_AP_FIELD(selectedAltitude, 56);
ZZ_AP_FIELD(calibratedAirspeed, 72);
ZZ_AP_FIELD(calibratedAirspeedValid, 80);
ZZ_AP_FIELD(speedTrendValid, 112);
ZZ_AP_FIELD(headingValid, 144);
ZZ_AP_FIELD(magneticTrackValid, 192);
ZZ_AP_FIELD(radioAltitude, 280);
ZZ_AP_FIELD(radioAltitudeValid, 288);
ZZ_AP_FIELD(verticalAccelerationValid, 368);
ZZ_AP_FIELD(v2Speed, 376);
ZZ_AP_FIELD(v2SpeedValid, 384);
ZZ_AP_FIELD(flightPathAngleValid, 416);
ZZ_AP_FIELD(ilsDmeDistance, 424);
ZZ_AP_FIELD(glideSlopeValid, 441);
ZZ_AP_FIELD(navAvailable, 444);
ZZ_AP_FIELD(spdKnobPulled, 455);
ZZ_AP_FIELD(fmsDecelerateFlag, 469);
ZZ_AP_FIELD(vsWindowHoldCount, 472);
ZZ_AP_FIELD(headingPresetCount, 476);
ZZ_AP_FIELD(overspeed, 480);
ZZ_AP_FIELD(radioAltimeterHealthy, 482);
ZZ_AP_FIELD(engineN1State, 484);
ZZ_AP_FIELD(fmsMessageCode, 488);
ZZ_AP_FIELD(fmsCourse, 496);
ZZ_AP_FIELD(timeOnGround, 544);
ZZ_AP_FIELD(rollCommand, 552);
ZZ_AP_FIELD(fdYawBar, 600);
ZZ_AP_FIELD(activePitchMode, 608);
ZZ_AP_FIELD(armedRollMode, 620);
ZZ_AP_FIELD(yawMode, 624);
ZZ_AP_FIELD(pitchModeChanged, 636);
ZZ_AP_FIELD(rollModeChanged, 637);
ZZ_AP_FIELD(objects, 640);
ZZ_AP_FIELD(outerErrorTerm, 728);
ZZ_AP_FIELD(pitchIntegratorCopy, 736);
ZZ_AP_FIELD(holdActualAltitude, 776);
ZZ_AP_FIELD(debugTerms, 784);
ZZ_AP_FIELD(modeTarget, 832);
ZZ_AP_FIELD(modeCommand, 872);
ZZ_AP_FIELD(pitchProportionalTerm, 880);
ZZ_AP_FIELD(pitchDemandCopy, 904);
ZZ_AP_FIELD(captureResidual, 912);
ZZ_AP_FIELD(vnavSubMode, 928);
ZZ_AP_FIELD(elevatorPosition, 936);
ZZ_AP_FIELD(rudderPosition, 952);
ZZ_AP_FIELD(altitudeAlert, 960);
ZZ_AP_FIELD(levelChangeClimb, 961);
ZZ_AP_FIELD(deltaTime, 968);
ZZ_AP_FIELD(pitchIntegratorHold, 976);
ZZ_AP_FIELD(windowRequestCount, 984);
ZZ_AP_FIELD(expedite, 989);
ZZ_AP_FIELD(a320Fit, 990);
ZZ_AP_FIELD(landDisplayed, 991);
#undef ZZ_AP_FIELD
