#pragma once
// A navigation receiver of the block library: a VOR/ADF receiver tuned by a navaid-database
// index, or an ILS receiver tuned by a runway-database index. From the aircraft position it
// gives the station's distance, a filtered bearing (with a decaying needle swing after each
// retune of a VOR/ADF), range, DME, course deviation and the localizer and glide-slope deviations.
#include "core/EngineeringFilter.h"
#include "core/KW_Remember.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"

#include <cstdint>

struct NavRadioInput
{
    double timeStep = 0.0; // s
    double altitude = 0.0; // m
    double latitude = 0.0; // deg
    double longitude = 0.0; // deg
    bool powered = false;
    std::int32_t index = 0; // below 1: not tuned
};

// The station as the navaid database hands it out; an ILS receiver fills it from its runway.
using NavStation = NavAidRecord;

class NavRadio
{
public:
    static constexpr double kIlsRange = 45.0;           // NM
    static constexpr double kGlideSlopeLimit = 100000.0; // m
    static constexpr double kAntennaBeyondRunway = 30.0; // m

    NavRadio();

    void SetIls() { m_isIls = true; }
    void SetInputs(const NavRadioInput& input);

    bool IsInRange() const;
    double GetDmeDistance() const;
    double GetBearing() const { return m_bearing; }
    double GetFrequency() const { return m_station.frequency / 100.0; }
    const char* GetIdent() const { return m_station.ident; }
    double GetDeviation(double course);
    int GetDbIndex() const { return m_station.index; }
    void GetRunwayRecord(RunwayRecord* out) const;
    double GetGlideslopeDeviation() const;
    int GetTunedIndex() const { return m_input.index; }
    bool IsVor() const { return m_station.kind == CNavAidManager::kVor; }
    bool IsIlsValid() const { return m_ilsValid; }
    double GetDistance() const { return m_distance; }
    GeoPoint GetLocalizerAntenna() const { return m_localizer; }
    const CRunwayManager& GetRunwayDatabase() const { return m_runways; }

private:
    void UpdateNavaid();
    void UpdateGeometry();
    void UpdateIls();
    void TuneIls(int index);
    void FillStationFromRunway();
    void ResetNeedleSwing(int code);
    double NeedleSwing(double distance);

    NavRadioInput m_input;
    bool m_isIls = false;
    GeoPoint m_localizer{0.0, 0.0};
    GeoPoint m_threshold{0.0, 0.0};
    double m_thresholdToAntenna = 0.0; // m, along the tuned runway
    KW_Remember m_ilsIndex;
    KW_Remember m_navaidIndex;
    bool m_ilsValid = false;
    bool m_navaidFound = false;
    int m_calls = 0;
    double m_glideSlopeReferenceHeight = 50.0 * Units::kFootLegacy; // m, 50 ft
    EngineeringFilter m_bearingFilter;
    double m_deviation = 0.0;
    double m_distance = 10000099.0;
    bool m_beyondRunway = false; // past the localizer antenna along the runway
    double m_bearing = 0.0;
    NavStation m_station{};
    CNavAidManager m_navaids;
    RunwayRecord m_runway{};
    RunwayRecord m_reciprocal{};
    CRunwayManager m_runways;
    int m_patternIndex = 0;
    double m_amplitude = 0.0;
    int m_countdown = 0;
    int m_nextChange = 0;
    double m_countdownLength = 500.0;
};
