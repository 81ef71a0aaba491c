/*
 * Works out what a navaid or ILS receiver shows from the aircraft position given to SetInputs.
 * Each powered call runs one of two paths, and each path searches its database when the tuned
 * index changes and otherwise only refreshes the geometry. Both leave their result in the same
 * station, distance and bearing members, which the getters read, so the getters reflect the last
 * powered call. Distances are in metres, and bearings are filtered in degrees.
 */
#include "systems/blocks/NavRadio.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>
#include <cstring>

namespace {

// Kept with the block; nothing registers them.
[[maybe_unused]] constexpr char kNavRadioRevision[] = "%Z% KW2131 NavRadio Class NavRadio.cpp $Revision: 1.6 $";
[[maybe_unused]] constexpr char kNavRadioHeaderRevision[] = "%Z% KW2131 NavRadio Class NavRadio.h $Revision: 1.1 $";

// One index reads both tables, so it wraps at the length of the shorter one, 25.
constexpr int kPatternCount = 26;
constexpr int kIntervalCount = 25;
constexpr double kSwingPattern[kPatternCount] = {-1, 1,   0.3, -1,  -1,  1,   -0.7, -1, 1, -0.4, -1, 0.3, -0.7,
                                                 0.5, 0.8, 0.9, -1, 0.5, -1, -0.2, 1,  -1, 0.7, 1,  -0.1, -1};
constexpr int kSwingInterval[kIntervalCount] = {5, 13, 8, 6, 7, 9, 9, 7,  8, 3, 12, 4, 12,
                                                8, 10, 9, 5, 6, 5, 8, 11, 5, 4, 8,  12};

GeoPoint ThresholdOf(const RunwayRecord& r)
{
    return GeoPoint{r.thresholdLongitude, r.thresholdLatitude};
}

} // namespace

NavRadio::NavRadio() : m_bearingFilter(0.2)
{
    m_bearingFilter.SetTimeStep(0.1);
    m_bearingFilter.Reset(0.0);
    ResetNeedleSwing(0);
}

void NavRadio::SetInputs(const NavRadioInput& input)
{
    m_input = input;
    if (m_input.powered) {
        // Without power neither path runs and the outputs keep their last values, but the call
        // counter below still advances, and with it the time to the next needle-swing change.
        if (m_isIls)
            UpdateIls();
        else
            UpdateNavaid();
    }
    ++m_calls;
}

bool NavRadio::IsInRange() const
{
    return m_station.rangeValue > m_distance * Units::kNmPerMetreLegacy;
}

double NavRadio::GetDmeDistance() const
{
    // FillStationFromRunway sets kind 2, so an ILS receiver reports its threshold distance here
    // too.
    return m_station.kind == 2 || m_station.kind == 3 ? m_distance : 0.0;
}

double NavRadio::GetDeviation(double course)
{
    m_deviation = DeltaLatitudeFolded(course, m_bearing);
    return m_deviation;
}

void NavRadio::GetRunwayRecord(RunwayRecord* out) const
{
    if (out)
        *out = m_runway;
}

double NavRadio::GetGlideslopeDeviation() const
{
    // The glide path is sent towards the approach only: past the runway's far end nothing is received.
    if (!m_isIls || m_distance > kGlideSlopeLimit || m_beyondRunway)
        return -99.0;
    // Height is taken from a point 50 ft above the threshold and positive means above the 3 degree
    // path. An aircraft 700 m above that point at 10000 m sees about 4.0 degrees, so the result is
    // about +1.0. atan2 also copes with a distance of 0.
    const double height = m_input.altitude - m_runway.thresholdElevation - m_glideSlopeReferenceHeight;
    return std::atan2(height, m_distance) * MathConstants::kRadToDeg - 3.0;
}

void NavRadio::UpdateNavaid()
{
    // An index below 1 leaves the station and geometry as they were, whereas UpdateIls clears the
    // station.
    if (m_input.index < 1)
        return;
    m_navaidIndex.SetInt(m_input.index);
    if (m_navaidIndex.ChangedAndRemember()) {
        m_station = NavStation{};
        // The outcome is kept, so an index that is not in the database is not searched for again
        // on every call.
        m_navaidFound = m_navaids.GetNavAid(m_input.index, &m_station);
        ResetNeedleSwing(m_input.index);
    }
    if (m_navaidFound)
        UpdateGeometry();
    else
        m_station = NavStation{};
}

void NavRadio::UpdateGeometry()
{
    const GeoPoint aircraft{m_input.longitude, m_input.latitude};
    const GeoPoint station{m_station.longitude, m_station.latitude};
    m_distance = GreatCircleDistance(aircraft, station);
    // The swing is added in radians, before the conversion to degrees, and it needs the distance
    // computed just above.
    const double bearing = InitialCourse(aircraft, station) + NeedleSwing(m_distance);
    m_bearing = m_bearingFilter.Filter(bearing * MathConstants::kRadToDeg, m_input.timeStep);
}

void NavRadio::ResetNeedleSwing(int code)
{
    m_amplitude = 0.0;
    m_countdown = 500;
    m_countdownLength = 500.0;
    // The parity of the index picks the starting point, so neighbouring indices swing differently.
    if (code % 2 == 0) {
        m_patternIndex = 14;
        m_nextChange = m_calls + 8;
    } else {
        m_patternIndex = 7;
        m_nextChange = m_calls + 22;
    }
}

double NavRadio::NeedleSwing(double distance)
{
    // The amplitude is 1 at 100 m or nearer and 0.05 from 2000 m outwards, and it fades to 0 over
    // 500 calls. On the first call after tuning an even index at 1000 m, g is 499 / 500 * 0.1 =
    // 0.0998, and pattern value 0.8 gives about 0.02 rad, or 1.1 degrees.
    m_amplitude = 100.0 / Clamp(100.0, std::fabs(distance), 2000.0);
    m_countdown -= 1;
    double g = m_countdown > 0 ? m_countdown / m_countdownLength * m_amplitude : 0.0;
    g = Clamp(-2.0, g, 2.0);
    if (m_calls > m_nextChange) {
        m_patternIndex = m_patternIndex + 1 >= kIntervalCount ? 0 : m_patternIndex + 1;
        m_nextChange = m_calls + kSwingInterval[m_patternIndex];
    }
    return 0.25 * kSwingPattern[m_patternIndex] * g;
}

void NavRadio::UpdateIls()
{
    m_ilsIndex.SetInt(m_input.index);
    if (m_input.index < 1) {
        m_runway = RunwayRecord{};
        m_station = NavStation{};
        // Remembering the untuned index makes a return to the earlier runway count as a change, so
        // TuneIls runs and refills the record cleared here.
        m_ilsIndex.Remember();
        return;
    }
    if (m_ilsIndex.ChangedAndRemember())
        TuneIls(m_input.index);
    if (!m_ilsValid)
        return;
    const GeoPoint aircraft{m_input.longitude, m_input.latitude};
    m_distance = GreatCircleDistance(aircraft, m_threshold);
    m_bearing = m_bearingFilter.Filter(InitialCourse(aircraft, m_localizer) * MathConstants::kRadToDeg,
                                       m_input.timeStep);
    // Along the runway from its threshold, against the antenna beyond its far end.
    const double offCourse = (InitialCourse(m_threshold, aircraft) * MathConstants::kRadToDeg - m_runway.heading) *
                             MathConstants::kDegToRad;
    // The product is the distance along the runway. With heading 90 and an antenna 3030 m away, an
    // aircraft 4000 m out on course 90 gives +4000 and is beyond; on the approach side, course
    // 270, it gives -4000.
    m_beyondRunway = m_distance * std::cos(offCourse) > m_thresholdToAntenna;
    FillStationFromRunway();
}

void NavRadio::TuneIls(int index)
{
    m_runway = RunwayRecord{};
    // A reciprocal of a runway tuned earlier never stands for this one's.
    m_reciprocal = RunwayRecord{};
    if (!m_runways.GetRunway(index, &m_runway)) {
        m_runway = RunwayRecord{};
        m_station = NavStation{};
        m_ilsValid = false;
        return;
    }
    const GeoPoint threshold = ThresholdOf(m_runway);
    const bool hasReciprocal = m_runways.GetReciprocalRunway(m_runway, &m_reciprocal);
    const GeoPoint farEnd = ThresholdOf(m_reciprocal);
    // The course between the two thresholds replaces the database heading, and must do so before
    // the antenna is placed along it. Without a reciprocal, farEnd comes from an empty record and
    // is not used.
    if (hasReciprocal)
        m_runway.heading = InitialCourse(threshold, farEnd) * MathConstants::kRadToDeg;
    m_ilsValid = true;
    m_beyondRunway = false;
    m_threshold = threshold;
    // The antenna stands 30 m beyond the far end: the reciprocal threshold, or without one the
    // point a runway length along the database course.
    GeoPoint antenna{};
    const bool placed = hasReciprocal
                            ? DestinationPoint(farEnd, m_runway.heading, kAntennaBeyondRunway, antenna)
                            : DestinationPoint(threshold, m_runway.heading,
                                               m_runway.length + kAntennaBeyondRunway, antenna);
    // If no point could be computed, the antenna falls back to the far end, or to the threshold
    // when there is no reciprocal.
    m_localizer = placed ? antenna : (hasReciprocal ? farEnd : threshold);
    m_thresholdToAntenna = GreatCircleDistance(m_threshold, m_localizer);
}

void NavRadio::FillStationFromRunway()
{
    m_station = NavStation{};
    BoundedFormat(m_station.name, static_cast<int>(sizeof m_station.name), "%s %s", m_runway.airport, m_runway.runway);
    BoundedCopy(m_station.ident, m_runway.ilsIdent, static_cast<int>(sizeof m_station.ident));
    m_station.kind = 2;
    m_station.latitude = m_runway.thresholdLatitude;
    m_station.longitude = m_runway.thresholdLongitude;
    m_station.spare1 = static_cast<std::int32_t>(m_runway.thresholdElevation);
    // Stored in hundredths and rounded, so a product just below 11030 still reads back as 110.3 in
    // GetFrequency.
    m_station.frequency = static_cast<std::int32_t>(std::lround(m_runway.ilsFrequency * 100.0));
    // The fraction is cut off here, 89.7 becoming 89; m_runway keeps the full heading.
    m_station.spare2 = static_cast<std::int32_t>(m_runway.heading);
    m_station.rangeValue = static_cast<std::int32_t>(kIlsRange);
    m_station.spare3 = 0;
    m_station.index = m_input.index;
}
