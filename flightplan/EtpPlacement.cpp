/*
 * CheckEtpTimes rules on a pair of reference times, EquiTime takes the middle of the pair without
 * checking it, and PlaceEtp walks the plan to the leg that holds the resulting time. Nothing is
 * kept between calls.
 */
#include "flightplan/EtpPlacement.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSameTimeLimit = 10;     // s
constexpr double kLongestTime = 2.0e9; // s, within the int range
constexpr double kLowestSpeed = 1.0;   // m/s: below it a point has no speed

} // namespace

EtpTimeFault CheckEtpTimes(int firstTime, int secondTime)
{
    // Comes before the order test, so 1005 and 1000 count as the same time, not as a start after
    // the end.
    if (std::abs(firstTime - secondTime) < kSameTimeLimit)
        return kEtpSameTime;
    if (secondTime < firstTime)
        return kEtpStartAfterEnd;
    if (firstTime <= 0)
        return kEtpStartInvalid;
    if (secondTime <= 0)
        return kEtpEndInvalid;
    return kEtpTimesValid;
}

int EquiTime(int firstTime, int secondTime)
{
    return firstTime + (secondTime - firstTime) / 2;
}

EtpPlacement PlaceEtp(const EtpPlanPoint* points, int count, int etpTime)
{
    EtpPlacement placement;
    int gap = 0;
    double speed = 0.0;
    for (int i = 0; points && i < count; ++i) {
        if (points[i].predictedTime >= etpTime) {
            placement.after = i;
            break;
        }
        placement.before = i;
        gap = etpTime - points[i].predictedTime;
        speed = points[i].targetVtas;
    }
    placement.offset = gap * speed;
    // With predictions at 100 s and 200 s, an ETP at 150 s and a 10000 m leg, the offset is 10000
    // * 50 / 100 = 5000 m. legTime is above zero here, because `before` is ahead of the ETP time
    // and `after` is not.
    if (speed < kLowestSpeed && placement.before >= 0 && placement.after > placement.before) {
        const EtpPlanPoint& b = points[placement.before];
        const double legTime = points[placement.after].predictedTime - b.predictedTime;
        placement.offset = b.distanceToNext * gap / legTime;
    }
    return placement;
}

int SecondsToCover(double distance, double groundSpeed)
{
    if (groundSpeed <= 1.0)
        return 0;
    const double t = distance / groundSpeed;
    // Tested before the cast, as converting a double beyond the int range is undefined.
    return std::isfinite(t) && std::fabs(t) < kLongestTime ? static_cast<int>(t) : 0;
}
