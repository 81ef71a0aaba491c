// The loading banner against a shared record that the test fills: what it
// shows, how its bar follows and colours, and when it closes. The ticks of
// its 50 ms timer are given by the test.
#include "banner/StartBannerDlg.h"
#include "core/KW_P_0001_02_Shm.h"
#include "testsupport/HelperProcess.h"
#include "core/SharedRecordName.h"
#include "core/ViewInitialise.h"
#include "platform/FakeClock.h"
#include "platform/Process.h"
#include "platform/ui/Application.h"
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kBar = 1000;
constexpr int kStatus = 1001;
constexpr int kName = 1002;

// A record of this test process's own, filled by the test as the main program would.
class BannerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int run = 0;
        const std::string name = "/zz_banner_" + std::to_string(getpid()) + "_" + std::to_string(++run);
        setenv("ZZ_SHM_NAME", name.c_str(), 1);
        ui::Application::EnsureToolkit();
        m_main = std::make_unique<KW_P_0001_02_Shm>(SharedRecordName(), KW_P_0001_02_Shm::Role::Owner);
        ASSERT_TRUE(m_main->IsAttached()) << m_main->GetMessage();
        m_feed = &m_main->GetRecord()->banner;
    }
    void TearDown() override
    {
        m_dialog.reset();
        m_main.reset();
        unsetenv("ZZ_SHM_NAME");
    }
    CStartBannerDlg& Start()
    {
        m_dialog = std::make_unique<CStartBannerDlg>();
        m_dialog->Create();
        return *m_dialog;
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n && !m_dialog->IsEnded(); ++i) {
            m_dialog->OnTimer(CStartBannerDlg::kTimerId);
        }
    }
    int Bar() const { return m_dialog->GetProgressPos(kBar); }

    std::unique_ptr<KW_P_0001_02_Shm> m_main;
    BannerFeed* m_feed = nullptr;
    std::unique_ptr<CStartBannerDlg> m_dialog;
};

TEST_F(BannerTest, opens_with_empty_texts_and_the_record_version_in_its_title)
{
    CStartBannerDlg& d = Start();
    EXPECT_TRUE(d.IsAttached());
    EXPECT_EQ(d.GetControlText(kName), "");
    EXPECT_EQ(d.GetControlText(kStatus), "");
    EXPECT_EQ(d.GetWindowText(), std::string("Zirizuv :: [") + GetGenericSimVersion() + " ]");
    EXPECT_EQ(d.GetProgressBarColour(kBar), CStartBannerDlg::kBarColour);
    EXPECT_EQ(d.GetClientRect().Width(), 864); // 576 dialog units
}

TEST_F(BannerTest, shows_name_status_and_progress_from_the_record_and_latches_the_texts)
{
    CStartBannerDlg& d = Start();
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kName), ""); // nothing written yet: nothing latched
    std::strcpy(m_feed->programName, "Zidoziz");
    std::strcpy(m_feed->statusText, "Initialising Window Dialog Buttons");
    m_feed->progress = 15;
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kName), "Zidoziz");
    EXPECT_EQ(d.GetControlText(kStatus), "Initialising Window Dialog Buttons");
    EXPECT_EQ(Bar(), 15);
    // Later texts of the main program are not shown; the progress still is.
    std::strcpy(m_feed->programName, "Other");
    std::strcpy(m_feed->statusText, "Cant load main picture");
    m_feed->progress = 35;
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kName), "Zidoziz");
    EXPECT_EQ(d.GetControlText(kStatus), "Initialising Window Dialog Buttons");
    EXPECT_EQ(Bar(), 35);
}

// The reports that the main program's loading components make with their
// reporter into the record's progress feed show as they come, until the main
// program gives a status text of its own.
TEST_F(BannerTest, shows_the_start_up_reports_until_the_main_program_gives_a_status_text)
{
    FakeClock clock; // each report pauses
    ScopedClock scopedClock(clock);
    InitProgressFeed& progress = m_main->GetRecord()->initViewer.feed;
    ViewInitialise reporter(&progress);
    CStartBannerDlg& d = Start();
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kStatus), ""); // no report yet

    reporter.ReportMessage("MCDU Display intialised to 100% scale");
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kStatus), "MCDU Display intialised to 100% scale");
    reporter.ReportStep("Fuel System", "Fuel System Model KW-P-0001-02-7014 :: $Revision: 1.1 $");
    Ticks(1);
    const std::string fuel = "Fuel System : Fuel System Model KW-P-0001-02-7014 :: $Revision: 1.1 $";
    EXPECT_EQ(d.GetControlText(kStatus), fuel);
    // The program name latching later leaves the report shown.
    std::strcpy(m_feed->programName, "Zidoziz");
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kName), "Zidoziz");
    EXPECT_EQ(d.GetControlText(kStatus), fuel);
    reporter.ReportError("Fuel Tank Volume invalid", "Check Aircraft Definitions", "Unstable aircraft model");
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kStatus),
              fuel + "\nFuel Tank Volume invalid\nUnstable aircraft model\nCheck Aircraft Definitions");

    // Texts that fill their fields are read within them.
    std::memset(progress.source, 'S', sizeof progress.source);
    std::memset(progress.message, 'M', sizeof progress.message);
    progress.errorCount = 0;
    ++progress.stepCount;
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kStatus), std::string(50, 'S') + " : " + std::string(512, 'M'));

    // The main program's status text is kept; later reports do not replace it.
    std::strcpy(m_feed->statusText, "Cant load main picture");
    Ticks(1);
    reporter.ReportMessage("Complete");
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kStatus), "Cant load main picture");
    ViewInitialise::SetFeedBlock(nullptr);
}

TEST_F(BannerTest, reads_record_texts_only_within_their_fields)
{
    std::memset(m_feed->programName, 'N', sizeof m_feed->programName); // no terminator
    CStartBannerDlg& d = Start();
    Ticks(1);
    EXPECT_EQ(d.GetControlText(kName), std::string(49, 'N'));
}

TEST_F(BannerTest, clamps_the_record_progress_to_the_bar)
{
    struct Case
    {
        int record, shown;
    };
    for (const Case c : {Case{150, 100}, Case{-20, 0}, Case{100, 100}, Case{0, 0}, Case{105, 100}}) {
        m_feed->progress = c.record;
        CStartBannerDlg& d = Start();
        Ticks(1);
        EXPECT_EQ(d.GetProgressValue(), c.shown) << c.record;
        EXPECT_EQ(Bar(), c.shown) << c.record;
    }
}

TEST_F(BannerTest, creeps_ahead_while_loading_runs_without_trouble)
{
    m_feed->progress = 40;
    Start();
    Ticks(33);
    EXPECT_EQ(Bar(), 40);
    Ticks(1); // 34th: creep 1.02
    EXPECT_EQ(Bar(), 41);
    Ticks(32); // 66th
    EXPECT_EQ(Bar(), 41);
    Ticks(1); // 67th
    EXPECT_EQ(Bar(), 42);
    Ticks(33); // 100th: the summed creep is just below 3
    EXPECT_EQ(Bar(), 42);
    Ticks(1);
    EXPECT_EQ(Bar(), 43);
}

TEST_F(BannerTest, colours_the_bar_on_the_rising_edge_of_a_flag_and_stops_the_creep)
{
    CStartBannerDlg& d = Start();
    Ticks(2);
    m_feed->warning = 1;
    Ticks(1);
    EXPECT_EQ(d.GetProgressBarColour(kBar), CStartBannerDlg::kWarningColour);
    const double creep = d.GetCreep();
    d.SetProgressBarColour(kBar, 0x123456); // a held flag does not colour again
    Ticks(5);
    EXPECT_EQ(d.GetProgressBarColour(kBar), 0x123456u);
    EXPECT_DOUBLE_EQ(d.GetCreep(), creep);
    m_feed->error = 1;
    Ticks(1);
    EXPECT_EQ(d.GetProgressBarColour(kBar), CStartBannerDlg::kErrorColour);
}

TEST_F(BannerTest, done_wins_over_an_error_raised_in_the_same_tick)
{
    CStartBannerDlg& d = Start();
    Ticks(1);
    m_feed->done = 1;
    m_feed->error = 1;
    Ticks(1);
    EXPECT_EQ(d.GetProgressBarColour(kBar), CStartBannerDlg::kDoneColour);
    Ticks(3);
    EXPECT_EQ(d.GetProgressBarColour(kBar), CStartBannerDlg::kDoneColour);
}

TEST_F(BannerTest, closes_itself_on_the_51st_tick_that_sees_done)
{
    std::strcpy(m_feed->programName, "Zidoziz");
    m_feed->progress = 105;
    CStartBannerDlg& d = Start();
    Ticks(3);
    m_feed->done = 1;
    Ticks(50);
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(d.GetTicksAfterDone(), 50);
    Ticks(1);
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.GetResult(), 0);
    EXPECT_EQ(m_main->GetAttachCount(), 1); // the banner has detached
}

TEST_F(BannerTest, after_a_failed_start_up_shows_the_error_until_the_main_program_ends)
{
    std::strcpy(m_feed->statusText, "Cant load main picture");
    m_feed->error = 1;
    m_feed->progress = 35;
    CStartBannerDlg& d = Start();
    Ticks(200);
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(d.GetControlText(kStatus), "Cant load main picture");
    EXPECT_EQ(d.GetProgressBarColour(kBar), CStartBannerDlg::kErrorColour);
    // The main program detaches; the banner closes 2 s later.
    m_main.reset();
    Ticks(CStartBannerDlg::kTicksWithoutOwnerToClose);
    EXPECT_FALSE(d.IsEnded());
    Ticks(1);
    EXPECT_TRUE(d.IsEnded());
}

TEST_F(BannerTest, the_wait_for_a_gone_main_program_starts_again_while_it_lives)
{
    CStartBannerDlg& d = Start();
    Ticks(CStartBannerDlg::kTicksWithoutOwnerToClose + 5);
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(d.GetTicksWithoutOwner(), 0);
}

TEST_F(BannerTest, without_the_record_says_so_and_stays_open)
{
    // A record of another version: the banner does not attach.
    std::strcpy(m_main->GetRecord()->versionText, " another version");
    CStartBannerDlg& d = Start();
    EXPECT_FALSE(d.IsAttached());
    Ticks(100);
    EXPECT_FALSE(d.IsEnded());
    const std::string status = d.GetControlText(kStatus);
    EXPECT_NE(status.find("Shared Memory Version Mismatch"), std::string::npos) << status;
    EXPECT_NE(status.find("\nUnable to communicate with simulation\nPlease close\n--- Only effects this "
                          "initialization viewer, the actual program will run as normal ---"),
              std::string::npos)
        << status;
}

// The program itself, started like the main program starts it, against a
// record that says loading is done: it closes itself.
TEST_F(BannerTest, the_banner_program_closes_itself_after_done)
{
    std::strcpy(m_feed->programName, "Zidoziz");
    m_feed->progress = 105;
    m_feed->done = 1;
    if (!getenv("LSAN_OPTIONS")) {
        setenv("LSAN_OPTIONS", "suppressions=" ZZ_SOURCE_DIR "/tools/lsan.supp", 1);
    }
    ProcessRequest request;
    request.program = std::string(ZZ_BIN_DIR) + "/Zirizuv";
    const ProcessResult started = StartProcess(request);
    ASSERT_TRUE(started.ok) << started.reason;
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 600 && ended == 0; ++i) { // a generous bound, not a timing check
        ended = waitpid(started.process, &status, WNOHANG);
        if (ended == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (ended == 0) {
        EndProcess(started.process);
    }
    ASSERT_EQ(ended, started.process) << "the banner did not close";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(m_main->GetAttachCount(), 1);
}

// The program itself, started as the main program starts it, whose main
// program is killed during start-up: it closes, and the record goes with it.
TEST_F(BannerTest, the_banner_program_closes_when_its_main_program_is_killed)
{
    m_main.reset();
    const std::string name = SharedRecordName();
    if (!getenv("LSAN_OPTIONS")) {
        setenv("LSAN_OPTIONS", "suppressions=" ZZ_SOURCE_DIR "/tools/lsan.supp", 1);
    }
    HelperProcess trainer(std::string(ZZ_TEST_HELPERS) + "/MainProgramStandIn_helper", {});
    ASSERT_EQ(trainer.ReadLine(), "ready");
    ProcessRequest request;
    request.program = std::string(ZZ_BIN_DIR) + "/Zirizuv";
    const ProcessResult started = StartProcess(request);
    ASSERT_TRUE(started.ok) << started.reason;
    std::string count;
    for (int i = 0; i < 600 && count != "count=2"; ++i) { // until the banner has attached
        trainer.WriteLine("count");
        count = trainer.ReadLine();
        if (count != "count=2") {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ASSERT_EQ(count, "count=2");
    ASSERT_TRUE(WIFSIGNALED(trainer.Kill()));

    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 600 && ended == 0; ++i) { // a generous bound, not a timing check
        ended = waitpid(started.process, &status, WNOHANG);
        if (ended == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (ended == 0) {
        EndProcess(started.process);
    }
    ASSERT_EQ(ended, started.process) << "the banner did not close";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (const char* file : {"", ".lock", ".owner"}) {
        EXPECT_FALSE(std::filesystem::exists("/dev/shm" + name + file)) << file;
    }
}

} // namespace
