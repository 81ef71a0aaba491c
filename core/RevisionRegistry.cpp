/*
 * Turns revision strings into lines of a configuration listing held in one process-wide state.
 * Strings are not stored for later: one registered while the listing is closed updates the columns
 * but writes no line. Since a class registers only once, the listing must be opened before the
 * first use of the classes it should show.
 */
#include "core/RevisionRegistry.h"

#include "core/TextFunctions.h"
#include "platform/ProgramPaths.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-019 RevisionRegistry.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-019 RevisionRegistry.h $Revision: 1.1 $";

// The listing state, one per process. The columns persist from one line to
// the next: a string that does not supply a column repeats the previous one.
struct ListingState
{
    std::FILE* file = nullptr;
    bool open = false;
    char product[100] = {};
    char partNumber[32] = {};
    char component[1024] = {};
    char version[36] = {};
};

// Built on first use, so it is ready even for registrations made while static objects are being
// constructed.
ListingState& Listing()
{
    static ListingState state;
    return state;
}

const char* const kRule = "===============================================";

} // namespace

// An earlier listing is closed first, whatever the new path; a null path therefore only closes.
void OpenConfigurationReport(const char* path)
{
    ListingState& s = Listing();
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    s.open = false;
    if (!path)
        return;
    char bounded[1024];
    BoundedCopy(bounded, path, sizeof(bounded));
    char native[1024];
    if (!NormalisePath(bounded, native, sizeof(native)))
        return;
    s.file = std::fopen(native, "w");
    if (!s.file)
        return;
    std::fprintf(s.file, "%sHalvony Ltd. Configuration Control[KW0103] Version %s  Report: \n\n",
                 "               ", "2.3");
    std::fprintf(s.file, "%s%s\n", kRule, kRule);
    std::fprintf(s.file, " %20s | %22s |%30s | %10s |\n", "Product Name", "Halvony P/N", "Component name",
                 "Version");
    std::fprintf(s.file, "%s%s\n", kRule, kRule);
    // Set last, so no line can come before the header.
    s.open = true;
}

void CloseConfigurationReport()
{
    ListingState& s = Listing();
    s.open = false;
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
}

bool IsConfigurationReportOpen()
{
    return Listing().open;
}

void AddRevision(const char* revision)
{
    WriteRevisionLine(revision);
}

void WriteRevisionLine(const char* revision)
{
    ListingState& s = Listing();
    char copy[512];
    BoundedCopy(copy, revision ? revision : "", sizeof(copy));

    char* words[11];
    int n = Tokenise(copy, " ", words);
    // The array has 11 slots, but no more than 10 words are counted.
    if (n > 10)
        n = 10;

    // A string without a second word leaves the columns as they were.
    if (n <= 1) {
        if (s.open && s.file)
            std::fputs("Unrecongnisable Configuration string \n", s.file);
        return;
    }
    BoundedCopy(s.product, words[1], sizeof(s.product));
    if (n > 2)
        BoundedCopy(s.partNumber, words[2], sizeof(s.partNumber));
    if (n > 3)
        BoundedCopy(s.component, words[3], sizeof(s.component));
    // Words are counted from 0. In this unit's own string, word 1 is KW-P-0001-02, word 2
    // ZZ-CORE-019, word 3 the file name, word 4 "$Revision:" and word 5 the number 1.1. Without
    // the marker the version is taken from word 4.
    if (revision && std::strstr(revision, "$Revision")) {
        if (n > 5)
            BoundedCopy(s.version, words[5], sizeof(s.version));
    } else if (n > 4) {
        BoundedCopy(s.version, words[4], sizeof(s.version));
    }
    if (s.open && s.file)
        std::fprintf(s.file, " %20s | %22s |%30s | %10s | \n", s.product, s.partNumber, s.component,
                     s.version);
}

void BeginRevisionGroup(const char*) {}

void EndRevisionGroup() {}

void RegisterRevisionRegistryVersion()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    BeginRevisionGroup("Revision Registry ");
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    EndRevisionGroup();
}

void RegisterRevisionsOnce(bool& registered, const char* groupTitle,
                           std::initializer_list<const char*> revisions)
{
    if (registered)
        return;
    // The flag belongs to the caller and is set even while no listing is open.
    registered = true;
    if (groupTitle != nullptr)
        BeginRevisionGroup(groupTitle);
    for (const char* revision : revisions)
        AddRevision(revision);
    if (groupTitle != nullptr)
        EndRevisionGroup();
}
