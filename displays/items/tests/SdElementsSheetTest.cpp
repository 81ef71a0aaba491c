// Sheets of the SD drawing elements in each of their codes at the trainer's
// scale, compared pixel for pixel with their references. Each element sits in
// a cell of a grid outlined in grey, its codes in reading order.
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"

#include "displays/items/A320ApuEgt.h"
#include "displays/items/AirframeCond.h"
#include "displays/items/ApuBleed.h"
#include "displays/items/ApuEgt.h"
#include "displays/items/ApuN1.h"
#include "displays/items/DisplayDial.h"
#include "displays/items/DisplayPack.h"
#include "displays/items/DisplayPartElipse.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/ElexBus.h"
#include "displays/items/FltCtlsRudder.h"
#include "displays/items/FltCtlsSysId.h"
#include "displays/items/FuelOutline.h"
#include "displays/items/GearPosInd.h"
#include "displays/items/Generator.h"
#include "displays/items/HydSysLine.h"
#include "displays/items/SdBattery.h"
#include "displays/items/SdCAbAlt.h"
#include "displays/items/SdCabVs.h"
#include "displays/items/SdDeltaP.h"
#include "displays/items/SdFccBox.h"
#include "displays/items/SdFusalage.h"
#include "displays/items/SdOutFlow.h"
#include "displays/items/SdPressOutline.h"
#include "displays/items/SdPtu.h"
#include "displays/items/SdRedCross.h"
#include "displays/items/SdSurfaceLine.h"
#include "displays/items/SdText.h"
#include "displays/items/Spoilers.h"
#include "displays/items/SystemBox.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemPump.h"
#include "displays/items/SystemTriangle.h"
#include "displays/items/TailOutLine.h"
#include "displays/items/TempCtl.h"
#include "displays/items/TwinDial.h"
#include "displays/items/UDoor.h"
#include "displays/items/UpDnArrow.h"
#include "displays/items/Wheel.h"
#include "displays/items/WheelUnits.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace colour = DisplayColour;

constexpr double kScale = 337.0 / 800.0;
// The statuses 0 to 4 and one outside them.
constexpr int kStatuses[] = {0, 1, 2, 3, 4, 7};

class SdElementsSheet : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }

    // A new sheet: a black display with a grid of columns by rows over it.
    void Grid(int columns, int rows)
    {
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        m_columns = columns;
        m_rows = rows;
    }
    // The pixels of a span of cells from a cell, outlined in grey.
    gdi::Rect Span(int column, int row, int columns = 1, int rows = 1)
    {
        const gdi::Rect r{column * kSize / m_columns, row * kSize / m_rows,
                          (column + columns) * kSize / m_columns, (row + rows) * kSize / m_rows};
        surface.DrawRect(r, 1, colour::Grey);
        return r;
    }
    // An item of width by height percent centred in a span of cells.
    ItemPlacement Cell(int column, int row, double width, double height, int columns = 1, int rows = 1)
    {
        Span(column, row, columns, rows);
        ItemPlacement p;
        p.width = width;
        p.height = height;
        p.x = (column + columns / 2.0) * 100.0 / m_columns - width / 2;
        p.y = (row + rows / 2.0) * 100.0 / m_rows - height / 2;
        p.scale = kScale;
        p.surface = &surface;
        return p;
    }

    void Check(const char* name)
    {
        ExpectMatchesReferenceFile(
            bitmap, dc, std::string(ZZ_SOURCE_DIR "/displays/items/tests/reference/") + name + ".png",
            ZZ_BINARY_DIR "/test-output/display_items");
    }

    int m_columns = 1;
    int m_rows = 1;
};

// Row 0: lines by status, with their arrow heads; row 1 and 2: the pump codes;
// row 3: the triangle shapes; rows 4 to 6: the PTU codes.
TEST_F(SdElementsSheet, lines_pumps_triangles_and_ptu)
{
    Grid(8, 7);
    SystemLine line;
    for (int i = 0; i < 6; ++i) {
        const gdi::Rect r = Span(i, 0);
        line.SetGeometry({kScale, r.left + 6, r.top + 10, r.right - 6, r.top + 10, false, &surface});
        line.DrawStatus(kStatuses[i]);
        line.SetGeometry({kScale, r.left + 6, r.bottom - 10, r.right - 6, r.bottom - 10, false, &surface});
        line.DrawIfWide(SystemLine::StatusColour(kStatuses[i]), true, true);
    }
    const gdi::Rect up = Span(6, 0);
    line.SetGeometry({kScale, up.left + 10, up.bottom - 6, up.left + 10, up.top + 6, true, &surface});
    line.DrawArrow(colour::Green);
    line.SetGeometry({kScale, up.right - 10, up.top + 6, up.right - 10, up.bottom - 6, true, &surface});
    line.DrawArrowDown(colour::Green);
    const gdi::Rect side = Span(7, 0);
    line.SetGeometry({kScale, side.right - 6, side.top + 14, side.left + 6, side.top + 14, false, &surface});
    line.DrawArrowLeft(colour::Green);
    line.SetGeometry(
        {kScale, side.left + 6, side.bottom - 14, side.right - 6, side.bottom - 14, false, &surface});
    line.DrawArrowRight(colour::Green);

    SystemPump pump;
    const int pumpCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, SystemPump::kLowCode, 12, -3};
    for (int i = 0; i < 14; ++i) {
        pump.SetPlacement(Cell(i % 8, 1 + i / 8, 7, 7));
        pump.Draw(pumpCodes[i]);
    }
    SystemPump thin;
    thin.SetPlacement(Cell(6, 2, 7, 7));
    thin.UseNormalPen();
    thin.Draw(1);
    thin.SetPlacement(Cell(7, 2, 7, 7));
    thin.UseNormalPen();
    thin.Draw(6);

    SystemTriangle triangle;
    for (int code = 0; code <= 7; ++code) {
        triangle.SetPlacement(Cell(code, 3, 4, 5));
        triangle.SetDirection(code);
        triangle.Draw(colour::Green);
    }

    SdPtu ptu;
    const int ptuCodes[] = {0, 1, 2, 3, 4, -2};
    for (int i = 0; i < 6; ++i) {
        ptu.SetPlacement(Cell(i % 2 * 4, 4 + i / 2, 40, 5, 4));
        ptu.Draw(ptuCodes[i]);
    }
    Check("sd_sheet_lines_pumps_triangles_ptu");
}

// Row pair 0: box line codes 0 to 3, one outside, a centred text; pair 1:
// generators; pair 2: battery variants; row 6: buses; row 7: red crosses.
TEST_F(SdElementsSheet, boxes_generators_batteries_buses_red_cross)
{
    Grid(6, 8);
    const int lineCodes[] = {0, 1, 2, 3, 7};
    for (int i = 0; i < 5; ++i) {
        SystemBox box;
        box.SetPlacement(Cell(i, 0, 14, 22, 1, 2));
        SystemBoxLayout layout;
        layout.valueColumn = 25.0;
        layout.unitColumn = 55.0;
        layout.title = "GEN";
        layout.lineCode = lineCodes[i];
        layout.unitColour = colour::Cyan;
        layout.unit1 = "PSI";
        layout.unit2 = "%";
        layout.unit3 = "V";
        layout.unit4 = "HZ";
        box.Setup(layout);
        SystemBoxValues values;
        for (int r = 0; r < SystemBox::kRowCount; ++r) {
            values.rows[r] = {10.0 * (r + 1), static_cast<int>(r == 2 ? colour::Amber : colour::Green)};
        }
        box.DrawValues(colour::White, values);
    }
    SystemBox text;
    text.SetPlacement(Cell(5, 0, 14, 22, 1, 2));
    text.DrawCentredText("FAULT", colour::Amber);

    Generator generator;
    // The title and rows are laid out from the placement.
    const auto place = [&](int column) {
        generator.SetPlacement(Cell(column, 2, 14, 22, 1, 2));
        generator.Initialise("GEN 1");
    };
    place(0);
    GeneratorValues values;
    values.rows[0] = {45.7, static_cast<int>(colour::Green)};
    values.rows[1] = {115.0, static_cast<int>(colour::Green)};
    values.rows[2] = {400.2, static_cast<int>(colour::Amber)};
    values.frameColour = static_cast<int>(colour::White);
    values.titleColour = static_cast<int>(colour::Amber);
    generator.Draw(values);
    place(1);
    generator.DrawOff();
    struct Numbered
    {
        bool valid;
        int index;
    } const numbered[] = {{true, 0}, {false, 1}, {true, 2}, {true, -1}};
    for (int i = 0; i < 4; ++i) {
        place(2 + i);
        generator.DrawOffNumbered(numbered[i].valid, numbered[i].index);
    }

    SdBattery battery;
    battery.SetTitle("BAT 1");
    for (int i = 0; i < 6; ++i) {
        battery.SetPlacement(Cell(i, 4, 14, 18, 1, 2));
        switch (i) {
        case 0:
            battery.Draw(28.0f, 0, 5.0f, 0, colour::Red);
            break;
        case 1:
            battery.Draw(0.5f, 4, 0.5f, 4, colour::Red);
            break;
        case 2:
            battery.DrawWithOff(28.0f, 0, 5.0f, 3);
            break;
        case 3:
            battery.DrawWithOff(28.0f, 2, 5.0f, 0);
            break;
        case 4:
            battery.DrawByVoltage(27.5f, 2, 5.0f, 2);
            break;
        default:
            battery.DrawByVoltage(0.1f, 0, 5.0f, 0);
            break;
        }
    }

    for (int i = 0; i < 3; ++i) {
        const gdi::Rect r = Span(2 * i, 6, 2);
        BusPlacementPercent p;
        std::strncpy(p.name, "AC BUS 1", sizeof p.name - 1);
        p.x = (r.left + r.right) / 2 * 100.0 / kSize;
        p.y = (r.top + r.bottom) / 2 * 100.0 / kSize;
        p.centre = true;
        p.scale = kScale;
        p.surface = &surface;
        ElexBus bus;
        bus.SetPlacementPercent(p);
        if (i == 2) {
            bus.DrawPoweredOrInvalid(true, true);
        } else {
            bus.DrawPowered(i == 0);
        }
    }
    SdRedCross cross;
    for (int i = 0; i < 6; ++i) {
        cross.SetPlacement(Cell(i, 7, 4.0 + 2 * i, 6));
        cross.Draw();
    }
    Check("sd_sheet_boxes_generators_batteries_buses");
}

// The HYD column: the quantity statuses 0 to 4 and one outside in the first
// six cells; in the next six a failed system, the electric pump and RAT, an overheat,
// the A320 layouts with and without the valve, and the stub alone.
TEST_F(SdElementsSheet, hyd_columns)
{
    Grid(4, 3);
    HydSysLine::HydSystemStatus normal{};
    normal.pressurised = normal.elecPumpRunning = normal.elecPumpNormal = normal.pumpOn = 1;
    normal.valveOpen = normal.airPressureNormal = normal.lowerLineGreen = normal.valveLineGreen = 1;
    normal.topLineGreen = 1;
    normal.quantity = 50.0f;
    for (int i = 0; i < 6; ++i) {
        HydSysLine column;
        column.SetPlacement(Cell(i % 4, i / 4, 20, 30));
        HydSysLine::HydSystemStatus s = normal;
        s.quantityStatus = kStatuses[i];
        column.Draw(s);
    }
    for (int i = 0; i < 6; ++i) {
        HydSysLine column;
        HydSysLine::HydSystemStatus s = normal;
        switch (i) {
        case 0:
            s.pressurised = s.pumpOn = s.valveOpen = s.airPressureNormal = 0;
            s.pumpLowPressure = 1;
            s.lowerLineGreen = s.valveLineGreen = s.topLineGreen = 0;
            s.quantity = 10.0f;
            s.quantityStatus = 2;
            break;
        case 1:
            column.ShowElecPump();
            column.ShowRat();
            column.ShowLeftConnections();
            s.elecPumpNormal = 0;
            break;
        case 2:
            column.ShowRightConnections();
            s.overheat = 1;
            break;
        case 3:
        case 4:
            column.SetA320Layout(i == 4);
            break;
        default:
            column.ShowStubOnly();
            s.airPressureNormal = 0;
            s.pressurised = 0;
            break;
        }
        column.SetPlacement(Cell((i + 6) % 4, (i + 6) / 4, 20, 30));
        if (i == 3 || i == 4) {
            column.DrawA320(s, i == 3);
        } else {
            column.Draw(s);
        }
    }
    Check("sd_sheet_hyd_columns");
}

// Row 0: the needle dial types 1, 3, 4 and 5, a dial to its value and a white
// arc; row 1: the semicircle by status; rows 2 and 3: twin dials by status
// pairs; row 4: zone temperatures; rows 5 and 6: outflow valves, whose dial,
// title and MAN stand out of their item above and to the left.
TEST_F(SdElementsSheet, dials_semicircles_twin_dials_zone_temperature_outflow)
{
    Grid(6, 7);
    const int green = static_cast<int>(colour::Green);
    const int white = static_cast<int>(colour::White);
    struct DialCase
    {
        int type;
        double min, max, value;
    } const dials[] = {{1, 0, 100, 75}, {3, 0, 10000, 2500}, {4, 0, 4, 1}, {5, 0, 1, 0.5}};
    for (int i = 0; i < 4; ++i) {
        DisplayDial dial;
        dial.SetPlacement(Cell(i, 0, 11, 11));
        dial.SetDialType(dials[i].type, dials[i].min, dials[i].max);
        dial.AddTick(dials[i].min, true, 20, white);
        dial.AddTick(dials[i].max, false, 20, static_cast<int>(colour::Red));
        dial.Draw({dials[i].value, white, green});
    }
    DisplayDial toValue;
    toValue.SetPlacement(Cell(4, 0, 11, 11));
    toValue.SetDialType(3, 0, 10000);
    toValue.UseThickArc();
    toValue.SetMarker(10);
    toValue.DrawToValue({6000, white, green});
    DisplayDial arc;
    arc.SetPlacement(Cell(5, 0, 11, 11));
    arc.SetDialType(1, 0, 100);
    arc.DrawArcWhite();

    SemiCircleParams half;
    half.min = 0;
    half.max = 25;
    half.startAngle = -90;
    half.valueBoxed = 1;
    half.valueCentred = 1;
    half.mark1On = 1;
    half.mark1Angle = 135;
    half.mark1Colour = static_cast<int>(colour::Amber);
    for (int i = 0; i < 6; ++i) {
        SemiCircle gauge;
        gauge.SetParameters(half);
        gauge.SetPlacement(Cell(i, 1, 11, 11));
        gauge.Draw(12.0f, kStatuses[i]);
    }

    TwinDialParams twinParams;
    twinParams.leftX = 10;
    twinParams.rightX = 40;
    twinParams.name = "OIL";
    twinParams.units = "QTY";
    twinParams.gauge = half;
    for (int i = 0; i < 3; ++i) {
        TwinDial twin;
        twin.SetPlacement(Cell(i % 2 * 3, 2 + i / 2, 50, 12, 3));
        twin.Initialise(twinParams);
        twin.Draw({8.0f, kStatuses[2 * i], 16.0f, kStatuses[2 * i + 1]});
    }

    struct Zone
    {
        float trim;
        gdi::ColorRef duct;
        int labels; // 0 none, 1 hot, 2 cold, 3 value hidden
    } const zones[] = {{0, colour::Green, 0},  {50, colour::Green, 1}, {100, colour::Green, 2},
                       {25, colour::Amber, 0}, {75, colour::Amber, 3}, {150, colour::Green, 0}};
    for (int i = 0; i < 6; ++i) {
        TempCtl zone;
        if (zones[i].labels == 1) {
            zone.ShowHotLabel();
        } else if (zones[i].labels == 2) {
            zone.ShowColdLabel();
        } else if (zones[i].labels == 3) {
            zone.HideValue();
        }
        zone.SetPlacement(Cell(i, 4, 9, 12));
        zone.Draw(24.0f, zones[i].trim, static_cast<int>(zones[i].duct));
    }

    struct Outflow
    {
        int valve;
        double position;
        bool manual, title, normal;
    } const outflows[] = {{0, 0.0, false, false, true}, {0, 0.5, false, false, true},
                          {0, 1.0, false, false, true}, {1, 0.5, true, false, true},
                          {1, 0.5, true, true, true},   {0, 0.5, false, true, false}};
    for (int i = 0; i < 6; ++i) {
        SdOutFlow valve;
        valve.SetPlacement(Cell(i, 5, 10, 10, 1, 2));
        valve.SetValve(outflows[i].valve);
        valve.DrawFull(outflows[i].position, outflows[i].manual, outflows[i].title, outflows[i].normal);
    }
    Check("sd_sheet_dials");
}

// The cabin altitude and vertical speed gauges on one sheet and the delta P
// gauge on another, each by status 0 to 4 and one outside.
TEST_F(SdElementsSheet, cabin_pressure_gauges)
{
    Grid(4, 3);
    for (int i = 0; i < 6; ++i) {
        SdCAbAlt altitude;
        altitude.SetPlacement(Cell(i % 4, i / 4, 20, 30));
        altitude.Draw(1524.0f, kStatuses[i]);
        SdCabVs verticalSpeed;
        verticalSpeed.SetPlacement(Cell((i + 6) % 4, (i + 6) / 4, 20, 30));
        verticalSpeed.Draw(5.1f, kStatuses[i]);
    }
    Check("sd_sheet_cabin_altitude_vs");

    Grid(4, 2);
    for (int i = 0; i < 6; ++i) {
        SdDeltaP deltaP;
        deltaP.SetPlacement(Cell(i % 4, i / 4, 20, 30));
        deltaP.Draw(34473.8f, kStatuses[i]);
    }
    Check("sd_sheet_cabin_delta_p");
}

// Page-wide outlines, one a row. The pressurisation outline on a sheet for
// each layout, with its valves shut and system 1 active, then with them open
// (their flaps out of the outline), a system 2 fault and manual mode; then the
// fuselage with zone statuses and the COND airframe, each A330 then A320.
TEST_F(SdElementsSheet, pressurisation_fuselage_and_cond_airframe)
{
    for (const bool a320 : {false, true}) {
        Grid(1, 2);
        for (std::uint8_t open = 0; open < 2; ++open) {
            SdPressOutline outline;
            if (a320) {
                outline.SetA320Layout();
            }
            outline.SetPlacement(Cell(0, open, 64, 28));
            CabPressPageData data{};
            data.autoMode = 1 - open;
            data.ventOpen = data.safetyOpen = data.inletOpen = open;
            data.sys1Active = static_cast<std::uint8_t>(1 - open);
            data.sys2Active = data.sys2Fault = open;
            outline.Draw(data);
        }
        Check(a320 ? "sd_sheet_pressurisation_a320" : "sd_sheet_pressurisation_a330");
    }

    Grid(1, 4);
    CabinTemperatures t;
    t.cockpit = {21, 0};
    t.forward = {22, 2};
    t.mid = {23, 3};
    t.aft = {24, 4};
    t.forwardCargo = {15, 1};
    t.aftCargo = {16, 7};
    SdFusalage fuselage;
    fuselage.SetPlacement(Cell(0, 0, 96, 23));
    fuselage.DrawA330(t);
    fuselage.SetPlacement(Cell(0, 1, 96, 23));
    fuselage.DrawA320(t);
    AirframeCond airframe;
    airframe.SetPlacement(Cell(0, 2, 96, 23));
    const float zones[AirframeCond::kZoneCount] = {21, 22, 23, 24};
    airframe.DrawA330(zones);
    airframe.SetPlacement(Cell(0, 3, 96, 23));
    airframe.DrawA320(21, 22, 23);
    Check("sd_sheet_fuselage_cond");
}

// Rows 0 to 2: the gear states 0 to 4 and two outside, in outline, hatched,
// and without valid data (outline then hatched); row 3: the ellipse parts;
// rows 4 and 5: the door states on either side; rows 6 and 7: the bay doors'
// states on either side, the last cell of each the alternate shape.
TEST_F(SdElementsSheet, gear_part_ellipse_and_doors)
{
    Grid(6, 8);
    const int gearStates[] = {0, 1, 2, 3, 4, -1};
    GearPosInd gear;
    for (int i = 0; i < 6; ++i) {
        gear.SetPlacement(Cell(i, 0, 10, 8));
        gear.DrawOutline(gearStates[i], true);
        gear.SetPlacement(Cell(i, 1, 10, 8));
        gear.DrawHatched(gearStates[i], true);
        gear.SetPlacement(Cell(i, 2, 10, 8));
        if (i < 3) {
            gear.DrawOutline(gearStates[i], false);
        } else {
            gear.DrawHatched(gearStates[i - 3], false);
        }
    }

    const int parts[] = {0, 1, 2, 3, 7};
    DisplayPartElipse ellipse;
    for (int i = 0; i < 5; ++i) {
        ellipse.SetPlacement(Cell(i, 3, 10, 10));
        ellipse.Draw(parts[i], static_cast<int>(colour::White));
    }
    ellipse.SetPlacement(Cell(5, 3, 10, 10));
    ellipse.Draw(0, static_cast<int>(colour::Green));

    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 6; ++i) {
            UDoor door;
            door.SetPosition(side);
            door.SetPlacement(Cell(i, 4 + side, 12, 6));
            door.Draw(gearStates[i]);
        }
        const int bayStates[] = {0, 1, 2, 3, -5};
        for (int i = 0; i < 5; ++i) {
            UDoorB door;
            door.SetPosition(side);
            door.SetPlacement(Cell(i, 6 + side, 12, 2));
            door.Draw(bayStates[i]);
        }
        UDoorB alternate;
        alternate.SetAlternateShape();
        alternate.SetPosition(side);
        alternate.SetPlacement(Cell(5, 6 + side, 12, 2));
        alternate.Draw(0);
    }
    Check("sd_sheet_gear_ellipse_doors");
}

// Rows 0 and 1: the pack, A330 then A320, and the wheel units; below, the
// wheel units relative and in PSI and the wheels: by temperature status and
// upper-arc flag, with bar marks, invalid values without a number, the
// pressure alone, the A320 wheel, and single arcs.
TEST_F(SdElementsSheet, pack_wheels_and_wheel_units)
{
    Grid(5, 5);
    PackReadings readings;
    readings.upperGauge = 0.5f;
    readings.lowerGauge = 100.0f;
    readings.upperValue = 20.0f;
    readings.lowerValue = 150.0f;
    DisplayPack pack;
    pack.SetPlacement(Cell(0, 0, 22, 22, 2, 2));
    pack.Draw(readings);
    pack.SetPlacement(Cell(2, 0, 22, 22, 2, 2));
    pack.DrawA320(readings);

    WheelUnits units;
    units.SetPlacement(Cell(4, 0, 8, 34, 1, 2));
    units.Draw();
    units.SetPlacement(Cell(0, 2, 8, 34, 1, 2));
    units.DrawRelative();
    units.SetPlacement(Cell(1, 2, 8, 34, 1, 2));
    units.DrawPsi();

    int cell = 0;
    const auto place = [&](Wheel& wheel) {
        const int at = cell++;
        wheel.SetPlacement(at < 6 ? Cell(2 + at % 3, 2 + at / 3, 14, 14) : Cell(at - 6, 4, 14, 14));
    };
    struct Temperature
    {
        int status;
        std::uint8_t upperFlag;
    } const temperatures[] = {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {7, 0}};
    for (const Temperature& t : temperatures) {
        Wheel wheel;
        wheel.SetNumber(1);
        place(wheel);
        WheelStatus status;
        status.temperature = 150.0f;
        status.temperatureStatus = t.status;
        status.pressure = 1000000.0f;
        status.flags[1] = t.upperFlag;
        status.flags[2] = t.status == 2 ? 1 : 0;
        wheel.Draw(status);
    }
    WheelStatus invalid;
    invalid.temperature = 300.0f;
    invalid.temperatureStatus = 9;
    invalid.pressure = 1000000.0f;
    invalid.pressureStatus = -1;
    Wheel unnumbered;
    unnumbered.SetNumber(0);
    place(unnumbered);
    unnumbered.Draw(invalid);
    WheelStatus normal;
    normal.temperature = 150.0f;
    normal.pressure = 1000000.0f;
    normal.flags[1] = 1;
    Wheel pressure;
    pressure.SetNumber(2);
    place(pressure);
    pressure.DrawPressureOnly(normal);
    Wheel a320;
    a320.SetNumber(3);
    place(a320);
    a320.DrawA320(normal);
    Wheel arcs;
    place(arcs);
    arcs.DrawArc(colour::Cyan, false);
    arcs.DrawArcWhite(true);
    Check("sd_sheet_pack_wheels");
}

// Rows 0 to 2: APU N1, APU EGT and the A320 APU EGT by status 0 to 4 and
// one outside; row 3: the A320 N1, N1 past its range, EGT near its limit,
// and the bleed open, shut and on the A320 page.
TEST_F(SdElementsSheet, apu_items)
{
    Grid(6, 4);
    for (int i = 0; i < 6; ++i) {
        ApuN1 n1;
        n1.SetPlacement(Cell(i, 0, 12, 12));
        n1.Draw(100.0f, kStatuses[i]);
        ApuEgt egt;
        egt.SetPlacement(Cell(i, 1, 12, 12));
        egt.Draw({650.0f, kStatuses[i], 1200.0f, 0});
        A320ApuEgt a320Egt;
        a320Egt.SetPlacement(Cell(i, 2, 12, 12));
        a320Egt.Draw({650.0f, kStatuses[i], 1200.0f, 0});
    }
    ApuN1 n1;
    n1.SetPlacement(Cell(0, 3, 12, 12));
    n1.DrawA320(100.0f, 0);
    n1.SetPlacement(Cell(1, 3, 12, 12));
    n1.Draw(200.0f, 2);
    ApuEgt egt;
    egt.SetPlacement(Cell(2, 3, 12, 12));
    egt.Draw({680.0f, 0, 700.0f, 0});
    ApuBleed bleed;
    bleed.SetPlacement(Cell(3, 3, 12, 12));
    bleed.Draw(true, 2.0e5f, 0);
    bleed.SetPlacement(Cell(4, 3, 12, 12));
    bleed.Draw(false, 1.0e6f, 1);
    bleed.SetPlacement(Cell(5, 3, 12, 12));
    bleed.DrawA320(true, 1.0e6f, 0);
    Check("sd_sheet_apu");
}

// Rows 0 and 1: surface lines; row 2: the rudder at 0, full and past full
// deflection, in degrees; row 3: the FCC boxes and the rudder sweep; row 4:
// system letters; rows 5 and 6: spoiler rows by code, numbered, and with
// the counts 1 and 25.
TEST_F(SdElementsSheet, flight_control_items_and_spoiler_rows)
{
    Grid(8, 7);
    struct Surface
    {
        bool left, marks, valid;
        int status;
    } const surfaces[] = {
        {true, true, true, 0},   {false, true, false, 1}, {true, true, true, 1},
        {false, false, true, 2}, {true, false, false, 1},
    };
    for (int i = 0; i < 8; ++i) {
        SdSurfaceLine line;
        const bool left = i < 5 ? surfaces[i].left : i != 6;
        if (left) {
            line.SetLeftSide();
        } else {
            line.SetRightSide();
        }
        line.SetPlacement(Cell(i, 0, 4, 18, 1, 2));
        line.SetLimitMark(-0.08);
        if (i < 5) {
            const Surface& c = surfaces[i];
            if (c.marks) {
                line.DrawWithMarks(0.4f, 9.0f, 9.0f, c.status, c.valid);
            } else {
                line.DrawStatus(0.4f, 9.0f, 9.0f, c.status, c.valid);
            }
        } else if (i == 5) {
            line.Draw(0.5f);
        } else if (i == 6) {
            line.Draw(-1.0f);
        } else {
            line.DrawPair(0.2f, -0.3f);
        }
    }

    FltCtlsRudder rudder;
    rudder.SetPlacement(Cell(0, 2, 18, 9, 2));
    rudder.Draw(colour::Green, 0.0, 0.5, 0.1);
    rudder.SetPlacement(Cell(2, 2, 18, 9, 2));
    rudder.Draw(colour::Green, 1.0, 1.0, 0.2);
    rudder.SetPlacement(Cell(4, 2, 18, 9, 2));
    rudder.Draw(colour::Amber, 1.5, 2.0, -3.0);
    rudder.SetPlacement(Cell(6, 2, 18, 9, 2));
    rudder.DrawDegrees(colour::Green, 20.0, 30.0);

    SdFccBox fcc;
    fcc.SetPlacement(Cell(0, 3, 16, 8, 2));
    fcc.DrawLabelled("PRIM", '1', true);
    fcc.SetPlacement(Cell(2, 3, 16, 8, 2));
    fcc.DrawLabelled("SEC", '2', false);
    fcc.SetPlacement(Cell(4, 3, 16, 8, 2));
    fcc.Draw();
    rudder.SetPlacement(Cell(6, 3, 18, 9, 2));
    rudder.DrawSweepTest();

    const char letters[] = {'B', 'G', 'Y', 'b', 'g', 'y', 'Q', '\0'};
    for (int i = 0; i < 8; ++i) {
        FltCtlsSysId id;
        id.SetPlacement(Cell(i, 4, 8, 4));
        switch (i) {
        case 0:
            id.DrawOne(letters[0]);
            break;
        case 1:
            id.DrawTwo('G', 'y');
            break;
        case 2:
            id.DrawThree('B', 'g', 'Q');
            break;
        case 3:
            id.DrawTwoMarked('G', 'y', false, true);
            break;
        case 4:
            id.DrawTwoMarked('B', 'G', true, false);
            break;
        case 5:
            id.SetLetter('Y');
            id.DrawStored(false);
            break;
        case 6:
            id.SetThreeLetters('b', 'G', 'y');
            id.DrawStored(true);
            break;
        default:
            id.DrawThree(letters[5], letters[6], letters[7]);
            break;
        }
    }

    const int codes[12] = {0, 1, 2, 3, 4, -1, 0, 2, 3, 1, 2, 7};
    Spoilers row;
    row.SetPlacement(Cell(0, 5, 44, 8, 4));
    row.Draw(codes);
    Spoilers numbered;
    numbered.SetCount(10);
    numbered.ShowNumbers();
    numbered.SetPlacement(Cell(4, 5, 44, 8, 4));
    const int numberedCodes[10] = {0, 2, 3, 1, 2, 2, 0, 3, 2, 5};
    numbered.DrawValues(numberedCodes);
    for (const int count : {1, 25}) {
        Spoilers sized;
        sized.SetCount(count);
        sized.SetPlacement(Cell(count == 1 ? 0 : 4, 6, 44, 8, 4));
        const std::vector<int> zeros(static_cast<std::size_t>(sized.GetSpoilers().GetCount()), 0);
        sized.Draw(zeros);
    }
    Check("sd_sheet_flight_controls_spoilers");
}

// Row pair 0: the fuel outline, the tail outline in white and in amber; row 2:
// SD texts by style and the up and down arrows; row 3: SD values by status 0
// to 4 and one outside, with units.
TEST_F(SdElementsSheet, fuel_and_tail_outlines_sd_text_value_arrow)
{
    Grid(6, 4);
    FuelOutline fuel;
    fuel.SetPlacement(Cell(0, 0, 46, 38, 3, 2));
    fuel.Draw();
    TailOutLine tail;
    tail.SetPlacement(Cell(3, 0, 22, 38, 2, 2));
    tail.Draw();
    TailOutLine amberTail;
    amberTail.SetPlacement(Cell(5, 0, 12, 38, 1, 2));
    amberTail.DrawInColour(colour::Amber);

    const SdText::Style styles[] = {{1, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}};
    for (int i = 0; i < 5; ++i) {
        SdText label;
        label.SetPlacement(Cell(i, 2, 14, 4));
        label.SetText("HYD", styles[i]);
        label.Draw(colour::Amber);
    }
    UpDnArrow up;
    up.SetPlacement(Cell(5, 2, 5, 6));
    up.Draw(true, colour::Green);
    UpDnArrow down;
    down.SetPlacement(Cell(5, 3, 5, 6));
    down.Draw(false, colour::Amber);

    const DisplaySdValue::Style large = {0, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        DisplaySdValue value;
        value.SetPlacement(Cell(i, 3, 10, 4));
        value.SetUnits("PSI", large);
        value.Draw(57.0, kStatuses[i]);
    }
    Check("sd_sheet_outlines_text_value_arrow");
}

} // namespace
