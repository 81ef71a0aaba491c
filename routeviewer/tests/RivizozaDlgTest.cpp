// The viewer driven as a user would: it starts on the shipped configuration,
// lists the shipped company routes, filters them by departure and
// destination, and on a double-click writes Route.html and hands it to the
// (recorded) shell. Message boxes are recorded, the 100 ms pause is a fake.

#include "core/TextFunctions.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProgramPaths.h"
#include "platform/ShellRecorder.h"
#include "platform/ui/Application.h"
#include "routeviewer/CRivizozaDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using D = CRivizozaDlg;

// The folder comes in from the build as a macro; under it the tests expect the shipped CoRoutes
// and NavData folders.
const std::string kData = ZZ_DATA_DIR;

// Reads the file byte for byte. A file that can't be opened gives an empty string, so a search for
// expected text in a page that was never written fails the check instead of stopping the test.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The search goes on one character after the start of each match, so overlapping matches count
// too: "aa" is found twice in "aaa". The part must not be empty, since an empty one matches at
// every position.
int CountOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Gives each test its own folder, recorders and clock. A test first picks a configuration, then
// calls Start, then acts through the helpers, which send the notifications a real control would
// send and read the result back from the list and the combo boxes.
class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::Application::EnsureToolkit();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep test processes that run side by side out of each
        // other's folders.
        folder = fs::path(::testing::TempDir()) / ("viewer_" + std::to_string(getpid()) + "_" + info->name());
        // A run that was cut short may have left the same folder behind; an old Route.html there
        // would upset the checks that no page exists.
        fs::remove_all(folder);
        fs::create_directories(folder / "config");
        fs::create_directories(folder / "logs");
        // The viewer also looks for a configuration under this folder. Pointing it at an empty one
        // keeps the settings of whoever runs the tests out of the result.
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    }
    void TearDown() override
    {
        // The dialog goes first, while the recorders, the clock and the folder it may still use
        // are there.
        dialog.reset();
        // The candidate list is static and outlives the dialog. Left as it was, it would send the
        // next test to a configuration file that is deleted two lines below.
        D::SetConfigurationCandidates({});
        unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(folder);
    }
    // A configuration of the test's own, with absolute folders.
    std::string WriteConfiguration(const std::string& routes, const std::string& extra = "",
                                   bool withNavData = true)
    {
        // The one file name is used again on each call, so a second configuration in the same test
        // replaces the first.
        const std::string path = (folder / "Rivizoza.ini").string();
        std::ofstream out(path);
        out << "Viewer test\n[DIRECTORY_PATHS]\nCompanyRoutes = " << routes
            << "\nLogFilePath = " << (folder / "logs").string() << "\n";
        // Leaving the key out altogether, not writing it empty, is what the test of the reader's
        // message needs.
        if (withNavData)
            out << "NavData = " << kData << "/NavData\n";
        // The extra text lands in the last section as it stands, so a caller passes whole lines,
        // each with its own line end.
        out << "[OPTIONS]\n" << extra;
        // Closing flushes the text to disk before a dialog opens the file.
        out.close();
        // The first candidate does not exist, so each test with its own configuration also shows
        // that the viewer passes over an absent file and takes the next.
        D::SetConfigurationCandidates({"/nonexistent/Rivizoza.ini", path});
        return path;
    }
    // The candidates must be set before this call, because the dialog reads its configuration
    // while it is created. The check is an EXPECT since a GoogleTest ASSERT can't be used in a
    // function that returns a value. Where a dialog is still open, reset it first: the assignment
    // builds the new one before it destroys the old.
    D& Start()
    {
        dialog = std::make_unique<D>();
        EXPECT_TRUE(dialog->Create());
        return *dialog;
    }
    // Columns count from 0: route name, departure code, departure airport, destination code,
    // destination airport, file name.
    std::string Row(int row, int column) const { return dialog->ListGetItemText(D::kRouteList, row, column); }
    int Rows() const { return dialog->ListGetItemCount(D::kRouteList); }
    // Compares the whole entry, not a prefix, and gives -1 when no entry is equal.
    int ComboIndex(int id, const std::string& code) const
    {
        for (int i = 0; i < dialog->ComboGetCount(id); ++i)
            if (dialog->ComboGetString(id, i) == code)
                return i;
        return -1;
    }
    // Sets the selection and then sends the change notification by hand, as the filter runs on the
    // notification. The ASSERT leaves only this helper when the code isn't offered; the calling
    // test goes on and fails at its own row checks.
    void Choose(int id, const std::string& code)
    {
        const int index = ComboIndex(id, code);
        ASSERT_GE(index, 0) << code;
        dialog->ComboSetCurSel(id, index);
        dialog->SendCommand(id, ui::Notify::SelChange);
    }
    // The handler works on the selected row, so the selection must come before the notification. A
    // row of -1, as RowOf gives for an unknown name, selects nothing.
    void DoubleClick(int row)
    {
        dialog->ListSetSelected(D::kRouteList, row);
        dialog->SendCommand(D::kRouteList, ui::Notify::DoubleClicked);
    }
    // Searches by file name because the row numbers depend on the sort order and on the filter in
    // force.
    int RowOf(const std::string& fileName) const
    {
        for (int r = 0; r < Rows(); ++r)
            if (Row(r, 5) == fileName)
                return r;
        return -1;
    }

    fs::path folder;
    // The recorders and the clock are members so that they are in place before SetUp and before
    // any dialog exists. Members are destroyed in reverse order, so the dialog, declared last,
    // never outlives them.
    MessageBoxRecorder boxes;
    ShellRecorder shell;
    FakeClock clock;
    // Must stay below the clock it refers to, so that it is destroyed before that clock.
    ScopedClock useClock{clock};
    std::unique_ptr<D> dialog;
};

TEST_F(ViewerTest, starts_on_the_shipped_configuration_with_its_three_header_texts)
{
    D& d = Start();
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    // The expected path keeps its ".." part: the header shows the candidate as it was composed,
    // while the two folder texts below are compared in normalised form.
    const std::string shipped = ProgramFolder() + "/../data/Zidoziz.ini";
    EXPECT_EQ(d.GetWindowText(), "ORNWICK RIVIZOZA v4.0");
    // The two spaces before the arrow and the one at the end belong to the text and are compared
    // too.
    EXPECT_EQ(d.GetControlText(D::kConfigurationText), "Using the ini file  -->" + shipped + " ");
    EXPECT_EQ(d.GetControlText(D::kRouteFolderText), NormalisePath("..\\data\\CoRoutes"));
    EXPECT_EQ(d.GetControlText(D::kAirportFileText), NormalisePath("..\\data\\NavData") + "/PSSAPT.dat");
    EXPECT_GT(d.GetAirportCount(), 1000);
    // Starting only fills the combo boxes; rows appear after the button or a choice in a box.
    EXPECT_EQ(Rows(), 0);
    const char* departures[] = {"EGCC", "EGLL", "EGPH", "EHAM"};
    ASSERT_EQ(d.ComboGetCount(D::kDepartureBox), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d.ComboGetString(D::kDepartureBox, i), departures[i]);
    // Destinations stand in the order in which the sorted file listing first meets them, not by
    // alphabet. The EGCC departures come first, so EGCC itself turns up as a destination only
    // after EGLL, KJFK, LFPG and EDDF.
    const char* destinations[] = {"EGLL", "KJFK", "LFPG", "EDDF", "EGCC", "EIDW"};
    ASSERT_EQ(d.ComboGetCount(D::kDestinationBox), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.ComboGetString(D::kDestinationBox, i), destinations[i]);
}

TEST_F(ViewerTest, get_all_routes_lists_every_shipped_route_with_the_count_text)
{
    D& d = Start();
    // The second press must rebuild the list, not add to it: 12 rows again, not 24.
    for (int pass = 0; pass < 2; ++pass) {
        d.ClickControl(D::kGetAllRoutes);
        ASSERT_EQ(Rows(), 12);
        EXPECT_EQ(d.GetRouteCount(), 12);
        EXPECT_EQ(d.GetControlText(D::kCountText), "There are 12 Company Routes avaialble ");
        EXPECT_EQ(Row(0, 0), "001");
        EXPECT_EQ(Row(0, 1), "EGCC");
        EXPECT_EQ(Row(0, 2), "MANCHESTER INTL");
        EXPECT_EQ(Row(0, 3), "EGLL");
        EXPECT_EQ(Row(0, 4), "LONDON HEATHROW");
        EXPECT_EQ(Row(0, 5), "EGCC_EGLL_001.Flp");
        // Once the listing is done the button must be usable and the busy state over, or the
        // second pass could not run.
        EXPECT_TRUE(d.IsControlEnabled(D::kGetAllRoutes));
        EXPECT_FALSE(d.IsBusy());
    }
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
}

TEST_F(ViewerTest, filters_by_departure_and_by_destination)
{
    D& d = Start();
    Choose(D::kDepartureBox, "EGLL");
    ASSERT_EQ(Rows(), 5);
    for (int r = 0; r < Rows(); ++r)
        EXPECT_EQ(Row(r, 1), "EGLL") << r;
    // Spacing is part of the text: two spaces stand before "from", but one before "to" in the
    // destination text below.
    EXPECT_EQ(d.GetControlText(D::kCountText), "There are 5 Company Routes avaialble  from EGLL");
    EXPECT_EQ(d.GetProgressPos(D::kProgressBar), 100);

    Choose(D::kDestinationBox, "KJFK");
    ASSERT_EQ(Rows(), 3);
    for (int r = 0; r < Rows(); ++r)
        EXPECT_EQ(Row(r, 3), "KJFK") << r;
    // The text names the destination alone, although a departure was chosen just before.
    EXPECT_EQ(d.GetControlText(D::kCountText), "There are 3 Company Routes avaialble to KJFK");
    EXPECT_EQ(d.GetControlText(D::kDestinationBox), "KJFK");

    // The button lists everything whatever was chosen before, so the count goes from 3 back to 12.
    d.ClickControl(D::kGetAllRoutes);
    EXPECT_EQ(Rows(), 12);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
}

TEST_F(ViewerTest, a_double_click_writes_route_html_and_opens_it_through_the_shell)
{
    // A configuration of its own sends Route.html to the test's log folder and keeps the shipped
    // data untouched.
    WriteConfiguration(kData + "/CoRoutes");
    D& d = Start();
    d.ClickControl(D::kGetAllRoutes);
    const int row = RowOf("EGCC_KJFK_001.Flp");
    ASSERT_GE(row, 0);
    DoubleClick(row);
    ASSERT_TRUE(boxes.Empty()) << boxes.LastText();
    const std::string page = (folder / "logs" / "Route.html").string();
    ASSERT_EQ(shell.Count(), 1);
    EXPECT_EQ(shell.Last().verb, "open");
    // The path handed to the shell may be spelled differently from the one built here, so it is
    // normalised before the comparison.
    EXPECT_EQ(NormalisePath(shell.Last().path), page);
    // 100,000,000 ns are the 100 ms of exactly one pause; the fake clock adds them up without
    // waiting.
    EXPECT_EQ(clock.SleptNs(), 100000000);
    const std::string html = ReadAll(page);
    // Eleven waypoints: the page centres on the sixth (position 5), 54N040W.
    EXPECT_NE(html.find("var latlng = new google.maps.LatLng(54.000000, -40.000000); "), std::string::npos);
    // The path holds the waypoints in route order with six decimals and no space after the comma,
    // unlike the centre above.
    EXPECT_NE(
        html.find("new google.maps.LatLng(53.743889,-2.103333),new google.maps.LatLng(52.892778,-3.173889)"),
        std::string::npos);
    // The closing bracket right after this point shows that it is the last one and that no stray
    // comma follows.
    EXPECT_NE(html.find(",new google.maps.LatLng(41.281889,-70.026722)]; var flightPath"), std::string::npos);
    // One marker for each of the eleven waypoints.
    EXPECT_EQ(CountOf(html, "new google.maps.Marker("), 11);
    EXPECT_NE(html.find("title:\"5520N\""), std::string::npos);
    EXPECT_NE(html.find("src=\"http://maps.google.com/maps/api/js?sensor=false\""), std::string::npos);

    DoubleClick(row); // again: the same page, opened again
    EXPECT_EQ(shell.Count(), 2);
    // Equal text shows that the page is written anew each time; appending would have doubled it.
    EXPECT_EQ(ReadAll(page), html);
}

TEST_F(ViewerTest, lists_only_routes_between_known_airports_and_keeps_long_file_names)
{
    const fs::path routes = folder / "routes";
    fs::create_directories(routes);
    // Every file gets this same content, whatever its name says. A BGBW row in the list therefore
    // proves that the airports come from the file name and not from the Origin line.
    const std::string route = "x\nV=1\nOrigin=EGLL\nDestination=LFPG\n"
                              "Name=DVR|Index=1005|Lat=51.162500|Long=1.359167|Airway= \n";
    // Three of these seven can be listed: ABC1, the very long name and BGBW. ZZZZ is no known
    // airport, the two EGLLX names have a departure of five letters, and the last name has no
    // third part.
    for (const char* name :
         {"EGLL_LFPG_ABC1.Flp", "EGLL_ZZZZ_X.Flp", "EGLL_LFPG_AVERYLONGCOMPANYROUTE.Flp",
          "BGBW_EGLL_FIRST.Flp", "EGLLX_LFPG_LONGCODE.Flp", "EGLLX_EGCC_LONGCODE2.Flp", "EGLL_LFPG.Flp"})
        std::ofstream(routes / name) << route;
    WriteConfiguration(routes.string());
    D& d = Start();
    d.ClickControl(D::kGetAllRoutes);
    EXPECT_EQ(d.GetControlText(D::kCountText), "There are 3 Company Routes avaialble ");
    const int abc = RowOf("EGLL_LFPG_ABC1.Flp");
    ASSERT_GE(abc, 0);
    // The route name is the third part of the file name, without the extension.
    EXPECT_EQ(Row(abc, 0), "ABC1");
    EXPECT_EQ(Row(abc, 2), "LONDON HEATHROW");
    EXPECT_EQ(Row(abc, 4), "PARIS CHARLES DE GAULLE");
    // The database's first airport is known like any other.
    EXPECT_GE(RowOf("BGBW_EGLL_FIRST.Flp"), 0);
    // A long name opens on double-click.
    const int longRow = RowOf("EGLL_LFPG_AVERYLONGCOMPANYROUTE.Flp");
    ASSERT_GE(longRow, 0);
    DoubleClick(longRow);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    EXPECT_EQ(shell.Count(), 1);

    // ZZZZ is offered though unknown; choosing it lists nothing.
    Choose(D::kDestinationBox, "ZZZZ");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(d.GetControlText(D::kCountText), "There are 0 Company Routes avaialble to ZZZZ");
    // A code longer than 4 characters is offered once, cut.
    EXPECT_EQ(ComboIndex(D::kDepartureBox, "BGBW"), 0); // in the order the sorted listing meets them
    EXPECT_EQ(ComboIndex(D::kDepartureBox, "EGLL"), 1);
    // Cut to four characters, six of the seven names start with EGLL and one with BGBW, which
    // makes two departures.
    EXPECT_EQ(d.GetDepartureCount(), 2);
}

// A route that gives no waypoint (empty, not a route file, an unknown
// version, or only bad lines) is reported; no page is written or opened.
TEST_F(ViewerTest, a_route_without_readable_waypoints_is_reported_and_nothing_opened)
{
    const fs::path routes = folder / "routes";
    fs::create_directories(routes);
    // A complete header of a known version, so that files D, E and F differ only in their waypoint
    // lines.
    const std::string header = "x\nV=1\nOrigin=EGCC\nDestination=EGLL\n";
    std::ofstream(routes / "EGCC_EGLL_A.Flp") << "";
    // The length is given because the bytes include zeros, at which a plain C string would end: 1
    // + 3 + 3 + 3 = 10. The literal is split after the first byte since E and F are hex digits and
    // would be read as part of the escape.
    std::ofstream(routes / "EGCC_EGLL_B.Flp", std::ios::binary) << std::string("\x7f"
                                                                               "ELF\x02\x01\x01\0\0\0",
                                                                               10);
    std::ofstream(routes / "EGCC_EGLL_C.Flp")
        << "x\nV=7\nOrigin=EGCC\nDestination=EGLL\nName=HON|Index=812\n";
    std::ofstream(routes / "EGCC_EGLL_D.Flp") << header;
    // Two ways to be a bad line: coordinates that are not finite numbers, and a latitude of 95
    // degrees, past the pole.
    std::ofstream(routes / "EGCC_EGLL_E.Flp") << header
                                              << "Name=P1|Index=130000|Lat=nan|Long=inf|Airway= "
                                                 "\nName=P2|Index=130000|Lat=95.0|Long=1.0|Airway= \n";
    // The counterpart to the five others: one good waypoint is enough for a page.
    std::ofstream(routes / "EGCC_EGLL_F.Flp")
        << header << "Name=P1|Index=130000|Lat=53.50000|Long=-2.50000|Airway= \n";
    WriteConfiguration(routes.string());
    D& d = Start();
    d.ClickControl(D::kGetAllRoutes);
    // All six are listed, as the listing doesn't depend on whether a waypoint can be read. That
    // shows only on the double-click.
    ASSERT_EQ(Rows(), 6);
    for (const char* name :
         {"EGCC_EGLL_A.Flp", "EGCC_EGLL_B.Flp", "EGCC_EGLL_C.Flp", "EGCC_EGLL_D.Flp", "EGCC_EGLL_E.Flp"}) {
        // Cleared for each file, so that the count of 1 below belongs to this file alone.
        boxes.Clear();
        DoubleClick(RowOf(name));
        ASSERT_EQ(boxes.Count(), 1) << name;
        EXPECT_EQ(boxes.LastText(), std::string("CRivizozaDlg::OnRouteDoubleClick\n"
                                                "No waypoint could be read from the route file\n") +
                                        (routes / name).string());
        EXPECT_EQ(boxes.LastIcon(), MessageBoxIcon::None);
        EXPECT_FALSE(fs::exists(folder / "logs" / "Route.html")) << name;
        EXPECT_EQ(shell.Count(), 0) << name;
    }
    boxes.Clear();
    // This one must come after the loop, because it writes the Route.html whose absence the loop
    // checks.
    DoubleClick(RowOf("EGCC_EGLL_F.Flp"));
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    EXPECT_EQ(shell.Count(), 1);
    EXPECT_NE(ReadAll((folder / "logs" / "Route.html").string())
                  .find("var latlng = new google.maps.LatLng(53.500000, -2.500000); "),
              std::string::npos);
}

// A page that did not reach the disk whole is reported with the reason and
// not opened: a full disk shows only when the file is closed.
TEST_F(ViewerTest, a_page_that_could_not_be_written_is_reported_and_not_opened)
{
    WriteConfiguration(kData + "/CoRoutes");
    // On Linux /dev/full can be opened like a file, but each write to it fails with "no space
    // left". Through the link the viewer meets a full disk at the usual page path.
    fs::create_symlink("/dev/full", folder / "logs" / "Route.html");
    D& d = Start();
    d.ClickControl(D::kGetAllRoutes);
    DoubleClick(RowOf("EGCC_EGLL_001.Flp"));
    ASSERT_EQ(boxes.Count(), 1);
    // The message names the closing step: the page of this route is short enough to wait in the
    // stream's buffer until then.
    EXPECT_EQ(boxes.LastText(), "SettingsFileClass::Close\nNo space left on device\n" +
                                    (folder / "logs" / "Route.html").string());
    EXPECT_EQ(shell.Count(), 0);
    // A long route fails already in the writes, with their text.
    boxes.Clear();
    DoubleClick(RowOf("EGCC_KJFK_001.Flp"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.LastText().find("No space left on device"), std::string::npos) << boxes.LastText();
    EXPECT_EQ(shell.Count(), 0);
}

TEST_F(ViewerTest, double_clicks_that_do_nothing_and_failures_that_are_reported)
{
    WriteConfiguration(kData + "/CoRoutes", "", true);
    D& d = Start();
    d.SendCommand(D::kRouteList, ui::Notify::DoubleClicked); // empty list
    d.ClickControl(D::kGetAllRoutes);
    // Takes the selection away while the list has rows, which is a different case from the empty
    // list above.
    d.ListSetSelected(D::kRouteList, -1);
    d.SendCommand(D::kRouteList, ui::Notify::DoubleClicked); // no row selected
    EXPECT_EQ(shell.Count(), 0);
    EXPECT_TRUE(boxes.Empty());

    // Makes the recorded shell fail with this error on the coming call, after the page itself has
    // been written.
    shell.ScriptFailure(ENOENT);
    DoubleClick(0);
    ASSERT_EQ(boxes.Count(), 1);
    // Searching backwards from position 0 tests for a prefix; the rest of the message is left
    // open.
    EXPECT_EQ(boxes.LastText().rfind("KW_ShellOpenFile::ShowHelpFile\nNo such file or directory\n", 0), 0u)
        << boxes.LastText();
    EXPECT_EQ(boxes.LastIcon(), MessageBoxIcon::None);

    fs::remove_all(folder / "logs"); // the page cannot be written
    boxes.Clear();
    DoubleClick(0);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.LastText().find("Route.html"), std::string::npos) << boxes.LastText();
    // Still 1: the failed attempt above was counted, and this time the viewer stopped before it
    // reached the shell.
    EXPECT_EQ(shell.Count(), 1);
}

TEST_F(ViewerTest, without_a_configuration_it_reports_once_and_scans_nothing)
{
    // None of the seven can be opened, so the search runs to its end. The relative c.ini is looked
    // up in the working directory, which must not hold such a file.
    D::SetConfigurationCandidates({"/nonexistent/a.ini", "/nonexistent/b.ini", "c.ini", "/nonexistent/d.ini",
                                   "/nonexistent/e.ini", "/nonexistent/f.ini", "/nonexistent/g.ini"});
    D& d = Start();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), "Can not find an INI file to read");
    EXPECT_EQ(boxes.LastCaption(), "CRivizozaDlg::ReadIniFile");
    EXPECT_EQ(boxes.LastIcon(), MessageBoxIcon::Exclamation);
    // The header shows the last candidate tried, even though it wasn't found.
    EXPECT_EQ(d.GetControlText(D::kConfigurationText), "Using the ini file  -->/nonexistent/g.ini ");
    EXPECT_EQ(d.ComboGetCount(D::kDepartureBox), 0);
    d.ClickControl(D::kGetAllRoutes);
    EXPECT_EQ(Rows(), 0);
    // The button neither scans nor complains a second time; it just shows a count of 0.
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(d.GetControlText(D::kCountText), "There are 0 Company Routes avaialble ");
}

TEST_F(ViewerTest, a_missing_key_is_reported_with_the_readers_text)
{
    const std::string path = WriteConfiguration(kData + "/CoRoutes", "", false);
    D& d = Start();
    // At least one, because later steps may report the lack of airport data as well; only the
    // first box is checked here.
    ASSERT_GE(boxes.Count(), 1);
    EXPECT_EQ(boxes.All()[0].caption, "CRivizozaDlg::ReadIniFile");
    EXPECT_EQ(boxes.All()[0].icon, MessageBoxIcon::None);
    EXPECT_NE(boxes.All()[0].text.find("Did not find Item <NavData> under Key [DIRECTORY_PATHS]"),
              std::string::npos)
        << boxes.All()[0].text;
    // One absent key doesn't cost the others: the route folder was still taken over.
    EXPECT_EQ(d.GetRouteFolder(), kData + "/CoRoutes");
    d.ClickControl(D::kGetAllRoutes);
    EXPECT_EQ(Rows(), 0); // no airport database: nothing is listed
}

TEST_F(ViewerTest, a_missing_route_folder_is_reported_and_marked)
{
    WriteConfiguration((folder / "no_routes").string());
    D& d = Start();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastCaption(), "CRivizozaDlg::ScanRouteFiles");
    EXPECT_EQ(boxes.LastText(), "No such file or directory");
    EXPECT_EQ(boxes.LastIcon(), MessageBoxIcon::Hand);
    // The header keeps the configured path and adds the mark, so the user can see which folder was
    // looked for.
    EXPECT_EQ(d.GetControlText(D::kRouteFolderText), (folder / "no_routes").string() + " <-- NOT FOUND");
}

TEST_F(ViewerTest, the_map_script_address_is_a_setting)
{
    WriteConfiguration(kData + "/CoRoutes", "MapScript = file:///tmp/stand-in.js\n");
    D& d = Start();
    EXPECT_EQ(d.GetMapScriptAddress(), "file:///tmp/stand-in.js");
    d.ClickControl(D::kGetAllRoutes);
    DoubleClick(0);
    const std::string html = ReadAll((folder / "logs" / "Route.html").string());
    EXPECT_NE(html.find("<script type=\"text/javascript\" src=\"file:///tmp/stand-in.js\"></script>"),
              std::string::npos);
}

// An address longer than the page takes is refused with a message, never
// cut into another address: the page keeps the default service's.
TEST_F(ViewerTest, a_map_script_address_too_long_is_refused)
{
    // The fixed part of the address has 32 characters, so 480 more make exactly 512, the longest
    // that is accepted.
    const std::string longest = "https://maps.example/api/js?key=" + std::string(512 - 32, 'k');
    WriteConfiguration(kData + "/CoRoutes", "MapScript = " + longest + "\n");
    Start();
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    EXPECT_EQ(dialog->GetMapScriptAddress(), longest);
    dialog.reset();

    // 513 is the first length over the limit, 1100 one far beyond it.
    for (const size_t length : {513u, 1100u}) {
        boxes.Clear();
        WriteConfiguration(kData + "/CoRoutes", "MapScript = https://maps.example/api/js?key=" +
                                                    std::string(length - 32, 'k') + "\n");
        D& d = Start();
        ASSERT_EQ(boxes.Count(), 1) << length;
        EXPECT_EQ(boxes.LastCaption(), "CRivizozaDlg::ReadIniFile");
        EXPECT_EQ(boxes.LastText(),
                  "MapScript of OPTIONS is longer than 512 characters: it is not used, the map "
                  "page loads the default script");
        // An empty address is what makes the page fall back to the default script, checked below.
        EXPECT_EQ(d.GetMapScriptAddress(), "");
        d.ClickControl(D::kGetAllRoutes);
        DoubleClick(0);
        EXPECT_NE(ReadAll((folder / "logs" / "Route.html").string())
                      .find("src=\"http://maps.google.com/maps/api/js?sensor=false\""),
                  std::string::npos);
        // Closes this dialog before the next round writes another configuration and starts a new
        // one.
        dialog.reset();
    }
}

} // namespace

namespace {

TEST_F(ViewerTest, the_users_viewer_configuration_comes_before_the_shipped_one)
{
    // Asked for after SetUp, so the second entry already follows the test's own configuration
    // folder.
    const std::vector<std::string> candidates = D::ConfigurationCandidates();
    ASSERT_EQ(candidates.size(), 7u);
    EXPECT_EQ(candidates[0], ProgramFolder() + "/Rivizoza.ini");
    EXPECT_EQ(candidates[1], (folder / "config" / "Zidoziz" / "Rivizoza.ini").string());
    EXPECT_EQ(candidates[2], "Rivizoza.ini");
    EXPECT_EQ(candidates[3], ProgramFolder() + "/Zidoziz.ini");
    EXPECT_EQ(candidates[5], ProgramFolder() + "/../data/Zidoziz.ini");
    fs::create_directories(folder / "config" / "Zidoziz");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Start reads it.
    std::ofstream(folder / "config" / "Zidoziz" / "Rivizoza.ini")
        << "[DIRECTORY_PATHS]\nCompanyRoutes = " << kData << "/CoRoutes\nLogFilePath = " << folder.string()
        << "\nNavData = " << kData << "/NavData\n";
    D& d = Start();
    // The second candidate wins over the shipped file in sixth place. That holds as long as the
    // program folder and the working directory have no Rivizoza.ini.
    EXPECT_EQ(d.GetControlText(D::kConfigurationText), "Using the ini file  -->" + candidates[1] + " ");
    EXPECT_EQ(d.GetLogFolder(), folder.string());
}

} // namespace

namespace {

TEST_F(ViewerTest, the_about_command_opens_the_about_box)
{
    D& d = Start();
    ui::ModalScript::ClearRuns();
    // Answers the modal box from the script, so the test doesn't wait for a user.
    ui::ModalScript::Set([](ui::Dialog& about) {
        EXPECT_EQ(about.GetTemplate().id, 100);
        return ui::IdOk;
    });
    d.OnSysCommand(D::kAboutCommand);
    d.OnSysCommand(0xF060); // any other command: nothing of the viewer's
    ui::ModalScript::Clear();
    // One run after two commands: only the about command opened a box.
    ASSERT_EQ(ui::ModalScript::Runs().size(), 1u);
    EXPECT_EQ(ui::ModalScript::Runs()[0].caption, "About Rivizoza");
}

} // namespace
