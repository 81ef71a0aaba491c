// The page tests draw with the trainer's fonts; each fixture registers the
// pages its system display is built with.
#include "testsupport/DrawingTestEnvironment.h"

namespace {

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new DrawingTestEnvironment);

} // namespace
