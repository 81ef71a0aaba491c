// perfgen FMC_FOLDER REPORT: writes the climb, descent, fuel-burn and engine-flow data files of the
// performance tables into FMC_FOLDER and the generator's report to REPORT.
#include "tools/perfgen/TableGenerator.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {
bool WriteFile(const std::string& path, const std::string& text)
{
    // Binary mode writes the text's line ends unchanged on every platform; an existing file is
    // replaced whole.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only at that point still sets the stream
    // state tested next.
    out.close();
    if (!out) {
        std::fprintf(stderr, "perfgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // argc counts the program name, so two arguments make 3. Exit code 2 means wrong usage, 1 a
    // failed generation or write.
    if (argc != 3) {
        std::fprintf(stderr, "usage: perfgen FMC_FOLDER REPORT\n");
        return 2;
    }
    perfgen::TableGenerator generator;
    if (!generator.Generate()) {
        std::fprintf(stderr, "perfgen: %s\n", generator.GetErrorText().c_str());
        return 1;
    }
    const std::string folder = argv[1];
    // The && chain stops at the first failed write: files already written stay, later ones keep
    // their old content, and the report comes last.
    const bool written =
        WriteFile(folder + "/" + perfgen::TableGenerator::kClimbFileName, generator.ClimbFile()) &&
        WriteFile(folder + "/" + perfgen::TableGenerator::kDescentFileName, generator.DescentFile()) &&
        WriteFile(folder + "/" + perfgen::TableGenerator::kFuelBurnFileName, generator.FuelBurnFile()) &&
        WriteFile(folder + "/" + perfgen::TableGenerator::kEngineFlowFileName, generator.EngineFlowFile()) &&
        WriteFile(argv[2], generator.Report());
    return written ? 0 : 1;
}
