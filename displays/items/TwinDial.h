#pragma once
// Two half-circle gauges side by side under a common name and units text,
// for instance "OIL" over "QTY" on the ENGINE page.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/TextRecord.h"
#include "displays/items/SemiCircle.h"

struct TwinDialParams
{
    double leftX = 0.0;  // x centre of the left gauge, percent of the design square from the item's origin
    double rightX = 0.0; // the same for the right gauge
    int tag = -1;        // not read
    const char* name = nullptr;
    const char* units = nullptr;
    SemiCircleParams gauge; // for both gauges
};

struct TwinDialReadings
{
    float leftValue = 0.0f;
    int leftStatus = 0;
    float rightValue = 0.0f;
    int rightStatus = 0;
};

class TwinDial : public BaseDisplayItem
{
public:
    static constexpr int kTextSize = 10;

    TwinDial();
    ~TwinDial();

    void OnPlaced() override;
    // After the twin item itself has been placed.
    void Initialise(const TwinDialParams& params);
    void Draw(const TwinDialReadings& readings);
    using BaseDisplayItem::Draw;

    const char* GetName() const { return m_name; }
    const char* GetUnits() const { return m_units; }
    const SemiCircle& GetLeft() const { return m_leftGauge; }
    const SemiCircle& GetRight() const { return m_rightGauge; }
    gdi::Point GetNamePos() const { return m_namePos; }
    gdi::Point GetUnitsPos() const { return m_unitsPos; }

private:
    char m_name[kTextSize] = {};
    char m_units[kTextSize] = {};
    SemiCircle m_leftGauge;
    SemiCircle m_rightGauge;
    gdi::Point m_namePos;
    gdi::Point m_unitsPos;
};
