#pragma once
// The APU page of the system display (page code 13): the APU generator box
// with its output triangle, the APU bleed, the N1 and EGT dials with their
// labels, the AVAIL message and three advisories under a bracket across the
// page. The A320 flag, set once by the unit for the A320 types, selects the
// A320 forms of the dials and of the bleed.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "cockpit/TextBox.h"
#include "displays/items/A320ApuEgt.h"
#include "displays/items/ApuBleed.h"
#include "displays/items/ApuEgt.h"
#include "displays/items/ApuN1.h"
#include "displays/items/Generator.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemTriangle.h"

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdApuPageData;

class DisplayApu : public SdPage
{
public:
    static constexpr int kSeparatorLines = 3;
    static constexpr double kSeparatorHeight = 35.0; // percent

    static const char* const kClassRevision;
    static const char* const kInitRevision;
    static const char* const kUpdateRevision;
    static const char* const kHeaderRevision;

    DisplayApu() = default;
    ~DisplayApu() override = default;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;
    // Sets the A320 flag; nothing clears it.
    void SetA320() override { m_a320 = true; }

    bool IsA320() const { return m_a320; }
    const Generator& GetGeneratorBox() const { return m_generator; }
    const SystemTriangle& GetGeneratorTriangle() const { return m_generatorTriangle; }
    const TextBox& GetN1Label() const { return m_n1Label; }
    const TextBox& GetAvail() const { return m_avail; }
    const TextBox& GetFuelLowPressure() const { return m_fuelLowPressure; }
    const ApuN1& GetN1Gauge() const { return m_n1; }
    const ApuEgt& GetEgtGauge() const { return m_egt; }
    const ApuBleed& GetBleed() const { return m_bleed; }

private:
    void DrawGenerator();
    void DrawMessages();

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdApuPageData* m_data = nullptr;
    bool m_a320 = false;
    double m_separatorHeight = 0.0;

    SdTitle m_title;
    ApuN1 m_n1;
    ApuEgt m_egt;
    A320ApuEgt m_a320Egt;
    ApuBleed m_bleed;
    Generator m_generator;
    SystemLine m_separator[kSeparatorLines];
    TextBox m_n1Label;
    TextBox m_percentLabel;
    TextBox m_egtLabel;
    TextBox m_degreeLabel;
    TextBox m_fuelLowPressure;
    TextBox m_lowOilLevel;
    TextBox m_flapOpen;
    TextBox m_avail;
    SystemTriangle m_generatorTriangle;
};
