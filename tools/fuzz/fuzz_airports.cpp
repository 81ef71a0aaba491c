// The airport file (PSSAPT.dat): the read and the look-ups that use what it stored.
#include "FuzzSupport.h"
#include "navdata/CAirportManager.h"

#include <cmath>

// Runs the airport reader on the input as a file and, if the reader accepts it, checks the count
// and each record it gives back. The ident of a record then drives a search, and its index the
// name, elevation and variation look-ups. Calls with indices outside the records and with fixed
// queries follow. Their results are dropped, so they can show only a crash or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteTempFile("PSSAPT.dat", data, size);
    // The unload comes before the read so that airports of an earlier input in the same process do
    // not count towards this one.
    CAirportManager::UnloadForTest();
    CAirportManager airports;
    if (!airports.ReadDataBase(path.c_str()))
        return 0;
    fuzz::CheckTerminated("airport bad line", airports.GetLastBadLine(), 256);
    const int count = airports.GetNumberOfAirports();
    if (fuzz::CheckProperties() && (count < 0 || count > CAirportManager::kMaxAirports))
        fuzz::Fail("airport count", std::to_string(count));
    fuzz::CheckRecordCount("airport per line", count, data, size, 1);
    for (int i = 0; i < count; ++i) {
        AirportRecord record{};
        if (!airports.GetAirportRecord(i, &record))
            continue;
        fuzz::CheckTerminated("airport ident", record.ident, sizeof record.ident);
        fuzz::CheckTerminated("airport name", record.name, sizeof record.name);
        fuzz::CheckPosition("airport position", record.latitude, record.longitude);
        if (fuzz::CheckProperties() && !std::isfinite(record.elevation))
            fuzz::Fail("airport elevation", record.ident);
        airports.FindAirport(record.ident);
        airports.GetName(i);
        airports.GetElevationFeet(i);
        airports.GetMagneticVariation(i);
    }
    // With 3 airports the valid indices are 0 to 2, so this asks for -1, for 3 (the first past the
    // end) and for the table size.
    for (int index : {-1, count, CAirportManager::kTableSize}) {
        airports.GetIdent(index);
        airports.GetName(index);
        AirportRecord record{};
        airports.GetAirportRecord(index, &record);
    }
    airports.FindAirportContaining("EG");
    AirportRecord found{};
    airports.GetAirportByIdent("EGLL", &found);
    NearestAirportEntry nearest[CAirportManager::kListSize];
    airports.FindNearestAirports(51.5, -0.5, nearest, 10);
    for (int step = 0; step < 3; ++step)
        airports.StepNearestSearch(51.5, -0.5);
    const AirportBox box{60.0, 40.0, -10.0, 10.0};
    for (int i = 0; i < count && i < 50; ++i) {
        AirportRecord record{};
        airports.FindAirportInBox(box, i, &record);
    }
    return 0;
}
