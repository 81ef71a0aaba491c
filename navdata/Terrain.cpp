/*
 * Steps the ground model once per call, reading the aircraft state and requests from the shared
 * record and writing its results back there. Step first takes in requests, then follows one of
 * three paths: hold while no position has been accepted, jump to a requested elevation, or
 * compute. When computing, the airport sweep supplies a nearest airport, GroundAltitude picks a
 * target from it or from the runway, and the filter moves the ground towards that target. Targets,
 * filter and sweep results persist between steps, so Initialise has to run before the first Step
 * that has a record.
 */
#include "navdata/Terrain.h"

#include "core/CLocaleScope.h"
#include "core/EngineeringFilter.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-013 Terrain.cpp $Revision: 1.6 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-013 Terrain.h $Revision: 1.3 $";

// Writes one 24-character line of the data-screen page (line 1 is the first).
void WriteLine(GenericSimSharedMemory* record, int line, const char* text)
{
    // One byte more than is copied to the record: the screen line takes 24 characters and the
    // terminator stays behind.
    char buffer[25];
    BoundedCopy(buffer, text, sizeof buffer);
    std::memcpy(record->options.dataScreenLines[line - 1], buffer, 24);
}

} // namespace

void Terrain::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

// Without a record Initialise is not run and m_groundFilter stays null; Step returns before it
// would use the filter.
Terrain::Terrain() = default;

Terrain::Terrain(GenericSimSharedMemory* record) : m_record(record)
{
    RegisterVersion();
    Initialise();
    m_initialised = true;
}

// Defined here and not in the header, where EngineeringFilter is only declared: the unique_ptr
// needs the complete type to delete it.
Terrain::~Terrain() = default;

// Sets the ground values and the filter to the same altitude, so the first filtered step starts
// without a jump. A later call restarts the 600 hold of GroundAltitude but leaves m_positionSeen
// as it is.
void Terrain::Initialise()
{
    m_groundAltitude = kInitialGroundAltitude;
    if (m_record)
        m_record->aircraftState.groundElevation = kInitialGroundAltitude;
    m_heldGroundTarget = m_runwayAltitudeSeen = m_groundTarget = m_requestCopy = kInitialGroundAltitude;
    m_distance = 100000.0;
    m_nearestIndex = 0;
    m_airportElevation = m_nearestDistance = m_elapsedTime = 0.0;
    m_rateLimits[0] = 5.0;
    m_rateLimits[1] = -5.0;
    m_rateLimits[2] = 0.01;
    m_timeStep = kTimeStep;
    FilterDefinition definition{};
    definition.type = 0;
    definition.timeConstant1 = 50.0;
    definition.timeStep = kTimeStep;
    m_groundFilter = std::make_unique<EngineeringFilter>(definition);
    m_groundFilter->Reset(m_groundAltitude);
    CreateVariationFilter();
}

void Terrain::Step()
{
    if (!m_record)
        return;
    GenericSimSharedMemory* rec = m_record;
    m_elapsedTime += m_timeStep;
    // Stays at zero while the wheels carry weight, so the time counts from the last step on the
    // ground.
    if (rec->aircraftState.weightOnWheels1)
        m_elapsedTime = 0.0;
    WriteDebugPage();

    double latitude = rec->aircraftState.latitudeDegrees;
    double longitude = rec->aircraftState.longitudeDegrees;
    // One flag is enough to bring in both values, and they replace the aircraft's position only if
    // both pass, so a new latitude is never paired with a refused longitude. The flags are not
    // cleared here.
    if (rec->requests.value4Longitude.newValue || rec->requests.value3Latitude.newValue) {
        const double requestLatitude = rec->requests.value3Latitude.value;
        const double requestLongitude = rec->requests.value4Longitude.value;
        // A place off the globe is refused, as the flight model refuses it.
        if (m_inputCheck.Accept(requestLatitude, -SimRequestArea::kMaxLatitude, SimRequestArea::kMaxLatitude,
                                "latitude request", 0) &&
            m_inputCheck.Accept(requestLongitude, -SimRequestArea::kMaxLongitude,
                                SimRequestArea::kMaxLongitude, "longitude request", 1)) {
            latitude = requestLatitude;
            longitude = requestLongitude;
            m_positionSeen = true;
        }
    }
    if (rec->requests.value15GroundElevation.newValue &&
        !m_inputCheck.Accept(rec->requests.value15GroundElevation.value, SimRequestArea::kMinAltitude,
                             SimRequestArea::kMaxAltitude, "ground elevation request", 2)) {
        // With its flag cleared, a refused elevation cannot reach the request branch below and is
        // not checked again in the next step.
        rec->requests.value15GroundElevation.newValue = 0;
    }
    double altitude = rec->aircraftState.altitude;

    if (!m_positionSeen) {
        // Passive until a set-up position has been flagged once.
        m_groundFilter->Reset(m_groundAltitude);
        rec->aircraftState.groundElevation = m_groundAltitude;
        rec->aircraftState.heightAboveTerrain = altitude - m_groundAltitude;
        rec->aircraftState.surfaceType = 0;
        // Followed while passive, so that the first computed step does not take an old runway
        // altitude for a change. An elevation request stays flagged in this branch and is served
        // once a position has been accepted.
        m_runwayAltitudeSeen = rec->autoflight.runwayAltitude;
        rec->aircraftState.magneticVariation = 0.0;
    } else if (rec->requests.value15GroundElevation.newValue) {
        m_groundAltitude = rec->requests.value15GroundElevation.value;
        // The filter is reset to the requested value as well; otherwise its next output would
        // start from the old ground. Taking the present runway altitude as seen keeps it from
        // replacing the held target until it changes.
        m_requestCopy = m_heldGroundTarget = m_groundAltitude;
        m_runwayAltitudeSeen = rec->autoflight.runwayAltitude;
        m_groundFilter->Reset(m_groundAltitude);
        rec->requests.value15GroundElevation.newValue = 0;
        rec->aircraftState.magneticVariation = 0.0;
    } else {
        // Has to come before the surface type is published, because it reads the type of the step
        // before from the record. It also refreshes the nearest distance that SurfaceType uses.
        double ground = GroundAltitude(latitude, longitude);
        rec->aircraftState.groundElevation = ground;
        rec->aircraftState.heightAboveTerrain = altitude - ground;
        rec->aircraftState.surfaceType = SurfaceType();
        UpdateMagVar(latitude, longitude);
        rec->aircraftState.magneticVariation = m_filteredMagVar;
    }
    // Zero-filled and copied whole, so a short ident leaves no letters of the one before in the
    // record.
    char ident[5] = {};
    BoundedCopy(ident, m_airports.GetIdent(m_nearestIndex), sizeof ident);
    std::memcpy(rec->aircraftState.nearestAirportIdent, ident, sizeof ident);
}

double Terrain::GroundAltitude(double latitude, double longitude)
{
    // The altitude is held on the ground and until the elapsed time reaches 600, about 4500 steps
    // of 2/15. The sweep still advances, so a nearest airport can be ready when the hold ends.
    if (m_elapsedTime < 600.0) {
        StepAirports(latitude, longitude);
        return m_groundAltitude;
    }
    bool found = StepAirports(latitude, longitude);
    double runwayAltitude = m_record->autoflight.runwayAltitude;
    // Compared with the last accepted value and not with the last step, so slow drift adds up:
    // from 100.0, a reading of 100.6 is ignored and 101.2 is taken.
    if (std::fabs(runwayAltitude - m_runwayAltitudeSeen) > 1.0)
        m_heldGroundTarget = m_runwayAltitudeSeen = runwayAltitude;
    m_distance = m_record->autoflight.runwayDistance;
    // Between 10000 and 50000 from the runway its altitude is the target; from 50000 on it is the
    // nearest airport's, taken only in a step that completes a sweep. Closer than 10000 the target
    // is frozen: coming from 30000 to 8000 keeps the runway altitude.
    if (m_distance >= 10000.0 && m_distance < 50000.0)
        m_groundTarget = m_heldGroundTarget;
    else if (m_distance >= 50000.0 && found)
        m_groundTarget = m_airportElevation;
    double t = m_record->aircraftState.surfaceType == WATER ? 0.0 : m_groundTarget;
    RateLimitRecord limits{m_rateLimits[0], m_rateLimits[1], m_rateLimits[2]};
    double input = RateLimit(m_groundTarget, t, limits);
    m_groundAltitude = m_groundFilter->Filter(input, m_timeStep);
    return m_groundAltitude;
}

// Does one part of the sweep per call. Until a sweep completes it returns false and leaves the
// results of the previous one in the members and the record.
bool Terrain::StepAirports(double latitude, double longitude)
{
    if (!m_airports.StepNearestSearch(latitude, longitude))
        return false;
    m_airports.CopyNearest(m_nearest, kNearestCount);
    for (int i = 0; i < kNearestCount; ++i) {
        m_record->aircraftState.nearestAirports[i].airportIndex = m_nearest[i].airportIndex;
        m_record->aircraftState.nearestAirports[i].distance = m_nearest[i].distance;
        m_record->aircraftState.nearestAirports[i].course = m_nearest[i].course;
    }
    m_nearestIndex = m_nearest[0].airportIndex;
    m_airportElevation = m_airports.GetElevationFeet(m_nearestIndex) * Units::kFootLegacy;
    m_nearestDistance = m_nearest[0].distance;
    return true;
}

// Water within 50000 of the nearest airport counts as fields, so GroundAltitude does not pull the
// ground of a coastal airport down to zero.
int Terrain::SurfaceType() const
{
    if (m_nearestDistance < 50000.0 && m_surfaceType == WATER)
        return FIELDS;
    return m_surfaceType;
}

// Step calls this before it computes, so the page shows the values of the step before.
void Terrain::WriteDebugPage()
{
    GenericSimSharedMemory* rec = m_record;
    if (rec->options.dataScreenPage != kDebugPage)
        return;
    CLocaleScope cLocale; // decimal points whatever the desktop's locale
    char line[64];
    double runwayAltitude = rec->autoflight.runwayAltitude;
    WriteLine(rec, 1, "     TERRAIN MODEL  (FEET)");
    BoundedFormat(line, sizeof line, "GND ALT ... %6.2f", m_groundAltitude * Units::kFeetPerMetreLegacy);
    WriteLine(rec, 3, line);
    BoundedFormat(line, sizeof line, "MAG VAR ... %6.2f", m_magVar);
    WriteLine(rec, 4, line);
    BoundedFormat(line, sizeof line, "TYPE ... %10s", GetSurfaceTypeText(rec->aircraftState.surfaceType));
    WriteLine(rec, 5, line);
    double heading = rec->aircraftState.eqmHeadingDegrees;
    BoundedFormat(line, sizeof line, "MAG HDG ... %6.2f", heading - m_magVar);
    WriteLine(rec, 6, line);
    BoundedFormat(line, sizeof line, "TRU HDG ... %6.2f", heading);
    WriteLine(rec, 7, line);
    double hat = rec->aircraftState.heightAboveTerrain;
    BoundedFormat(line, sizeof line, "HAT ...      %6.2f", hat * Units::kFeetPerMetreLegacy);
    WriteLine(rec, 8, line);
    BoundedFormat(line, sizeof line, "HELD GND TGT ... %6.2f",
                  m_heldGroundTarget * Units::kFeetPerMetreLegacy);
    WriteLine(rec, 9, line);
    BoundedFormat(line, sizeof line, "APRT ALT ... %6.2f", m_airportElevation * Units::kFeetPerMetreLegacy);
    WriteLine(rec, 11, line);
    BoundedFormat(line, sizeof line, "NEAR ... %s", m_airports.GetName(m_nearestIndex));
    WriteLine(rec, 12, line);
    // The sixth byte stays zero and ends the text even if the five from the record hold no
    // terminator.
    char ident[6] = {};
    std::memcpy(ident, rec->aircraftState.nearestAirportIdent, 5);
    BoundedFormat(line, sizeof line, "ICAO ... %s", ident);
    WriteLine(rec, 13, line);
    BoundedFormat(line, sizeof line, "DIST ... %6.2f", m_distance);
    WriteLine(rec, 15, line);
    BoundedFormat(line, sizeof line, "RNW ALT ... %6.2f", runwayAltitude * Units::kFeetPerMetreLegacy);
    WriteLine(rec, 16, line);
}
