#pragma once
// The APU speed dial of the APU page: a scale from 0 to 100 % over the top of
// the dial with its red overspeed arc, the needle from the centre and the
// speed in digits. The A320 form draws the red arc as a band.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/Dial.h"
#include "displays/items/ApuDialScale.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class ApuN1 : public BaseDisplayItem
{
public:
    ApuN1();
    ~ApuN1() = default;

    void OnPlaced() override;
    // Speed in percent with its status.
    void Draw(float n, int status);
    // Keeps the A320 form from then on.
    void DrawA320(float n, int status);

    const Dial& GetDial() const { return m_dial; }
    const ApuDialScale& GetScale() const { return m_scale; }
    gdi::Point GetDigitsPoint() const { return m_digitsPos; }
    int GetRadius() const { return m_radius; }

private:
    void DrawAll();

    gdi::Rect m_rect;
    gdi::Point m_centre;
    int m_radius = 0;
    gdi::Point m_digitsPos;
    Dial m_dial;
    ApuDialScale m_scale;
    gdi::Point m_redStart;
    gdi::Point m_redEnd;
    double m_bandFirst = 0.0;
    double m_bandSecond = 0.0;
    std::uint8_t m_a320Style = 0;
    float m_n = 0.0f;
    int m_status = 0;
};
