/*
 * Advances a longitude and latitude in degrees over an ellipsoid from north and east velocities.
 * Each update first derives the radii of curvature at the current latitude, then turns the
 * distances into angle changes, wraps both angles and fills one output block. Hemisphere flags and
 * a latitude direction sign persist between updates, so a track can run over the antimeridian or a
 * pole. The metres-per-degree queries share the same radius members, so they are not const.
 */
#include "flightmodel/CGeogPos.h"

#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84F = 0.0033528106647474805;

const char kSourceRevision[] = "%Z% KW-P-0001-02 KW1010 CGeogPos.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 KW1010 CGeogPos.h $Revision: 1.2 $";
const char kUpdateRevision[] = "%Z% KW-P-0001-02 KW1010 CGeogPosUpdate.cpp $Revision: 1.2 $";
const char kOutputRevision[] = "%Z% KW-P-0001-02 KW1010 CGeogPosOutput.cpp $Revision: 1.1 $";
const char kEllipsoidRevision[] = "%Z% KW-P-0001-02 KW1010 CGeogPosEllipsoid.cpp $Revision: 1.1 $";
} // namespace

// Unlike most classes, the position registers at every construction.
void CGeogPos::RegisterVersion()
{
    BeginRevisionGroup("Geographic Position Class ");
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    AddRevision(kUpdateRevision);
    AddRevision(kOutputRevision);
    AddRevision(kEllipsoidRevision);
    EndRevisionGroup();
}

CGeogPos::CGeogPos(int ellipsoidType)
{
    RegisterVersion();
    switch (ellipsoidType) {
    case Wgs84: {
        a_ = kWgs84A;
        f_ = kWgs84F;
        b_ = a_ * (1.0 - f_);
        const double r = b_ / a_;
        // For WGS 84 this gives an eccentricity squared of about 0.00669438; a sphere has 0.
        e2_ = 1.0 - r * r;
        break;
    }
    case Sphere1000km:
        a_ = b_ = 1000000.0;
        f_ = 0.0;
        e2_ = 0.0;
        break;
    default:
        // An unknown type gets a sphere of 1000 m radius.
        SetEllipsoid(1000.0, 1000.0);
        break;
    }
    SetStartState();
}

CGeogPos::CGeogPos(double semiMajorAxis, double semiMinorAxis)
{
    RegisterVersion();
    SetEllipsoid(semiMajorAxis, semiMinorAxis);
    SetStartState();
}

void CGeogPos::SetStartState()
{
    longitude_ = 0.0;
    latitude_ = 0.0;
    longitudeHemisphere_ = East;
    latitudeHemisphere_ = North;
    latitudeSign_ = 1.0;
}

bool CGeogPos::SetEllipsoid(double a, double b)
{
    // Written as a negated test so that NaN is refused too; a refused pair leaves the present
    // ellipsoid unchanged.
    if (!(a * b > 0.0)) {
        return false;
    }
    a_ = a;
    b_ = b;
    const double r = b / a;
    f_ = 1.0 - r;
    e2_ = 1.0 - r * r;
    return true;
}

void CGeogPos::SetPosition(double longitude, double latitude)
{
    // fmax and fmin return the other operand for NaN, so a NaN longitude becomes -180 and a NaN
    // latitude -90.
    longitude_ = std::fmin(std::fmax(longitude, -180.0), 180.0);
    latitude_ = std::fmin(std::fmax(latitude, -90.0), 90.0);
    longitudeHemisphere_ = longitude_ > 0.0 ? East : West;
    latitudeHemisphere_ = latitude_ > 0.0 ? North : South;
    // A newly set position starts with north velocity increasing the latitude again, whatever
    // poles were crossed before.
    latitudeSign_ = 1.0;
}

bool CGeogPos::ComputeRadii(double h)
{
    const double s = std::sin(latitude_ * MathConstants::kDegToRad);
    sinLat2_ = s * s;
    w_ = 1.0 - e2_ * sinLat2_;
    if (w_ <= 0.0) {
        return false;
    }
    // Radius along the meridian, used for north travel. On the WGS 84 equator it is about 6335439
    // m, against 6378137 m for the normal radius.
    meridianRadius_ = a_ * (1.0 - e2_) / std::pow(w_, 1.5);
    normalRadius_ = a_ / std::sqrt(w_);
    const double c = std::cos(latitude_ * MathConstants::kDegToRad);
    meridianRadiusAtHeight_ = meridianRadius_ + h;
    // Equals (normal radius + h) * cos(latitude), the radius of the circle travelled when moving
    // east. It shrinks towards zero near a pole.
    parallelRadius_ = h * c + normalRadius_ * c;
    return meridianRadiusAtHeight_ * parallelRadius_ > 0.0;
}

const GeogPosOutput* CGeogPos::Update(const GeogPosInput& input)
{
    if (!ComputeRadii(input.altitude)) {
        return nullptr;
    }
    // Both changes use the radii of the latitude before the step.
    const double longitudeChange =
        (input.eastVelocity / parallelRadius_) * input.dt * MathConstants::kRadToDeg;
    // A north velocity of 100 m/s for 1 s over a radius of 6400000 m gives about 0.0009 degrees.
    // After a pole crossing latitudeSign_ is -1, so the same velocity lowers the latitude.
    const double latitudeChange =
        (input.northVelocity / meridianRadiusAtHeight_) * input.dt * MathConstants::kRadToDeg * latitudeSign_;
    // A step that is no number would leave no position at all: it is not taken.
    if (!std::isfinite(longitudeChange) || !std::isfinite(latitudeChange)) {
        return nullptr;
    }
    longitude_ += longitudeChange;
    // The longitude must be in range before WrapLatitude, because CrossPole shifts it by 180
    // degrees according to its hemisphere flag.
    WrapLongitude();
    latitude_ += latitudeChange;
    WrapLatitude();

    // In mode 1 the texts and the degree, minute and second fields keep their earlier values.
    if (input.mode != 1) {
        FormatDms(output_.longitudeText, output_.longitudeDegrees, output_.longitudeMinutes,
                  output_.longitudeSeconds, longitude_, 1);
        FormatDms(output_.latitudeText, output_.latitudeDegrees, output_.latitudeMinutes,
                  output_.latitudeSeconds, latitude_, 2);
    }
    output_.longitude = longitude_;
    output_.latitude = latitude_;
    output_.altitude = input.altitude;
    // Points at the member block, which the next successful update overwrites.
    return &output_;
}

void CGeogPos::WrapLongitude()
{
    if (longitudeHemisphere_ == East) {
        if (longitude_ > 180.0) {
            // Going east, 179.9 plus 0.2 gives 180.1, which becomes -179.9 and West.
            longitude_ -= 360.0;
            longitudeHemisphere_ = West;
        }
        if (longitude_ < 0.0) {
            longitudeHemisphere_ = West;
        }
    } else {
        if (longitude_ < -180.0) {
            longitude_ += 360.0;
            longitudeHemisphere_ = East;
        }
        if (longitude_ > 0.0) {
            longitudeHemisphere_ = East;
        }
    }
    // Over a pole the parallel is so short that one step can take the longitude round
    // many times: bring it back into range.
    if (longitude_ > 180.0 || longitude_ < -180.0) {
        longitude_ = std::remainder(longitude_, 360.0);
        longitudeHemisphere_ = longitude_ > 0.0 ? East : West;
    }
}

void CGeogPos::WrapLatitude()
{
    // Over a pole the latitude folds back, its changes turn round and the longitude moves to
    // the opposite meridian; a change of any size folds into range.
    if (latitude_ > 90.0 || latitude_ < -90.0) {
        const double folded = std::remainder(latitude_, 360.0);
        // 90.5 folds to 89.5 with the direction reversed. A latitude of 300 has passed both poles:
        // its remainder is -60, so direction and meridian stay as they were.
        if (folded > 90.0 || folded < -90.0) {
            latitude_ = (folded > 0.0 ? 180.0 : -180.0) - folded;
            latitudeSign_ = -latitudeSign_;
            CrossPole();
        } else {
            latitude_ = folded;
        }
    }
    if (latitudeHemisphere_ == North) {
        if (latitude_ < 0.0) {
            latitudeHemisphere_ = South;
        }
    } else if (latitude_ > 0.0) {
        latitudeHemisphere_ = North;
    }
}

void CGeogPos::CrossPole()
{
    if (longitudeHemisphere_ == East) {
        // 10 east becomes -170, the opposite meridian, and stays within the range of 180 either
        // way.
        longitude_ -= 180.0;
        longitudeHemisphere_ = West;
    } else {
        longitude_ += 180.0;
        longitudeHemisphere_ = East;
    }
}

void CGeogPos::FormatDms(char* text, int& degrees, int& minutes, double& seconds, double value, int kind)
{
    char letter = ' ';
    if (kind == 1) {
        letter = value >= 0.0 ? 'E' : 'W';
    } else if (kind == 2) {
        letter = value >= 0.0 ? 'N' : 'S';
    }
    // Only an angle of a position is rendered: anything beyond a full turn reads as one.
    const double a = std::isnan(value) ? 0.0 : std::fmin(std::fabs(value), 360.0);
    // Truncation splits off each part: 12.5125 gives 12 degrees, 30.75 minutes, hence 30 minutes
    // and 45 seconds.
    degrees = static_cast<int>(a);
    const double x = (a - degrees) * 60.0;
    minutes = static_cast<int>(x);
    seconds = (x - minutes) * 60.0;
    // Seconds that would print as 60.000 carry into the minutes (and degrees).
    if (std::round(seconds * 1000.0) >= 60000.0) {
        // For example, 59.9996 seconds becomes 0 and adds a minute; at 59 minutes that carries on
        // into the degrees.
        seconds = 0.0;
        if (++minutes >= 60) {
            minutes = 0;
            ++degrees;
        }
    }
    // Clears the whole buffer so that no characters of a longer earlier text remain behind the
    // terminator.
    std::memset(text, 0, sizeof(GeogPosOutput::longitudeText));
    if (kind == 1 || kind == 2) {
        std::snprintf(text, sizeof(GeogPosOutput::longitudeText), "%c % 3d:%02d:%02.3f", letter, degrees,
                      minutes, seconds);
    } else {
        std::snprintf(text, sizeof(GeogPosOutput::longitudeText), "% 3d:%02d:%02.3f", degrees, minutes,
                      seconds);
    }
}

void CGeogPos::ComputeCircumferences()
{
    // Height zero gives the lengths on the ellipsoid surface; Update recomputes the radii for its
    // own altitude.
    ComputeRadii(0.0);
    const double c = std::cos(latitude_ * MathConstants::kDegToRad);
    meridianCircumference_ = kTwoPi * meridianRadius_;
    // A degree of longitude spans the parallel, whose radius is the normal radius times cos(latitude).
    parallelCircumference_ = kTwoPi * normalRadius_ * c;
}

double CGeogPos::MetresPerDegreeLatitude()
{
    ComputeCircumferences();
    // About 110574 m per degree at the WGS 84 equator, where a degree of longitude spans about
    // 111319 m.
    return meridianCircumference_ / 360.0;
}

double CGeogPos::MetresPerDegreeLongitude()
{
    ComputeCircumferences();
    return parallelCircumference_ / 360.0;
}
