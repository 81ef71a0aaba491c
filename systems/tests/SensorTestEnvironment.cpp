// The models pause between their first data-bus writes at construction; the tests run them on
// a fake clock so that nothing waits for real time.
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <gtest/gtest.h>

namespace {

class SensorTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { m_previous = SetClock(&m_clock); }
    void TearDown() override { SetClock(m_previous); }

private:
    FakeClock m_clock;
    Clock* m_previous = nullptr;
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new SensorTestEnvironment);

} // namespace
