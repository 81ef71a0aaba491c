#include "core/Units.h"

#include <gtest/gtest.h>

// The reciprocal definitions must give the very doubles the trainer's pages,
// files and tables were made with; the exact factors stay the international ones.
TEST(Units, the_factors_are_the_exact_and_the_legacy_values_bit_for_bit)
{
    struct Case
    {
        const char* name;
        double value;
        double expected;
    };
    const Case cases[] = {
        {"foot", Units::kFoot, 0.3048},
        {"knot", Units::kKnot, 0.5144444444444445},
        {"nautical mile", Units::kNm, 1852.0},
        {"legacy foot", Units::kFootLegacy, 0.3048000000012192},
        {"legacy knot", Units::kKnotLegacy, 0.5144456333854638},
        {"legacy nautical mile", Units::kNmLegacy, 1851.60413505},
        {"legacy feet per metre", Units::kFeetPerMetreLegacy, 3.280839895},
        {"legacy knots per m/s", Units::kKnotsPerMpsLegacy, 1.94384},
        {"legacy NM per metre", Units::kNmPerMetreLegacy, 0.0005400722438832728},
        {"hPa per inHg", Units::kHpaPerInHgLegacy, 33.86535810922933},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
}
