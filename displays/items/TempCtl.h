#pragma once
// The zone element of the COND pages: the zone's duct temperature in digits,
// a small dial whose needle with an arrowhead shows the trim air valve
// between its cold and hot ends, optional "C" and "H" labels, and the duct
// line from the dial down to the page's hot-air line.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "displays/items/DisplayDial.h"
#include "displays/items/DisplaySdValue.h"

#include <cstdint>

class TempCtl : public BaseDisplayItem
{
public:
    TempCtl();
    ~TempCtl();

    // The pages choose these once, before the first frame.
    void HideValue() { m_showValue = 0; }
    void ShowHotLabel() { m_hotLabel = 1; }
    void ShowColdLabel() { m_coldLabel = 1; }

    void OnPlaced() override;
    // Temperature in degrees, trim valve 0 (cold) to 100 (hot).
    void Draw(float temperature, float trimValve, int ductColour);
    using BaseDisplayItem::Draw;

    const DisplayDial& GetDial() const { return m_dial; }
    const DisplaySdValue& GetValue() const { return m_value; }
    gdi::Point GetColdPos() const { return m_coldPos; }
    gdi::Point GetHotPos() const { return m_hotPos; }
    DisplayLine GetDuct() const
    {
        return {m_dialCentre.x, m_dialCentre.y, m_bottomCentre.x, m_bottomCentre.y};
    }
    const DisplayLine& GetStub() const { return m_stubTop; }

private:
    DisplaySdValue m_value;
    std::uint8_t m_showValue = 1;
    std::uint8_t m_coldLabel = 0;
    std::uint8_t m_hotLabel = 0;
    gdi::Point m_coldPos;
    gdi::Point m_hotPos;
    DisplayDial m_dial;
    gdi::Point m_dialCentre;
    gdi::Point m_bottomCentre;
    DisplayLine m_stubTop;
};
