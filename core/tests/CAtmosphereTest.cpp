/*
 * Checks the standard atmosphere model against printed tables, worked numbers and round trips.
 * Altitude gives temperature and pressure, these give density and speed of sound, and from there
 * the conversions between calibrated, true and Mach speed are tested in both directions. The later
 * cases cover the stored state: the air-data block, the sea level in force and the results of the
 * air-data computer, which change through their own update calls. Inputs that form no result are
 * expected to give -1, whereas out-of-range altitudes, speeds and sea-level values are clamped.
 */
#include "core/CAtmosphere.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Atmosphere, matches_the_icao_standard_atmosphere_table)
{
    // ICAO standard atmosphere at geopotential altitudes, as printed: temperature
    // in K to 0.01, pressure in hPa to 0.01, density to five figures, speed of
    // sound in m/s to 0.01. The model agrees within one unit of the last figure;
    // density within half a unit plus 0.002 % (its R of 287.05, rounded from
    // 287.05287, puts every density 0.001 % high: the sea-level ratio 1.00001).
    const struct
    {
        // Altitudes are in metres. The pressure column is in hPa while the model works in Pa,
        // hence the division by 100 in its check.
        double altitude, temperature, pressureHpa, density, speedOfSound;
    } table[] = {
        {0, 288.15, 1013.25, 1.2250, 340.29},     {1000, 281.65, 898.75, 1.1116, 336.43},
        {2000, 275.15, 794.95, 1.0065, 332.53},   {3000, 268.65, 701.09, 0.90912, 328.58},
        {5000, 255.65, 540.20, 0.73612, 320.53},  {8000, 236.15, 356.00, 0.52517, 308.06},
        {10000, 223.15, 264.36, 0.41271, 299.46}, {11000, 216.65, 226.32, 0.36392, 295.07},
        {12000, 216.65, 193.30, 0.31083, 295.07}, {15000, 216.65, 120.45, 0.19367, 295.07},
        {18000, 216.65, 75.05, 0.12068, 295.07},  {20000, 216.65, 54.75, 0.088035, 295.07},
    };
    CAtmosphere atmosphere;
    for (const auto& row : table) {
        const double t = atmosphere.Temperature(row.altitude);
        const double p = atmosphere.Pressure(row.altitude);
        // Density takes the temperature and pressure just computed and not an altitude, so an
        // error in either one shows up here as well.
        const double rho = atmosphere.Density(t, p);
        EXPECT_NEAR(t, row.temperature, 0.005) << row.altitude;
        EXPECT_NEAR(p / 100.0, row.pressureHpa, 0.01) << row.altitude;
        // Place value of the fifth significant figure: 0.90912 has a floored logarithm of -1,
        // which gives 1e-5, and 1.2250 has 0, which gives 1e-4. A fixed tolerance would be too
        // loose for the thin air at 20000 m or too tight at sea level.
        const double lastFigure = std::pow(10.0, std::floor(std::log10(row.density)) - 4);
        EXPECT_NEAR(rho, row.density, 0.5 * lastFigure + 2e-5 * row.density) << row.altitude;
        EXPECT_NEAR(atmosphere.SpeedOfSound(t), row.speedOfSound, 0.01) << row.altitude;
        // Pressure altitude inverts the pressure, across the tropopause too.
        EXPECT_NEAR(atmosphere.PressureAltitudeOf(p), row.altitude, 1e-6) << row.altitude;
    }
}

TEST(Atmosphere, pressure_temperature_and_pressure_altitude_at_the_unit_examples)
{
    CAtmosphere atmosphere;
    EXPECT_DOUBLE_EQ(atmosphere.Pressure(0), 101325);
    EXPECT_NEAR(atmosphere.Pressure(5000), 54020.07, 0.01);
    // From 11000 m on the pressure starts from the stored tropopause value, so it is met exactly
    // here and not through the troposphere formula.
    EXPECT_DOUBLE_EQ(atmosphere.Pressure(11000), 22631.7);
    EXPECT_NEAR(atmosphere.Pressure(15000), 12044.41, 0.01);
    // The troposphere formula meets the tropopause with a step of about 0.5 Pa.
    EXPECT_NEAR(atmosphere.Pressure(10999.999999), 22632.22, 0.01);
    EXPECT_DOUBLE_EQ(atmosphere.Temperature(5000), 255.65);
    EXPECT_DOUBLE_EQ(atmosphere.Temperature(12000), 216.65);
    EXPECT_NEAR(atmosphere.PressureAltitudeOf(101325), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(atmosphere.PressureAltitudeOf(22631.7), 11000);
    // A pressure of zero or less has no altitude. The -1 is a marker, so a caller has to tell it
    // apart from a real altitude one metre below the reference.
    EXPECT_DOUBLE_EQ(atmosphere.PressureAltitudeOf(0), -1.0);
    EXPECT_DOUBLE_EQ(atmosphere.PressureAltitudeOf(-5), -1.0);
}

TEST(Atmosphere, air_data_conversions_at_published_points)
{
    // ISA day; published E6B/performance-manual values, within 0.5 kt and 0.002 Mach.
    CAtmosphere atmosphere;
    // Flight levels are hundreds of feet, and the model takes metres and metres per second, so the
    // inputs are scaled by the unit constants and the results divided back into knots.
    const double fl100 = 10000 * Units::kFoot;
    const double fl350 = 35000 * Units::kFoot;
    const double fl300 = 30000 * Units::kFoot;

    const double tas250 = atmosphere.TasFromCas(250 * Units::kKnot, fl100);
    EXPECT_NEAR(tas250 / Units::kKnot, 288.7, 0.5);
    EXPECT_NEAR(atmosphere.MachFromTas(tas250, fl100), 0.452, 0.002);
    // Going back from the true airspeed must return the 250 kt that were put in. The tolerance is
    // much tighter than for the published values because both directions use the same model.
    EXPECT_NEAR(atmosphere.CasFromTas(tas250, fl100) / Units::kKnot, 250.0, 0.01);

    EXPECT_NEAR(atmosphere.TasFromMach(0.82, fl350) / Units::kKnot, 472.7, 0.5);
    EXPECT_NEAR(atmosphere.CasFromMach(0.82, fl350) / Units::kKnot, 279.5, 0.5);

    const double tas300 = atmosphere.TasFromCas(300 * Units::kKnot, fl300);
    EXPECT_NEAR(tas300 / Units::kKnot, 465.9, 0.5);
    EXPECT_NEAR(atmosphere.MachFromTas(tas300, fl300), 0.791, 0.002);

    // The same points through the air-data block at the standard sea level.
    AirData data{};
    // With the standard sea level in force the geometric and the pressure altitude agree, so the
    // block must repeat the figures of the direct conversions above.
    atmosphere.GetAirData(fl350, atmosphere.TasFromMach(0.82, fl350), data);
    EXPECT_NEAR(data.mach, 0.82, 1e-9);
    EXPECT_NEAR(data.calibratedAirspeed / Units::kKnot, 279.5, 0.5);
    EXPECT_NEAR(data.staticTemperatureC, -54.3, 0.05);
    // Ram rise at Mach 0.82: 218.81 K x 0.2 x 0.6724 is about 29.4 K on top of the static
    // temperature.
    EXPECT_NEAR(data.totalTemperature - data.staticTemperature, data.staticTemperature * 0.2 * 0.82 * 0.82,
                1e-9);
}

TEST(Atmosphere, speed_conversions_at_the_unit_examples)
{
    CAtmosphere atmosphere;
    EXPECT_NEAR(atmosphere.TasFromCas(128.611, 3048), 148.52, 0.01);
    EXPECT_NEAR(atmosphere.CasFromTas(150, 3048), 129.91, 0.01);
    // At Mach 1 the bracket is 1.2^3.5 = 1.8929, so the impact pressure is 0.8929 x 101325 = 90476
    // Pa.
    EXPECT_NEAR(atmosphere.PitotImpactPressure(1.0, 101325), 90476.05, 0.01);
    EXPECT_NEAR(atmosphere.ImpactPressureFromCas(400), 135483.4, 0.1);
    // Above the speed of sound the pitot formula is walked up to.
    EXPECT_NEAR(atmosphere.TasFromCas(400, 0), 399.998, 0.001);
    // Zero impact pressure is a valid state at rest and gives speed 0; a negative one cannot be
    // formed and gives -1.
    EXPECT_DOUBLE_EQ(atmosphere.CasFromImpactPressure(0), 0.0);
    EXPECT_DOUBLE_EQ(atmosphere.CasFromTas(0, 5000), 0.0);
    EXPECT_DOUBLE_EQ(atmosphere.CasFromImpactPressure(-1), -1.0);
    // The static pressure comes first and the impact pressure second: 1 + 10000 / 50000 = 1.2,
    // raised to 1 / 3.5 gives 1.05347, and the root of 0.05347 / 0.2 is 0.51707. Swapping the
    // arguments would give a much higher Mach number.
    EXPECT_NEAR(atmosphere.MachFromPressures(50000, 10000), 0.51707, 1e-5);
    EXPECT_DOUBLE_EQ(atmosphere.MachFromPressures(0, 10000), -1.0);
    EXPECT_DOUBLE_EQ(atmosphere.MachFromPressures(50000, 0), 0.0);
    EXPECT_DOUBLE_EQ(atmosphere.MachOf(170.145, 340.29), 0.5);
    // 250 K x (1 + 0.2 x 0.64) = 282 K; the next check runs the same numbers backwards.
    EXPECT_NEAR(atmosphere.TatFromSat(250, 0.8, 1.0), 282.0, 1e-9);
    EXPECT_NEAR(atmosphere.SatFromTat(282.0, 0.8), 250.0, 1e-9);
    EXPECT_DOUBLE_EQ(atmosphere.TatFromSat(0, 0.8, 1.0), -1.0);
    EXPECT_DOUBLE_EQ(atmosphere.SatFromTat(-3, 0.8), -1.0);
}

TEST(Atmosphere, incompressible_and_total_pressure_speeds)
{
    CAtmosphere atmosphere;
    const double p = atmosphere.Pressure(2000);
    const double rho = atmosphere.Density(atmosphere.Temperature(2000), p);
    // The total pressure is built as static plus half rho V squared for 100 m/s, so the
    // incompressible form must return exactly that speed.
    EXPECT_NEAR(atmosphere.TasFromTotalPressureIncompressible(p + 0.5 * rho * 100 * 100, 2000), 100, 1e-9);
    EXPECT_DOUBLE_EQ(atmosphere.TasFromTotalPressureIncompressible(p - 1, 2000), -1.0);
    EXPECT_NEAR(atmosphere.TasFromDynamicPressure(0.5 * rho * 50 * 50, 2000), 50, 1e-9);
    EXPECT_DOUBLE_EQ(atmosphere.TasFromDynamicPressure(-10, 2000), -1.0);
    // The same impact pressure is then used in two ways: added to the static pressure for the call
    // that takes a total pressure, and as it is for the one that takes the impact pressure.
    const double qc = atmosphere.ImpactPressure(120, p, rho);
    EXPECT_NEAR(atmosphere.TasFromTotalPressure(p + qc, 2000), 120, 1e-6);
    EXPECT_NEAR(atmosphere.TasFromImpactPressure(qc, 2000), 120, 1e-6);
    // Total below static pressure forms no speed.
    EXPECT_DOUBLE_EQ(atmosphere.TasFromTotalPressure(p - 100, 2000), -1.0);
}

TEST(Atmosphere, a_new_atmosphere_holds_the_sea_level_values_at_rest)
{
    CAtmosphere atmosphere;
    AirData d{};
    // No update has run yet, so these are the values that the constructor leaves in the block.
    atmosphere.CopyAirData(d);
    EXPECT_DOUBLE_EQ(d.impactPressure, 0);
    EXPECT_DOUBLE_EQ(d.staticPressure, 101325);
    EXPECT_DOUBLE_EQ(d.totalPressure, 101325);
    EXPECT_DOUBLE_EQ(d.trueAirspeed, 0);
    EXPECT_DOUBLE_EQ(d.calibratedAirspeed, 0);
    EXPECT_DOUBLE_EQ(d.equivalentAirspeed, 0);
    EXPECT_NEAR(d.staticTemperature, 288.15, 1e-9);
    EXPECT_NEAR(d.totalTemperature, 288.15, 1e-9);
    EXPECT_NEAR(d.density, 1.2250123, 1e-7);
    EXPECT_NEAR(d.speedOfSound, 340.2923, 1e-4);
    EXPECT_DOUBLE_EQ(d.mach, 0);
    EXPECT_NEAR(d.densityRatio, 1.00001, 1e-5);
    EXPECT_DOUBLE_EQ(d.dynamicPressure, 0);
    EXPECT_NEAR(d.pressureAltitude, 0, 1e-9);
    EXPECT_NEAR(d.staticTemperatureC, 15, 1e-9);
    EXPECT_DOUBLE_EQ(CAtmosphere(0).GetSeaLevelPressure(), 101325);
}

TEST(Atmosphere, air_data_clamps_altitude_and_speed)
{
    CAtmosphere atmosphere;
    AirData high{}, ceiling{};
    // 20000 m is treated as 15000 m, which is why a second block computed at 15000 m serves as the
    // expected value.
    atmosphere.GetAirData(20000, 200, high);
    atmosphere.GetAirData(15000, 200, ceiling);
    EXPECT_DOUBLE_EQ(high.staticPressure, ceiling.staticPressure);
    EXPECT_NEAR(high.pressureAltitude, 15000, 1e-6);

    AirData fast{};
    atmosphere.GetAirData(5000, 800, fast);
    // The speed is limited to 0..700 m/s on this path: 800 becomes 700, and -30 below becomes 0.
    EXPECT_DOUBLE_EQ(fast.trueAirspeed, 700);
    // Supersonic: the pitot formula and the iterated calibrated airspeed.
    EXPECT_GT(fast.mach, 1.0);
    EXPECT_NEAR(fast.impactPressure, atmosphere.PitotImpactPressure(fast.mach, fast.staticPressure), 1e-6);
    EXPECT_NEAR(atmosphere.ImpactPressureFromCas(fast.calibratedAirspeed), fast.impactPressure, 50.0);

    AirData backwards{};
    atmosphere.GetAirData(5000, -30, backwards);
    EXPECT_DOUBLE_EQ(backwards.trueAirspeed, 0);
    EXPECT_DOUBLE_EQ(backwards.calibratedAirspeed, 0);

    // The own block changes only through the update calls.
    AirData own{};
    // The three GetAirData calls above wrote to the caller's blocks, so the atmosphere's own block
    // still shows the state at rest.
    atmosphere.CopyAirData(own);
    EXPECT_DOUBLE_EQ(own.trueAirspeed, 0);
    atmosphere.UpdateAirData(3000, 150);
    atmosphere.CopyAirData(own);
    EXPECT_DOUBLE_EQ(own.trueAirspeed, 150);
    // The standard path takes the same 20000 m and 800 m/s without the clamps that GetAirData
    // applies, and returns a pointer to its result.
    const AirData* standard = atmosphere.UpdateStandard(20000, 800);
    EXPECT_DOUBLE_EQ(standard->trueAirspeed, 800);
    EXPECT_NEAR(standard->pressureAltitude, 20000, 1e-6);
}

TEST(Atmosphere, sea_level_in_force_shifts_pressure_altitude_and_temperature)
{
    CAtmosphere atmosphere;
    atmosphere.SetSeaLevel(90000, 400);
    // The sea level in force is held within 95000..105000 Pa and 233.15..313.15 K. The two calls
    // go past opposite ends, so all four limits are met.
    EXPECT_DOUBLE_EQ(atmosphere.GetSeaLevelPressure(), 95000);
    EXPECT_DOUBLE_EQ(atmosphere.GetSeaLevelTemperature(), 313.15);
    atmosphere.SetSeaLevel(110000, 100);
    EXPECT_DOUBLE_EQ(atmosphere.GetSeaLevelPressure(), 105000);
    EXPECT_DOUBLE_EQ(atmosphere.GetSeaLevelTemperature(), 233.15);

    // A low QNH (1003 hPa) puts the aircraft at a higher pressure altitude; ISA+10 warms it.
    atmosphere.SetSeaLevel(100300, 298.15);
    AirData d{};
    atmosphere.GetAirData(0, 0, d);
    EXPECT_NEAR(d.pressureAltitude, atmosphere.PressureAltitudeOf(100300), 1e-9);
    EXPECT_NEAR(d.pressureAltitude, 85.7, 0.1); // 44330.8 m x (1 - (1003 / 1013.25)^0.190263)
    // The 10 K by which the sea level is warmer than 288.15 K are added to the standard
    // temperature at the pressure altitude, not at the altitude passed in.
    EXPECT_NEAR(d.staticTemperature, atmosphere.Temperature(d.pressureAltitude) + 10.0, 1e-9);
    EXPECT_NEAR(d.staticPressure, 100300, 1e-6);

    // The standard path applies only a pressure offset.
    atmosphere.ComputeWithSeaLevel(0, 0, SeaLevel{100300, 400});
    // Altitude 0 gives 101325 Pa here although 100300 Pa was set and also passed in just before.
    const AirData* standard = atmosphere.UpdateStandard(0, 0);
    EXPECT_DOUBLE_EQ(standard->staticPressure, 101325);
}

TEST(Atmosphere, air_data_computer_from_measured_pressures)
{
    CAtmosphere atmosphere;
    // Measured at FL350, M0.82 on an ISA day.
    const double h = 35000 * Units::kFoot;
    const double ps = atmosphere.Pressure(h);
    const double sat = atmosphere.Temperature(h);
    // Builds the impact pressure that a pitot tube would sense at Mach 0.82, so the computer gets
    // pressures alone and has to recover the Mach number from them.
    const double qc = ps * (std::pow(1.0 + 0.2 * 0.82 * 0.82, 3.5) - 1.0);
    atmosphere.ComputeAdc(ps, ps + qc, sat * (1.0 + 0.2 * 0.82 * 0.82));
    AdcData adc{};
    atmosphere.GetAdcData(adc);
    // Pressure altitude follows from the static pressure by itself, while the static temperature
    // below needs the measured total temperature and the Mach number.
    EXPECT_NEAR(adc.pressureAltitude, h, 1e-6);
    EXPECT_NEAR(adc.mach, 0.82, 1e-6);
    EXPECT_NEAR(adc.calibratedAirspeed / Units::kKnot, 279.5, 0.5);
    EXPECT_NEAR(adc.trueAirspeed / Units::kKnot, 472.7, 0.5);
    EXPECT_NEAR(adc.staticTemperature, sat, 1e-6);
    EXPECT_DOUBLE_EQ(adc.notComputed1, 0);
    EXPECT_DOUBLE_EQ(adc.notComputed5, 0);

    // Total below static (a blocked pitot) reads as no impact pressure.
    atmosphere.ComputeAdc(ps, ps - 500, 250);
    atmosphere.GetAdcData(adc);
    // Zero and not -1: here the missing impact pressure counts as standing still, and the values
    // from the previous computation must not remain.
    EXPECT_DOUBLE_EQ(adc.mach, 0.0);
    EXPECT_DOUBLE_EQ(adc.calibratedAirspeed, 0.0);
    EXPECT_DOUBLE_EQ(adc.trueAirspeed, 0.0);
}

TEST(Atmosphere, definition_builds_an_atmosphere_or_rejects_one_that_divides_by_zero)
{
    // The values are given by position, so their order has to follow the members of the struct.
    // They are the standard air values, which lets the default atmosphere serve as the reference
    // below.
    const AtmosphereDefinition standard{1.4, 101325, 1.225,  288.15, 287.05, -0.0065,
                                        0,   0,      340.29, 216.65, 11000,  22631.7};
    CAtmosphere defined(standard);
    CAtmosphere reference;
    EXPECT_TRUE(defined.IsValid());
    EXPECT_DOUBLE_EQ(defined.Pressure(5000), reference.Pressure(5000));
    EXPECT_DOUBLE_EQ(defined.TasFromCas(128.611, 3048), reference.TasFromCas(128.611, 3048));

    AtmosphereDefinition noLapse = standard;
    noLapse.lapseRate = 0.0;
    CAtmosphere rejected(noLapse);
    EXPECT_FALSE(rejected.IsValid());
    // It forms no air data and no pressure.
    EXPECT_DOUBLE_EQ(rejected.Pressure(5000), -1.0);
    AirData air{};
    // The block of a rejected atmosphere reads zero throughout the checked fields, in contrast to
    // the -1 returned by its functions.
    rejected.CopyAirData(air);
    EXPECT_DOUBLE_EQ(air.staticPressure, 0.0);
    EXPECT_DOUBLE_EQ(air.densityRatio, 0.0);
    AtmosphereDefinition noGas = standard;
    // With gamma at 1 the ratio gamma / (gamma - 1) has a zero divisor.
    noGas.gamma = 1.0;
    EXPECT_FALSE(CAtmosphere(noGas).IsValid());

    // The reference can move; the derived constants stay as built.
    reference.SetReference(120000, 0);
    // The requested 120000 Pa and 0 K end at the same limits that SetSeaLevel applies.
    EXPECT_DOUBLE_EQ(reference.Pressure(0), 105000);
    EXPECT_DOUBLE_EQ(reference.Temperature(0), 233.15);
}
