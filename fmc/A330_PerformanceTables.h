#pragma once

#include "fmc/PerformanceTableData.h"

#include <array>
#include <initializer_list>

class Table;

// The aircraft performance model of the predictions: compiled-in breakpoint
// tables of characteristic and managed speeds, optimum levels, cruise and
// descent Mach numbers, climb and descent rates and cruise fuel burn. This
// class builds the A330 set; A320_PerformanceTables is the same object over
// the A320 data. The look-ups blend the speed- or weight-banded families of
// the set they were built with.
class A330_PerformanceTables
{
public:
    // One climb or descent query: altitude (m), true airspeed (m/s), mass (kg)
    // and a factor on the result (1.0).
    struct Query
    {
        double altitude = 0.0;
        double trueAirspeed = 0.0;
        double mass = 0.0;
        double factor = 1.0;
    };

    // Indices of the A330 set's tables.
    enum A330Table
    {
        kClimbSpeedSchedule = 0,
        kFSpeed = 1,
        kSSpeed = 2,
        kGreenDot = 3,
        kOptimumLevel = 7,
        kCruiseMach = 8,
        kDescentMach = 9,
        kFirstClimbRate = 10,
        kFirstDescentRate = 16,
        kConfigurationSpeed = 22,
        kFirstFuelBurn = 23,
        kClimbCas = 27,
        kCruiseCas = 28,
        kDescentCas = 29,
        kClimbLimitFlow = 30,
        kFlightIdleFlow = 31,
        kFirstLightFuelBurn = 32, // 120, 140 and 160 t
        kA330TableCount = 35
    };

    A330_PerformanceTables();
    ~A330_PerformanceTables();

    A330_PerformanceTables(const A330_PerformanceTables&) = delete;
    A330_PerformanceTables& operator=(const A330_PerformanceTables&) = delete;

    // Rate of climb and of descent (m/s) from the speed-banded families.
    double LookUpClimb(const Query& query) const;
    double LookUpDescent(const Query& query) const;
    // Cruise fuel flow of both engines (kg/s) from the weight-banded family.
    double LookUpFuelBurn(double weightKg, double altitudeM, double mach) const;
    // Fuel flow of both engines (kg/s) at the climb limit or at flight idle, by altitude (m)
    // and true airspeed (m/s); 0 in a set without these tables.
    double LookUpEngineFlow(bool climbLimit, double altitudeM, double trueAirspeed) const;
    // The green-dot speed (CAS, m/s) of the A330 data at the weight.
    double GetGreenDotSpeed(double weightKg) const;
    // The managed climb, cruise and descent CAS (kt) at the weight.
    double LookUpClimbCas(double weightKg) const;
    double LookUpCruiseCas(double weightKg) const;
    double LookUpDescentCas(double weightKg) const;

    // Table i of the set (null outside the set).
    Table* GetTable(int index) const;
    int GetTableCount() const { return count_; }

    // The revision strings of the set's source and header and of its four data files; the
    // performance manager's registration calls it.
    static void RegisterVersion();

    static constexpr int kMaxTables = kA330TableCount;
    static constexpr int kMaxBands = 7;

    // Where a set keeps each family and how its bands blend: the band bounds, rising, and the
    // table of each band.
    struct Bands
    {
        int count = 0;
        std::array<double, kMaxBands> bounds{};
        std::array<int, kMaxBands> tables{};
    };
    // Bands whose tables follow one another from the first.
    static Bands ContiguousBands(int first, std::initializer_list<double> bounds);
    struct Layout
    {
        Bands climb;
        Bands descent;
        Bands fuelBurn;
        double climbScale = 1.0;
        double fuelBurnScale = 1.0;
        int greenDot = kGreenDot;
        int climbCas = kClimbCas;
        int cruiseCas = kCruiseCas;
        int descentCas = kDescentCas;
        int climbLimitFlow = -1;
        int flightIdleFlow = -1;
    };

protected:
    // Builds a set of tables over records that outlive it.
    A330_PerformanceTables(const Layout& layout, const PerformanceTableData::TableRecord* records, int count);

private:
    void CreateTables(const PerformanceTableData::TableRecord* records, int count);
    void DeleteTables();
    double LookUpBanded(const Bands& bands, double speed, double x, double y) const;

    std::array<Table*, kMaxTables> tables_{};
    int count_ = 0;
    Layout layout_;
};
