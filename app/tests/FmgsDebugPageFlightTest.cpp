// The FMGS debug page of performance predictions in the running trainer: in a
// climb it shows the active performance manager's predictions at the
// aircraft's present weight, altitude and speed beside what the aircraft does.
#include "app/tests/TrainerFlightFixture.h"
#include "core/CAtmosphere.h"
#include "core/Units.h"
#include "fmc/CDualFmc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kFmgsSystem = 27;
constexpr int kPredictionsPage = 2;

// The number after the "..." of a debug line.
double ValueOf(const char* line)
{
    const char* dots = std::strstr(line, "...");
    return dots != nullptr ? std::strtod(dots + 3, nullptr) : 0.0;
}

class FmgsDebugPageFlight : public TrainerFlight
{
};

} // namespace

TEST_F(FmgsDebugPageFlight, the_fmgs_predictions_page_shows_the_predictions_of_the_present_step_in_a_climb)
{
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(3048.0, 148.43)); // 250 kt at FL100
    SetLevers(100.0);
    RunSeconds(15.0);
    r->options.dataScreenPage = kFmgsSystem;
    r->options.dataScreenSubPage = kPredictionsPage;
    RunToStep(Step() + kStepsPerFrame);

    auto line = [&](int n) { return std::string(r->options.dataScreenLines[n - 1]); };
    ASSERT_EQ(line(1), "       FMGS 2 ");
    EXPECT_GT(ValueOf(r->options.dataScreenLines[8]), 500.0) << line(9); // Actual ROC, ft/min

    // The predictions are those of the active performance manager at the inputs the FMC stepped on.
    CDualFmc* fmc = dlg->Probe().GetSystemsExecutive().GetDualFmc();
    ASSERT_NE(fmc, nullptr);
    const FmsOutputArea& in = fmc->GetActiveData().FmsInputs;
    CPerformanceManager& performance = fmc->GetPerformanceManager(0);
    const double weight = in.grossWeight;
    const double altitude = in.altitude;
    const double tas = in.trueAirspeed;
    const double mach = CAtmosphere().MachFromTas(tas, altitude);
    char expected[24];
    std::snprintf(expected, sizeof expected, "Pred ROC ...%7.2f",
                  performance.DebugClimbValue(altitude, tas, weight) * Units::kFpmPerMpsLegacy);
    EXPECT_EQ(line(8), expected);
    std::snprintf(expected, sizeof expected, "Pred Ff ...%7.2f",
                  performance.DebugFuelFlow(weight, altitude, tas, mach) * 3600.0);
    EXPECT_EQ(line(11), expected);
    std::snprintf(expected, sizeof expected, "Pred Decs ...%7.2f",
                  performance.DebugDescentValue(altitude, tas, weight) * Units::kFpmPerMpsLegacy);
    EXPECT_EQ(line(14), expected);
    for (int n : {8, 11, 14}) {
        EXPECT_GT(ValueOf(r->options.dataScreenLines[n - 1]), 100.0) << line(n);
    }
    std::printf("[ fmgs     ] %s | %s | %s | %s | %s\n", line(8).c_str(), line(9).c_str(), line(11).c_str(),
                line(12).c_str(), line(14).c_str());
}
