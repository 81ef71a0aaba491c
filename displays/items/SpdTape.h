#pragma once
// The airspeed tape of the PFD: a vertical scale scrolling with the
// calibrated airspeed under a yellow reference line, with the overspeed and
// low-speed bands, the speed target or target range, the speed trend arrow,
// the characteristic-speed markers and the Mach read-out. All data come from
// the side's PFD output block; speeds there are in m/s.
#include "cockpit/DisplayItemRegistry.h"

struct PfdOutputBlock;

class SpdTape : public SpeedTapeItem
{
public:
    SpdTape();
    ~SpdTape();

    void OnPlaced() override;
    void DrawGraduations(bool major) override;
    void DrawMinorTicks() override;

    void Update(const PfdOutputBlock* block) override;

    double GetSymbolTimer() const { return m_timer; }
    double GetShownSpeedKnots() const { return m_v; }
    // y of a speed in knots, or kAbove/kBelow outside the window.
    static constexpr int kAbove = -100000;
    static constexpr int kBelow = 100000;
    int PositionOf(double knots) const;
    // The target read-out of the last frame (empty when the target was a symbol).
    const char* GetTargetReadOut() const { return m_targetText; }

private:
    void ReadBlock(const PfdOutputBlock& block);
    void DrawOverspeedBand();
    void DrawLowSpeedBands();
    void DrawStripes(int x, int width, int top, int bottom, gdi::ColorRef first);
    void DrawMarkers();
    void DrawMarker(double mps, int symbol, const char* text, int xOffset, gdi::ColorRef colour);
    void DrawTarget();
    void DrawTargetRange();
    void DrawTrendArrow();
    void DrawMach();
    bool InsideWindow(double knots) const { return knots > m_v - 40.0 && knots < m_v + 40.0; }

    bool m_firstUpdate = true;
    double m_timer = 0.0;

    // Copies of the block.
    double m_airspeedMps = 0.0;
    int m_airspeedStatus = 0;
    double m_trendMps = 0.0;
    int m_trendStatus = 0;
    double m_mach = 0.0;
    int m_machStatus = 0;
    double m_overspeedKt = 0.0;
    int m_overspeedStatus = 0;
    double m_lowSpeedKt[3] = {};
    bool m_threeLimit = false;
    bool m_lowSpeedShown = false;
    bool m_groundPhase = false;
    int m_rangeLower = 0;
    int m_rangeUpper = 0;
    bool m_rangeShown = false;
    int m_machTarget = 0;
    int m_speedTarget = 0;
    bool m_targetManaged = false;

    double m_takeOffMps[2] = {};
    double m_flightMps[4] = {};
    double m_overspeedPlus6Mps = 0.0;

    double m_v = 0.0; // shown speed, knots

    // Geometry.
    int m_targetLength = 0, m_targetHalf = 0;
    int m_trendHalf = 0, m_trendHeight = 0;
    int m_equalsHalf = 0, m_equalsGap = 0;
    int m_referenceLength = 0, m_referenceHalf = 0;
    int m_tickFrom = 0, m_tickTo = 0;
    gdi::Point m_offScale;
    int m_stripe = 2;
    int m_bandWide = 2, m_bandMiddle = 2, m_bandNarrow = 2;
    int m_textHeight = 0;
    int m_halfTextHeight = 0;
    gdi::Point m_targetPoint;
    gdi::Point m_machPoint;
    gdi::Point m_topCentre, m_bottomCentre;
    char m_text[20] = {};
    char m_targetText[20] = {};
};
