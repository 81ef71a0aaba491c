#pragma once

// Linear function interpolation: the worker of a breakpoint table. It scans
// one axis for the interval that holds the input, keeps the interval index and
// fraction it found, fetches the neighbouring values and blends them. Inputs
// beyond an axis hold its end value; nothing extrapolates.

// One array of a table, owned by the table's user: breakpoints or values.
struct LfiArray
{
    const double* values;
    int count;
};

// A stored search result for the located lookups.
struct LfiLocator
{
    double fraction1;
    double fraction2;
    int index1;
    int index2;
};

class Lfi
{
public:
    // Where the last searched input lay on its axis.
    enum Region
    {
        AtOrBelowFirst = 0,
        AboveLast = 1,
        Inside = 2
    };

    Lfi();

    double Interpolate1D(const LfiArray& axis, const LfiArray& data, double x);
    double Interpolate2D(const LfiArray& axis1, const LfiArray& data, const LfiArray& axis2, double x,
                         double y);

    // The same blends with the indices and fractions taken from a locator
    // instead of a search; x, y and axis 2 are not used.
    double Interpolate1D(const LfiArray& data, double x, const LfiLocator& locator);
    double Interpolate2D(const LfiArray& axis1, const LfiArray& data, const LfiArray& axis2, double x,
                         double y, const LfiLocator& locator);

    // Fraction along axis 1 (which = 0) or axis 2 (which = 2); 1.0 otherwise.
    double GetFraction(int which) const;
    // Searches one axis, stores the interval index for axis 1 (which = 0) or
    // axis 2 (which = 2) and returns the fraction within the interval.
    double Locate(const LfiArray& axis, double x, int which);
    // Index of the first breakpoint at or above x (count when none); sets the region.
    int FindInterval(const LfiArray& axis, double x);

    int GetRegion() const { return region_; }

    static void RegisterVersion();

private:
    double Blend1D(const LfiArray& data);
    double Blend2D(const LfiArray& axis1, const LfiArray& data);

    int region_ = AtOrBelowFirst;
    int index1_ = 0;
    int index2_ = 0;
    double fraction1_ = 0.0;
    double fraction2_ = 0.0;
    double lowerLower_ = 0.0;
    double upperLower_ = 0.0;
    double lowerUpper_ = 0.0;
    double upperUpper_ = 0.0;
    double row0_ = 0.0;
    double row1_ = 0.0;
};
