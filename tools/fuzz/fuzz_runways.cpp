// The runway file (pssrwy.dat): the read, then for the runways stored the
// look-ups by airport, designator, reciprocal, ILS ident and frequency.
#include "FuzzSupport.h"
#include "navdata/CRunwayManager.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteTempFile("pssrwy.dat", data, size);
    // Drops the runways of the previous input, so that the count and the look-ups below concern
    // this file alone.
    CRunwayManager::UnloadForTest();
    CRunwayManager runways;
    if (!runways.ReadDataBase(path.c_str()))
        return 0;
    fuzz::CheckTerminated("runway bad line", runways.GetLastBadLine(), 256);
    const int count = runways.GetNumberOfRunways();
    if (fuzz::CheckProperties() && (count < 0 || count > CRunwayManager::kMaxRunways))
        fuzz::Fail("runway count", std::to_string(count));
    fuzz::CheckRecordCount("runway per line", count, data, size, 1);
    int indices[16];
    // At most 200 runways go through the look-ups, which bounds the time one large input can take.
    for (int i = 0; i < count && i < 200; ++i) {
        RunwayRecord r{};
        if (!runways.GetRunway(i, &r))
            continue;
        fuzz::CheckTerminated("runway airport", r.airport, sizeof r.airport);
        fuzz::CheckTerminated("runway designator", r.runway, sizeof r.runway);
        fuzz::CheckTerminated("runway ILS ident", r.ilsIdent, sizeof r.ilsIdent);
        fuzz::CheckPosition("runway threshold", r.thresholdLatitude, r.thresholdLongitude);
        // These values need only be finite; no range is demanded of them, unlike the threshold
        // position.
        if (fuzz::CheckProperties() &&
            !(std::isfinite(r.length) && std::isfinite(r.ilsFrequency) && std::isfinite(r.heading) &&
              std::isfinite(r.thresholdElevation)))
            fuzz::Fail("runway value not finite", r.airport);
        char name[16];
        // Airport and designator are joined without a separator, so "EGLL" and "27R" give
        // "EGLL27R", the form also used by the fixed look-ups below.
        std::snprintf(name, sizeof name, "%s%s", r.airport, r.runway);
        RunwayPair pair{};
        runways.GetRunwayPair(name, &pair);
        RunwayRecord reciprocal{};
        runways.GetReciprocalRunway(r, &reciprocal);
        runways.FindRunwaysOfAirport(r.airport, indices, 16);
        runways.FindRunwaysByIlsIdent(r.ilsIdent, indices, 16);
        // Longitude comes first here, the reverse of the argument order of CheckPosition above.
        const double position[2] = {r.thresholdLongitude, r.thresholdLatitude};
        runways.FindRunwaysByFrequencyNear(r.ilsFrequency, indices, 16, position);
        runways.IsRunwayInRange(r, position);
        runways.GetIlsFrequency(i);
    }
    // These fixed names run even when the file gave no runways: a partial airport, a full runway
    // name, and an airport without a designator.
    runways.FindFirstRunway("EG");
    runways.FindRunway("EGLL27R");
    RunwayPair pair{};
    runways.GetRunwayPair("EGLL27R", &pair);
    runways.GetRunwayPair("EGLL", &pair);
    // Valid indices run from 0 to count - 1, so -1 and count are the nearest ones outside at
    // either end.
    runways.GetIlsFrequency(-1);
    runways.GetIlsFrequency(count);
    return 0;
}
