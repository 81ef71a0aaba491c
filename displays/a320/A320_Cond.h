#pragma once
// The A320 COND system-display page: the A330 COND page with its layout
// constants moved, drawing the A320 airframe outline with three cabin zones,
// the hot-air valve and its manifold, the two cabin fans, the conditioning mode
// text, the temperature unit and the forward cargo compartment with its duct,
// valves and temperatures.
#include "displays/ecam/DisplayCond.h"

struct SdA320CondPageData;

// A cargo compartment of the page: its duct temperature item, the duct lines,
// its two valves, its texts and the points of its values.
struct A320CondCargoSection
{
    TempCtl zone;
    SystemLine vertical;
    SystemLine horizontal;
    DisplayValve valveA;
    DisplayValve valveB;
    SdText text;
    SdText label;
    gdi::Rect box;
    gdi::Point value2;
    gdi::Point value1;
};

class A320_Cond : public DisplayCond
{
public:
    A320_Cond();
    ~A320_Cond() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // Zone item 2z with the A320 zone z (0 to 2) and the hot-air colour.
    void DrawZone(int zone) override;

    const SdText& GetModeText() const { return m_modeText; }
    gdi::Point GetTempAnchor() const { return m_tempAnchor; }
    gdi::Point GetManifoldPoint() const { return m_manifold; }
    const A320CondCargoSection& GetForwardCargo() const { return m_fwdCargo; }
    const DisplayValve& GetHotAirValve() const { return m_hotAirValve; }
    const SystemLine& GetHotAirLine(int i) const { return i == 0 ? m_hotAirLineA : m_hotAirLineB; }
    const SdText& GetFanText(int i) const { return m_fanTexts[i]; }
    const SdText& GetHotAirText(int i) const { return m_hotAirTexts320[i]; }
    const TempCtl& GetZoneItem(int i) const { return m_zones[i]; }
    gdi::Rect GetZoneClear(int i) const { return m_zoneClear[i]; }

private:
    void PlaceForwardCargo();
    void DrawForwardCargo(const SdA320CondPageData& d);
    void DrawValue(gdi::Point at, float value, int status);

    BaseDisplay* m_a320Surface = nullptr;
    GenericSimSharedMemory* m_a320Record = nullptr;
    SystemLine m_hotAirLineA;
    DisplayValve m_hotAirValve;
    SdText m_modeText;
    SdText m_hotAirTexts320[2]; // "HOT", "AIR"
    SdText m_fanTexts[2];
    SystemLine m_hotAirLineB;
    gdi::Point m_tempAnchor;
    const SdA320CondPageData* m_a320Data = nullptr;
    std::uint8_t m_hotAir = 0;
    gdi::Point m_manifold;
    A320CondCargoSection m_aftCargo; // built, never placed or drawn
    A320CondCargoSection m_fwdCargo;
    gdi::ColorRef m_hotAirColour = 0;
};
