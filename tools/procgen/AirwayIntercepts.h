#pragma once
// The airway-intercept file (pssawyint.dat): for every ordered pair of airway
// idents that share a point (same ident, same position), one line
//   NEW|region|sequence on NEW|PREV|sequence on PREV|POINT|LAT|LON
// naming the first shared point along PREV, sorted by NEW, then PREV, after a
// comment line that describes the format.
#include "tools/routegen/AirwayTable.h"

#include <string>

std::string FormatAirwayIntercepts(const AirwayTable& airways);
