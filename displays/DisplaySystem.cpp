#include "displays/DisplaySystem.h"

DisplaySystem::DisplaySystem(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

DisplaySystem::~DisplaySystem() = default;

void DisplaySystem::Update(double dt)
{
    Trace("DisplaySystem::Update", dt);
}
