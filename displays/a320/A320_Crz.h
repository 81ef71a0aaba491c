#pragma once
// The A320 CRUISE system-display page: the A320 ENGINE page's members, of
// which it draws the vibration block, with fuel used and oil quantity above
// "AIR", and below it the cabin of an A330 CRUISE page laid out for the A320
// (rate indicator, delta-P, landing elevation, three zone temperatures) with
// the page's own cabin V/S and altitude values, and a white divider.
#include "cockpit/SdTitle.h"
#include "displays/a320/CA320SdEng.h"
#include "displays/ecam/DisplayCruise.h"
#include "displays/items/CenterDash.h"
#include "displays/items/DisplayFuelUsed.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdRedCross.h"
#include "displays/items/SdText.h"
#include "platform/gdi/GdiTypes.h"

struct SdA320CruisePageData;

class A320_Crz : public CA320SdEng
{
public:
    static constexpr int kEngines = 2;

    A320_Crz();
    ~A320_Crz() override;
    A320_Crz(const A320_Crz&) = delete;
    A320_Crz& operator=(const A320_Crz&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    DisplayCruise& GetCruisePart() { return m_cruise; }
    gdi::Point GetDividerEnd(int i) const { return m_divider[i]; }
    const SdText& GetCabinText(int i) const { return *m_cabinTexts[i]; }

private:
    void PlaceCabin(const DisplayInit& init);
    void DrawCabin(const SdA320CruisePageData& data);

    DisplayCruise m_cruise;
    BaseDisplay* m_a320Surface = nullptr;
    GenericSimSharedMemory* m_a320Record = nullptr;
    const SdA320CruisePageData* m_a320Data = nullptr;
    SdTitle m_airTitle;
    SdTitle m_engineTitle;
    DisplayFuelUsed m_fuelUsed[kEngines];
    DisplaySdValue m_oilQuantity[kEngines];
    CenterDash m_engineLabels[2]; // "F.USED"/"KG", "OIL"/"QT"
    gdi::Point m_divider[2];
    SdText m_cabinVsLabel;
    DisplaySdValue m_cabinVsValue;
    SdText m_cabinVsUnits;
    SdText m_cabinAltLabel;
    DisplaySdValue m_cabinAltValue;
    SdText m_cabinAltUnits;
    SdRedCross m_dividerItem; // placed for the divider's end points, never drawn
    const SdText* const m_cabinTexts[4] = {&m_cabinVsLabel, &m_cabinVsUnits, &m_cabinAltLabel,
                                           &m_cabinAltUnits};
};
