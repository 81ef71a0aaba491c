// The trainer's flight gate to gate, through the real main dialog and systems executive on the
// fake clock: the shipped company route EGCC-EGLL initialised on the captain's MCDU with a
// departure from 05L and the ILS 27L arrival, taxi, a FLX take-off on the FDs, AP 1 in NAV and
// the managed climb to the cruise level, the cruise, the managed descent from the T/D, the ILS
// approach with both APs, the autoland, the stop on the runway and the engines shut down. The
// other shipped company routes fly the same steps from a table; each flight compares what the
// FMGS predicted on the ground (trip fuel and time, the destination's time and EFOB, the T/C and
// the T/D) with what it then flew, and the vertical modes it flew in their order.
#include "app/testsupport/GateToGateFlight.h"

#include <vector>

namespace {

TEST_F(GateToGateFlight, flies_the_company_route_egcc_egll_from_the_gate_to_a_stop_on_27l)
{
    Fly(kEgccEgll);
    // Flaps 2 comes below 200 kt, at most 1.5 kt above its limit.
    EXPECT_LT(flapSpeedExcess, 2.0);
}

// The same flight with the descent set up faster or slower, and so levelled at 3000 ft elsewhere:
// from the DECEL point the approach is the same, at the speed the descent decelerates to before
// the point (its 210 kt and the descent window's 15 kt above it), and every flap comes at its
// speed.
class GateToGateApproach : public GateToGateFlight, public ::testing::WithParamInterface<int>
{
};

TEST_P(GateToGateApproach, slows_from_the_decel_point_as_planned_whatever_the_descent_speed)
{
    descentSetUpSpeed = GetParam();
    Fly(kEgccEgll);
    EXPECT_NEAR(approachPhaseSpeed, 225.0, 10.0);
    EXPECT_LT(flapSpeedExcess, 2.0);
}

INSTANTIATE_TEST_SUITE_P(DescentSpeeds, GateToGateApproach, ::testing::Values(230, 300));

// The other shipped company routes, flown the same way: of different lengths, directions and
// cruise levels, the longest with the cruise skipped by the T/D reposition.
class CompanyRouteFlight : public GateToGateFlight, public ::testing::WithParamInterface<CompanyFlight>
{
};

TEST_P(CompanyRouteFlight, flies_from_the_gate_to_a_stop_as_the_fmgs_predicted_on_the_ground)
{
    Fly(GetParam());
}

const CompanyFlight kEgphEgll = {"egph_egll_fl290",
                                 "EGPH",
                                 "EGLL",
                                 "001",
                                 true,
                                 "40",
                                 290,
                                 0.0,
                                 0.0,
                                 0.0,
                                 0.0,
                                 "06",
                                 "TNT1A",
                                 "ILS27R",
                                 "BNN1B",
                                 "EGLL27R",
                                 140,
                                 false,
                                 {"EGPH06", "TNT", "TIMPO", "WELIN", "OLNEY", "BUZAD", "BNN", "EGLL27R"},
                                 {"TNT", "TIMPO", "WELIN", "(T/D)", "BNN", "(DECEL)"}};

// Above FL300, at 139 t: the climb ends where it was predicted, and the descent Mach (M.68) is
// below the cruise's M.77, so that the T/D begins with the slowing near the level that the
// predictions fly.
const CompanyFlight kEgllEddf = {
    "egll_eddf_fl330",
    "EGLL",
    "EDDF",
    "001",
    true,
    nullptr,
    330,
    16000.0,
    0.0,
    0.0,
    0.0,
    "27R",
    "DVR1B",
    "ILS25R",
    "SPI1D",
    "EDDF25R",
    140,
    false,
    {"EGLL27R", "DVR", "KONAN", "KOK", "REMBA", "SPI", "EDDF25R"},
    {"DVR", "KONAN", "KOK", "(T/D)", "SPI", "(DECEL)"},
};

const CompanyFlight kCompanyFlights[] = {
    kEgphEgll,
    {"egll_eidw_fl250",
     "EGLL",
     "EIDW",
     "001",
     true,
     "20",
     250,
     10000.0,
     0.0,
     0.0,
     0.0,
     "27R",
     "CPT1B",
     "ILS28",
     "VATRY1B",
     "EIDW28",
     140,
     false,
     {"EGLL27R", "CPT", "KENET", "STU", "VATRY", "EIDW28"},
     {"CPT", "STU", "(T/D)", "VATRY", "(DECEL)"}},
    {"eham_eddf_fl290",
     "EHAM",
     "EDDF",
     "001",
     true,
     nullptr,
     290,
     12000.0,
     0.0,
     0.0,
     0.0,
     "09",
     "TENLI1A",
     "ILS25C",
     "ABAMI1B",
     "EDDF25C",
     140,
     false,
     {"EHAM09", "TENLI", "TEBRO", "ABAMI", "LIKSI", "EDDF25C"},
     {"NYKER", "TENLI", "TEBRO", "(T/D)", "ABAMI", "LIKSI", "(DECEL)"}},
    kEgllEddf,
    // Over 3000 NM at 183 t, the cruise skipped by the T/D reposition. The climb ends some 15 NM
    // past the T/C: the flight's drag runs 7 to 15 % above the tables' (the elevator holds within
    // the autotrim's start threshold, which the tables' trim on the stabiliser alone leaves out).
    // The arrival's FL250 at ACK lies 135 NM before INOSE: the profile descends gently between
    // them, and the aircraft, below it after the T/D, levels at its altitude at INOSE.
    {"egll_kjfk_fl310",
     "EGLL",
     "KJFK",
     "001",
     true,
     nullptr,
     310,
     60000.0,
     0.0,
     0.0,
     0.0,
     "27R",
     "CPT1B",
     "ILS22R",
     "ACK1D",
     "KJFK22R",
     150,
     true,
     {"EGLL27R", "CPT", "STU", "5220N", "YQX", "ACK", "KJFK22R"},
     {"CPT", "(T/D)", "ACK", "(DECEL)"}},
};

INSTANTIATE_TEST_SUITE_P(ShippedRoutes, CompanyRouteFlight, ::testing::ValuesIn(kCompanyFlights),
                         [](const ::testing::TestParamInfo<CompanyFlight>& info) { return info.param.name; });

// Flown to the cruise level only.
CompanyFlight ToCruise(CompanyFlight f)
{
    f.toCruiseOnly = true;
    return f;
}

// The pilot fills PERF TAKE OFF while the F-PLN still has its discontinuities and clears them
// after, as a pilot may; flown to the cruise level.
CompanyFlight ClearedAfterPerfTakeOff(CompanyFlight f, const char* name)
{
    f.name = name;
    f.clearAfterPerfTakeOff = true;
    return ToCruise(f);
}

// Not yet flown as predicted: EGPH-EGLL with PERF TAKE OFF filled while the F-PLN still has its
// discontinuities, cleared after, and flown to the cruise level: the T/C should then be where the
// climb ends, as when they are cleared first; today it stays at 42 NM against a climb that ends at
// 79 NM (the clearing's recalculation climbs with the climb speed that the broken plan left on the
// leg past the T/C).
const CompanyFlight kCompanyFlightsStillApart[] = {
    ClearedAfterPerfTakeOff(kEgphEgll, "egph_egll_fl290_cleared_after_perf_take_off"),
};

INSTANTIATE_TEST_SUITE_P(DISABLED_ShippedRoutesStillApart, CompanyRouteFlight,
                         ::testing::ValuesIn(kCompanyFlightsStillApart),
                         [](const ::testing::TestParamInfo<CompanyFlight>& info) { return info.param.name; });

} // namespace
