#pragma once
// The standard open and save file dialogs behind one function and an
// installable handler: QFileDialog in the programs, a FileDialogRecorder with
// scripted answers in tests; without either the dialog fails at once.
#include <string>
#include <utility>
#include <vector>

enum class FileDialogMode
{
    Open,
    Save,
};

enum class FileDialogOutcome
{
    Chosen,
    Cancelled, // the user closed the dialog without choosing
    Failed,    // the dialog could not be shown
};

struct FileDialogRequest
{
    FileDialogMode mode = FileDialogMode::Open;
    void* owner = nullptr; // the owning window (a QWidget* for the Qt back end), or null
    std::string title;
    std::string initialFolder; // as given; the back end normalises it
    // Description and pattern pairs, e.g. {"Scenario File", "*.zuz"}, {"All Files", "*.*"}.
    std::vector<std::pair<std::string, std::string>> filters;
    int filterIndex = 1;          // 1-based choice of the filter shown first
    std::string defaultExtension; // without the dot
    bool overwritePrompt = false;
};

struct FileDialogResult
{
    FileDialogOutcome outcome = FileDialogOutcome::Failed;
    std::string path;  // the chosen file, a Linux path
    int errorCode = 0; // non-zero when the dialog failed
};

class FileDialogHandler
{
public:
    virtual ~FileDialogHandler() = default;
    virtual FileDialogResult Run(const FileDialogRequest& request) = 0;
};

FileDialogResult RunFileDialog(const FileDialogRequest& request);

// The pairs of a Windows-style filter list: description, terminator, pattern,
// terminator, ..., ended by an empty text. Reads at most size bytes.
std::vector<std::pair<std::string, std::string>> ParseFilterList(const char* list, int size);

// Installs a handler (null restores the failing one); returns the previous one.
FileDialogHandler* SetFileDialogHandler(FileDialogHandler* handler);
