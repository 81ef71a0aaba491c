#include "core/Lfi.h"

#include "core/RevisionRegistry.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7101 Lfi.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7101 Lfi.h $Revision: 1.1 $";
} // namespace

void Lfi::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Lfi Class ", {kSourceRevision, kHeaderRevision});
}

Lfi::Lfi()
{
    RegisterVersion();
}

int Lfi::FindInterval(const LfiArray& axis, double x)
{
    int i = 0;
    // A not-a-number input is at or above no breakpoint, so it lands beyond the last.
    while (i < axis.count && !(axis.values[i] >= x)) {
        ++i;
    }
    if (i == 0) {
        region_ = AtOrBelowFirst;
    } else if (i == axis.count) {
        region_ = AboveLast;
    } else {
        region_ = Inside;
    }
    return i;
}

double Lfi::Locate(const LfiArray& axis, double x, int which)
{
    const int i = FindInterval(axis, x);
    int index = 0;
    double fraction = 0.0;
    switch (region_) {
    case AtOrBelowFirst:
        break;
    case AboveLast:
        index = axis.count - 1;
        fraction = 1.0;
        break;
    default:
        index = i;
        fraction = (x - axis.values[i - 1]) / (axis.values[i] - axis.values[i - 1]);
        break;
    }
    if (which == 0) {
        index1_ = index;
    } else if (which == 2) {
        index2_ = index;
    }
    return fraction;
}

double Lfi::GetFraction(int which) const
{
    if (which == 0) {
        return fraction1_;
    }
    if (which == 2) {
        return fraction2_;
    }
    return 1.0;
}

double Lfi::Blend1D(const LfiArray& data)
{
    const int lo = index1_ > 0 ? index1_ - 1 : 0;
    lowerLower_ = data.values[lo];
    upperLower_ = data.values[index1_];
    return lowerLower_ + (upperLower_ - lowerLower_) * fraction1_;
}

double Lfi::Blend2D(const LfiArray& axis1, const LfiArray& data)
{
    const int n1 = axis1.count;
    const int ilo = index1_ > 0 ? index1_ - 1 : 0;
    const int jlo = index2_ > 0 ? index2_ - 1 : 0;
    lowerLower_ = data.values[ilo + n1 * jlo];
    upperLower_ = data.values[index1_ + n1 * jlo];
    lowerUpper_ = data.values[ilo + n1 * index2_];
    upperUpper_ = data.values[index1_ + n1 * index2_];
    row0_ = lowerLower_ + (upperLower_ - lowerLower_) * fraction1_;
    row1_ = lowerUpper_ + (upperUpper_ - lowerUpper_) * fraction1_;
    return row0_ + (row1_ - row0_) * fraction2_;
}

double Lfi::Interpolate1D(const LfiArray& axis, const LfiArray& data, double x)
{
    // An axis without breakpoints locates nothing; never read past the arrays.
    if (axis.count < 1 || axis.values == nullptr || data.values == nullptr) {
        return 0.0;
    }
    fraction1_ = Locate(axis, x, 0);
    return Blend1D(data);
}

double Lfi::Interpolate2D(const LfiArray& axis1, const LfiArray& data, const LfiArray& axis2, double x,
                          double y)
{
    if (axis1.count < 1 || axis2.count < 1 || axis1.values == nullptr || axis2.values == nullptr ||
        data.values == nullptr) {
        return 0.0;
    }
    fraction1_ = Locate(axis1, x, 0);
    fraction2_ = Locate(axis2, y, 2);
    return Blend2D(axis1, data);
}

double Lfi::Interpolate1D(const LfiArray& data, double /*x*/, const LfiLocator& locator)
{
    if (data.values == nullptr) {
        return 0.0;
    }
    fraction1_ = locator.fraction1;
    fraction2_ = locator.fraction2;
    index1_ = locator.index1;
    index2_ = locator.index2;
    return Blend1D(data);
}

double Lfi::Interpolate2D(const LfiArray& axis1, const LfiArray& data, const LfiArray& /*axis2*/,
                          double /*x*/, double /*y*/, const LfiLocator& locator)
{
    if (data.values == nullptr) {
        return 0.0;
    }
    fraction1_ = locator.fraction1;
    fraction2_ = locator.fraction2;
    index1_ = locator.index1;
    index2_ = locator.index2;
    return Blend2D(axis1, data);
}
