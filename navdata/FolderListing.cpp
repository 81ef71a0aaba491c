#include "navdata/FolderListing.h"

#include "platform/ProgramPaths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>

bool FolderListing::Search(const char* folder, const char* extension)
{
    m_names.clear();
    m_error = 0;
    // Not through a fixed buffer: a cut folder name would list another folder.
    const std::string path = NormalisePath(folder ? folder : "");
    if (path.empty()) {
        m_error = ENOENT; // no folder named: nothing to search
        return false;
    }
    DIR* directory = opendir(path.c_str());
    if (!directory) {
        m_error = errno;
        return false;
    }
    const size_t extensionLength = extension ? std::strlen(extension) : 0;
    const int folderDescriptor = dirfd(directory);
    while (dirent* entry = readdir(directory)) {
        const char* name = entry->d_name;
        const size_t length = std::strlen(name);
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 || length < extensionLength)
            continue;
        if (extensionLength && strcasecmp(name + length - extensionLength, extension) != 0)
            continue;
        // Looked up beside the folder's own handle: no path is put together,
        // so no name is too long for it. Only regular files (or links to
        // them) are listed: a pipe or a device would block whoever opens it.
        struct stat status;
        if (fstatat(folderDescriptor, name, &status, 0) != 0 || !S_ISREG(status.st_mode))
            continue;
        m_names.emplace_back(name);
    }
    closedir(directory);
    std::sort(m_names.begin(), m_names.end());
    return true;
}
