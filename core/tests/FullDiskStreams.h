#pragma once
// Files opened for writing through SettingsFileClass go to /dev/full while one of these is in
// scope: buffered, the full disk shows at the close; unbuffered, at the first write. Files
// opened for reading are opened as they are.
#include "core/SettingsFileClass.h"

#include <cstdio>

class FullDiskStreams
{
public:
    enum class FailAt
    {
        Close,
        Write,
    };

    explicit FullDiskStreams(FailAt at)
        : m_previous(SettingsFileClass::SetStreamOpener(at == FailAt::Close ? FailAtClose : FailAtWrite))
    {
    }
    ~FullDiskStreams() { SettingsFileClass::SetStreamOpener(m_previous); }

    FullDiskStreams(const FullDiskStreams&) = delete;
    FullDiskStreams& operator=(const FullDiskStreams&) = delete;

private:
    static bool Writing(const char* mode) { return mode[0] != 'r' || mode[1] == '+'; }
    // A written file keeps everything in its buffer, so that the full disk shows only at the close.
    static std::FILE* FailAtClose(const char* name, const char* mode)
    {
        static char buffer[1 << 20];
        std::FILE* file = std::fopen(Writing(mode) ? "/dev/full" : name, mode);
        if (file != nullptr && Writing(mode)) {
            std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
        }
        return file;
    }
    static std::FILE* FailAtWrite(const char* name, const char* mode)
    {
        std::FILE* file = std::fopen(Writing(mode) ? "/dev/full" : name, mode);
        if (file != nullptr && Writing(mode)) {
            std::setvbuf(file, nullptr, _IONBF, 0);
        }
        return file;
    }

    SettingsFileClass::StreamOpener m_previous;
};
