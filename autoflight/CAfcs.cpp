#include "autoflight/CAfcs.h"
#include "core/SettingsFileClass.h"

CAfcs::CAfcs(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

CAfcs::~CAfcs() = default;

void CAfcs::Update(double dt)
{
    Trace("CAfcs::Update", dt);
}

bool CAfcs::SaveScenario(SettingsFileClass* file)
{
    return file != nullptr && file->WriteLine("[FCU_DATA]");
}

bool CAfcs::RestoreScenario(SettingsFileClass* file)
{
    return file != nullptr;
}
