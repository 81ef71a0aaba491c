#pragma once
// Stand-in for the flight phase monitor until it is built: it keeps the record
// and accepts the systems executive's calls; its steps are logged for the
// schedule tests.
#include "core/PlaceholderModel.h"

class CPhaseOfFlight : public PlaceholderModel
{
public:
    explicit CPhaseOfFlight(GenericSimSharedMemory* record);
    ~CPhaseOfFlight();

    CPhaseOfFlight(const CPhaseOfFlight&) = delete;
    CPhaseOfFlight& operator=(const CPhaseOfFlight&) = delete;

    void Update(double dt);
};
