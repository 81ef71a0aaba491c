#pragma once
// The owner of the drawn cockpit panels: one EFIS control panel, one MCDU and
// the FCU. It places them by layout, chooses the EFIS panel's side, updates
// the MCDU and the EFIS and FCU panels at alternate calls (it is called every
// other model step), keeps both sides' EFIS blocks of the record equal and
// draws the panels into the main picture.
#include "cockpit/CFcuPanel.h"
#include "cockpit/CNavPanel.h"
#include "cockpit/DamageList.h"
#include "core/KW_ErrorReport.h"
#include "mcdu/CMcduPanel.h"
#include "platform/gdi/DrawRecord.h"

class BaseDisplay;
struct CockpitMouse;
struct GenericSimSharedMemory;

class CockpitManager : public KW_ErrorReport
{
public:
    CockpitManager();
    ~CockpitManager();
    CockpitManager(const CockpitManager&) = delete;
    CockpitManager& operator=(const CockpitManager&) = delete;

    static void RegisterVersion();

    // Before Initialise: 0, 1, any other value selects layout 2.
    void SetLayout(int layout) { m_layout = layout; }
    int GetLayout() const { return m_layout; }
    // Places and initialises the panels; stops at the first that fails, with its error text.
    bool Initialise(const char* bitmapFolder);
    void InitialiseMcduScreen(GenericSimSharedMemory* record, BaseDisplay* surface, int left, int top,
                              int right, int bottom);
    void InitialiseMcduScreenDefault(GenericSimSharedMemory* record, BaseDisplay* surface);
    void Update(const CockpitMouse& mouse);
    void Draw(gdi::DeviceContext* dc);
    // Draws the panels whose picture changed since they were last drawn, those
    // over which something was drawn in this paint, or all; adds where it drew.
    void DrawChanges(gdi::DeviceContext* dc, DamageList& damage, bool all);
    void TypeMcduCharacter(char character);
    // The FCU knobs after a reposition: speed (kt), heading (degrees), altitude (ft) and
    // vertical speed (ft/min), in 1000-ft steps, neither Mach nor TRK-FPA.
    void SetFcuSelections(int speed, int heading, int altitude, int verticalSpeed);
    // Called when the record's panel-4 request byte changes; nothing to do.
    void Notify() {}

    const CNavPanel& GetEfisPanel() const { return m_efis; }
    const CMcduPanel& GetMcduPanel() const { return m_mcdu; }
    const CFcuPanel& GetFcuPanel() const { return m_fcu; }
    bool IsMcduTurn() const { return m_mcduTurn; }

private:
    bool m_mcduTurn = true;
    int m_layout = 2;
    CNavPanel m_efis;
    CMcduPanel m_mcdu;
    CFcuPanel m_fcu;
    gdi::RecordedDrawing m_efisDrawing;
    gdi::RecordedDrawing m_fcuDrawing;
    gdi::RecordedDrawing m_mcduKeysDrawing;
    gdi::Rect m_mcduScreenBounds{}; // where the screen last drew
    int m_efisX = 0, m_efisY = 0;
    int m_mcduX = 0, m_mcduY = 0;
    int m_fcuX = 0, m_fcuY = 0;
};
