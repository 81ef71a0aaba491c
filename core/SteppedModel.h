#pragma once

// A model that the systems executive steps: the name of its step in the
// executive's schedule ("Class::Operation") and the step itself, with its time
// step in seconds.
class SteppedModel
{
public:
    virtual ~SteppedModel() = default;
    virtual const char* GetStepName() const = 0;
    virtual void Update(double dt) = 0;
};
