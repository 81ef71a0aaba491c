// The cockpit tests' environment: the drawing back end started and the
// process's first fonts made at the main surface's scale, as in the trainer.
#include "testsupport/CockpitTestEnvironment.h"

namespace {

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new CockpitTestEnvironment);

} // namespace
