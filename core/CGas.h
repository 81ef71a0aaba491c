#pragma once

// An ideal gas: the ratio of specific heats and the specific gas constant with
// the ratios derived from them, the state of a sample (pressures, density,
// temperatures, speed of sound, Mach number) and the ideal-gas relations.
// SI units throughout. Relations that cannot be formed give -1.0.
//
// Constants that would make the derived ratios or the relations divide by
// zero (gamma not above 0, gamma of 1, R not above 0) are rejected at
// construction: IsValid() is false, the ratios stay 0 and every relation
// gives -1.0.
class CGas
{
public:
    // Flag 0 is air (gamma 1.4, R 287.05); any other flag leaves both 0.
    explicit CGas(int flag);
    CGas(double gamma, double gasConstant);
    CGas();
    ~CGas() = default;

    // From the state: static pressure / (R x static temperature).
    double Density() const;
    // Note the argument order: temperature first.
    double Density(double temperature, double pressure) const;
    double Pressure(double temperature, double density) const;
    double SpeedOfSound(double temperature) const;
    double TrueSpeed() const;
    // The subsonic (isentropic) impact pressure of a speed.
    double ImpactPressure(double speed, double staticPressure, double density) const;

    bool IsValid() const { return valid_; }
    double GetGamma() const { return gamma_; }
    double GetGasConstant() const { return gasConstant_; }
    double GetGammaR() const { return gammaR_; }
    double GetHalfGammaRatio() const { return halfGammaRatio_; }
    double GetGammaRatio() const { return gammaRatio_; }

    static void RegisterVersion();

protected:
    void DeriveRatios();

    double gamma_ = 0.0;
    double gasConstant_ = 0.0;
    double impactPressure_ = 0.0;
    double staticPressure_ = 0.0;
    double totalPressure_ = 0.0;
    double density_ = 0.0;
    double staticTemperature_ = 0.0;
    double totalTemperature_ = 0.0;
    double speedOfSound_ = 0.0;
    double mach_ = 0.0;
    double gammaR_ = 0.0;         // gamma x R
    double halfGammaRatio_ = 0.0; // (gamma - 1) / (2 gamma)
    double gammaRatio_ = 0.0;     // gamma / (gamma - 1)
    bool valid_ = false;
};
