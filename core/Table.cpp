/*
 * Pairs an Lfi interpolator, owned by the table, with pointers to the user's axis and data
 * records. Each lookup first checks the pointers it needs and gives 0.0 when one is null.
 */
#include "core/Table.h"

#include "core/RevisionRegistry.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-CORE-021 Table.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-021 Table.h $Revision: 1.1 $";
} // namespace

void Table::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Table Class ", {kSourceRevision, kHeaderRevision});
}

// Leaves the second axis null, so Lookup2D on such a table gives 0.0.
Table::Table(const LfiArray* axis, const LfiArray* data)
    : lfi_(new Lfi), axis1_(axis), data_(data), axis2_(nullptr)
{
    RegisterVersion();
}

Table::Table(const LfiArray* axis1, const LfiArray* axis2, const LfiArray* data)
    : lfi_(new Lfi), axis1_(axis1), data_(data), axis2_(axis2)
{
    RegisterVersion();
}

Table::~Table()
{
    delete lfi_;
}

double Table::Lookup(double x)
{
    if (axis1_ == nullptr || data_ == nullptr) {
        return 0.0;
    }
    return lfi_->Interpolate1D(*axis1_, *data_, x);
}

double Table::Lookup2D(double x, double y)
{
    if (axis1_ == nullptr || axis2_ == nullptr || data_ == nullptr) {
        return 0.0;
    }
    // Here the data goes between the two axes, unlike in the constructor.
    return lfi_->Interpolate2D(*axis1_, *data_, *axis2_, x, y);
}
