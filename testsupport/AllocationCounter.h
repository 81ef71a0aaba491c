#pragma once
// Counts the allocations made while counting is on, so that a test can show
// that drawing a frame or a model step allocates nothing.
namespace AllocationCounter {

void Start();
// The number of allocations since Start; counting stops.
long Stop();

} // namespace AllocationCounter
