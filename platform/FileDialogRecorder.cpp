/*
 * Stands in for the file dialog: each request is stored, then answered with the oldest scripted
 * result still queued.
 */
#include "platform/FileDialogRecorder.h"

FileDialogRecorder::FileDialogRecorder() : m_previous(SetFileDialogHandler(this)) {}

// Puts back the handler found at construction, so nested recorders must be destroyed in reverse
// order of creation.
FileDialogRecorder::~FileDialogRecorder()
{
    SetFileDialogHandler(m_previous);
}

FileDialogResult FileDialogRecorder::Run(const FileDialogRequest& request)
{
    m_requests.push_back(request);
    if (m_results.empty()) {
        FileDialogResult cancelled;
        cancelled.outcome = FileDialogOutcome::Cancelled;
        return cancelled;
    }
    FileDialogResult result = m_results.front();
    // Each scripted result serves one request.
    m_results.pop_front();
    return result;
}

void FileDialogRecorder::ScriptChoice(const std::string& path)
{
    FileDialogResult r;
    r.outcome = FileDialogOutcome::Chosen;
    r.path = path;
    m_results.push_back(r);
}

void FileDialogRecorder::ScriptCancel()
{
    FileDialogResult r;
    r.outcome = FileDialogOutcome::Cancelled;
    m_results.push_back(r);
}

void FileDialogRecorder::ScriptFailure(int errorCode)
{
    FileDialogResult r;
    r.outcome = FileDialogOutcome::Failed;
    r.errorCode = errorCode;
    m_results.push_back(r);
}

const FileDialogRequest& FileDialogRecorder::Last() const
{
    // The reference points into the request list, and a later Run() may move its elements; copy
    // the request to keep it longer.
    return m_requests.empty() ? m_none : m_requests.back();
}
