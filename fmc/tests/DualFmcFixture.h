#pragma once
// A dual FMC on a record of its own, with the shipped navigation data, stepped
// at the executive's half rate.
#include "CMcduManagerStandIn.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline const std::string kFmcNavData = std::string(ZZ_DATA_DIR) + "/NavData";

// A dual FMC with recording page managers.
inline std::unique_ptr<CDualFmc> MakeDualFmc(GenericSimSharedMemory* record)
{
    return std::make_unique<CDualFmc>(record, std::make_unique<CMcduManagerStandIn>(),
                                      std::make_unique<CMcduManagerStandIn>());
}

class DualFmcFixture : public ::testing::Test
{
protected:
    static constexpr double kDt = 2.0 / 60.0; // s, twice the model step

    void SetUp() override
    {
        record = std::make_unique<GenericSimSharedMemory>();
        SetPaths(*record, kFmcNavData);
        fmc = MakeDualFmc(record.get());
        ASSERT_TRUE(fmc->IsInitialised()) << fmc->GetErrorText();
    }

    static void SetPaths(GenericSimSharedMemory& r, const std::string& folder)
    {
        const std::string fix = folder + "/pssfix.dat";
        BoundedCopy(r.paths.fixDataFile, fix.c_str(), static_cast<int>(sizeof r.paths.fixDataFile));
        BoundedCopy(r.paths.navDataPath, folder.c_str(), static_cast<int>(sizeof r.paths.navDataPath));
    }

    FmsOutputArea& Fms() { return record->mcduFms.fmsOutputs; }
    CMcduManagerStandIn& Mcdu(int side) { return static_cast<CMcduManagerStandIn&>(fmc->GetMcduManager(side)); }

    void Step(int calls)
    {
        for (int i = 0; i < calls; ++i)
            fmc->Update(kDt);
    }
    // Calls for a time, rounded to whole calls.
    static int Calls(double seconds) { return static_cast<int>(seconds / kDt + 0.5); }

    // FMS 1 powered long enough for the FMC to run.
    void PowerUp()
    {
        Fms().fmsOutputFlag1 = 1;
        Step(Calls(0.6));
        ASSERT_TRUE(fmc->IsPowered());
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<CDualFmc> fmc;
};
