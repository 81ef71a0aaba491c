// The cockpit tests' counting operator new, for the frame allocation checks.
#include "cockpit/tests/AllocationCounter.cpp"
