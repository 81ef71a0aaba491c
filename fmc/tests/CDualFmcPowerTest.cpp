// Power, freeze, light test, CLR handshake, end of flight and aircraft fit of
// the dual FMC, on a scripted record.
#include "DualFmcFixture.h"
#include "flightplan/tests/PlaceRecord.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/MessageList.h"

#include <cstring>

namespace {

class DualFmcPower : public DualFmcFixture
{
};

TEST_F(DualFmcPower, builds_bound_to_the_a330_key_records_with_the_secondary_plan_marked)
{
    EXPECT_TRUE(Access(fmc->GetRouteManager(1)).IsSecondaryPlan());
    EXPECT_FALSE(Access(fmc->GetRouteManager(0)).IsSecondaryPlan());
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(Mcdu(side).GetSide(), side);
        // 8 is the fit a new FMC hands to its page managers; the fit cases below rely on it as the
        // starting value.
        EXPECT_EQ(Mcdu(side).GetFit(), 8);
        EXPECT_EQ(Mcdu(side).GetKeyRecord(), &record->panels.mcduKeys[side]);
        EXPECT_EQ(Mcdu(side).GetActiveData(), &fmc->GetActiveData());
        EXPECT_EQ(Mcdu(side).GetSecondaryData(), &fmc->GetSecondaryData());
    }
    EXPECT_EQ(fmc->GetPerformanceManager(1).GetDataBlock(), &fmc->GetSecondaryData());
    EXPECT_DOUBLE_EQ(fmc->GetVmoKt(), 330.0);
    EXPECT_FALSE(fmc->IsPowered());
}

TEST_F(DualFmcPower, without_a_record_initialisation_fails_with_its_text_and_update_is_safe)
{
    CDualFmc broken(nullptr, std::make_unique<CMcduManagerStandIn>(),
                    std::make_unique<CMcduManagerStandIn>());
    EXPECT_FALSE(broken.IsInitialised());
    EXPECT_STRNE(broken.GetErrorText(), "");
    // These calls must return although there is no record to work on, and the key record stays
    // null even after a fit has been chosen.
    broken.Update(kDt);
    broken.SetAircraftFit(11);
    EXPECT_EQ(broken.GetKeyRecord(0), nullptr);
}

TEST_F(DualFmcPower, a_missing_page_manager_fails_initialisation_and_leaves_the_fmc_inert)
{
    CDualFmc broken(record.get(), std::make_unique<CMcduManagerStandIn>(), nullptr);
    EXPECT_FALSE(broken.IsInitialised());
    EXPECT_NE(std::strstr(broken.GetErrorText(), "MCDU manager"), nullptr) << broken.GetErrorText();
    // With the supply on, a working FMC would begin its power-up here. This one has to ignore it,
    // and neither a new fit nor ReInitialiseFmc brings it to life.
    Fms().fmsOutputFlag1 = 1;
    broken.Update(kDt);
    broken.SetAircraftFit(11);
    broken.ReInitialiseFmc();
    EXPECT_FALSE(broken.IsInitialised());
    EXPECT_FALSE(broken.SaveFmgsState(nullptr));
}

TEST_F(DualFmcPower, a_page_manager_that_refuses_its_binding_fails_initialisation_with_its_text)
{
    auto refusing = std::make_unique<CMcduManagerStandIn>();
    // Has to come before the move, which leaves this pointer empty.
    refusing->RefuseBinding();
    CDualFmc fmcWithRefusal(record.get(), std::make_unique<CMcduManagerStandIn>(), std::move(refusing));
    EXPECT_FALSE(fmcWithRefusal.IsInitialised());
    EXPECT_NE(std::strstr(fmcWithRefusal.GetErrorText(), "refused"), nullptr)
        << fmcWithRefusal.GetErrorText();
}

TEST_F(DualFmcPower, an_fms_supply_powers_the_fmc_after_half_a_second_and_holds_it_for_twenty)
{
    Fms().fmsOutputFlag1 = 1;
    // 0.4 s is short of the half-second delay, and the second without supply that follows must not
    // let power come up late.
    Step(Calls(0.4));
    Fms().fmsOutputFlag1 = 0;
    Step(Calls(1.0));
    EXPECT_FALSE(fmc->IsPowered()) << "0.4 s never powers";
    EXPECT_EQ(Mcdu(0).GetCalls().Count("Update"), 0);

    Fms().fmsOutputFlag2 = 1;
    Step(Calls(0.6));
    EXPECT_TRUE(fmc->IsPowered()) << "0.6 s powers, from either supply";
    EXPECT_GT(Mcdu(1).GetCalls().Count("Update"), 0);

    Fms().fmsOutputFlag2 = 0;
    // The hold is tested on both sides of its limit: 19.9 s is still powered, and 19.9 + 0.2 =
    // 20.1 s is not.
    Step(Calls(19.9));
    EXPECT_TRUE(fmc->IsPowered()) << "still within the 20 s off-delay";
    Step(Calls(0.2));
    EXPECT_FALSE(fmc->IsPowered());
}

TEST_F(DualFmcPower, power_loss_resets_once_and_keeps_the_help_text)
{
    FmcHelpText help{};
    fmc->SetHelpText(&help);
    PowerUp();
    Mcdu(0).ClearCalls();
    fmc->GetActiveData().CostIndex.entered = true;
    fmc->GetActiveData().DisplayedPageId[0] = 5;
    Fms().fmsOutputFlag1 = 0;
    // One second beyond the 20 s hold, so many unpowered calls follow the loss. The single
    // ResetSecPages shows that the reset belongs to the transition and not to the unpowered state.
    Step(Calls(21.0));
    EXPECT_FALSE(fmc->IsPowered());
    EXPECT_EQ(Mcdu(0).GetCalls().Count("ResetSecPages"), 1);
    EXPECT_FALSE(fmc->GetActiveData().CostIndex.entered);
    // The reset clears entries and page ids in the block, but the help text pointer set from
    // outside has to survive it.
    EXPECT_EQ(fmc->GetActiveData().HelpText, &help);
    EXPECT_EQ(fmc->GetActiveData().DisplayedPageId[0], 0);
}

TEST_F(DualFmcPower, an_fmc_never_powered_keeps_its_plan_through_unpowered_calls)
{
    ASSERT_EQ(PlaceRecord(fmc->GetRouteManager(0), 0, PositionPoint("EGLL", FIRST_WAYPOINT, 51.47, -0.46)),
              0);
    // No powered state has ended here, so there is no loss to react to and the plan stays. The
    // accessors read it without power.
    Step(Calls(2.0));
    EXPECT_EQ(fmc->GetActiveWaypointCount(), 1);
    EXPECT_EQ(Mcdu(0).GetCalls().Count("ResetSecPages"), 0);
    EXPECT_DOUBLE_EQ(fmc->GetFromLatitude(), 51.47);
    ASSERT_NE(fmc->GetActiveWayPoint(0), nullptr);
    EXPECT_STREQ(fmc->GetActiveWayPoint(0)->GetName(), "EGLL");
}

TEST_F(DualFmcPower, the_freeze_byte_stops_everything_but_the_update_counter)
{
    PowerUp();
    const std::uint32_t counter = fmc->GetUpdateCounter();
    const int updates = Mcdu(0).GetCalls().Count("Update");
    record->requests.frozen = 1;
    // Changed while frozen, so that mirroring or input copying that still ran would show in the
    // checks below.
    record->mcduFms.mcduScreens[0].title[0].character = 'A';
    Fms().groundSpeed = 123.0f;
    Step(3);
    EXPECT_EQ(fmc->GetUpdateCounter(), counter + 3);
    EXPECT_EQ(Mcdu(0).GetCalls().Count("Update"), updates);
    EXPECT_EQ(record->a320Cockpit.mcduScreens[0].title[0].character, 0) << "no screen mirroring";
    EXPECT_NE(fmc->GetActiveData().FmsInputs.groundSpeed, 123.0f) << "no input copy";

    record->requests.frozen = 0;
    // One call after release catches up with both changes, and the page manager gets one Update,
    // not one for each frozen call.
    Step(1);
    EXPECT_EQ(record->a320Cockpit.mcduScreens[0].title[0].character, 'A');
    EXPECT_EQ(fmc->GetActiveData().FmsInputs.groundSpeed, 123.0f);
    EXPECT_EQ(fmc->GetSecondaryData().FmsInputs.groundSpeed, 123.0f);
    EXPECT_EQ(Mcdu(0).GetCalls().Count("Update"), updates + 1);
}

TEST_F(DualFmcPower, the_light_test_lights_only_a_side_with_power_available)
{
    McduScreenBlock* screens = record->mcduFms.mcduScreens;
    // PowerUp is not called in this test, so the light test must work from mcduPowerAvailable
    // alone.
    Fms().mcduPowerAvailable[0] = 1;
    Fms().mcduPowerAvailable[1] = 0;
    // 1 and 2 differ both from the 3 of the light test and from the 0 written after it, so any
    // write to this side would be seen.
    screens[1].annunciators[0] = 1;
    screens[1].annunciators[1] = 2;
    record->annunciatorLightTest = 1;
    Step(3);
    EXPECT_EQ(screens[0].displayEnabled, 1);
    EXPECT_EQ(screens[1].displayEnabled, 0);
    EXPECT_EQ(screens[0].annunciators[0], 3);
    EXPECT_EQ(screens[0].annunciators[1], 3);
    EXPECT_EQ(screens[1].annunciators[0], 1) << "the unpowered side is left alone";
    EXPECT_EQ(screens[1].annunciators[1], 2);

    record->annunciatorLightTest = 0;
    Step(1);
    EXPECT_EQ(screens[0].annunciators[0], 0);
    EXPECT_EQ(screens[0].annunciators[1], 0);
}

TEST_F(DualFmcPower, clr_bytes_rising_together_run_the_message_clear_first_and_clr_next_call)
{
    PowerUp();
    FmcSharedData& active = fmc->GetActiveData();
    McduKeyRecord& keys = record->panels.mcduKeys[0];
    // Starts true because the two actions move it in opposite directions: the message clear sets
    // it false, CLR sets it true again. The order of the two can thus be read from this one flag.
    active.ClearSet[0] = true;
    active.ClrAccepted[0] = true;
    keys.messageClearRequest = 1;
    keys.clrRequest = 1;
    Step(1);
    EXPECT_FALSE(active.ClearSet[0]) << "byte 0's action";
    EXPECT_EQ(Mcdu(0).GetCalls().Count("SetScratchpadMessage"), 0);

    Step(1);
    EXPECT_TRUE(active.ClearSet[0]) << "byte 1's action, one call later";
    EXPECT_TRUE(fmc->GetSecondaryData().ClearSet[0]);
    EXPECT_STREQ(Mcdu(0).GetScratchpad(), "CLR");
    EXPECT_FALSE(active.ClearSet[1]);

    // Both bytes are still 1. Only a change from 0 to 1 counts, so the number of scratchpad
    // messages stays at one.
    Step(3);
    EXPECT_EQ(Mcdu(0).GetCalls().Count("SetScratchpadMessage"), 1) << "held bytes are not edges";
}

TEST_F(DualFmcPower, clr_is_put_in_the_scratchpad_only_when_the_page_accepts_it)
{
    PowerUp();
    // ClrAccepted[1] is left unset here, unlike in the test above: ClearSet still follows the key,
    // but no CLR text is sent.
    record->panels.mcduKeys[1].clrRequest = 1;
    Step(1);
    EXPECT_TRUE(fmc->GetActiveData().ClearSet[1]);
    EXPECT_EQ(Mcdu(1).GetCalls().Count("SetScratchpadMessage"), 0);
}

TEST_F(DualFmcPower, entering_done_writes_the_report_and_resets_once_per_entry)
{
    PowerUp();
    for (int side = 0; side < 2; ++side)
        Mcdu(side).ClearCalls();
    // Phase 8 is the done phase. Ten calls in it must give one report and one reset for each side.
    record->autoflight.fmgsFlightPhase = 8;
    Step(10);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(Mcdu(side).GetCalls().Count("OnFlightDone"), 1);
        EXPECT_EQ(Mcdu(side).GetCalls().Count("ResetSecPages"), 1);
    }
    // Leaving phase 8 is reported once and arms the entry again. The log is not cleared in
    // between, so the second entry brings the totals to 2.
    record->autoflight.fmgsFlightPhase = 1;
    Step(2);
    EXPECT_EQ(Mcdu(0).GetCalls().Count("OnFlightDoneEnd"), 1);
    record->autoflight.fmgsFlightPhase = 8;
    Step(2);
    EXPECT_EQ(Mcdu(0).GetCalls().Count("OnFlightDone"), 2);
    EXPECT_EQ(Mcdu(1).GetCalls().Count("ResetSecPages"), 2);
}

TEST_F(DualFmcPower, page_messages_reach_both_scratchpads_the_route_managers_first)
{
    PowerUp();
    // Queued before the route manager's message yet shown after it, so the order comes from the
    // source and not from the time of setting. One message is delivered per call, and the other
    // waits for the next.
    fmc->GetPerformanceManager(0).SetPageMessage("CHECK WEIGHT", 1);
    fmc->GetRouteManager(0).SetPageMessage("NOT IN DATABASE");
    Step(1);
    for (int side = 0; side < 2; ++side) {
        EXPECT_STREQ(fmc->GetActiveData().MessageSlot[side].text, "NOT IN DATABASE");
        EXPECT_EQ(fmc->GetActiveData().MessageSlot[side].colour, 0);
    }
    Step(1);
    for (int side = 0; side < 2; ++side) {
        EXPECT_STREQ(fmc->GetActiveData().MessageSlot[side].text, "CHECK WEIGHT");
        EXPECT_EQ(fmc->GetActiveData().MessageSlot[side].colour, 1);
    }
}

TEST_F(DualFmcPower, the_message_queues_are_bound_to_the_active_block_by_side)
{
    for (int side = 0; side < 2; ++side) {
        EXPECT_TRUE(fmc->GetMessages(side).IsBound());
        EXPECT_EQ(fmc->GetMessages(side).GetSide(), side);
    }
}

// Expected outcome of one aircraft fit: which set of key records is used, the family flag, the
// speed limits, and the setter the page managers receive. A null managerCall means that no fit
// setter is expected and the page manager stays at fit 8.
struct FitCase
{
    int fit;
    bool a320Keys;
    bool a320Family;
    double vmoKt;
    double mmo;
    const char* managerCall; // nullptr: none
};

class DualFmcFit : public DualFmcFixture, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(DualFmcFit, selects_the_key_records_and_limits_of_the_family)
{
    const FitCase c = GetParam();
    // Construction has already made binding calls; clearing them lets the counts below cover
    // SetAircraftFit alone.
    Mcdu(0).ClearCalls();
    fmc->SetAircraftFit(c.fit);
    // Side 1 is checked, so a key record chosen without regard to the side would fail.
    const McduKeyRecord* keys = c.a320Keys ? &record->a320Cockpit.mcduKeys[1] : &record->panels.mcduKeys[1];
    EXPECT_EQ(fmc->GetKeyRecord(1), keys);
    EXPECT_EQ(Mcdu(1).GetKeyRecord(), keys);
    EXPECT_EQ(fmc->IsA320Family(), c.a320Family);
    EXPECT_EQ(fmc->GetPerformanceManager(0).IsA320Family(), c.a320Family);
    EXPECT_EQ(fmc->GetPerformanceManager(1).IsA320Family(), c.a320Family);
    EXPECT_DOUBLE_EQ(fmc->GetVmoKt(), c.vmoKt);
    EXPECT_DOUBLE_EQ(fmc->GetMmo(), c.mmo);
    if (c.managerCall != nullptr) {
        EXPECT_EQ(Mcdu(0).GetCalls().Count(c.managerCall), 1);
        EXPECT_EQ(Mcdu(0).GetFit(), c.fit);
    } else {
        EXPECT_EQ(Mcdu(0).GetFit(), 8);
    }
    // Expected for each fit, including those that keep the same key records.
    EXPECT_EQ(Mcdu(0).GetCalls().Count("SetKeyRecord"), 1);
}

// Only fit 11 switches to the A320 records and limits. Fits 4 and 14 keep the 330 kt and 0.86 of
// the others but give the page managers no fit call.
INSTANTIATE_TEST_SUITE_P(Fits, DualFmcFit,
                         ::testing::Values(FitCase{11, true, true, 350.0, 0.82, "SetA320Fit"},
                                           FitCase{4, false, false, 330.0, 0.86, nullptr},
                                           FitCase{14, false, false, 330.0, 0.86, nullptr},
                                           FitCase{5, false, false, 330.0, 0.86, "SetA340Fit"},
                                           FitCase{7, false, false, 330.0, 0.86, "SetA330Fit"}));

TEST_F(DualFmcPower, the_accessors_answer_zero_and_dashes_without_a_plan)
{
    EXPECT_EQ(fmc->GetActiveWaypointCount(), 0);
    EXPECT_EQ(fmc->GetActiveWayPoint(0), nullptr);
    EXPECT_EQ(fmc->GetActiveWayPoint(-1), nullptr);
    EXPECT_EQ(fmc->GetFromLatitude(), 0.0);
    EXPECT_EQ(fmc->GetFromCourse(), 0.0);
    EXPECT_STREQ(fmc->GetDepartureRunwayIdent(), "----");
    EXPECT_EQ(fmc->GetDepartureRunwayLength(), 0.0);
    // The weight reported before any entry is made is a default, not zero.
    EXPECT_DOUBLE_EQ(fmc->GetZeroFuelWeight(), 128950.0);
    fmc->SetRepositionFlag(1);
    EXPECT_TRUE(fmc->GetActiveData().Perf.Suspend);
}

} // namespace

// MessageList and Type1Showing are program-wide, not members of an FMC. Building a pair therefore
// has to restore them, and doing so also changes what the fixture's own pair sees.
TEST_F(DualFmcPower, a_new_fmc_pair_starts_from_the_program_start_message_table)
{
    // What an earlier pair left: ALIGN IRS cleared and suppressed, a type 1 message showing.
    MessageList[MSG_ALIGN_IRS].suppressed = true;
    // Differs from the starting delay of 10, so the check fails unless construction restores the
    // table entry.
    MessageList[MSG_ALIGN_IRS].delay = 0;
    Type1Showing = true;
    const auto second = MakeDualFmc(record.get());
    EXPECT_FALSE(MessageList[MSG_ALIGN_IRS].suppressed);
    EXPECT_EQ(MessageList[MSG_ALIGN_IRS].delay, 10);
    EXPECT_FALSE(Type1Showing);
}
