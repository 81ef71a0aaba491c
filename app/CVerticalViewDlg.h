#pragma once
// The vertical profile of the active flight plan, from the main dialog's
// Vertical Plan button: the waypoints' target altitudes as a stepped line,
// the predicted altitudes as a grey line, the constraint boxes, and under
// each waypoint its name, speed, predicted fuel and leg distance. The plan is
// read anew at every paint; the dialog's own scroll bar moves along it.
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/Dialog.h"

class CDualFmc;
class CWayPoint;

namespace gdi {
class DeviceContext;
}

// What the main dialog hands the profile view.
struct VerticalViewData
{
    CDualFmc* dualFmc = nullptr;
    int waypointCount = 0; // of the active flight plan
};

class CVerticalViewDlg : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 103;
    static constexpr int kMaxWaypoints = 200;
    static constexpr int kPixelsPerScrollStep = 100;
    static constexpr int kScrollMax = 100;

    enum ControlId
    {
        IdProfileBox = 1105,
        IdWaypointsBox = 1106,
    };

    explicit CVerticalViewDlg(ui::Dialog* parent = nullptr);
    ~CVerticalViewDlg() override;

    // Copies the data; the pens are made on the first call.
    void SetData(const VerticalViewData& data);

    bool OnInitDialog() override;
    void OnPaint() override;
    void OnHScroll(ui::ScrollCode code, int position) override;
    void OnLButtonDblClk(ui::Point) override {}
    void OnLButtonUp(ui::Point) override {}

    // What the last paint laid out, for tests.
    int GetOffset() const { return m_offset; }
    int GetBaseLine() const { return m_baseLine; }
    int GetLabelRow() const { return m_labelRow; }
    int GetPixelsPerThousandFeet() const { return m_pixelsPerThousandFeet; }
    int GetPixelsPerWaypoint() const { return m_pixelsPerWaypoint; }
    ui::Point GetTargetPoint(int i) const { return m_targetPoints[i]; }
    ui::Point GetPredictedPoint(int i) const { return m_predictedPoints[i]; }
    double GetLegDistance(int i) const { return m_legDistances[i]; } // m, shown as "DIST:"

private:
    int X(int i) const { return i * m_pixelsPerWaypoint - m_offset; }
    int Y(double altitudeFt) const;
    void DrawProfile(gdi::DeviceContext& dc);
    void DrawSpeed(gdi::DeviceContext& dc, int x, const CWayPoint& w);
    void DrawFuel(gdi::DeviceContext& dc, int x, const CWayPoint& w);
    void DrawDistance(gdi::DeviceContext& dc, int x, int i);
    void DrawVerticalSpeed(gdi::DeviceContext& dc, int x, int i, const CWayPoint& w);
    void DrawPredictedAltitude(gdi::DeviceContext& dc, int x, int i, const CWayPoint& w);
    void DrawConstraint(gdi::DeviceContext& dc, int x, const CWayPoint& w);

    VerticalViewData m_data;
    bool m_pensMade = false;
    gdi::Pen m_blackPen;
    gdi::Pen m_bluePen;
    gdi::Pen m_amberPen;
    gdi::Pen m_magentaPen;
    gdi::Pen m_greyPen;
    gdi::Pen m_wideBluePen;
    gdi::Font m_font;

    int m_scrollPos = 0;
    int m_offset = 0; // pixels, scroll position x 100
    ui::Rect m_profile;
    int m_baseLine = 0;
    int m_labelRow = 0;
    int m_pixelsPerThousandFeet = 0;
    int m_pixelsPerWaypoint = 0;
    ui::Point m_targetPoints[kMaxWaypoints];
    ui::Point m_predictedPoints[kMaxWaypoints];
    double m_legDistances[kMaxWaypoints] = {};
    bool m_constantMach[kMaxWaypoints] = {};
};
