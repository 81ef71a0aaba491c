#pragma once
// Hands a document, a program or a web address to the desktop shell with a
// verb ("open"), optionally keeping the started program's process so that it
// can later be ended. Failures leave the system's reason in the error text.
#include "core/KW_ErrorReport.h"
#include "platform/Shell.h"

class KW_ShellOpenFile : public KW_ErrorReport
{
public:
    KW_ShellOpenFile();
    KW_ShellOpenFile(const char* folder, const char* fileName, void* owner);
    KW_ShellOpenFile(const char* path, void* owner);
    ~KW_ShellOpenFile() = default; // a started program keeps running

    void SetPath(const char* path, void* owner);
    void SetFile(const char* folder, const char* fileName, void* owner);

    bool ShowHelpFile();
    bool ShowWithVerb(bool showNormally, const char* verb);
    bool RunAndKeep(bool showNormally, const char* verb);
    ProcessId GetProcess() const { return m_process; }
    void CloseProcess(ProcessId process);

    bool Execute(const ShellRequest& request);

    const char* GetPath() const { return m_path; }
    const char* GetFolder() const { return m_folder; }

    static void RegisterVersion();

private:
    ShellRequest MakeRequest(bool showNormally, const char* verb, bool wantProcess) const;
    bool CheckSet();

    ProcessId m_process;
    bool m_busy;
    void* m_owner;
    char m_folder[512];
    char m_path[512];
    bool m_pathOnly;
    bool m_set;
    ProcessId m_lastProcess;
};
