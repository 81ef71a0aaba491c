#pragma once
// The airways of the shipped airways file (pssawy.dat): for each airway of a
// region, its points in sequence order with their positions.
#include <string>
#include <vector>

struct AirwayPoint
{
    std::string ident;
    double latitude;
    double longitude;
    int sequence = 0; // the point's number on its airway
};

struct Airway
{
    std::string region;
    std::string name;
    std::vector<AirwayPoint> points;
};

class AirwayTable
{
public:
    bool Read(const std::string& path, std::string* error);
    // The points after `from` up to and including `to` along an airway of that
    // name that holds both within 0.1 degree of the given positions, in the
    // direction of flight; false when no airway of that name joins them.
    bool Expand(const std::string& name, const AirwayPoint& from, const std::string& to,
                std::vector<AirwayPoint>* legs) const;
    // Every run of points, in file order.
    const std::vector<Airway>& Airways() const { return m_airways; }

private:
    std::vector<Airway> m_airways;
};
