#pragma once
// The row of spoiler panels across the wings of the F/CTL and WHEEL pages:
// each panel a short base line with a triangle, an arrow or its number above
// it by the panel's state code, the panels along a shallow inverted V, the
// outer ones lowest.
#include "cockpit/BaseDisplayItem.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

#include <span>

class BaseDisplay;

// One panel: its base line from (x, y) rightwards, its symbol area above.
class DisplaySpoiler
{
public:
    DisplaySpoiler() = default;

    void Place();
    // Plain: 0 green triangle, 2 amber number, 3 amber triangle. Numbered:
    // 0 green arrow up, 2 amber label, 3 amber triangle.
    void Draw(int code, bool numbered, int label);

    BaseDisplay* surface = nullptr;
    int number = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int lineWidth = 1;
    double scale = 0.0;
    int centreX = 0;
    int top = 0;
    int arrowLength = 0;
    int arrowHalfWidth = 0;
    int numberSize = 0;
    SystemTriangle triangle;

private:
    void DrawNumber(int n);
};

class DisplaySpoilers
{
public:
    static constexpr int kMaxPanels = 20;
    static constexpr int kDefaultPanels = 12;

    DisplaySpoilers() = default;

    // 2 to 20 panels; before placement.
    void SetCount(int n);
    void ShowNumbers() { m_numbered = true; }
    void Place(BaseDisplay* surface, const gdi::Rect& rect, double scale);
    // Panel i with codes[i]; panels without a code are not drawn.
    void Draw(std::span<const int> codes);

    int GetCount() const { return m_count; }
    bool IsNumbered() const { return m_numbered; }
    int GetHalf() const { return m_half; }
    int GetStepX() const { return m_stepX; }
    int GetPanelHeight() const { return m_panelHeight; }
    int GetStepY() const { return m_stepY; }
    int GetLineWidth() const { return m_lineWidth; }
    const DisplaySpoiler& GetPanel(int i) const { return m_panels[i]; }
    // The label of panel i in the numbered variant.
    static int NumberedLabel(int i) { return (i > 4 ? i - 5 : 4 - i) + 1; }

private:
    BaseDisplay* m_surface = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    double m_scale = 0.0;
    int m_count = kDefaultPanels;
    bool m_numbered = false;
    DisplaySpoiler m_panels[kMaxPanels];
    int m_half = 0;
    int m_stepX = 0;
    int m_panelHeight = 0;
    int m_stepY = 0;
    int m_lineWidth = 1;
};

class Spoilers : public BaseDisplayItem
{
public:
    Spoilers();
    ~Spoilers() = default;

    void SetCount(int n) { m_spoilers.SetCount(n); }
    void ShowNumbers() { m_spoilers.ShowNumbers(); }
    void OnPlaced() override;
    // One state code per panel, left to right.
    void Draw(std::span<const int> codes) { m_spoilers.Draw(codes); }
    void DrawValues(std::span<const int> codes) { m_spoilers.Draw(codes); }

    const DisplaySpoilers& GetSpoilers() const { return m_spoilers; }

private:
    DisplaySpoilers m_spoilers;
};
