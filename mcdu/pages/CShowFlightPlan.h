#pragma once
// The flight-plan lines of one MCDU side: one waypoint a row with its ident and
// either the time, speed and altitude columns or the fuel and wind columns, the
// leg to the next waypoint on the label line below, and the discontinuity,
// end-of-plan, hold and alternate lines in their own forms. Every value is read
// from the route manager and the FMC data block at the time of drawing.
#include "mcdu/CMcduBasePage.h"

class CShowFlightPlan : public CMcduBasePage
{
public:
    static constexpr int kSlotCount = 6;

    CShowFlightPlan();

    // Binds the renderer; false with the error text set when a pointer is missing.
    bool Initialise(GenericSimSharedMemory* record, int side, FmcSharedData* fmcData, CRouteManager* route);

    // The F-PLN form: the heading, then lines 1-5 from slots[0..4].
    void ShowFplnLines(const int (&slots)[kSlotCount], bool bColumns);
    // The DIR TO form: rows before the layout row blanked, the layout row as
    // the first line, then the rows up to lastRow; row r shows slots[r].
    void ShowDirToLines(const int (&slots)[kSlotCount], bool bColumns, int layout, int lastRow);
    void SetLabelsOn(bool on) { m_labelsOn = on; }

private:
    void ShowHeading();
    void ShowFirstLine(int row, int slot, bool drawLines);
    void ShowNextLine(int row, int slot);
    // The record of a plan line, without the time and speed of no prediction; false when none.
    bool ReadLine(int slot, waypoint* wpt);
    void Remember(const waypoint& wpt);

    void ShowFromLine(int row, const waypoint& wpt);
    void ShowToLine(int row, const waypoint& wpt);
    void ShowDispatchedLine(int row, const waypoint& wpt);
    void ShowColumns(int row, const waypoint& wpt);
    void ShowLegItems(int row, const waypoint& wpt, bool airway, bool track, bool distance);
    bool LegEndsAtMarker(const waypoint& wpt);

    void ShowOverfly(int row, const waypoint& wpt);
    void ShowTime(int row, const waypoint& wpt);
    void ShowSpeed(int row, const waypoint& wpt);
    void ShowAltitude(int row, const waypoint& wpt);
    void ShowWind(int row, const waypoint& wpt);

    int PlanColour(const waypoint& wpt) const;
    void Write(const char* text, int colour, bool large, int row, int column, bool label = false);

    int m_slots[kSlotCount] = {-1, -1, -1, -1, -1, -1};
    bool m_bColumns = false;
    bool m_labelsOn = true;
    double m_prevEstimatedAlt = 0.0; // m
    double m_prevTargetSpeed = 0.0;
};
