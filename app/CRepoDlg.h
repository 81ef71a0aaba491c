#pragma once
// The instructor's repositions dialog: it prepares a reposition of the
// aircraft (back to the take-off position, just after the top of climb, to
// the waypoint before the top of descent, into the air or onto the ground at
// the present position, or over a cruise waypoint of the active plan) and,
// on Confirm, hands it to the run-state manager. The main dialog then
// sequences the flight plan for the T/C and T/D choices.
#include "app/AirReposition.h"
#include "app/GroundReposition.h"
#include "platform/ui/Dialog.h"

#include <cstdint>

class CDualFmc;
class CWayPoint;
class CSystemsExecutive;
class SimManager;
struct GenericSimSharedMemory;

// What the main dialog does after the dialog: the FCU preset and the flight
// plan sequencing of a T/C or T/D reposition.
struct RepositionTarget
{
    double altitude = 0.0; // m
    double speed = 0.0;    // m/s
    double course = 0.0;   // degrees
    std::uint8_t doTod = 0;
    std::uint8_t doToc = 0;
    char ident[10] = {};
};

// Filled by the main dialog for the repositions dialog.
struct RepositionDialogData
{
    const CSystemsExecutive* executive = nullptr;
    SimManager* simManager = nullptr;
    GenericSimSharedMemory* record = nullptr;
    std::uint8_t takeOffResetAvailable = 0;
    std::uint8_t tocAvailable = 0;
    std::uint8_t todAvailable = 0;
    std::uint8_t approachResetAvailable = 0;
    double longitude = 0.0;      // degrees
    double latitude = 0.0;       // degrees
    double heading = 0.0;        // degrees
    double groundAltitude = 0.0; // m
    // The departure airport's elevation (m) and where a take-off reset far from the runway puts
    // the aircraft (m); 0 when the airport is not known.
    double takeOffElevation = 0.0;
    double takeOffAltitude = 0.0;
    double mass = 0.0;           // kg
    RepositionTarget target;
    CDualFmc* dualFmc = nullptr;
    int waypointCount = 0;
};

class CRepoDlg : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 105;
    static constexpr int kMaxCruiseWaypoints = 100;

    enum ControlId
    {
        IdTakeOffReset = 1026,
        IdTocReposition = 1027,
        IdTodReposition = 1028,
        IdApproachReset = 1029,
        IdTakeOffText = 1030,
        IdTocText = 1031,
        IdTodText = 1032,
        IdApproachText = 1033,
        IdInAir = 1034,
        IdOnGround = 1035,
        IdInAirText = 1036,
        IdOnGroundText = 1037,
        IdConfirm = 1038,
        IdAltitude = 1039,
        IdSpeed = 1040,
        IdHeading = 1041,
        IdLatitude = 1042,
        IdLongitude = 1043,
        IdCruiseList = 1064,
    };

    // Reposition modes.
    enum Mode
    {
        kModeGround = 0,
        kModeAir = 1,
        kModeTakeOffReset = 4,
    };

    explicit CRepoDlg(ui::Dialog* parent = nullptr);

    static const ui::DialogTemplate& Template();

    // Copies the data; the target's T/D and T/C flags start clear.
    void SetData(const RepositionDialogData& data);
    const RepositionDialogData& GetData() const { return m_data; }

    bool OnInitDialog() override;
    // Enter confirms a choice once one is made, and does nothing before.
    void OnOK() override;

    void OnTakeOffReset();
    void OnTocRepo();
    void OnTodRepo();
    void OnInAir();
    void OnGround();
    void OnSelectCruiseWaypoint();
    void OnConfirm();

    // The stabiliser trim to start the trim from, by true airspeed (m/s) and mass (kg).
    static double InitialTrim(double speed, double mass);
    // The type-6 and type-8 values of an air reposition: constants whatever the mass.
    static double GetAirAlpha(double mass);
    static double GetAirThrottle(double mass);

    // State, for the main dialog's tests.
    int GetMode() const { return m_mode; }
    bool IsChosen() const { return m_chosen; }
    bool IsTocChosen() const { return m_tocChosen; }
    bool IsTodChosen() const { return m_todChosen; }
    const AirReposition& GetAirRecord() const { return m_air; }
    const GroundReposition& GetGroundRecord() const { return m_ground; }
    int GetCruiseCount() const { return m_cruiseCount; }
    const AirReposition& GetCruiseEntry(int i) const { return m_cruise[i]; }

private:
    void FillCruiseList();
    // The air record over a waypoint: its position, course, target altitude and true airspeed.
    AirReposition AirRecordAt(const CWayPoint& waypoint) const;
    void ShowTarget(bool air);
    void Choose(int mode);
    void ClearTargetFlags();
    double FuelOnBoard() const;

    RepositionDialogData m_data;
    GroundReposition m_ground;
    // The departure field's elevation a take-off reset from far away sets the terrain to.
    static constexpr double kNoFieldElevation = -1.0e9;
    double m_takeOffFieldElevation = kNoFieldElevation;
    AirReposition m_air;
    int m_mode = kModeGround;
    bool m_chosen = false;
    bool m_tocChosen = false;
    bool m_todChosen = false;
    AirReposition m_cruise[kMaxCruiseWaypoints];
    int m_cruiseCount = 0;
};
