#pragma once
// The display units and computers take their power through the per-load electrical interface of
// the aircraft systems.
#include "systems/KWP0001_02_ElectricalInterface.h"
