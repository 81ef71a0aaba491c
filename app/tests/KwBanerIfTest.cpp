// The banner feed: the record fields it writes and how it starts the banner.
#include "app/KwBanerIf.h"
#include "platform/ProcessRecorder.h"
#include "platform/ProgramPaths.h"
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct BannerFeedTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    BannerFeed& feed = record->banner;
};

TEST_F(BannerFeedTest, start_up_feed_writes_name_progress_and_flags)
{
    KwBanerIf banner(record.get());
    banner.SetProgramName("Zidoziz");
    banner.SetProgress(5);
    banner.AddProgress(10);
    EXPECT_STREQ(feed.programName, "Zidoziz");
    EXPECT_EQ(feed.progress, 15);
    banner.SetStatusText("Cant load main picture");
    banner.SetError();
    EXPECT_STREQ(feed.statusText, "Cant load main picture");
    EXPECT_EQ(feed.error, 1);
    EXPECT_EQ(feed.done, 0);
    EXPECT_EQ(feed.warning, 0);
    banner.SetWarning();
    banner.SetDone();
    EXPECT_EQ(feed.warning, 1);
    EXPECT_EQ(feed.done, 1);
}

TEST_F(BannerFeedTest, progress_stays_on_the_bar)
{
    KwBanerIf banner(record.get());
    banner.SetProgress(5);
    for (int step = 0; step < 10; ++step) {
        banner.AddProgress(10);
    }
    EXPECT_EQ(feed.progress, 100); // ten steps of a full start-up: 105 held at the bar's end
    banner.SetProgress(-20);
    EXPECT_EQ(feed.progress, 0);
    banner.SetProgress(40);
    banner.AddProgress(2147483647);
    EXPECT_EQ(feed.progress, 100);
    banner.AddProgress(-2147483647 - 1);
    EXPECT_EQ(feed.progress, 0);
}

TEST_F(BannerFeedTest, texts_are_cut_to_their_fields)
{
    KwBanerIf banner(record.get());
    const std::string longName(80, 'N');
    const std::string longStatus(2000, 'S');
    feed.spare[0] = 0x5A; // the byte behind the status text stays untouched
    banner.SetProgramName(longName.c_str());
    banner.SetStatusText(longStatus.c_str());
    EXPECT_EQ(std::string(feed.programName), std::string(49, 'N'));
    EXPECT_EQ(std::string(feed.statusText), std::string(1023, 'S'));
    EXPECT_EQ(feed.done, 0);
    EXPECT_EQ(feed.spare[0], 0x5A);
}

TEST(KwBanerIfTest, without_a_record_every_setter_does_nothing)
{
    KwBanerIf banner(nullptr);
    banner.SetProgramName("Zidoziz");
    banner.SetStatusText("x");
    banner.SetProgress(5);
    banner.AddProgress(10);
    banner.SetDone();
    banner.SetWarning();
    banner.SetError();
    SUCCEED();
}

TEST(KwBanerIfTest, starts_the_banner_from_the_program_folder_with_no_shell)
{
    ProcessRecorder recorder;
    KwBanerIf banner(nullptr);
    EXPECT_TRUE(banner.StartBanner());
    ASSERT_EQ(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().program, ProgramFolder() + "/Zirizuv");
    EXPECT_TRUE(recorder.Last().arguments.empty());
}

TEST(KwBanerIfTest, a_banner_that_cannot_start_leaves_only_an_error_text)
{
    ProcessRecorder recorder;
    recorder.ScriptFailure(ENOENT);
    auto record = std::make_unique<GenericSimSharedMemory>();
    KwBanerIf banner(record.get());
    banner.SetBannerProgram("/nowhere/Zirizuv");
    EXPECT_FALSE(banner.StartBanner());
    EXPECT_NE(std::string(banner.GetErrorText()).find("KwBanerIf::StartBanner"), std::string::npos);
    banner.SetProgramName("Zidoziz"); // the feed is written all the same
    EXPECT_STREQ(record->banner.programName, "Zidoziz");
}

} // namespace
