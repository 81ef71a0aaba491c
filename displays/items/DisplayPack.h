#pragma once
// The air-conditioning pack symbol of the BLEED system-display page: a
// house-shaped outline with two semicircle gauges, two temperature values in
// degrees C and the scale labels "C", "H", "LO" and "HI", in the A330 and the
// A320 layouts.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SemiCircle.h"
#include "platform/gdi/GdiTypes.h"

struct PackReadings
{
    float upperGauge = 0.0f;
    float lowerGauge = 0.0f;
    float lowerValue = 0.0f;
    float upperValue = 0.0f;
};

class DisplayPack : public BaseDisplayItem
{
public:
    static constexpr int kOutlineLines = 8;

    DisplayPack();
    ~DisplayPack();

    void OnPlaced() override;
    void Draw(const PackReadings& readings);
    void DrawA320(const PackReadings& readings);

    // Geometry of the last placement.
    int GetApexY() const { return m_apexY; }
    int GetTickY() const { return m_tickY; }
    int GetTickLength() const { return m_tickLength; }
    const DisplayLine& GetOutline(int i) const { return m_outline[i]; }
    gdi::Rect GetUpperTriangle(int i) const { return m_upperTriangles[i]; }
    gdi::Rect GetUpperBlock(int i) const { return m_upperBlocks[i]; }
    gdi::Rect GetLowerTriangle(int i) const { return m_lowerTriangles[i]; }
    gdi::Rect GetLowerBlock(int i) const { return m_lowerBlocks[i]; }
    gdi::Rect GetDisc() const { return m_disc; }
    gdi::Point GetLabelAnchor(int i) const { return m_labels[i]; }
    const SemiCircle& GetUpperGaugeItem() const { return m_upperGauge; }
    const SemiCircle& GetLowerGaugeItem() const { return m_lowerGauge; }
    const DisplaySdValue& GetUpperValueItem() const { return m_upperValue; }
    const DisplaySdValue& GetLowerValueItem() const { return m_lowerValue; }

private:
    void PlaceGauge(SemiCircle& gauge, double max, double y);
    void PlaceValue(DisplaySdValue& value, double y);
    void FillUpperShapes(gdi::ColorRef colour);
    void FillLowerShapes();
    void DrawLabels();

    SemiCircle m_upperGauge;
    SemiCircle m_lowerGauge;
    DisplaySdValue m_upperValue;
    DisplaySdValue m_lowerValue;
    int m_apexY = 0;
    int m_tickY = 0;
    int m_tickLength = 0;
    DisplayLine m_outline[kOutlineLines];
    gdi::Rect m_upperTriangles[2];
    gdi::Rect m_upperBlocks[2];
    gdi::Rect m_lowerTriangles[2];
    gdi::Rect m_lowerBlocks[2];
    gdi::Rect m_disc;
    gdi::Rect m_body;
    gdi::Rect m_roof;
    // "C", "H", "LO", "HI".
    gdi::Point m_labels[4];
};
