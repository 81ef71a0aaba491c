#pragma once
// Stand-in for the dual flight management computer until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/KW_ErrorReport.h"
#include "core/PlaceholderModel.h"

class SettingsFileClass;

class CDualFmc : public KW_ErrorReport, public PlaceholderModel
{
public:
    CDualFmc(GenericSimSharedMemory* record, int option);
    ~CDualFmc();

    CDualFmc(const CDualFmc&) = delete;
    CDualFmc& operator=(const CDualFmc&) = delete;

    void Update(double dt);
    bool IsInitialised() const;
    double GetRouteDistance() const;
    bool IsInHold() const;
    bool IsHoldExitArmed() const;
    bool HasRouteDiscontinuity() const;
    double GetFirstWaypointLatitude() const;
    double GetFirstWaypointLongitude() const;
    double GetFirstWaypointCourse() const;
    // The stored take-off runway's identifier and length (m): "----" and 0
    // while no runway is set, which the stand-in never has.
    const char* GetTakeOffRunwayIdent() const { return "----"; }
    double GetTakeOffRunwayLength() const { return 0.0; }
    // The main dialog's model message area: a 500-character text, then the new-message byte.
    void SetMessageArea(char* area) { m_messageArea = area; }
    char* GetMessageArea() const { return m_messageArea; }

    // Scenario files. The stand-in has no flight plans: it writes the two
    // section headers with no keys, restores nothing, and names the file
    // from the flight phase with empty airport idents and no TO waypoint.
    bool SaveFmgsState(SettingsFileClass* file);
    bool RestoreFmgsState(SettingsFileClass* file);
    void MakeScenarioFileName(char* buffer, int size) const;

private:
    char* m_messageArea = nullptr;
    int m_updateCount = 0;
};
