// The counting operator new of the cockpit tests serves the benchmarks too.
#include "cockpit/tests/AllocationCounter.cpp"
