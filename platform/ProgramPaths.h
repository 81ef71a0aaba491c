#pragma once
// Where the running program lives, and how the Windows-style paths of the
// configuration, the record and the code become Linux paths.
#include <cstddef>
#include <string>
#include <string_view>

// Full file name of the running program (from /proc/self/exe); empty when it
// cannot be read.
std::string ProgramFilePath();

// Folder of the running program, without a trailing separator.
std::string ProgramFolder();

// The running program's name without folder (and without ".exe", which no
// Linux program carries).
std::string ProgramName();

// The system's temporary folder (TMPDIR, else /tmp), without a trailing separator.
std::string TemporaryFolder();

// A path from a file, the record or the code made usable here:
//  - both "\" and "/" separate; the result uses "/" and no doubled separators;
//  - a path that begins with "..\" or "../" (after leading blanks) is taken
//    relative to the program's own folder;
//  - the fixed Windows folders map to their Linux counterparts ("C:\Temp" and
//    "C:\Tmp" to the system's temporary folder); other drive letters are dropped;
//  - a program name loses its ".exe".
// Case is kept; an empty path stays empty.
std::string NormalisePath(std::string_view path);

// The same into a caller's buffer, bounded and always terminated; false when
// the result did not fit (the buffer then holds its first size - 1 characters).
bool NormalisePath(const char* path, char* buffer, std::size_t size);
