#pragma once
// The HYD page of the system display: the GREEN, BLUE and YELLOW system lines and the second
// GREEN line with the RAT, the system pressures in PSI, the system names, the pump-output
// triangles and the engine numbers, from the HYD page data.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/HydSysLine.h"
#include "displays/items/SdText.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdHydPageData;

class DisplayHydraulics : public SdPage
{
public:
    static constexpr int kLineCount = 4;
    static constexpr int kSystemCount = 3;
    // bar to PSI, single precision.
    static constexpr float kPsiPerBar = 14.503995895385742f;

    DisplayHydraulics();
    ~DisplayHydraulics() override = default;
    DisplayHydraulics(const DisplayHydraulics&) = delete;
    DisplayHydraulics& operator=(const DisplayHydraulics&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // The pressure shown for a pressure in bar: PSI rounded to the nearest 10.
    static double ShownPressure(float bar);

    // Geometry of the placement, for the tests.
    gdi::Point GetLabelPoint(int line) const { return m_labelPoints[line]; }
    DisplaySdValue& GetPressure(int system) { return m_pressures[system]; }
    SystemTriangle& GetTriangle(int system) { return m_triangles[system]; }
    SdText& GetEngineLabel(int engine) { return m_engineLabels[engine]; }
    SdText& GetUnitsLabel() { return m_units; }

private:
    void DrawName(int line, const char* name, bool pressurised);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdHydPageData* m_data = nullptr;
    double m_scale = 0.0;
    gdi::Point m_labelPoints[kLineCount];

    SdTitle m_title;
    HydSysLine m_lines[kLineCount];
    DisplaySdValue m_pressures[kSystemCount];
    SdText m_units;
    SystemTriangle m_triangles[kSystemCount];
    SdText m_engineLabels[2];
};
