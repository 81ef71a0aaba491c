// Cockpit bitmap paths.
#include "cockpit/CockpitBitmapPath.h"
#include "core/TextFunctions.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Appends a part, turning '\' into '/' and putting one '/' between parts.
bool AppendPart(char* out, int size, int& length, const char* part)
{
    if (!part || !*part) {
        return true;
    }
    for (const char* c = part; *c; ++c) {
        char ch = *c == '\\' ? '/' : *c;
        if (ch == '/' && length > 0 && out[length - 1] == '/') {
            continue;
        }
        if (length >= size - 1) {
            out[length] = '\0';
            return false;
        }
        out[length++] = ch;
    }
    out[length] = '\0';
    return true;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool BuildBitmapPath(char* out, int size, const char* folder, const char* subFolder, const char* file)
{
    if (!out || size <= 0) {
        return false;
    }
    out[0] = '\0';
    int length = 0;
    const char* parts[] = {folder, subFolder, file};
    for (const char* part : parts) {
        if (!part || !*part) {
            continue;
        }
        if (length > 0 && out[length - 1] != '/' && *part != '/' && *part != '\\') {
            if (!AppendPart(out, size, length, "/")) {
                return false;
            }
        }
        if (!AppendPart(out, size, length, part)) {
            return false;
        }
    }
    return true;
}

void ResolveBitmapPath(char* out, int size, const char* path)
{
    BoundedCopy(out, path, size);
    std::error_code error;
    const std::filesystem::path given(path);
    if (std::filesystem::exists(given, error)) {
        return;
    }
    // Walk down from the first part that exists, matching each further part
    // without regard to case.
    std::filesystem::path found = given.is_absolute() ? given.root_path() : std::filesystem::path(".");
    bool started = false;
    for (const std::filesystem::path& part : given.relative_path()) {
        const std::filesystem::path exact = found / part;
        if (std::filesystem::exists(exact, error)) {
            found = exact;
            started = true;
            continue;
        }
        bool matched = false;
        for (std::filesystem::directory_iterator it(found, error), end; !error && it != end;
             it.increment(error)) {
            if (SameIgnoringCase(it->path().filename().string(), part.string())) {
                found = it->path();
                matched = true;
                break;
            }
        }
        if (!matched) {
            return;
        }
        started = true;
    }
    if (started) {
        std::string text = found.string();
        if (!given.is_absolute() && text.rfind("./", 0) == 0) {
            text.erase(0, 2);
        }
        BoundedCopy(out, text.c_str(), size);
    }
}
