#pragma once
// One centre label between the two engines' values of the SD ENGINE and
// CRUISE pages: a name over its units, or a single text, with optional white
// dashes out to both edges of the item.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"

#include <cstdint>

class CenterDash : public BaseDisplayItem
{
public:
    static constexpr int kTextSize = 10;

    CenterDash();
    ~CenterDash();

    // Each text keeps at most 9 characters.
    void SetLabels(const char* name, const char* units);
    void SetColours(int nameColour, int unitsColour);
    // One text at 30 % of the height, with the dashes shown.
    void SetSingleLabel(const char* text);
    void HideDashes() { m_dashesShown = 0; }
    // The A320 E/WD-style dashes that slope down outward.
    void ExtendDashes();

    void Draw() override;
    void OnPlaced() override;

    const char* GetName() const { return m_name; }
    const char* GetUnits() const { return m_units; }
    bool AreDashesShown() const { return m_dashesShown != 0; }
    const DisplayLine& GetDash(int i) const { return m_dash[i]; }
    gdi::Point GetNameAnchor() const { return m_nameAnchor; }
    gdi::Point GetUnitsAnchor() const { return m_unitsAnchor; }
    gdi::Point GetSingleAnchor() const { return m_singleAnchor; }

private:
    char m_name[kTextSize] = "NOT SET";
    char m_units[kTextSize] = "UNKNOWN";
    gdi::ColorRef m_nameColour;
    gdi::ColorRef m_unitsColour;
    std::uint8_t m_singleLabel = 0;
    std::uint8_t m_dashesShown = 1;
    gdi::Point m_nameAnchor;
    gdi::Point m_unitsAnchor;
    gdi::Point m_singleAnchor;
    DisplayLine m_dash[2]; // left, right; the first point is the inner end
};
