#pragma once
// The configuration-control listing of one page's registration, and the checks
// the page revision tests make on it.
#include "core/RevisionRegistry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

// The configuration-control listing that one registration of a page writes.
template <typename Page> std::string RevisionListingOf(const char* name)
{
    // One file per process: test runs in parallel each write their own.
    const std::string path =
        ::testing::TempDir() + name + "_" + std::to_string(::getpid()) + "_revisions.txt";
    // Made before the report opens: what its members register when they are
    // made (the error report, once in a run) is not the page's registration.
    Page page;
    OpenConfigurationReport(path.c_str());
    page.RegisterRevisions();
    CloseConfigurationReport();
    std::ifstream in(path);
    std::stringstream listing;
    listing << in.rdbuf();
    in.close();
    std::remove(path.c_str());
    return listing.str();
}

// Whether each text appears in the listing, after the one before it.
inline ::testing::AssertionResult InOrder(const std::string& listing, const std::vector<std::string>& texts)
{
    std::size_t at = 0;
    for (const std::string& text : texts) {
        const std::size_t found = listing.find(text, at);
        if (found == std::string::npos) {
            return ::testing::AssertionFailure() << "\"" << text << "\" missing or out of order in\n"
                                                 << listing;
        }
        at = found + text.size();
    }
    return ::testing::AssertionSuccess();
}

// The revision rows of a listing, in order, each as its fields joined by one
// blank: product, part number, file, version.
inline std::vector<std::string> RevisionLines(const std::string& listing)
{
    std::vector<std::string> rows;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);) {
        if (line.find("KW-P-") == std::string::npos) {
            continue;
        }
        std::string row;
        std::istringstream fields(line);
        for (std::string field; fields >> field;) {
            if (field != "|") {
                row += (row.empty() ? "" : " ") + field;
            }
        }
        rows.push_back(row);
    }
    return rows;
}
