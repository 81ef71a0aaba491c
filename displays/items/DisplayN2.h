#pragma once
// The N2 value of one engine, on a grey background while the engine is at or
// below 36 % (58.4 % in the A320 drawing).
#include "cockpit/BaseDisplayItem.h"

class DisplayN2 : public BaseDisplayItem
{
public:
    DisplayN2();
    ~DisplayN2();

    void OnPlaced() override;
    // Nothing below 2 % or for an invalid value.
    void Draw(float value, int status);
    // "XX" for an invalid value, nothing for status 4.
    void DrawA320(float value, int status);

    // A spool speed at the point with its small tenths digit, over the box
    // filled grey when asked (shared with the labelled N3 value).
    static void DrawSpoolValue(BaseDisplay& surface, gdi::Point point, const gdi::Rect& box, float value,
                               int status, bool onGrey);

    gdi::Point GetValuePoint() const { return m_valuePoint; }
    gdi::Rect GetBackgroundBox() const { return m_backgroundBox; }

private:
    gdi::Point m_valuePoint;
    gdi::Rect m_backgroundBox;
};
