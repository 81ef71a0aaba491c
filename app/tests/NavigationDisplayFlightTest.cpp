// The navigation display in the running trainer, on the real FMC's company route: the ND logic's
// block from the IRS and air data, the EFIS knobs and option pushbuttons clicked on the panel,
// the flight plan on the ARC page moving down the display as the aircraft flies toward its TO
// waypoint, and a DIR TO flown in ROSE VOR whose leg just flown starts at the aircraft.
#include "app/tests/TrainerFlightFixture.h"
#include "app/testsupport/FlightPhases.h"
#include "core/Units.h"

#include "displays/DisplayArch.h"
#include "displays/DisplayBaseHsi.h"
#include "displays/DisplayMap.h"

#include <cmath>
#include <cstring>

namespace {

class NavigationDisplayFlight : public TrainerFlight
{
protected:
    // Mode knob positions.
    static constexpr int kNavPosition = 0, kArcPosition = 1, kVorPosition = 7;
    // Range knob position of 40 NM in ARC (20 NM in the ROSE modes).
    static constexpr int kArc40Position = 0;
    static constexpr double kFl110 = 11000.0 * Units::kFoot; // m

    const CNavPanel& Efis() const { return dlg->Probe().GetCockpitManager().GetEfisPanel(); }
    const NdOutputBlock& Block() const { return r->displayOutputs.nd[0]; }
    NavDisplay& Nd() { return const_cast<NavDisplay&>(dlg->Probe().GetDisplayManager().GetNd(0)); }
    DisplayMap& ArcMap()
    {
        auto* arc = dynamic_cast<DisplayArch*>(Nd().PageOfMode(NdOutputBlock::kArc));
        EXPECT_NE(arc, nullptr);
        return arc->GetMap();
    }

    void ClickKnob(const KnobClass& knob, int position) { ASSERT_NO_FATAL_FAILURE(TurnSelector(knob, position)); }

    // Frames with the window painted after each, as the real-time loop does.
    void PaintFrames(int frames)
    {
        for (int n = 0; n < frames; ++n) {
            followers.Follow(*r);
            RunToStep(Step() + kStepsPerFrame);
            dlg->OnPaint();
        }
    }

    static std::string Ident(const MapObjectRecord& object)
    {
        return std::string(object.ident, strnlen(object.ident, sizeof object.ident));
    }

    // The list index of the first object from start on that is a flight-plan waypoint with a
    // position (no pseudo waypoint, no discontinuity); 0 when there is none.
    static int NextWaypoint(int start, MapObjectRecord& object)
    {
        for (int i = start; i < DisplayBaseHsi::GetObjectCount(); ++i) {
            if (DisplayBaseHsi::GetObjectAt(i, object) && object.ident[0] != '(' && object.ident[0] != '\0' &&
                std::fabs(object.latitude) > 1e-3 && object.typeCode < 35) {
                return i;
            }
        }
        return 0;
    }

    // The map object of the list index on the ARC page's map of the last paint.
    bool ObjectPixel(int index, MapObjectRecord& object, gdi::Point& p)
    {
        return DisplayBaseHsi::GetObjectAt(index, object) != 0 &&
               ArcMap().ProjectPoint(object.latitude, object.longitude, p);
    }

    // The ARC flight's phases in their order; each names itself with Phase().
    void FlyArcAndDirTo()
    {
        FlyPhases(*this, {&NavigationDisplayFlight::TowardTheFirstWaypoint,
                          &NavigationDisplayFlight::TheRouteAheadOnArc,
                          &NavigationDisplayFlight::DirToOnRoseVor, &NavigationDisplayFlight::BackOnArc});
    }

    void TowardTheFirstWaypoint()
    {
        // FL110: clear of the climb speed-limit level, so that no (LIM) point lies on the legs flown
        // (within 100 m of that level it is put where the climb passes it, at the aircraft).
        Phase("12 NM before the first waypoint of the plan at FL110, 245 kt toward it; the ND logic's block");
        const AircraftStateArea& a = r->aircraftState;
        ClickKnob(Efis().GetModeKnob(), kArcPosition);
        PaintFrames(NavDisplay::kModeChangeFrames + 5);
        MapObjectRecord fromObject{}, toObject{};
        const int toIndex = NextWaypoint(1, toObject);
        ASSERT_GT(toIndex, 0);
        ASSERT_TRUE(DisplayBaseHsi::GetObjectAt(0, fromObject));
        const GeoPoint from{fromObject.longitude, fromObject.latitude};
        const GeoPoint to{toObject.longitude, toObject.latitude};
        const double course = InitialCourse(from, to) * 180.0 / M_PI;
        GeoPoint start{};
        ASSERT_TRUE(DestinationPoint(to, ReciprocalCourse(course), 12.0 * Units::kNm, start));
        ASSERT_NO_FATAL_FAILURE(TrimmedReposition(kFl110, kTas250, start.latitude, start.longitude, course));
        dlg->OnGear();
        RunSeconds(10.0);
        std::printf("[ nd ] toward %s at %.0f m, heading %.1f\n", Ident(toObject).c_str(), a.altitude,
                    a.headingDegrees);

        // The ND logic's block: the IRS position, heading, ground speed, true airspeed and a calm
        // wind in still air.
        EXPECT_NEAR(Block().latitude, a.latitudeDegrees, 0.01);
        EXPECT_NEAR(Block().longitude, a.longitudeDegrees, 0.01);
        EXPECT_NEAR(Block().presentLatitude, a.latitudeDegrees, 0.01);
        EXPECT_NEAR(Block().presentLongitude, a.longitudeDegrees, 0.01);
        EXPECT_EQ(Block().headingInvalid, 0);
        // The ND's heading is magnetic: within the variation near London of the true heading.
        EXPECT_NEAR(std::remainder(Block().heading - a.headingDegrees, 360.0), 0.0, 3.0);
        EXPECT_NEAR(Block().trueAirspeed, a.trueAirspeed, 2.0);
        EXPECT_NEAR(Block().groundSpeed, a.trueAirspeed, 3.0);
        EXPECT_LT(Block().windSpeed, 5.0f);
    }

    void TheRouteAheadOnArc()
    {
        Phase("ARC at 40 NM with WPT: the plan drawn through its turns, the TO waypoint moving toward the "
              "aircraft");
        // ARC at 40 NM. The option pushbuttons show one layer at a time: ARPT lights its lamp, WPT
        // then takes its place.
        ClickKnob(Efis().GetRangeKnob(), kArc40Position);
        ClickPanel(Efis().GetButton(EfisControlBlock::kArpt));
        PaintFrames(5);
        ASSERT_EQ(Block().mode, NdOutputBlock::kArc);
        EXPECT_EQ(Block().range, 40);
        EXPECT_EQ(Block().showAirports, 1);
        EXPECT_EQ(r->mcduFms.efisLamps[0].arptLamp, 1);
        ClickPanel(Efis().GetButton(EfisControlBlock::kWpt));
        PaintFrames(5);
        EXPECT_EQ(Block().showAirports, 0);
        EXPECT_EQ(Block().showWaypoints, 1);
        EXPECT_EQ(r->mcduFms.efisLamps[0].arptLamp, 0);
        EXPECT_EQ(r->mcduFms.efisLamps[0].wptLamp, 1);
        EXPECT_EQ(Block().positionValid, 1);
        // The FMC offers a new list one object every two of its calls.
        PaintFrames(8 * 30);

        // The FMC's plan reached the map: FROM, TO and the points after it.
        ASSERT_GE(DisplayBaseHsi::GetObjectCount(), 6);
        // The legs and turns are drawn through each record's turn start, centre and end, which are
        // those of the turn at the next waypoint: on this westbound plan all of them lie near that
        // waypoint, none at 0N 0E.
        const auto placed = [](const MapObjectRecord& o) {
            return o.typeCode < 35 && o.typeCode != DISC_WAYPOINT && o.typeCode != END_OF_ROUTE_WAYPOINT;
        };
        for (int i = 0; i + 1 < DisplayBaseHsi::GetObjectCount(); ++i) {
            MapObjectRecord o{}, next{};
            if (!DisplayBaseHsi::GetObjectAt(i, o) || !DisplayBaseHsi::GetObjectAt(i + 1, next) ||
                !placed(o) || !placed(next))
                continue;
            const GeoPoint at{next.longitude, next.latitude};
            for (int k = 0; k < 3; ++k) {
                const GeoPoint p{o.turnPoints[2 * k], o.turnPoints[2 * k + 1]};
                if (k == 1 && p.latitude == -99.0f)
                    continue; // no turn
                EXPECT_LT(GreatCircleDistance(at, p), 100000.0)
                    << Ident(o) << " turn point " << k << " at " << p.latitude << " " << p.longitude << ", "
                    << Ident(next) << " at " << at.latitude << " " << at.longitude;
            }
        }
        MapObjectRecord object{};
        gdi::Point before;
        const int shownTo = NextWaypoint(1, object);
        ASSERT_GT(shownTo, 0);
        const std::string toIdent = Ident(object);
        ASSERT_TRUE(ObjectPixel(shownTo, object, before));

        // Ahead of the aircraft symbol on the arc, and moving down toward it over half a minute.
        arc = dynamic_cast<DisplayArch*>(Nd().PageOfMode(NdOutputBlock::kArc));
        ASSERT_NE(arc, nullptr);
        EXPECT_LT(before.y, arc->GetCentreY());
        PaintFrames(30 * 30);
        gdi::Point after;
        ASSERT_TRUE(ObjectPixel(shownTo, object, after));
        std::printf("[ nd ] %s at (%d, %d), then (%d, %d); aircraft at (%d, %d)\n", toIdent.c_str(), before.x,
                    before.y, after.x, after.y, arc->GetCentreX(), arc->GetCentreY());
        EXPECT_GT(after.y - before.y, 6);
        EXPECT_LT(after.y, arc->GetCentreY());
        EXPECT_NEAR(after.x, before.x, 6);
    }

    void DirToOnRoseVor()
    {
        Phase("ROSE VOR, then a DIR TO on the MCDU");
        const AircraftStateArea& a = r->aircraftState;
        ClickKnob(Efis().GetModeKnob(), kVorPosition);
        PaintFrames(NavDisplay::kModeChangeFrames + 5);
        ASSERT_EQ(Block().mode, NdOutputBlock::kRoseVor);
        dirLatitude = dirLongitude = 0.0;
        framePilot = [&, this] {
            if (r->mcduFms.dirToUpdate == 1 && dirLatitude == 0.0) {
                dirLatitude = a.latitudeDegrees;
                dirLongitude = a.longitudeDegrees;
            }
        };
        const CButtonClass& dirKey = Mcdu().GetPageKey(0);
        PressMcdu(dirKey);
        ASSERT_EQ(McduTitle(), "        DIRECT TO       ") << McduDump();
        // The first waypoint of the page's list that is not a pseudo waypoint.
        int row = 0;
        for (int line = 2; line <= 6 && row == 0; ++line) {
            const std::string text = McduLine(line);
            const std::string word = text.substr(0, text.find(' '));
            if (!word.empty() && word[0] != '(' && word.find('/') == std::string::npos) {
                row = line;
                target = word;
            }
        }
        ASSERT_GT(row, 0) << McduDump();
        std::printf("[ nd ] DIR TO %s\n", target.c_str());
        PressMcdu(McduLsk(row - 1));
        PressMcdu(McduLsk(0)); // DIR TO
        PaintFrames(30);
        framePilot = nullptr;
        ASSERT_NE(dirLatitude, 0.0) << "the DIR TO raised the ND's update flag";
    }

    void BackOnArc()
    {
        Phase("back on ARC: the leg from where the DIR TO was made to the chosen waypoint");
        MapObjectRecord object{};
        // Back on ARC, once the FMC has offered the new list: the leg just flown starts where the
        // aircraft was at the DIR TO, with no turn at the point flown from, and the new TO waypoint is
        // the one chosen.
        ClickKnob(Efis().GetModeKnob(), kArcPosition);
        PaintFrames(8 * 30);
        ASSERT_EQ(Block().mode, NdOutputBlock::kArc);
        const MapObjectRecord& flown = DisplayMap::GetPreviousFrom();
        EXPECT_NEAR(flown.turnPoints[5], dirLatitude, 0.01);
        EXPECT_NEAR(flown.turnPoints[4], dirLongitude, 0.01);
        EXPECT_EQ(flown.turnRadius, 0.0f);
        ASSERT_GT(NextWaypoint(1, object), 0);
        EXPECT_EQ(Ident(object), target);
        gdi::Point legStart;
        ASSERT_TRUE(ArcMap().ProjectPoint(flown.turnPoints[5], flown.turnPoints[4], legStart));
        EXPECT_NEAR(legStart.x, arc->GetCentreX(), 15);
        EXPECT_NEAR(legStart.y, arc->GetCentreY(), 25);
    }

    // The ARC flight as the phases go: the ARC page, where the aircraft was at the DIR TO and the
    // waypoint chosen.
    DisplayArch* arc = nullptr;
    double dirLatitude = 0.0, dirLongitude = 0.0;
    std::string target;
};

TEST_F(NavigationDisplayFlight, arc_page_draws_the_company_route_ahead_and_a_dir_to_from_the_aircraft)
{
    // The ND's map follows the paints: every frame is painted, as the trainer paints it.
    dlg->paintEveryFrame = true;
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    FlyArcAndDirTo();
}

TEST_F(NavigationDisplayFlight, no_to_waypoint_box_while_the_leg_ahead_is_a_discontinuity)
{
    dlg->paintEveryFrame = true;
    ASSERT_NO_FATAL_FAILURE(PowerUpAtEgcc());
    ASSERT_NO_FATAL_FAILURE(EnterCompanyRouteEgccEgll());
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    // At the gate with no departure inserted: EGCC, then the discontinuity before the route.
    CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
    CWayPoint* to = route.GetWayPoint(1);
    ASSERT_NE(to, nullptr);
    ASSERT_EQ(to->GetType(), DISC_WAYPOINT);

    ClickKnob(Efis().GetModeKnob(), kArcPosition);
    PaintFrames(NavDisplay::kModeChangeFrames + 8 * 30);
    ASSERT_EQ(Block().mode, NdOutputBlock::kArc);
    ASSERT_GT(DisplayBaseHsi::GetObjectCount(), 0);
    const ToWaypointRecord& box = r->mcduFms.toWaypoint;
    EXPECT_EQ(box.ident[0], '\0');
    EXPECT_EQ(box.distance, 0);
    ToWaypointRecord shown{};
    EXPECT_FALSE(ArcMap().GetToWaypoint(shown)) << shown.ident << " " << shown.distance;

    // The ND's upper right corner, where the TO box would be: no bearing, distance or time.
    dlg->OnPaint();
    const DisplayLayoutEntry& e = dlg->Probe().GetDisplayManager().GetEntry(DisplayManager::FirstNd);
    const ui::PixelBuffer window = dlg->GetWindowPixels();
    ASSERT_GE(window.width, e.right);
    ASSERT_GE(window.height, e.bottom);
    const int width = e.right - e.left;
    const int height = e.bottom - e.top;
    int green = 0;
    for (int y = e.top; y < e.top + height * 11 / 100; ++y) {
        for (int x = e.left + width * 71 / 100; x < e.right; ++x) {
            green += window.Row(y)[x] == ui::PixelOf(DisplayColour::Green);
        }
    }
    EXPECT_EQ(green, 0);
}

} // namespace
