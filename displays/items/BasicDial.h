#pragma once
// A general dial gauge whose whole scale comes from one parameter record: a
// scale arc with an optional red sector, three ticks, two labels, a pointer
// (a radial line or a tick near the rim), an amber maximum mark and the
// digital value under the centre, optionally in a black box.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/Dial.h"

#include <cstdint>

// The reading of a dial gauge; the gauge keeps it.
struct DialGaugeReading
{
    float value = 0.0f;
    int status = 0;
};

// The owner fills all but the centre and radius, which the placement sets.
struct BasicDialParams
{
    int spare1 = 0;
    int spare2 = 0;
    int centreX = 0;
    int centreY = 0;
    int radius = 0;
    int spare3 = 0;
    double max = 0.0;
    double min = 0.0;
    double spare4 = 0.0;
    double startAngle = 0.0;
    double arcFrom = 0.0; // scale angles: degrees from straight down, counterclockwise
    double arcTo = 0.0;
    double redFrom = 0.0;
    double redTo = 0.0;
    double tick1Angle = 0.0;
    double tick2Angle = 0.0;
    double tick3Angle = 0.0;
    double valueDivisor = 1.0;
    double label1Angle = 0.0;
    double label2Angle = 0.0;
    float upperLimit = 0.0f;
    float lowerLimit = 0.0f;
    char label1[4] = {};
    char label2[4] = {};
    std::uint8_t showTicks = 0;
    std::uint8_t showLabels = 0;
    std::uint8_t showRedArc = 0;
    std::uint8_t showValueBox = 0;
    std::uint8_t radialPointer = 0;
    std::uint8_t showMaxMark = 0;
    std::uint8_t showInvalidText = 0;
    std::uint8_t spare5 = 0;

    DialParams GetDialParams() const
    {
        return {centreX, centreY, radius, spare3, max, min, spare4, startAngle};
    }
};

// The scale of a dial laid out in its item: arc ends and red-sector ends on
// the rim, three ticks from the rim to nine tenths of it, the value point at
// (50 %, 40 %) of the item box and the value box around it. Angles are scale
// angles (DialScalePoint).
struct DialScaleGeometry
{
    struct Angles
    {
        double arcFrom, arcTo, redFrom, redTo;
        double ticks[3];
    };

    void LayOut(const BaseDisplayItem& item, int radius, const Angles& angles);

    gdi::Point arcFrom, arcTo, redFrom, redTo;
    gdi::Point tickOuter[3], tickInner[3];
    gdi::Point valuePoint;
    gdi::Rect valueBox;
};

class BaseDisplay;

// A dial's amber text ("  xx " and the like) centred on a point in size 213.
void DrawDialAmberText(BaseDisplay& surface, gdi::Point at, const char* text);

class BasicDial : public BaseDisplayItem
{
public:
    BasicDial();
    ~BasicDial();

    void SetParameters(const BasicDialParams& params);
    void OnPlaced() override;
    // In the colour of the value status.
    void Draw(const DialGaugeReading& reading);
    // In the given colour; amber for an invalid value.
    void DrawInColour(const DialGaugeReading& reading, gdi::ColorRef colour);

    double maxMark = 0.0;

    const BasicDialParams& GetParameters() const { return m_params; }
    const Dial& GetDial() const { return m_dial; }
    const gdi::Rect& GetValueBox() const { return m_scale.valueBox; }
    gdi::Point GetValuePoint(bool boxed) const { return boxed ? m_scale.valuePoint : m_valuePoint; }
    gdi::Point GetLabelPoint(int k) const { return m_labelPoints[k == 2 ? 1 : 0]; }

private:
    void DrawGauge(const DialGaugeReading& reading, gdi::ColorRef colour, bool basicArc);
    BasicDialParams m_params;
    Dial m_dial;
    DialGaugeReading m_reading;
    DialScaleGeometry m_scale;
    gdi::Point m_valuePoint; // 50 %, 60 %
    int m_pointerInner = 0;
    int m_pointerOuter = 0;
    int m_maxMarkInner = 0;
    int m_maxMarkOuter = 0;
    gdi::Point m_labelPoints[2];
};
