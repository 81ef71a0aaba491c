// The vertical profile view, opened from the main dialog's Vertical Plan
// button on a scripted flight plan: its layout, the picture it paints
// (compared with a committed reference), its scroll bar's steps, and the
// edge cases of empty plans, unset targets and long plans.
#include "app/CVerticalViewDlg.h"
#include "app/CZidozizDlg.h"
#include "app/tests/MainDialogFixture.h"
#include "app/tests/TrainerPlace.h"
#include "testsupport/PictureCheck.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/tests/PlaceRecord.h"
#include "fmc/CDualFmc.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using V = CVerticalViewDlg;

constexpr double kFpm = Units::kFootLegacy / 60.0; // metres per second per foot a minute

// One waypoint in the units of a flight plan: feet, knots, nautical miles and feet a minute.
// PlacePlan converts them to the units that the waypoints keep. A speed of 0 means that no target
// speed is set, and a target altitude of 0 counts as no target for the view.
struct PlanPoint
{
    const char* ident;
    int type;
    int phase;
    double targetFt;
    double predictedFt;
    int constraint;
    double constraintFt;
    double tasKnots;
    double fuelKg;
    double legNm;
    double verticalFpm;
    bool constantMach;
};

// A flight from Manchester to Dublin's approach, as the FMC would predict it.
const PlanPoint kFlight[] = {
    {"EGCC", FIRST_WAYPOINT, POF_TAKEOFF, 0, 0, NO_CSTR, 0, 0, 62000, 6, 0, false},
    {"MCR1", SID_WAYPOINT, POF_CLIMB, 4000, 3400, ABOVE_ALT, 3000, 190, 61500, 9, 2800, false},
    {"(SPD)", CLB_ACCELL_WAYPOINT, POF_CLIMB, 10000, 10000, NO_CSTR, 0, 250, 61100, 14, 2400, false},
    {"POL", STANDARD_WAYPOINT, POF_CLIMB, 15000, 14200, AT_ALT, 15000, 290, 60700, 22, 2100, false},
    {"WAL", STANDARD_WAYPOINT, POF_CLIMB_LEVEL, 26000, 24800, NO_CSTR, 0, 300, 60100, 31, 1500, false},
    {"(T/C)", TOC_WAYPOINT, POF_CRUISE, 35000, 35000, NO_CSTR, 0, 470, 59400, 48, 0, true},
    {"LIFFY", STANDARD_WAYPOINT, POF_CRUISE, 35000, 35000, NO_CSTR, 0, 470, 58300, 37, 0, true},
    {"(T/D)", TOD_WAYPOINT, POF_DESCENT, 35000, 35000, NO_CSTR, 0, 460, 57600, 30, -2200, true},
    {"BOYNE", STAR_WAYPOINT, POF_DESCENT, 21000, 23000, BELOW_ALT, 22000, 300, 57300, 21, -2400, false},
    {"(DECEL)", DES_DECCEL_WAYPOINT, POF_DESCENT, 10000, 10000, NO_CSTR, 0, 250, 57100, 12, -1800, false},
    {"LAPMO", STAR_WAYPOINT, POF_DESCENT_LEVEL, 5000, 5000, CSTR_UNABLE, 4000, 210, 56900, 8, -900, false},
    {"ROTEV", STAR_WAYPOINT, POF_DESCENT_LEVEL, 3000, 3000, CSTR_IGNORE, 3000, 180, 56800, 6, -700, false},
    {"EIDW", END_RWY_WAYPOINT, POF_APPROACH, 0, 0, NO_CSTR, 0, 0, 56700, 0, 0, false},
};

// Sets up a plan in the FMC and opens the view through the main dialog, both of which come from
// the base fixture. PlacePlan has to run before RunView, as the view paints the plan it finds;
// leaving it out gives the empty plan.
class VerticalViewTest : public MainDialogFixture
{
protected:
    VerticalViewTest() : MainDialogFixture("zz-mainapp-vertical") {}

    // Lays the points into the active plan with the predictions set on each waypoint.
    void PlacePlan(const PlanPoint* points, int count)
    {
        CRouteManager& route = fmc->GetRouteManager(0);
        for (int i = 0; i < count; ++i) {
            const PlanPoint& p = points[i];
            // Each point lies 0.01 degrees north and 0.3 degrees west of the one before.
            // PlaceRecord must return the index asked for, because the second loop finds the
            // waypoints again by that index. The ASSERT macros return from the function, so it has
            // to stay void.
            ASSERT_EQ(PlaceRecord(route, i, PositionPoint(p.ident, p.type, 53.3 + 0.01 * i, -2.3 - 0.3 * i)),
                      i);
        }
        for (int i = 0; i < count; ++i) {
            const PlanPoint& p = points[i];
            CWayPoint* w = route.GetWayPoint(i);
            ASSERT_NE(w, nullptr);
            w->SetType(p.type);
            w->SetPhase(p.phase);
            w->SetTgtAlt(p.targetFt * Units::kFootLegacy);
            w->SetEstimatedAlt(p.predictedFt * Units::kFootLegacy);
            // Both estimates get the same altitude, so the picture does not depend on which of
            // them the view reads.
            w->SetDecelEstimatedAlt(p.predictedFt * Units::kFootLegacy);
            w->SetConstraint(p.constraint);
            // Stored even for NO_CSTR, which lets a test give an altitude without a constraint.
            w->SetAltConstraint(p.constraintFt * Units::kFootLegacy);
            // The speed is left untouched rather than set to 0, so the first and last points of
            // the flight have no target speed.
            if (p.tasKnots > 0)
                w->SetTgtVtas(p.tasKnots / Units::kKnotsPerMpsLegacy);
            if (p.constantMach)
                w->SetConstantMach(0.82);
            w->SetFuelOnBoard(p.fuelKg);
            w->SetDistanceToNext(p.legNm * Units::kNm);
            w->SetVerticalSpeed(p.verticalFpm * kFpm);
        }
        // Confirms that the plan holds these points and no others before a view is opened on it.
        ASSERT_EQ(fmc->GetActiveWaypointCount(), count);
    }

    // Presses Vertical Plan and runs the script on the profile view.
    void RunView(const std::function<void(V&)>& script)
    {
        // The script takes the user's place: it runs once the button has opened the modal dialog,
        // and its return value closes the dialog as Cancel would. It holds references to local
        // objects, so it is cleared before this method returns.
        ui::ModalScript::Set([&](ui::Dialog& d) {
            ui::Application::PumpMessages(); // shown and exposed, as in the modal loop
            // The cast itself is unchecked; the template number compared below tells which dialog
            // ran.
            script(static_cast<V&>(d));
            return ui::IdCancel;
        });
        EXPECT_TRUE(dlg->ClickControl(CZidozizDlg::IdVerticalPlan));
        ui::ModalScript::Clear();
        // The runs are read after Clear, so Clear has to remove the script and keep this list.
        // Exactly one run means that the button opened a single dialog.
        ASSERT_EQ(ui::ModalScript::Runs().size(), 1u);
        EXPECT_EQ(ui::ModalScript::Runs()[0].templateId, V::kTemplateId);
    }

    // Copies the picture row by row without gaps, so pixel (x, y) is at y * width + x. Being a
    // copy, it can be compared with the window after a later repaint.
    static std::vector<std::uint32_t> Pixels(V& view)
    {
        const ui::PixelBuffer p = view.GetWindowPixels();
        std::vector<std::uint32_t> all;
        for (int y = 0; y < p.height; ++y)
            all.insert(all.end(), p.Row(y), p.Row(y) + p.width);
        return all;
    }
};

TEST_F(VerticalViewTest, the_profile_of_a_flight_plan_matches_its_reference_picture)
{
    PlacePlan(kFlight, static_cast<int>(std::size(kFlight)));
    RunView([](V& view) {
        EXPECT_EQ(view.GetWindowText(), "View Vertical Profile");
        EXPECT_EQ(view.GetControlText(V::IdWaypointsBox), "Waypoints:");
        // The scale checked below follows from this height of 400, so a change of the layout moves
        // every expected coordinate.
        const ui::Rect box = view.GetControlRect(V::IdProfileBox);
        EXPECT_EQ(box.left, 0);
        EXPECT_EQ(box.top, 0);
        EXPECT_EQ(box.Height(), 400);
        EXPECT_GE(view.GetControlRect(V::IdWaypointsBox).top, box.bottom);
        view.OnPaint();
        // 400 pixels high: the base line 360 down, 9 pixels per 1000 ft, 100 pixels per waypoint.
        EXPECT_EQ(view.GetBaseLine(), 360);
        EXPECT_EQ(view.GetLabelRow(), 425);
        EXPECT_EQ(view.GetPixelsPerThousandFeet(), 9);
        EXPECT_EQ(view.GetPixelsPerWaypoint(), 100);
        EXPECT_EQ(view.GetTargetPoint(2).y, 360 - 90);  // 10000 ft
        EXPECT_EQ(view.GetTargetPoint(6).y, 360 - 315); // 35000 ft
        // 3400 ft at 9 pixels per 1000 ft is 30.6, which is cut to 30 and not rounded to 31.
        EXPECT_EQ(view.GetPredictedPoint(1).y, 360 - 30);
        EXPECT_EQ(view.GetTargetPoint(0).y, 360);
        gdi::DeviceContext dc;
        dc.SelectObject(view.GetWindowBitmap());
        ExpectMatchesReferenceFile(*view.GetWindowBitmap(), dc,
                                   ZZ_SOURCE_DIR
                                   "/app/tests/reference/vertical_profile_manchester_dublin.png",
                                   ZZ_BINARY_DIR "/test-output/app");
        // Takes the view's bitmap out of dc before dc goes out of scope.
        dc.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
    });
}

TEST_F(VerticalViewTest, scrolling_moves_the_profile_by_100_pixels_a_step_within_0_to_100)
{
    PlacePlan(kFlight, static_cast<int>(std::size(kFlight)));
    RunView([](V& view) {
        // The range is counted in steps of one waypoint's width, 100 pixels, so the largest offset
        // is 100 * 100 = 10000 pixels.
        EXPECT_EQ(view.GetScrollMin(), 0);
        EXPECT_EQ(view.GetScrollMax(), 100);
        view.OnPaint();
        const std::vector<std::uint32_t> before = Pixels(view);
        const int width = view.GetWindowPixels().width;
        const int height = view.GetWindowPixels().height;

        // Line left at the start and the page actions change nothing.
        for (ui::ScrollCode code :
             {ui::ScrollCode::LineLeft, ui::ScrollCode::PageRight, ui::ScrollCode::PageLeft}) {
            ASSERT_TRUE(view.ScrollBarAction(code));
            EXPECT_EQ(view.GetScrollPos(), 0);
            EXPECT_EQ(view.GetOffset(), 0);
        }
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(view.ScrollBarAction(ui::ScrollCode::LineRight));
        EXPECT_EQ(view.GetScrollPos(), 3);
        EXPECT_EQ(view.GetOffset(), 300);
        // The scroll action repainted: every waypoint 300 pixels to the left.
        EXPECT_EQ(view.GetTargetPoint(5).x, 200);
        EXPECT_EQ(view.GetTargetPoint(2).x, -100);
        const std::vector<std::uint32_t> after = Pixels(view);
        int differing = 0;
        // Each column is compared with the one 300 pixels further right in the first picture. The
        // last 300 columns are left out, as that part of the profile was not visible before.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x + 300 < width; ++x)
                differing += after[y * width + x] != before[y * width + x + 300];
        EXPECT_EQ(differing, 0);
        // Without this, a blank picture would pass the comparison above, since shifting it changes
        // nothing.
        EXPECT_NE(after, before);

        ASSERT_TRUE(view.ScrollBarAction(ui::ScrollCode::LineLeft));
        EXPECT_EQ(view.GetOffset(), 200);
        ASSERT_TRUE(view.ScrollBarAction(ui::ScrollCode::ThumbTrack, 99));
        EXPECT_EQ(view.GetOffset(), 9900);
        // The first step goes from 99 to 100 and the second stays there; the action still returns
        // true at the end of the range.
        ASSERT_TRUE(view.ScrollBarAction(ui::ScrollCode::LineRight));
        ASSERT_TRUE(view.ScrollBarAction(ui::ScrollCode::LineRight));
        EXPECT_EQ(view.GetScrollPos(), 100);
        EXPECT_EQ(view.GetOffset(), 10000);
        // A thumb position past the end is limited to 100 instead of being refused.
        ASSERT_TRUE(view.ScrollBarAction(ui::ScrollCode::ThumbTrack, 250));
        EXPECT_EQ(view.GetOffset(), 10000);
        ASSERT_TRUE(view.ScrollBarAction(ui::ScrollCode::ThumbPosition, 0));
        EXPECT_EQ(view.GetOffset(), 0);
        // Back at 0 the whole picture equals the first one, so the scrolling has left no traces
        // behind.
        EXPECT_EQ(Pixels(view), before);
    });
}

TEST_F(VerticalViewTest, an_empty_plan_paints_nothing_but_the_dialogs_face)
{
    RunView([](V& view) {
        view.OnPaint();
        const ui::Colour face = view.GetFaceColour();
        int other = 0;
        // Any pixel that differs from the face colour counts, whatever its colour, so a base line
        // or a label would be noticed too.
        for (std::uint32_t pixel : Pixels(view))
            other += pixel != ui::PixelOf(face);
        EXPECT_EQ(other, 0);
    });
}

// Ink of a colour in a rectangle of the window's picture.
int Ink(V& view, const ui::Rect& r, ui::Colour colour)
{
    // Counts exact matches only, so a blended shade is not ink. The right and bottom edges are
    // exclusive, and the rectangle is clipped to the window, where a part outside adds nothing.
    const ui::PixelBuffer p = view.GetWindowPixels();
    int n = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, p.height); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, p.width); ++x)
            n += p.Row(y)[x] == ui::PixelOf(colour);
    return n;
}

TEST_F(VerticalViewTest, a_waypoint_without_target_shows_only_its_name_and_no_constraint_draws_no_box)
{
    // AAA has a constraint but no target, BBB a constraint altitude of 10000 ft but no constraint
    // type, and CCC has both. Only CCC may therefore show a box.
    const PlanPoint plan[] = {
        {"AAA", STANDARD_WAYPOINT, POF_CLIMB, 0, 12000, ABOVE_ALT, 10000, 250, 50000, 20, 2000, false},
        {"BBB", STANDARD_WAYPOINT, POF_CLIMB, 20000, 20000, NO_CSTR, 10000, 250, 50000, 20, 2000, false},
        {"CCC", STANDARD_WAYPOINT, POF_CLIMB, 20000, 20000, ABOVE_ALT, 10000, 250, 50000, 20, 2000, false},
    };
    PlacePlan(plan, 3);
    RunView([](V& view) {
        view.OnPaint();
        const ui::Colour black = ui::MakeColour(0, 0, 0);
        const ui::Colour magenta = ui::MakeColour(211, 14, 211);
        // AAA: its name in the label row, nothing under it and no box above.
        EXPECT_GT(Ink(view, {0, 425, 90, 437}, black), 0);
        EXPECT_EQ(Ink(view, {0, 437, 90, 500}, black), 0);
        EXPECT_EQ(Ink(view, {0, 0, 90, 400}, magenta), 0);
        // The rectangle ends short of the base line at 360 and of the next waypoint's column at
        // 100, so neither adds ink to it.
        EXPECT_EQ(Ink(view, {0, 0, 98, 355}, black), 0);
        // BBB (type 5, no constraint): the texts, no box; CCC: the ABOVE box at 10000 ft.
        EXPECT_GT(Ink(view, {100, 437, 190, 490}, black), 0);
        EXPECT_EQ(Ink(view, {100, 0, 199, 400}, magenta), 0);
        // 10000 ft is 90 pixels above the base line, so the box is looked for in rows 260 to 279
        // of the third column, which starts at x = 200.
        EXPECT_GT(Ink(view, {200, 360 - 90 - 10, 251, 360 - 90 + 10}, magenta), 0);
    });
}

// The view keeps 200 waypoints' points: a longer plan paints its first 200
// (the sanitizers see any write past them); the scroll bar reaches waypoint 100.
TEST_F(VerticalViewTest, a_plan_of_more_than_200_waypoints_paints_its_first_200)
{
    std::vector<PlanPoint> plan;
    for (int i = 0; i < 205; ++i)
        plan.push_back(
            {"WPT", STANDARD_WAYPOINT, POF_CRUISE, 30000, 30000, NO_CSTR, 0, 450, 40000, 10, 0, false});
    // PlacePlan also checks that the plan really holds all 205 points, so the limit of 200 belongs
    // to the view and not to the plan.
    PlacePlan(plan.data(), static_cast<int>(plan.size()));
    RunView([](V& view) {
        ASSERT_TRUE(view.ScrollBarAction(ui::ScrollCode::ThumbTrack, 100));
        // Waypoint 199, the last one kept, is at 199 * 100 = 19900 pixels less the offset of
        // 10000. Its height is 30 * 9 = 270 pixels above the base line.
        EXPECT_EQ(view.GetTargetPoint(199).x, 19900 - 10000);
        EXPECT_EQ(view.GetTargetPoint(199).y, 360 - 270);
        EXPECT_EQ(view.GetTargetPoint(100).x, 0);
        const ui::Colour grey = ui::MakeColour(110, 110, 110);
        // The rectangle spans columns 0 to 1000, so 1001 grey pixels are as many as one unbroken
        // horizontal line, one pixel high, would give.
        EXPECT_EQ(Ink(view, {0, 0, 1001, 400}, grey), 1001);
    });
}

} // namespace
