// The main dialog's scenario files: Save writes the FCU, aircraft and flight
// plan sections under a name made by the dual FMC in the log folder; Load
// lets the user choose a file, restores it through each section's owner and
// sets the aircraft up for the air or the ground.
#include "app/CZidozizDlg.h"
#include "app/SimManager.h"
#include "autoflight/CAfcs.h"
#include "core/Ini_File_Reader.h"
#include "core/KWFile.h"
#include "core/LogFileClass.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPaths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {
constexpr int kNameSize = 512;
// The first line of every scenario.
constexpr const char* kScenarioHeader = "Scenario Created :: ";
// The file a scenario is written into before it takes its name.
constexpr const char* kWorkFileSuffix = ".tmp";

void ShowPlainBox(const char* text, void* owner)
{
    ShowMessageBox(text, "", MessageBoxIcon::None, MessageBoxButtons::Ok, owner);
}
} // namespace

// On success m_scenarioFile is open on the work file with its header line written, and both paths
// are filled for the later rename in OnSaveScenario. Without a record it returns false and says
// nothing; the other failures go through FailScenarioSave, so the caller has nothing more to
// report.
bool CZidozizDlg::OpenScenarioForWrite(const char* fileName)
{
    CloseScenarioFile();
    m_scenarioPath[0] = '\0';
    m_scenarioWorkPath[0] = '\0';
    if (m_record == nullptr) {
        return false;
    }
    // One byte longer than the record's field, so that a folder name filling the whole field still
    // has room for its terminator.
    char folder[sizeof m_record->paths.logFilePath + 1];
    BoundedCopy(folder, m_record->paths.logFilePath, sizeof folder);
    // A path cut to fit would name another file: such a scenario is not written.
    if (BoundedFormat(m_scenarioPath, sizeof m_scenarioPath, "%s/%s", NormalisePath(folder).c_str(),
                      fileName) < 0 ||
        BoundedFormat(m_scenarioWorkPath, sizeof m_scenarioWorkPath, "%s%s", m_scenarioPath,
                      kWorkFileSuffix) < 0) {
        // Both paths are emptied before the failure is reported, because FailScenarioSave deletes
        // whatever the work path names and a cut path could name some other file.
        m_scenarioPath[0] = '\0';
        m_scenarioWorkPath[0] = '\0';
        FailScenarioSave(fileName, "naming the file in", folder, ENAMETOOLONG);
        return false;
    }
    // The scenario is written beside its name and renamed when complete, so that a failed save
    // leaves the file under that name as it was; a work file left by an earlier failure goes first.
    std::remove(m_scenarioWorkPath);
    m_scenarioFile = std::make_unique<SettingsFileClass>(m_scenarioWorkPath, SettingsFileClass::kWrite);
    if (!m_scenarioFile->IsOpen()) {
        FailScenarioSave(fileName, "opening", m_scenarioWorkPath, m_scenarioFile->GetErrorNumber());
        return false;
    }
    // The header carries the final path, not the work path, since that is the name the file will
    // bear after the rename. ApplyScenario compares just the words before the path, so a scenario
    // that was moved or renamed still passes its test.
    if (!m_scenarioFile->WriteFormattedLine("%s%s", kScenarioHeader, m_scenarioPath)) {
        FailScenarioSave(fileName, "writing the header of", m_scenarioWorkPath,
                         m_scenarioFile->GetErrorNumber());
        return false;
    }
    return true;
}

void CZidozizDlg::CloseScenarioFile()
{
    m_scenarioFile.reset();
}

// Common ending of a save that failed: it logs, closes, deletes the work file and tells the pilot.
// The step and path are read as one phrase, such as "writing the header of" followed by the path.
// An error number of 0 is reported as EIO, so that the message still gives a reason.
void CZidozizDlg::FailScenarioSave(const char* fileName, const char* step, const char* path, int errorNumber)
{
    const char* reason = std::strerror(errorNumber != 0 ? errorNumber : EIO);
    if (m_log != nullptr) {
        m_log->WriteFailure("CZidozizDlg::OnSaveScenario : scenario not saved, %s %s : %s", step, path,
                              reason);
    }
    // Closed first, so that the work file is no longer in use when it is deleted. With no file
    // open this does nothing.
    CloseScenarioFile();
    if (m_scenarioWorkPath[0] != '\0') {
        std::remove(m_scenarioWorkPath);
    }
    char message[ModelMessageArea::kTextSize];
    BoundedFormat(message, sizeof message, "Scenario file not saved : %s\n%s", reason, fileName);
    ShowPilotMessage(message);
}

void CZidozizDlg::ShowPilotMessage(const char* text)
{
    SetControlText(IdMessageText, text);
    m_frameStep.HoldPilotMessage();
    UpdateControls();
}

// The save has three stages: open the work file, write the sections, then close and rename. The
// name comes from the dual FMC and the aircraft section from the SimManager, so without either of
// them the method returns before any file is touched.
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
    // Borrowed from m_scenarioFile and used by the section writers below. It dangles as soon as
    // CloseScenarioFile or FailScenarioSave has run.
    SettingsFileClass* file = m_scenarioFile.get();
    CAfcs* afcs = m_executive.GetAfcs();
    // Each section framed by blank lines; the first that cannot be written ends the save.
    struct Section
    {
        const char* name;
        std::function<bool()> write;
    };
    // The array order is the order of the sections in the file. Without an AFCS the first writer
    // reports success, so that section is left out while its framing lines are still written. The
    // names are used here for the failure text.
    const Section sections[] = {
        {"[FCU_DATA]", [&] { return afcs == nullptr || afcs->SaveScenario(file); }},
        {"[AIRCAFT]", [&] { return m_simManager->SaveAircraftState(file); }},
        {"[FMGS_ACT] and [FMGS_SEC]", [&] { return fmc->SaveFmgsState(file); }},
    };
    for (const Section& section : sections) {
        // The tests run from left to right and stop at the first failure, so nothing more is
        // written after a line or section that failed.
        if (!file->WriteLine(" ") || !section.write() || !file->WriteLine(" ")) {
            char step[64];
            BoundedFormat(step, sizeof step, "writing the %s section of", section.name);
            // The error number is fetched as an argument, before FailScenarioSave destroys the
            // object behind file.
            FailScenarioSave(name, step, m_scenarioWorkPath, file->GetErrorNumber());
            return;
        }
    }
    // Close gives a result that the reset in CloseScenarioFile would drop. A scenario whose close
    // fails is thus discarded and does not replace an earlier one.
    if (!file->Close()) {
        FailScenarioSave(name, "closing", m_scenarioWorkPath, file->GetErrorNumber());
        return;
    }
    CloseScenarioFile();
    // On POSIX systems rename replaces an existing file of that name in one step, so the name
    // refers either to the old scenario or to the complete new one.
    if (std::rename(m_scenarioWorkPath, m_scenarioPath) != 0) {
        FailScenarioSave(name, "renaming the written file to", m_scenarioPath, errno);
        return;
    }

    char message[ModelMessageArea::kTextSize];
    BoundedFormat(message, sizeof message, "Saved scenario file : \n%s", name);
    ShowPilotMessage(message);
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
        // The chooser lives in this inner block, so it is gone before the scenario is opened again
        // by name. Cancelling it ends the load without a message.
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
    m_scenarioFile = std::make_unique<SettingsFileClass>(name, SettingsFileClass::kRead);
    if (!m_scenarioFile->IsOpen()) {
        CloseScenarioFile();
        return;
    }
    std::string refusal;
    const bool applied = ApplyScenario(m_scenarioFile.get(), refusal);
    // The file is closed before any message box: nothing is held while the box waits.
    CloseScenarioFile();
    if (!applied) {
        ReportScenarioRefused(name, refusal);
        return;
    }
    SetPositionHold();
}

// One buffer serves both texts in turn. The message line is set before the box opens, because the
// box waits for the user.
void CZidozizDlg::ReportScenarioRefused(const char* fileName, const std::string& reason)
{
    if (m_log != nullptr) {
        m_log->WriteFailure("CZidozizDlg::OnLoadScenario : scenario refused, %s : %s", fileName,
                            reason.c_str());
    }
    char message[ModelMessageArea::kTextSize];
    BoundedFormat(message, sizeof message, "Scenario file not loaded : \n%s", reason.c_str());
    ShowPilotMessage(message);
    BoundedFormat(message, sizeof message, "Unable to read file\n%s", reason.c_str());
    ShowPlainBox(message, GetNativeWindow());
}

// Returning false comes before the first apply call, with the text to show in refusal. Once
// applying has begun, the method runs through to true.
bool CZidozizDlg::ApplyScenario(SettingsFileClass* file, std::string& refusal)
{
    if (file == nullptr || m_simManager == nullptr || m_record == nullptr) {
        refusal = "the trainer is not ready";
        return false;
    }
    char first[SettingsFileClass::kTextSize] = {};
    if (!file->ReadFromSettingsFile(first) ||
        std::strncmp(first, kScenarioHeader, std::strlen(kScenarioHeader)) != 0) {
        refusal = std::string("it does not begin with \"") + kScenarioHeader + "\"";
        return false;
    }
    // Every section is read and checked, in the file's order, before anything is applied.
    Ini_File_Reader reader;
    // The open scenario file serves for the header test and for its name; the sections are read
    // through this separate reader on the same file.
    if (!reader.OpenFile(file->GetFileName())) {
        refusal = reader.GetErrorText();
        return false;
    }
    CAfcs* afcs = m_executive.GetAfcs();
    CDualFmc* fmc = m_executive.GetDualFmc();
    FcuScenario fcu;
    AircraftScenario aircraft;
    // A component that does not exist has its section skipped; its absence does not refuse the
    // file.
    if (afcs != nullptr && !CAfcs::ReadScenario(reader, fcu, refusal)) {
        return false;
    }
    if (!m_simManager->ReadAircraftState(reader, aircraft, refusal)) {
        return false;
    }
    // Unlike the other two checks, this one fills no local copy. RestoreFmgsState is given the
    // same reader later, so the reader must stay alive until then.
    if (fmc != nullptr && !fmc->CheckFmgsState(reader, refusal)) {
        return false;
    }

    // This must precede the IsAirborne test below, so that the choice between air and ground is
    // made after the loaded state has been applied.
    m_simManager->ApplyAircraftState(aircraft);
    if (fmc != nullptr) {
        fmc->RestoreFmgsState(reader);
    }
    if (afcs != nullptr) {
        afcs->ApplyScenario(fcu);
    }
    PilotInputArea& inputs = m_record->pilotInputs;
    if (m_simManager->IsAirborne()) {
        OnAdiruAlign();
        OnEnginesOn();
        SetAutoMode(kAutoClimb);
        if (!m_joystick.IsInUse()) {
            m_throttleOverride = true;
            SetCheck(IdOverride, 1);
            SetThrottleSlider(50);
            inputs.throttleLever1 = 50.0;
            inputs.throttleLever2 = 50.0;
        }
    } else {
        if (!m_joystick.IsInUse()) {
            m_throttleOverride = true;
            SetCheck(IdOverride, 1);
            // The figures fit a slider that counts down as the lever goes up: slider 50 goes with
            // levers at 50 in the air, slider 100 with levers at 0 on the ground. With a joystick
            // in use, slider and levers are left alone.
            SetThrottleSlider(100);
            inputs.throttleLever1 = 0.0;
            inputs.throttleLever2 = 0.0;
        }
        SetGearLever(false);
        SetAutoMode(kAutoReset);
        EnableControl(IdAutoTakeOff, true);
    }
    UpdateControls();
    return true;
}
