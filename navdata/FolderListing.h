#pragma once
// The files of one folder whose names end in an extension, compared without
// regard to case (as "*.flp" matches on the desktop this format comes from),
// sorted by name so that listings do not depend on the file system. Only
// regular files are listed: folders, pipes, devices, "." and ".." are left
// out. Names are kept as the file system gives them, whatever their bytes. The folder may be written with
// either separator; an empty folder name is not searched.

#include <string>
#include <vector>

class FolderListing
{
public:
    // False when the folder cannot be read; the errno is kept.
    bool Search(const char* folder, const char* extension);
    int Count() const { return static_cast<int>(m_names.size()); }
    const char* Name(int i) const { return m_names[static_cast<size_t>(i)].c_str(); }
    int GetError() const { return m_error; }

private:
    std::vector<std::string> m_names;
    int m_error = 0;
};
