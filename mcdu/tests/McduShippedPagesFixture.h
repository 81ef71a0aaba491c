#pragma once
// The page manager over the shipped company routes and airports, with a
// scratchpad typed straight into the key record.
#include "McduManagerFixture.h"
#include "navdata/CAirportManager.h"

#include <string>

class McduShippedPagesFixture : public McduManagerFixture
{
protected:
    void SetUp() override
    {
        McduManagerFixture::SetUp();
        BoundedCopy(record->paths.companyRoutes, (std::string(ZZ_DATA_DIR) + "/CoRoutes").c_str(),
                    static_cast<int>(sizeof record->paths.companyRoutes));
        // The airport database is process-wide: each test loads the shipped one itself.
        CAirportManager::UnloadForTest();
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase((std::string(ZZ_DATA_DIR) + "/NavData/PSSAPT.dat").c_str()))
            << airports.GetErrorText();
    }
    void TearDown() override { CAirportManager::UnloadForTest(); }
    void Type(const char* text) { BoundedCopy(Keys().scratchpad, text, McduKeyRecord::kScratchpadSize); }
};
