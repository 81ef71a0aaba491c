/*
 * Draws the whole STATUS page from the shared record on each call. The inoperative list comes
 * first and leaves behind whether it showed a name, which the procedures need. The three text
 * areas then take turns with one buffer: each clears it, loads the set for its own code and draws
 * from the first record on.
 */
#include "displays/ecam/DisplayStatus.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

const char* const DisplayStatus::kUpdateRevision =
    "%Z% KW-P-0001-02 KW-P-0001-03-1533 DisplayStatusUpdate.cpp $Revision: 1.2 $";

namespace colour = DisplayColour;

namespace {

// One character more than the field, for the terminator of a name that fills it.
constexpr int kNameSize = SdStatusEntry::kNameSize + 1;

} // namespace

void DisplayStatus::Update()
{
    if (m_data == nullptr || m_surface == nullptr) {
        return;
    }
    m_title.DrawTitle("STATUS", true);
    m_separator.DrawIfWide(colour::White, true, true);
    DrawInopList();
    UpdateLimitations();
    UpdateProcedures();
    UpdateInfo();
}

void DisplayStatus::ClearBuffer()
{
    // Without this, an area whose code has no set would repeat the texts of the area drawn before
    // it.
    for (EcamLineRecord& record : m_buffer) {
        record = EcamLineRecord{};
    }
}

void DisplayStatus::DrawInopList()
{
    m_surface->DrawTextRecord(
        TextOnBlack(m_headingPoint, "INOP SYS", colour::White, TextRecord::kSize213, colour::White));
    m_surface->DrawLine(m_headingUnderline, 1, colour::White);

    // Reset at each draw, so that NORMAL can return once the last entry is gone.
    m_inopShown = false;
    for (int i = 0; i < kInopLines; ++i) {
        const SdStatusEntry& entry = m_data->entries[i];
        // An unused entry leaves its row blank, since the row follows the index: with entries 0
        // and 2 in use, the second row stays empty.
        if (entry.id == 0) {
            continue;
        }
        // A name stops at its field's end.
        char name[kNameSize];
        BoundedCopy(name, entry.name, kNameSize);
        m_surface->DrawTextRecord(
            TextOnBlack(m_inopPoint[i], name, colour::Amber, TextRecord::kSize213, colour::White));
        m_inopShown = true;
    }
}

void DisplayStatus::UpdateLimitations()
{
    ClearBuffer();
    // The result can be ignored, because a code without a set leaves the cleared records to be
    // drawn.
    LoadLimitations(m_record->displayOutputs.sd.statusLevel[0], m_buffer);
    for (int n = 0; n < kLimitationLines; ++n) {
        m_limitations[n].DrawLine(m_buffer[n]);
    }
}

void DisplayStatus::UpdateProcedures()
{
    ClearBuffer();
    LoadProcedures(m_record->displayOutputs.sd.statusLevel[1], m_inopShown, m_buffer);
    for (int n = 0; n < kProcedureLines; ++n) {
        m_procedures[n].DrawLine(m_buffer[n]);
    }
}

void DisplayStatus::UpdateInfo()
{
    ClearBuffer();
    LoadInformation(m_record->displayOutputs.sd.statusLevel[2], m_buffer);
    for (int n = 0; n < kInformationLines; ++n) {
        m_information[n].DrawLine(m_buffer[n]);
    }
}
