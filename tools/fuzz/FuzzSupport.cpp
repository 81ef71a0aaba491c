/*
 * Gives fuzz drivers a scratch folder, input splitting and checks that turn a broken promise into
 * a crash. Input bytes can be cut into pieces, written to files in the scratch folder and read
 * back by path. The folder is made on first use and its path is kept for the whole process. The
 * checks end in Fail, which aborts, so the exit handler does not run and the folder stays behind
 * with its files.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {
namespace {

// Empty until TempDir() has made the folder; this also marks whether the exit handler is
// registered.
std::string g_tempDir;

void RemoveTempDir()
{
    if (!g_tempDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(g_tempDir, ignored);
    }
}

} // namespace

const std::string& TempDir()
{
    if (g_tempDir.empty()) {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/zzfuzz-XXXXXX";
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string.
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        g_tempDir = pattern;
        std::atexit(RemoveTempDir);
    }
    return g_tempDir;
}

std::string WriteTempFile(const char* name, const std::uint8_t* data, std::size_t size)
{
    return WriteTempFile(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

// An existing file of the same name is replaced. The stream closes on return, before the caller
// can open the path.
std::string WriteTempFile(const char* name, std::string_view text)
{
    const std::string path = TempDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
    return path;
}

// Removes the contents but keeps the folder, so the path from TempDir() stays valid.
void ClearTempDir()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(TempDir(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

std::string DataDir()
{
    const char* data = std::getenv("ZZ_FUZZ_DATA");
    return data && *data ? std::string(data) : std::string(ZZ_SOURCE_DIR) + "/data";
}

// The pieces are views into `data`, which must outlive them. For `parts` of 1 or more the result
// has exactly that many, with empty views for those not found, so callers can index without
// checking.
std::vector<std::string_view> SplitAtLine(const std::uint8_t* data, std::size_t size, std::string_view separator,
                                          std::size_t parts)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> pieces;
    const std::string marker = "\n" + std::string(separator) + "\n";
    while (pieces.size() + 1 < parts) {
        const std::size_t at = rest.find(marker);
        if (at == std::string_view::npos)
            break;
        // The newline before the separator stays with the piece: "a\n#X#\nb\n" cut at "#X#" gives
        // "a\n" and "b\n".
        pieces.push_back(rest.substr(0, at + 1));
        rest.remove_prefix(at + marker.size());
    }
    pieces.push_back(rest);
    while (pieces.size() < parts)
        pieces.emplace_back();
    return pieces;
}

void Fail(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "==FUZZ CHECK FAILED== %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

} // namespace fuzz

namespace fuzz {

bool CheckProperties()
{
    // Read once, at the first call; only the first character counts, and an unset or empty
    // variable leaves the checks on.
    static const bool check = [] {
        const char* value = std::getenv("ZZ_FUZZ_PROPERTIES");
        return !(value && value[0] == '0');
    }();
    return check;
}

void CheckPosition(const char* what, double latitude, double longitude)
{
    if (!CheckProperties())
        return;
    // Written as a negated range because comparisons with NaN are false: NaN fails here, but would
    // pass a test for "below -90 or above 90".
    if (!(latitude >= -90.0 && latitude <= 90.0) || !(longitude >= -180.0 && longitude <= 180.0)) {
        char text[128];
        std::snprintf(text, sizeof text, "latitude %g longitude %g", latitude, longitude);
        Fail(what, text);
    }
}

void CheckRecordCount(const char* what, int records, const std::uint8_t* data, std::size_t size, int headerLines)
{
    if (!CheckProperties())
        return;
    long lines = 0;
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == '\n')
            ++lines;
    // A last line without a newline still counts: "h\na\nb" is 3 lines, so with one header line at
    // most 2 records.
    if (size > 0 && data[size - 1] != '\n')
        ++lines;
    // Zero records always pass, even when an empty file makes the limit negative.
    if (records > 0 && records > lines - headerLines) {
        char text[128];
        std::snprintf(text, sizeof text, "%d records from %ld lines", records, lines);
        Fail(what, text);
    }
}

// Looks at no more than `size` bytes, so it never reads past the field; a size of 0 fails.
void CheckTerminated(const char* what, const char* text, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (text[i] == '\0')
            return;
    Fail(what, "text not terminated inside its field");
}

} // namespace fuzz
