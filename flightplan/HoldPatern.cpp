/*
 * Keeps a hold's definition and the racetrack derived from it. Initialise stores the definition
 * and the defaults; a change of course, side or leg time then goes through Recompute, which
 * rebuilds the radius, the corners and the geometry part of m_display. The hold flags in the same
 * block are set separately and survive a Recompute. CopyDisplayBlock hands out the block as last
 * computed.
 */
#include "flightplan/HoldPatern.h"

#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

#include <cmath>
#include <cstring>

namespace {
const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-011 HoldPatern.cpp $Revision: 1.4 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-011 HoldPatern.h $Revision: 1.2 $";
constexpr double kMaxCourse = 359.99999;
} // namespace

void HoldPatern::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

HoldPatern::HoldPatern()
{
    Reset();
}

// Leaves the fix, corners, radius, abeam course and name as they were. The turn letter is 0 until
// the next Recompute writes it.
void HoldPatern::Reset()
{
    m_legTime = m_legLength = m_inboundCourse = m_speed = 0.0;
    m_turnLeft = false;
    m_modified = false;
    m_holdKind = 0;
    m_holdNext = true;
    std::memset(&m_display, 0, sizeof m_display);
    m_savedLegTime = m_savedInboundCourse = 0.0;
    m_savedTurnLeft = false;
}

double HoldPatern::TurnRadius(double speed)
{
    // At 200 m/s this is 40000 / 5.64 + 250, about 7344 m; at zero speed the 250 m remain.
    double r =
        speed * speed /
            (std::sin(30.0 * MathConstants::kDegToRad) * 1.15 * MathConstants::kGravity + 0.0000000001) +
        250.0;
    return r < 0.0 ? 0.0 : (r > 75000.0 ? 75000.0 : r);
}

void HoldPatern::Initialise(const HoldDefinition& definition)
{
    m_legTime = definition.legTime;
    m_inboundCourse = definition.inboundCourse;
    m_speed = definition.speed;
    // GeoPoint takes the longitude first.
    m_fix = {definition.fixLongitude, definition.fixLatitude};
    m_legLength = m_legTime * m_speed;
    m_turnLeft = false;
    Recompute(m_speed);
    // The speed is not among the saved defaults, so RestoreDefaults works with the current one.
    m_savedLegTime = m_legTime;
    m_savedInboundCourse = m_inboundCourse;
    m_savedTurnLeft = false;
    char name[10] = {};
    CopyTextN(name, definition.name, 9);
    std::memcpy(m_name, name, sizeof m_name);
}

// The order matters: the abeam course, radius and leg length must be current before the corners
// are placed from them.
void HoldPatern::Recompute(double speed)
{
    m_speed = speed;
    if (m_turnLeft) {
        m_abeamCourse = m_inboundCourse - 90.0;
        if (m_abeamCourse < 0.0)
            m_abeamCourse += 360.0;
    } else {
        m_abeamCourse = m_inboundCourse + 90.0;
        if (m_abeamCourse > 360.0)
            m_abeamCourse -= 360.0;
    }
    m_turnRadius = TurnRadius(speed);
    m_legLength = m_legTime * speed;
    DestinationPoint(m_fix, m_inboundCourse, 0.0, m_corner[0]);
    // The negative distance goes back against the inbound course: 60 s at 100 m/s puts this corner
    // 6000 m before the fix.
    DestinationPoint(m_fix, m_inboundCourse, -m_legLength, m_corner[1]);
    // One radius abeam is the centre of an end turn, two radii the opposite side of the racetrack.
    DestinationPoint(m_corner[0], m_abeamCourse, m_turnRadius, m_corner[2]);
    DestinationPoint(m_corner[1], m_abeamCourse, m_turnRadius, m_corner[3]);
    DestinationPoint(m_corner[0], m_abeamCourse, 2.0 * m_turnRadius, m_corner[4]);
    DestinationPoint(m_corner[1], m_abeamCourse, 2.0 * m_turnRadius, m_corner[5]);
    // Seen along the inbound course, both orders start on the left at the fix end, cross to the
    // right and return at the far end. The holding side changes with the turn, hence the two
    // lists.
    static const int rightOrder[6] = {0, 2, 4, 5, 3, 1};
    static const int leftOrder[6] = {4, 2, 0, 1, 3, 5};
    const int* order = m_turnLeft ? leftOrder : rightOrder;
    for (int i = 0; i < 6; ++i) {
        m_display.points[2 * i] = static_cast<float>(m_corner[order[i]].latitude);
        m_display.points[2 * i + 1] = static_cast<float>(m_corner[order[i]].longitude);
    }
    m_display.inboundCourse = static_cast<float>(m_inboundCourse);
    m_display.turnRadius = static_cast<float>(m_turnRadius);
    m_display.turnLetter = m_turnLeft ? 'L' : 'R';
}

void HoldPatern::SetInboundCourse(double degrees)
{
    // Limited, not wrapped: -10 becomes 0 and 365 becomes kMaxCourse, so the whole-degree getter
    // gives at most 359 here.
    m_inboundCourse = degrees < 0.0 ? 0.0 : (degrees > kMaxCourse ? kMaxCourse : degrees);
    Recompute(m_speed);
    m_modified = true;
}

void HoldPatern::SetTurnLeft(bool left)
{
    m_turnLeft = left;
    Recompute(m_speed);
    m_modified = true;
}

void HoldPatern::SetLegTime(double seconds)
{
    m_legTime = seconds;
    m_legLength = m_legTime * m_speed;
    Recompute(m_speed);
    m_modified = true;
}

void HoldPatern::RestoreDefaults()
{
    m_legTime = m_savedLegTime;
    m_inboundCourse = m_savedInboundCourse;
    m_turnLeft = m_savedTurnLeft;
    m_legLength = m_legTime * m_speed;
    Recompute(m_speed);
    m_modified = false;
}

// Takes the computed geometry as it is, without a Recompute, and the hold flags inside m_display.
// The saved defaults, m_modified, m_holdKind and m_holdNext stay this object's own.
void HoldPatern::CopyFrom(const HoldPatern& other)
{
    m_legTime = other.m_legTime;
    m_legLength = other.m_legLength;
    m_inboundCourse = other.m_inboundCourse;
    m_speed = other.m_speed;
    m_turnRadius = other.m_turnRadius;
    m_abeamCourse = other.m_abeamCourse;
    m_turnLeft = other.m_turnLeft;
    m_fix = other.m_fix;
    for (int i = 0; i < 6; ++i)
        m_corner[i] = other.m_corner[i];
    std::memcpy(m_name, other.m_name, sizeof m_name);
    m_display = other.m_display;
}

void HoldPatern::CopyDisplayBlock(HoldDisplayBlock* destination) const
{
    if (destination)
        *destination = m_display;
}

void HoldPatern::SetState(int state)
{
    // Limited before the cast, which would otherwise turn 256 into 0.
    m_display.holdState = static_cast<std::uint8_t>(state < 0 ? 0 : (state > 255 ? 255 : state));
}
