#pragma once
// The F/CTL system-display page. One object draws both layouts: the A330's
// (page code 17: two ailerons a wing, twelve spoilers, PRIM and SEC boxes)
// and the A320's (code 27: one aileron a wing with its neutral mark, ten
// numbered spoilers, ELAC and SEC boxes, "XX" for lost positions and framed
// letters for lost supplies).
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/SdTitle.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/FltCtlsRudder.h"
#include "displays/items/FltCtlsSysId.h"
#include "displays/items/SdFccBox.h"
#include "displays/items/SdSurfaceLine.h"
#include "displays/items/SdText.h"
#include "displays/items/Spoilers.h"
#include "displays/items/TailOutLine.h"
#include "platform/gdi/GdiTypes.h"

struct GenericSimSharedMemory;
struct SdFctlPageData;

class DisplayFltCtls : public SdPage
{
public:
    static constexpr int kA330Spoilers = 12;
    static constexpr int kA320Spoilers = 10;
    static constexpr int kWingLines = 4;
    static constexpr int kAnchors = 8;

    DisplayFltCtls();
    ~DisplayFltCtls() override;
    DisplayFltCtls(const DisplayFltCtls&) = delete;
    DisplayFltCtls& operator=(const DisplayFltCtls&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    // The A330 layout.
    void Update() override;
    // The A320 layout.
    void UpdateA320() override;

    const DisplayLine& GetA330WingLine(int i) const { return m_a330Wing[i]; }
    const DisplayLine& GetA320WingLine(int i) const { return m_a320Wing[i]; }
    gdi::Point GetPitchTrimTextPoint() const { return m_pitchTrimText; }
    gdi::Point GetLetterPoint(int i) const { return m_letterPoints[i]; }
    const SdSurfaceLine& GetLeftElevatorScale() const { return m_elevatorScale[0]; }
    const SdSurfaceLine& GetRightElevatorScale() const { return m_elevatorScale[1]; }

private:
    // Legends and anchors of the shared part of both layouts.
    enum Legend
    {
        LeftAil,
        RightAil,
        LeftElev,
        RightElev,
        SpdBrk,
        LegendCount
    };

    void Place(BaseDisplayItem& item, double x, double y, double width, double height) const;
    void PlaceWingOutline();
    void PlaceLegends();

    void DrawSpoilers(Spoilers& row, int count);
    void DrawWingOutline(const DisplayLine (&lines)[kWingLines]);
    void DrawLegends();
    void DrawPitchTrim();
    void DrawRudder();

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdFctlPageData* m_data = nullptr;
    DisplayInit m_init;
    // "L" over the left legends, "R" over the right ones.
    gdi::Point m_letterPoints[4];
    gdi::Point m_pitchTrimText;
    int m_tickLength = 0;
    DisplayLine m_a330Wing[kWingLines];
    DisplayLine m_a320Wing[kWingLines];

    SdTitle m_title;
    Spoilers m_a330Spoilers;
    SdSurfaceLine m_aileronScale[2];
    SdSurfaceLine m_elevatorScale[2];
    FltCtlsSysId m_a330AileronLetters[2];      // LeftAileron, RightAileron
    FltCtlsSysId m_a330OuterAileronLetters[2]; // LeftOuterAileron, RightOuterAileron
    FltCtlsSysId m_a320AileronLetters[2];
    FltCtlsSysId m_spoilerLetters;
    FltCtlsSysId m_pitchTrimLetters;
    FltCtlsSysId m_a330ElevatorLetters[2];
    FltCtlsSysId m_a320ElevatorLetters[2];
    FltCtlsSysId m_rudderLetters;
    SdText m_legends[LegendCount];
    SdFccBox m_prim[3];
    SdFccBox m_a330Sec[2];
    SdFccBox m_elac[2];
    SdFccBox m_a320Sec[3];
    SdText m_pitchTrimLegend;
    DisplaySdValue m_pitchTrimValue;
    TailOutLine m_tail;
    FltCtlsRudder m_rudder;
    Spoilers m_a320Spoilers;
    SdText m_anchors[kAnchors];
};
