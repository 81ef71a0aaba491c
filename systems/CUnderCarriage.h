#pragma once
// Stand-in for the undercarriage until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class CUnderCarriage : public PlaceholderModel
{
public:
    explicit CUnderCarriage(GenericSimSharedMemory* record);
    virtual ~CUnderCarriage();

    CUnderCarriage(const CUnderCarriage&) = delete;
    CUnderCarriage& operator=(const CUnderCarriage&) = delete;

    virtual void Update(double dt);
};
