#pragma once
// The engine part of the engine and warning display, also the ND's engine
// page: for each engine the N1 or EPR gauge, EGT, N2 or N3 and fuel flow, and
// around them the thrust-limit mode and value, the flex temperature,
// "N1 MODE", the fuel on board, "IDLE", "ALPHA FLOOR" and the flap and slat
// indication. The engines with N1 as thrust parameter (CF6, generic) get
// large N1 dials; the EPR engines (Trent 700, PW4000) EPR dials with small
// N1 dials below them. Keeps no engine state, only the IDLE flash timer.
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/DisplayItemRegistry.h"
#include "displays/items/DisplayEpr.h"
#include "displays/items/DisplayEprFf.h"
#include "displays/items/DisplayFf.h"
#include "displays/items/DisplayN1Data.h"
#include "displays/items/DisplayN2.h"
#include "displays/items/DisplayN3.h"
#include "displays/items/EgtDial.h"
#include "displays/items/EwdCenter.h"
#include "displays/items/FlapSlatDisplay.h"

struct EwdOutputBlock;
namespace gdi {
class DeviceContext;
}

class EngineDisplay final : public BaseDisplayHead, public EngineSectionItem
{
public:
    // Engine types of the block; any other value is the generic engine.
    static constexpr int kTrent700 = 0;
    static constexpr int kCf6 = 1;
    static constexpr int kPw4000 = 2;
    // Frames during which IDLE flashes once both engines are at idle.
    static constexpr int kIdleFlashFrames = 600;

    EngineDisplay();
    ~EngineDisplay();
    EngineDisplay(const EngineDisplay&) = delete;
    EngineDisplay& operator=(const EngineDisplay&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& area) override;
    // One frame from the E/WD block; nothing before Initialise. The context
    // is the surface's; it is not read.
    void Update(const EwdOutputBlock* ewd, gdi::DeviceContext* spare) override;

    // The IDLE threshold of an engine type: both N1 below it + 1.
    static int IdleThreshold(int engineType);

    bool IsInitialised() const { return m_initialised; }
    bool IsEprEngine() const { return m_eprEngine; }
    int GetIdleTimer() const { return m_idleTimer; }
    int GetUpdateCount() const { return m_updates; }
    const EwdOutputBlock* GetLastBlock() const { return m_lastBlock; }

    const DisplayN1Data& GetN1Gauge(int e) const { return m_n1Gauges[e]; }
    const DisplayN1Data& GetSmallN1Gauge(int e) const { return m_n1SmallGauges[e]; }
    const DisplayEpr& GetEprGauge(int e) const { return m_eprGauges[e]; }
    const EgtDial& GetEgtGauge(int e) const { return m_egtGauges[e]; }
    const EgtDial& GetEprEgtGauge(int e) const { return m_egtEprGauges[e]; }
    const FlapSlatDisplay& GetFlapSlat() const { return m_flapSlat; }

    // Text positions, in pixels.
    struct TextPositions
    {
        gdi::Point n1Mode;      // thrust-limit mode, N1 engines
        gdi::Point n1Value;     // thrust-limit value, N1 engines
        gdi::Point n1Percent;   // "%" after it
        gdi::Point n1Flex;      // flex temperature, N1 engines
        gdi::Point n1FlexUnit;  // its unit
        gdi::Point eprMode;     // thrust-limit mode, EPR engines
        gdi::Point eprValue;    // thrust-limit value, EPR engines
        gdi::Point eprPercent;  // "%" after it in N1 mode
        gdi::Point eprFlex;     // flex temperature, EPR engines
        gdi::Point eprFlexUnit; // its unit
        gdi::Rect n1ModeFrame;  // the "N1 MODE" frame
        gdi::Rect n1ModeBand;   // the black band that cuts its sides
        gdi::Point n1ModeText;
        gdi::Point fobLabel;
        gdi::Point fobValue;
        gdi::Point fobUnit;
        gdi::Point idle;
        gdi::Point alphaFloor;
    };
    const TextPositions& GetTextPositions() const { return m_text; }

private:
    void PlaceMembers(const DisplayInit& area);
    void ComputeTextPositions(double scale);
    void DrawEprEngines(const EwdOutputBlock& ewd, bool trent);
    void DrawN1Engines(const EwdOutputBlock& ewd);
    N1GaugeData N1Reading(const EwdOutputBlock& ewd, int e, bool availAllowed) const;
    void DrawFlapSlat(const EwdOutputBlock& ewd);
    void DrawN1ThrustLimit(const EwdOutputBlock& ewd);
    void DrawEprThrustLimit(const EwdOutputBlock& ewd);
    void DrawFlex(const EwdOutputBlock& ewd, gdi::Point value, gdi::Point unit);
    void DrawFuelOnBoard(const EwdOutputBlock& ewd);
    void DrawIdle(const EwdOutputBlock& ewd, int threshold);
    void DrawText(gdi::Point at, const char* text, gdi::ColorRef colour, std::uint16_t flags);
    const char* ThrustLimitText(const EwdOutputBlock& ewd);

    EwdCenter m_eprCentre;
    EwdCenter m_n1Centre;
    DisplayN1Data m_n1Gauges[2];
    DisplayN1Data m_n1SmallGauges[2];
    EgtDial m_egtGauges[2];
    EgtDial m_egtEprGauges[2];
    FlapSlatDisplay m_flapSlat;
    DisplayN2 m_n2Values[2];
    DisplayFf m_fuelFlows[2];
    DisplayEpr m_eprGauges[2];
    DisplayN3 m_n3Values[2];
    DisplayN3 m_n2LabelledValues[2];
    DisplayEprFf m_eprFuelFlows[2];
    bool m_initialised = false;
    int m_idleTimer = 0;
    bool m_eprEngine = false;
    TextPositions m_text;

    static constexpr int kTextSize = 16;
    char m_buffer[kTextSize] = {};
    int m_updates = 0;
    const EwdOutputBlock* m_lastBlock = nullptr;
};
