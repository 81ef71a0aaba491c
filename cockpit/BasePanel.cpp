// The cockpit panel base.
#include "cockpit/BasePanel.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-006 BasePanel.cpp $Revision: 1.3 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-006 BasePanel.h $Revision: 1.2 $";
} // namespace

// Shared by all panels and not owned: nothing here deletes the record.
GenericSimSharedMemory* BasePanel::s_record = nullptr;

BasePanel::BasePanel()
{
    BoundedCopy(m_sourceRevision, "Not Set Up", kRevisionSize);
    BoundedCopy(m_headerRevision, "Not Set Up", kRevisionSize);
    s_record = nullptr;
}

// Unlike the default constructor, this one leaves the shared record pointer alone, so building a
// panel does not disconnect the others. A null revision becomes an empty string.
BasePanel::BasePanel(const char* sourceRevision, const char* headerRevision)
{
    BoundedCopy(m_sourceRevision, sourceRevision ? sourceRevision : "", kRevisionSize);
    BoundedCopy(m_headerRevision, headerRevision ? headerRevision : "", kRevisionSize);
}

BasePanel::~BasePanel() = default;

void BasePanel::SetSharedRecord(GenericSimSharedMemory* record)
{
    s_record = record;
}

void BasePanel::SetScale(double scale)
{
    // Held between 0.1 and 5.0: 0 gives 0.1 and 8 gives 5.0.
    m_scale = Clamp(0.1, scale, 5.0);
}

void BasePanel::RegisterVersion()
{
    AddRevision(m_sourceRevision);
    AddRevision(m_headerRevision);
    // The flag is shared by all panels, so the base's own strings are added once, while each call
    // adds the panel's strings.
    static bool baseRegistered = false;
    if (!baseRegistered) {
        baseRegistered = true;
        AddRevision(kSourceRevision);
        AddRevision(kHeaderRevision);
    }
}

bool BasePanel::PlaceAt(const char* where, int originX, int originY)
{
    // Checked before the origin is stored, so a failed call keeps the old origin.
    if (s_record == nullptr) {
        char text[256];
        BoundedFormat(text, sizeof text, "%s --> SharedMemory ptr not set", where);
        SetErrorText(text);
        return false;
    }
    m_originX = originX;
    m_originY = originY;
    return true;
}
