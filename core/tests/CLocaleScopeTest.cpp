/*
 * Checks that CLocaleScope reads and writes numbers with a decimal point while the process locale
 * may use a comma. Atof is called directly, and snprintf runs inside a scope object. The process
 * locale is put back at the end.
 */
#include "core/CLocaleScope.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

TEST(CLocaleScope, numbers_read_and_format_with_a_decimal_point_in_any_process_locale)
{
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            comma = name;
            break;
        }
    }
    EXPECT_DOUBLE_EQ(CLocaleScope::Atof("-2500.5ft"), -2500.5);
    EXPECT_DOUBLE_EQ(CLocaleScope::Atof("abc"), 0.0);
    EXPECT_DOUBLE_EQ(CLocaleScope::Atof(nullptr), 0.0);
    char text[32];
    {
        const CLocaleScope cLocale;
        std::snprintf(text, sizeof text, "%.1f", 35000.0);
    }
    EXPECT_STREQ(text, "35000.0");
    std::setlocale(LC_NUMERIC, previous.c_str());
    // Where a locale with a decimal comma is installed, the checks above ran under it.
    RecordProperty("process_locale", comma != nullptr ? comma : "C");
}

} // namespace
