#pragma once
// The airport dialog: the pilot picks a world region, which fills the
// drop-down list with that region's airports (those with runways), or types
// an ICAO code; the dialog shows the airport's position, elevation and up to
// six runways, and "Initialise A/C Position" hands the airport back to the
// caller, which places the aircraft there.
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Dialog.h"

#include <cstdint>
#include <memory>

// What the dialog hands back: the airport shown when "Initialise A/C Position" was pressed.
struct AirportChoice
{
    std::uint8_t chosen = 0; // an airport was shown
    double latitude = 0.0;   // degrees
    double longitude = 0.0;  // degrees
    double elevation = 0.0;  // m
    char icao[5] = {};       // at most 4 characters
};

class CAirportInit : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 138;
    static constexpr int kRegionTableSize = 5000;
    static constexpr int kNameSize = 50;
    static constexpr int kMaxRunwaysFound = 10;
    static constexpr int kRunwayLines = 6;

    enum ControlId
    {
        IdNorthAmerica = 1000,
        IdSouthAmerica = 1001,
        IdAirportList = 1002,
        IdInitialise = 1003,
        IdHiddenText = 1004,
        IdLatitude = 1005,
        IdLongitude = 1006,
        IdEurope = 1007,
        IdAfrica = 1008,
        IdMiddleEast = 1009,
        IdAsia = 1010,
        IdIcaoText = 1011,
        IdElevation = 1012,
        IdRunway1 = 1013, // to 1018
        IdProgress = 1022,
        IdRegionName = 1023,
        IdIcaoEdit = 1024,
        IdIcaoLookUp = 1025,
        IdAirportName = 1031,
    };

    // Region numbers.
    enum Region
    {
        kEurope = 1,
        kAsia = 2,
        kNorthAmerica = 3,
        kSouthAmerica = 4,
        kMiddleEast = 5,
        kAfrica = 6,
    };

    explicit CAirportInit(ui::Dialog* parent = nullptr);
    ~CAirportInit() override;

    static const ui::DialogTemplate& Template();

    // The caller's record, given before the dialog runs.
    void SetResultRecord(AirportChoice* result) { m_result = result; }

    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

    // Handlers.
    void OnNorthAmerica() { SelectRegion(kNorthAmerica); }
    void OnSouthAmerica() { SelectRegion(kSouthAmerica); }
    void OnEurope() { SelectRegion(kEurope); }
    void OnAfrica() { SelectRegion(kAfrica); }
    void OnMiddleEast() { SelectRegion(kMiddleEast); }
    void OnAsia() { SelectRegion(kAsia); }
    void OnSelectAirport();
    void OnIcaoCode();
    void OnInitialise();

    // Fills the list with the airports of region r (at most 5000), sorted by their names' keys.
    void FillRegion(int region);
    // The ident's first letter is in the region's letter set and the runway database holds
    // a runway of it.
    bool IsInRegion(int region, const char* ident) const;
    // Of the first count region entries not yet taken, the one whose name has the smallest
    // key (the earliest of equal keys); it is marked taken. -1 when all are taken.
    int NextByKey(int count);
    void ShowAirport(const AirportRecord& airport);

    // The region's name as its button shows it; "" for another number.
    static const char* RegionName(int region);
    // The first letters of the ICAO codes of a region; "" for another number.
    static const char* RegionLetters(int region);

    // For tests: the airports collected by the last fill and the list's airport indices.
    int GetCollectedCount() const { return m_collected; }
    int GetListAirportIndex(int position) const;
    bool IsAirportShown() const { return m_valid; }

private:
    struct RegionEntry
    {
        std::uint8_t used;
        int airportIndex;
        char name[kNameSize];
    };

    void SelectRegion(int region);
    bool HasRunway(const char* ident) const;

    ui::Bitmap m_buttonPictures[6];
    std::unique_ptr<RegionEntry[]> m_regions;
    std::unique_ptr<int[]> m_listIndex;
    int m_collected = 0;
    int m_listed = 0;
    double m_latitude = 0.0;  // degrees
    double m_longitude = 0.0; // degrees
    double m_elevation = 0.0; // m
    bool m_valid = false;
    AirportChoice* m_result = nullptr;
    char m_icaoCode[16] = {};
    CAirportManager m_airports;
    CRunwayManager m_runways;
};
