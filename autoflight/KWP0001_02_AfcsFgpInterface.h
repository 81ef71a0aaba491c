#pragma once
// Stand-in for the FCU interface of the autoflight until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class KWP0001_02_AfcsFgpInterface : public PlaceholderModel
{
public:
    explicit KWP0001_02_AfcsFgpInterface(GenericSimSharedMemory* record);
    ~KWP0001_02_AfcsFgpInterface();

    KWP0001_02_AfcsFgpInterface(const KWP0001_02_AfcsFgpInterface&) = delete;
    KWP0001_02_AfcsFgpInterface& operator=(const KWP0001_02_AfcsFgpInterface&) = delete;

    void Update(double dt);
};
