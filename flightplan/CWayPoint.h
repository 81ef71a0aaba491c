/*
 * Keeps the state of one waypoint in two layers: the record m_record, exchanged through
 * SetFromRecord and GetRecord, and members beside it for constraints, wind, fuel, steps, arrival
 * time and hold, for which a plain waypoint has few or no fields. Most getters only read a stored
 * value, so a result is as fresh as the last setter or update call. Predicted times pass through
 * two stages: a sweep value is built up first and is copied to the published time afterwards. Hold
 * data likewise has a working object, m_hold, and a display block in the record. Several values
 * mean something only together with a flag or kind stored next to them.
 */
#pragma once
// One waypoint of a flight plan and, at the same time, the leg that ends at it: identity,
// constraints, leg and turn geometry, and the predictions the route and performance
// managers write into it. Its core is the plain record `waypoint`, copied in and out whole.

#include "core/CAtmosphere.h"
#include "core/KW_ErrorReport.h"
#include "core/LogFileClass.h"
#include "core/NavFcns.h"
#include "flightplan/HoldPatern.h"

#include <cstdint>

// The record keeps this as a plain 32-bit integer and SetType stores whatever int it is given, so
// code that switches on the type needs a default branch for values outside 0 to 34.
enum waypoint_type
{
    SID_WAYPOINT = 0,
    HOLD_WAYPOINT = 1,
    STAR_WAYPOINT = 2,
    FIRST_WAYPOINT = 3,
    DISC_WAYPOINT = 4,
    END_WAYPOINT = 5,
    STANDARD_WAYPOINT = 6,
    END_OF_ROUTE_WAYPOINT = 7,
    RUNWAY_WAYPOINT = 8,
    TEMPORAY_WAYPOINT = 9,
    END_RWY_WAYPOINT = 10,
    TEMP_SID_WAYPOINT = 11,
    TEMP_STAR_WAYPOINT = 12,
    TOD_WAYPOINT = 13,
    TOC_WAYPOINT = 14,
    ILS_INCPT_WAYPOINT = 15,
    STEP_CLIMB_WAYPOINT = 16,
    STEP_DESCENT_WAYPOINT = 17,
    TEMP_HOLD_WAYPOINT = 18,
    DATABASE_HOLD_WYPT = 19,
    TEMP_DECCEL_WAYPOINT = 20,
    DECCEL_WAYPOINT = 21,
    HOLD_FIX_WAYPOINT = 22,
    XING_WAYPOINT = 23,
    DES_DECCEL_WAYPOINT = 24,
    CLB_ACCELL_WAYPOINT = 25,
    ALTERNATE_WAYPOINT = 26,
    ALTN_ORIGIN_WAYPOINT = 27,
    PRESENT_POS_WAYPOINT = 28,
    ETP_WAYPOINT = 29,
    ALTN_ROUTE_WAYPOINT = 30,
    SPEED_LIMIT_WAYPOINT = 31,
    V2_WAYPOINT = 32,
    ILS_DECEL_WAYPOINT = 33,
    COMPUTED_WAYPOINT = 34,
};

// The numbers do not follow the order of flight: POF_CLIMB_LEVEL is 7 and so compares greater than
// POF_DESCENT, 4. Test for named values instead of using < or >.
enum waypoint_pof
{
    POF_TAKEOFF = 0,
    POF_RUNWAY = 1,
    POF_CLIMB = 2,
    POF_CRUISE = 3,
    POF_DESCENT = 4,
    POF_APPROACH = 5,
    POF_UNSET = 6,
    POF_CLIMB_LEVEL = 7,
    POF_DESCENT_LEVEL = 8,
    POF_PRESENT_POSITION = 9,
};

// An altitude kind combined with a speed is the plain kind plus 6: ABOVE_ALT 2 becomes
// SPD_ABOVE_ALT 8, AT_ALT 3 becomes 9 and BELOW_ALT 4 becomes 10. SPD_CSTR is the speed kind that
// names no altitude.
enum wpt_alt_constraint
{
    ABOVE_ALT = 2,
    AT_ALT = 3,
    BELOW_ALT = 4,
    // The unconstrained state is 5, not 0, so a record filled with zero bytes does not read as
    // unconstrained.
    NO_CSTR = 5,
    CSTR_UNABLE = 6,
    CSTR_IGNORE = 7,
    SPD_ABOVE_ALT = 8,
    SPD_AT_ALT = 9,
    SPD_BELOW_ALT = 10,
    SPD_CSTR = 11,
};

// These numbers overlap wpt_alt_constraint: 2 is RTA_AT here and ABOVE_ALT there. Both kinds are
// stored as plain integers, so the compiler does not notice when one is passed for the other.
enum wpt_rta_kind
{
    RTA_AT = 2,
    RTA_AT_OR_BEFORE = 3,
    RTA_AT_OR_AFTER = 4,
    RTA_NONE = 5,
};

// A runway waypoint's threshold and far end, longitude first.
struct RunwayEnds
{
    GeoPoint threshold;
    GeoPoint farEnd;
};

// The plain record of a flight-plan waypoint; it holds no pointers and is copied whole.
struct waypoint
{
    std::uint16_t uniqueId;
    // Unsigned 16 bits, so SetSlot can keep 0 to 65535 only; a -1 passed in comes back from
    // GetSlot as 65535.
    std::uint16_t slot;
    std::uint8_t overfly;
    // Example: 20005 is fix 5. Test for 130000 before the fix range, or that point would be taken
    // for fix 110000.
    std::int32_t databaseIndex; // < 20000 navaid, 20000 + n fix n, 130000 lat/long point, -1 none
    std::int32_t linkSlot;
    // Ten bytes hold nine characters and the terminating zero; airway and m_nameCopy have the same
    // limit.
    char ident[10];
    // GetPredictedUtcText returns this text as it stands without formatting anything, so it has to
    // be rewritten whenever predictedTime changes.
    char predictedTimeText[6];
    std::uint8_t targetSet;
    std::uint8_t targetFixed;
    std::int32_t constraint; // wpt_alt_constraint
    std::int32_t type;       // waypoint_type
    std::int32_t phase;      // waypoint_pof
    double latitude;
    double longitude;
    // The position apart from the lateral offset, read with GetLatitude(true) and
    // GetLongitude(true); the default getters return latitude and longitude above.
    double baseLatitude;
    double baseLongitude;
    std::uint8_t offset;
    std::uint8_t rta;
    double targetAltitude; // m
    // Test against 1 before doing arithmetic: 0.80 is a Mach number, while 128.6 is a CAS of about
    // 250 kt.
    double targetSpeed;    // m/s CAS, or Mach below 1
    double targetVtas;     // m/s
    double cruiseAltitude; // m, 0..22000
    std::int32_t cruiseFlightLevel;
    std::int32_t legTime;       // s
    std::int32_t predictedTime; // s, UTC; 0 none
    double courseToNext;        // degrees true
    double legDistance;         // m
    double distanceToNext;      // m
    double cumulativeDistance;  // m
    GeoPoint turnStart;
    GeoPoint turnCentre;
    GeoPoint turnEnd;
    double turnDistance; // m
    double turnRadius;   // m
    std::uint8_t turnSide;
    char airway[10];
    // Both members occupy the same bytes, so writing one destroys the other. The union carries no
    // tag; the reader has to know from the waypoint itself which member was written last.
    union {
        RunwayEnds runway;
        HoldDisplayBlock hold;
    } block;
};

// A round trip through a plain waypoint loses what that struct has no field for, such as fuel,
// wind, the constraint altitude, the step and the required time. CopyFrom takes a whole CWayPoint
// and so can reach those members too.
class CWayPoint : public KW_ErrorReport
{
public:
    static constexpr int kLatLonPointIndex = 130000;

    // m_record and the character arrays have no initialiser in the class, unlike the plain numbers
    // and flags below, so their first content depends on the constructor.
    CWayPoint();
    ~CWayPoint();

    static void RegisterVersion();
    void Reset();
    void SetFromRecord(const waypoint& record);
    bool GetRecord(waypoint* out) const;
    void CopyFrom(const CWayPoint& other);
    void SetRunwayData(bool isEnd, const waypoint& runwayRecord);
    bool IsValid() const { return m_valid; }

    // Identity and position
    int GetUniqueId() const { return m_record.uniqueId; }
    int GetSlot() const { return m_record.slot; }
    void SetSlot(int slot) { m_record.slot = static_cast<std::uint16_t>(slot); }
    int GetDatabaseIndex() const { return m_record.databaseIndex; }
    int GetType() const { return m_record.type; }
    void SetType(int type) { m_record.type = type; }
    int GetPhase() const { return m_record.phase; }
    void SetPhase(int phase);
    const char* GetName();
    void SetName(const char* name);
    void SetAirway(const char* airway);
    double GetLatitude(bool base = false) const { return base ? m_record.baseLatitude : m_record.latitude; }
    double GetLongitude(bool base = false) const
    {
        return base ? m_record.baseLongitude : m_record.longitude;
    }
    void SetLatitude(double latitude);
    void SetLongitude(double longitude);
    void SetOverfly(bool overfly) { m_record.overfly = overfly ? 1 : 0; }
    bool IsOverfly() const { return m_record.overfly != 0; }
    double GetMagVar() const { return m_magVar; }
    void SetMagVar(double magVar) { m_magVar = magVar; }

    // Lateral offset
    void ApplyOffsetPosition(const GeoPoint& position);
    void SetBasePosition(const GeoPoint& position);
    void RemoveOffset();
    bool IsOffset() const { return m_record.offset != 0; }
    // Separate from IsOffset: that one tells whether an offset applies now, this one notes that
    // something about it changed. Raising it leaves the position and the record's offset byte
    // alone.
    void MarkOffsetChanged() { m_offsetChanged = true; }
    bool TakeOffsetChanged();

    // Type tests
    bool IsHold() const;
    bool IsDiscontinuityOrEnd() const;
    bool IsAlternate() const { return m_record.type == ALTERNATE_WAYPOINT; }
    bool HasAltConstraint() const;
    bool HasSpeedConstraint() const;
    bool IsConstantMach() const { return m_constantMach; }

    // Targets and constraints
    void SetTgtAlt(double altitude);
    // The type of the second argument picks the overload: POF_CRUISE and AT_ALT are both 3 but
    // reach different functions. A plain int, such as the result of GetConstraint, converts to
    // neither enum and needs an explicit cast.
    void SetTgtAlt(double altitude, waypoint_pof phase);
    void SetTgtAlt(double altitude, wpt_alt_constraint constraint);
    void SetTgtAltWithinConstraint(double altitude);
    // Drops the flag only; targetAltitude keeps its old value, so ask IsTargetSet before relying
    // on the altitude. targetFixed is independent and stays as it was.
    void ClearTargetSetFlag() { m_record.targetSet = 0; }
    void SetTargetFixed() { m_record.targetFixed = 1; }
    bool IsTargetSet() const { return m_record.targetSet != 0; }
    bool IsTargetFixed() const { return m_record.targetFixed != 0; }
    void SetConstraint(int constraint);
    // Goes through SetConstraint instead of assigning the field, so a restored kind gets the same
    // handling as a new one. With nothing saved yet, this sets NO_CSTR.
    void RestoreConstraint() { SetConstraint(m_savedConstraint); }
    int GetConstraint() const { return m_record.constraint; }
    int GetSavedConstraint() const { return m_savedConstraint; }
    double GetAltConstraint() const { return m_constraintAltitude; }
    // Stores the altitude alone. The kind in the record does not change, so an altitude given here
    // has no above, at or below meaning until the kind is set as well.
    void SetAltConstraint(double altitude) { m_constraintAltitude = altitude; }
    double GetSpdConstraint() const { return m_speedConstraint; }
    // Read this together with GetSpdConstraint, since the number alone does not say whether it is
    // a Mach number or a speed.
    bool IsMachConstraint() const { return m_machFlag; }
    void SetSpeedConstraint(double speed);
    void ClearSpeedConstraint();
    void ClearConstraints();
    void SetAltitudeMiss(double miss) { m_altitudeMiss = miss; }
    double GetAltitudeMiss() const { return m_altitudeMiss; }
    double GetTgtAlt() const { return m_record.targetAltitude; }
    double GetTgtSpd() const { return m_record.targetSpeed; }
    double GetTgtVtas() const { return m_record.targetVtas; }
    int GetTgtAltFeet();
    void SetCruiseAlt(double altitude);
    double GetCruiseAlt() const { return m_record.cruiseAltitude; }
    int GetCruiseFlightLevel() const { return m_record.cruiseFlightLevel; }

    // Speeds
    bool SetTgtVtas(double vtas);
    void SetTgtCas(double cas);
    void SetTgtCasUnclamped(double cas);
    void SetConstantMach(double mach);
    // Ends the mode only; the target speeds stay as they were until another setter changes them.
    void ClearConstantMach() { m_constantMach = false; }
    double GetTgtVtasOrDefault() const;
    double GetTgtIasSpd() const;
    void SetWind(double speed, double direction);
    void UpdateGroundSpeed();
    double GetGroundSpeed();
    double GetWindSpeed() const { return m_windSpeed; }
    double GetWindDirection() const { return m_windDirection; }
    double GetAlongTrackWind() const { return m_alongTrackWind; }

    // Predictions and leg data
    void SetPredictedUtc(int t);
    void SetPredictedUtcFromLeg(double distance, int previousTime, double speed);
    int GetPredictedUtc() const { return m_record.predictedTime; }
    // The time the route's running sweep predicts; the plan's predicted times take it at the
    // sweep's end, all at once, so that no one reads the times of two sweeps side by side.
    void SetSweepUtcFromLeg(double distance, int previousTime, double speed);
    // Leaves the published time and its text untouched, so readers of GetPredictedUtc see no
    // change while a sweep is under way.
    void SetSweepUtc(int t) { m_sweepUtc = t; }
    int GetSweepUtc() const { return m_sweepUtc; }
    const char* GetPredictedUtcText() const { return m_record.predictedTimeText; }
    int GetLegTime() const { return m_record.legTime; }
    // Takes radians, although the record keeps the course in degrees true: pi/2 stands for 90.
    void SetCourse(double radians);
    double GetCourseToNext() const;
    // The course (degrees) at this waypoint along the great circle to next: where a point is placed
    // on the leg. The course kept for the leg is the one at its end; a hold keeps its inbound course.
    double GetInitialCourseTo(const CWayPoint* next) const;
    void SetLegDistance(double d) { m_record.legDistance = d; }
    double GetLegDistance() const { return m_record.legDistance; }
    void SetDistanceToNext(double d) { m_record.distanceToNext = d; }
    double GetDistanceToNext() const { return m_record.distanceToNext; }
    void SetCumulativeDistance(double d) { m_record.cumulativeDistance = d; }
    double GetCumulativeDistance() const { return m_record.cumulativeDistance; }
    void StoreDistanceToNext();
    double GetStoredDistanceToNext() const;
    double GetTimeToNext() const;
    // The two marks are independent and stay up until ClearFromTo drops both, so they record what
    // the waypoint has been, not what it is now.
    void MarkFrom() { m_wasFrom = true; }
    void MarkTo() { m_wasTo = true; }
    void ClearFromTo() { m_wasFrom = m_wasTo = false; }
    bool WasFrom() const { return m_wasFrom; }
    bool WasTo() const { return m_wasTo; }
    void SetEstimatedAlt(double altitude);
    void SetDecelEstimatedAlt(double altitude);
    double GetEstimatedAlt() const { return m_estimatedAltitude; }
    void SetFuelOnBoard(double kg) { m_fuelOnBoard = kg; }
    double GetFuelOnBoard() const { return m_fuelOnBoard; }
    void SetLegFuel(double kg) { m_legFuel = kg; }
    double GetLegFuel() const { return m_legFuel; }
    void SetVerticalSpeed(double v) { m_verticalSpeed = v; }
    double GetVerticalSpeed() const { return m_verticalSpeed; }
    void SetDistanceFromAircraft(double d) { m_distanceFromAircraft = d; }
    double GetDistanceFromAircraft() const { return m_distanceFromAircraft; }

    // Turn and leg geometry
    void SetTurnStart(const GeoPoint& p) { m_record.turnStart = p; }
    void SetTurnCentre(const GeoPoint& p) { m_record.turnCentre = p; }
    void SetTurnEnd(const GeoPoint& p) { m_record.turnEnd = p; }
    void SetTurnRadiusAndSide(double radius, int side);
    void ResetTurnGeometry();
    void GetTurnStart(GeoPoint* out) const;
    void GetTurnCentre(GeoPoint* out) const;
    void GetTurnEnd(GeoPoint* out) const;
    void SetTurnDistance(double d);
    double GetTurnDistance() const { return m_record.turnDistance; }
    double GetTurnRadius() const { return m_record.turnRadius; }
    int GetTurnSide() const { return m_record.turnSide; }
    // Sets the start only and leaves the end as it was; ClampToLegWindow works on the pair.
    void SetLegWindowStart(double d) { m_legWindowStart = d; }
    double GetLegWindowStart() const { return m_legWindowStart; }
    double GetLegWindowEnd() const { return m_legWindowEnd; }
    double ClampToLegWindow(double d) const;
    void SetSecondWindow(double d1, double d2);
    double GetSecondWindowStart() const { return m_secondWindowStart; }
    double GetSecondWindowEnd() const { return m_secondWindowEnd; }

    // Step altitudes
    void SetStep(int number, double altitude);
    void ClearStep();
    void ClearStepIfNumber(int number, double altitude);
    bool HasStepAltitude() const;
    int GetStepNumber() const { return m_stepNumber; }
    double GetStepAltitude() const { return m_stepAltitude; }
    int GetStepNumberInForce() const { return m_stepNumberInForce; }
    void SetStepDistance(double d) { m_stepDistance = d; }
    double GetStepDistance() const { return m_stepDistance; }

    // Required time of arrival
    void SetRta(int time, int kind);
    void ClearRta();
    // Clears the flag but keeps the time and kind, which the getters below then hide. The rta byte
    // in the record is not touched.
    void TakeRtaSequenced() { m_rtaSet = false; }
    bool HasRta() const { return m_rtaSet; }
    int GetRtaKind() const { return m_rtaSet ? m_rtaKind : RTA_NONE; }
    // Returns -1 when no time is required, because 0 could be taken for a time of day.
    int GetRtaTime() const { return m_rtaSet ? m_rtaTime : -1; }
    // Positive means early: required 36000 and predicted 35940 give +60, while predicted 36030
    // gives -30. No required time also gives 0, the same as exactly on time, so ask HasRta first.
    int GetRtaError() const { return m_rtaSet ? m_rtaTime - m_record.predictedTime : 0; }
    bool IsRtaWithinTolerance() const;

    // Hold pattern
    void InitialiseHold(const HoldDefinition& definition);
    void SetHoldInboundCourse(int degrees);
    void SetHoldTurnLeft(bool left);
    void SetHoldLegTime(double seconds);
    void RestoreHoldDefaults();
    void UpdateHoldSpeed(double vtas);
    void SetHoldKind(int kind);
    void SetHoldActive(bool active);
    void SetHoldState(int state);
    void SetHoldExitFlag(bool exit);
    void MarkHoldNext();
    int GetHoldInboundCourse() const;
    double GetHoldLegTime() const;
    double GetHoldLegLength() const;
    const char* GetHoldTurnText();
    bool IsHoldModified() const { return m_hold.IsModified(); }
    bool IsHoldTurnLeft() const { return m_hold.IsTurnLeft(); }
    const char* GetHoldName() const { return m_hold.GetName(); }
    double GetHoldTurnRadius() const { return m_hold.GetTurnRadius(); }
    int GetHoldKind() const { return m_hold.GetHoldKind(); }
    bool IsHoldNext() const;
    bool IsHoldNextAndKnown() const;
    // Refers to the member itself, not a copy: it follows later changes to the hold and must not
    // outlive this waypoint.
    const HoldPatern& GetHoldPattern() const { return m_hold; }

    // Inheritance
    void InheritStep(CWayPoint* to) const;
    void InheritTgtAlt(CWayPoint* to) const;
    void InheritSpeedAndWind(CWayPoint* to) const;
    void InheritPhase(CWayPoint* to) const;

    // Links
    void SetLinkedWaypoint(int uniqueId) { m_linkedWaypoint = uniqueId; }
    int GetLinkedWaypoint() const { return m_linkedWaypoint; }
    void SetDestinationTag(int tag) { m_destinationTag = tag; }
    int GetDestinationTag() const { return m_destinationTag; }

    // Texts and debug
    const char* GetTypeText();
    const char* GetPhaseText();
    const char* GetConstraintText();
    void WriteDebugLine();
    static void FormatUtc(char* out, int size, int t);
    // Takes a buffer from the caller, unlike PhaseText and ConstraintText. Use the returned
    // pointer, as nothing in the signature promises that the text lies in the buffer.
    static const char* TypeText(int type, char* buffer, int size);
    static const char* PhaseText(int phase);
    static const char* ConstraintText(int constraint);

private:
    // The record's hold block shares its bytes with the runway ends, so filling it is only right
    // for a waypoint whose runway data is not needed.
    void CopyHoldBlock();

    char m_nameBuffer[200];
    waypoint m_record;
    double m_estimatedAltitude = 0.0;
    double m_altitudeMiss = 0.0;
    // Kept apart from the record's targetAltitude, so the altitude aimed at can differ from the
    // one the constraint demands.
    double m_constraintAltitude = 0.0;
    double m_legWindowStart = 0.0;
    double m_legWindowEnd = 0.0;
    double m_secondWindowStart = 0.0;
    double m_secondWindowEnd = 0.0;
    double m_speedConstraint = 0.0;
    bool m_machFlag = false;
    // Step numbers and the step altitude start at -1, so a 0 is not mistaken for the empty state.
    int m_stepNumber = -1;
    double m_stepAltitude = -1.0;
    int m_stepNumberInForce = -1;
    bool m_constantMach = false;
    double m_fuelOnBoard = 0.0;
    double m_groundSpeed = 0.0;
    int m_sweepUtc = 0; // s, UTC; 0 none
    double m_windSpeed = 0.0;
    double m_windDirection = 0.0;
    double m_alongTrackWind = 0.0;
    double m_legFuel = 0.0;
    double m_verticalSpeed = 0.0;
    double m_storedDistanceToNext = 0.0;
    bool m_offsetChanged = false;
    double m_magVar = 0.0;
    char m_textBuffer[100];
    // The inline hold getters read this object, not the display block in the record, so a change
    // made to the block alone does not show in them.
    HoldPatern m_hold;
    CAtmosphere m_atmosphere;
    char m_nameCopy[10];
    bool m_valid = false;
    bool m_wasFrom = false;
    bool m_wasTo = false;
    int m_savedConstraint = NO_CSTR;
    int m_destinationTag = 0;
    int m_linkedWaypoint = -1;
    LogFileClass m_log;
    double m_distanceFromAircraft = 0.0;
    double m_stepDistance = 0.0;
    // Guards the two fields below. Their starting values are not meaningful by themselves: kind 0
    // is not a member of wpt_rta_kind, so read them through the getters.
    bool m_rtaSet = false;
    int m_rtaTime = 0;
    int m_rtaKind = 0;
};
