#include "cockpit/Dial.h"

#include "cockpit/BaseDisplay.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

#include <cmath>
#include <numbers>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW2132 Dial.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW2132 Dial.h $Revision: 1.1 $";

} // namespace

Dial::Dial()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

Dial::Dial(const DialParams& params) : Dial()
{
    SetParameters(params);
}

Dial::~Dial() = default;

void Dial::SetParameters(const DialParams& params)
{
    m_params = params;
    m_centreX = params.centreX;
    m_centreY = params.centreY;
    m_valid = 1;
    m_range = params.max - params.min;
    if (!(m_range > 0.0)) {
        m_range = 0.1;
    }
}

void Dial::ValueToPoint(double value, gdi::Point& out) const
{
    ValueToPointAtRadius(value, out, m_params.radius);
}

void Dial::ValueToPointAtRadius(double value, gdi::Point& out, int r) const
{
    if (!m_valid) {
        return;
    }
    // The input is not offset by the minimum: it runs from 0 to the range.
    const double f = Clamp(0.0, value / m_range, 1.0);
    const double p = (f * 360.0 + m_params.startAngle) * (std::numbers::pi / 180.0);
    out.x = m_params.centreX + static_cast<int>(std::trunc(std::sin(p) * r));
    out.y = m_params.centreY - static_cast<int>(std::trunc(std::cos(p) * r));
}

gdi::Point DialScalePoint(int centreX, int centreY, int radius, double angleDeg)
{
    gdi::Point offset;
    BaseDisplay::PolarPoint(offset, radius, angleDeg * (std::numbers::pi / 180.0));
    return {centreX + offset.x, centreY + offset.y};
}
