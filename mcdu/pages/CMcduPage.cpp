#include "mcdu/pages/CMcduPage.h"
#include "core/record/McduScreenBlock.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-021 McduPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-021 McduPage.h $Revision: 1.1 $";

// Label line and data line of rows 0..5.
constexpr const char* kPattern[CMcduBasePage::kRows][2] = {
    {"0---  above line 1 ----3", "<12345678 LSK 1 6789012>"},
    {"----  abo9012345e 2 ----", "<XXXXXXXX LSK 2 XXXXXXX>"},
    {"----  above line 3 -----", "<XXXXXXXX LSK 3 XXXXXXX>"},
    {"----  above line 4 -----", "<XXXXXXXX LSK 4 XXXXXXX>"},
    {"----  above line 5 -----", "<XXXXXXXX LSK 5 XXXXXXX>"},
    {"----  above line 6 -----", "<XXXXXXXX LSK 6 XXXXXXX>"},
};

} // namespace

CMcduPage::CMcduPage() : CMcduBasePage(kRevision, kHeaderRevision) {}

int CMcduPage::Update(int pageId)
{
    for (int row = 0; row < kRows; ++row) {
        SendLine(row, true, kPattern[row][0], McduScreenBlock::kWhite);
        SendLine(row, false, kPattern[row][1], McduScreenBlock::kWhite);
    }
    return pageId;
}
