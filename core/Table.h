#pragma once

#include "core/Lfi.h"

// A one- or two-dimensional breakpoint table over arrays that belong to its
// user: linear (bilinear) interpolation, the end values held outside the axes.
// The table keeps pointers to the user's array records; they must outlive it.
// Two-dimensional data holds N2 rows of N1 values: the value at breakpoint i of
// axis 1 and j of axis 2 is element i + N1 * j.
class Table
{
public:
    Table(const LfiArray* axis, const LfiArray* data);
    // Note the order: both axes first, then the data.
    Table(const LfiArray* axis1, const LfiArray* axis2, const LfiArray* data);
    ~Table();

    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    double Lookup(double x);
    double Lookup2D(double x, double y);

    static void RegisterVersion();

private:
    Lfi* lfi_;
    const LfiArray* axis1_;
    const LfiArray* data_;
    const LfiArray* axis2_;
};
