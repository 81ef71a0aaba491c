#include "fmc/CDualFmc.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

CDualFmc::CDualFmc(GenericSimSharedMemory* record, int) : PlaceholderModel(record) {}

CDualFmc::~CDualFmc() = default;

void CDualFmc::Update(double dt)
{
    Trace("CDualFmc::Update", dt);
    ++m_updateCount;
}

bool CDualFmc::IsInitialised() const
{
    return true;
}

double CDualFmc::GetRouteDistance() const
{
    return 0.0;
}

bool CDualFmc::IsInHold() const
{
    return false;
}

bool CDualFmc::IsHoldExitArmed() const
{
    return false;
}

bool CDualFmc::HasRouteDiscontinuity() const
{
    return false;
}

double CDualFmc::GetFirstWaypointLatitude() const
{
    return 0.0;
}

double CDualFmc::GetFirstWaypointLongitude() const
{
    return 0.0;
}

double CDualFmc::GetFirstWaypointCourse() const
{
    return 0.0;
}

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
    const GenericSimSharedMemory* record = GetRecord();
    const int phase = record != nullptr ? record->autoflight.fmgsFlightPhase : 0;
    const char* name = phase >= 0 && phase <= 8 ? kPhaseNames[phase] : kPhaseNames[0];
    BoundedFormat(buffer, size, "%s_%s_%s_%s_%d.zuz", "", "", name, "X", m_updateCount);
}
