#pragma once

struct GenericSimSharedMemory;

// The equations-of-motion model's answer to the run-state manager: releases
// the reposition hold and the trim request once a trim has completed.
class SsfResponse
{
public:
    explicit SsfResponse(GenericSimSharedMemory* record) : rec_(record) {}
    ~SsfResponse() = default;

    bool IsAttached() const { return rec_ != nullptr; }
    void Respond();

private:
    GenericSimSharedMemory* rec_;
};
