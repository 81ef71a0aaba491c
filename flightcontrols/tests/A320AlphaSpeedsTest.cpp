/*
 * Checks the stall-speed table and the block of speeds derived from it, using figures worked out
 * by hand. The fixture supplies a valid gross weight of 64 t, and the tests either ask for a
 * single value or run a compute call and copy the block out. An entry stays at -1 until a law
 * writes it, so the tests check which entries a law leaves alone as well as the values it fills
 * in.
 */
#include "flightcontrols/a320/A320AlphaSpeeds.h"

#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class A320AlphaSpeedsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        speeds.ResetAlphaSpeeds();
        record->displayOutputs.sd.permanent.grossWeight = 64000.0f;
        // Status 0 marks the gross weight as usable. With status 1 the law turns to the default
        // weight of the aircraft type.
        record->displayOutputs.sd.permanent.grossWeightStatus = 0;
    }

    A320AlphaSpeeds speeds;
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
};

TEST_F(A320AlphaSpeedsTest, stall_speed_interpolates_the_table_and_holds_its_ends)
{
    struct Case
    {
        double flap, weightKg, knots;
    } cases[] = {
        {20, 64000, 100.2}, // 99 + 0.4 x (102 - 99)
        {40, 25000, 69},    // held at 30 t
        {40, 120000, 124},  // held at 90 t
        {30, 60000, 97},    // halfway between the 20 and 40 columns
        {15, 50000, 92},    // on the breakpoints
        {-5, 30000, 94},    // held at flap 0
        {50, 90000, 124},   // held at flap 40
        {5, 45000, 105.5},  // bilinear: halfway between (114 + 91) / 2 and (122 + 95) / 2
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(speeds.StallSpeed(c.flap, c.weightKg), c.knots * Units::kKnotAlphaSpeedsLegacy, 1e-9)
            << c.flap << " " << c.weightKg;
    }
    // The cases above convert with the legacy knot constant and would follow a change to it. This
    // fixed figure, 100.2 knots in metres per second, would not.
    EXPECT_NEAR(speeds.StallSpeed(20, 64000), 51.547, 5e-4);
}

TEST_F(A320AlphaSpeedsTest, reset_marks_the_block_not_computed)
{
    double block[kAlphaSpeedCount];
    speeds.CopyAlphaSpeeds(block);
    for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(block[i], -1.0) << i;
    }
    EXPECT_FALSE(speeds.IsComputed());
    // Resetting twice keeps the tables working.
    speeds.ResetAlphaSpeeds();
    EXPECT_NEAR(speeds.StallSpeed(40, 25000), 69 * Units::kKnotAlphaSpeedsLegacy, 1e-9);
}

TEST_F(A320AlphaSpeedsTest, effective_flap_angle_and_vls_factor)
{
    // In configurations 2 and 3 the angle is the larger of the flap and half the slat: flap 5 with
    // slat 24 gives 12. Configurations 1 and 7 give 0. The factor is 0.175 times the angle, held
    // between 1.13 and 1.23, so 6.8 gives 1.19.
    struct Case
    {
        int config;
        double flap, slat, angle, factor;
    } cases[] = {
        {2, 0, 24, 12, 1.23}, // half the slats; 12 x 0.175 = 2.1
        {1, 20, 24, 0, 1.13},    {2, 20, 24, 20, 1.23}, {3, 5, 24, 12, 1.23}, // never below half the slats
        {4, 6, 0, 6, 1.13},                                                   // 6 x 0.175 = 1.05
        {5, 50, 27, 40, 1.23},   // held at the maximum flap angle
        {3, 6.8, -4, 6.8, 1.19}, // negative slats give no floor
        {7, 20, 24, 0, 1.13},
    };
    for (const Case& c : cases) {
        A320AlphaSpeeds s;
        const double angle = s.EffectiveFlapAngle({c.config, c.flap, c.slat});
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.config << " " << c.flap;
        EXPECT_NEAR(s.GetVlsFactor(), c.factor, 1e-12) << c.config << " " << c.flap;
        // Asking for the flap angle is enough for the object to count as computed, even though no
        // block has been calculated.
        EXPECT_TRUE(s.IsComputed());
    }
    // Type 11 has a maximum flap angle of 25, so a flap of 35 is cut to 25.
    speeds.SetAircraftType(11);
    EXPECT_DOUBLE_EQ(speeds.EffectiveFlapAngle({5, 35, 27}), 25.0);
}

TEST_F(A320AlphaSpeedsTest, normal_and_alternate_blocks)
{
    const double vs = 100.2 * Units::kKnotAlphaSpeedsLegacy;
    // Law 2 fills the normal entries: 6 is the stall speed, 4 is 1.1 times it and 0 is the VLS
    // factor times it. At flap 20 the factor is at its upper bound, since 20 x 0.175 = 3.5.
    speeds.ComputeAlphaSpeeds(2, {4, 20, 22}, *record);
    double block[kAlphaSpeedCount];
    speeds.CopyAlphaSpeeds(block);
    EXPECT_NEAR(block[6], vs, 1e-9);
    EXPECT_NEAR(block[4], vs * 1.1, 1e-9);
    EXPECT_NEAR(block[0], vs * 1.23, 1e-9);
    EXPECT_DOUBLE_EQ(block[1], 0.0);
    EXPECT_DOUBLE_EQ(block[5], 0.0);
    EXPECT_DOUBLE_EQ(block[7], 0.0);
    for (int i : {2, 3, 8, 9}) {
        EXPECT_DOUBLE_EQ(block[i], -1.0) << i;
    }

    // Laws 1, 0 and 5 all take the alternate path, which first raises the stall speed by 1.04 and
    // builds entries 2 and 4 on that. Each law gets a new object, because entries written by an
    // earlier law would hide the -1 marks.
    for (int law : {1, 0, 5}) {
        A320AlphaSpeeds alternate;
        alternate.ResetAlphaSpeeds();
        alternate.ComputeAlphaSpeeds(law, {4, 20, 22}, *record);
        alternate.CopyAlphaSpeeds(block);
        EXPECT_NEAR(block[8], vs * 1.04, 1e-9) << law;
        EXPECT_NEAR(block[2], vs * 1.04 * 1.23, 1e-9) << law;
        EXPECT_NEAR(block[4], vs * 1.04 * 1.1, 1e-9) << law;
        EXPECT_DOUBLE_EQ(block[3], 0.0) << law;
        for (int i : {0, 1, 5, 6, 7, 9}) {
            EXPECT_DOUBLE_EQ(block[i], -1.0) << law << " " << i;
        }
    }
}

TEST_F(A320AlphaSpeedsTest, altitude_and_speed_brake_corrections)
{
    const double vs = speeds.StallSpeed(20, 64000);
    // The speed-brake part needs both sides out: 10 and 20 add 3, while 10 and 0 add nothing. The
    // altitude part grows with height and is 32 at 50000 ft.
    struct Case
    {
        double altitudeFt, left, right, increment;
    } cases[] = {
        {0, 0, 0, 0},   {20000, 0, 0, 18}, {25000, 0, 0, 23}, {50000, 0, 0, 32},
        {0, 10, 20, 3}, {0, 10, 0, 0},     {10000, 5, 5, 6},
    };
    for (const Case& c : cases) {
        // The record holds the altitude in metres, so the feet of the case are converted first.
        record->aircraftState.pressureAltitude = c.altitudeFt / Units::kFeetPerMetreLegacy;
        record->aircraftState.spoilerLeft = c.left;
        record->aircraftState.spoilerRight = c.right;
        EXPECT_NEAR(speeds.StallSpeedWithCorrections(20, 64000, *record), vs + c.increment, 1e-9)
            << c.altitudeFt;
    }
}

TEST_F(A320AlphaSpeedsTest, an_invalid_gross_weight_uses_the_type_default)
{
    record->displayOutputs.sd.permanent.grossWeightStatus = 1;
    double block[kAlphaSpeedCount];
    // Before a type is set the default (100) is held at the 30 t row.
    speeds.ComputeAlphaSpeedsNormal({3, 20, 22}, *record);
    speeds.CopyAlphaSpeeds(block);
    EXPECT_NEAR(block[6], 69 * Units::kKnotAlphaSpeedsLegacy, 1e-9);

    struct Case
    {
        int type;
        double weight, maximumFlap;
    } cases[] = {{10, 75500, 40}, {13, 75500, 40}, {11, 62500, 25},
                 {12, 78000, 40}, {14, 93500, 40}, {9, 93500, 40}};
    for (const Case& c : cases) {
        speeds.SetAircraftType(c.type);
        EXPECT_DOUBLE_EQ(speeds.GetDefaultWeight(), c.weight) << c.type;
        EXPECT_DOUBLE_EQ(speeds.GetMaximumFlapAngle(), c.maximumFlap) << c.type;
    }
    // The loop ends on type 9, so the type is set again. With the weight still invalid, the block
    // must use the 78000 kg of type 12.
    speeds.SetAircraftType(12);
    speeds.ComputeAlphaSpeedsNormal({3, 20, 22}, *record);
    speeds.CopyAlphaSpeeds(block);
    EXPECT_NEAR(block[6], speeds.StallSpeed(20, 78000), 1e-9);
}

} // namespace
