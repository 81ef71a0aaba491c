#pragma once
// The drawn MCDU of one side: 71 bitmap keys and four annunciator lights over
// the main picture, and the screen drawn from the side's screen block. Mouse
// presses and PC keys become the side's key record (key code, function key,
// scratchpad text, the CLR handshake); the screen shows the title row, six
// label and data lines, and the panel's own scratchpad line, which also shows
// the messages the FMC hands over through the screen block's mailbox.
//
// Keys and scratchpad in CMcduPanel.cpp, screen and lights in
// CMcduPanelScreen.cpp. Main window thread only.
#include "cockpit/BasePanel.h"
#include "cockpit/CButtonClass.h"
#include "cockpit/DrawSnapshot.h"
#include "cockpit/LightClass.h"
#include "core/KW_Remember.h"
#include "core/LogFileClass.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduScreenGeometry.h"
#include "platform/gdi/GdiTypes.h"

struct CockpitMouse;
struct McduKeyRecord;
namespace gdi {
class DeviceContext;
}

class CMcduPanel : public BasePanel
{
public:
    static constexpr int kLineSelectKeyCount = 12;
    static constexpr int kArrowKeyCount = 4;
    static constexpr int kPageKeyCount = 13;
    static constexpr int kCharacterKeyCount = 41;
    static constexpr int kLightCount = 4;
    // The panel's text: at most 25 characters (a message), 24 typed.
    static constexpr int kTextSize = 27;
    static constexpr int kMaxTypedCharacters = 24;
    // Scans with CLR held before the whole text goes.
    static constexpr int kHoldDownCount = 22;
    static constexpr int kMessageTakenScans = 5;
    // Key scans after a line key within which a message is the page's answer
    // to the entry sent with it.
    static constexpr int kAnswerScans = 3;

    // CLR states.
    static constexpr int kClrIdle = 0;
    static constexpr int kClrCounting = 2;
    static constexpr int kClrClearAll = 3;

    // Lights by index.
    static constexpr int kTopLeft = 0, kBottomLeft = 1, kTopRight = 2, kBottomRight = 3;

    CMcduPanel();
    ~CMcduPanel() override;

    // The y origin comes before the x origin.
    bool Initialise(const char* folder, int originY, int originX, int side, double scale);
    bool Initialise(const char* folder, int originY, int originX, int side)
    {
        return Initialise(folder, originY, originX, side, 1.0);
    }
    bool ConnectSimRecord() override;
    // The lamps from the screen block's request words; the first step of every key scan.
    void UpdateLights() override;

    // Keys and scratchpad.
    void ProcessKeys(const CockpitMouse& mouse);
    void TypeKey(char character);

    // Screen.
    void SetDefaultLinePositions();
    void InitialiseDisplay(const McduScreenGeometry& geometry);
    void RefreshScreen();
    void Draw(gdi::DeviceContext* dc);
    // The keys and lamps, then the screen: Draw in two parts. The screen is
    // drawn only when its inputs changed since it was last drawn, or when
    // forced; true when it drew (within GetScreenRect).
    void DrawKeys(gdi::DeviceContext* dc);
    bool DrawDisplayChanges(bool force);
    const gdi::Rect& GetScreenRect() const { return m_fillRect; }

    int GetSide() const { return m_side; }
    const McduScreenGeometry& GetScreen() const { return m_screen; }
    const char* GetScratchpadText() const { return m_text; }
    bool IsScratchpadShown() const { return m_showText; }
    bool IsMessageShown() const { return m_messageText; }
    bool IsTextReplacedOnType() const { return m_replaceOnType; }
    // The pilot's entry behind the message shown; it comes back when CLR takes the message away.
    const char* GetEntryBehindMessage() const { return m_entryBehind; }
    int GetClrState() const { return m_clrState; }
    McduKeyRecord* GetKeyRecord() const { return m_keyRecord; }
    McduScreenBlock* GetScreenBlock() const { return m_screenBlock; }
    bool IsLampOn(int light) const { return m_lampOn[light & 3]; }

    // Geometry and metrics, as InitialiseDisplay and SetUpCharacterPositions leave them.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetTitleHeight() const { return m_titleHeight; }
    int GetLineHeight() const { return m_lineHeight; }
    int GetColumnWidth() const { return m_columnWidth; }
    int GetLargeHeight() const { return m_largeHeight; }
    int GetSmallHeight() const { return m_smallHeight; }
    int GetBoxSize() const { return m_boxSize; }
    int GetScratchpadY() const { return m_scratchpadY; }
    gdi::Point GetCell(int row, int column) const { return m_cells[row % 6][column % 25]; }

    // Controls, for drawing checks.
    const CButtonClass& GetLineSelectKey(int i) const { return m_lineSelectKeys[i]; }
    const CButtonClass& GetArrowKey(int i) const { return m_arrowKeys[i]; }
    const CButtonClass& GetPageKey(int i) const { return m_pageKeys[i]; }
    const CButtonClass& GetCharacterKey(int i) const { return m_characterKeys[i]; }
    const CButtonClass& GetClrKey() const { return m_clrKey; }
    const LightClass& GetLight(int i) const { return m_lights[i & 3]; }

private:
    // Keys (CMcduPanel.cpp).
    bool InitialiseKeys(const char* folder, int originY, int originX);
    bool InitialiseKey(CButtonClass& key, const char* folder, const char* name, int code, int x, int y);
    bool ScanLineSelectKeys(const CockpitMouse& mouse, int& code);
    void SetLineSelectKey(int ownCode);
    bool ScanPageKeys(const CockpitMouse& mouse);
    bool ScanAlphaKeys(const CockpitMouse& mouse);
    void ScanClr(const CockpitMouse& mouse);
    bool IsClrPressed(const CockpitMouse& mouse);
    void AppendScratchpadChar(char character);
    void AppendCharacter(char character);
    void StartEntryOverMessage();
    void CopyTextToKeyRecord();
    void CopyEntryToKeyRecord();
    void ClrHoldStep();
    void RemoveLastCharacter();
    void ClearPanelScratchpad();
    void KeepEntryBehindMessage(bool message);
    bool BringEntryBack();
    void SetClrRequest();
    void SetClrEntryRequest(int value);
    void LogLineSelectKey(int code);
    void LogFunctionKey(int code);

    // Screen and lights (CMcduPanelScreen.cpp).
    bool InitialiseLights(const char* folder);
    void SetUpCharacterPositions();
    void DrawScreen();
    void DrawLabelsAndMessage();
    void TakeMessage();
    void ClearMessageMailbox();
    void PulseMessageTaken(bool start);
    void DrawDisplay();
    bool DrawScratchpadText(bool message);
    void DrawCharacter(char character, int x, int y, bool large, int colourBits);
    void DrawGlyph(int x, int y, char character, gdi::ColorRef colour, bool large);
    static bool IsDrawableCharacter(char character);
    void AllLightsOff();

    int m_side = 0;
    CButtonClass m_lineSelectKeys[kLineSelectKeyCount];
    CButtonClass m_arrowKeys[kArrowKeyCount];
    CButtonClass m_pageKeys[kPageKeyCount];
    CButtonClass m_characterKeys[kCharacterKeyCount];
    CButtonClass m_clrKey;
    LightClass m_lights[kLightCount];
    McduKeyRecord* m_keyRecord = nullptr;
    McduScreenBlock* m_screenBlock = nullptr;

    // The panel's scratchpad.
    char m_text[kTextSize] = {};
    bool m_showText = false;
    bool m_messageText = false;
    int m_messageColour = 0;
    bool m_ready = false;
    // The text shown is a message or "CLR", not the pilot's entry: the next
    // character typed replaces it, and CLR takes it away whole.
    bool m_replaceOnType = false;
    // The entry sent with the last line key, until the page's answer is due,
    // and the pilot's entry that a message shown has covered.
    char m_sentEntry[kTextSize] = {};
    int m_sentEntryScans = 0;
    char m_entryBehind[kTextSize] = {};
    // The entry behind is the pilot's typing that a message came over: the next character
    // typed goes on with it.
    bool m_typingBehind = false;

    // CLR handling.
    int m_clrState = kClrIdle;
    int m_clrCounter = 0;
    int m_holdDownCount = kHoldDownCount;
    bool m_removed = false;
    bool m_clrHeld = false;

    int m_messageTakenCountdown = 0;
    int m_stepCounter = 0;
    int m_lineSelectCode = 0;
    KW_Remember m_lineSelectPressed;
    KW_Remember m_clrPressed;
    KW_Remember m_lampRequests[kLightCount];
    KW_Remember m_lastFunctionKey;
    bool m_logArmed = false;
    bool m_slewSwap = true;
    LogFileClass m_log;

    // Screen.
    McduScreenGeometry m_screen;
    gdi::Rect m_fillRect{};
    int m_width = 0;
    int m_height = 0;
    int m_titleHeight = 0;
    int m_lineHeight = 0;
    int m_columnWidth = 0;
    int m_titleOffset = 0;
    bool m_displayInitialised = false;
    int m_lineCentres[6] = {};
    bool m_lineCentresSet = false;
    int m_largeHeight = 0;
    int m_smallHeight = 0;
    int m_smallOffset = 0;
    int m_boxSize = 0;
    int m_scratchpadY = 0;
    gdi::Point m_cells[6][25] = {};
    McduScreenBlock m_copy = {};
    DrawSnapshot m_screenSnapshot;
    bool m_dryRun = false; // the screen's state work runs, nothing is drawn
    bool m_lampOn[kLightCount] = {};
};
