/*
 * Checks how a new destination travels from a page entry into the route and the shared block, on
 * the plan EGCC POL TNT LFPG. An accepted entry inserts a discontinuity and marks the change as
 * pending in the block; applying it sets DEST and requests an arrival reset, while cancelling
 * removes the discontinuity. The inserted alternate takes the same way once it is enabled.
 */
#include "mcdu/tests/McduPageFixture.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

namespace {

class NewDestination : public McduPageFixture
{
protected:
    static void SetUpTestSuite() { LoadAirports(); }

    void SetUp() override
    {
        McduPageFixture::SetUp();
        plan.Add("EGCC", 53.35, -2.28, FIRST_WAYPOINT);
        plan.Add("POL", 53.74, -2.10);
        plan.Add("TNT", 53.05, -1.67);
        plan.Add("LFPG", 49.01, 2.56, END_WAYPOINT);
        plan.Legs();
        // The position of EGCC, from which the distance to the new destination is measured.
        Block().PresentLatitude = 53.35;
        Block().PresentLongitude = -2.28;
    }

    static int AirportIndex(const char* ident)
    {
        CAirportManager airports;
        return airports.FindAirport(ident) ? airports.GetCurrentIndex() : -1;
    }
};

TEST_F(NewDestination, entry_inserts_a_discontinuity_after_to_and_fills_the_new_destination_block)
{
    ASSERT_TRUE(page.NewDestinationEntry("EGLL"));
    // EGCC is slot 0 and POL, the TO waypoint, slot 1, so the break lands in slot 2 and pushes TNT
    // to 3.
    ASSERT_EQ(plan.TypeAt(2), DISC_WAYPOINT);
    EXPECT_STREQ(Block().NewDestIdent, "EGLL");
    EXPECT_EQ(Block().NewDestAirport, AirportIndex("EGLL"));
    EXPECT_TRUE(Block().NewDestPending);
    EXPECT_EQ(Block().NewDestSlot, 2);
    EXPECT_NEAR(Block().NewDestLatitude, 51.471218, 1e-6);
    const double metres = GreatCircleDistance({-2.28, 53.35}, {-0.460978, 51.471218});
    // The miles are cut, not rounded: 130.9 would be stored as 130.
    EXPECT_EQ(Block().NewDestDistance, static_cast<int>(metres * Units::kNmPerMetreLegacy));
    EXPECT_EQ(Block().NewDestDiscontinuityId, plan.At(2)->GetUniqueId());

    // The discontinuity is the one that cancelling takes out again.
    Route().CancelNewDestination();
    EXPECT_STREQ(plan.IdentAt(2), "TNT");
}

TEST_F(NewDestination, unknown_or_empty_idents_change_nothing)
{
    const int before = Route().GetNumberOfWayPoints();
    EXPECT_FALSE(page.NewDestinationEntry("ZZZZ"));
    EXPECT_EQ(Message(), "NOT IN DATA BASE");
    EXPECT_FALSE(page.NewDestinationEntry(""));
    EXPECT_FALSE(Block().NewDestPending);
    EXPECT_EQ(Route().GetNumberOfWayPoints(), before);
}

TEST_F(NewDestination, applying_it_needs_a_pending_entry_and_asks_the_arrival_pages_to_start_afresh)
{
    // With nothing pending the call must leave the arrival request alone.
    page.ApplyNewDestination(0);
    EXPECT_FALSE(Block().ArrivalResetRequest[0]);

    ASSERT_TRUE(page.NewDestinationEntry("EGLL"));
    page.ApplyNewDestination(0);
    EXPECT_FALSE(Block().NewDestPending);
    EXPECT_TRUE(Block().ArrivalResetRequest[0]);
    EXPECT_STREQ(Block().DEST, "EGLL");
}

TEST_F(NewDestination, enabling_the_alternate_makes_the_selected_alternate_the_new_destination)
{
    BoundedCopy(Block().Alternates[2].ident, "EGLL", sizeof Block().Alternates[2].ident);
    Block().AltnAirportIndex = 2;
    EXPECT_FALSE(page.EnableAlternate());
    EXPECT_FALSE(Block().NewDestPending);

    Block().AltnInserted = true;
    ASSERT_TRUE(page.EnableAlternate());
    EXPECT_TRUE(Block().AltnEnabledAsDest);
    EXPECT_STREQ(Block().NewDestIdent, "EGLL");

    page.ClearAlternate();
    EXPECT_FALSE(Block().AltnInserted);
    EXPECT_FALSE(Block().AltnEnabledAsDest);
    EXPECT_EQ(Block().AltnState, 1);
    EXPECT_EQ(Block().AltnAirportIndex, 0);
    // The slot selected at the time of the call is emptied, not slot 0, so the ident must go
    // before the index is reset.
    EXPECT_STREQ(Block().Alternates[2].ident, "");
    EXPECT_STREQ(Block().AltnIdent, "NONE");
}

} // namespace
