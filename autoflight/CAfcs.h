#pragma once
// Stand-in for the AFCS (two autopilot and flight-director channels) until its subsystem is built: it keeps
// the record and accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class SettingsFileClass;

class CAfcs : public PlaceholderModel
{
public:
    explicit CAfcs(GenericSimSharedMemory* record);
    ~CAfcs();

    CAfcs(const CAfcs&) = delete;
    CAfcs& operator=(const CAfcs&) = delete;

    void Update(double dt);
    // The main dialog's model message area: a 500-character text, then the new-message byte.
    void SetMessageSink(char* area) { m_messageArea = area; }
    char* GetMessageSink() const { return m_messageArea; }
    // The [FCU_DATA] section of a scenario file: the stand-in writes the FCU
    // selections from the record and restores nothing.
    bool SaveScenario(SettingsFileClass* file);
    bool RestoreScenario(SettingsFileClass* file);

private:
    char* m_messageArea = nullptr;
};
