#pragma once
// FIX INFO background task: the point of the flight plan abeam a reference fix,
// one leg tested per step.

#include "flightplan/BkgTask.h"
#include "flightplan/CBkgRadial.h"

class CBkgAbeam : public BkgTask
{
public:
    CBkgAbeam();
    ~CBkgAbeam() override;

    // Steps the search of reference fix `reference` (0 or 1) by its state in the block.
    void StepTask(int reference);

    void OnStart() override;
    void OnWorking() override;

private:
    void Fail(const char* text);

    int m_reference = 0;
};
