#pragma once
// Airway look-ups in the airways text file for the AIRWAYS and lateral-revision pages. Each
// look-up opens the file whose path it is given, reads it from the start into one result
// table of up to 200 points, and closes it; nothing is kept between look-ups but the result.
// Lines are "region,airway,sequence,point,latitude,longitude,..." with the points of one
// airway on consecutive lines (a run); the tenth field marks the point when it begins with "h".

#include "core/KW_ErrorReport.h"
#include "navdata/AirwayTable.h"

class InputFileClass;

// Every airway ident of a request is matched exactly, blanks ignored.
struct AirwayFindRequest
{
    const char* path;
    const char* airway;
    int region; // goes into the result; 1..10 name a region in the error text
};

struct AirwayWithWaypointRequest
{
    const char* path;
    char* airway;   // on a match, overwritten with the airway field of the file
    int airwaySize; // size of the airway buffer
    const char* point;
};

struct AirwayBetweenRequest
{
    const char* path;
    const char* airway;
    const char* first;
    const char* second;
};

class AirwaysManager : public KW_ErrorReport
{
public:
    static constexpr int kMaxPathLength = 1024;
    static constexpr int kRegionCount = 10;
    static constexpr int kUnknownRegion = 11;

    AirwaysManager();
    ~AirwaysManager() = default;
    AirwaysManager(const AirwaysManager&) = delete;
    AirwaysManager& operator=(const AirwaysManager&) = delete;

    // Every line of the airway, wherever it stands in the file.
    bool FindAirway(const AirwayFindRequest& request);
    // The run of the airway that holds the point.
    bool FindAirwayWithWaypoint(const AirwayWithWaypointRequest& request);
    // The run of the airway that holds both points; a run holding one of them is kept and
    // the next run of the airway is appended to it.
    bool FindAirwayBetween(const AirwayBetweenRequest& request);

    void GetAirwayData(AirwayTable* destination) const;
    // The points from the first matched point towards the second, which is the last one
    // copied, into the destination's slots from 0 on; its last index, region and ident are
    // the caller's to set. Returns the number of points copied.
    int GetAirwaySegment(AirwayTable* destination, bool includeFirst) const;
    const char* GetAirwayName();
    int GetRegion() const { return m_table.region; }
    // Whether a point of slots 0 to the last index has the ident, blanks ignored.
    bool ContainsWaypoint(const char* ident);

    bool WasFound() const { return m_found; }
    int GetFirstIndex() const { return m_firstIndex; }
    int GetSecondIndex() const { return m_secondIndex; }

    // "USA", "EUR", ... for 1..10, else empty.
    static const char* RegionCode(int region);
    // 11 when the text holds none of the codes, else the number of the last code it holds.
    static int RegionNumber(const char* text);

    static void RegisterVersion();

private:
    // One data line split into its fields.
    struct Line
    {
        char* region;
        char* airway;
        char* point;
        char* sequenceField;
        char* latitudeField;
        char* longitudeField;
        std::int32_t sequence;
        double latitude;
        double longitude;
        bool marker;
    };

    bool StartLookUp(const char* path, InputFileClass& file);
    void ResetResult();
    // The next line of at least six fields.
    bool SplitLine(InputFileClass& file, Line* line);
    bool ReadNumbers(Line* line);
    // The next line that a look-up uses.
    bool NextUsableLine(InputFileClass& file, Line* line);
    // The next line of the airway that a look-up uses.
    bool NextLineOfAirway(InputFileClass& file, const char* key, Line* line);
    // The line's point goes into the next free slot; false when the table is full.
    bool Store(const Line& line);
    bool MatchesPoint(const Line& line, const char* ident) const;

    AirwayTable m_table;
    int m_stored = 0;
    int m_firstIndex = 0;
    bool m_firstFound = false;
    int m_secondIndex = 0;
    bool m_secondFound = false;
    bool m_found = false;
    char m_regionFilter[16];
    char m_path[kMaxPathLength + 1];
    char m_line[1024]; // one line of the file as read
    char m_name[1024];
};
