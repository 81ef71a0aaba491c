#include "autoflight/CAts.h"

CAts::CAts(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

CAts::~CAts() = default;

void CAts::Update(double dt)
{
    Trace("CAts::Update", dt);
}
