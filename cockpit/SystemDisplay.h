#pragma once
// The display unit of the ECAM system display. It owns one object of every SD
// page, of the A330 family and of the A320, with the title item and the
// permanent-data strip; places and initialises them all once; and on each
// draw has the page of the page code in the SD output block draw itself, after
// one frame of "PLEASE WAIT" whenever the code changes. The main window does
// not draw it: it is a complete renderer for a layout that gives it a place.
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/SdTitle.h"
#include "core/KW_Remember.h"
#include "displays/a320/A320_Cond.h"
#include "displays/a320/A320_Crz.h"
#include "displays/a320/A320_Doors.h"
#include "displays/a320/A320_Press.h"
#include "displays/a320/A320_SdBleed.h"
#include "displays/a320/A320_SdWheel.h"
#include "displays/a320/CA320SdEng.h"
#include "displays/a320/Fuel.h"
#include "displays/a320/Hyd.h"
#include "displays/ecam/DisplayApu.h"
#include "displays/ecam/DisplayBleed.h"
#include "displays/ecam/DisplayCabPressure.h"
#include "displays/ecam/DisplayCb.h"
#include "displays/ecam/DisplayCond.h"
#include "displays/ecam/DisplayCruise.h"
#include "displays/ecam/DisplayDoors.h"
#include "displays/ecam/DisplayEng.h"
#include "displays/ecam/DisplayFltCtls.h"
#include "displays/ecam/DisplayFuel.h"
#include "displays/ecam/DisplayHydraulics.h"
#include "displays/ecam/DisplayStatus.h"
#include "displays/ecam/DisplayWheels.h"
#include "displays/ecam/Elex.h"
#include "displays/ecam/ElexAc.h"
#include "displays/ecam/ElexDc.h"
#include "displays/items/StandardSd.h"

struct SdOutputBlock;

class SystemDisplay : public BaseDisplayHead
{
public:
    static constexpr double kFrameTime = 0.1;       // s, one draw
    static constexpr double kPageChangeDelay = 0.2; // s

    SystemDisplay();
    ~SystemDisplay() = default;
    SystemDisplay(const SystemDisplay&) = delete;
    SystemDisplay& operator=(const SystemDisplay&) = delete;

    // Once per process: the unit's revision strings, then the pages'.
    void RegisterRevisions();
    bool Initialise(const DisplayInit& init);
    // One frame from the SD output block; the second pointer is not read.
    void Draw(const SdOutputBlock* block, const void* unused = nullptr);
    void DrawStrip(const SdOutputBlock* block);
    void DrawPleaseWait();

    double GetCountdown() const { return m_countdown; }
    gdi::Point GetUnitOrigin() const { return m_origin; }
    StandardSd& GetStrip() { return m_strip; }
    SdTitle& GetTitle() { return m_title; }
    DisplayBleed& GetDisplayBleed() { return m_bleed; }
    DisplayHydraulics& GetDisplayHydraulics() { return m_hydraulics; }
    DisplayApu& GetDisplayApu() { return m_apu; }
    DisplayDoors& GetDisplayDoors() { return m_doors; }
    DisplayCb& GetDisplayCb() { return m_cb; }
    DisplayStatus& GetDisplayStatus() { return m_status; }
    DisplayEng& GetDisplayEng() { return m_engine; }
    DisplayWheels& GetDisplayWheels() { return m_wheels; }
    DisplayFuel& GetDisplayFuel() { return m_fuel; }
    ElexAc& GetElexAc() { return m_elecAc; }
    ElexDc& GetElexDc() { return m_elecDc; }
    DisplayCruise& GetDisplayCruise() { return m_cruise; }
    DisplayCond& GetDisplayCond() { return m_cond; }
    DisplayFltCtls& GetDisplayFltCtls() { return m_flightControls; }
    DisplayCabPressure& GetDisplayCabPressure() { return m_cabPressure; }
    Elex& GetElex() { return m_a320Elec; }
    Fuel& GetFuel() { return m_a320Fuel; }
    Hyd& GetHyd() { return m_a320Hyd; }
    A320_Doors& GetA320_Doors() { return m_a320Doors; }
    CA320SdEng& GetCA320SdEng() { return m_a320Engine; }
    A320_SdBleed& GetA320_SdBleed() { return m_a320Bleed; }
    A320_SdWheel& GetA320_SdWheel() { return m_a320Wheel; }
    A320_Crz& GetA320_Crz() { return m_a320Cruise; }
    A320_Cond& GetA320_Cond() { return m_a320Cond; }
    A320_Press& GetA320_Press() { return m_a320Press; }

private:
    KW_Remember m_pageCode;
    DisplayBleed m_bleed;
    DisplayHydraulics m_hydraulics;
    DisplayApu m_apu;
    DisplayDoors m_doors;
    DisplayCb m_cb;
    DisplayStatus m_status;
    DisplayEng m_engine;
    DisplayWheels m_wheels;
    DisplayFuel m_fuel;
    ElexAc m_elecAc;
    ElexDc m_elecDc;
    DisplayCruise m_cruise;
    DisplayCond m_cond;
    DisplayFltCtls m_flightControls;
    DisplayCabPressure m_cabPressure;
    StandardSd m_strip;
    SdTitle m_title;
    Elex m_a320Elec;
    Fuel m_a320Fuel;
    Hyd m_a320Hyd;
    A320_Doors m_a320Doors;
    CA320SdEng m_a320Engine;
    A320_SdBleed m_a320Bleed;
    A320_SdWheel m_a320Wheel;
    A320_Crz m_a320Cruise;
    A320_Cond m_a320Cond;
    A320_Press m_a320Press;
    gdi::Point m_origin;
    double m_frameTime = kFrameTime;
    double m_countdown = 0.0;
    bool m_dataOverride = false; // no operation sets it
};
