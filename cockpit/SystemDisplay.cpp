#include "cockpit/SystemDisplay.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/RevisionRegistry.h"
#include "core/record/SdOutputBlock.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1500 SystemDisplay.cpp $Revision: 1.3 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1500 SystemDisplay.h $Revision: 1.2 $";

} // namespace

SystemDisplay::SystemDisplay() = default;

void SystemDisplay::RegisterRevisions()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    m_elecAc.RegisterRevisions();
    m_elecDc.RegisterRevisions();
    m_wheels.RegisterRevisions();
    m_hydraulics.RegisterRevisions();
    m_apu.RegisterRevisions();
    m_fuel.RegisterRevisions();
    m_engine.RegisterRevisions();
    m_bleed.RegisterRevisions();
    m_cb.RegisterRevisions();
    m_strip.RegisterRevisions();
    m_cond.RegisterRevisions();
    m_status.RegisterRevisions();
    m_flightControls.RegisterRevisions();
    m_a320Elec.RegisterRevisions();
    m_a320Fuel.RegisterRevisions();
    m_a320Hyd.RegisterRevisions();
    m_a320Doors.RegisterRevisions();
    m_a320Engine.RegisterRevisions();
    m_a320Bleed.RegisterRevisions();
    m_a320Wheel.RegisterRevisions();
    m_a320Cruise.RegisterRevisions();
    m_a320Cond.RegisterRevisions();
    m_a320Press.RegisterRevisions();
    registered = true;
}

bool SystemDisplay::Initialise(const DisplayInit& init)
{
    RegisterRevisions();
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    m_origin = {init.left, init.top};

    ItemPlacement strip;
    strip.width = 100.0;
    strip.height = 12.0;
    strip.x = 0.0;
    strip.y = 88.0;
    strip.scale = init.scale;
    strip.originX = m_origin.x;
    strip.originY = m_origin.y;
    strip.surface = init.surface;
    m_strip.SetPlacement(strip);

    m_borderLeft = init.left - 2;
    m_borderTop = init.top - 2;
    m_borderRight = init.right + 2;
    m_borderBottom = init.bottom + 4;

    ItemPlacement title = strip;
    title.width = 100.0;
    title.height = 100.0;
    title.x = 35.0;
    title.y = 45.0;
    m_title.SetPlacement(title);
    m_title.SetColour(DisplayColour::Green);

    m_elecDc.Initialise(init);
    m_elecAc.Initialise(init);
    m_hydraulics.Initialise(init);
    m_wheels.Initialise(init);
    m_apu.Initialise(init);
    m_fuel.Initialise(init);
    m_engine.Initialise(init);
    m_bleed.Initialise(init);
    m_cb.Initialise(init);
    m_cond.Initialise(init);
    m_doors.Initialise(init);
    m_cabPressure.Initialise(init);
    m_status.Initialise(init);
    m_flightControls.Initialise(init);
    m_cruise.Initialise(init);
    m_a320Elec.Initialise(init);
    m_a320Fuel.Initialise(init);
    m_a320Hyd.Initialise(init);
    m_a320Doors.Initialise(init);
    m_a320Engine.Initialise(init);
    m_a320Bleed.Initialise(init);
    m_a320Wheel.Initialise(init);
    m_a320Cruise.Initialise(init);
    m_a320Cond.Initialise(init);
    m_a320Press.Initialise(init);
    if (IsA320()) {
        m_apu.SetA320();
    }
    return true;
}

void SystemDisplay::DrawStrip(const SdOutputBlock* block)
{
    m_strip.Draw(block->permanent);
}

void SystemDisplay::DrawPleaseWait()
{
    m_title.DrawTitle("PLEASE WAIT", false);
}

void SystemDisplay::Draw(const SdOutputBlock* block, const void*)
{
    BaseDisplay* surface = GetSurface();
    if (surface == nullptr || block == nullptr) {
        return;
    }
    surface->FillRect(gdi::Rect{m_borderLeft, m_borderTop, m_borderRight, m_borderBottom},
                      DisplayColour::Black);
    if (!IsPowered(block->powerBits)) {
        return;
    }
    if (block->sourceAvailable == 0 && !m_dataOverride) {
        DrawNoDataDiagonal();
        return;
    }
    m_pageCode.SetInt(block->pageCode);
    if (m_pageCode.ChangedAndRemember()) {
        m_countdown = kPageChangeDelay;
    }
    m_countdown -= m_frameTime;
    // The delay counts draws: one draw of "PLEASE WAIT" after each change.
    if (m_countdown > 0.0) {
        DrawPleaseWait();
        return;
    }
    switch (m_pageCode.GetInt()) {
    case 6:
        m_engine.Update();
        break;
    case 7:
        m_bleed.Update();
        break;
    case 8:
        m_cabPressure.Update();
        break;
    case 9:
        m_elecAc.Update();
        break;
    case 10:
        m_elecDc.Update();
        break;
    case 11:
        m_hydraulics.Update();
        break;
    case 12:
        m_cb.Update();
        break;
    case 13:
        m_apu.Update();
        break;
    case 14:
        m_cond.Update();
        break;
    case 15:
        m_doors.Update();
        break;
    case 16:
        m_wheels.Update();
        break;
    case 17:
        m_flightControls.Update();
        break;
    case 18:
        m_fuel.Update();
        break;
    case 19:
        m_status.Update();
        break;
    case 20:
        m_cruise.Update();
        break;
    case 21:
        m_a320Elec.Update();
        break;
    case 22:
        m_a320Fuel.Update();
        break;
    case 23:
        m_a320Hyd.Update();
        break;
    case 24:
        m_a320Cond.Update();
        break;
    case 25:
        m_a320Doors.Update();
        break;
    case 26:
        m_a320Wheel.Update();
        break;
    case 27:
        m_flightControls.UpdateA320();
        break;
    case 28:
        m_a320Cruise.Update();
        break;
    case 29:
        m_a320Bleed.Update();
        break;
    case 30:
        m_a320Engine.Update();
        break;
    case 31:
        m_a320Press.Update();
        break;
    default:
        break;
    }
    DrawStrip(block);
}
