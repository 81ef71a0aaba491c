#pragma once
// One hydraulic system of the HYD page as a vertical column: the supply line
// from the top through the pump box and the shut-off valve down to the
// reservoir with its quantity gauge, the electric-pump and RAT symbols, the
// reservoir warnings and optional connections to the neighbouring columns.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayValve.h"
#include "displays/items/SystemBox.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <cstdint>

class HydSysLine : public BaseDisplayItem
{
public:
    // One system of the HYD page data (28 bytes); flags are nonzero for set.
    struct HydSystemStatus
    {
        std::uint8_t pressurised;       // +0 system colour green, else amber
        std::uint8_t elecPumpRunning;   // +1 filled electric-pump triangle
        std::uint8_t elecPumpNormal;    // +2 "ELEC" and its triangle not amber
        std::uint8_t pumpOn;            // +3
        std::uint8_t pumpLowPressure;   // +4
        std::uint8_t valveOpen;         // +5
        std::uint8_t airPressureNormal; // +6 clear: "LO AIR" / "PRESS"
        std::uint8_t overheat;          // +7 "OVHT" while the air pressure is normal
        std::uint8_t lowerLineGreen;    // +8 line below the valve, normal quantity
        std::uint8_t valveLineGreen;    // +9 line from the pump box to the valve
        std::uint8_t topLineGreen;      // +10 line above the pump box
        std::uint8_t spare[9];          // +11
        float quantity;                 // +20 percent of the gauge span
        std::int32_t quantityStatus;    // +24 0 normal, 1, 2, 4 amber, 3 red
    };

    HydSysLine();
    ~HydSysLine() = default;

    // Pump box and valve lower, for the A320 page; pumpLower moves the pump
    // box 5 % lower still. Before placement.
    void SetA320Layout(bool pumpLower);
    void ShowStubOnly() { m_noReservoir = true; }
    void ShowLeftConnections() { m_leftConnections = true; }
    void ShowRightConnections() { m_rightConnections = true; }
    void ShowElecPump() { m_hasElecPump = true; }
    void ShowRat() { m_hasRat = true; }

    void OnPlaced() override;
    void Draw(const HydSystemStatus& s);
    // Without the valve a plain line through its place in the system colour.
    void DrawA320(const HydSystemStatus& s, bool withValve);

    // The gauge colour of a quantity status; amber for a status outside 0 to 4.
    static gdi::ColorRef QuantityColour(int status, bool lowerLineGreen);

    gdi::Rect GetPumpBoxRect() const { return m_pumpBox.GetRect(); }
    gdi::Rect GetValveRect() const { return m_valve.GetRect(); }
    gdi::Rect GetReservoirUpper() const { return m_reservoirUpper; }
    gdi::Rect GetReservoirLower() const { return m_reservoirLower; }
    gdi::Rect GetElecPumpRect() const { return m_elecPump.GetRect(); }
    gdi::Rect GetRatSymbolRect() const { return m_ratSymbol.GetRect(); }
    int GetQuantityX() const { return m_quantityX; }
    int GetPointerDrop() const { return m_pointerDrop; }
    gdi::Point GetSlashHalf() const { return m_slashHalf; }
    gdi::Point GetElecText() const { return m_elecText; }
    gdi::Point GetRatText() const { return m_ratText; }
    gdi::Point GetLoAirText() const { return m_loAirText; }
    gdi::Point GetPressText() const { return m_pressText; }
    const SystemLine& GetLineStub() const { return m_lineStub; }
    const SystemLine& GetLeftLower() const { return m_leftLower; }
    const SystemLine& GetRightUpper() const { return m_rightUpper; }
    const SystemLine& GetLineTop() const { return m_lineTop; }
    const SystemLine& GetLineBoxToValve() const { return m_lineBoxToValve; }
    const SystemLine& GetLineValveToBottom() const { return m_lineValveToBottom; }

private:
    void DrawColumn(const HydSystemStatus& s, bool withValve);
    void DrawPumpBox(const HydSystemStatus& s, gdi::ColorRef sys);
    void DrawConnection(SystemLine& line, gdi::ColorRef sys);
    void DrawReservoir(const HydSystemStatus& s);
    void DrawText(gdi::Point at, const char* text, gdi::ColorRef colour);
    void PlaceInBox(BaseDisplayItem& item, bool centred, double width, double height, double x, double y);
    void VerticalLine(SystemLine& line, int x, int y1, int y2);
    void HorizontalLine(SystemLine& line, int x1, int x2, int y);

    bool m_a320Layout = false;
    bool m_pumpLower = false;
    gdi::Rect m_box;
    gdi::Rect m_reservoirUpper;
    gdi::Rect m_reservoirLower;
    int m_quantityX = 0;
    int m_centreX = 0;
    int m_pointerDrop = 0;
    gdi::Point m_slashHalf;
    int m_boxInset = 0;
    SystemLine m_lineTop;
    SystemBox m_pumpBox;
    SystemLine m_lineBoxToValve;
    DisplayValve m_valve;
    SystemLine m_lineValveToBottom;
    SystemLine m_lineStub;
    SystemLine m_leftLower;
    SystemLine m_leftUpper;
    SystemLine m_rightLower;
    SystemLine m_rightUpper;
    SystemTriangle m_elecPump;
    SystemTriangle m_ratSymbol;
    SystemLine m_lineThroughValve;
    gdi::Point m_elecText;
    gdi::Point m_ratText;
    gdi::Point m_loAirText;
    gdi::Point m_pressText;
    bool m_noReservoir = false;
    bool m_leftConnections = false;
    bool m_rightConnections = false;
    bool m_hasElecPump = false;
    bool m_hasRat = false;
};

static_assert(sizeof(HydSysLine::HydSystemStatus) == 28);
static_assert(offsetof(HydSysLine::HydSystemStatus, topLineGreen) == 10);
static_assert(offsetof(HydSysLine::HydSystemStatus, quantity) == 20);
static_assert(offsetof(HydSysLine::HydSystemStatus, quantityStatus) == 24);
