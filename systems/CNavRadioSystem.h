#pragma once
// Stand-in for the navigation receivers until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class CNavRadioSystem : public PlaceholderModel
{
public:
    explicit CNavRadioSystem(GenericSimSharedMemory* record);
    ~CNavRadioSystem();

    CNavRadioSystem(const CNavRadioSystem&) = delete;
    CNavRadioSystem& operator=(const CNavRadioSystem&) = delete;

    void Update(double dt);
};
