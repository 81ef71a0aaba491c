#pragma once
// Turns the airway segments of awy.dat into runs: the points of one airway in flying
// order, one run per unbranched stretch, as the airways file lists them.

#include "tools/navimport/NavSource.h"

#include <string>
#include <vector>

namespace navimport {

struct AirwayRun
{
    std::string name;
    bool high = false;
    int baseFl = 0;
    int topFl = 0;
    std::vector<SourceAirwayPoint> points;
};

class AirwayChainer
{
public:
    // Segments whose two ends lie in the region; runs come out ordered so that two runs of
    // the same airway never stand next to each other (a reader takes consecutive lines of
    // one airway as one run).
    std::vector<AirwayRun> Chain(const std::vector<SourceAirwaySegment>& segments,
                                 const Region& region) const;
};

} // namespace navimport
