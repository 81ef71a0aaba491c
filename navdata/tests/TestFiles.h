/*
 * Gives a running test a folder of its own under the temporary directory, writes files into it and
 * deletes it with its contents at the end.
 */
#pragma once
// Small navigation files written by the tests into a folder of their own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TestFolder
{
public:
    TestFolder()
    {
        // Null while no test runs, so the object must be built inside a test, not as a global.
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::path(::testing::TempDir()) /
               ("navdata_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TestFolder() { std::filesystem::remove_all(path); }

    std::string Write(const std::string& name, const std::string& text) const
    {
        std::string file = (path / name).string();
        // The temporary stream closes with this statement, so the file is complete before its path
        // is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::string Folder() const { return path.string(); }

private:
    std::filesystem::path path;
};
