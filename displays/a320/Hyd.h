#pragma once
// The A320 HYD page of the system display: the GREEN, BLUE and YELLOW system lines with their
// pressures in PSI, the PTU between GREEN and YELLOW, the BLUE and YELLOW electric pumps with
// their overheat warnings, the RAT, the pump-output triangles and the engine numbers, from the
// A320 HYD page data.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/HydSysLine.h"
#include "displays/items/SdPtu.h"
#include "displays/items/SdText.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdA320HydPageData;

class Hyd : public SdPage
{
public:
    static constexpr int kSystemCount = 3; // GREEN, BLUE, YELLOW

    enum Texts
    {
        BlueElec,
        YellowElec,
        BlueOvht,
        YellowOvht,
        Rat,
        Spare,
        kTextCount
    };

    Hyd();
    ~Hyd() override = default;
    Hyd(const Hyd&) = delete;
    Hyd& operator=(const Hyd&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // The pressure shown for a pressure in bar: PSI rounded to tens, below 20 shown as 0.
    double ShownPressure(float bar) const;

    // Geometry of the placement, for the tests.
    gdi::Point GetLabelPoint(int system) const { return m_labelPoints[system]; }
    DisplaySdValue& GetPressure(int system) { return m_pressures[system]; }
    SdText& GetText(int text) { return m_texts[text]; }
    SdText& GetEngineLabel(int engine) { return m_engineLabels[engine]; }
    SystemTriangle& GetOutputTriangle(int system) { return m_outputTriangles[system]; }
    SystemTriangle& GetYellowPumpTriangle() { return m_yellowPumpTriangle; }
    SystemTriangle& GetRatTriangle() { return m_ratTriangle; }
    SdPtu& GetPtu() { return m_ptu; }

private:
    void DrawCentred(SdText& text, const char* string, gdi::ColorRef colour);
    void DrawName(int system, const char* name, bool pressurised);
    void DrawElecPump(SdText& elec, SdText& ovht, bool overheat);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdA320HydPageData* m_data = nullptr;
    gdi::Point m_labelPoints[kSystemCount];

    SdTitle m_title;
    HydSysLine m_lines[kSystemCount];
    DisplaySdValue m_pressures[kSystemCount];
    SdText m_unitsLabels[2];
    SdText m_engineLabels[2];
    SdText m_texts[kTextCount];
    SystemTriangle m_yellowPumpTriangle;
    SystemTriangle m_ratTriangle;
    SystemTriangle m_outputTriangles[kSystemCount];
    SdPtu m_ptu;
    float m_psiPerBar = 14.503995895385742f;
};
