/*
 * Passes dialog requests to the installed handler, or to a built-in one that reports failure when
 * none is installed. The handler is a plain pointer that is not owned here, so whoever installs it
 * must keep it alive until it is replaced.
 */
#include "platform/FileDialog.h"

#include <cstdio>

namespace {

// Without a window system there is no dialog to show.
class NoFileDialog : public FileDialogHandler
{
public:
    FileDialogResult Run(const FileDialogRequest& request) override
    {
        std::fprintf(stderr, "[%s] no file dialog available\n", request.title.c_str());
        FileDialogResult result;
        result.outcome = FileDialogOutcome::Failed;
        result.errorCode = 1;
        return result;
    }
};

FileDialogHandler*& Current()
{
    static FileDialogHandler* handler = nullptr;
    return handler;
}

} // namespace

FileDialogResult RunFileDialog(const FileDialogRequest& request)
{
    static NoFileDialog none;
    FileDialogHandler* handler = Current() ? Current() : &none;
    return handler->Run(request);
}

// Stops at the first empty description or unterminated text. "A\0*.a\0\0" gives the pair ("A",
// "*.a") with a size of 6 or 7; with 5 the pattern lacks its terminator and the pair is dropped.
std::vector<std::pair<std::string, std::string>> ParseFilterList(const char* list, int size)
{
    std::vector<std::pair<std::string, std::string>> filters;
    if (!list || size <= 0)
        return filters;
    int i = 0;
    auto next = [&](std::string& out) {
        out.clear();
        // The bound is tested first, so list[size] is never read.
        while (i < size && list[i])
            out += list[i++];
        bool terminated = i < size;
        ++i;
        return terminated;
    };
    for (;;) {
        std::string description, pattern;
        if (!next(description) || description.empty())
            break;
        if (!next(pattern))
            break;
        filters.emplace_back(description, pattern);
    }
    return filters;
}

FileDialogHandler* SetFileDialogHandler(FileDialogHandler* handler)
{
    FileDialogHandler* previous = Current();
    Current() = handler;
    return previous;
}
