/*
 * Turns the sea-level conditions in the shared record and the aircraft's altitude and true
 * airspeed into air data, then writes the result back to the same record. The sea-level values
 * pass through two filters and reach the base class only on some calls, while the air data are
 * recomputed on every Update. The record is borrowed: it must be non-null and outlive the object,
 * since construction already writes to it.
 */
#include "flightmodel/RealTimeAtmosphere.h"

#include "core/EngineeringFilter.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {
constexpr double kFilterStep = 0.05;
constexpr int kCallsPerSeaLevelUpdate = 10;

const char kSourceRevision[] = "%Z% KW-P-0001-03 ZZ-FLIGHTMODEL-005 RealTimeAtmosphere.cpp $Revision: 1.2 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-03 ZZ-FLIGHTMODEL-005 RealTimeAtmosphere.h $Revision: 1.1 $";
} // namespace

void RealTimeAtmosphere::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Real Time Atmosphere Class ", {kSourceRevision, kHeaderRevision});
    CAtmosphere::RegisterVersion(); // the base's constructors do not list its files
}

RealTimeAtmosphere::RealTimeAtmosphere(GenericSimSharedMemory* record) : CAtmosphere(0), rec_(record)
{
    pressureFilter_ = new EngineeringFilter(5.0);
    temperatureFilter_ = new EngineeringFilter(5.0);
    // Both filters start from ISA sea level, so without a reposition the first filtered value
    // departs from standard conditions.
    pressureFilter_->Reset(Units::kIsaSeaLevelPressure);
    temperatureFilter_->Reset(Units::kIsaSeaLevelTemperature);
    RegisterVersion();
    // Fills the record with air data for zero altitude and airspeed, so it holds consistent values
    // before the first Update.
    GetAirData(0.0, 0.0, airData_);
    PublishAirData();
    counter_ = 0;
    initMessage_ = new KWP0001_02_InitMessage(record, 1);
    initMessage_->SetIdentity("RealTimeAtmosphere", "Version 1.0", "For KW-P-0001-03");
}

RealTimeAtmosphere::~RealTimeAtmosphere()
{
    delete pressureFilter_;
    delete temperatureFilter_;
    delete initMessage_;
}

void RealTimeAtmosphere::Update()
{
    const OptionsArea& o = rec_->options;
    // After a reposition the next application takes the record's values unfiltered.
    if (rec_->requests.repositionPending) {
        pressureFilter_->Reset(o.seaLevelPressure);
        temperatureFilter_->Reset(o.seaLevelTemperature);
    }
    // The increment precedes the test: from 0, the counter first exceeds 10 on the eleventh call
    // and then restarts.
    if (++counter_ > kCallsPerSeaLevelUpdate) {
        const double p = pressureFilter_->Filter(o.seaLevelPressure, kFilterStep);
        const double t = temperatureFilter_->Filter(o.seaLevelTemperature, kFilterStep);
        // Has to come before GetAirData below for this call's air data to use the new sea level.
        SetSeaLevel(p, t);
        counter_ = 0;
    }
    const AircraftStateArea& a = rec_->aircraftState;
    GetAirData(a.altitude, a.trueAirspeed, airData_);
    PublishAirData();
}

void RealTimeAtmosphere::PublishAirData()
{
    AircraftStateArea& a = rec_->aircraftState;
    const AirData& d = airData_;
    a.impactPressure = d.impactPressure;
    a.staticPressure = d.staticPressure;
    a.totalPressure = d.totalPressure;
    // Kept apart from trueAirspeed, which Update reads as input, so the computed airspeed does not
    // overwrite it.
    a.airDataTrueAirspeed = d.trueAirspeed;
    a.calibratedAirspeed = d.calibratedAirspeed;
    a.equivalentAirspeed = d.equivalentAirspeed;
    a.staticAirTemperature = d.staticTemperature;
    a.totalAirTemperature = d.totalTemperature;
    a.airDensity = d.density;
    a.speedOfSound = d.speedOfSound;
    a.mach = d.mach;
    a.densityRatio = d.densityRatio;
    a.dynamicPressure = d.dynamicPressure;
    a.pressureAltitude = d.pressureAltitude;
    a.staticAirTemperatureCelsius = d.staticTemperatureC;
}
