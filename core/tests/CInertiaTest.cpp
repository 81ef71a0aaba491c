/*
 * Checks the table of aircraft masses and moments of inertia and the mass bookkeeping on top of
 * it. A type code and a loading select a row at construction; afterwards the base mass and the
 * added mass form the total mass, from which the weight follows. The inertia estimates use the
 * mass and a length.
 */
#include "core/CInertia.h"
#include "core/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Inertia, selects_the_row_by_type_code_and_loading)
{
    // Several codes share a row, such as 7 and 8, and a loading outside the table, 5 or -1, falls
    // back to loading 0 for type 7. The unknown code 99 is served from the B747-400 rows.
    const struct
    {
        int type, loading;
        const char* name;
        double mass, ixx, izz;
    } cases[] = {
        {7, 0, "A330-200", 122727, 11500562, 48174065},      {8, 2, "A330-200", 156950, 11500562, 48174065},
        {7, 5, "A330-200", 122727, 11500562, 48174065},      {7, -1, "A330-200", 122727, 11500562, 48174065},
        {4, 1, "B737-700 ", 37277.7, 3224893.2, 13317118.6}, {5, 0, "A340-200", 1000, 10000, 10000},
        {10, 0, "A320-200", 52600, 1693312, 3924823},        {13, 2, "A320-200", 52600, 1693312, 3924823},
        {11, 2, "A321-200", 50000, 1693312, 3924823},        {12, 1, "A319-100", 56000, 1693312, 3924823},
        {14, 0, "A318-100", 54500, 1693312, 3924823},        {15, 1, "N250-100", 10740, 10000, 10000},
        {15, 2, "N250-100", 10500, 229002, 1130245},         {9, 0, "B747-400 ", 765432, 7654321, 55654321},
        {3, 0, "B747-400 ", 765432, 7654321, 55654321},      {99, 1, "B747-400 ", 600000, 9000000, 55654321},
    };
    for (const auto& c : cases) {
        CInertia inertia(c.type, c.loading);
        // The comparison is exact, including the trailing blank that some names carry.
        EXPECT_STREQ(inertia.GetName(), c.name) << c.type << "/" << c.loading;
        EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), c.mass) << c.type << "/" << c.loading;
        EXPECT_DOUBLE_EQ(inertia.GetMass(), c.mass);
        EXPECT_DOUBLE_EQ(inertia.GetIxx(), c.ixx);
        EXPECT_DOUBLE_EQ(inertia.GetIzz(), c.izz);
        EXPECT_DOUBLE_EQ(inertia.GetWeight(), c.mass * MathConstants::kGravity);
    }
    CInertia a330(7, 0);
    EXPECT_DOUBLE_EQ(a330.GetIyy(), 40936378);
    EXPECT_DOUBLE_EQ(a330.GetIxz(), 2723844);
    EXPECT_NEAR(a330.GetWeight(), 1203522.33, 0.01);
}

TEST(Inertia, added_mass_sets_total_mass_and_weight)
{
    CInertia inertia(7, 0);
    inertia.SetAddedMass(50000);
    // 122727 + 50000 kg; the base mass stays as it was, so setting another added mass does not
    // pile up on this one.
    EXPECT_DOUBLE_EQ(inertia.GetMass(), 172727);
    EXPECT_NEAR(inertia.GetWeight(), 1693847.33, 0.01);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 122727);
}

TEST(Inertia, base_mass_below_one_kilogram_is_ignored_and_takes_effect_at_the_next_added_mass)
{
    CInertia inertia(7, 0);
    inertia.SetBaseMass(0.5);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 122727);
    inertia.SetBaseMass(130000);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 130000);
    // A new base mass does not touch the total until SetAddedMass forms it again, here as 130000 +
    // 1000.
    EXPECT_DOUBLE_EQ(inertia.GetMass(), 122727);
    inertia.SetAddedMass(1000);
    EXPECT_DOUBLE_EQ(inertia.GetMass(), 131000);
    EXPECT_DOUBLE_EQ(inertia.GetWeight(), 131000 * MathConstants::kGravity);
}

TEST(Inertia, radius_of_gyration_estimates)
{
    CInertia inertia(7, 0);
    // A moment is the squared radius of gyration times the mass: (0.1155 x 60)^2 = 48.02, times
    // 122727 kg, is about 5.89 million.
    EXPECT_NEAR(inertia.EstimateInertiaA(60), std::pow(0.1155 * 60, 2) * 122727, 1e-6);
    EXPECT_NEAR(inertia.EstimateInertiaB(60), std::pow(0.2179 * 60, 2) * 122727, 1e-6);
    EXPECT_NEAR(inertia.EstimateInertiaC(60), std::pow(0.23615 * 60, 2) * 122727, 1e-6);
    EXPECT_NEAR(inertia.EstimateInertiaD(60), std::pow(0.05615 * 60, 2) * 122727, 1e-6);
}
