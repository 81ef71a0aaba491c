#include "engines/ThrottleBox.h"

ThrottleBox::ThrottleBox(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

ThrottleBox::~ThrottleBox() = default;

// A stand-in has no revision strings of its own.
void ThrottleBox::RegisterVersion() {}

void ThrottleBox::Update(double dt)
{
    Trace("ThrottleBox::Update", dt);
}
