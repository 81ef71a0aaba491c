// The configuration file (Zidoziz.ini) through its three layers: the line
// reader (SettingsFileClass), the keyed look-ups (Ini_File_Reader) with every
// section and key of the shipped file, and the trainer's configuration reader
// (CIniRead) into a record of its own, with the option read and the
// log-folder read of the banner. An input of odd length goes through the
// first two layers, one of even length through the third (each read of the
// file is slow enough under the sanitizers to halve the executions).
#include "FuzzSupport.h"
#include "core/CIniRead.h"
#include "core/Ini_File_Reader.h"
#include "core/SettingsFileClass.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <cstring>
#include <fstream>
#include <set>
#include <string_view>
#include <utility>

namespace {
GenericSimSharedMemory* g_record = nullptr;
InitProgressFeed g_feed;
FakeClock g_clock;
std::vector<std::pair<std::string, std::string>> g_keys;

// Every section and key of the shipped configuration.
void CollectKeys()
{
    std::ifstream in(fuzz::DataDir() + "/Zidoziz.ini");
    std::string section;
    for (std::string line; std::getline(in, line);) {
        const std::size_t open = line.find('[');
        const std::size_t close = line.find(']');
        if (open != std::string::npos && close != std::string::npos && close > open) {
            section = line.substr(open + 1, close - open - 1);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (section.empty() || equals == std::string::npos)
            continue;
        std::string key;
        for (char c : line.substr(0, equals))
            if (c != ' ' && c != '\t')
                key += c;
        g_keys.emplace_back(section, key);
    }
    g_keys.emplace_back("OPTIONS", "NoSuchKey");
    g_keys.emplace_back("NO_SUCH_SECTION", "LargeFont");
}
// The trainer's configuration reader, as the start-up and the banner use it.
void ReadConfiguration(const std::string& path)
{
    std::memset(static_cast<void*>(g_record), 0, sizeof *g_record);
    std::memset(static_cast<void*>(&g_feed), 0, sizeof g_feed);
    {
        CIniRead ini(g_record, path);
        ini.ReadIniFile(0, 2);
        fuzz::CheckTerminated("main picture", ini.GetMainPicture(), CIniRead::kNameSize);
        fuzz::CheckTerminated("first officer's picture", ini.GetFoMainPicture(), CIniRead::kNameSize);
        fuzz::CheckTerminated("read error", ini.GetReadErrorText(), CIniRead::kErrorSize);
    }
    {
        CIniRead ini(g_record, path);
        ini.ReadIniFile(0xffff, 2, 2);
        ini.ReadOptionFile(0);
    }
    {
        CIniRead ini(path.c_str());
        char folder[300] = {};
        ini.ReadIniFile(folder, sizeof folder);
        fuzz::CheckTerminated("log folder", folder, sizeof folder);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetClock(&g_clock); // the feed's report pauses take no time
    g_record = new GenericSimSharedMemory;
    ViewInitialise::SetFeedBlock(&g_feed);
    CollectKeys();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteTempFile("Zidoziz.ini", data, size);
    if (size % 2 == 0) {
        ReadConfiguration(path);
        return 0;
    }

    {
        SettingsFileClass file(path, SettingsFileClass::kRead);
        char small[7];
        char line[SettingsFileClass::kTextSize];
        std::string text;
        for (int i = 0; i < 2000; ++i) {
            bool more;
            switch (i % 3) {
            case 0:
                std::memset(small, 'X', sizeof small);
                more = file.ReadFromSettingsFile(small, sizeof small);
                fuzz::CheckTerminated("settings line (7)", small, sizeof small);
                break;
            case 1:
                std::memset(line, 'X', sizeof line);
                more = file.ReadFromSettingsFile(line);
                if (more)
                    fuzz::CheckTerminated("settings line", line, sizeof line);
                break;
            default:
                more = file.ReadFromSettingsFile(text);
                if (fuzz::CheckProperties() && text.size() >= SettingsFileClass::kTextSize)
                    fuzz::Fail("settings line (string)", "longer than 1023 characters");
                break;
            }
            if (!more)
                break;
        }
        file.Rewind();
        file.ReadFromSettingsFile(line);
    }

    // The keys of the input's lines: a key found must be one of them, never
    // the continuation of a line longer than the reader's buffer.
    std::set<std::string> lineKeys;
    {
        std::string_view rest(reinterpret_cast<const char*>(data), size);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            const std::size_t equals = line.find('=');
            if (equals != std::string_view::npos) {
                std::string key;
                for (char c : line.substr(0, equals))
                    if (c != ' ' && c != '\t')
                        key += c;
                lineKeys.insert(key);
            }
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
    }
    {
        Ini_File_Reader reader;
        if (reader.OpenFile(path)) {
            char value[Ini_File_Reader::kTextSize];
            char shortValue[10];
            // Each key through one of the look-ups, a different one for each key.
            int variant = 0;
            for (const auto& [section, key] : g_keys) {
                const char* s = section.c_str();
                const char* k = key.c_str();
                int i = 0;
                short sh = 0;
                long l = 0;
                float f = 0;
                double d = 0;
                bool b = false;
                switch (variant++ % 9) {
                // A value found ends inside its buffer, whatever the buffer held.
                case 0:
                    std::memset(value, 'X', sizeof value);
                    if (reader.LookForValue(s, k, value)) {
                        fuzz::CheckTerminated("ini value", value, sizeof value);
                        if (fuzz::CheckProperties() && !lineKeys.count(key))
                            fuzz::Fail("ini key not at the start of a line", key);
                    }
                    break;
                case 1:
                    std::memset(shortValue, 'X', sizeof shortValue);
                    if (reader.LookForValue(s, k, shortValue))
                        fuzz::CheckTerminated("ini value (10)", shortValue, sizeof shortValue);
                    break;
                case 2:
                    std::memset(shortValue, 'X', sizeof shortValue);
                    if (reader.LookForText(s, k, shortValue))
                        fuzz::CheckTerminated("ini text (10)", shortValue, sizeof shortValue);
                    break;
                case 3:
                    reader.LookForInt(s, k, i);
                    break;
                case 4:
                    reader.LookForShort(s, k, sh);
                    break;
                case 5:
                    reader.LookForLong(s, k, l);
                    break;
                case 6:
                    reader.LookForFloat(s, k, f);
                    break;
                case 7:
                    reader.LookForDouble(s, k, d);
                    break;
                default:
                    reader.LookForBool(s, k, b);
                    reader.LookForItem(s, k);
                    break;
                }
            }
            reader.FindSection("OPTIONS");
        }
    }

    return 0;
}
