#pragma once
// Where a headless main dialog runs in a test: a record of its own (ZZ_SHM_NAME), a scratch
// working folder with a Logs folder, the shipped resources, and the shipped configuration
// written there with its data folders made absolute and the log in the scratch folder.
#include "navdata/CAirportManager.h"
#include "platform/ui/Bitmap.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

class TrainerPlace
{
public:
    // The tag names the record and the folder, with the process id and a count.
    explicit TrainerPlace(const std::string& tag)
    {
        static std::atomic<int> counter{0};
        const std::string unique = tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        recordName = "/" + unique;
        ::setenv("ZZ_SHM_NAME", recordName.c_str(), 1);
        folder = std::filesystem::temp_directory_path() / unique;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Logs");
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        ui::Bitmap::SetResourceFolder(std::string(ZZ_DATA_DIR) + "/resources/Zidoziz");
        CAirportManager::UnloadForTest();
    }

    ~TrainerPlace()
    {
        std::filesystem::current_path(previousFolder);
        std::filesystem::remove_all(folder);
        ui::Bitmap::SetResourceFolder("");
        CAirportManager::UnloadForTest();
        ::unsetenv("ZZ_SHM_NAME");
    }

    TrainerPlace(const TrainerPlace&) = delete;
    TrainerPlace& operator=(const TrainerPlace&) = delete;

    // The shipped configuration with the given lines replaced (key = value).
    void WriteConfiguration(const std::vector<std::pair<std::string, std::string>>& replaced = {}) const
    {
        std::ifstream in(std::string(ZZ_BIN_DIR) + "/Zidoziz.ini");
        std::ofstream out(folder / "Zidoziz.ini");
        const std::string data = std::string(ZZ_DATA_DIR) + "/";
        std::string line;
        while (std::getline(in, line)) {
            const std::string key = line.substr(0, line.find(" ="));
            bool done = false;
            for (const auto& [k, v] : replaced) {
                if (key == k) {
                    out << k << " = " << v << "\n";
                    done = true;
                }
            }
            if (done) {
                continue;
            }
            if (key == "LogFilePath") {
                out << "LogFilePath = " << (folder / "Logs").string() << "\n";
                continue;
            }
            const std::size_t at = line.find("..\\data\\");
            if (at != std::string::npos) {
                line.replace(at, 8, data);
            }
            out << line << "\n";
        }
    }

    std::string recordName;
    std::filesystem::path folder;
    std::filesystem::path previousFolder;
};
