#pragma once
// The page manager over the shipped company routes and airports, with a
// scratchpad typed straight into the key record and entries keyed from it.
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
    // The messages forgotten, the text typed at the key, and the scratchpad emptied.
    void Enter(int key, const char* text)
    {
        active->MessageRequest[0] = FmcMessageRequest{};
        active->MessageSlot[0] = FmcMessageSlot{};
        Type(text);
        PressKey(key);
        Type("");
    }
};
