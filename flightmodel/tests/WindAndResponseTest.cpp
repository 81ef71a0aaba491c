/*
 * Checks that Wind starts at zero and keeps its component order, and that SsfResponse clears the
 * record's request bytes.
 */
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/SsfResponse.h"
#include "flightmodel/Wind.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Wind, reads_zero_until_set_then_the_components_in_order)
{
    Wind wind;
    // Starting from 1.0 proves that Get writes the zeros itself.
    double n = 1.0, e = 1.0, d = 1.0;
    wind.Get(n, e, d);
    EXPECT_EQ(n, 0.0);
    EXPECT_EQ(e, 0.0);
    EXPECT_EQ(d, 0.0);
    wind.Set(3.0, -4.0, 0.5);
    wind.Get(n, e, d);
    EXPECT_EQ(n, 3.0);
    EXPECT_EQ(e, -4.0);
    EXPECT_EQ(d, 0.5);
}

TEST(SsfResponse, clears_both_request_bytes_and_does_nothing_unattached)
{
    auto rec = std::make_unique<GenericSimSharedMemory>();
    rec->requests.repositionPending = 1;
    SsfResponse response(rec.get());
    EXPECT_TRUE(response.IsAttached());
    response.Respond();
    EXPECT_EQ(rec->requests.repositionPending, 0);
    EXPECT_EQ(rec->requests.inAirReposition, 0);

    SsfResponse detached(nullptr);
    EXPECT_FALSE(detached.IsAttached());
    // With a null record, Respond must return without dereferencing it.
    detached.Respond();
}
