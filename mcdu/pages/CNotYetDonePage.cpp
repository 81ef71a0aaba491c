#include "mcdu/pages/CNotYetDonePage.h"
#include "core/record/McduScreenBlock.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-024 NotYetDonePage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-024 NotYetDonePage.h $Revision: 1.1 $";

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "                        ", //
    "  SORRY PAGE IS UNDER   ", "                        ", //
    "      DEVLEOPMENT       ", "                        ", //
    "                        ", "                        ", //
    "WHATCH THIS SPACE THOUGH", "                        ", //
    "                        ", "                 RETURN>", //
};

} // namespace

CNotYetDonePage::CNotYetDonePage()
    : CPlaceholderPage(kRevision, kHeaderRevision, "IN DEVELOPMENT", McduScreenBlock::kRed,
                       McduScreenBlock::kYellow, kLines)
{
}
