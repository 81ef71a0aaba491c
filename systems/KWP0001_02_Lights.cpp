#include "systems/KWP0001_02_Lights.h"

KWP0001_02_Lights::KWP0001_02_Lights(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

KWP0001_02_Lights::~KWP0001_02_Lights() = default;
