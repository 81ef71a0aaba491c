// The folder listing of the route viewer and the flight-plan pages. The
// input's first line is the extension, the second the folder (below the
// process's temporary folder, "\" or "/" as separators); each further line
// makes an entry there: "D name" a folder, "P name" a pipe, "L name" a link
// to a missing file, "S name" a link to the folder itself, anything else a
// file of that name. The listing must hold exactly the regular files whose
// names end in the extension, sorted: never a folder, nor a pipe, which would
// hang the reader that opens it.
#include "FuzzSupport.h"
#include "navdata/FolderListing.h"

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name the file system takes as one entry: no separator, no terminator, not . or ..
bool Usable(const std::string& name)
{
    return !name.empty() && name.size() < 200 && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

bool EndsWith(const std::string& name, const std::string& extension)
{
    return name.size() >= extension.size() &&
           strcasecmp(name.c_str() + name.size() - extension.size(), extension.c_str()) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string extension, folder;
    std::getline(in, extension);
    std::getline(in, folder);
    extension = extension.c_str();
    folder = folder.c_str();
    fuzz::ClearTempDir();
    const std::string base = fuzz::TempDir() + "/f";
    mkdir(base.c_str(), 0700);
    std::vector<std::string> expected;
    int entries = 0;
    for (std::string line; std::getline(in, line) && entries < 64; ++entries) {
        const char kind = line.size() > 2 && line[1] == ' ' ? line[0] : 'F';
        const std::string name = kind == 'F' ? line : line.substr(2);
        if (!Usable(name))
            continue;
        const std::string path = base + "/" + name;
        bool listed = false;
        switch (kind) {
        case 'D':
            mkdir(path.c_str(), 0700);
            break;
        case 'P':
            mkfifo(path.c_str(), 0600);
            break;
        case 'L':
            symlink("no-such-file", path.c_str());
            break;
        case 'S':
            symlink(".", path.c_str());
            break;
        default: {
            FILE* f = std::fopen(path.c_str(), "wx");
            if (f) {
                std::fclose(f);
                listed = true;
            }
            break;
        }
        }
        if (listed && EndsWith(name, extension))
            expected.push_back(name);
    }
    std::sort(expected.begin(), expected.end());

    // The folder named as the callers name it: either separator, any suffix below ours.
    std::string named = base;
    if (!folder.empty() && folder.find("..") == std::string::npos)
        named += (folder[0] == '\\' || folder[0] == '/' ? "" : "/") + folder;
    FolderListing listing;
    const bool found = listing.Search(named.c_str(), extension.c_str());
    // Checked when the folder named is ours (a suffix of separators only names it too).
    if (folder.find_first_not_of("\\/") == std::string::npos && fuzz::CheckProperties()) {
        if (!found)
            fuzz::Fail("folder listing", "the folder could not be read");
        std::vector<std::string> names;
        for (int i = 0; i < listing.Count(); ++i)
            names.emplace_back(listing.Name(i));
        if (names != expected) {
            std::string detail;
            for (const auto& name : names)
                detail += "[" + name + "]";
            detail += " expected ";
            for (const auto& name : expected)
                detail += "[" + name + "]";
            fuzz::Fail("folder listing", detail);
        }
    }
    for (int i = 0; i < listing.Count(); ++i)
        listing.Name(i);
    listing.GetError();
    return 0;
}
