#pragma once
// The engine section of the A320 E/WD: one column per engine (EPR or N1
// gauge, the secondary N1 gauge of the EPR-rated engines, EGT dial, N2 value)
// with the centre labels, "IDLE" and "ALPHA FLOOR". The layout follows the
// engine type of the block: the CFM-56B (5) is N1-rated, the PW6100 (6) shows
// its N2 with a label, the V2500 (4) and every other type show EPR and the
// lever-based IDLE.
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayItemRegistry.h"
#include "displays/items/DisplayEpr.h"
#include "displays/items/DisplayEprFf.h"
#include "displays/items/DisplayFf.h"
#include "displays/items/DisplayN1Data.h"
#include "displays/items/DisplayN2.h"
#include "displays/items/DisplayN3.h"
#include "displays/items/EgtDial.h"
#include "displays/items/EwdCenter.h"

#include <cstdint>

class A320EngDisplay : public BaseDisplayHead, public A320EngineSectionItem
{
public:
    static constexpr int kV2500 = 4;
    static constexpr int kCfm56B = 5;
    static constexpr int kPw6100 = 6;
    // Frames during which IDLE flashes once its condition holds.
    static constexpr int kIdleFlashFrames = 600;

    A320EngDisplay();
    ~A320EngDisplay() override;
    A320EngDisplay(const A320EngDisplay&) = delete;
    A320EngDisplay& operator=(const A320EngDisplay&) = delete;

    void RegisterRevisions();
    void Initialise(const DisplayInit& init) override;
    // One frame from the E/WD block; nothing before Initialise. The context is not read.
    void Draw(const EwdOutputBlock* block, gdi::DeviceContext* unused) override;

    bool IsInitialised() const { return m_initialised; }
    std::uint8_t GetSecondaryLayout() const { return m_secondaryLayout; }
    int GetIdleDeadline() const { return m_idleDeadline; }
    gdi::Point GetIdlePoint() const { return m_idlePoint; }
    gdi::Point GetAlphaFloorPoint() const { return m_alphaFloorPoint; }
    const DisplayN1Data& GetN1Gauge(int set, int e) const { return set == 0 ? m_n1A[e] : m_n1B[e]; }
    const EgtDial& GetEgtDial(int set, int e) const { return set == 0 ? m_egtA[e] : m_egtB[e]; }
    const DisplayEpr& GetEprGauge(int e) const { return m_epr[e]; }
    const DisplayN2& GetN2Value(int e) const { return m_n2[e]; }
    const DisplayN3& GetLabelledN2Value(int e) const { return m_n3B[e]; }
    const EwdCenter& GetCentre(int k) const { return m_centre[k]; }

private:
    void PlaceN1Gauges(const DisplayInit& init);
    void PlaceCentre(const DisplayInit& init);
    void PlaceEgtDials(const DisplayInit& init);
    void PlaceN2Values(const DisplayInit& init);
    void PlaceEprGauges(const DisplayInit& init);
    void PlaceN3Values(const DisplayInit& init);
    // Never run: the EPR engines' fuel-flow values are not shown.
    void PlaceEprFuelFlows(const DisplayInit& init);

    void DrawEprGauges(const EwdOutputBlock& block);
    void DrawN1Gauges(const EwdOutputBlock& block, bool availAllowed);
    void DrawEgtDials(const EwdOutputBlock& block);
    void DrawN2Values(const EwdOutputBlock& block);
    // "ALPHA FLOOR", or else "IDLE" when its condition holds.
    void DrawIdleOrAlphaFloor(const EwdOutputBlock& block, bool idle);
    static bool IdleByN1(const EwdOutputBlock& block, double threshold);
    static bool IdleByLever(const EwdOutputBlock& block);
    void DrawText(gdi::Point at, const char* text, gdi::ColorRef colour);

    EwdCenter m_centre[2]; // 0 the A320 layout, 1 the A330 layout
    DisplayN1Data m_n1A[2];
    DisplayN1Data m_n1B[2];
    EgtDial m_egtA[2];
    EgtDial m_egtB[2];
    DisplayN2 m_n2[2];
    DisplayFf m_ff[2];
    DisplayEpr m_epr[2];
    DisplayN3 m_n3A[2];
    DisplayN3 m_n3B[2];
    DisplayEprFf m_eprFf[2];

    double m_engineColumn[2] = {12.0, 48.0};
    double m_centreColumn = 30.0;
    gdi::Point m_idlePoint;
    gdi::Point m_alphaFloorPoint;
    std::uint8_t m_secondaryLayout = 0;
    int m_idleDeadline = 0;
    bool m_initialised = false;
};
