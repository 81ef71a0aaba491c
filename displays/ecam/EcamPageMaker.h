#pragma once
// The system-display pages of the A330 family by their ids.
#include "cockpit/DisplayItemRegistry.h"

#include <memory>

// A new page of the id; null for the ids of other families.
std::unique_ptr<SdPage> MakeEcamSdPage(SdPageId page);
