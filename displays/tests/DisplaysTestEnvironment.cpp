// The display tests build their units over the display library's real pages
// and items.
#include "displays/DisplayItemsRegistration.h"

#include <gtest/gtest.h>

namespace {

class DisplaysTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { RegisterDisplayItems(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new DisplaysTestEnvironment);

} // namespace
