#include "systems/KWP0001_02_RadioAltimeter.h"

KWP0001_02_RadioAltimeter::KWP0001_02_RadioAltimeter(GenericSimSharedMemory* record)
    : PlaceholderModel(record)
{
}

KWP0001_02_RadioAltimeter::~KWP0001_02_RadioAltimeter() = default;

void KWP0001_02_RadioAltimeter::Update(double dt)
{
    Trace("KWP0001_02_RadioAltimeter::Update", dt);
}
