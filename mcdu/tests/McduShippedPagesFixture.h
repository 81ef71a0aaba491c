#pragma once
// The page manager over the shipped company routes and airports, with a
// scratchpad typed straight into the key record.
#include "McduManagerFixture.h"
#include "McduShippedData.h"
#include "navdata/CAirportManager.h"

#include <string>

class McduShippedPagesFixture : public McduManagerFixture
{
protected:
    void SetUp() override
    {
        McduManagerFixture::SetUp();
        mcdu_test::UseShippedCompanyRoutes(*record);
        ASSERT_NO_FATAL_FAILURE(mcdu_test::LoadShippedAirports());
    }
    void TearDown() override { CAirportManager::UnloadForTest(); }
    void Type(const char* text) { BoundedCopy(Keys().scratchpad, text, McduKeyRecord::kScratchpadSize); }
};
