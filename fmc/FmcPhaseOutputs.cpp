// Status values of the active flight plan for the flight-phase logic, the FMS
// unit, the IRSs and the autoflight: short-lived phase events, the radio
// selections, the IRS alignment position, the take-off speeds, FLEX, derate,
// flaps, approach minima, elevations, transition altitude and path deviations.
#include "fmc/CDualFmc.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

constexpr double kLevelBand = 50.0;           // m around the cruise altitude
constexpr double kLevelTime = 5.0;            // s within the band
constexpr double kCruiseLevelEvent = 10.0;    // s
constexpr double kShortEvent = 2.0;           // s
constexpr double kCruiseAltitudeChange = 2.0; // m
constexpr double kNearDestination = 200.0 * Units::kNmLegacy; // m, 200 NM
constexpr double kGlidePathSlope = 0.0524;     // tangent of 3 degrees
constexpr int kInitAPage = 2;
constexpr int kInitBPage = 5;
constexpr int kVorKind = 3;

std::uint8_t Flag(bool b)
{
    return b ? 1 : 0;
}

} // namespace

// An event loads its countdown, its flag is 1 while that is above zero, and the countdowns are
// lowered after publishing, so an event shows in the step it occurs. With 0.5 s steps a 2 s event
// is seen in four calls. SequenceActivePlanTo also calls this per consumed waypoint, which uses up
// countdown time too.
void CDualFmc::UpdatePhaseEvents()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    FmcSharedData& block = m_activeData;
    const double dt = m_stepTime;
    const double d = m_record->aircraftState.altitude - block.CruiseAltitude;
    // A cruise altitude of 0 counts as none; without that test an aircraft near sea level would
    // count as level in cruise.
    if (d > -kLevelBand && d < kLevelBand && block.CruiseAltitude != 0.0)
        m_levelAccumulator += dt;
    else
        m_levelAccumulator = 0.0;
    // Reloaded while the aircraft stays in the band, so the flag lasts about 10 s after it leaves.
    if (m_levelAccumulator > kLevelTime)
        m_atCruiseLevelTimer = kCruiseLevelEvent;
    if (block.TodPassed)
        m_todPassedTimer = kShortEvent;
    // This request is one-shot and cleared here; TodPassed above is not, so its flag lasts until
    // about 2 s after it goes false.
    if (block.NewDestinationEvent) {
        m_newDestinationTimer = kShortEvent;
        block.NewDestinationEvent = false;
    }
    // The comparison is with the previous call, so an entry replacing 0 counts as a change, while
    // steps of 2 m or less do not, even if they add up.
    if (std::fabs(m_previousCruiseAltitude - block.CruiseAltitude) > kCruiseAltitudeChange)
        m_cruiseAltitudeChangedTimer = kShortEvent;
    m_previousCruiseAltitude = block.CruiseAltitude;
    for (int page : {block.DisplayedPageId[0], block.DisplayedPageId[1]}) {
        if (page == kInitAPage || page == kInitBPage)
            m_initPageTimer = kShortEvent;
    }
    if (block.ApproachActivationRequest) {
        m_approachActivationTimer = kShortEvent;
        block.ApproachActivationRequest = false;
    }
    out.fmcCruiseLevelReached = Flag(m_atCruiseLevelTimer > 0.0);
    out.fmcTopOfDescentReached = Flag(m_todPassedTimer > 0.0);
    out.fmcNewDestinationInGoAround = Flag(m_newDestinationTimer > 0.0);
    out.fmcNewCruiseAltitudeInApproach = Flag(m_cruiseAltitudeChangedTimer > 0.0);
    out.fmcFlightDone = Flag(m_initPageTimer > 0.0);
    out.fmcApproachActivated = Flag(block.IlsDecelPassed);
    out.fmcApproachForced = Flag(m_approachActivationTimer > 0.0);
    // The countdowns run on below zero; just their sign is tested.
    for (double* timer : {&m_atCruiseLevelTimer, &m_todPassedTimer, &m_newDestinationTimer,
                          &m_cruiseAltitudeChangedTimer, &m_initPageTimer, &m_approachActivationTimer})
        *timer -= dt;
}

// TuneSide runs for both sides first, so that this step's selection is published. Station indices
// have to fit a signed 16-bit field.
void CDualFmc::PublishRadios()
{
    TuneSide(0);
    TuneSide(1);
    McduFmsExchangeArea& out = m_record->mcduFms;
    const FmcSharedData& block = m_activeData;
    for (int side = 0; side < 2; ++side) {
        const FmcRadioSelection& vor = block.VorEntry[side];
        const FmcRadioSelection& adf = block.AdfEntry[side];
        out.vorStation[side] = static_cast<std::int16_t>(vor.navaidIndex);
        out.vorCourse[side] = vor.course;
        out.adfStation[side] = static_cast<std::int16_t>(adf.navaidIndex);
        out.selectedNavaid[side] = block.SelectedNavaid[side];
        out.radioManualTuned[side] = Flag(vor.manual || adf.manual);
    }
    out.ilsStation = block.ILS_M_IND;
    out.ilsManual = block.ILS_MAN ? 1 : 0;
    out.ilsCourse = block.ILS_CRS;
}

// Without a navigating IRS the VOR entry is marked unset and nothing is tuned. A manual VOR keeps
// the pilot's station; otherwise the automatic choice is looked up, and its kind decides whether
// the VOR or the ADF entry gets the ident and frequency. If no record is found, just the index has
// changed.
void CDualFmc::TuneSide(int side)
{
    if (side < 0 || side > 1)
        return;
    FmcSharedData& block = m_activeData;
    FmcRadioSelection& vor = block.VorEntry[side];
    const FmsOutputArea& inputs = block.FmsInputs;
    if (inputs.irs[0].navigation == 0 && inputs.irs[1].navigation == 0 && inputs.irs[2].navigation == 0) {
        vor.set = false;
        return;
    }
    if (vor.manual) {
        // A station the pilot tuned while no IRS navigated is tuned from the first step one does.
        vor.set = true;
        return;
    }
    vor.navaidIndex = inputs.autoTuneSelection[side];
    NavAidRecord record{};
    if (!m_wayPointManager.GetRecord(vor.navaidIndex, &record))
        return;
    FmcRadioSelection& tuned = record.kind == kVorKind ? vor : block.AdfEntry[side];
    tuned.set = true;
    BoundedCopy(tuned.ident, record.ident, sizeof tuned.ident);
    // The record's frequency is in hundredths: 11350 becomes 113.5.
    tuned.frequency = record.frequency / 100.0;
}

// The position is written again in each call while the request stands, as this method does not
// clear it. When the request ends, the entered flag drops but the last coordinates remain.
void CDualFmc::SendIrsPosition()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    FmcSharedData& block = m_activeData;
    if (!block.AlignIrsRequest) {
        out.irsPositionEntered = 0;
        return;
    }
    block.IrsPositionSent = true;
    out.irsPositionEntered = 1;
    out.irsEnteredLatitude = block.InitLatitude.value;
    out.irsEnteredLongitude = block.InitLongitude.value;
}

void CDualFmc::PublishTakeoffSpeeds()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    const FmcSharedData& block = m_activeData;
    const bool takeoff = block.FmsPhase == 1 || block.FmsPhase == 2;
    // -1 stands for no speed and is sent outside phases 1 and 2 even if a value was entered. An
    // entry of 140 kt goes out as about 72 m/s.
    const auto speed = [takeoff](const FmcIntEntry& entry) {
        return takeoff && entry.entered ? static_cast<float>(entry.value * Units::kKnotTakeoffSpeedsLegacy)
                                        : -1.0f;
    };
    out.v1Output = speed(block.V1);
    out.vrOutput = speed(block.Vr);
    out.v2Output = speed(block.V2);
}

void CDualFmc::PublishFlexTemperature()
{
    const FmcSharedData& block = m_activeData;
    const int phase = block.FmsPhase;
    // 100 stands for no FLEX temperature and replaces an entry in the other phases.
    const bool applies = (phase >= 0 && phase <= 2) || phase == 8;
    m_record->mcduFms.flexTemperature =
        applies && block.FlexTemperature.entered ? static_cast<std::uint16_t>(block.FlexTemperature.value) : 100;
}

void CDualFmc::PublishDerate()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.dclbRequest[0] = Flag(m_activeData.DerateD1);
    out.dclbRequest[1] = Flag(m_activeData.DerateD2);
}

void CDualFmc::PublishTakeoffFlaps()
{
    const FmcSharedData& block = m_activeData;
    m_record->mcduFms.takeOffFlaps = block.TakeOffFlapsEntered ? block.TakeOffFlaps : 1;
}

void CDualFmc::PublishDestinationElevation()
{
    const FmcSharedData& block = m_activeData;
    // -1000 marks that no destination is entered; 0 would not do, as it is a real elevation.
    m_record->mcduFms.fmsLandingElevation =
        block.FromTo.entered ? static_cast<float>(block.DestinationElevation) : -1000.0f;
}

void CDualFmc::PublishApproachMinima()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.mdaEntry = static_cast<float>(m_activeData.Mda);
    out.dhEntry = static_cast<float>(m_activeData.Dh);
}

// The phase comes from the autoflight record, not from FmsPhase. 2 and 3 give the departure value,
// 4 to 7 the arrival value; -1 means that neither applies.
void CDualFmc::PublishTransitionAltitude()
{
    const FmcSharedData& block = m_activeData;
    float altitude = -1.0f;
    switch (m_record->autoflight.fmgsFlightPhase) {
    case 2:
    case 3:
        altitude = static_cast<float>(block.TransitionAltitude);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        altitude = static_cast<float>(block.ArrivalTransitionAltitude);
        break;
    default:
        break;
    }
    m_record->mcduFms.transitionAltitude = altitude;
}

// At 150 NM, target level 180 under cruise level 350 sets the flag; target 250 does not, nor does
// 180 with a cruise level of 170. A step descent in the plan blocks it, since that also takes the
// target below cruise.
void CDualFmc::PublishNearDestination()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    const double d = m_activeRoute.UpdateDistanceToDestination();
    const unsigned a = out.fmsTargetFlightLevel;
    const unsigned b = out.cruiseFlightLevel;
    out.fmcDescentStarted = Flag(d < kNearDestination && a < 200 && a < b && !m_activeRoute.HasStepDescent());
}

void CDualFmc::PublishVerticalDeviation()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.verticalDeviation = static_cast<float>(m_activeData.VerticalDeviation);
    out.verticalDeviationValid = Flag(m_activeData.VerticalDeviationValid);
}

// Height above a 3 degree line that meets the destination elevation at the plan's end waypoint,
// positive above it. With an elevation of 100 m and 10000 m to go the line is at 624 m, so an
// altitude of 700 m gives 76 m.
void CDualFmc::PublishApproachDeviation()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    const FmcSharedData& block = m_activeData;
    if (block.FmsPhase != 6 || out.ilsFlagsWritten == 0) {
        out.finalApproachDeviation = 0.0f;
        out.finalApproachDeviationValid = 0;
        return;
    }
    double distance = 0.0;
    bool valid = false;
    waypoint end{};
    const int slot = m_activeRoute.GetEndSlot();
    // Without an end waypoint the distance stays 0 and the deviation becomes the plain height
    // above the destination, so it must be read with its valid flag.
    if (slot >= 0 && m_activeRoute.GetWayPointData(slot, &end)) {
        const GeoPoint aircraft{block.FmsInputs.aircraftLongitude, block.FmsInputs.aircraftLatitude};
        const GeoPoint point{end.longitude, end.latitude};
        distance = std::fabs(GreatCircleDistance(aircraft, point));
        valid = true;
    }
    out.finalApproachDeviation =
        static_cast<float>(block.FmsInputs.altitude - (block.DestinationElevation + kGlidePathSlope * distance));
    out.finalApproachDeviationValid = Flag(valid);
}
