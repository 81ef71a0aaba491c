#include "navdata/FolderListing.h"

#include "core/TextFunctions.h"
#include "platform/ProgramPaths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

bool FolderListing::Search(const char* folder, const char* extension)
{
    m_names.clear();
    m_error = 0;
    char path[1024];
    NormalisePath(folder ? folder : "", path, sizeof path);
    if (!path[0]) {
        m_error = ENOENT; // no folder named: nothing to search
        return false;
    }
    DIR* directory = opendir(path);
    if (!directory) {
        m_error = errno;
        return false;
    }
    const size_t extensionLength = extension ? std::strlen(extension) : 0;
    while (dirent* entry = readdir(directory)) {
        const char* name = entry->d_name;
        const size_t length = std::strlen(name);
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 || length < extensionLength)
            continue;
        if (extensionLength && strcasecmp(name + length - extensionLength, extension) != 0)
            continue;
        struct stat status;
        char full[2048];
        std::snprintf(full, sizeof full, "%s/%s", path, name);
        if (stat(full, &status) != 0 || S_ISDIR(status.st_mode))
            continue;
        m_names.emplace_back(name);
    }
    closedir(directory);
    std::sort(m_names.begin(), m_names.end());
    return true;
}
