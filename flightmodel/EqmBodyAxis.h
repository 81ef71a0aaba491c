#pragma once

struct EqmData;

// Body-axis velocities, accelerations and normal load factor derived from the
// earth-axis state of the same step.
class EqmBodyAxis
{
public:
    void SetOwner(EqmData* owner) { owner_ = owner; }
    void Update();

private:
    EqmData* owner_ = nullptr;
};
