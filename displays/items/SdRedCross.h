#pragma once
// A red box crossed by its two centre lines, drawn over a failed element.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "platform/gdi/GdiTypes.h"

class SdRedCross : public BaseDisplayItem
{
public:
    SdRedCross() = default;
    ~SdRedCross() = default;

    void OnPlaced() override;
    void Draw() override;

    DisplayLine GetVertical() const { return m_vertical; }
    DisplayLine GetHorizontal() const { return m_horizontal; }

private:
    DisplayLine m_vertical;
    DisplayLine m_horizontal;
    gdi::Rect m_rect;
};
