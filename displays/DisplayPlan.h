#pragma once
// The PLAN page of the navigation display: a north-up map inside a white
// circle with its N, E, S and W markers, centred on a flight-plan waypoint or
// on the aircraft, with the aircraft symbol at the aircraft's position.
#include "cockpit/StandardHsi.h"
#include "displays/CompaseRose.h"
#include "displays/DisplayMap.h"
#include "displays/items/AcSymbol.h"
#include "displays/items/SystemTriangle.h"

#include <cstdint>

class DisplayPlan : public StandardHsi
{
public:
    static constexpr int kMarkerCount = 4; // north, south, west, east

    DisplayPlan();
    ~DisplayPlan() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayHeadInit& init) override;
    // The plan centre is the map object of the plan reference; below 1, or
    // naming no listed object, the aircraft.
    void Update(const NdOutputBlock* block, std::int16_t planReference) override;
    bool IsAnimating() const override { return m_map.GetRangeChangeCount() > 0; }
    void SetMapSide(int side) override;

    int GetPlanReference() const { return m_planReference; }
    double GetCentreLatitude() const { return m_centreLatitude; }
    double GetCentreLongitude() const { return m_centreLongitude; }
    int GetCircleRadius() const { return m_circleRadius; }
    int GetCentreX() const { return m_centreX; }
    int GetCentreY() const { return m_centreY; }
    const SystemTriangle& GetMarker(int i) const { return m_markers[i]; }
    DisplayMap& GetMap() { return m_map; }

private:
    void DrawCircle();

    int m_planReference = 0;
    double m_centreLatitude = 0.0;
    double m_centreLongitude = 0.0;
    SystemTriangle m_markers[kMarkerCount];
    int m_circleRadius = 0;
    int m_centreX = 0;
    int m_centreY = 0;
    CompaseRose m_rose;
    DisplayMap m_map;
    AcSymbol m_aircraft;
    double m_aircraftLatitude = 0.0;
    double m_aircraftLongitude = 0.0;
    std::uint16_t m_aircraftRange = 0;
    double m_aircraftHeading = 0.0;
};
