/*
 * Draws the title, the separator and one row for each entry whose text is not empty, copying both
 * texts into bounded buffers first.
 */
#include "displays/ecam/DisplayCb.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

const char* const DisplayCb::kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1527 DisplayCbUpdate.cpp $Revision: 1.1 $";

namespace colour = DisplayColour;

namespace {

// One byte more than the field, which leaves room for the terminator when a text fills it
// completely.
constexpr int kSecondTextSize = sizeof(StatusTextEntry::shortText) + 1;

} // namespace

void DisplayCb::Update()
{
    if (m_record == nullptr || m_surface == nullptr) {
        return;
    }
    const SdCbPageData& data = m_record->displayOutputs.sd.cbPage;
    m_title.DrawTitle("CB", true);
    m_separator.DrawIfWide(colour::White, true, true);

    // Counts rows drawn, not entries read: with only entries 0 and 3 filled, they land on rows 0
    // and 1. It also indexes m_lines and m_secondPoint, so no more than kLines entries may be
    // filled.
    int line = 0;
    for (const StatusTextEntry& entry : data.entries) {
        if (entry.text[0] == '\0') {
            continue;
        }
        // Both texts stop at their fields' ends; the line keeps 23 characters.
        EcamLineRecord record;
        BoundedCopy(record.text, entry.text, EcamLineRecord::kTextSize);
        record.flags = 0;
        record.type = EcamLineRecord::kWhite;
        m_lines[line].DrawLine(record);
        char second[kSecondTextSize];
        BoundedCopy(second, entry.shortText, kSecondTextSize);
        m_surface->DrawText(m_secondPoint[line], second, colour::Black, colour::Cyan, 213);
        ++line;
    }
}
