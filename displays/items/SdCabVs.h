#pragma once
// The cabin vertical speed gauge of the CAB PRESS and CRUISE pages: a dial
// over the left half from -2000 ft/min at the bottom through 0 pointing left
// to +2000 at the top, the rate in digits and its texts.
#include "cockpit/BaseDisplayItem.h"
#include "displays/items/DisplayDial.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdText.h"

#include <cstdint>

class SdCabVs : public BaseDisplayItem
{
public:
    SdCabVs();
    ~SdCabVs();

    void OnPlaced() override;
    // Cabin vertical speed in metres per second.
    void Draw(float verticalSpeed, int status);
    using BaseDisplayItem::Draw;
    // From now on "V/S" and "FT/MN" are not drawn.
    void HideLabels() { m_labelsHidden = 1; }

    const DisplayDial& GetDial() const { return m_dial; }
    const DisplaySdValue& GetValue() const { return m_value; }

private:
    DisplayDial m_dial;
    DisplaySdValue m_value;
    SdText m_upperLabel;
    SdText m_lowerLabel;
    SdText m_title;
    SdText m_unitsLabel;
    std::uint8_t m_labelsHidden = 0;
};
