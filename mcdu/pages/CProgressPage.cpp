#include "mcdu/pages/CProgressPage.h"

#include <cstdio>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7316 ProgressPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7316 ProgressPage.h $Revision: 1.1 $";

constexpr int kLowestLevel = 100;
constexpr int kHighestLevel = 410;

} // namespace

CProgressPage::CProgressPage() : CMcduBasePage(kRevision, kHeaderRevision) {}

void CProgressPage::SetCruiseFlightLevel(std::int16_t flightLevel)
{
    if (flightLevel < kLowestLevel || flightLevel > kHighestLevel)
        return;
    char text[8];
    std::snprintf(text, sizeof text, "%3d", flightLevel);
    EnterCruiseFlightLevel(text);
}
