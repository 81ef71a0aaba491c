// The start-up progress feed of the running trainer: from the MCDU screen's
// set-up on, the reports of its loading components reach the record's feed in
// start-up order, and the loading banner attached to the same record shows
// each one as it comes.
#include "app/CZidozizDlg.h"
#include "app/tests/TrainerPlace.h"
#include "banner/StartBannerDlg.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBannerStatus = 1001;

std::string Field(const char* text, std::size_t size)
{
    return std::string(text, strnlen(text, size));
}

// The feed's last report: "source : message", or the message alone.
std::string LastReport(const InitProgressFeed& feed)
{
    const std::string source = Field(feed.source, sizeof feed.source);
    const std::string message = Field(feed.message, sizeof feed.message);
    return source.empty() ? message : source + " : " + message;
}

// Every report pauses: at each pause that follows a new report the clock
// keeps the feed's last report and ticks a banner attached to the trainer's
// record, as the banner's 50 ms timer would within the report's 100 ms.
class FeedWatchingClock : public FakeClock
{
public:
    void SleepNs(std::int64_t ns) override
    {
        if (ns == kReportPauseNs)
            ++reportPauses;
        const InitProgressFeed* feed = ViewInitialise::GetFeedBlock();
        if (feed != nullptr && (feed->stepCount != m_steps || feed->errorCount != m_errors)) {
            m_steps = feed->stepCount;
            m_errors = feed->errorCount;
            reports.push_back(LastReport(*feed));
            if (!banner) {
                banner = std::make_unique<CStartBannerDlg>();
                banner->Create();
            }
            banner->OnTimer(CStartBannerDlg::kTimerId);
            shown.push_back(banner->GetControlText(kBannerStatus));
        }
        FakeClock::SleepNs(ns);
    }

    static constexpr std::int64_t kReportPauseNs = 100'000'000;
    int reportPauses = 0; // pauses of a report's length
    std::vector<std::string> reports;
    std::vector<std::string> shown;
    std::unique_ptr<CStartBannerDlg> banner;

private:
    int m_steps = 0;
    int m_errors = 0;
};

class StartUpProgressFeedTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        clock.banner.reset();
        if (dlg) {
            dlg->OnClose();
            dlg.reset();
        }
    }

    TrainerPlace place{"zz-startup-feed"};
    FeedWatchingClock clock;
    ScopedClock scopedClock{clock};
    MessageBoxRecorder boxes;
    ProcessRecorder processes;
    std::unique_ptr<CZidozizDlg> dlg;
};

TEST_F(StartUpProgressFeedTest, the_reports_from_the_mcdu_set_up_on_reach_the_feed_in_order_and_the_banner_shows_them)
{
    place.WriteConfiguration();
    dlg = std::make_unique<CZidozizDlg>();
    ASSERT_TRUE(dlg->Create());
    ASSERT_FALSE(dlg->Probe().HasInitFailed()) << dlg->Probe().GetErrorText();

    const std::string file = "CIniRead::GetInitData : Using Data File : ";
    const std::string logs = (place.folder / "Logs").string();
    const std::string mcdu = "MCDU Display intialised to 42% scale";
    // The MCDU screen's set-up sets the feed: the configuration reader's, the models' and the
    // navigation displays' reports before it are not fed and do not pause.
    const std::vector<std::string> expected = {
        mcdu,
        file + logs,
        mcdu,
    };
    EXPECT_EQ(clock.reports, expected);
    EXPECT_EQ(clock.reportPauses, static_cast<int>(expected.size()));
    // The banner showed each report while it was the latest.
    EXPECT_EQ(clock.shown, clock.reports);

    const InitProgressFeed& feed = dlg->Probe().GetRecord()->initViewer.feed;
    EXPECT_EQ(ViewInitialise::GetFeedBlock(), &feed);
    // The reports above and the main dialog's own six steps.
    EXPECT_EQ(feed.stepCount, static_cast<int>(expected.size()) + 6);
    EXPECT_EQ(feed.errorCount, 0);
    EXPECT_EQ(LastReport(feed), mcdu);

    // The feed goes with the record: a report after the close writes nowhere.
    dlg->OnClose();
    dlg.reset();
    EXPECT_EQ(ViewInitialise::GetFeedBlock(), nullptr);
}

} // namespace
