#pragma once
// The cabin altitude gauge of the CAB PRESS page: a dial from 0 to 10000 ft
// with a red band at its top end, the altitude in digits and its texts.
#include "cockpit/BaseDisplayItem.h"
#include "displays/items/DisplayDial.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdText.h"

class SdCAbAlt : public BaseDisplayItem
{
public:
    SdCAbAlt();
    ~SdCAbAlt();

    void OnPlaced() override;
    // Cabin altitude in metres.
    void Draw(float altitude, int status);
    using BaseDisplayItem::Draw;

    // Arc and needle colours of a status.
    static void StatusColours(int status, gdi::ColorRef& arc, gdi::ColorRef& needle);

    const DisplayDial& GetDial() const { return m_dial; }
    const DisplaySdValue& GetValue() const { return m_value; }

private:
    DisplayDial m_dial;
    DisplaySdValue m_value;
    SdText m_lowLabel;
    SdText m_highLabel;
    SdText m_title;
    SdText m_unitsLabel;
};
