/*
 * Finds the running program through /proc/self/exe and turns Windows-style paths into Linux ones.
 * NormalisePath first settles where the path hangs from (a drive, the program's folder or its own
 * start), then splits it into elements that JoinElements puts together again. The elements are
 * views into local strings, so those strings must stay unchanged until the join has copied them.
 * The work on the path is purely textual: nothing checks that it exists.
 */
#include "platform/ProgramPaths.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

std::string ProgramFilePath()
{
    char buffer[4096];
    // readlink writes no terminating null, so the string is built from the length it returns.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return std::string();
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::string ProgramFolder()
{
    std::string path = ProgramFilePath();
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    // For a program directly under the root, substr(0, 0) would give an empty string, which
    // already stands for an unknown path.
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string ProgramName()
{
    std::string path = ProgramFilePath();
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = (tmp && *tmp) ? tmp : "/tmp";
    // Stopping at one character keeps a folder of "/" from becoming empty.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // tolower is undefined for negative values, which a plain char above 127 can have, hence the
    // casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && EqualsIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

// Joins the elements of a path, resolving "." and ".." lexically; a ".." at
// the start of a relative path is kept.
std::string JoinElements(bool absolute, const std::vector<std::string_view>& elements, bool trailing)
{
    std::vector<std::string_view> kept;
    for (std::string_view e : elements) {
        if (e == ".")
            continue;
        if (e == "..") {
            // A ".." removes the element before it but never an earlier kept "..", and is dropped
            // at the root: "a/../../b" gives "../b", "/../b" gives "/b".
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else if (!absolute)
                kept.push_back(e);
            continue;
        }
        kept.push_back(e);
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i)
            out += '/';
        out += kept[i];
    }
    if (trailing && !kept.empty())
        out += '/';
    // Elements that cancel out, as in "a/..", give "." rather than an empty path.
    if (out.empty() && !elements.empty())
        out.assign(1, '.');
    return out;
}

} // namespace

std::string NormalisePath(std::string_view path)
{
    std::size_t start = 0;
    while (start < path.size() && path[start] == ' ')
        ++start;
    std::string p(path.substr(start));
    if (p.empty())
        return std::string();
    for (char& c : p)
        if (c == '\\')
            c = '/';

    bool absolute = false;
    std::string prefix;
    if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') {
        // A drive: the fixed temporary folders map to the system's; any other
        // folder on a drive is taken from the file system's root.
        std::string rest = p.substr(2);
        std::size_t first = rest.find_first_not_of('/');
        std::string_view tail =
            first == std::string::npos ? std::string_view() : std::string_view(rest).substr(first);
        std::size_t end = tail.find('/');
        std::string_view top = tail.substr(0, end);
        if (EqualsIgnoringCase(top, "Temp") || EqualsIgnoringCase(top, "Tmp")) {
            prefix = TemporaryFolder();
            // "C:\Temp\a.txt" has the tail "Temp/a.txt", so p becomes "/a.txt" and the result is
            // "/tmp/a.txt" when TMPDIR is unset.
            p = end == std::string_view::npos ? std::string() : std::string(tail.substr(end));
        } else {
            // The tail views rest, a copy, so p can be overwritten here; "D:\data\x" becomes
            // "/data/x".
            p.assign(1, '/').append(tail);
        }
        absolute = true;
    } else if (p.rfind("../", 0) == 0) {
        prefix = ProgramFolder();
        // The ".." stays in p and climbs out of the program's folder during the join: from
        // "/opt/app/bin", "..\cfg\a.ini" gives "/opt/app/cfg/a.ini".
        p = "/" + p;
        absolute = true;
    } else {
        absolute = p[0] == '/';
    }

    bool trailing = p.size() > 0 && p.back() == '/';
    std::vector<std::string_view> elements;
    std::string_view view(p);
    std::size_t pos = 0;
    while (pos <= view.size()) {
        std::size_t next = view.find('/', pos);
        if (next == std::string_view::npos)
            next = view.size();
        // Doubled, leading and trailing slashes produce empty pieces, which are skipped here; this
        // is why absolute and trailing are worked out beforehand.
        if (next > pos)
            elements.push_back(view.substr(pos, next - pos));
        pos = next + 1;
    }
    // A trailing slash marks a folder, which keeps its name, and an element that is just ".exe" is
    // not cut down to nothing.
    if (!elements.empty() && !trailing && EndsWithIgnoringCase(elements.back(), ".exe") &&
        elements.back().size() > 4)
        elements.back().remove_suffix(4);

    if (!prefix.empty()) {
        // Resolve inside the prefix so that ".." can climb out of it.
        std::vector<std::string_view> all;
        std::string_view pv(prefix);
        std::size_t q = 0;
        while (q <= pv.size()) {
            std::size_t next = pv.find('/', q);
            if (next == std::string_view::npos)
                next = pv.size();
            if (next > q)
                all.push_back(pv.substr(q, next - q));
            q = next + 1;
        }
        all.insert(all.end(), elements.begin(), elements.end());
        // The prefix alone decides whether the result is absolute, so a relative TMPDIR gives a
        // relative path.
        return JoinElements(prefix[0] == '/', all, trailing);
    }
    return JoinElements(absolute, elements, trailing);
}

bool NormalisePath(const char* path, char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return false;
    std::string out = NormalisePath(std::string_view(path ? path : ""));
    // One byte is reserved for the terminator: a result of 8 characters needs a size of 9, and
    // with 8 it is cut to 7 and reported as false.
    std::size_t n = out.size() < size ? out.size() : size - 1;
    std::memcpy(buffer, out.data(), n);
    buffer[n] = '\0';
    return n == out.size();
}
