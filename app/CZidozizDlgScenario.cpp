// The main dialog's scenario files: Save writes the FCU, aircraft and flight
// plan sections under a name made by the dual FMC in the log folder; Load
// lets the user choose a file, restores it through each section's owner and
// sets the aircraft up for the air or the ground.
#include "app/CZidozizDlg.h"
#include "app/SimManager.h"
#include "autoflight/CAfcs.h"
#include "core/Ini_File_Reader.h"
#include "core/KWFile.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPaths.h"

#include <string>

namespace {
constexpr int kNameSize = 512;
constexpr int kAutoModeGround = 1;
constexpr int kAutoModeClimb = 4;
constexpr const char* kAircraftSection = "AIRCAFT";

void ShowPlainBox(const char* text, void* owner)
{
    ShowMessageBox(text, "", MessageBoxIcon::None, MessageBoxButtons::Ok, owner);
}
} // namespace

bool CZidozizDlg::OpenScenarioForWrite(const char* fileName)
{
    CloseScenarioFile();
    if (m_record == nullptr) {
        return false;
    }
    char folder[sizeof m_record->paths.logFilePath + 1];
    BoundedCopy(folder, m_record->paths.logFilePath, sizeof folder);
    // A path cut to fit would name another file: such a scenario is not written.
    if (BoundedFormat(m_scenarioPath, sizeof m_scenarioPath, "%s/%s", NormalisePath(folder).c_str(),
                      fileName) < 0) {
        m_scenarioPath[0] = '\0';
        return false;
    }
    m_scenarioFile = new SettingsFileClass(m_scenarioPath, SettingsFileClass::kWrite);
    if (!m_scenarioFile->IsOpen()) {
        CloseScenarioFile();
        return false;
    }
    m_scenarioFile->WriteFormattedLine("Scenario Created :: %s", m_scenarioPath);
    return true;
}

void CZidozizDlg::CloseScenarioFile()
{
    delete m_scenarioFile;
    m_scenarioFile = nullptr;
}

void CZidozizDlg::OnSaveScenario()
{
    CDualFmc* fmc = m_executive.GetDualFmc();
    if (fmc == nullptr || m_simManager == nullptr) {
        return;
    }
    char name[kNameSize] = {};
    fmc->MakeScenarioFileName(name, sizeof name);
    if (!OpenScenarioForWrite(name)) {
        return;
    }
    SettingsFileClass* file = m_scenarioFile;
    file->WriteLine(" ");
    if (CAfcs* afcs = m_executive.GetAfcs()) {
        afcs->SaveScenario(file);
    }
    file->WriteLine(" ");
    file->WriteLine(" ");
    m_simManager->SaveAircraftState(file);
    file->WriteLine(" ");
    file->WriteLine(" ");
    fmc->SaveFmgsState(file);
    file->WriteLine(" ");
    CloseScenarioFile();

    char message[ModelMessageArea::kTextSize];
    BoundedFormat(message, sizeof message, "Saved scenario file : \n%s", name);
    SetControlText(IdMessageText, message);
    UpdateControls();
}

void CZidozizDlg::OnLoadScenario()
{
    if (m_record == nullptr) {
        return;
    }
    char folder[sizeof m_record->paths.logFilePath + 1];
    BoundedCopy(folder, m_record->paths.logFilePath, sizeof folder);
    const KWFileFilter filter{"Scenario File", "Scenario File", "zuz"};
    char name[kNameSize] = {};
    {
        KWFile chooser(0, GetNativeWindow(), folder, filter);
        if (!chooser.IsOk()) {
            if (!chooser.WasCancelled()) {
                ShowPlainBox("Unable to Open file", GetNativeWindow());
            }
            return;
        }
        BoundedCopy(name, chooser.GetPathPart(0), sizeof name);
        if (!chooser.ReadText()) {
            ShowPlainBox("Unable to read file", GetNativeWindow());
            return;
        }
    }
    CloseScenarioFile();
    m_scenarioFile = new SettingsFileClass(name, SettingsFileClass::kRead);
    if (!m_scenarioFile->IsOpen()) {
        CloseScenarioFile();
        return;
    }
    const bool applied = ApplyScenario(m_scenarioFile);
    CloseScenarioFile();
    if (applied) {
        SetPositionHold();
    }
}

bool CZidozizDlg::ApplyScenario(SettingsFileClass* file)
{
    if (file == nullptr || m_simManager == nullptr || m_record == nullptr) {
        return false;
    }
    // A file without the aircraft section is no scenario: nothing is moved or changed.
    Ini_File_Reader reader;
    if (!reader.OpenFile(file->GetFileName()) || !reader.FindSection(kAircraftSection)) {
        ShowPlainBox("Unable to read file", GetNativeWindow());
        return false;
    }

    m_simManager->RestoreAircraftState(file);
    if (CDualFmc* fmc = m_executive.GetDualFmc()) {
        fmc->RestoreFmgsState(file);
    }
    if (CAfcs* afcs = m_executive.GetAfcs()) {
        afcs->RestoreScenario(file);
    }

    PilotInputArea& inputs = m_record->pilotInputs;
    if (m_simManager->IsAirborne()) {
        OnAdiruAlign();
        OnEnginesOn();
        m_autoMode = kAutoModeClimb;
        if (m_noJoystick) {
            m_throttleOverride = true;
            SetCheck(IdOverride, 1);
            SetThrottleSlider(50);
            inputs.throttleLever1 = 50.0;
            inputs.throttleLever2 = 50.0;
        }
    } else {
        if (m_noJoystick) {
            m_throttleOverride = true;
            SetCheck(IdOverride, 1);
            SetThrottleSlider(100);
            inputs.throttleLever1 = 0.0;
            inputs.throttleLever2 = 0.0;
        }
        SetGearLever(false);
        m_autoMode = kAutoModeGround;
        EnableControl(IdAutoTakeOff, true);
    }
    UpdateControls();
    return true;
}
