#pragma once
// The world model: from the aircraft position in the shared record it works out, step by
// step, the ground altitude under the aircraft (the elevation of the runway or airport it
// is near, approached through a slow filter; sea level over open water), the height above
// the terrain, the surface type, the filtered magnetic variation and the nearest airports,
// and publishes them in the terrain output area of the record. Built without the record it
// offers only the world grid and its airport database view.

#include "core/RecordInputs.h"
#include "navdata/BaseWorlf.h"
#include "navdata/CAirportManager.h"

#include <memory>

struct GenericSimSharedMemory;
class EngineeringFilter;

class Terrain : public BaseWorlf
{
public:
    static constexpr double kTimeStep = 2.0 / 15.0;
    static constexpr double kInitialGroundAltitude = 93.75;
    static constexpr int kDebugPage = 32;
    static constexpr int kNearestCount = 10;

    Terrain();
    explicit Terrain(GenericSimSharedMemory* record);
    ~Terrain();

    void Initialise();
    void Step();

    double GetGroundAltitude() const { return m_groundAltitude; }
    double GetElapsedTime() const { return m_elapsedTime; }
    bool IsInitialised() const { return m_initialised; }
    CAirportManager& GetAirports() { return m_airports; }

    static void RegisterVersion();

private:
    double GroundAltitude(double latitude, double longitude);
    bool StepAirports(double latitude, double longitude);
    int SurfaceType() const;
    void WriteDebugPage();

    GenericSimSharedMemory* m_record = nullptr;
    double m_groundAltitude = kInitialGroundAltitude;
    bool m_positionSeen = false;
    bool m_initialised = false;
    std::unique_ptr<EngineeringFilter> m_groundFilter;
    double m_timeStep = kTimeStep;
    double m_heldGroundTarget = kInitialGroundAltitude;
    double m_runwayAltitudeSeen = kInitialGroundAltitude;
    double m_elapsedTime = 0.0;
    double m_airportElevation = 0.0;
    double m_groundTarget = kInitialGroundAltitude;
    double m_requestCopy = kInitialGroundAltitude;
    double m_rateLimits[3] = {5.0, -5.0, 0.01};
    double m_distance = 100000.0;
    double m_nearestDistance = 0.0;
    int m_nearestIndex = 0;
    CAirportManager m_airports;
    NearestAirportEntry m_nearest[kNearestCount] = {};
    RecordInputCheck m_inputCheck{"Terrain"};
};
