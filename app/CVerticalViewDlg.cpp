/*
 * Lays out and draws a scrollable side view of the flight plan. SetData supplies the plan's source
 * and makes the pens; each OnPaint works out base line and scales from the profile box and hands
 * over to DrawProfile. That reads the waypoints one by one into per-waypoint arrays, writing the
 * labels as it goes, then draws the target and predicted lines from the arrays. The label helpers
 * rely on the scales and on array entries filled earlier in the same paint. Scrolling changes only
 * the offset that X subtracts, then asks for a new paint.
 */
#include "app/CVerticalViewDlg.h"

#include "core/TextFunctions.h"
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CDualFmc.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"

#include <algorithm>

namespace {

using ui::ControlKind;

// The profile area at the top-left corner, ten waypoints across and 40000 ft
// high; the waypoints' label rows under it.
const ui::ControlTemplate kControls[] = {
    {CVerticalViewDlg::IdProfileBox, ControlKind::GroupBox, "", 0, 0, 667, 246},
    {CVerticalViewDlg::IdWaypointsBox, ControlKind::GroupBox, "Waypoints:", 0, 246, 667, 54},
};

const ui::DialogTemplate kTemplate = {
    CVerticalViewDlg::kTemplateId,     "View Vertical Profile", 0, 0, 667, 300, kControls,
    ui::Centred | ui::HorizontalScroll};

// Pixel distances from the bottom of the profile box. For a box 246 high the base line (0 ft) lies
// at 206 and the waypoint names at 271, below the box.
constexpr int kBaseLineAboveBottom = 40;
constexpr int kLabelRowBelowBottom = 25;
constexpr int kThousandsOfFeetHigh = 40;
constexpr int kWaypointsAcross = 10;
constexpr int kMarkHalfWidth = 50;
constexpr int kBoxWidth = 50;
constexpr int kBoxHalfHeight = 10;

// Level segments within a climb count as climbing, so their labels go on the same side of the
// line.
bool IsClimbing(int phase)
{
    return phase == POF_CLIMB || phase == POF_CLIMB_LEVEL;
}

bool IsDescending(int phase)
{
    return phase == POF_DESCENT || phase == POF_DESCENT_LEVEL;
}

} // namespace

CVerticalViewDlg::CVerticalViewDlg(ui::Dialog* parent) : ui::Dialog(kTemplate, parent) {}

CVerticalViewDlg::~CVerticalViewDlg() = default;

// The copy holds only a pointer to the FMC, which must therefore stay alive for as long as the
// dialog can paint.
void CVerticalViewDlg::SetData(const VerticalViewData& data)
{
    m_data = data;
    if (m_pensMade)
        return;
    m_blackPen.CreatePen(gdi::PenStyle::Solid, 1, gdi::Rgb(0, 0, 0));
    m_bluePen.CreatePen(gdi::PenStyle::Solid, 1, gdi::Rgb(0, 0, 255));
    m_amberPen.CreatePen(gdi::PenStyle::Solid, 1, gdi::Rgb(251, 141, 45));
    m_magentaPen.CreatePen(gdi::PenStyle::Solid, 1, gdi::Rgb(211, 14, 211));
    m_greyPen.CreatePen(gdi::PenStyle::Solid, 1, gdi::Rgb(110, 110, 110));
    m_wideBluePen.CreatePen(gdi::PenStyle::Solid, 3, gdi::Rgb(0, 0, 255));
    m_pensMade = true;
}

// Scroll position and pixel offset are reset together, because the offset must stay the position
// times kPixelsPerScrollStep.
bool CVerticalViewDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    m_scrollPos = 0;
    m_offset = 0;
    SetScrollRange(0, kScrollMax);
    SetScrollPos(0);
    return true;
}

void CVerticalViewDlg::OnHScroll(ui::ScrollCode code, int position)
{
    const int minimum = GetScrollMin();
    const int maximum = GetScrollMax();
    switch (code) {
    case ui::ScrollCode::LineLeft:
        m_scrollPos = std::max(m_scrollPos - 1, minimum);
        break;
    case ui::ScrollCode::LineRight:
        m_scrollPos = std::min(m_scrollPos + 1, maximum);
        break;
    case ui::ScrollCode::ThumbPosition:
    case ui::ScrollCode::ThumbTrack:
        m_scrollPos = position;
        break;
    // Other scroll codes keep the position; the view is still repainted.
    default:
        break;
    }
    // The bar keeps a position within its range.
    SetScrollPos(m_scrollPos);
    // A thumb position is taken above without a check, so the value is read back from the bar
    // before the offset is derived from it.
    m_scrollPos = GetScrollPos();
    // At position 3 the offset is 300; with 66 pixels per waypoint, waypoint 5 then lies at 330 -
    // 300 = 30.
    m_offset = m_scrollPos * kPixelsPerScrollStep;
    Invalidate();
    UpdateWindow();
}

int CVerticalViewDlg::Y(double altitudeFt) const
{
    return m_baseLine - static_cast<int>(altitudeFt * m_pixelsPerThousandFeet / 1000.0);
}

void CVerticalViewDlg::OnPaint()
{
    gdi::Bitmap* picture = GetWindowBitmap();
    if (picture == nullptr)
        return;
    gdi::DeviceContext dc;
    dc.SelectObject(picture);
    // The whole face anew: texts under the profile area move with the scroll bar.
    const ui::Rect client = GetClientRect();
    gdi::Brush face;
    face.CreateSolidBrush(GetFaceColour());
    dc.FillRect({client.left, client.top, client.right, client.bottom}, &face);

    // Without an FMC or waypoints the paint ends with the cleared face.
    if (m_data.dualFmc != nullptr && m_data.waypointCount > 0) {
        // The box's own rectangle: it lies at the dialog's top-left corner.
        const ui::Rect box = GetControlRect(IdProfileBox);
        m_profile = {0, 0, box.Width(), box.Height()};
        m_baseLine = m_profile.bottom - kBaseLineAboveBottom;
        m_labelRow = m_profile.bottom + kLabelRowBelowBottom;
        // Whole-pixel scales: 206 / 40 gives 5 and 667 / 10 gives 66, the remainders being
        // dropped. Both must be set before DrawProfile, since X and Y use them.
        m_pixelsPerThousandFeet = (m_baseLine - m_profile.top) / kThousandsOfFeetHigh;
        m_pixelsPerWaypoint = (m_profile.right - m_profile.left) / kWaypointsAcross;
        gdi::Brush white;
        white.CreateSolidBrush(gdi::Rgb(255, 255, 255));
        dc.FillRect({m_profile.left, m_profile.top, m_profile.right, m_profile.bottom}, &white);
        DrawProfile(dc);
    }
    // The bitmap belongs to the window, so it is released from the local context before that goes.
    dc.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
}

void CVerticalViewDlg::DrawProfile(gdi::DeviceContext& dc)
{
    if (!m_font.IsCreated())
        m_font.CreatePointFont(40, "Courier");
    gdi::Font* oldFont = dc.SelectObject(&m_font);
    dc.SetTextColor(gdi::Rgb(0, 0, 0));
    gdi::Pen* oldPen = dc.SelectObject(&m_blackPen);

    // The cap keeps the index inside the fixed arrays.
    const int count = std::min(m_data.waypointCount, kMaxWaypoints);
    char text[64];
    for (int i = 0; i < count; ++i) {
        const int x = X(i);
        // The FMC hands out one waypoint at a time: everything of it is read here.
        CWayPoint* w = m_data.dualFmc->GetActiveWayPoint(i);
        // A missing waypoint is put on the base line with no distance, so no values from an
        // earlier paint remain in its entries.
        if (w == nullptr) {
            m_targetPoints[i] = {x, m_baseLine};
            m_predictedPoints[i] = {x, m_baseLine};
            m_legDistances[i] = 0.0;
            m_constantMach[i] = false;
            continue;
        }
        m_legDistances[i] = w->GetDistanceToNext();
        dc.TextOut(x, m_labelRow, w->GetName());
        m_constantMach[i] = w->IsConstantMach();
        const double targetFt = w->GetTgtAlt() * Units::kFeetPerMetreLegacy;
        m_targetPoints[i] = {x, Y(targetFt)};
        const double predictedFt = w->GetEstimatedAlt() * Units::kFeetPerMetreLegacy;
        m_predictedPoints[i] = {x, Y(predictedFt)};
        if (w->GetTgtAlt() > 0.0) {
            // With an altitude constraint, DrawConstraint writes the figure in its box instead.
            if (!w->HasAltConstraint()) {
                BoundedFormat(text, sizeof text, "%d", static_cast<int>(targetFt));
                dc.TextOut(x + 5, m_targetPoints[i].y - 5, text);
            }
            // These helpers read the predicted point and leg distance stored above, so they must
            // come after those assignments.
            DrawVerticalSpeed(dc, x, i, *w);
            DrawPredictedAltitude(dc, x, i, *w);
            DrawConstraint(dc, x, *w);
            DrawSpeed(dc, x, *w);
            DrawFuel(dc, x, *w);
            DrawDistance(dc, x, i);
        }
        if (w->GetType() == CLB_ACCELL_WAYPOINT || w->GetType() == DES_DECCEL_WAYPOINT) {
            dc.SelectObject(&m_magentaPen);
            dc.MoveTo(x - kMarkHalfWidth, m_predictedPoints[i].y);
            dc.LineTo(x + kMarkHalfWidth, m_predictedPoints[i].y);
        }
    }

    // The targets as steps: level from the waypoint before, then up or down to the next.
    if (count > 0)
        dc.MoveTo(m_targetPoints[0].x, m_targetPoints[0].y);
    // Each pass reads both neighbours, hence the bounds. With offset 0 and targets of 10000 ft at
    // waypoint 1 and 20000 ft at waypoint 2, it draws from (66,156) back to (0,156), then from
    // (66,156) up to (66,106).
    for (int i = 1; i < count - 1; ++i) {
        dc.SelectObject(m_constantMach[i] ? &m_wideBluePen : &m_bluePen);
        const ui::Point p = m_targetPoints[i];
        dc.MoveTo(p.x, p.y);
        dc.LineTo(X(i - 1), p.y);
        dc.MoveTo(p.x, p.y);
        dc.LineTo(p.x, m_targetPoints[i + 1].y);
    }

    // The step loop left the current position elsewhere, so the line starts again from the first
    // predicted point.
    dc.SelectObject(&m_greyPen);
    if (count > 0)
        dc.MoveTo(m_predictedPoints[0].x, m_predictedPoints[0].y);
    for (int i = 1; i < count; ++i)
        dc.LineTo(m_predictedPoints[i].x, m_predictedPoints[i].y);

    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

void CVerticalViewDlg::DrawSpeed(gdi::DeviceContext& dc, int x, const CWayPoint& w)
{
    const double speed = w.GetTgtIasSpd();
    const double v = speed * Units::kKnotsPerMpsLegacy;
    char text[64];
    if (speed > 1.0)
        BoundedFormat(text, sizeof text, "IAS: %7.2f", v);
    else
        BoundedFormat(text, sizeof text, "Mach: %7.4f", v);
    dc.TextOut(x, m_labelRow + 12, text);
}

// Shown in thousands, rounded to a whole number: 45600 appears as 46.
void CVerticalViewDlg::DrawFuel(gdi::DeviceContext& dc, int x, const CWayPoint& w)
{
    char text[64];
    BoundedFormat(text, sizeof text, "FOB :%4.0f", w.GetFuelOnBoard() / 1000.0);
    dc.TextOut(x, m_labelRow + 25, text);
}

// The conversion to nautical miles cuts off the fraction: 18000 m, about 9.7 nm, shows as 9.
void CVerticalViewDlg::DrawDistance(gdi::DeviceContext& dc, int x, int i)
{
    char text[64];
    BoundedFormat(text, sizeof text, "DIST: %5d nm",
                  static_cast<int>(m_legDistances[i] * Units::kNmPerMetreLegacy));
    dc.TextOut(x, m_labelRow + 40, text);
}

// Converts m/s to whole ft/min, 10 m/s being about 1968; a result that truncates to 0 is not
// shown. Climb labels go below the predicted point and descent labels above it; other phases get
// none.
void CVerticalViewDlg::DrawVerticalSpeed(gdi::DeviceContext& dc, int x, int i, const CWayPoint& w)
{
    const int feetPerMinute = static_cast<int>(w.GetVerticalSpeed() * Units::kFeetPerMetreLegacy * 60.0);
    if (feetPerMinute == 0)
        return;
    char text[64];
    BoundedFormat(text, sizeof text, "%+4d ft/min", feetPerMinute);
    const int y = m_predictedPoints[i].y;
    if (IsClimbing(w.GetPhase()))
        dc.TextOut(x, y + 40, text);
    else if (IsDescending(w.GetPhase()))
        dc.TextOut(x, y - 20, text);
}

// The offsets interlock with DrawVerticalSpeed: altitude at +20 and speed at +40 in climb, -40 and
// -20 in descent, so the altitude is the upper of the two in both cases.
void CVerticalViewDlg::DrawPredictedAltitude(gdi::DeviceContext& dc, int x, int i, const CWayPoint& w)
{
    const int feet = static_cast<int>(w.GetEstimatedAlt() * Units::kFeetPerMetreLegacy);
    if (feet <= 9)
        return;
    char text[64];
    BoundedFormat(text, sizeof text, "%+4d ft", feet);
    const int y = m_predictedPoints[i].y;
    if (IsClimbing(w.GetPhase()))
        dc.TextOut(x, y + 20, text);
    else if (IsDescending(w.GetPhase()))
        dc.TextOut(x, y - 40, text);
}

// Constraints that also carry a speed share the word of their altitude-only form. Kinds not listed
// return before anything is drawn or a pen selected.
void CVerticalViewDlg::DrawConstraint(gdi::DeviceContext& dc, int x, const CWayPoint& w)
{
    const char* word = nullptr;
    gdi::Pen* pen = &m_magentaPen;
    switch (w.GetConstraint()) {
    case ABOVE_ALT:
    case SPD_ABOVE_ALT:
        word = "ABOVE";
        break;
    case AT_ALT:
    case SPD_AT_ALT:
        word = "AT";
        break;
    case BELOW_ALT:
    case SPD_BELOW_ALT:
        word = "BELOW";
        break;
    case CSTR_UNABLE:
        word = "UNABLE";
        pen = &m_amberPen;
        break;
    case CSTR_IGNORE:
        word = "IGNORED";
        pen = &m_amberPen;
        break;
    default:
        return;
    }
    const double constraintFt = w.GetAltConstraint() * Units::kFeetPerMetreLegacy;
    const int yc = Y(constraintFt);
    // This pen stays selected on return; DrawProfile selects its own before each line it draws.
    dc.SelectObject(pen);
    dc.Rectangle({x, yc - kBoxHalfHeight, x + kBoxWidth, yc + kBoxHalfHeight});
    dc.TextOut(x, yc - 30, word);
    char text[64];
    BoundedFormat(text, sizeof text, "%d", static_cast<int>(constraintFt));
    dc.TextOut(x + 5, yc - 10, text);
}
