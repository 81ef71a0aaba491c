// The cockpit tests' counting operator new, for the paint and key-scan checks.
#include "cockpit/tests/AllocationCounter.cpp"
