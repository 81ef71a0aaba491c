#pragma once

#include "core/RecordInputs.h"
#include "core/SteppedModel.h"
#include "flightmodel/EquationsOfMotion.h"
#include "flightmodel/FreeBody.h"

#include <string>

struct GenericSimSharedMemory;
struct RequestValueSlot;
class CGeogPos;
class SsfResponse;

// The aircraft's equations-of-motion model: turns the forces and moments that
// the aerodynamics, engines and undercarriage leave in the record into the
// motion of the aircraft over the earth, publishes the aircraft state, and
// carries out the run-state manager's repositions (ground reset and trim).
class KWP0001_02_Eqm : public FreeBody, public SteppedModel
{
public:
    explicit KWP0001_02_Eqm(GenericSimSharedMemory* record);
    ~KWP0001_02_Eqm();
    KWP0001_02_Eqm(const KWP0001_02_Eqm&) = delete;
    KWP0001_02_Eqm& operator=(const KWP0001_02_Eqm&) = delete;

    static void RegisterVersion();

    bool Initialise(double cgHeight);
    void Reinitialise() { Initialise(4.5); }
    const char* GetStepName() const override { return "KWP0001_02_Eqm::Update"; }
    void Update(double dt) override;

    double GetBaseMass() const { return eom.GetBaseMass(); }
    double GetTotalMass() const { return eom.GetMass(); }
    int GetTrimProgress() const;

    // Trim stages.
    enum TrimStage
    {
        TRIM_INIT = 0,
        TRIM_LIFT = 1,
        TRIM_CM = 2,
        TRIM_THRUST = 3,
        TRIM_ALL = 4,
        TRIM_COMPLETE = 5,
    };
    // Trim state word of the record.
    enum TrimState
    {
        TRIM_STATE_TRANSIENT = 0,
        TRIM_STATE_FLYING = 1,
        TRIM_STATE_LIFT = 2,
        TRIM_STATE_CM = 3,
        TRIM_STATE_THRUST = 4,
        TRIM_STATE_DONE = 5,
        TRIM_STATE_GROUND = 6,
        TRIM_STATE_FAILED = 7, // the trim ended short of its final tolerances
    };
    // The pass sequence runs again from where it ended while the last pass ends short of its
    // moment and lift tolerances; a trim ends after this many calls (25 s of model time at three
    // calls a step), short of its tolerances or not, and hands the aircraft back.
    static constexpr int kTrimCallLimit = 4500;
    static constexpr double kTrimTimeLimit = 25.0; // s, the same for the failure text
    // While a moment or lift criterion keeps its sign the stage's step grows by this factor a
    // call, up to this many times the table's step; a change of sign starts again from it.
    static constexpr double kTrimStepGrowth = 1.05;
    static constexpr double kMaxTrimStepScale = 50.0;
    // The thrust stage moves the levers towards the position giving the thrust that cancels the
    // residual force within this time (s), taking this thrust per lever percent (N) per unit of
    // air density (kg/m3), for both engines; the lever rate stays within the limit (%/s).
    static constexpr double kThrustLeverTime = 1.0;
    static constexpr double kThrustPerLeverPerDensity = 8300.0;
    static constexpr double kMaxTrimLeverRate = 20.0;

    int GetTrimStage() const { return trimStage; }
    int GetTrimPass() const { return trimPass; }
    int GetTrimCounter() const { return trimCounter; }
    int GetTrimRepetition() const { return trimRepetition; }
    int GetTrimCalls() const { return trimCalls; }
    // True from the end of a trim that missed its final tolerances until the next trim starts;
    // the error text then says by how much ("" otherwise).
    bool TrimFailed() const { return trimFailed; }
    const char* GetTrimErrorText() const { return trimErrorText; }
    // The main dialog's model message area (the text, then its new-message byte): a trim that
    // ends short of its tolerances posts a line there.
    static constexpr int kMessageTextSize = 500;
    void SetMessageSink(char* area) { messageSink = area; }
    double GetTrimPitch() const { return trimPitch; }
    // True from a crash until a reposition: the aircraft rests where the crash left it.
    bool IsCrashed() const { return crashed; }
    const EquationsOfMotion& GetEquationsOfMotion() const { return eom; }
    double GetFreeBodyAddedMass() const { return GetMass() - FreeBody::GetBaseMass(); }
    static const char* TrimStageText(int stage);

private:
    double LimitAddedMass(double m);
    // The fuel on board from the record, kept within its range; the last mass when it is not finite.
    double FuelOnBoardInput();
    // A request slot's value when it is finite and within low..high (logged once under the
    // bit otherwise); else the fallback.
    double RequestValue(const RequestValueSlot& slot, double low, double high, double fallback,
                        const char* field, int bit);
    // The in-air reposition's values as the trim takes them; the aircraft's own when refused.
    double RequestedAltitude();
    double RequestedHeading();
    double RequestedAngle(const RequestValueSlot& slot, const char* field, int bit);
    void ReadForces();
    void StepEquationsOfMotion();
    void PublishEquationsOfMotion();
    void PublishAircraftState();
    void PublishPosition(const struct GeogPosOutput& out);
    void UpdatePosition(double dt);
    void HandleRequests();
    void RampBaseMass();
    void GroundContact();
    bool StrutBottomed(double height) const;
    void CrashTest();
    // Ends the flight: the aircraft at rest and level at the altitude (on the ground); the crash
    // report and the model message.
    void Crash(double restAltitude);
    void EndCrash();
    void SetSettledWord(int value);

    // Repositions and trim.
    void ResetInertia();
    void ResetTrim();
    void Reposition();
    void ResetOnGround();
    void TrimStep();
    void RunTrimStage();
    void TrimLift(int pass);
    void TrimPitchMoment(int pass);
    void TrimThrust(int pass);
    bool TrimWithinFinalTolerances() const;
    bool EnginesSettled() const;
    void HandBackTrimmedLevers();
    double TrimLeverRate(double gain) const;
    double TrimStepScale(bool positive);
    void ReportTrimFailure();
    double GetRequestedSpeed();
    void ShowTrimReset();
    void ShowTrimPage();
    bool TrimPageShown() const;

    bool useEquationsOfMotion = false;
    bool initialised = false;
    SsfResponse* response = nullptr;
    CGeogPos* position = nullptr;
    GenericSimSharedMemory* record = nullptr;
    std::string crashText;
    // Calls after a placement (two model steps) before the ground contact is judged again.
    static constexpr int kPlacementSteps = 4;
    bool crashed = false;   // from a crash until a reposition
    int placementSteps = 0; // calls left before the ground contact is judged after a placement
    double lastAddedMass = 0.0;
    RecordInputCheck inputCheck{"KWP0001_02_Eqm"};
    EquationsOfMotion eom;
    double requestedSpeed = 0.0;

    double trimPitch = 0.0; // deg
    int trimStage = TRIM_INIT;
    int trimCounter = 0;
    int trimPass = 0;
    int trimRepetition = 0; // pass sequences run again in the present trim
    int trimCalls = 0;      // iterations of the present trim
    double trimStepScale = 1.0;
    int scaledStage = TRIM_INIT; // the stage and criterion sign the step scale grew for
    bool scaledPositive = false;
    bool trimFailed = false;
    char trimErrorText[160] = {};
    char* messageSink = nullptr;
    double liftStep = 0.0, liftTolerance = 0.0;
    double cmStep = 0.0, cmTolerance = 0.0;
    double thrustGain = 0.0, thrustTolerance = 0.0;

    int massRampCounter = 0;
    double massRampValue = 0.0;
    double massRampStep = 0.0;
};
