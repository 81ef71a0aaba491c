/*
 * Creates a directory under the system's temporary folder, named after the running test and the
 * process id, and deletes it with its contents when the object is destroyed.
 */
#pragma once
// A folder of its own for each test, removed afterwards, with small helpers
// to write the files a test reads and to read back what the code wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class ScratchFolder
{
public:
    ScratchFolder()
    {
        // This is null when no test is running, so construct the object in a test body, a
        // fixture's constructor or SetUp.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("zz-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(getpid());
        // Parameterised tests have slashes in their names, such as "Draws/0". Left in, they would
        // nest folders, and the destructor would remove just the innermost.
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        m_folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_folder); }

    // A copy's destructor would delete the folder while the original still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
    const std::filesystem::path& Folder() const { return m_folder; }

    std::string Write(const std::string& name, const std::string& content) const
    {
        const std::string path = Path(name);
        // Lets `name` include subfolders, as in "a/b.txt".
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary);
        out << content;
        return path;
    }

    std::string Read(const std::string& name) const { return ReadPath(Path(name)); }

    static std::string ReadPath(const std::string& path)
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path m_folder;
};
