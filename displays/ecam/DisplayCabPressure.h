#pragma once
// The CAB PRESS system-display page of the A330 family: the delta-P, cabin
// V/S and cabin altitude gauges, the pressurisation outline with its valves,
// the two outflow valves, the landing elevation with its AUTO/MAN mode and the
// two pack inlet markers. Its drawing is split into seven virtual parts and
// its placement into steps, which the A320 CAB PRESS page reuses.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdCAbAlt.h"
#include "displays/items/SdCabVs.h"
#include "displays/items/SdDeltaP.h"
#include "displays/items/SdOutFlow.h"
#include "displays/items/SdPressOutline.h"
#include "displays/items/SdText.h"
#include "displays/items/SystemTriangle.h"

struct GenericSimSharedMemory;
struct SdCabPressPageData;

// A pack inlet marker: its label and an arrow pointing up.
class CabPressPackMarker
{
public:
    CabPressPackMarker() { arrow.SetDirection(SystemTriangle::kOutlineUp); }
    ~CabPressPackMarker() = default;

    SdText label;
    SystemTriangle arrow;
};

class DisplayCabPressure : public SdPage
{
public:
    DisplayCabPressure();
    ~DisplayCabPressure() override;
    DisplayCabPressure(const DisplayCabPressure&) = delete;
    DisplayCabPressure& operator=(const DisplayCabPressure&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // The drawing parts, in the order Update runs them.
    virtual void DrawDeltaP(const SdCabPressPageData& data);
    virtual void DrawCabinVs(const SdCabPressPageData& data);
    virtual void DrawCabinAltitude(const SdCabPressPageData& data);
    virtual void DrawOutline(const SdCabPressPageData& data);
    virtual void DrawOutflowValves(const SdCabPressPageData& data);
    virtual void DrawLandingElevation(const SdCabPressPageData& data);
    virtual void DrawPacks(const SdCabPressPageData& data);

    const SdText& GetLandingElevationMode() const { return m_ldgMode; }

protected:
    static constexpr int kValves = 2;
    static constexpr int kPacks = 2;

    // The placement steps, each from the unit's initialisation record.
    void PlaceTitle(const DisplayInit& init);
    void PlaceDeltaP(const DisplayInit& init);
    void PlaceCabinVs(const DisplayInit& init);
    void PlaceCabinAltitude(const DisplayInit& init);
    void PlaceOutline(const DisplayInit& init);
    void PlaceOutflowValves(const DisplayInit& init);
    void PlaceLandingElevation(const DisplayInit& init);
    void PlacePacks(const DisplayInit& init);

    static void Place(BaseDisplayItem& item, const DisplayInit& init, double x, double y, double width,
                      double height);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdCabPressPageData* m_data = nullptr;
    // Set by every Update and handed to the drawing parts.
    const SdCabPressPageData* m_drawData = nullptr;

    SdOutFlow m_outflow[kValves]; // FWD, AFT
    SdPressOutline m_outline;
    SdCAbAlt m_cabinAltitude;
    SdCabVs m_cabinVs;
    SdDeltaP m_deltaP;
    SdText m_ldgLabel;
    SdText m_ldgMode;
    DisplaySdValue m_ldgValue;
    SdTitle m_title;
    CabPressPackMarker m_packs[kPacks];
};
