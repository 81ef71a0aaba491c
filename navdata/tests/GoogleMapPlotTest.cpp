// The HTML route-map page: its fragments in order, the points it draws and
// the ones it leaves out, and texts from files made safe for its script.

#include "navdata/GoogleMapPlot.h"
#include "core/SettingsFileClass.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Binary mode keeps line ends as they were written. A file that cannot be opened gives an empty
// string, which then fails the comparison in the test.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

MapMarker Marker(const char* name, double latitude, double longitude)
{
    // The zeroed struct supplies the terminator: strncpy copies at most one character less than
    // the field holds and adds no zero to a name that is cut.
    MapMarker m{};
    std::strncpy(m.name, name, sizeof m.name - 1);
    m.latitude = latitude;
    m.longitude = longitude;
    return m;
}

class GoogleMapPlotTest : public ::testing::Test
{
protected:
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
    std::string Page(void (*write)(GoogleMapPlot&))
    {
        const std::string path = folder.Folder() + "/page.html";
        {
            // The inner block ends the file's life before ReadAll runs, so that buffered output
            // has reached the disk. The plot is declared after the file whose address it holds and
            // is destroyed first.
            SettingsFileClass file(path, SettingsFileClass::kWrite);
            GoogleMapPlot plot;
            plot.SetOutputFile(&file);
            write(plot);
        }
        return ReadAll(path);
    }
    TestFolder folder;
};

// Compares the whole page, so a change to any fragment, blank or order of the output shows up
// here.
TEST_F(GoogleMapPlotTest, writes_the_whole_page_in_one_line)
{
    const std::string page = Page([](GoogleMapPlot& p) {
        p.WritePageHead(53.35, -2.27);
        p.BeginFlightPath();
        // Left out of the expected page. The comma goes between written points, so a skipped first
        // point must not leave one at the front of the list.
        p.AddPathPoint(0.0, 0.0);
        p.AddPathPoint(53.353744, -2.27495);
        // The marker form of the call uses the position alone; HON does not appear in the page.
        p.AddPathPoint(Marker("HON", 52.356667, -1.663611));
        p.EndFlightPath();
        p.AddMarker(Marker("EGCC", 53.353744, -2.27495));
        p.WritePageEnd();
    });
    const std::string expected =
        "<html> <head><meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" />"
        "<script type=\"text/javascript\" src=\"http://maps.google.com/maps/api/js?sensor=false\"></script>"
        "<script type=\"text/javascript\"> function initialize(){"
        "var latlng = new google.maps.LatLng(53.350000, -2.270000); "
        "var myOptions = { zoom: 3, center: latlng, mapTypeId: google.maps.MapTypeId.HYBRID};"
        "var map = new google.maps.Map(document.getElementById(\"map_canvas\"), myOptions);"
        "var flightPlanCoordinates = [ "
        "new google.maps.LatLng(53.353744,-2.274950),new google.maps.LatLng(52.356667,-1.663611)"
        "]; var flightPath = new google.maps.Polyline({ path: flightPlanCoordinates,"
        "strokeColor: \"#FF0000\", strokeOpacity: 1.0, strokeWeight: 2 }); "
        "flightPath.setMap(map); "
        "var myLatlng = new google.maps.LatLng(53.353744,-2.274950); "
        "var marker = new google.maps.Marker({position:myLatlng, map: map, title:\"EGCC\"});"
        "}</script> </head> <body onload=\"initialize()\">"
        "<div id=\"map_canvas\" style=\"width:100%; height:100%\"></div> </body></html>";
    EXPECT_EQ(page, expected);
}

// Each point breaks a different limit: latitude 90, longitude 190, and a latitude too close to 0.
TEST_F(GoogleMapPlotTest, a_path_without_plottable_points_is_an_empty_list)
{
    const std::string page = Page([](GoogleMapPlot& p) {
        p.BeginFlightPath();
        p.AddPathPoint(90.0, 10.0);
        p.AddPathPoint(10.0, 190.0);
        p.AddPathPoint(0.0005, 10.0);
        p.EndFlightPath();
    });
    // Searching backwards from position 0 can match only at the start, so this checks how the page
    // begins.
    EXPECT_EQ(page.rfind("var flightPlanCoordinates = [ ]; var flightPath", 0), 0u) << page;
}

TEST_F(GoogleMapPlotTest, plottable_positions)
{
    // Longitudes past 180 are accepted up to, but not including, 190.
    EXPECT_TRUE(GoogleMapPlot::IsPlottable(10.0, 185.0));
    EXPECT_TRUE(GoogleMapPlot::IsPlottable(-89.999, -189.999));
    EXPECT_FALSE(GoogleMapPlot::IsPlottable(90.0, 10.0));
    EXPECT_FALSE(GoogleMapPlot::IsPlottable(10.0, 190.0));
    // One coordinate near zero is enough to refuse a position, whatever the other is, so points on
    // the equator or the Greenwich meridian are not drawn.
    EXPECT_FALSE(GoogleMapPlot::IsPlottable(10.0, 0.0009));
    EXPECT_FALSE(GoogleMapPlot::IsPlottable(-0.0009, 10.0));
}

// Covers both a plot that was never given a file and one whose file was set to null. Getting to
// the end without a crash is the whole test.
TEST_F(GoogleMapPlotTest, writes_nothing_without_an_output_file)
{
    GoogleMapPlot plot;
    plot.WritePageHead(1.0, 2.0, 5);
    plot.AddPathPoint(10.0, 10.0);
    plot.AddMarker(Marker("X", 1, 1));
    plot.WritePageEnd();
    plot.SetOutputFile(nullptr);
    plot.WritePageEnd();
    SUCCEED();
}

TEST_F(GoogleMapPlotTest, marker_titles_and_the_script_address_cannot_break_out_of_the_page)
{
    const std::string page = Page([](GoogleMapPlot& p) {
        // Must come before WritePageHead, which writes the address into the page.
        p.SetScriptAddress("file:///tmp/stub.js?a=\"><b>&copy=1");
        p.WritePageHead(10.0, 10.0, 3);
        p.AddMarker(Marker("A\"});alert(1)//", 1, 1));
        p.AddMarker(Marker("</script><b>", 1, 1));
    });
    // The address stands in an HTML attribute, so it is escaped with entities. The ampersand is
    // escaped as well; otherwise "&copy" would be read as a character of its own.
    EXPECT_NE(page.find("src=\"file:///tmp/stub.js?a=&quot;&gt;&lt;b&gt;&amp;copy=1\""), std::string::npos)
        << page;
    // Titles stand in a script string, where entities are not decoded, so \x escapes are used. The
    // quote becomes \x22 and no longer ends the string.
    EXPECT_NE(page.find("title:\"A\\x22});alert(1)//\"}"), std::string::npos) << page;
    // Angle brackets need it too: an HTML parser ends the script at "</script>" even inside a
    // quoted string.
    EXPECT_NE(page.find("title:\"\\x3C/script\\x3E\\x3Cb\\x3E\"}"), std::string::npos) << page;
    EXPECT_EQ(page.find('\n'), std::string::npos);
}

// A position that is not a number never reaches the page's script, where a
// "nan" would stop the whole map.
TEST_F(GoogleMapPlotTest, no_position_that_is_not_a_number_is_written)
{
    const std::string page = Page([](GoogleMapPlot& p) {
        // One bad coordinate replaces both: the page is centred on 0, 0 and the valid longitude 10
        // is dropped.
        p.WritePageHead(std::nan(""), 10.0);
        p.BeginFlightPath();
        p.AddPathPoint(std::nan(""), 10.0);
        // HUGE_VAL is infinity for a double.
        p.AddPathPoint(10.0, HUGE_VAL);
        p.AddPathPoint(10.0, 10.0);
        p.EndFlightPath();
        p.AddMarker(Marker("NAN", std::nan(""), 1.0));
        p.AddMarker(Marker("INF", 1.0, -HUGE_VAL));
        p.AddMarker(Marker("OK", 1.0, 1.0));
        p.WritePageEnd();
    });
    EXPECT_NE(page.find("var latlng = new google.maps.LatLng(0.000000, 0.000000); "), std::string::npos)
        << page;
    // Just the one valid point is left, without a comma from the two refused before it.
    EXPECT_NE(page.find("[ new google.maps.LatLng(10.000000,10.000000)]"), std::string::npos) << page;
    // The search is case-sensitive, so the upper-case marker names cannot be mistaken for a
    // printed number.
    EXPECT_EQ(page.find("nan"), std::string::npos) << page;
    EXPECT_EQ(page.find("inf"), std::string::npos) << page;
    EXPECT_EQ(page.find("title:\"NAN\""), std::string::npos);
    EXPECT_NE(page.find("title:\"OK\""), std::string::npos);
}

// The script address goes into the page whole or not at all.
TEST_F(GoogleMapPlotTest, a_script_address_is_written_whole_or_refused)
{
    // The longest address taken, every character of it escaped.
    static const std::string quoted(GoogleMapPlot::kMaxScriptAddress, '"');
    // The lambda can use `quoted` without a capture because it is static.
    const std::string page = Page([](GoogleMapPlot& p) {
        ASSERT_TRUE(p.SetScriptAddress(quoted.c_str()));
        p.WritePageHead(10.0, 10.0, 3);
    });
    std::string escaped;
    for (int i = 0; i < GoogleMapPlot::kMaxScriptAddress; ++i)
        escaped += "&quot;";
    // Each quote grows to six characters, so the output is six times the longest address. The text
    // expected after it shows that the end was not cut off.
    EXPECT_NE(page.find("src=\"" + escaped + "\"></script><script"), std::string::npos);

    GoogleMapPlot plot;
    ASSERT_TRUE(plot.SetScriptAddress("https://maps.example/js?key=K"));
    // One character over the limit is refused, and the address set before it stays in force.
    EXPECT_FALSE(plot.SetScriptAddress(std::string(GoogleMapPlot::kMaxScriptAddress + 1, 'a').c_str()));
    EXPECT_EQ(plot.GetScriptAddress(), "https://maps.example/js?key=K");
    ASSERT_TRUE(plot.SetScriptAddress(""));
    EXPECT_EQ(plot.GetScriptAddress(), GoogleMapPlot::kDefaultScriptAddress);
}

// A page that did not reach the disk says so: through the writes, and through
// the close where the buffered rest is written (a full disk).
TEST_F(GoogleMapPlotTest, a_failed_write_is_reported)
{
    // On Linux this device opens normally, but what is written to it fails as on a full disk.
    SettingsFileClass full("/dev/full", SettingsFileClass::kWrite);
    ASSERT_TRUE(full.IsOpen());
    GoogleMapPlot plot;
    plot.SetOutputFile(&full);
    plot.WritePageHead(10.0, 10.0);
    EXPECT_FALSE(plot.WriteFailed()); // still in the stream's buffer
    // A marker adds about 140 characters, so 200 of them come to some 28000, meant to overflow the
    // stream's buffer and force a real write. The bound keeps the loop from running forever if no
    // failure is reported.
    for (int i = 0; i < 200 && !plot.WriteFailed(); ++i)
        plot.AddMarker(Marker("WPT", 10.0, 10.0));
    EXPECT_TRUE(plot.WriteFailed());
    // Close has to report the failure as well, since a short page may stay in the buffer until
    // then.
    EXPECT_FALSE(full.Close());
    EXPECT_NE(std::string(full.GetErrorText()).find("/dev/full"), std::string::npos) << full.GetErrorText();
}

} // namespace
