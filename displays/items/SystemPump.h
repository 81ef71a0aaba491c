#pragma once
// The square pump (or valve) symbol of the system-display pages: a box with
// an inner stroke whose direction and length show the state, green when the
// state is normal and amber otherwise; the "LO" state shows the amber box
// with "LO" in it.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"

class SystemPump : public BaseDisplayItem
{
public:
    static constexpr int kLowCode = 11;

    SystemPump();
    ~SystemPump() = default;

    void OnPlaced() override;
    // Box and stroke with the normal pen instead of the wide one.
    void UseNormalPen();
    // 1 full vertical, 2 short vertical, 3 full horizontal, 4 short
    // horizontal, 6 to 10 diagonal, all green; 11 "LO"; any other code the
    // amber short horizontal stroke.
    void Draw(int code);

    int GetBoxPen() const { return m_boxPen; }
    int GetLinePen() const { return m_linePen; }

private:
    DisplayLine m_fullVertical;
    DisplayLine m_fullHorizontal;
    DisplayLine m_shortVertical;
    DisplayLine m_shortHorizontal;
    DisplayLine m_diagonal;
    int m_boxPen = 1;
    int m_linePen = 1;
};
