// navimport: converts the open navigation-data formats (apt.dat, nav.dat, fix.dat, awy.dat,
// uncompressed) into the trainer's navigation files for one latitude/longitude region.
//
//   navimport --apt apt.dat --nav nav.dat --fix fix.dat --awy awy.dat --out data/NavData
//             [--north 72 --south 25 --west -80 --east 45] [--cycle 2013.10]

#include "tools/navimport/NavDataWriter.h"
#include "tools/navimport/SourceParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

using namespace navimport;

namespace {

// Returns the exit code, so that main can report and leave in one statement.
int Fail(const std::string& text)
{
    std::fprintf(stderr, "navimport: %s\n", text.c_str());
    return 1;
}

// One stream serves all four sources in turn. open fails on a stream that is still open, hence the
// close after each parse.
bool Open(std::ifstream& in, const std::string& path)
{
    in.open(path, std::ios::binary);
    return in.is_open();
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> args;
    // Options are read in pairs, and a repeated one takes its last value. A last option without a
    // value makes argc even: the loop stops before it and the test below reports it.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strncmp(argv[i], "--", 2) != 0)
            return Fail(std::string("unexpected argument ") + argv[i]);
        args[argv[i] + 2] = argv[i + 1];
    }
    if (argc % 2 == 0)
        return Fail("every option takes a value");
    for (const char* needed : {"apt", "nav", "fix", "awy", "out"})
        if (!args.count(needed))
            return Fail(std::string("missing --") + needed);
    Region region;
    // Each key is paired with the address of its limit, so the loop writes into region directly; a
    // limit that is not given keeps its default.
    for (auto [key, limit] : {std::pair{"north", &region.north}, std::pair{"south", &region.south},
                              std::pair{"west", &region.west}, std::pair{"east", &region.east}}) {
        if (!args.count(key))
            continue;
        char* end = nullptr;
        *limit = std::strtod(args[key].c_str(), &end);
        // Text after the number, as in "72N", is refused.
        if (!end || *end)
            return Fail(std::string("bad --") + key);
    }
    // West must be less than east, so a box across the date line can't be given.
    if (region.north <= region.south || region.east <= region.west)
        return Fail("the region is empty");
    std::string cycle = args.count("cycle") ? args["cycle"] : "2013.10";
    const std::string out = args["out"];

    SourceParser parser;
    std::vector<SourceAirport> airports;
    std::vector<SourceNavaid> navaids;
    std::vector<SourceLocaliser> localisers;
    std::vector<SourceFix> fixes;
    std::vector<SourceAirwaySegment> segments;
    std::ifstream in;
    // is_open tells the two failures apart: when the file did not open, the parser never ran and
    // has no text for it.
    if (!Open(in, args["apt"]) || !parser.ParseAirports(in, airports))
        return Fail(args["apt"] + ": " + (in.is_open() ? parser.GetErrorText() : "cannot open"));
    std::fprintf(stderr, "apt.dat: %zu land airports, %d bad lines\n", airports.size(),
                 parser.GetBadLineCount());
    in.close();
    if (!Open(in, args["nav"]) || !parser.ParseNavaids(in, navaids, localisers))
        return Fail(args["nav"] + ": " + (in.is_open() ? parser.GetErrorText() : "cannot open"));
    std::fprintf(stderr, "nav.dat: %zu VOR/NDB, %zu localisers, %d bad lines\n", navaids.size(),
                 localisers.size(), parser.GetBadLineCount());
    in.close();
    if (!Open(in, args["fix"]) || !parser.ParseFixes(in, fixes))
        return Fail(args["fix"] + ": " + (in.is_open() ? parser.GetErrorText() : "cannot open"));
    std::fprintf(stderr, "fix.dat: %zu fixes, %d bad lines\n", fixes.size(), parser.GetBadLineCount());
    in.close();
    if (!Open(in, args["awy"]) || !parser.ParseAirways(in, segments))
        return Fail(args["awy"] + ": " + (in.is_open() ? parser.GetErrorText() : "cannot open"));
    std::fprintf(stderr, "awy.dat: %zu segments, %d bad lines\n", segments.size(), parser.GetBadLineCount());
    in.close();

    NavDataWriter writer(region, cycle);
    // Opened only after all four sources have been parsed, because opening empties an existing
    // file: a source that is refused leaves the earlier output as it was. The directory must
    // already exist, as ofstream does not create one.
    std::ofstream apt(out + "/PSSAPT.dat", std::ios::binary), rwy(out + "/pssrwy.dat", std::ios::binary),
        vor(out + "/pssvor.dat", std::ios::binary), ndb(out + "/pssndb.dat", std::ios::binary),
        fix(out + "/pssfix.dat", std::ios::binary), awy(out + "/pssawy.dat", std::ios::binary);
    if (!apt || !rwy || !vor || !ndb || !fix || !awy)
        return Fail("cannot write the files in " + out);
    // Stops at the first writer that fails; files written before it keep their new content, and
    // those after it stay empty.
    if (!writer.WriteAirports(airports, localisers, apt, rwy) || !writer.WriteNavaids(navaids, vor, ndb) ||
        !writer.WriteFixes(fixes, fix) || !writer.WriteAirways(segments, awy))
        return Fail(writer.GetErrorText());
    // The totals go to stdout, while the progress lines above go to stderr, so the two can be
    // redirected separately.
    std::printf("airports %d, runways %d (with ILS %d, %d localisers off the runway's bearing left out), VOR %d, "
                "NDB %d, fixes %d, airways %d (%d points)\n",
                writer.airports, writer.runways, writer.ils, writer.ilsDropped, writer.vors, writer.ndbs, writer.fixes,
                writer.airways, writer.airwayPoints);
    return 0;
}
