// Stand-in scenario sections of the dual FMC until the FMGS scenario code is
// built: it writes the two section headers with no keys, restores nothing, and
// names the file from the flight phase with empty airport idents and no TO
// waypoint.
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"

bool CDualFmc::SaveFmgsState(SettingsFileClass* file)
{
    if (file == nullptr) {
        return false;
    }
    bool ok = file->WriteLine(" ");
    ok = file->WriteLine("[FMGS_ACT]") && ok;
    ok = file->WriteLine(" ") && ok;
    ok = file->WriteLine("[FMGS_SEC]") && ok;
    return ok;
}

bool CDualFmc::RestoreFmgsState(SettingsFileClass* file)
{
    return file != nullptr;
}

void CDualFmc::MakeScenarioFileName(char* buffer, int size) const
{
    static constexpr const char* kPhaseNames[] = {"UNKNOWN", "PREFLT", "TO", "CLB", "CRZ",
                                                  "DES",     "APP",    "GA", "DONE"};
    if (buffer == nullptr || size <= 0) {
        return;
    }
    const int phase = m_record != nullptr ? m_record->autoflight.fmgsFlightPhase : 0;
    const char* name = phase >= 0 && phase <= 8 ? kPhaseNames[phase] : kPhaseNames[0];
    BoundedFormat(buffer, size, "%s_%s_%s_%s_%d.zuz", "", "", name, "X", static_cast<int>(m_updateCounter));
}
