#pragma once
// Readers of the open text formats. Each reads a whole stream, skips what it does
// not use and counts lines it cannot make sense of; none throws.

#include "tools/navimport/NavSource.h"

#include <istream>
#include <string>
#include <vector>

namespace navimport {

class SourceParser
{
public:
    // apt.dat: land airports (row 1) with their land runways (row 100).
    bool ParseAirports(std::istream& in, std::vector<SourceAirport>& out);
    // nav.dat: VORs, NDBs and localisers; every other type is skipped.
    bool ParseNavaids(std::istream& in, std::vector<SourceNavaid>& navaids,
                      std::vector<SourceLocaliser>& localisers);
    bool ParseFixes(std::istream& in, std::vector<SourceFix>& out);
    bool ParseAirways(std::istream& in, std::vector<SourceAirwaySegment>& out);

    int GetBadLineCount() const { return badLines; }
    const std::string& GetErrorText() const { return errorText; }

private:
    bool CheckHeader(std::istream& in, const char* what);
    bool NextRecord(std::istream& in, std::string& line, std::vector<std::string>& words);
    void Bad(const std::string& line);

    int badLines = 0;
    std::string lastBadLine;
    std::string errorText;
};

} // namespace navimport
