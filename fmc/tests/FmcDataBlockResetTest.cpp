// The dual FMC's reset of both FMC data blocks after a power loss.
#include "DualFmcFixture.h"

#include <cstring>

namespace {

// Writes non-default values into the active and the secondary block of a running FMC, cuts its
// power and checks that both return to their defaults. Fill and ExpectCleared work as a pair: what
// the one sets, the other expects at its reset value, so a field added to one belongs in the other
// too. The blocks are filled after power-up, so the cleared state can only come from the later
// power loss. The help text pointer is the exception and has to be there afterwards.
class FmcDataBlockReset : public DualFmcFixture
{
protected:
    // Entries and results as a flight leaves them.
    static void Fill(FmcSharedData& b)
    {
        for (FmcIntEntry* e : {&b.V1, &b.Vr, &b.V2, &b.FlexTemperature, &b.CostIndex, &b.ApproachTemperature})
            *e = FmcIntEntry{true, true, 140};
        for (FmcValueEntry* e : {&b.ZFW, &b.CG, &b.BLOCK, &b.InitLatitude, &b.InitLongitude})
            *e = FmcValueEntry{true, 51.5};
        b.CruiseFlightLevel.entered = b.FromTo.entered = b.CompanyRoute.entered = b.FlightNumber.entered = true;
        b.ApproachQnh.entered = b.ApproachWind.entered = true;
        b.PreselectedSpeed.entered = b.PreselectedCruiseSpeed.entered = true;
        b.TakeOffFlapsEntered = b.TakeOffThsEntered = b.AlignIrsRequest = true;
        b.Winds[2][0].entered = true;
        for (AccelAltitudes* a : {&b.TakeOffAccelAlts, &b.GoAroundAccelAlts}) {
            a->ThrRedEntered = a->AccAltEntered = a->EngineOutEntered = true;
            // 900 m differs from the 457.2 m default, so altitudes left untouched by the reset
            // would show.
            a->ThrRed = a->AccAlt = a->EoAcc = 900.0;
        }
        b.DisplayedPageId[0] = 12;
        b.DisplayedPageId[1] = 80;
        b.Perf.PerformanceStatus = -1;
        b.Perf.ThrRed = 800.0;
        b.Perf.Suspend = true;
    }

    static void ExpectCleared(const FmcSharedData& b, const char* which)
    {
        SCOPED_TRACE(which);
        // Only the entered flags are compared, not the values beside them. A failure names the
        // block through the trace, but not the field.
        for (bool entered : {b.V1.entered, b.Vr.entered, b.V2.entered, b.FlexTemperature.entered,
                             b.CostIndex.entered, b.ApproachTemperature.entered, b.ZFW.entered, b.CG.entered,
                             b.BLOCK.entered, b.InitLatitude.entered, b.InitLongitude.entered,
                             b.CruiseFlightLevel.entered, b.FromTo.entered, b.CompanyRoute.entered,
                             b.FlightNumber.entered, b.ApproachQnh.entered, b.ApproachWind.entered,
                             b.PreselectedSpeed.entered, b.PreselectedCruiseSpeed.entered, b.TakeOffFlapsEntered,
                             b.TakeOffThsEntered, b.AlignIrsRequest, b.Winds[2][0].entered})
            EXPECT_FALSE(entered);
        EXPECT_EQ(b.DisplayedPageId[0], 0);
        EXPECT_EQ(b.DisplayedPageId[1], 0);
        for (const AccelAltitudes* a : {&b.TakeOffAccelAlts, &b.GoAroundAccelAlts}) {
            EXPECT_FALSE(a->ThrRedEntered || a->AccAltEntered || a->EngineOutEntered);
            EXPECT_DOUBLE_EQ(a->ThrRed, 457.2);
            EXPECT_DOUBLE_EQ(a->AccAlt, 457.2);
            EXPECT_DOUBLE_EQ(a->EoAcc, 457.2);
        }
        // The byte comparison also covers the fields of the area that Fill leaves alone.
        const FmcPerformanceArea zero{};
        EXPECT_EQ(std::memcmp(&b.Perf, &zero, sizeof zero), 0) << "performance area";
    }
};

TEST_F(FmcDataBlockReset, power_loss_clears_both_blocks_to_their_defaults_and_gives_the_help_text_back)
{
    FmcHelpText help{};
    fmc->SetHelpText(&help);
    PowerUp();
    Fill(fmc->GetActiveData());
    Fill(fmc->GetSecondaryData());

    Fms().fmsOutputFlag1 = 0;
    // 21 s at 1/30 s a call are 630 calls.
    Step(Calls(21.0));
    ASSERT_FALSE(fmc->IsPowered());

    ExpectCleared(fmc->GetActiveData(), "active");
    ExpectCleared(fmc->GetSecondaryData(), "secondary");
    EXPECT_EQ(fmc->GetActiveData().HelpText, &help);
}

} // namespace
