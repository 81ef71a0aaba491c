// The item tests draw with the trainer's fonts.
#include "testsupport/DrawingTestEnvironment.h"

namespace {

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new DrawingTestEnvironment);

} // namespace
