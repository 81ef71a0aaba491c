/*
 * Holds an A320 ELEC page that is placed once and then drawn from shared data. Initialise takes
 * the surface and the record from its DisplayInit, places the items and works out the loose points
 * and rectangles from their edges. Update then reads the page data through a pointer into that
 * record and hands it to the private draw steps. Until Initialise has supplied both a surface and
 * a record, Update returns without drawing. The items are held by value, while the surface and the
 * record are borrowed.
 */
#pragma once
// The A320 ELEC page of the system display: the batteries under the DC BAT bar, the DC, TR and AC
// bars and boxes, the generators with their IDG readouts, external power, the emergency
// generator, the network lines with the battery charge and discharge heads and the shed,
// land-recovery and galley messages, from the A320 ELEC page data.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "displays/items/ElexBus.h"
#include "displays/items/Generator.h"
#include "displays/items/SdBattery.h"
#include "displays/items/SystemBox.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdElecGenerator;
struct SdElecIdg;
struct SdElecPageData;

class Elex : public SdPage
{
public:
    static constexpr int kLineCount = 31; // lines 1 to 31; index n - 1
    // Points of one IDG, in order: label, engine number, temperature, unit, rise value, rise
    // caption and status text.
    static constexpr int kIdgPointCount = 7;

    // Indexes m_buses. The bus-powered bytes of the page data have another order, so DrawBuses
    // pairs the two by name.
    enum Buses
    {
        Dc1,
        Dc2,
        DcBat,
        DcEss,
        AcEss,
        Ac1,
        Ac2,
        kBusCount
    };
    // Gen1 and Gen2 must stay 0 and 1, because DrawGenerator uses the same number to pick the IDG.
    enum Generators
    {
        Gen1,
        Gen2,
        ApuGen,
        SpareGen,
        kGeneratorCount
    };
    // Tr1 and Tr2 match entries 0 and 1 of the data's trs. Entry 2 there is drawn in m_essTrBox,
    // not in this array.
    enum Trs
    {
        Tr1,
        Tr2,
        UnusedTr,
        kTrCount
    };

    Elex();
    ~Elex() override = default;
    Elex(const Elex&) = delete;
    Elex& operator=(const Elex&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    static const char* GetSourceRevision();
    static const char* GetHeaderRevision();
    // The STAT INV box with 115 V and 400 Hz.
    void DrawStatInv();

    // Geometry of the placement, for the tests.
    SystemLine& GetLine(int number) { return m_lines[number - 1]; }
    SdBattery& GetBattery(int k) { return m_batteries[k]; }
    SdBattery& GetTr(int k) { return m_trs[k]; }
    SdBattery& GetEssTr() { return m_essTrBox; }
    ElexBus& GetBus(int bus) { return m_buses[bus]; }
    Generator& GetGenerator(int k) { return m_generators[k]; }
    SystemBox& GetExtBox() { return m_extBox; }
    SystemBox& GetEmerGenBox() { return m_emerGenBox; }
    SystemTriangle& GetApuGenArrow() { return m_apuGenArrow; }
    SystemTriangle& GetEssTrArrow() { return m_essTrArrow; }
    SystemTriangle& GetEmerGenArrow() { return m_emerGenArrow; }
    // The indices go unchecked: idg is 0 or 1 and point is 0 to 6.
    gdi::Point GetIdgPoint(int idg, int point) const { return m_idgPoints[idg][point]; }
    gdi::Point GetDcEssShedPoint() const { return m_dcEssShedPoint; }
    gdi::Point GetAcEssShedPoint() const { return m_acEssShedPoint; }
    gdi::Point GetGalleyPoint() const { return m_galleyPoint; }
    gdi::Point GetGalleyShedPoint() const { return m_galleyShedPoint; }
    gdi::Point GetLandRecoveryPoint() const { return m_landRecoveryPoint; }
    gdi::Rect GetEssTrTab() const { return m_essTrTab; }
    gdi::Rect GetEmerGenNotch() const { return m_emerGenNotch; }

private:
    void PlaceLines(const DisplayInit& init);
    void DrawText(gdi::Point point, const char* text, gdi::ColorRef colour, std::uint16_t flags);
    void DrawBatteries(const SdElecPageData& data);
    void DrawEmerGen(const SdElecPageData& data);
    void DrawEssTr(const SdElecPageData& data);
    void DrawNetwork(const SdElecPageData& data);
    void DrawBuses(const SdElecPageData& data);
    void DrawPowerBox(SystemBox& box);
    void DrawGenerator(int k, const SdElecGenerator& generator, const SdElecPageData& data);
    void DrawIdg(int k, const SdElecIdg& idg);
    // Takes the line number from 1 to 31, so Line(14) draws m_lines[13].
    void Line(int number) { m_lines[number - 1].Draw(0x00FF00); }

    // Borrowed, like the record below, and not deleted here; both must outlive the page.
    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    // Points inside m_record, and is null whenever the record is.
    const SdElecPageData* m_data = nullptr;
    gdi::Point m_dcEssShedPoint;
    gdi::Point m_acEssShedPoint;
    gdi::Point m_galleyPoint;
    gdi::Point m_galleyShedPoint;
    gdi::Point m_landRecoveryPoint;
    // Tab on the right edge of the ESS TR box, open towards the box.
    gdi::Rect m_essTrTab;
    // Corner cut out of the EMER GEN box at its lower left.
    gdi::Rect m_emerGenNotch;
    gdi::Point m_idgPoints[2][kIdgPointCount];

    SdTitle m_title;
    SdBattery m_batteries[2];
    SystemLine m_lines[kLineCount];
    ElexBus m_buses[kBusCount];
    SdBattery m_trs[kTrCount];
    SystemTriangle m_statInvArrow;
    Generator m_generators[kGeneratorCount];
    SystemTriangle m_apuGenArrow;
    SystemTriangle m_essTrArrow;
    SystemTriangle m_emerGenArrow;
    SdBattery m_essTrBox;
    SystemBox m_emerGenBox;
    Generator m_spareGenerator;
    SystemBox m_extBox;
    SystemBox m_statInvBox;
};
