// The route plot on the world map picture: its projection, the route file it
// reads from a descriptor, and what it draws onto the picture.

#include "navdata/CAirportManager.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "routeviewer/CMapView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Loads the real airport database for each test. The picture folder is a static setting, so
// TearDown sets it again and this fixture's path does not carry over to later tests.
class MapViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::Application::EnsureToolkit();
        ui::Bitmap::SetResourceFolder(std::string(ZZ_DATA_DIR) + "/resources/Rivizoza");
        ASSERT_TRUE(airports.ReadDataBase(ZZ_DATA_DIR "/NavData/PSSAPT.dat"));
    }
    void TearDown() override { ui::Bitmap::SetResourceFolder(""); }
    // The index is that of the latest lookup, so it is read straight after it. An unknown ident
    // fails the test by name but does not stop it.
    int Position(const char* ident)
    {
        AirportRecord record{};
        EXPECT_TRUE(airports.GetAirportByIdent(ident, &record)) << ident;
        return airports.GetCurrentIndex();
    }
    MapRouteDescriptor Descriptor(const char* file, const char* origin, const char* destination)
    {
        MapRouteDescriptor d{};
        // The descriptor starts zeroed and the last byte is left alone, so a cut name still ends
        // in a null.
        std::strncpy(d.fileName, file, sizeof d.fileName - 1);
        std::strncpy(d.folder, ZZ_DATA_DIR "/CoRoutes", sizeof d.folder - 1);
        d.originPosition = Position(origin);
        d.destinationPosition = Position(destination);
        return d;
    }
    CAirportManager airports;
};

TEST_F(MapViewTest, projects_by_three_pixels_a_degree_truncated_toward_zero)
{
    CMapView view;
    ASSERT_TRUE(view.Create());
    EXPECT_EQ(view.GetPicture().Width(), 1080);
    EXPECT_EQ(view.GetPicture().Height(), 540);
    // 10.5 degrees are 31.5 pixels, cut to 31, and 266 - 31 = 235. Below, -0.2 gives -0.6, cut to
    // 0; rounding down would give 541.
    EXPECT_EQ(view.LatitudeToY(10.5), 235);
    EXPECT_EQ(view.LongitudeToX(-0.2), 542);
    EXPECT_EQ(view.LongitudeToX(180.0), 1082); // outside the picture
    EXPECT_EQ(view.LatitudeToY(-45.0), 401);
    // No position stays within the int range, however far off the picture.
    EXPECT_LT(view.LatitudeToY(1e300), -100000);
    EXPECT_GT(view.LatitudeToY(-HUGE_VAL), 100000);
    EXPECT_GT(view.LongitudeToX(1e300), 100000);
    EXPECT_LT(view.LongitudeToX(-1e300), -100000);
    // Not-a-number counts as no offset and lands on the zero meridian.
    EXPECT_EQ(view.LongitudeToX(std::nan("")), 542);
}

TEST_F(MapViewTest, reads_the_route_of_its_descriptor_and_draws_it_on_the_picture)
{
    CMapView view;
    view.SetRoute(Descriptor("EGLL_EDDF_001.Flp", "EGLL", "EDDF"));
    EXPECT_STREQ(view.GetRouteFileName(), "EGLL_EDDF_001");
    EXPECT_EQ(view.GetWaypointCount(), 8);
    ASSERT_TRUE(view.Create());
    EXPECT_EQ(view.GetWindowText(), "EGLL_EDDF_001");
    view.OnPaint();
    const gdi::Point origin = view.GetOriginPixel();
    // -0.460978 * 3 is cut to -1, so x is 541; 51.471218 * 3 is cut to 154, so y is 112.
    EXPECT_EQ(origin.x, 542 + static_cast<int>(-0.460978 * 3));
    EXPECT_EQ(origin.y, 266 - static_cast<int>(51.471218 * 3));
    gdi::DeviceContext dc;
    dc.SelectObject(const_cast<gdi::Bitmap*>(&view.GetPicture()));
    EXPECT_EQ(dc.GetPixel(origin.x - 2, origin.y - 2), 0x000000u); // the mark's outline
    EXPECT_EQ(dc.GetPixel(100, 266), 0x000000u);                   // the equator
    EXPECT_EQ(dc.GetPixel(542, 100), 0x000000u);                   // the zero meridian
    // The route's last leg starts at REMBA (50.662225 N, 4.914033 E).
    EXPECT_EQ(dc.GetPixel(542 + 14, 266 - 151), 0x000000u);
    dc.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
    const ui::Bitmap shown = view.GrabWindow();
    EXPECT_EQ(shown.GetPixel(100, 266) & 0xFFFFFFu, 0x000000u);
}

TEST_F(MapViewTest, a_route_file_that_does_not_open_leaves_only_the_marks)
{
    CMapView view;
    view.SetRoute(Descriptor("EGLL_XXXX_404.Flp", "EGLL", "EDDF"));
    // A count of -1 tells an unopened file from a route with 0 waypoints. Both airport positions
    // are still valid, so the marks can be placed.
    EXPECT_EQ(view.GetWaypointCount(), -1);
    ASSERT_TRUE(view.Create());
    view.OnPaint();
    EXPECT_GT(view.GetDestinationPixel().x, view.GetOriginPixel().x);
}

} // namespace
