/*
 * Computes sea-level temperature and pressure and a horizontal wind for the aircraft's position,
 * and writes them into the shared record. Each Step copies the position, works out the sea level,
 * then the wind; latitude, longitude and the captured clock values feed both parts. Targets go
 * through filters, so a jump in position or settings reaches the temperature, pressure and
 * upper-wind direction gradually. The wind blends a surface setting near the ground with a
 * computed upper wind higher up.
 */
#include "flightmodel/Weather.h"

#include "core/EngineeringFilter.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"

#include <cmath>
#include <ctime>
#include <iterator>

namespace {
constexpr double kFilterStep = 0.01;

// Sea-level temperature (deg C) and pressure ratio by latitude.
const double latitudeAxis[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
const double toValues[] = {38, 35, 32, 28, 26, 15, 5, -2, -5, -10};
const double latLonValues[] = {1.0028, 0.9965, 0.9955,  0.9925, 0.9885,
                               0.9857, 0.9757, 0.98573, 1.0056, 1.006};
// Temperature factor and upper-wind direction (deg) by longitude.
const double longitudeAxis[] = {-180, -135, -90, -45, 0, 45, 90, 135, 180};
const double lonVarValues[] = {1.0004, 1.0002, 1.0001, 1.0, 1.0001, 1.0003, 1.101, 1.0, 1.0003};
const double windVarValues[] = {100, 30, 45, 90, 120, 70, 90, 140, 100};

// Degrees added to the sea-level temperature for an hour of 0 to 23. The tests run from night
// towards midday and the first match wins, so their order matters: hour 20 fails the first two and
// gets -7, while 12 to 15 fall through to 0.
double HourCorrection(int hour)
{
    if (hour <= 2 || hour >= 22) {
        return -9.0;
    }
    if (hour <= 5) {
        return -10.0;
    }
    if (hour <= 8 || hour >= 18) {
        return -7.0;
    }
    if (hour <= 11 || hour >= 16) {
        return -5.0;
    }
    return 0.0;
}

// month: 0 January .. 11 December.
double MonthCorrection(int month, double absLatitude)
{
    // Exactly 48 degrees still counts as low latitude.
    const bool high = absLatitude > 48.0;
    switch (month) {
    case 0:
    case 1:
    case 2:
    case 11:
        return high ? -8.0 : -1.0;
    case 3:
    case 4:
        return high ? -6.0 : -0.8;
    case 5:
    case 9:
    case 10:
        return high ? -5.0 : -0.5;
    // June is case 5, so this covers July to September (6 to 8), which warm by 2 degrees at any
    // latitude.
    default:
        return 2.0;
    }
}
} // namespace

Weather::Weather(GenericSimSharedMemory* record) : rec_(record)
{
    arrays_[0] = LfiArray{latitudeAxis, int(std::size(latitudeAxis))};
    arrays_[1] = LfiArray{latLonValues, int(std::size(latLonValues))};
    arrays_[2] = LfiArray{toValues, int(std::size(toValues))};
    arrays_[3] = LfiArray{longitudeAxis, int(std::size(longitudeAxis))};
    arrays_[4] = LfiArray{lonVarValues, int(std::size(lonVarValues))};
    arrays_[5] = LfiArray{windVarValues, int(std::size(windVarValues))};
    // Each table pairs an axis with its values by position, so both arrays need equal lengths: ten
    // entries for latitude, nine for longitude.
    latLon_ = new Table(&arrays_[0], &arrays_[1]);
    to_ = new Table(&arrays_[0], &arrays_[2]);
    lonVar_ = new Table(&arrays_[3], &arrays_[4]);
    windVar_ = new Table(&arrays_[3], &arrays_[5]);

    temperatureFilter_ = new EngineeringFilter(10.0);
    pressureFilter_ = new EngineeringFilter(10.0);
    directionFilter_ = new EngineeringFilter(10.0);
    Tf_ = temperatureFilter_->Reset(Units::kIsaSeaLevelTemperature);
    Pf_ = pressureFilter_->Reset(Units::kIsaSeaLevelPressure);
    upperDirection_ = directionFilter_->Reset(0.0);
}

Weather::~Weather()
{
    delete latLon_;
    delete to_;
    delete lonVar_;
    delete windVar_;
    delete temperatureFilter_;
    delete pressureFilter_;
    delete directionFilter_;
}

void Weather::SetWindScale(double k)
{
    OptionsArea& o = rec_->options;
    // The scale lives in the record, where CaptureDate sets it to 0.5 during the first Step; a
    // value meant to last has to be set after that.
    o.weatherVariation = k;
    if (o.weatherVariation > 1.0) {
        o.weatherVariation = 1.0;
    }
    if (o.weatherVariation < 0.0) {
        o.weatherVariation = 0.0;
    }
}

void Weather::SetSurfaceWind(double direction, double speed)
{
    // Limited, not wrapped: 370 becomes 360 and -10 becomes 0.
    surfaceDirectionSetting_ = Clamp(0.0, direction, 360.0);
    surfaceSpeedSetting_ = Clamp(0.0, speed, 50.0);
}

void Weather::GetSurfaceWind(double& direction, double& speed) const
{
    direction = surfaceDirectionSetting_;
    speed = surfaceSpeedSetting_;
}

// Replaces only the target of the upper-wind direction, which still moves through its filter; the
// surface direction is unaffected. Switching off also clears the stored angle.
void Weather::SetFixedWindDirection(double direction, bool on)
{
    if (on) {
        fixedDirection_ = Clamp(0.0, direction, 360.0);
        fixedDirectionOn_ = true;
    } else {
        fixedDirection_ = 0.0;
        fixedDirectionOn_ = false;
    }
}

void Weather::Step()
{
    const AircraftStateArea& a = rec_->aircraftState;
    latitude_ = a.latitudeDegrees;
    longitude_ = a.longitudeDegrees;
    altitude_ = a.scenarioAltitude;

    // Runs before ComputeWind because the first call captures the clock values and the weather
    // variation that the wind formulas use.
    ComputeSeaLevel();
    OptionsArea& o = rec_->options;
    o.seaLevelTemperature = Tf_;
    // Only the published pressure is limited; Pf_ keeps the unlimited filter output.
    o.seaLevelPressure = Clamp(97000.0, Pf_, 103000.0);

    ComputeWind();
    o.windSpeed = speed_;
    o.windDirection = direction_;
    // The vector points along the direction angle: speed 10 at 90 degrees gives north about 0 and
    // east 10.
    o.windNorth = speed_ * std::cos(direction_ * MathConstants::kDegToRad);
    o.windEast = speed_ * std::sin(direction_ * MathConstants::kDegToRad);
    o.windDown = 0.0;
}

void Weather::CaptureDate()
{
    const std::time_t now = GetClock().WallTime();
    std::tm utc{};
    if (gmtime_r(&now, &utc) != nullptr) {
        clockHour_ = utc.tm_hour;
        clockMinute_ = utc.tm_min;
        clockDay_ = utc.tm_mday;
        clockSecond_ = utc.tm_sec;
    } else {
        // Fixed substitutes keep the formulas supplied with numbers when the time cannot be
        // converted.
        clockHour_ = 10.3542345;
        clockMinute_ = 15.4525345;
        clockDay_ = 23.3425466;
        clockSecond_ = 7.3425466;
    }
    rec_->options.weatherVariation = 0.5;
    // Stops later steps from capturing again, so the clock-based offsets stay constant for the
    // life of the object.
    dateTaken_ = true;
}

void Weather::ComputeSeaLevel()
{
    if (!dateTaken_) {
        CaptureDate();
    }
    const double absLatitude = std::fabs(latitude_);
    const double tLat = to_->Lookup(absLatitude);
    const double kLon = lonVar_->Lookup(longitude_);
    // The signed latitude: southern latitudes take the equator's ratio.
    const double pLat = latLon_->Lookup(latitude_) * Units::kIsaSeaLevelPressure;

    double hourCorrection = 0.0;
    double monthCorrection = 0.0;
    const std::time_t local = rec_->simulatedTime.localTime;
    std::tm t{};
    // localTime already holds local time, so gmtime_r splits it without applying the host's time
    // zone. If that fails, both corrections stay 0.
    if (gmtime_r(&local, &t) != nullptr) {
        hourCorrection = HourCorrection(t.tm_hour);
        monthCorrection = MonthCorrection(t.tm_mon, absLatitude);
    }

    // ISA replaces the targets only; the filters below still run, so switching it on or off causes
    // no jump.
    if (isa_) {
        T_ = Units::kIsaSeaLevelTemperature;
        P_ = Units::kIsaSeaLevelPressure;
    } else {
        // At latitude 40, longitude -45, day 15, minute 45, local hour 13 in July: 26 * 1.0 - 5 +
        // 0 + 2 = 23 deg C, then shifted to the absolute scale.
        T_ = tLat * kLon + (clockDay_ - clockMinute_) / 6.0 + hourCorrection + monthCorrection +
             Units::kZeroCelsius;
        P_ = 10.0 * (clockHour_ + clockMinute_ + clockDay_ + clockSecond_) + pLat;
    }
    Tf_ = temperatureFilter_->Filter(T_, kFilterStep);
    Pf_ = pressureFilter_->Filter(P_, kFilterStep);
}

void Weather::ComputeWind()
{
    const AircraftStateArea& a = rec_->aircraftState;
    // Surface wind fades in with ground speed: none at standstill, half at 10, all from 20
    // upwards.
    const double k = Clamp(0.0, a.groundSpeed / 20.0, 1.0);
    surfaceSpeed_ = k * surfaceSpeedSetting_;
    surfaceDirection_ = surfaceDirectionSetting_;

    // Weight of the surface wind: 1 up to 500 above the terrain, 0.5 at 1000 and 0 from 1500.
    blend_ = Clamp(0.0, (1500.0 - a.heightAboveTerrain) / 1000.0, 1.0);
    const double absLatitude = std::fabs(latitude_);
    // At altitude 11000, latitude 40, day 15 and variation 0.5: 1 * (20 + 15 + 5) * 0.5 = 20. The
    // absolute value keeps the speed from going negative below sea level.
    upperSpeed_ = std::fabs(altitude_ / 11000.0 * (20.0 + clockDay_ + (90.0 - absLatitude) / 10.0)) *
                  rec_->options.weatherVariation;
    speed_ = (1.0 - blend_) * upperSpeed_ + blend_ * surfaceSpeed_;

    const double target =
        fixedDirectionOn_
            ? fixedDirection_
            : Clamp(0.0,
                    windVar_->Lookup(longitude_) + (90.0 - absLatitude) / 10.0 + clockSecond_ - clockDay_,
                    360.0);
    upperDirection_ = directionFilter_->Filter(target, kFilterStep);
    direction_ = Wrap360((1.0 - blend_) * upperDirection_ + blend_ * surfaceDirection_);
}
