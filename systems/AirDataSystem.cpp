#include "systems/AirDataSystem.h"

AirDataSystem::AirDataSystem(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

AirDataSystem::~AirDataSystem() = default;

// A stand-in has no revision strings of its own.
void AirDataSystem::RegisterVersion() {}

void AirDataSystem::Update(double dt)
{
    Trace("AirDataSystem::Update", dt);
}
