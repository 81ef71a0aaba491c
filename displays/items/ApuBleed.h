#pragma once
// The APU bleed of the APU page: the bleed valve between the arrow of the
// duct above it and the pressure box below it, joined by green ducts.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayValve.h"
#include "displays/items/SystemBox.h"
#include "displays/items/SystemTriangle.h"

class ApuBleed : public BaseDisplayItem
{
public:
    // Pascals to pounds per square inch.
    static constexpr double kPsiPerPascal = 1.45039958e-4;

    ApuBleed();
    ~ApuBleed() = default;

    void OnPlaced() override;
    // Pressure in pascals; the status is not read.
    void Draw(bool valveOpen, float pressure, int status);
    // Status 1 shows an amber "XX" in the box in place of the pressure.
    void DrawA320(bool valveOpen, float pressure, int status);

    const SystemBox& GetBox() const { return m_box; }
    const DisplayValve& GetValve() const { return m_valve; }
    const SystemTriangle& GetArrow() const { return m_arrow; }

private:
    void DrawArrowAndDucts();
    void DrawPressure(float pressure);

    DisplayValve m_valve;
    SystemBox m_box;
    SystemTriangle m_arrow;
    double m_boxWidth = 0.0;
};
