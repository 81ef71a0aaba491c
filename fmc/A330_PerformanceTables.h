#pragma once
// Stand-in for the aircraft performance tables until the flight management
// computer is built: it answers the climb and descent queries with 0.
class Table;

class A330_PerformanceTables
{
public:
    // One query: altitude (m), true airspeed (m/s), mass (kg) and a factor (1.0).
    struct Query
    {
        double altitude = 0.0;
        double trueAirspeed = 0.0;
        double mass = 0.0;
        double factor = 1.0;
    };

    A330_PerformanceTables() = default;
    ~A330_PerformanceTables() = default;

    A330_PerformanceTables(const A330_PerformanceTables&) = delete;
    A330_PerformanceTables& operator=(const A330_PerformanceTables&) = delete;

    // The predicted climb and descent rates.
    double LookUpClimb(const Query& query) const;
    double LookUpDescent(const Query& query) const;
    // The table of the index (0 and 1: speeds in knots by aircraft mass); none until the
    // tables are built.
    Table* GetTable(int) const { return nullptr; }
};
