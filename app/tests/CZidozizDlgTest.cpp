// The main dialog started on the shipped data, headless: its caption, the
// record's status bytes through start-up and close, the banner feed, the
// listing and the log, the painted picture, the start-up failures, the mouse
// record, Enter, and a close while the real-time loop runs.
#include "app/CZidozizDlg.h"
#include "app/RealTimeLoop.h"
#include "app/tests/TrainerPlace.h"
#include "core/KW_P_0001_02_Shm.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"
#include "platform/gdi/Brush.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Status = CZidozizDlg::StatusBytes;

Status StatusOf(const GenericSimSharedMemory* record)
{
    return {record->runStatus.loaded, record->runStatus.ready, record->runStatus.closing};
}

// Keeps the record's status bytes seen when the banner is started.
class BannerStartRecorder : public ProcessRecorder
{
public:
    ProcessResult Start(const ProcessRequest& request) override
    {
        if (observed != nullptr) {
            atBannerStart = StatusOf(observed);
        }
        return ProcessRecorder::Start(request);
    }
    const GenericSimSharedMemory* observed = nullptr;
    Status atBannerStart{-1, -1, -1};
};

// Keeps the record's status bytes seen when the shutdown waits for the log.
class ShutdownClock : public FakeClock
{
public:
    void SleepNs(std::int64_t ns) override
    {
        if (observed != nullptr) {
            atSleep = StatusOf(observed);
        }
        FakeClock::SleepNs(ns);
    }
    const GenericSimSharedMemory* observed = nullptr;
    Status atSleep{-1, -1, -1};
};

class ZidozizDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's own attachment keeps the record alive to read it after the dialog detached.
        observer = std::make_unique<KW_P_0001_02_Shm>(recordName.c_str());
        ASSERT_NE(observer->GetRecord(), nullptr);
        processes.observed = observer->GetRecord();
        clock.observed = observer->GetRecord();
    }

    // The shipped configuration with the given lines replaced (key = value).
    void WriteConfiguration(const std::vector<std::pair<std::string, std::string>>& replaced = {})
    {
        place.WriteConfiguration(replaced);
    }

    std::string Shipped(const char* relative) const { return std::string(ZZ_DATA_DIR) + "/" + relative; }

    TrainerPlace place{"zz-mainapp-dlg"};
    const std::string& recordName = place.recordName;
    const fs::path& folder = place.folder;
    ShutdownClock clock;
    ScopedClock scopedClock{clock};
    MessageBoxRecorder boxes;
    BannerStartRecorder processes;
    std::unique_ptr<KW_P_0001_02_Shm> observer;
};

TEST_F(ZidozizDlgTest, starts_on_the_shipped_data_paints_the_main_picture_and_closes_cleanly)
{
    WriteConfiguration();
    const GenericSimSharedMemory* record = observer->GetRecord();
    CZidozizDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ASSERT_FALSE(dlg.Probe().HasInitFailed()) << dlg.Probe().GetErrorText();
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();

    EXPECT_EQ(dlg.GetWindowText(), "KW-P-0014 v 3.3 [ KW_P_0001_02_genericSim $Revision: 5.1.1 ]");
    EXPECT_EQ(processes.atBannerStart, (Status{1, 0, 0}));
    EXPECT_EQ(StatusOf(record), (Status{1, 1, 0}));
    EXPECT_EQ(observer->GetAttachCount(), 2);

    ASSERT_EQ(processes.Count(), 1);
    EXPECT_EQ(fs::path(processes.Last().program).filename(), "Zirizuv");
    EXPECT_STREQ(record->banner.programName, "Zidoziz");
    EXPECT_EQ(record->banner.done, 1);
    EXPECT_EQ(record->banner.error, 0);
    EXPECT_EQ(record->banner.progress, 100);
    // The MCDU screen's set-up reports last, after the dialog's own steps.
    EXPECT_STREQ(record->initViewer.feed.source, "");
    EXPECT_STREQ(record->initViewer.feed.message, "MCDU Display intialised to 42% scale");

    EXPECT_DOUBLE_EQ(dlg.Probe().GetFrameRate(), 30.0);
    EXPECT_NE(dlg.Probe().GetRealTimeLoop(), nullptr);
    EXPECT_NE(dlg.Probe().GetSimManager(), nullptr);
    EXPECT_TRUE(dlg.Probe().GetSystemsExecutive().AreModelsBuilt());
    EXPECT_EQ(record->options.aircraftType, 7);
    EXPECT_DOUBLE_EQ(record->aircraftState.latitudeDegrees, 53.353889);
    EXPECT_STREQ(dlg.Probe().GetFrameStep().GetModelMessageArea().text, "Welcome to Airbus Zidoziz");

    // The configuration-control listing is written; what it lists needs a process of its own
    // (ConfigurationListingTest.cpp): a class registers once per process.
    std::ifstream listing(folder / "Logs" / "KW-P-0014.txt");
    ASSERT_TRUE(listing.good());
    std::stringstream listed;
    listed << listing.rdbuf();
    EXPECT_NE(listed.str().find("Configuration Control"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "Logs" / "Zidoziz_LogFile.txt"));

    // The window's picture is the main picture with the FCU and EFIS panels'
    // controls drawn over the glareshield and the MCDU's keys and lights over
    // its face; nothing else draws on it yet.
    dlg.OnPaint();
    ui::Bitmap picture;
    ASSERT_TRUE(picture.LoadFile(Shipped("Bitmaps/MainPicture.bmp")));
    ASSERT_EQ(dlg.Probe().GetPictureWidth(), picture.Width());
    ASSERT_EQ(dlg.Probe().GetPictureHeight(), picture.Height());
    const ui::PixelBuffer window = dlg.GetWindowPixels();
    ASSERT_GE(window.width, picture.Width());
    ASSERT_GE(window.height, picture.Height());
    constexpr int kGlareshieldBottom = 198;
    constexpr int kMcduFaceRight = 326;
    int different = 0;
    int panelPixels = 0;
    int mcduPixels = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const bool same = window.Row(y)[x] == ui::PixelOf(picture.GetPixel(x, y));
            (y < kGlareshieldBottom ? panelPixels : x < kMcduFaceRight ? mcduPixels : different) += !same;
        }
    }
    EXPECT_EQ(different, 0);
    EXPECT_GT(panelPixels, 0);
    EXPECT_GT(mcduPixels, 0);

    // Enter does not end the trainer.
    dlg.OnOK();
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(StatusOf(record), (Status{1, 1, 0}));

    dlg.OnClose();
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(clock.atSleep, (Status{1, 1, 1})); // closing, while the log is closed
    EXPECT_EQ(StatusOf(record), (Status{0, 0, 0}));
    EXPECT_EQ(dlg.Probe().GetRecord(), nullptr);
    EXPECT_EQ(observer->GetAttachCount(), 1);
    EXPECT_FALSE(dlg.Probe().GetSystemsExecutive().AreModelsBuilt());
    EXPECT_FALSE(dlg.ShutDown()); // a second shutdown does nothing
}

TEST_F(ZidozizDlgTest, an_unreadable_main_picture_fails_start_up_with_its_message)
{
    std::ofstream(folder / "Broken.bmp") << "not a bitmap";
    WriteConfiguration({{"MainPicture", (folder / "Broken.bmp").string()}});
    const GenericSimSharedMemory* record = observer->GetRecord();
    CZidozizDlg dlg;
    dlg.Create();
    EXPECT_TRUE(dlg.Probe().HasInitFailed());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastCaption(), "CZidozizDlg::UpdateDisplay");
    EXPECT_EQ(
        boxes.LastText().rfind("CZidozizDlg::LoadPicture\n" + (folder / "Broken.bmp").string() + "\n", 0), 0u)
        << boxes.LastText();
    EXPECT_STREQ(record->banner.statusText, "Cant load main picture");
    EXPECT_EQ(record->banner.error, 1);
    EXPECT_EQ(record->banner.done, 0);
    EXPECT_EQ(StatusOf(record), (Status{1, 0, 0}));
    EXPECT_EQ(record->runStatus.runState, 7);

    // Nothing is painted and Start does nothing.
    const std::uint32_t before = dlg.GetWindowPixels().Row(100)[100];
    dlg.OnPaint();
    EXPECT_EQ(dlg.GetWindowPixels().Row(100)[100], before);
    dlg.OnStart();
    EXPECT_EQ(dlg.Probe().GetFrameStep().GetFrameCounter(), 0u);
    dlg.OnClose();
}

TEST_F(ZidozizDlgTest, a_missing_main_picture_entry_fails_in_the_configuration_reader)
{
    WriteConfiguration({{"MainPicture", (folder / "Missing.bmp").string()}});
    const GenericSimSharedMemory* record = observer->GetRecord();
    CZidozizDlg dlg;
    dlg.Create();
    EXPECT_TRUE(dlg.Probe().HasInitFailed());
    EXPECT_TRUE(boxes.Empty());
    EXPECT_EQ(record->banner.error, 1);
    EXPECT_NE(std::string(record->banner.statusText).find("Missing.bmp"), std::string::npos)
        << record->banner.statusText;
    EXPECT_STREQ(dlg.Probe().GetErrorText(), record->banner.statusText);
    dlg.OnClose();
}

TEST_F(ZidozizDlgTest, a_missing_airport_file_is_shown_and_start_up_still_finishes)
{
    // The navaid files stay, for the dual FMC; only the airport file is missing.
    fs::create_directories(folder / "NavData");
    for (const char* file : {"pssvor.dat", "pssndb.dat"})
        fs::copy_file(Shipped("NavData/") + file, folder / "NavData" / file);
    WriteConfiguration({{"NavData", (folder / "NavData").string()}});
    const GenericSimSharedMemory* record = observer->GetRecord();
    CZidozizDlg dlg;
    dlg.Create();
    EXPECT_FALSE(dlg.Probe().HasInitFailed()) << dlg.Probe().GetErrorText();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastCaption(), "CZidozizDlg::InitialiseAirportDataBase");
    EXPECT_EQ(boxes.LastIcon(), MessageBoxIcon::Exclamation);
    EXPECT_NE(boxes.LastText().find("Unable to read Airport file"), std::string::npos) << boxes.LastText();
    EXPECT_EQ(StatusOf(record), (Status{1, 1, 0}));
    EXPECT_EQ(record->banner.done, 1);
    dlg.OnClose();
}

// A configuration entry the trainer cannot use is shown in a message box with
// the reader's message and written to the log; start-up goes on with the
// entry refused: a refused frame rate gives the default rate, a missing log
// folder the log in the temporary folder.
TEST_F(ZidozizDlgTest, configuration_entries_the_trainer_cannot_use_are_shown_and_logged)
{
    const char* savedTemporary = std::getenv("TMPDIR");
    const std::string keepTemporary = savedTemporary ? savedTemporary : "";
    const fs::path temporary = folder / "Temp";
    fs::create_directories(temporary);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    const fs::path airportsFolder = folder / "PSSAPT.dat";
    fs::create_directories(airportsFolder);
    const std::string missingHelp = (folder / "Help.html").string();
    const std::string missingLogs = (folder / "NoLogs").string();
    const std::string notFound = "<  but it appears not to exist";
    const std::string notARate = "< but it is not a frame rate of 20, 30, 50 or 60";
    struct Case
    {
        const char* key;
        std::string value;
        std::string shown;
    };
    const Case cases[] = {
        {"Airports", airportsFolder.string(),
         "Tag >Airports< identifies >" + airportsFolder.string() + notFound},
        {"Runways", "/dev/null", "Tag >Runways< identifies >/dev/null" + notFound},
        {"HelpFile", missingHelp, "Tag >HelpFile< identifies >" + missingHelp + notFound},
        {"LogFilePath", missingLogs,
         "Tag >LogFilePath< identifies >" + missingLogs + notFound + "\nThe log file is written to " +
             (temporary / "Zidoziz_LogFile.txt").string()},
        {"IterationRate", "2147483648", "Tag >IterationRate< identifies >2147483648" + notARate},
        {"IterationRate", "30x", "Tag >IterationRate< identifies >30x" + notARate},
        {"IterationRate", "-30", "Tag >IterationRate< identifies >-30" + notARate},
        {"IterationRate", "45", "Tag >IterationRate< identifies >45" + notARate},
    };
    const GenericSimSharedMemory* record = observer->GetRecord();
    for (const Case& c : cases) {
        WriteConfiguration({{c.key, c.value}});
        fs::remove(folder / "Logs" / "Zidoziz_LogFile.txt");
        fs::remove(temporary / "Zidoziz_LogFile.txt");
        boxes.Clear();
        std::string log;
        {
            CZidozizDlg dlg;
            dlg.Create();
            EXPECT_FALSE(dlg.Probe().HasInitFailed()) << c.key << ": " << dlg.Probe().GetErrorText();
            std::vector<MessageBoxRequest> shown;
            for (const MessageBoxRequest& box : boxes.All()) {
                if (box.caption == "CZidozizDlg::ReadIniFile") {
                    shown.push_back(box);
                }
            }
            EXPECT_EQ(shown.size(), 1u) << c.key << " " << c.value;
            if (!shown.empty()) {
                EXPECT_EQ(shown[0].text, c.shown);
                EXPECT_EQ(shown[0].icon, MessageBoxIcon::Exclamation);
            }
            // Nothing half read: a refused rate leaves the default.
            if (std::string(c.key) == "IterationRate") {
                EXPECT_EQ(record->frameControl.iterationRate, 0) << c.value;
            } else {
                EXPECT_EQ(record->frameControl.iterationRate, 30);
            }
            EXPECT_DOUBLE_EQ(dlg.Probe().GetFrameRate(), 30.0);
            const fs::path logFile = std::string(c.key) == "LogFilePath"
                                         ? temporary / "Zidoziz_LogFile.txt"
                                         : folder / "Logs" / "Zidoziz_LogFile.txt";
            EXPECT_EQ(fs::path(dlg.Probe().GetLogFilePath()), logFile);
            dlg.OnClose();
            std::ifstream in(logFile);
            std::stringstream logged;
            logged << in.rdbuf();
            log = logged.str();
        }
        std::istringstream lines(c.shown);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
        }
    }
    if (savedTemporary) {
        ::setenv("TMPDIR", keepTemporary.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

TEST_F(ZidozizDlgTest, without_a_configuration_file_start_up_fails_through_the_banner)
{
    const GenericSimSharedMemory* record = observer->GetRecord();
    CZidozizDlg dlg;
    dlg.Create();
    EXPECT_TRUE(dlg.Probe().HasInitFailed());
    EXPECT_EQ(record->banner.error, 1);
    EXPECT_STRNE(record->banner.statusText, "");
    EXPECT_EQ(StatusOf(record), (Status{1, 0, 0}));
    dlg.OnClose();
    EXPECT_EQ(StatusOf(record), (Status{0, 0, 0}));
}

TEST_F(ZidozizDlgTest, a_record_that_cannot_be_attached_fails_before_any_banner)
{
    WriteConfiguration();
    GenericSimSharedMemory* record = observer->GetRecord();
    record->versionText[1] = 'X'; // another program's record under this name
    CZidozizDlg dlg;
    dlg.Create();
    EXPECT_TRUE(dlg.Probe().HasInitFailed());
    EXPECT_EQ(dlg.Probe().GetRecord(), nullptr);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastCaption(), "CZidozizDlg::InitialiseDialog");
    EXPECT_EQ(boxes.LastText(), dlg.Probe().GetErrorText());
    EXPECT_STRNE(dlg.Probe().GetErrorText(), "");
    EXPECT_STRNE(dlg.Probe().GetErrorText(), CZidozizDlg::kInitialisationOk);
    EXPECT_EQ(processes.Count(), 0);
    EXPECT_EQ(record->runStatus.runState, 0);
    EXPECT_EQ(StatusOf(record), (Status{0, 0, 0}));
    dlg.OnClose();
}

// Without a banner the start-up failures it would have shown reach a message
// box with the same text, and the log.
TEST_F(ZidozizDlgTest, without_a_banner_a_configuration_failure_is_shown_in_a_message_box_and_logged)
{
    // No configuration: the log goes to the temporary folder.
    const char* savedTemporary = std::getenv("TMPDIR");
    const std::string keepTemporary = savedTemporary ? savedTemporary : "";
    ::setenv("TMPDIR", folder.c_str(), 1);
    processes.ScriptFailure(ENOENT);
    const GenericSimSharedMemory* record = observer->GetRecord();
    {
        CZidozizDlg dlg;
        dlg.Create();
        EXPECT_TRUE(dlg.Probe().HasInitFailed());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.LastCaption(), "CZidozizDlg::InitialiseDialog");
        EXPECT_STRNE(record->banner.statusText, "");
        EXPECT_EQ(boxes.LastText(), record->banner.statusText);
        EXPECT_EQ(boxes.LastText(), dlg.Probe().GetErrorText());
        EXPECT_EQ(record->banner.error, 1);
        dlg.OnClose();
    }
    std::ifstream log(folder / "Zidoziz_LogFile.txt");
    std::stringstream logged;
    logged << log.rdbuf();
    EXPECT_NE(logged.str().find("KwBanerIf::StartBanner"), std::string::npos) << logged.str();
    EXPECT_NE(logged.str().find(std::string("Start-up failed:\n") + record->banner.statusText),
              std::string::npos)
        << logged.str();
    if (savedTemporary) {
        ::setenv("TMPDIR", keepTemporary.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

TEST_F(ZidozizDlgTest, without_a_banner_an_unreadable_main_picture_shows_the_banner_text_too)
{
    std::ofstream(folder / "Broken.bmp") << "not a bitmap";
    WriteConfiguration({{"MainPicture", (folder / "Broken.bmp").string()}});
    processes.ScriptFailure(ENOENT);
    {
        CZidozizDlg dlg;
        dlg.Create();
        EXPECT_TRUE(dlg.Probe().HasInitFailed());
        ASSERT_EQ(boxes.Count(), 2);
        EXPECT_EQ(boxes.All()[0].caption, "CZidozizDlg::UpdateDisplay");
        EXPECT_EQ(boxes.LastCaption(), "CZidozizDlg::InitialiseDialog");
        EXPECT_EQ(boxes.LastText(), "Cant load main picture");
        dlg.OnClose();
    }
    std::ifstream log(folder / "Logs" / "Zidoziz_LogFile.txt");
    std::stringstream logged;
    logged << log.rdbuf();
    EXPECT_NE(logged.str().find("Start-up failed:\nCant load main picture"), std::string::npos)
        << logged.str();
}

// A second trainer on a record that a running trainer owns: refused with a
// message naming the record and ZZ_SHM_NAME, the record untouched, no banner,
// and the dialog ends.
TEST_F(ZidozizDlgTest, a_second_trainer_on_a_running_trainers_record_is_refused_and_changes_nothing)
{
    WriteConfiguration();
    KW_P_0001_02_Shm running(recordName.c_str(), KW_P_0001_02_Shm::Role::Owner);
    ASSERT_TRUE(running.IsAttached()) << running.GetError();
    GenericSimSharedMemory* record = observer->GetRecord();
    record->runStatus.loaded = 1;
    record->runStatus.ready = 1;
    record->banner.done = 1;
    const auto before = std::make_unique<GenericSimSharedMemory>(*record);

    CZidozizDlg dlg;
    dlg.Create();
    EXPECT_TRUE(dlg.Probe().HasInitFailed());
    EXPECT_TRUE(dlg.Probe().WasRecordRefused());
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Probe().GetRecord(), nullptr);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastCaption(), "CZidozizDlg::InitialiseDialog");
    EXPECT_NE(boxes.LastText().find(recordName), std::string::npos) << boxes.LastText();
    EXPECT_NE(boxes.LastText().find("ZZ_SHM_NAME"), std::string::npos) << boxes.LastText();
    EXPECT_EQ(processes.Count(), 0);
    EXPECT_EQ(std::memcmp(before.get(), record, sizeof *record), 0);
    EXPECT_EQ(observer->GetAttachCount(), 2);
}

TEST_F(ZidozizDlgTest, mouse_events_fill_the_mouse_record)
{
    WriteConfiguration();
    CZidozizDlg dlg;
    dlg.Create();
    ASSERT_FALSE(dlg.Probe().HasInitFailed()) << dlg.Probe().GetErrorText();
    dlg.OnRButtonDown({100, 50});
    EXPECT_EQ(dlg.Probe().GetMouse().state, CockpitMouse::RightDown);
    EXPECT_EQ(dlg.GetControlText(CZidozizDlg::IdMouseText), "Mouse State RIGHT_DOWN x100 y50");
    dlg.OnRButtonUp({120, 60});
    EXPECT_EQ(dlg.Probe().GetMouse().state, CockpitMouse::Clear);
    // A second press within the double-click time is a press where it is given.
    dlg.OnRButtonDblClk({300, 300});
    EXPECT_EQ(dlg.Probe().GetMouse().state, CockpitMouse::RightDown);
    EXPECT_EQ(dlg.Probe().GetMouse().x, 300);
    EXPECT_EQ(dlg.GetControlText(CZidozizDlg::IdMouseText), "Mouse State RIGHT_DOWN x300 y300");
    // The wheel takes the pointer where it is turned.
    dlg.OnMouseWheel(120, {40, 30});
    EXPECT_EQ(dlg.Probe().GetMouse().state, CockpitMouse::Forward);
    EXPECT_EQ(dlg.GetControlText(CZidozizDlg::IdMouseText), "Mouse State FORWARD x40 y30");
    dlg.OnMouseWheel(-120, {0, 0});
    EXPECT_EQ(dlg.Probe().GetMouse().state, CockpitMouse::Back);
    EXPECT_EQ(dlg.Probe().GetMouse().x, 0);
    dlg.OnLButtonDblClk({7, 8});
    EXPECT_EQ(dlg.Probe().GetMouse().state, CockpitMouse::DoubleClick);
    EXPECT_EQ(dlg.Probe().GetMouse().y, 8);
    dlg.OnClose();
}

TEST_F(ZidozizDlgTest, pause_toggles_its_caption_and_releases_a_pending_position_hold_first)
{
    WriteConfiguration();
    GenericSimSharedMemory* record = observer->GetRecord();
    CZidozizDlg dlg;
    dlg.Create();
    ASSERT_FALSE(dlg.Probe().HasInitFailed()) << dlg.Probe().GetErrorText();
    dlg.OnPause();
    EXPECT_TRUE(dlg.FrameHost().IsPaused());
    EXPECT_EQ(dlg.GetControlText(CZidozizDlg::IdPause), "RUN");
    dlg.OnPause();
    EXPECT_FALSE(dlg.FrameHost().IsPaused());
    EXPECT_EQ(dlg.GetControlText(CZidozizDlg::IdPause), "PAUSE");

    // The hold after a reposition's trim reads "RUN"; released, the aircraft runs and it reads "PAUSE".
    dlg.SetPositionHold();
    dlg.FrameHost().SetControlText(CZidozizDlg::IdPause, "RUN");
    EXPECT_EQ(record->requests.holdPosition.flag, 1);
    dlg.OnPause();
    EXPECT_FALSE(dlg.FrameHost().IsPaused());
    EXPECT_FALSE(dlg.Probe().GetFrameStep().IsPositionHoldPending());
    EXPECT_EQ(record->requests.holdPosition.flag, 0);
    EXPECT_EQ(dlg.GetControlText(CZidozizDlg::IdPause), "PAUSE");
    // Released while paused, the simulation stays paused and the caption says so.
    dlg.OnPause();
    ASSERT_TRUE(dlg.FrameHost().IsPaused());
    dlg.SetPositionHold();
    dlg.OnPause();
    EXPECT_TRUE(dlg.FrameHost().IsPaused());
    EXPECT_EQ(record->requests.holdPosition.flag, 0);
    EXPECT_EQ(dlg.GetControlText(CZidozizDlg::IdPause), "RUN");
    dlg.OnClose();
}

bool Overlaps(const gdi::Rect& a, const gdi::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Each paint copies to the window only the parts of the picture that the units
// and status lines reported drawn, and a status line is drawn again only when
// its text or colour changed.
TEST_F(ZidozizDlgTest, a_paint_shows_only_what_changed_and_unchanged_status_lines_are_not_drawn_again)
{
    WriteConfiguration();
    CZidozizDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ASSERT_FALSE(dlg.Probe().HasInitFailed()) << dlg.Probe().GetErrorText();
    EXPECT_TRUE(dlg.PaintsChangesOnly());
    GenericSimSharedMemory* record = dlg.Probe().GetRecord();
    dlg.Probe().GetFrameStep().SetSimulationTime(10.0);

    dlg.FrameHost().ShowStatusTexts();
    // The paint asked at start-up runs at the first message dispatch and
    // copies the whole picture.
    ui::Application::PumpMessages();
    EXPECT_GT(dlg.Damage().GetChangedRectCount(), 0);
    dlg.UpdateWindow();
    EXPECT_LE(dlg.GetPendingPictureRect().Width(), 0);
    // The panels' digit windows draw only their own changes: the second paint
    // draws less than the first. Nothing changed since: nothing is copied,
    // nothing waits for the screen.
    dlg.OnPaint();
    dlg.UpdateWindow();
    dlg.FrameHost().ShowStatusTexts();
    dlg.OnPaint();
    EXPECT_EQ(dlg.Damage().GetChangedRectCount(), 0);
    EXPECT_LE(dlg.GetPendingPictureRect().Width(), 0);

    // A mark over the first line and one over the last: only the stabiliser
    // of the last line changes, so only that line is drawn again over its mark.
    const gdi::Rect changedLine = dlg.Probe().GetStatusLineItem(CZidozizDlg::kStatusLineCount - 1).GetRect();
    const gdi::Rect otherLine = dlg.Probe().GetStatusLineItem(0).GetRect();
    ASSERT_GT(changedLine.top, otherLine.top + 3);
    gdi::Brush mark;
    mark.CreateSolidBrush(0xFF00FF);
    gdi::DeviceContext& memory = dlg.Probe().GetMemoryDc();
    const int changedX = changedLine.left + 4;
    const int otherX = otherLine.left + 4;
    memory.FillRect({changedX, changedLine.top + 1, changedX + 2, changedLine.top + 3}, &mark);
    memory.FillRect({otherX, otherLine.top + 1, otherX + 2, otherLine.top + 3}, &mark);
    record->aircraftState.stabiliserPosition += 2.0;
    dlg.FrameHost().ShowStatusTexts();
    EXPECT_NE(memory.GetPixel(changedX, changedLine.top + 1), 0xFF00FFu);
    EXPECT_EQ(memory.GetPixel(otherX, otherLine.top + 1), 0xFF00FFu);

    // The paint copies and shows the part the line reported, and nothing else:
    // the line drawn again reaches the window, the mark drawn straight onto
    // the picture outside any unit does not.
    const gdi::ColorRef changedBefore = memory.GetPixel(changedX, changedLine.top + 1);
    dlg.OnPaint();
    ASSERT_GT(dlg.Damage().GetChangedRectCount(), 0);
    for (int i = 0; i < dlg.Damage().GetChangedRectCount(); ++i) {
        const gdi::Rect& r = dlg.Damage().GetChangedRect(i);
        EXPECT_TRUE(Overlaps(r, changedLine)) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
        EXPECT_FALSE(Overlaps(r, otherLine)) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
        EXPECT_GE(r.left, changedLine.left);
        EXPECT_GE(r.top, changedLine.top);
        EXPECT_LE(r.right, changedLine.right);
        EXPECT_LE(r.bottom, changedLine.bottom);
    }
    const ui::Rect pending = dlg.GetPendingPictureRect();
    EXPECT_GT(pending.Width(), 0);
    EXPECT_EQ(dlg.GetWindowPixels().Row(changedLine.top + 1)[changedX], ui::PixelOf(changedBefore));
    EXPECT_NE(dlg.GetWindowPixels().Row(otherLine.top + 1)[otherX], ui::PixelOf(0xFF00FF));
    // Nothing drawn since: nothing copied.
    dlg.OnPaint();
    EXPECT_EQ(dlg.Damage().GetChangedRectCount(), 0);
    dlg.OnClose();
}

// Drawn again only where their texts changed, the status lines look as if
// every line were drawn in order: the same block as a fresh dialog draws.
TEST_F(ZidozizDlgTest, status_lines_drawn_where_they_changed_look_as_if_all_were_drawn_in_order)
{
    WriteConfiguration();
    auto fly = [](GenericSimSharedMemory* record, double altitude, double heading) {
        record->aircraftState.altitude = altitude;
        record->aircraftState.verticalVelocityDown = 0.0;
        record->aircraftState.headingDegrees = static_cast<float>(heading);
    };
    auto blockOf = [](CZidozizDlg& dlg) {
        gdi::Rect block = dlg.Probe().GetStatusLineItem(0).GetRect();
        for (int i = 1; i < CZidozizDlg::kStatusLineCount; ++i) {
            const gdi::Rect r = dlg.Probe().GetStatusLineItem(i).GetRect();
            block = {std::min(block.left, r.left), std::min(block.top, r.top), std::max(block.right, r.right),
                     std::max(block.bottom, r.bottom)};
        }
        return block;
    };
    auto pixelsOf = [](CZidozizDlg& dlg, const gdi::Rect& block) {
        std::vector<gdi::ColorRef> pixels;
        for (int y = block.top; y < block.bottom; ++y) {
            for (int x = block.left; x < block.right; ++x) {
                pixels.push_back(dlg.Probe().GetMemoryDc().GetPixel(x, y));
            }
        }
        return pixels;
    };

    std::vector<gdi::ColorRef> changed;
    gdi::Rect block;
    {
        CZidozizDlg dlg;
        ASSERT_TRUE(dlg.Create());
        ASSERT_FALSE(dlg.Probe().HasInitFailed()) << dlg.Probe().GetErrorText();
        dlg.Probe().GetFrameStep().SetSimulationTime(10.0);
        fly(dlg.Probe().GetRecord(), 300.0, 90.0);
        dlg.FrameHost().ShowStatusTexts();
        fly(dlg.Probe().GetRecord(), 3000.0, 90.0); // the first line
        dlg.FrameHost().ShowStatusTexts();
        fly(dlg.Probe().GetRecord(), 3000.0, 270.0); // a line in the middle
        dlg.FrameHost().ShowStatusTexts();
        block = blockOf(dlg);
        changed = pixelsOf(dlg, block);
        dlg.OnClose();
    }
    CZidozizDlg fresh;
    ASSERT_TRUE(fresh.Create());
    ASSERT_FALSE(fresh.Probe().HasInitFailed()) << fresh.Probe().GetErrorText();
    fresh.Probe().GetFrameStep().SetSimulationTime(10.0);
    fly(fresh.Probe().GetRecord(), 3000.0, 270.0);
    fresh.FrameHost().ShowStatusTexts();
    const std::vector<gdi::ColorRef> drawnInOrder = pixelsOf(fresh, block);
    ASSERT_EQ(changed.size(), drawnInOrder.size());
    int different = 0;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        different += changed[i] != drawnInOrder[i];
    }
    EXPECT_EQ(different, 0);
    fresh.OnClose();
}

TEST(ZidozizFrameRate, iteration_rates_outside_the_four_give_thirty)
{
    const std::pair<int, double> cases[] = {{20, 20}, {30, 30}, {50, 50}, {60, 60},
                                            {25, 30}, {0, 30},  {-60, 30}};
    for (const auto& [rate, expected] : cases) {
        EXPECT_DOUBLE_EQ(CZidozizDlg::FrameRateOf(rate), expected) << rate;
    }
}

// A dialog that closes itself from a window timer, as a user would while the loop runs: the
// window's close, the window menu's Close, or Escape on the window first (which ends nothing)
// and the window's close a few frames later.
enum class CloseBy
{
    Window,
    WindowMenu,
    EscapeThenWindow,
};

class ClosingDialog : public CZidozizDlg
{
public:
    explicit ClosingDialog(CloseBy by) : m_by(by) {}
    void OnTimer(unsigned) override
    {
        if (m_by == CloseBy::EscapeThenWindow && !escaped) {
            escaped = true;
            framesAtEscape = Probe().GetFrameStep().GetFrameCounter();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(static_cast<QWidget*>(GetNativeWindow()), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(static_cast<QWidget*>(GetNativeWindow()), &release);
            endedByEscape = IsEnded() || FrameHost().IsShutDown() || Probe().GetRealTimeLoop() == nullptr;
            return;
        }
        KillTimer(1);
        framesAtClose = Probe().GetFrameStep().GetFrameCounter();
        if (m_by == CloseBy::WindowMenu) {
            OnSysCommand(ui::ScClose);
        } else {
            OnClose();
        }
    }
    std::uint32_t framesAtEscape = 0, framesAtClose = 0;
    bool escaped = false, endedByEscape = false;

private:
    CloseBy m_by;
};

class ZidozizLoopTest : public ZidozizDlgTest, public ::testing::WithParamInterface<CloseBy>
{
};

INSTANTIATE_TEST_SUITE_P(CloseAndEscape, ZidozizLoopTest,
                         ::testing::Values(CloseBy::Window, CloseBy::WindowMenu, CloseBy::EscapeThenWindow));

TEST_P(ZidozizLoopTest, the_first_left_click_runs_the_loop_until_the_window_closes)
{
    WriteConfiguration();
    clock.SetStepPerReading(1000000); // frames come due without waiting
    ClosingDialog dlg(GetParam());
    bool failed = true;
    bool pauseEnabledBefore = true;
    ui::ModalScript::Set([&](ui::Dialog&) {
        failed = dlg.Probe().HasInitFailed();
        pauseEnabledBefore = dlg.IsControlEnabled(CZidozizDlg::IdPause);
        if (!failed && dlg.SetTimer(1, 20)) {
            dlg.OnLButtonDown({40, 30}); // returns when the close has stopped the loop
        }
        return ui::IdCancel;
    });
    dlg.DoModal();
    ui::ModalScript::Clear();
    ASSERT_FALSE(failed) << dlg.Probe().GetErrorText();
    EXPECT_FALSE(pauseEnabledBefore);
    EXPECT_TRUE(dlg.Probe().IsRunStarted());
    EXPECT_GT(dlg.framesAtClose, 0u);
    if (GetParam() == CloseBy::EscapeThenWindow) {
        // Escape ended nothing: the loop ran on until the close.
        EXPECT_TRUE(dlg.escaped);
        EXPECT_FALSE(dlg.endedByEscape);
        EXPECT_GE(dlg.framesAtClose, dlg.framesAtEscape);
    }
    EXPECT_EQ(dlg.Probe().GetRealTimeLoop(), nullptr); // deleted after it returned
    EXPECT_EQ(dlg.Probe().GetRecord(), nullptr);
    EXPECT_EQ(StatusOf(observer->GetRecord()), (Status{0, 0, 0}));
    // The click's own entry is stored after the loop has ended.
    EXPECT_EQ(dlg.Probe().GetMouse().state, CockpitMouse::LeftDown);
    EXPECT_EQ(dlg.Probe().GetMouse().x, 40);
}

} // namespace
