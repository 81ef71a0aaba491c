// Radio management of the FMS unit: the FMC's manual selections, else an automatic search of
// the navaid database spread over the unit's ten-step counter.
#include "fmc/KWP0001_02_Fms.h"

#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr double kOuter = 1.5;  // degrees around the aircraft
constexpr double kInner = 0.1;  // half-width of the cross left out
constexpr double kMaxLatitude = 89.999;
constexpr double kMaxLongitude = 179.999;

double LatitudeLimit(double latitude)
{
    return latitude > kMaxLatitude ? kMaxLatitude : (latitude < -kMaxLatitude ? -kMaxLatitude : latitude);
}

double LongitudeLimit(double longitude)
{
    if (longitude > kMaxLongitude)
        return -kMaxLongitude;
    if (longitude < -kMaxLongitude)
        return kMaxLongitude;
    return longitude;
}

} // namespace

void KWP0001_02_Fms::ResetRadioSearch()
{
    m_stepCounter = 0;
    m_searchState = 0;
    m_results[0].index = -1;
    m_results[1].index = -1;
}

void KWP0001_02_Fms::ManageRadios()
{
    GenericSimSharedMemory& r = *m_record;
    const McduFmsExchangeArea& fms = r.mcduFms;
    for (int side = 0; side < 2; ++side) {
        RadioManagementBlock& block = r.autoflight.radioManagement[side];
        if (fms.radioManualTuned[side]) {
            block.radioManualFlag = 1;
            block.vorNavaidIndex = fms.vorStation[side];
            block.adfNavaidIndex = fms.adfStation[side];
        }
        block.ilsRunwayIndex = fms.ilsStation;
        block.ilsFrequency = fms.ilsFrequency;
        block.ilsAutoTune = fms.ilsTunedByFrequency;
    }
}

void KWP0001_02_Fms::SetSearchBoxes()
{
    const double north = LatitudeLimit(m_latitude + kOuter);
    const double south = LatitudeLimit(m_latitude - kOuter);
    const double east = LongitudeLimit(m_longitude + kOuter);
    const double west = LongitudeLimit(m_longitude - kOuter);
    const double innerNorth = LatitudeLimit(m_latitude + kInner);
    const double innerSouth = LatitudeLimit(m_latitude - kInner);
    const double innerEast = LongitudeLimit(m_longitude + kInner);
    const double innerWest = LongitudeLimit(m_longitude - kInner);
    const double limits[8] = {north, south, east, west, innerNorth, innerSouth, innerEast, innerWest};
    for (int i = 0; i < 8; ++i)
        m_limits[i] = limits[i];
    // NavAidBox is {north, south, west, east}.
    m_boxes[0] = {north, innerNorth, innerEast, east}; // north-east
    m_boxes[1] = {north, innerNorth, west, innerWest}; // north-west
    m_boxes[2] = {innerSouth, south, innerEast, east}; // south-east
    m_boxes[3] = {innerSouth, south, west, innerWest}; // south-west
}

void KWP0001_02_Fms::SearchBox(int box, bool vor)
{
    if (m_searchState < 0)
        m_searchState = 0;
    if (m_searchState > 1)
        return;
    const NavAidBox& b = m_boxes[box];
    const int start = m_navAids.GetBandStart(b.north);
    const int end = m_navAids.GetBandEnd(b.south);
    SearchResult& result = m_results[m_searchState];
    // A band's end is the last entry of the band above the next limit, so it is a candidate too;
    // the box test refuses an index past the table.
    for (int i = start; i <= end; ++i) {
        const bool found = vor ? m_navAids.GetVorIfInBox(b, i, nullptr) : m_navAids.GetNdbIfInBox(b, i, nullptr);
        if (found) {
            result.isVor = vor;
            result.index = i;
            ++m_searchState;
            return;
        }
    }
    result.index = -1;
}

void KWP0001_02_Fms::AutoTune(int counter)
{
    if (counter == 0) {
        // A new cycle forgets the last one's finds, so that a station left behind is not kept.
        m_searchState = 0;
        m_results[0].index = -1;
        m_results[1].index = -1;
        SetSearchBoxes();
    } else if (counter >= 1 && counter <= 8) {
        const bool vor = counter <= 4;
        const int k = vor ? counter : counter - 4;
        SearchBox(m_searchState <= 0 ? k - 1 : k % 4, vor);
    }

    GenericSimSharedMemory& r = *m_record;
    for (int side = 0; side < 2; ++side) {
        --m_holdCounter[side];
        if (m_results[side].index != -1) {
            m_selection[side] = m_results[side].index;
            m_holdCounter[side] = kHoldSteps;
        }
        if (m_holdCounter[side] < 0)
            m_selection[side] = -1;
        if (r.mcduFms.radioManualTuned[side])
            continue;
        RadioManagementBlock& block = r.autoflight.radioManagement[side];
        block.radioManualFlag = 0;
        if (m_results[side].isVor) {
            block.vorNavaidIndex = m_selection[side];
            block.adfNavaidIndex = -1;
        } else {
            block.vorNavaidIndex = -1;
            block.adfNavaidIndex = m_selection[side];
        }
    }
}
