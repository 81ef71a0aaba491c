#include "core/KW_ShellOpenFile.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

void KW_ShellOpenFile::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KW_ShellOpenFile Class ",
                          {"%Z% KW-P-0001-02 ZZ-CORE-015 KW_ShellOpenFile.cpp $Revision: 1.1 $",
                           "%Z% KW-P-0001-02 ZZ-CORE-015 KW_ShellOpenFile.h $Revision: 1.1 $"});
}

KW_ShellOpenFile::KW_ShellOpenFile()
    : m_process(0), m_busy(false), m_owner(nullptr), m_folder{}, m_path{}, m_pathOnly(false), m_set(false),
      m_lastProcess(0)
{
    RegisterVersion();
}

KW_ShellOpenFile::KW_ShellOpenFile(const char* folder, const char* fileName, void* owner) : KW_ShellOpenFile()
{
    SetFile(folder, fileName, owner);
}

KW_ShellOpenFile::KW_ShellOpenFile(const char* path, void* owner) : KW_ShellOpenFile()
{
    m_pathOnly = true;
    SetFile("", path, owner);
}

void KW_ShellOpenFile::SetPath(const char* path, void* owner)
{
    m_folder[0] = '\0';
    m_path[0] = '\0';
    m_set = false;
    m_pathOnly = true;
    SetFile("", path, owner);
}

void KW_ShellOpenFile::SetFile(const char* folder, const char* fileName, void* owner)
{
    if (m_pathOnly) {
        BoundedCopy(m_path, fileName ? fileName : "", sizeof(m_path));
        m_folder[0] = '\0';
    } else {
        BoundedCopy(m_folder, folder ? folder : "", sizeof(m_folder));
        BoundedFormat(m_path, sizeof(m_path), "%s\\%s", folder ? folder : "", fileName ? fileName : "");
    }
    m_owner = owner;
    m_set = true;
}

bool KW_ShellOpenFile::CheckSet()
{
    if (m_set)
        return true;
    SetError("KW_ShellOpenFile::ShowHelpFile", "Called before Help Info available");
    return false;
}

ShellRequest KW_ShellOpenFile::MakeRequest(bool showNormally, const char* verb, bool wantProcess) const
{
    ShellRequest request;
    request.verb = verb ? verb : "open";
    request.path = m_path;
    request.folder = m_folder;
    request.showNormal = showNormally;
    request.wantProcess = wantProcess;
    request.owner = m_owner;
    return request;
}

bool KW_ShellOpenFile::ShowHelpFile()
{
    if (!CheckSet())
        return false;
    return Execute(MakeRequest(true, "open", false));
}

bool KW_ShellOpenFile::ShowWithVerb(bool showNormally, const char* verb)
{
    if (!CheckSet())
        return false;
    return Execute(MakeRequest(showNormally, verb, false));
}

bool KW_ShellOpenFile::RunAndKeep(bool showNormally, const char* verb)
{
    if (!CheckSet())
        return false;
    bool ok = Execute(MakeRequest(showNormally, verb, true));
    m_process = m_lastProcess;
    return ok;
}

void KW_ShellOpenFile::CloseProcess(ProcessId process)
{
    if (process == 0)
        return;
    EndProcess(process);
    if (process == m_process)
        m_process = 0;
}

bool KW_ShellOpenFile::Execute(const ShellRequest& request)
{
    if (m_busy)
        return false;
    m_busy = true;
    ShellResult result = ShellOpen(request);
    m_lastProcess = result.process;
    if (!result.ok) {
        char path[512];
        BoundedCopy(path, request.path.c_str(), sizeof(path));
        SetError3("KW_ShellOpenFile::ShowHelpFile", result.reason.c_str(), path);
    }
    m_busy = false;
    return result.ok;
}
