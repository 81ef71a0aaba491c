#pragma once
// The outflow valve indicator of the CAB PRESS pages: a quarter dial whose
// needle and arc show the valve opening, the valve's name and a green "MAN"
// when the pressurisation is in manual mode.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "displays/items/DisplayDial.h"
#include "displays/items/SdText.h"
#include "platform/gdi/GdiTypes.h"

class SdOutFlow : public BaseDisplayItem
{
public:
    static constexpr int kTitleSize = 4;

    SdOutFlow();
    ~SdOutFlow();

    // Places the dial and the texts; the title becomes "---".
    void OnPlaced() override;
    // "FWD" for 0, "AFT" for any other value.
    void SetValve(int which);
    // Positions run from 0 (closed, needle straight left) to 1 (open).
    void DrawPosition(double position);
    void DrawWithManual(double position, bool manual);
    void DrawFull(double position, bool manual, bool showTitle, bool normal);

    const DisplayDial& GetDial() const { return m_dial; }
    const char* GetTitle() const { return m_title.GetText(); }
    gdi::Rect GetPivot() const { return m_pivot; }
    gdi::Rect GetOpenMark() const { return m_openMark; }
    DisplayLine GetCentreLine() const { return m_centreLine; }
    DisplayLine GetBaseLine() const { return m_baseLine; }

private:
    void DrawParts(double position, bool manual, bool showTitle, gdi::ColorRef needle);

    DisplayDial m_dial;
    SdText m_title;
    SdText m_manual;
    char m_titleText[kTitleSize] = "---";
    gdi::Rect m_pivot;
    gdi::Rect m_openMark;
    DisplayLine m_centreLine;
    DisplayLine m_baseLine;
};
