#include "platform/Process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Each program starts on the offscreen platform and, asked to close, exits
// cleanly. The close request is sent at once but held blocked (the child
// inherits the mask) until the program is ready for it: no waiting on time.
class ProgramStart : public ::testing::TestWithParam<const char*>
{
};

TEST_P(ProgramStart, starts_offscreen_and_exits_cleanly_when_asked_to_close)
{
    sigset_t term, old;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    // A record name of this test process's own, so parallel runs never meet.
    const std::string recordName = "/zz-program-start-" + std::to_string(getpid());
    setenv("ZZ_SHM_NAME", recordName.c_str(), 1);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &term, &old), 0);
    ProcessRequest request;
    request.program = std::string(ZZ_BIN_DIR) + "/" + GetParam();
    request.workingFolder = ZZ_BIN_DIR;
    ProcessResult started = StartProcess(request);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    ASSERT_TRUE(started.ok) << started.reason;

    ASSERT_EQ(kill(started.process, SIGTERM), 0);
    int exitCode = -1;
    ASSERT_TRUE(WaitForProcess(started.process, exitCode));
    EXPECT_EQ(exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStart, ::testing::Values("Zidoziz", "Rivizoza", "Zirizuv"));

} // namespace
