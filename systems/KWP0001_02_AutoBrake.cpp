#include "systems/KWP0001_02_AutoBrake.h"

KWP0001_02_AutoBrake::KWP0001_02_AutoBrake(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

KWP0001_02_AutoBrake::~KWP0001_02_AutoBrake() = default;
