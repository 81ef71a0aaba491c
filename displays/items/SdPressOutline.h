#pragma once
// The outline of the pressurised area on the CAB PRESS system-display page,
// with its valves drawn as gaps in the outline holding a green flap that
// shows open or closed (vent/extract, safety, and ground cooling on the A330
// layout or inlet on the A320 layout), and the "SYS 1", "SYS 2" and "MAN"
// annunciations.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "displays/items/SdText.h"
#include "displays/items/SystemBox.h"
#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The CAB PRESS page data of the SD output block, as far as the page's items
// read it.
struct CabPressPageData
{
    std::uint8_t reserved_0[32];
    std::int32_t autoMode;       // +32 0: manual
    float forwardValvePosition;  // +36 0 closed to 1 open
    float aftValvePosition;      // +40
    std::uint8_t reserved_44[2]; // +44
    std::uint8_t ventOpen;       // +46
    std::uint8_t safetyOpen;     // +47
    std::uint8_t inletOpen;      // +48 ground cooling valve (A330) or inlet valve (A320)
    std::uint8_t sys1Active;     // +49
    std::uint8_t sys1Fault;      // +50
    std::uint8_t sys2Active;     // +51
    std::uint8_t sys2Fault;      // +52
};
#pragma pack(pop)

static_assert(offsetof(CabPressPageData, autoMode) == 32);
static_assert(offsetof(CabPressPageData, forwardValvePosition) == 36);
static_assert(offsetof(CabPressPageData, aftValvePosition) == 40);
static_assert(offsetof(CabPressPageData, ventOpen) == 46);
static_assert(offsetof(CabPressPageData, sys2Fault) == 52);

// One valve in the outline: the gap (a box whose black frame cuts the
// outline), its two edges, the flap in either position and its pivot.
struct PressValveGroup
{
    SystemBox box;
    DisplayLine openFlap;
    DisplayLine closedFlap;
    DisplayLine edgeA;
    DisplayLine edgeB;
    gdi::Rect pivot;
    SdText label;
    SdText label2;
};

class SdPressOutline : public BaseDisplayItem
{
public:
    enum Group
    {
        VentExtract,
        Safety,
        GroundCooling,
        Inlet,
        GroupCount
    };

    SdPressOutline();
    ~SdPressOutline();

    // Before placement, on the A320 page.
    void SetA320Layout() { m_a320Layout = 1; }
    void OnPlaced() override;
    void Draw(const CabPressPageData& data);

    const PressValveGroup& GetGroup(Group group) const { return m_groups[group]; }

private:
    void PlaceInRect(BaseDisplayItem& item, double x, double y, double width, double height);
    void PlaceText(SdText& text, const char* name, double x, double y, double size, bool centred);
    void LayOutGroup(Group group, double x, double y, double width, double height);
    void DrawGroup(PressValveGroup& group, bool open, gdi::ColorRef labelColour, bool secondLabel);

    std::uint8_t m_a320Layout = 0;
    PressValveGroup m_groups[GroupCount];
    SdText m_sysText[2];
    SdText m_manText;
};
