// The cockpit tests draw with the trainer's fonts, and their units get the
// recording pages and items.
#include "testsupport/CockpitTestEnvironment.h"

namespace {

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new CockpitTestEnvironment);

} // namespace
