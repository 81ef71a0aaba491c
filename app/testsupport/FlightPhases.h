// A flight written as its named phases: each phase a member function of the flight's fixture
// that names itself with Phase(), flown in their order.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

// Flies the phases in their order; stops at the first fatal failure, as the flight written out
// in one body would.
template <typename Flight> void FlyPhases(Flight& flight, std::initializer_list<void (Flight::*)()> phases)
{
    for (const auto phase : phases) {
        (flight.*phase)();
        if (::testing::Test::HasFatalFailure())
            return;
    }
}
