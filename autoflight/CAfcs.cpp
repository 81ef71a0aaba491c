#include "autoflight/CAfcs.h"

CAfcs::CAfcs(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

CAfcs::~CAfcs() = default;

void CAfcs::Update(double dt)
{
    Trace("CAfcs::Update", dt);
}
