#pragma once
// A file-dialog handler for tests: installs itself for its life, shows
// nothing, keeps the requests and gives scripted results (cancelled when none
// is left).
#include "platform/FileDialog.h"

#include <deque>
#include <vector>

class FileDialogRecorder : public FileDialogHandler
{
public:
    FileDialogRecorder();
    ~FileDialogRecorder() override;
    FileDialogRecorder(const FileDialogRecorder&) = delete;
    FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

    FileDialogResult Run(const FileDialogRequest& request) override;

    void ScriptChoice(const std::string& path);
    void ScriptCancel();
    void ScriptFailure(int errorCode = 1);

    int Count() const { return static_cast<int>(m_requests.size()); }
    const std::vector<FileDialogRequest>& All() const { return m_requests; }
    const FileDialogRequest& Last() const;

private:
    FileDialogHandler* m_previous;
    std::vector<FileDialogRequest> m_requests;
    std::deque<FileDialogResult> m_results;
    FileDialogRequest m_none;
};
