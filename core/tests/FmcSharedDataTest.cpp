/*
 * Checks the functions that maintain the FMC's shared block: the two clears, the take-off flaps
 * text and the refresh from the FMS inputs. The block has a main part followed by the performance
 * area Perf, and each clear must leave the other part alone. The clear tests start from a block
 * filled with non-zero bytes, so that a member the clear misses shows up. RefreshFmsInputs keeps a
 * whole copy of the inputs and also spreads them over the block's own members, and both are
 * checked.
 */
#include "core/FmcSharedData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// A block as a flight leaves it: every byte of the main part and of the performance area set.
std::unique_ptr<FmcSharedData> UsedBlock(FmcHelpText* help)
{
    auto block = std::make_unique<FmcSharedData>();
    // The byte 0x01 makes every bool a valid true and every integer non-zero, and it fills the
    // padding as well.
    std::memset(static_cast<void*>(block.get()), 0x01, sizeof(FmcSharedData));
    // Set after the fill, which has overwritten the pointer with a meaningless address. The values
    // that follow are ones the tests can recognise again.
    block->HelpText = help;
    block->DisplayedPageId[0] = 17;
    block->DisplayedPageId[1] = 42;
    block->TakeOffAccelAlts.ThrRed = 900.0;
    block->GoAroundAccelAlts.EoAcc = 1200.0;
    block->Perf.PerformanceStatus = -1;
    block->Perf.ZfwCopy = 120000.0;
    return block;
}

TEST(FmcSharedData, clearing_the_main_part_leaves_no_entry_and_the_default_altitudes)
{
    FmcHelpText help{};
    auto block = UsedBlock(&help);

    ClearFmcMainPart(*block);

    const FmcSharedData& b = *block;
    // One entry of the wind table stands for the rest here; the byte comparison at the end covers
    // every member in front of Perf.
    for (bool entered : {b.V1.entered,
                         b.Vr.entered,
                         b.V2.entered,
                         b.FlexTemperature.entered,
                         b.TakeOffAccelAlts.ThrRedEntered,
                         b.TakeOffAccelAlts.AccAltEntered,
                         b.TakeOffAccelAlts.EngineOutEntered,
                         b.TakeOffFlapsEntered,
                         b.TakeOffThsEntered,
                         b.ApproachQnh.entered,
                         b.ApproachTemperature.entered,
                         b.ApproachWind.entered,
                         b.PreselectedSpeed.entered,
                         b.PreselectedCruiseSpeed.entered,
                         b.CompanyRoute.entered,
                         b.FromTo.entered,
                         b.FlightNumber.entered,
                         b.CostIndex.entered,
                         b.InitLatitude.entered,
                         b.InitLongitude.entered,
                         b.CruiseFlightLevel.entered,
                         b.ZFW.entered,
                         b.CG.entered,
                         b.BLOCK.entered,
                         b.AlignIrsRequest,
                         b.Winds[1][4].entered})
        EXPECT_FALSE(entered);
    EXPECT_EQ(b.DisplayedPageId[0], 0);
    EXPECT_EQ(b.DisplayedPageId[1], 0);
    EXPECT_EQ(b.FmsPhase, 0);
    EXPECT_EQ(b.FmsInputs.fmsPhase, 0);
    for (const AccelAltitudes* a : {&b.TakeOffAccelAlts, &b.GoAroundAccelAlts}) {
        EXPECT_DOUBLE_EQ(a->ThrRed, 457.2);
        EXPECT_DOUBLE_EQ(a->AccAlt, 457.2);
        EXPECT_DOUBLE_EQ(a->EoAcc, 457.2);
    }
    // The owner of the help text puts its pointer back.
    EXPECT_EQ(b.HelpText, nullptr);

    // Byte for byte: a fresh block with the six altitudes, the performance area untouched.
    auto fresh = std::make_unique<FmcSharedData>();
    // make_unique value-initialises the block, so apart from these altitudes it starts out zeroed
    // like a cleared one.
    fresh->TakeOffAccelAlts.ThrRed = fresh->TakeOffAccelAlts.AccAlt = fresh->TakeOffAccelAlts.EoAcc = 457.2;
    fresh->GoAroundAccelAlts.ThrRed = fresh->GoAroundAccelAlts.AccAlt = fresh->GoAroundAccelAlts.EoAcc =
        457.2;
    // The comparison runs from the start of the block up to Perf, so it relies on Perf coming
    // after all the members of the main part. It includes padding, which UsedBlock filled with
    // 0x01, so a clear that assigned member by member would fail.
    EXPECT_EQ(std::memcmp(block.get(), fresh.get(), offsetof(FmcSharedData, Perf)), 0);
    // These are the values UsedBlock stored, so the main clear has stopped before the performance
    // area.
    EXPECT_EQ(b.Perf.PerformanceStatus, -1);
    EXPECT_DOUBLE_EQ(b.Perf.ZfwCopy, 120000.0);
}

TEST(FmcSharedData, clearing_the_performance_area_leaves_the_main_part)
{
    FmcHelpText help{};
    auto block = UsedBlock(&help);

    ClearFmcPerformanceArea(*block);

    EXPECT_EQ(block->Perf.PerformanceStatus, 0);
    EXPECT_DOUBLE_EQ(block->Perf.ZfwCopy, 0.0);
    EXPECT_FALSE(block->Perf.Suspend);
    EXPECT_FALSE(block->Perf.AboveAccAlt);
    // The pointer survives this clear, unlike the main one, so the help text needs no reattaching
    // afterwards.
    EXPECT_EQ(block->HelpText, &help);
    EXPECT_EQ(block->DisplayedPageId[1], 42);
    EXPECT_DOUBLE_EQ(block->TakeOffAccelAlts.ThrRed, 900.0);
}

TEST(FmcSharedData, take_off_flaps_come_from_the_first_character_of_the_text)
{
    // The characters 0, 1 and 2 give 1, 2 and 3. Anything else gives 4: the character 3, a letter,
    // an empty text or a null pointer. Only the first character counts, so "x1" gives 4 although a
    // 1 follows, and the part after the slash is ignored.
    const struct
    {
        const char* text;
        int flaps;
    } cases[] = {{"0/UP1.2", 1}, {"1", 2}, {"1/DN0.5", 2}, {"2/UP0.3", 3}, {"3", 4},
                 {"3/DN1.0", 4}, {"F", 4}, {"x1", 4},      {"", 4},        {nullptr, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(TakeOffFlapsFromText(c.text), c.flaps) << (c.text ? c.text : "(null)");
}

TEST(FmcSharedData, fms_inputs_reach_the_route_managers_view)
{
    auto block = std::make_unique<FmcSharedData>();
    FmsOutputArea inputs{};
    // The values differ from one another, so two members swapped in the refresh would be noticed.
    inputs.fmsPhase = 4;
    inputs.clockTime = 43200;
    inputs.aircraftLatitude = 51.47;
    inputs.aircraftLongitude = -0.46;
    inputs.groundSpeed = 231.5f;
    inputs.onGround = 1;
    // The float inputs that become doubles in the block are whole numbers a float holds exactly,
    // so the double comparisons below can be strict.
    inputs.altitude = 3048.0f;
    inputs.trueAirspeed = 140.0f;
    inputs.windDirection = 270.0f;
    inputs.windSpeed = 12.0f;
    inputs.fcuSelectedAltitude = 350;
    // The first unit is left at zero and the other two get different flags, so a value copied to
    // the wrong index shows up.
    inputs.irs[1].navigation = 1;
    inputs.irs[1].trueTrack = 93.0f;
    inputs.irs[1].trackValid = 1;
    inputs.irs[2].align = 1;
    // Not a possible compass heading, yet it is expected to arrive unchanged: the refresh passes
    // headings on without a range check.
    inputs.irs[2].heading = 999.9f;
    inputs.fcuSelectedSpeed = 128.6f;
    inputs.fcuMachTarget = 0.78f;

    RefreshFmsInputs(*block, inputs);

    // The copy must match byte for byte. Speeds such as fcuSelectedSpeed are read from this copy.
    EXPECT_EQ(std::memcmp(&block->FmsInputs, &inputs, sizeof inputs), 0);
    EXPECT_EQ(block->FmsPhase, 4);
    EXPECT_EQ(block->CurrentUtc, 43200);
    EXPECT_DOUBLE_EQ(block->PresentLatitude, 51.47);
    EXPECT_DOUBLE_EQ(block->PresentLongitude, -0.46);
    EXPECT_FLOAT_EQ(block->GroundSpeed, 231.5f);
    EXPECT_TRUE(block->OnGround);
    EXPECT_DOUBLE_EQ(block->AircraftAltitude, 3048.0);
    EXPECT_DOUBLE_EQ(block->TrueAirspeed, 140.0);
    EXPECT_DOUBLE_EQ(block->WindDirection, 270.0);
    EXPECT_DOUBLE_EQ(block->WindSpeed, 12.0);
    EXPECT_EQ(block->FcuAltitude, 350);
    EXPECT_FLOAT_EQ(block->FmsInputs.fcuSelectedSpeed, 128.6f);
    EXPECT_FLOAT_EQ(block->FmsInputs.fcuMachTarget, 0.78f);
    EXPECT_FALSE(block->IrsData[0].nav);
    EXPECT_TRUE(block->IrsData[1].nav);
    EXPECT_TRUE(block->IrsData[1].trackValid);
    EXPECT_FLOAT_EQ(block->IrsData[1].trueTrack, 93.0f);
    EXPECT_TRUE(block->IrsData[2].align);
    EXPECT_FALSE(block->IrsData[2].nav);
    EXPECT_FLOAT_EQ(block->IrsData[2].trueHeading, 999.9f);
    EXPECT_FALSE(block->SpeedModeManaged) << "the FCU speed selected";
    // The PERF pages' ACT MODE follows the FCU's managed-speed selection both ways.
    inputs.managedSpeedSelected = 1;
    // Each refresh replaces the mode with the current input, so the flag can go back to selected
    // and is not latched.
    RefreshFmsInputs(*block, inputs);
    EXPECT_TRUE(block->SpeedModeManaged);
    inputs.managedSpeedSelected = 0;
    RefreshFmsInputs(*block, inputs);
    EXPECT_FALSE(block->SpeedModeManaged);
}

} // namespace
