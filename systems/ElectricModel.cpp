#include "systems/ElectricModel.h"

ElectricModel::ElectricModel(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

ElectricModel::~ElectricModel() = default;

// A stand-in has no revision strings of its own.
void ElectricModel::RegisterVersion() {}
