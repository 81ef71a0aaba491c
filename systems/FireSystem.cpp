#include "systems/FireSystem.h"

FireSystem::FireSystem(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

FireSystem::~FireSystem() = default;
