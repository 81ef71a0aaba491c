#pragma once
// The value-to-angle object of the circular gauges: a value from 0 to the
// scale's range turns a pointer through one full turn from its start angle.
// Pointer angles are degrees from straight up, clockwise; a dial is unusable
// (leaves points untouched) until its parameters are set.
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

struct DialParams
{
    int centreX = 0;
    int centreY = 0;
    int radius = 0;
    int spare1 = 0;
    double max = 0.0;
    double min = 0.0;
    double spare2 = 0.0;
    double startAngle = 0.0; // pointer angle of the value 0
};

// A dial about a centre with its radius, its scale ends and the pointer angle of the value 0.
inline DialParams DialAbout(int centreX, int centreY, int radius, double max, double min, double startAngle)
{
    return {centreX, centreY, radius, 0, max, min, 0.0, startAngle};
}

// A line of a dial drawing operation: its start and the dial input.
struct DialPointer
{
    int x = 0;
    int y = 0;
    double value = 0.0;
};

// The point at radius r and scale angle a from a centre: scale angles are
// degrees from straight down, counterclockwise on the screen, as the arcs,
// ticks and labels of the dials are placed.
gdi::Point DialScalePoint(int centreX, int centreY, int radius, double angleDeg);

class Dial
{
public:
    Dial();
    explicit Dial(const DialParams& params);
    ~Dial();

    void SetParameters(const DialParams& params);
    bool IsValid() const { return m_valid != 0; }
    double GetRange() const { return m_range; }
    int GetCentreX() const { return m_centreX; }
    int GetCentreY() const { return m_centreY; }
    int GetRadius() const { return m_params.radius; }

    // The point of the value on the rim, or at radius r.
    void ValueToPoint(double value, gdi::Point& out) const;
    void ValueToPointAtRadius(double value, gdi::Point& out, int r) const;

private:
    int m_centreX = 0;
    int m_centreY = 0;
    DialParams m_params;
    double m_range = 0.0;
    std::uint8_t m_valid = 0;
};
