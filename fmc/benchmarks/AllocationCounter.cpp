// The counting operator new of the display tests serves the benchmarks too.
#include "cockpit/tests/AllocationCounter.cpp"
