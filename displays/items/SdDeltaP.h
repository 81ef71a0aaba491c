#pragma once
// The cabin differential pressure gauge of the CAB PRESS page: a dial from 0
// to 10 PSI with an amber band from 9 to 10, the pressure in digits with a
// small tenths digit, and the delta-P title of a triangle and "P".
#include "cockpit/BaseDisplayItem.h"
#include "displays/items/DisplayDial.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdText.h"
#include "displays/items/SystemTriangle.h"

class SdDeltaP : public BaseDisplayItem
{
public:
    SdDeltaP();
    ~SdDeltaP();

    void OnPlaced() override;
    // Differential pressure in pascals.
    void Draw(float deltaP, int status);
    using BaseDisplayItem::Draw;

    const DisplayDial& GetDial() const { return m_dial; }
    const DisplaySdValue& GetValue() const { return m_value; }
    const SystemTriangle& GetDeltaSymbol() const { return m_deltaSymbol; }

private:
    DisplayDial m_dial;
    DisplaySdValue m_value;
    SdText m_lowLabel;
    SdText m_highLabel;
    SdText m_title;
    SdText m_unitsLabel;
    SystemTriangle m_deltaSymbol;
};
