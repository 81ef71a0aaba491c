/*
 * Lets the user pick a file and then reads or writes it line by line as text. The constructors
 * that take a mode run the dialog at once, so such an object is finished with its file already
 * open or with IsOk false. RunDialog gathers the settings through SetUpDialog, turns them into a
 * request for the platform's dialog, stores path and folder, and opens the file. Reading and
 * writing need that open stream and do nothing useful without it.
 */
#include "core/KWFile.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "platform/FileDialog.h"
#include "platform/ProgramPaths.h"

#include <cstring>

void KWFile::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KWFile Class ",
                          {"%Z% KW-P-0001-02 ZZ-CORE-009 KWFile.cpp $Revision: 1.1 $",
                           "%Z% KW-P-0001-02 ZZ-CORE-009 KWFile.h $Revision: 1.1 $"});
}

KWFile::KWFile()
    : m_text{}, m_cancelled(false), m_mode(0), m_haveFolder(false),
      m_folderPointer(nullptr), m_fullPath{}, m_folder{}, m_owner(nullptr), m_initialFolder{},
      m_fileOpen(false), m_fileClosed(true), m_file(nullptr), m_ok(true), m_customFilter(false), m_allFiles{},
      m_allPattern{}, m_filterList{}, m_fileName{}, m_fileTitle{}, m_folderPart{}
{
    RegisterVersion();
    BoundedCopy(m_allFiles, "All Files", sizeof(m_allFiles));
    BoundedCopy(m_allPattern, "*.*", sizeof(m_allPattern));
    Reset();
}

// The delegated constructor sets the defaults first, so mode and owner must be assigned afterwards
// and before the dialog runs. As this is still construction, RunDialog calls KWFile's own
// SetUpDialog; an override in a derived class takes effect only in later runs.
KWFile::KWFile(int mode, void* owner) : KWFile()
{
    m_mode = mode;
    m_owner = owner;
    RunDialog();
}

KWFile::KWFile(int mode, void* owner, const KWFileFilter& filter) : KWFile()
{
    m_mode = mode;
    m_owner = owner;
    m_filter = filter;
    m_customFilter = true;
    // Must come before RunDialog, which hands m_filterList to the dialog settings.
    BuildFilterList();
    RunDialog();
}

KWFile::KWFile(int mode, void* owner, const char* initialFolder, const KWFileFilter& filter) : KWFile()
{
    m_mode = mode;
    m_owner = owner;
    m_filter = filter;
    m_customFilter = true;
    BuildFilterList();
    // A null folder keeps the default set by Reset, whereas the constructor without a filter
    // replaces that default with an empty text.
    if (initialFolder)
        BoundedCopy(m_initialFolder, initialFolder, sizeof(m_initialFolder));
    RunDialog();
}

KWFile::KWFile(int mode, void* owner, const std::string& initialFolder, const KWFileFilter& filter) : KWFile()
{
    m_mode = mode;
    m_owner = owner;
    m_filter = filter;
    m_customFilter = true;
    BuildFilterList();
    // An empty folder keeps the default here too.
    if (!initialFolder.empty())
        BoundedCopy(m_initialFolder, initialFolder.c_str(), sizeof(m_initialFolder));
    RunDialog();
}

KWFile::KWFile(int mode, void* owner, const char* initialFolder) : KWFile()
{
    m_mode = mode;
    m_owner = owner;
    BoundedCopy(m_initialFolder, initialFolder ? initialFolder : "", sizeof(m_initialFolder));
    RunDialog();
}

KWFile::KWFile(int mode, void* owner, const std::string& initialFolder) : KWFile()
{
    m_mode = mode;
    m_owner = owner;
    BoundedCopy(m_initialFolder, initialFolder.c_str(), sizeof(m_initialFolder));
    RunDialog();
}

KWFile::~KWFile()
{
    Close();
}

// Forgets m_file without closing it, so it suits only an object that has no file open, as during
// construction.
void KWFile::Reset()
{
    m_ok = true;
    m_fileOpen = false;
    m_fileClosed = true;
    m_haveFolder = false;
    m_cancelled = false;
    m_file = nullptr;
    BoundedCopy(m_initialFolder, "C:\\Temp", sizeof(m_initialFolder));
    m_folderPointer = nullptr;
    m_fullPath[0] = '\0';
    m_folder[0] = '\0';
}

// Packs two pairs of texts into 64 bytes. The longest case takes 40 + 1 + 6 + 1 + 9 + 1 + 3 = 61
// bytes, so the limits on description and pattern keep it inside the buffer. The zero fill
// supplies every terminator, including the empty text that ends the list.
void KWFile::BuildFilterList()
{
    // "Scenario File\0*.zuz\0All Files\0*.*\0\0"
    std::memset(m_filterList, 0, sizeof(m_filterList));
    int at = 0;
    int n = static_cast<int>(m_filter.description.size());
    if (n > 40)
        n = 40;
    std::memcpy(m_filterList, m_filter.description.data(), static_cast<std::size_t>(n));
    // One zero byte is skipped after each text. For "Scenario File" (13 characters) the pattern
    // starts at 14, "All Files" at 20 and its pattern at 30.
    at = n + 1;
    std::string pattern = "*." + m_filter.extension;
    // Six characters include the "*.", so at most four of the extension remain in the pattern; the
    // default extension is passed uncut.
    if (pattern.size() > 6)
        pattern.resize(6);
    std::memcpy(m_filterList + at, pattern.data(), pattern.size());
    at += static_cast<int>(pattern.size()) + 1;
    std::memcpy(m_filterList + at, m_allFiles, std::strlen(m_allFiles));
    at += static_cast<int>(std::strlen(m_allFiles)) + 1;
    std::memcpy(m_filterList + at, m_allPattern, std::strlen(m_allPattern));
}

// The description receives pointers into this object, not copies, so it must not outlive the
// object or a change of its filter.
void KWFile::SetUpDialog(KWFileDialogDescription& d)
{
    static const char kDefaultFilter[] = "Default Text\0";
    d.owner = m_owner;
    if (m_customFilter) {
        d.filterList = m_filterList;
        d.filterListSize = sizeof(m_filterList);
    } else {
        d.filterList = kDefaultFilter;
        d.filterListSize = sizeof(kDefaultFilter);
    }
    d.filterIndex = 1;
    m_fileName[0] = '\0';
    m_fileTitle[0] = '\0';
    d.fileName = m_fileName;
    d.fileNameSize = sizeof(m_fileName);
    d.fileTitle = m_fileTitle;
    d.fileTitleSize = sizeof(m_fileTitle);
    d.initialFolder = m_initialFolder;
    d.title = m_customFilter ? m_filter.title.c_str() : "Default Text String";
    d.flags = KWFileDialogDescription::kReadOnlyBox | KWFileDialogDescription::kOverwritePrompt |
              KWFileDialogDescription::kExplorer;
    d.defaultExtension = m_customFilter ? m_filter.extension.c_str() : "txt";
}

bool KWFile::RunDialog()
{
    // After an earlier choice the dialog starts in that folder, cut to what m_initialFolder holds.
    if (m_haveFolder && m_folderPointer)
        BoundedCopy(m_initialFolder, m_folderPointer, sizeof(m_initialFolder));
    KWFileDialogDescription d;
    SetUpDialog(d);

    FileDialogRequest request;
    request.mode = m_mode == 0 ? FileDialogMode::Open : FileDialogMode::Save;
    request.owner = d.owner;
    request.title = d.title ? d.title : "";
    request.initialFolder = d.initialFolder ? d.initialFolder : "";
    request.filters = ParseFilterList(d.filterList, d.filterListSize);
    request.filterIndex = d.filterIndex;
    request.defaultExtension = d.defaultExtension ? d.defaultExtension : "";
    // Of the flags, only the overwrite prompt is passed on to the request.
    request.overwritePrompt = (d.flags & KWFileDialogDescription::kOverwritePrompt) != 0;

    m_cancelled = false;
    FileDialogResult result = RunFileDialog(request);
    // A name longer than the dialog's file-name buffer fails as the dialog would.
    if (result.outcome == FileDialogOutcome::Chosen && d.fileName &&
        result.path.size() < static_cast<std::size_t>(d.fileNameSize)) {
        BoundedCopy(d.fileName, result.path.c_str(), d.fileNameSize);
        BoundedCopy(m_fullPath, d.fileName, sizeof(m_fullPath));
        BoundedCopy(m_folder, m_fullPath, sizeof(m_folder));
        // Works on the copy in m_folder; m_fullPath must stay whole for the opening below.
        RemoveFileName(m_folder);
        m_folderPointer = m_folder;
        m_haveFolder = true;
        m_ok = OpenChosenFile();
        return m_ok;
    }
    // A cancelled or failed dialog leaves the former path and any file still open as they were;
    // WasCancelled tells the two cases apart.
    if (result.outcome == FileDialogOutcome::Cancelled)
        m_cancelled = true;
    m_ok = false;
    return false;
}

bool KWFile::OpenChosenFile()
{
    // Releases the file of an earlier choice, whose stream would otherwise be lost when m_file is
    // overwritten.
    Close();
    // "r+" fails when the file does not exist, while "w" creates it or empties it at once.
    const char* how = m_mode == 1 ? "r+" : m_mode == 2 ? "w" : "r";
    m_file = std::fopen(NormalisePath(m_fullPath).c_str(), how);
    if (!m_file) {
        std::fputs("Unable to open file\n", stderr);
        return false;
    }
    m_fileOpen = true;
    m_fileClosed = false;
    return true;
}

// A blank line still holds its "\n" and gives true, so false with an open file means that nothing
// more could be read.
bool KWFile::ReadText()
{
    if (!m_file || m_fileClosed)
        return false;
    std::memset(m_text, 0, sizeof(m_text));
    if (!std::fgets(m_text, sizeof(m_text), m_file))
        m_text[0] = '\0';
    // Text mode: a Windows line end reads as "\n".
    std::size_t n = std::strlen(m_text);
    // "abc\r\n" has length 5 and becomes "abc\n"; the length check keeps n - 2 from running below
    // zero.
    if (n >= 2 && m_text[n - 2] == '\r' && m_text[n - 1] == '\n') {
        m_text[n - 2] = '\n';
        m_text[n - 1] = '\0';
    }
    return m_text[0] != '\0';
}

// Adds no line end; the caller puts it into the text.
void KWFile::WriteText(const char* text)
{
    if (!m_file || m_fileClosed || !text)
        return;
    std::fputs(text, m_file);
}

void KWFile::Close()
{
    // The flag starts out true, so closing before any file was opened, or twice, does nothing.
    if (m_fileClosed)
        return;
    m_fileClosed = true;
    m_fileOpen = false;
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

// Cases 0 and 1 return the live buffers, which change with the next choice. Case 2 rebuilds its
// own buffer on each call, so cutting it leaves m_folder whole: "C:\Data.v2\Runs" gives "C:\Data".
const char* KWFile::GetPathPart(int which)
{
    switch (which) {
    case 0:
        return m_fullPath;
    case 1:
        return m_folder;
    case 2:
        BoundedCopy(m_folderPart, m_folder, sizeof(m_folderPart));
        TruncateAtChar(m_folderPart, '.');
        return m_folderPart;
    default:
        return nullptr;
    }
}
