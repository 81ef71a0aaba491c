#include "mcdu/pages/CNoFunctionPage.h"
#include "core/record/McduScreenBlock.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-023 NoFunctionPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-023 NoFunctionPage.h $Revision: 1.1 $";

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "                        ", //
    " FUNCTION NOT AVAILABLE ", "                        ", //
    "    AT THIS VERSION     ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                 RETURN>", //
};

} // namespace

// Colour 28 is drawn magenta.
CNoFunctionPage::CNoFunctionPage()
    : CPlaceholderPage(kRevision, kHeaderRevision, "NO FUNCTION", McduScreenBlock::kMagenta,
                       McduScreenBlock::kMagenta, kLines)
{
}
