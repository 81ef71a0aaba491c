// The counting operator new of the cockpit tests serves the display tests too.
#include "cockpit/tests/AllocationCounter.cpp"
