<<<<<<< HEAD
// The counting operator new of the display tests serves the benchmarks too.
=======
// The counting operator new of the cockpit tests, for this program.
>>>>>>> fmc/block
#include "cockpit/tests/AllocationCounter.cpp"
