// The counting operator new of the cockpit tests, for this program.
#include "cockpit/tests/AllocationCounter.cpp"
