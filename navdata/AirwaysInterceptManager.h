#pragma once
// Where a new airway leaves the previous one on the AIRWAYS page: first a look-up in the
// airways-intercept file, a list of known crossings ("NEW|region|sequence|PREV|sequence|
// POINT|LAT|LON", ";" begins a comment); when it has none, the two airways' point tables
// crossed segment by segment in a plane of longitude and latitude.

#include "core/KW_ErrorReport.h"
#include "navdata/AirwayTable.h"

#include <cstdint>

class InputFileClass;

struct InterceptPoint
{
    char name[10]; // at most 9 characters
    double latitude;
    double longitude;
};

struct InterceptEndPoint
{
    char ident[10];
    std::int32_t index; // of the point in its table
    double latitude;
    double longitude;
};

struct AirwayIntercept
{
    double latitude; // of the crossing, degrees
    double longitude;
    InterceptEndPoint firstStart; // the segment of the first table
    InterceptEndPoint firstEnd;
    InterceptEndPoint secondStart; // the segment of the second table
    InterceptEndPoint secondEnd;
};

struct InterceptRequest
{
    const char* path;
    const char* newAirway;
    const char* previousAirway;
    InterceptPoint* point; // filled on a match
};

class AirwaysInterceptManager : public KW_ErrorReport
{
public:
    static constexpr int kMaxPathLength = 1024;

    AirwaysInterceptManager();
    ~AirwaysInterceptManager() = default;
    AirwaysInterceptManager(const AirwaysInterceptManager&) = delete;
    AirwaysInterceptManager& operator=(const AirwaysInterceptManager&) = delete;

    // The first record whose new and previous airways are the request's, blanks ignored. At
    // the end of the file without one the result is false and the error text stays.
    bool FindIntercept(const InterceptRequest& request);
    // The first segment of the first table, in point order, that crosses a segment of the
    // second (the first of those in point order). Without a crossing the current intercept
    // holds the last pair tried.
    bool ComputeIntercept(const AirwayTable& first, const AirwayTable& second);
    void GetIntercept(AirwayIntercept* destination) const;

    static void RegisterVersion();

private:
    AirwayIntercept m_intercept;
    char m_path[kMaxPathLength + 1];
    char m_line[1024];     // the line as read
    char m_lineCopy[1024]; // the copy that is split into fields
};
