#pragma once
// One digital window of a drawn panel (the FCU speed, heading, altitude and
// vertical-speed windows, the EFIS baro window): a row of up to 49 character
// cells at the glyph pitch, showing a text one character per cell.
#include "cockpit/PanelDisplayDesc.h"
#include "core/KW_ErrorReport.h"

#include <memory>

class CDisplaySegment;
namespace gdi {
class DeviceContext;
}

class CPanelDisplay : public KW_ErrorReport
{
public:
    static constexpr int kMaxCells = 49;

    CPanelDisplay();
    ~CPanelDisplay();
    CPanelDisplay(const CPanelDisplay&) = delete;
    CPanelDisplay& operator=(const CPanelDisplay&) = delete;

    bool Initialise(const PanelDisplayDesc& desc);
    void SetDisplay(const char* text, gdi::DeviceContext* dc);

    int GetCount() const { return m_count; }
    bool IsInitialised() const { return m_initialised; }
    const CDisplaySegment* GetCell(int i) const;

    static void RegisterVersion();

private:
    double m_scale = 1.0;
    int m_count = 0;
    bool m_initialised = false;
    std::unique_ptr<CDisplaySegment> m_cells[kMaxCells + 1];
};
