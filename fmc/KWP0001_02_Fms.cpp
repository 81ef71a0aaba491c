#include "fmc/KWP0001_02_Fms.h"

KWP0001_02_Fms::KWP0001_02_Fms(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

KWP0001_02_Fms::~KWP0001_02_Fms() = default;

void KWP0001_02_Fms::Update(double dt)
{
    Trace("KWP0001_02_Fms::Update", dt);
}
