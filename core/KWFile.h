#pragma once
// Asks the user for a file with the standard open or save dialog, remembers
// the chosen path and its folder, and opens the chosen file as a text file:
// mode 0 open (read), 1 save (existing file read and written), 2 save
// (created or emptied and written).
#include <cstdio>
#include <string>

// The filter record: description, dialog title and default extension, e.g.
// {"Scenario File", "Scenario File", "zuz"}.
struct KWFileFilter
{
    std::string description;
    std::string title;
    std::string extension;
};

// What the dialog is asked to show; filled by KWFile::SetUpDialog.
struct KWFileDialogDescription
{
    static constexpr unsigned kReadOnlyBox = 1;
    static constexpr unsigned kOverwritePrompt = 2;
    static constexpr unsigned kExplorer = 4;

    void* owner = nullptr;
    const char* filterList = nullptr; // pairs of terminated texts, ended by an empty one
    int filterListSize = 0;
    int filterIndex = 1;
    char* fileName = nullptr; // the object's buffer for the chosen name
    int fileNameSize = 0;
    char* fileTitle = nullptr;
    int fileTitleSize = 0;
    const char* initialFolder = nullptr;
    const char* title = nullptr;
    unsigned flags = 0;
    const char* defaultExtension = nullptr;
};

class KWFile
{
public:
    KWFile();
    KWFile(int mode, void* owner);
    KWFile(int mode, void* owner, const KWFileFilter& filter);
    KWFile(int mode, void* owner, const char* initialFolder, const KWFileFilter& filter);
    KWFile(int mode, void* owner, const std::string& initialFolder, const KWFileFilter& filter);
    KWFile(int mode, void* owner, const char* initialFolder);
    KWFile(int mode, void* owner, const std::string& initialFolder);
    virtual ~KWFile();
    KWFile(const KWFile&) = delete;
    KWFile& operator=(const KWFile&) = delete;

    bool IsOk() const { return m_ok; }
    bool WasCancelled() const { return m_cancelled; }

    // Runs the dialog again (starting in the folder of the last choice) and
    // opens the chosen file; the result is also IsOk().
    bool RunDialog();

    // Reads one line (at most 4999 characters, its line end included); true
    // when the text is not empty, false when no file is open.
    bool ReadText();
    const char* GetText() const { return m_text; }
    void WriteText(const char* text);
    void Close();

    // 0 the full path, 1 the folder, 2 the folder cut at its first "."; null otherwise.
    const char* GetPathPart(int which);
    const char* GetFolder() const { return m_folderPointer; }

    virtual void SetUpDialog(KWFileDialogDescription& description);

    static void RegisterVersion();

private:
    void Reset();
    void BuildFilterList();
    bool OpenChosenFile();

    char m_text[5000];
    bool m_cancelled;
    int m_mode;
    bool m_haveFolder;
    const char* m_folderPointer;
    char m_fullPath[1284];
    char m_folder[1284];
    void* m_owner;
    char m_initialFolder[260];
    bool m_fileOpen;
    bool m_fileClosed;
    std::FILE* m_file;
    bool m_ok;
    KWFileFilter m_filter;
    bool m_customFilter;
    char m_allFiles[10];
    char m_allPattern[4];
    char m_filterList[64];
    char m_fileName[500];
    char m_fileTitle[99];
    char m_folderPart[1284];
};
