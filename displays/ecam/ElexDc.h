#pragma once
// The ELEC DC page of the system display: the battery boxes, the DC bus bars, the TR boxes with
// their AC supply arrows, the network lines with the battery charge and discharge heads, the
// static-inverter arrow and the shed and land-recovery messages, from the ELEC DC page data.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "displays/items/ElexBus.h"
#include "displays/items/SdBattery.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdElecDcPageData;

class ElexDc : public SdPage
{
public:
    static constexpr int kLineCount = 14; // lines 1 to 14; index n - 1

    enum Batteries
    {
        Bat1,
        Bat2,
        ApuBat,
        kBatteryCount
    };
    enum Buses
    {
        Dc1,
        Dc2,
        DcEss,
        DcShed,
        DcBat,
        DcApu,
        kBusCount
    };
    enum Trs
    {
        Tr1,
        Tr2,
        EssTr,
        ApuTr,
        kTrCount
    };

    ElexDc();
    ~ElexDc() override = default;
    ElexDc(const ElexDc&) = delete;
    ElexDc& operator=(const ElexDc&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    static const char* GetSourceRevision();
    static const char* GetHeaderRevision();

    // Geometry of the placement, for the tests.
    SystemLine& GetLine(int number) { return m_lines[number - 1]; }
    SdBattery& GetBattery(int box) { return m_batteries[box]; }
    SdBattery& GetTr(int box) { return m_trs[box]; }
    ElexBus& GetBus(int bus) { return m_buses[bus]; }
    SystemTriangle& GetAcArrow(int tr) { return m_acArrows[tr]; }
    SystemTriangle& GetStatInvArrow() { return m_statInvArrow; }
    gdi::Point GetShedPoint() const { return m_shedPoint; }
    gdi::Point GetLandRecoveryPoint() const { return m_landRecoveryPoint; }

private:
    void DrawNetwork(const SdElecDcPageData& data);
    void DrawText(gdi::Point point, const char* text, gdi::ColorRef colour);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdElecDcPageData* m_data = nullptr;
    gdi::Point m_shedPoint;
    gdi::Point m_landRecoveryPoint;

    SdTitle m_title;
    SdBattery m_batteries[kBatteryCount];
    SystemLine m_lines[kLineCount];
    ElexBus m_buses[kBusCount];
    SdBattery m_trs[kTrCount];
    SystemTriangle m_acArrows[kTrCount]; // under TR 1, TR 2, ESS TR, APU TR
    SystemTriangle m_statInvArrow;
};
