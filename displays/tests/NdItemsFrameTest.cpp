// A frame of the ND's heading scale and data items allocates nothing: the
// rose and arc with their labels and symbols, the course pointer, the wind
// block and the TO-waypoint block.
#include "NdItemFixture.h"

#include "testsupport/AllocationCounter.h"
#include "displays/CompaseRose.h"
#include "displays/DisplayToWaypoint.h"
#include "displays/DisplayWind.h"
#include "displays/LateralDeviation.h"

#include <cstring>

namespace {

// Draws a whole frame of heading scale and data items repeatedly and requires that no allocation
// is counted while it does. Frame derives the inputs of the rose, the arc, the course pointer and
// the wind block from one heading, and SetUp places the items beforehand, outside the count.
class NdItemsFrameTest : public NdItemFixture
{
protected:
    void SetUp() override
    {
        NdItemFixture::SetUp();
        rose.SetPlacement(At(100, 100, 0, 0));
        arc.SetArcForm();
        arc.SetPlacement(At(100, 100, 0, 0));
        deviation.SetPlacement(At(100, 100, 0, 0));
        wind.SetPlacement(At(28, 11, 0, 0));
        toBox.SetPlacement(At(25, 12, 70, 10));
    }

    void Frame(double heading)
    {
        RoseInput in;
        in.centreX = 168;
        in.centreY = 168;
        in.radius = 128;
        in.heading = heading;
        // The derived angles are not brought into 0 to 360: heading 0 gives an ILS course of -60,
        // and the items have to take it.
        in.selectedHeading = heading + 50.0;
        in.track = heading + 3.0;
        in.ilsCourse = heading - 60.0;
        in.trackLine = 1;
        in.tru = 1;
        rose.DrawRose(in);
        rose.DrawRangeCircle(2, true);
        rose.DrawLubberLine();
        rose.DrawAircraftSymbol();
        arc.DrawArcLabels(168, 303, heading);
        // The same input serves the arc: centre, radius and form change, the angles stay.
        in.centreY = 303;
        in.radius = 252;
        in.arcForm = 1;
        arc.DrawRose(in);

        LateralDeviationInput dev;
        dev.deviation = 3.0;
        dev.course = heading + 20.0;
        dev.heading = heading;
        dev.isVor = 1;
        dev.deviationValid = 1;
        dev.toFlag = 1;
        dev.roseRadius = 128;
        deviation.Draw(dev);

        WindData w;
        w.groundSpeed = 130.0f;
        w.trueAirspeed = 128.0f;
        w.referenceDirection = static_cast<float>(heading);
        w.windSpeed = 25;
        w.windDirection = 45;
        wind.Draw(w);

        ToWaypointText to;
        std::strncpy(to.ident, "LFBU", sizeof to.ident - 1);
        std::strncpy(to.timeText, "1234", sizeof to.timeText - 1);
        to.bearing = 93;
        to.distance = 87.0;
        to.trueBearing = 1;
        toBox.Draw(to);
    }

    CompaseRose rose;
    CompaseRose arc;
    LateralDeviation deviation;
    DisplayWind wind;
    DisplayToWaypoint toBox;
};

TEST_F(NdItemsFrameTest, a_frame_allocates_nothing)
{
    // The first frame runs uncounted, so what an item sets up once is not charged to a later
    // frame.
    Frame(93.0);
    // The uncounted frame was at 93, so the first counted one, at 0, also covers a change of
    // heading.
    for (double heading : {0.0, 93.0, 271.5, -401.0}) {
        AllocationCounter::Start();
        Frame(heading);
        EXPECT_EQ(AllocationCounter::Stop(), 0) << heading;
    }
}

} // namespace
