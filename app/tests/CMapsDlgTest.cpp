// The map functions dialog: opened from the main dialog's MAP button and
// driven by its control ids, the pages it writes into the log folder (the
// present position with the flown track, the active flight plan), the shell
// requests that open them, and the route page run in headless Chromium.
#include "app/CMapsDlg.h"
#include "app/CZidozizDlg.h"
#include "app/TrackRingIndex.h"
#include "app/TrackSample.h"
#include "app/tests/MainDialogFixture.h"
#include "app/tests/TrainerPlace.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/tests/PlaceRecord.h"
#include "fmc/CDualFmc.h"
#include "navdata/GoogleMapPlot.h"
#include "navdata/tests/MapPageInChromium.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ShellRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using M = CMapsDlg;

namespace {

std::string Read(const fs::path& path)
{
    return map_page_test::ReadAll(path.string());
}

// Writes a point as the path and marker list does, with no blank after the comma. The page's
// centre is written with a blank, so a search for one form does not match the other.
std::string LatLng(double latitude, double longitude)
{
    char text[80];
    std::snprintf(text, sizeof text, "new google.maps.LatLng(%f,%f)", latitude, longitude);
    return text;
}

// The path's points as the page lists them.
std::string PathOf(const std::string& page)
{
    // Gives back the text between the brackets. A missing list returns \"no path\" and an empty
    // one returns \"\", which lets a case tell a page without points from a page without the list.
    const std::string start = "var flightPlanCoordinates = [ ";
    const std::size_t from = page.find(start);
    if (from == std::string::npos)
        return "no path";
    const std::size_t begin = from + start.size();
    return page.substr(begin, page.find("];", begin) - begin);
}

// Counts the places where part begins. The search resumes one character further on, so overlapping
// matches would count too; the strings searched for here cannot overlap themselves.
int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The cases press MAP on the main dialog, click a button in the map dialog and then compare three
// outcomes: the page written to the Logs folder, the shell request that opens it and the message
// boxes shown.
class MapDialogTest : public MainDialogFixture
{
protected:
    MapDialogTest() : MainDialogFixture("zz-mainapp-map") {}

    // Presses MAP and runs the script on the map dialog; the dialog's result.
    int RunMap(const std::function<void(ui::Dialog&)>& script)
    {
        ui::ModalScript::Set([&](ui::Dialog& d) {
            script(d);
            // This is only the result for a script that leaves the dialog open. When a clicked
            // button has already ended the dialog, its own result stands, which is why the export
            // cases get IdOk from RunMap.
            return ui::IdCancel;
        });
        EXPECT_TRUE(dlg->ClickControl(CZidozizDlg::IdMap));
        ui::ModalScript::Clear();
        // -100 is neither IdOk nor IdCancel, so a MAP press that opened nothing cannot pass for a
        // dialog that ended normally.
        if (ui::ModalScript::Runs().empty())
            return -100;
        return ui::ModalScript::Runs().back().result;
    }

    void PlacePlan(const std::vector<waypoint>& points)
    {
        // The points go into the route manager at index 0, the one whose waypoints the active-plan
        // calls return. PlaceRecord must answer with the same index, so the plan keeps the order
        // of the list without gaps.
        CRouteManager& active = fmc->GetRouteManager(0);
        for (int i = 0; i < static_cast<int>(points.size()); ++i)
            ASSERT_EQ(PlaceRecord(active, i, points[i]), i);
    }
};

TEST_F(MapDialogTest, map_button_opens_the_dialog_with_its_captions_and_cancel_writes_nothing)
{
    const int result = RunMap([](ui::Dialog& d) {
        EXPECT_EQ(d.GetTemplate().id, 106);
        EXPECT_EQ(d.GetWindowText(), "Map Functions");
        EXPECT_EQ(d.GetControlText(M::IdCurrentPosition), "Current Position");
        EXPECT_EQ(d.GetControlText(M::IdFlightPlan), "Flight Plan");
        EXPECT_EQ(d.GetControlText(M::IdCurrentPositionText),
                  "Shows the Google Map location at the current aircraft position");
        EXPECT_EQ(d.GetControlText(M::IdFlightPlanText), "Shows the fligt plan on a Google Map");
        EXPECT_EQ(d.GetControlText(ui::IdCancel), "Cancel");
        // OK is hidden, so the user can only leave by exporting a page or by Cancel. Cancel must
        // then leave neither a page nor a shell request.
        EXPECT_FALSE(d.IsControlShown(ui::IdOk));
        EXPECT_TRUE(d.ClickControl(ui::IdCancel));
    });
    EXPECT_EQ(result, ui::IdCancel);
    EXPECT_EQ(shell.Count(), 0);
    EXPECT_FALSE(fs::exists(place.folder / "Logs" / M::kFlightPage));
    EXPECT_FALSE(fs::exists(place.folder / "Logs" / M::kRoutePage));
}

TEST_F(MapDialogTest, current_position_writes_the_flight_page_zoomed_by_altitude_and_opens_it_as_a_file)
{
    record->aircraftState.latitudeDegrees = 53.35;
    record->aircraftState.longitudeDegrees = -2.27;
    // Just below the 5000 step, so the page must have zoom 9; at 5000 it would be 8.
    record->aircraftState.altitude = 4999.9;
    // The export waits at least 100 ms between its work and its end. The fake clock records that
    // wait, so the case can check it without being slowed down.
    const std::int64_t sleptBefore = clock.SleptNs();
    const int result = RunMap([](ui::Dialog& d) { d.ClickControl(M::IdCurrentPosition); });
    EXPECT_EQ(result, ui::IdOk);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    EXPECT_GE(clock.SleptNs() - sleptBefore, 100'000'000);

    const fs::path page = place.folder / "Logs" / M::kFlightPage;
    ASSERT_EQ(shell.Count(), 1);
    EXPECT_EQ(shell.Last().path, page.string());
    EXPECT_EQ(shell.Last().verb, "open");
    EXPECT_TRUE(shell.Last().arguments.empty());
    const std::string text = Read(page);
    EXPECT_NE(text.find("var latlng = new google.maps.LatLng(53.350000, -2.270000); "), std::string::npos)
        << text;
    EXPECT_NE(text.find("zoom: 9,"), std::string::npos) << text;
    EXPECT_NE(text.find(GoogleMapPlot::kDefaultScriptAddress), std::string::npos);
    // The flight page has no markers, but it does have its one polyline, which carries the flown
    // track.
    EXPECT_EQ(Count(text, "google.maps.Marker("), 0);
    EXPECT_EQ(Count(text, "google.maps.Polyline("), 1);
}

TEST_F(MapDialogTest, flight_plan_writes_the_active_plan_centred_on_its_middle_waypoint)
{
    // WAL (count / 2 = 2 of 5) is the centre; the point on the zero meridian is neither drawn nor marked.
    PlacePlan({PositionPoint("EGCC", FIRST_WAYPOINT, 53.35, -2.27),
               PositionPoint("MERID", STANDARD_WAYPOINT, 53.38, 0.0),
               PositionPoint("WAL", STANDARD_WAYPOINT, 53.39, -3.13),
               PositionPoint("A\"</script>LONGNAMEXXXXXX", STANDARD_WAYPOINT, 53.48, -5.50),
               PositionPoint("EIDW", END_RWY_WAYPOINT, 53.42, -6.27)});
    // The middle waypoint is found from this count, 5 / 2 = 2, so a plan of a different length
    // would move the expected centre. That makes the count a precondition and not a result.
    const int count = fmc->GetActiveWaypointCount();
    ASSERT_EQ(count, 5);
    const int result = RunMap([](ui::Dialog& d) { d.ClickControl(M::IdFlightPlan); });
    EXPECT_EQ(result, ui::IdOk);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    const fs::path page = place.folder / "Logs" / M::kRoutePage;
    ASSERT_EQ(shell.Count(), 1);
    EXPECT_EQ(shell.Last().path, page.string());
    EXPECT_TRUE(shell.Last().arguments.empty());

    const std::string text = Read(page);
    EXPECT_NE(text.find("var latlng = new google.maps.LatLng(53.390000, -3.130000); "), std::string::npos)
        << text;
    EXPECT_NE(text.find("zoom: 3,"), std::string::npos);
    // The idents as the plan holds them (cut by the waypoint record), escaped inside the script.
    std::vector<std::string> titles;
    // Index 1 is missing because that waypoint lies at longitude 0 and gets no marker. As a result
    // titles[2] belongs to index 3, the ident with the quote and the closing script tag.
    for (int i : {0, 2, 3, 4}) {
        CWayPoint* w = fmc->GetActiveWayPoint(i);
        ASSERT_NE(w, nullptr);
        char name[20];
        // The titles are taken from the plan and not from the literals above, since the waypoint
        // record shortens long idents. Escaping comes after the cut, so an escape sequence is
        // never split.
        BoundedCopy(name, w->GetName(), sizeof name);
        titles.push_back(GoogleMapPlot::EscapeForScript(name));
    }
    EXPECT_EQ(titles[2].find('"'), std::string::npos);
    EXPECT_EQ(titles[2].find('<'), std::string::npos);
    // The path runs straight from the first point to the third and keeps plan order. The skipped
    // waypoint leaves no gap or empty entry in the list.
    EXPECT_EQ(PathOf(text), LatLng(53.35, -2.27) + "," + LatLng(53.39, -3.13) + "," + LatLng(53.48, -5.50) +
                                "," + LatLng(53.42, -6.27));
    EXPECT_EQ(Count(text, "google.maps.Marker("), 4);
    for (const std::string& title : titles)
        EXPECT_NE(text.find("title:\"" + title + "\"}"), std::string::npos) << title << "\n" << text;
    EXPECT_EQ(text.find("MERID"), std::string::npos);
    // Unescaped, this text would end the string and then the script element, and the browser would
    // read the rest of the page as markup.
    EXPECT_EQ(text.find("A\"</scrip"), std::string::npos);
}

TEST_F(MapDialogTest, an_empty_plan_gives_a_page_centred_at_zero_without_path_or_markers)
{
    // With no waypoints there is no middle one to centre on, so the page falls back to 0, 0. It is
    // still written and opened like any other.
    ASSERT_EQ(fmc->GetActiveWaypointCount(), 0);
    EXPECT_EQ(RunMap([](ui::Dialog& d) { d.ClickControl(M::IdFlightPlan); }), ui::IdOk);
    const std::string text = Read(place.folder / "Logs" / M::kRoutePage);
    EXPECT_NE(text.find("LatLng(0.000000, 0.000000)"), std::string::npos) << text;
    // The empty string means that the list is there with nothing in it; if the list were missing,
    // PathOf would return \"no path\".
    EXPECT_EQ(PathOf(text), "");
    EXPECT_EQ(Count(text, "google.maps.Marker("), 0);
    EXPECT_EQ(shell.Count(), 1);
}

TEST_F(MapDialogTest, a_page_that_cannot_be_created_keeps_the_dialog_open_after_the_files_message)
{
    // The folder in the record does not exist, so creating either page fails. The path is changed
    // before the dialog opens, and both buttons then work with it.
    BoundedCopy(record->paths.logFilePath, (place.folder / "NoSuchFolder").string().c_str(),
                sizeof record->paths.logFilePath);
    bool stillOpen = false;
    const int result = RunMap([&](ui::Dialog& d) {
        d.ClickControl(M::IdCurrentPosition);
        d.ClickControl(M::IdFlightPlan);
        stillOpen = !d.IsEnded();
    });
    EXPECT_TRUE(stillOpen);
    // The cancel comes from RunMap's script, since neither failed export ended the dialog. Without
    // a page there is also nothing to hand to the shell.
    EXPECT_EQ(result, ui::IdCancel);
    EXPECT_EQ(shell.Count(), 0);
    ASSERT_EQ(boxes.Count(), 2);
    for (const MessageBoxRequest& box : boxes.All()) {
        EXPECT_NE(box.text.find("No such file or directory"), std::string::npos) << box.text;
        EXPECT_EQ(box.icon, MessageBoxIcon::None);
    }
    EXPECT_NE(boxes.All()[0].text.find(M::kFlightPage), std::string::npos) << boxes.All()[0].text;
    EXPECT_NE(boxes.All()[1].text.find(M::kRoutePage), std::string::npos) << boxes.All()[1].text;
}

TEST_F(MapDialogTest, a_shell_failure_is_shown_and_still_ends_the_dialog_with_the_page_written)
{
    // The page is written before the shell is asked to open it, so a failure at that point comes
    // too late to affect the file. The user gets one message naming the page, and the dialog ends
    // as it does after a success.
    shell.ScriptFailure(ENOENT);
    EXPECT_EQ(RunMap([](ui::Dialog& d) { d.ClickControl(M::IdFlightPlan); }), ui::IdOk);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.LastText().find("No such file or directory"), std::string::npos) << boxes.LastText();
    EXPECT_NE(boxes.LastText().find(M::kRoutePage), std::string::npos) << boxes.LastText();
    EXPECT_TRUE(fs::exists(place.folder / "Logs" / M::kRoutePage));
}

TEST_F(MapDialogTest, each_export_overwrites_the_page_of_the_same_name)
{
    const fs::path page = place.folder / "Logs" / M::kFlightPage;
    // The filler makes leftovers visible: if the export wrote over the start of the file without
    // emptying it, a long run of x would remain at the end.
    std::ofstream(page) << std::string(20000, 'x');
    record->aircraftState.latitudeDegrees = 10.0;
    record->aircraftState.longitudeDegrees = 20.0;
    RunMap([](ui::Dialog& d) { d.ClickControl(M::IdCurrentPosition); });
    record->aircraftState.latitudeDegrees = 11.0;
    RunMap([](ui::Dialog& d) { d.ClickControl(M::IdCurrentPosition); });
    const std::string text = Read(page);
    // Looks for eleven x in a row, because a single x may well occur in the page's own text. The
    // count of one opening tag then shows that the second export replaced the first and was not
    // added after it.
    EXPECT_EQ(text.find('x' + std::string(10, 'x')), std::string::npos);
    EXPECT_EQ(Count(text, "<html>"), 1);
    EXPECT_NE(text.find("LatLng(11.000000, 20.000000)"), std::string::npos) << text;
}

// Each threshold is tried just below and exactly on it. The threshold itself belongs to the higher
// altitude band: 499.9 gives 11, but 500 already gives 10. Altitudes below zero share the lowest
// band.
TEST(MapZoom, the_zoom_level_steps_down_with_altitude_at_its_thresholds)
{
    const struct
    {
        double altitude;
        int zoom;
    } cases[] = {{-50.0, 11}, {0.0, 11},   {499.9, 11}, {500.0, 10}, {1999.9, 10}, {2000.0, 9}, {4999.9, 9},
                 {5000.0, 8}, {7999.9, 8}, {8000.0, 7}, {9999.0, 7}, {10000.0, 6}, {12500.0, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(M::ZoomForAltitude(c.altitude), c.zoom) << c.altitude;
}

// The dialog on its own, with a track of the main dialog's size that has wrapped.
TEST(MapTrack, a_wrapped_track_is_drawn_from_its_oldest_point_to_its_newest_round_the_end_of_the_array)
{
    TrainerPlace place("zz-map-track");
    FakeClock clock;
    ScopedClock scopedClock(clock);
    MessageBoxRecorder boxes;
    ShellRecorder shell;
    auto record = std::make_unique<GenericSimSharedMemory>();
    // There is no fixture here, so the case sets up the log folder itself; the export takes its
    // target from this field of the record.
    BoundedCopy(record->paths.logFilePath, (place.folder / "Logs").string().c_str(),
                sizeof record->paths.logFilePath);
    record->aircraftState.altitude = 11000.0;

    // Sample n lies at latitude 10 + n / 1000: the path must climb one step a point.
    for (int samples : {1005, 1999, 2000, 2001, 2500}) {
        TrackRingIndex ring;
        ring.SetCapacity(M::kTrackPoints);
        ring.Reset();
        std::vector<TrackSample> track(M::kTrackPoints);
        int newest = 0;
        for (int n = 0; n < samples; ++n) {
            const int slot = ring.Next();
            track[slot].latitude = 10.0 + n * 0.001;
            // The longitude holds the slot number and the latitude the sample number, so a path
            // that starts at the wrong slot or breaks at the end of the array differs in its text.
            track[slot].longitude = 20.0 + slot * 0.01;
            newest = slot;
        }
        // 999 slots, from the one after the newest sample round to the one before it.
        std::string expected;
        // k starts at 1, the oldest sample, and stops before it comes back to the newest, which is
        // left out of the path. With 1005 samples the newest, number 1004, is in slot 4, so the
        // path runs from slot 5 round to slot 3, samples 5 to 1003.
        for (int k = 1; k < M::kTrackPoints; ++k) {
            const TrackSample& sample = track[(newest + k) % M::kTrackPoints];
            expected += (expected.empty() ? "" : ",") + LatLng(sample.latitude, sample.longitude);
        }
        // The same as the samples themselves, oldest first, the last one before the newest.
        std::string bySample;
        for (int n = samples - M::kTrackPoints; n < samples - 1; ++n)
            bySample +=
                (bySample.empty() ? "" : ",") + LatLng(10.0 + n * 0.001, 20.0 + (n % M::kTrackPoints) * 0.01);
        // Checks the expectation itself first: going by slot and going by sample number must give
        // the same list. A failure here points to the ring or the set-up, and not to the dialog.
        ASSERT_EQ(expected, bySample) << samples;

        MapDialogData data;
        data.record = record.get();
        data.trackIndex = &ring;
        data.trackPoints = track.data();
        M dialog;
        // The data holds plain pointers to the record, the ring and the track, all of which
        // outlive the dialog in this loop. It is set before Create, so the dialog has it when the
        // button is clicked.
        dialog.SetData(data);
        ASSERT_TRUE(dialog.Create());
        ASSERT_TRUE(dialog.ClickControl(M::IdCurrentPosition));
        EXPECT_TRUE(dialog.IsEnded());
        EXPECT_EQ(dialog.GetResult(), ui::IdOk);
        const std::string text = Read(place.folder / "Logs" / M::kFlightPage);
        EXPECT_NE(text.find("zoom: 6,"), std::string::npos);
        EXPECT_EQ(PathOf(text), expected) << samples;
    }
    // The recorder lives outside the loop, so it adds up one request for each of the five sample
    // counts.
    EXPECT_EQ(shell.Count(), 5);
}

TEST(MapScriptSetting, the_script_address_comes_from_the_options_and_one_too_long_is_not_used)
{
    TrainerPlace place("zz-map-script");
    const struct
    {
        std::string lines;
        std::string address;
    } cases[] = {
        {"[OPTIONS]\nMapScript =   file:///tmp/stand-in.js  \n", "file:///tmp/stand-in.js"},
        {"[OPTIONS]\nIterationRate = 30\n", ""},
        {"[OPTIONS]\nMapScript = https://maps.example/js?key=" +
             std::string(GoogleMapPlot::kMaxScriptAddress, 'k') + "\n",
         ""},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next line reads it. Opening it again also empties the file left by the previous
        // case.
        std::ofstream(place.folder / "Map.ini") << c.lines;
        EXPECT_EQ(M::ReadScriptAddress((place.folder / "Map.ini").c_str()), c.address) << c.lines;
    }
    EXPECT_EQ(M::ReadScriptAddress((place.folder / "Missing.ini").c_str()), "");
}

// The trainer's route page runs in the browser as the viewer's does.
TEST_F(MapDialogTest, the_route_page_runs_in_headless_chromium_against_the_map_stand_in)
{
    using namespace map_page_test;
    const std::string chromium = FindChromium();
    // A missing browser fails the case and does not skip it, so a machine without one cannot
    // report this check as passed.
    ASSERT_FALSE(chromium.empty()) << "chromium is not installed (tools/setup.sh installs it)";
    // The configuration's options name the stand-in as the mapping script.
    const std::string standIn = WriteStandIn(place.folder);
    const fs::path ini = place.folder / CZidozizDlg::kConfigurationFile;
    // The whole file has to be read before the output stream below opens it, because opening
    // empties it.
    std::string configuration = Read(ini);
    const std::size_t options = configuration.find("[OPTIONS]\n");
    ASSERT_NE(options, std::string::npos);
    // \"[OPTIONS]\\n\" is 10 characters long, so the new key becomes the first line of that
    // section. It must be in the file before MAP is pressed, or the page would name the default
    // script.
    configuration.insert(options + 10, "MapScript = " + standIn + "\n");
    std::ofstream(ini) << configuration;

    PlacePlan({PositionPoint("EGCC", FIRST_WAYPOINT, 53.35, -2.27),
               PositionPoint("WAL", STANDARD_WAYPOINT, 53.39, -3.13),
               PositionPoint("A\"'<b>", STANDARD_WAYPOINT, 53.48, -5.50),
               PositionPoint("EIDW", END_RWY_WAYPOINT, 53.42, -6.27)});
    ASSERT_EQ(RunMap([](ui::Dialog& d) { d.ClickControl(M::IdFlightPlan); }), ui::IdOk);
    ASSERT_TRUE(boxes.Empty()) << boxes.LastText();
    ASSERT_EQ(shell.Count(), 1);

    // Runs the very path handed to the shell, so the file tested is the one the user would see
    // opened.
    const BrowserRun run = RunPageInChromium(chromium, place.folder, shell.Last().path);
    ASSERT_EQ(run.status, 0) << "chromium failed (" << run.status << "):\n" << run.error;
    const auto maps = Elements(run.dom, "map");
    ASSERT_EQ(maps.size(), 1u) << run.dom;
    EXPECT_NE(maps[0].find("data-zoom=\"3\""), std::string::npos) << maps[0];
    // With four waypoints the middle is 4 / 2 = 2, which is the third point, the one with quotes
    // and markup in its ident.
    EXPECT_NE(maps[0].find("data-center=\"53.480000,-5.500000\""), std::string::npos) << maps[0];
    EXPECT_NE(maps[0].find("data-type=\"hybrid\""), std::string::npos) << maps[0];
    EXPECT_NE(maps[0].find("data-canvas=\"map_canvas\""), std::string::npos) << maps[0];

    const char* points[] = {"53.350000,-2.270000", "53.390000,-3.130000", "53.480000,-5.500000",
                            "53.420000,-6.270000"};
    const auto lines = Elements(run.dom, "polyline");
    ASSERT_EQ(lines.size(), 1u) << run.dom;
    EXPECT_NE(lines[0].find(std::string("data-points=\"") + points[0] + ";" + points[1] + ";" + points[2] +
                            ";" + points[3] + "\""),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("data-color=\"#FF0000\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("data-map=\"1\""), std::string::npos) << lines[0];

    // The title with quotes and markup reaches the map as the plan's text, not as page markup.
    const auto markers = Elements(run.dom, "marker");
    // The ASSERT also protects the loop below, which uses the marker index to read the two arrays
    // of four.
    ASSERT_EQ(markers.size(), 4u) << run.dom;
    // The browser prints the page back as markup, so quotes and angle brackets in an attribute
    // appear as entities, while the apostrophe stays as it is.
    const char* titles[] = {"EGCC", "WAL", "A&quot;'&lt;b&gt;", "EIDW"};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        EXPECT_NE(markers[i].find(std::string("data-title=\"") + titles[i] + "\""), std::string::npos)
            << markers[i];
        EXPECT_NE(markers[i].find(std::string("data-position=\"") + points[i] + "\""), std::string::npos)
            << markers[i];
    }
    // If the ident had been taken as markup, the browser would have built a bold element from it.
    // Neither the element nor its raw tag may appear.
    EXPECT_EQ(Elements(run.dom, "b").size(), 0u);
    EXPECT_EQ(run.dom.find("<b>"), std::string::npos);
}

} // namespace
