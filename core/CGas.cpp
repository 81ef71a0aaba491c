/*
 * Holds one pair of gas constants and works out density, pressure, speed of sound and impact
 * pressure from them. Both constructors with arguments end in DeriveRatios, which judges the
 * constants and fills the ratios; the relations that take arguments test its verdict in valid_
 * first. Code that changes gamma_ or gasConstant_ later must call DeriveRatios again, or the old
 * ratios and verdict stay.
 */
#include "core/CGas.h"

#include "core/RevisionRegistry.h"
#include "core/Units.h"

#include <cmath>

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-CORE-004 CGas.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-004 CGas.h $Revision: 1.1 $";
} // namespace

void CGas::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Gas Class ", {kSourceRevision, kHeaderRevision});
}

CGas::CGas(int flag)
{
    RegisterVersion();
    if (flag == 0) {
        gamma_ = 1.4;
        gasConstant_ = Units::kAirGasConstant;
    }
    DeriveRatios();
}

CGas::CGas(double gamma, double gasConstant) : gamma_(gamma), gasConstant_(gasConstant)
{
    DeriveRatios();
}

CGas::CGas() = default;

void CGas::DeriveRatios()
{
    // Infinity would pass the comparisons, hence the isfinite tests.
    valid_ = gamma_ > 0.0 && gamma_ != 1.0 && gasConstant_ > 0.0 && std::isfinite(gamma_) &&
             std::isfinite(gasConstant_);
    if (!valid_) {
        gammaR_ = 0.0;
        halfGammaRatio_ = 0.0;
        gammaRatio_ = 0.0;
        return;
    }
    gammaR_ = gamma_ * gasConstant_;
    halfGammaRatio_ = (gamma_ - 1.0) / (2.0 * gamma_);
    gammaRatio_ = gamma_ / (gamma_ - 1.0);
}

double CGas::Density() const
{
    return Density(staticTemperature_, staticPressure_);
}

double CGas::Density(double temperature, double pressure) const
{
    // The negated comparison also catches a NaN argument, which a plain "<= 0.0" would let
    // through.
    if (!valid_ || !(pressure * temperature > 0.0)) {
        return -1.0;
    }
    return pressure / (temperature * gasConstant_);
}

double CGas::Pressure(double temperature, double density) const
{
    if (!valid_ || !(density * temperature > 0.0)) {
        return -1.0;
    }
    return density * gasConstant_ * temperature;
}

double CGas::SpeedOfSound(double temperature) const
{
    if (!valid_ || !(temperature > 0.0)) {
        return -1.0;
    }
    return std::sqrt(temperature * gamma_ * gasConstant_);
}

double CGas::TrueSpeed() const
{
    return mach_ * speedOfSound_;
}

double CGas::ImpactPressure(double speed, double staticPressure, double density) const
{
    if (!valid_) {
        return -1.0;
    }
    const double p = staticPressure;
    // The 1e-10 keeps the division finite at zero pressure. At 100 m/s, 101325 Pa and 1.225 kg/m3
    // in air this gives about 6258 Pa.
    return p * (std::pow(1.0 + speed * speed * halfGammaRatio_ * density / (p + 1e-10), gammaRatio_) - 1.0);
}
