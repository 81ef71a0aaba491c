#pragma once

#include "core/Table.h"
#include "core/Units.h"

struct GenericSimSharedMemory;
class EngineeringFilter;

// Sea-level temperature and pressure and the wind at the aircraft's position,
// from small latitude and longitude tables, the wall-clock date taken once and
// the simulated local time; written into the record for the atmosphere and the
// equations of motion.
class Weather
{
public:
    explicit Weather(GenericSimSharedMemory* record);
    ~Weather();
    Weather(const Weather&) = delete;
    Weather& operator=(const Weather&) = delete;

    // One step; the filters advance a fixed 0.01 s per call.
    void Step();

    void SetIsa() { isa_ = true; }
    void ClearIsa() { isa_ = false; }
    void SetWindScale(double k);
    void SetSurfaceWind(double direction, double speed);
    void GetSurfaceWind(double& direction, double& speed) const;
    void SetFixedWindDirection(double direction, bool on);
    bool HasFixedWindDirection() const { return fixedDirectionOn_; }

    // Targets and filtered values of the last step.
    double GetTemperatureTarget() const { return T_; }
    double GetPressureTarget() const { return P_; }
    double GetUpperWindSpeed() const { return upperSpeed_; }
    double GetWindSpeed() const { return speed_; }
    double GetWindDirection() const { return direction_; }
    double GetBlend() const { return blend_; }

private:
    void CaptureDate();
    void ComputeSeaLevel();
    void ComputeWind();

    double speed_ = 0.0;
    double direction_ = 0.0;
    double blend_ = 0.0;
    double fixedDirection_ = 0.0;
    double upperSpeed_ = 0.0;
    double upperDirection_ = 0.0;
    bool isa_ = false;
    double T_ = Units::kIsaSeaLevelTemperature;
    double P_ = Units::kIsaSeaLevelPressure;
    double Tf_ = Units::kIsaSeaLevelTemperature;
    double Pf_ = Units::kIsaSeaLevelPressure;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    double altitude_ = 0.0;
    double surfaceSpeedSetting_ = 0.0;
    double surfaceDirectionSetting_ = 0.0;
    double surfaceSpeed_ = 0.0;
    double surfaceDirection_ = 0.0;
    GenericSimSharedMemory* rec_ = nullptr;
    double clockHour_ = 0.0;
    double clockMinute_ = 0.0;
    double clockDay_ = 0.0;
    double clockSecond_ = 0.0;
    bool dateTaken_ = false;
    EngineeringFilter* temperatureFilter_ = nullptr;
    EngineeringFilter* pressureFilter_ = nullptr;
    EngineeringFilter* directionFilter_ = nullptr;
    bool fixedDirectionOn_ = false;
    LfiArray arrays_[8]{};
    Table* latLon_ = nullptr;
    Table* to_ = nullptr;
    Table* lonVar_ = nullptr;
    Table* windVar_ = nullptr;
};
