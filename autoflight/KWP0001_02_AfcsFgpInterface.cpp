#include "autoflight/KWP0001_02_AfcsFgpInterface.h"

KWP0001_02_AfcsFgpInterface::KWP0001_02_AfcsFgpInterface(GenericSimSharedMemory* record)
    : PlaceholderModel(record)
{
}

KWP0001_02_AfcsFgpInterface::~KWP0001_02_AfcsFgpInterface() = default;

void KWP0001_02_AfcsFgpInterface::Update(double dt)
{
    Trace("KWP0001_02_AfcsFgpInterface::Update", dt);
}
