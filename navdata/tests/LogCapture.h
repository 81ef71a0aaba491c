#pragma once
// The process-wide log written to a file of the test's own while the capture
// lives, and read back whole.

#include "core/LogFileClass.h"
#include "navdata/tests/TestFiles.h"

#include <fstream>
#include <iterator>
#include <string>

class LogCapture
{
public:
    LogCapture() : path(folder.Folder() + "/test.log"), opener(path.c_str())
    {
        LogFileClass::SetEnabled(true);
    }
    std::string Take()
    {
        LogFileClass::SetEnabled(false);
        opener.CloseLogFile();
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    ~LogCapture() { LogFileClass::SetEnabled(false); }

private:
    TestFolder folder;
    std::string path;
    LogFileClass opener;
};

// How often a text occurs in another.
inline int CountOccurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}
