#pragma once
// The STATUS page of the system display (page code 19): the inoperative
// systems in amber under "INOP SYS" right of a vertical line, and on the left
// three areas of canned lines, limitations, procedures and information, each
// showing the set that its code in the page data selects.
#include "cockpit/DisplayEcamLine.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/EcamLineRecord.h"
#include "cockpit/SdTitle.h"
#include "displays/items/SystemLine.h"
#include "platform/gdi/GdiTypes.h"

#include <algorithm>
#include <cstddef>

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdStatusPageData;

class DisplayStatus : public SdPage
{
public:
    static constexpr int kInopLines = 17;
    static constexpr int kLimitationLines = 5;
    static constexpr int kProcedureLines = 11;
    static constexpr int kInformationLines = 4;
    static constexpr int kBufferRecords = kLimitationLines + kProcedureLines + kInformationLines;

    static const char* const kClassRevision;
    static const char* const kInitRevision;
    static const char* const kUpdateRevision;

    DisplayStatus() = default;
    ~DisplayStatus() override = default;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // The set of a code copied into the first records of the buffer (5, 11
    // or 4 of them); false, and nothing copied, for a code without a set.
    // Procedures set 1 is loaded only while no system line is shown.
    static bool LoadLimitations(int code, EcamLineRecord* buffer);
    static bool LoadProcedures(int code, bool inopShown, EcamLineRecord* buffer);
    static bool LoadInformation(int code, EcamLineRecord* buffer);
    // The set of the code in a table of sets that begins at firstCode: false
    // for a code outside the table or without a set.
    template <std::size_t Count>
    static bool CopyLineSet(const EcamLineRecord* const (&sets)[Count], int firstCode, int code, int lines,
                            EcamLineRecord* buffer)
    {
        if (code < firstCode || code >= firstCode + static_cast<int>(Count) ||
            sets[code - firstCode] == nullptr) {
            return false;
        }
        std::copy(sets[code - firstCode], sets[code - firstCode] + lines, buffer);
        return true;
    }

    bool IsInopShown() const { return m_inopShown; }
    gdi::Point GetInopLinePoint(int i) const { return m_inopPoint[i]; }
    gdi::Point GetHeadingPoint() const { return m_headingPoint; }
    const DisplayLine& GetHeadingUnderline() const { return m_headingUnderline; }
    const DisplayEcamLine& GetLimitationLine(int n) const { return m_limitations[n]; }
    const DisplayEcamLine& GetProcedureLine(int n) const { return m_procedures[n]; }
    const DisplayEcamLine& GetInformationLine(int n) const { return m_information[n]; }

private:
    void DrawInopList();
    void UpdateLimitations();
    void UpdateProcedures();
    void UpdateInfo();
    void ClearBuffer();

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdStatusPageData* m_data = nullptr;
    bool m_inopShown = false;

    SdTitle m_title;
    SystemLine m_separator;
    gdi::Point m_inopPoint[kInopLines];
    gdi::Point m_headingPoint;
    DisplayLine m_headingUnderline;
    EcamLineRecord m_buffer[kBufferRecords];
    DisplayEcamLine m_limitations[kLimitationLines];
    DisplayEcamLine m_procedures[kProcedureLines];
    DisplayEcamLine m_information[kInformationLines];
};
