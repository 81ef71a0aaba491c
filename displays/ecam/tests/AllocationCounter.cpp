// The allocation counter of the cockpit tests, for the frame checks.
#include "cockpit/tests/AllocationCounter.cpp"
