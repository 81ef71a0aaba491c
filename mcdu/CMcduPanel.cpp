// The MCDU panel's keys: set-up, the key scan every fourth model step, the
// panel's scratchpad text, the CLR handshake with the FMC, keyboard typing and
// the key log.
#include "mcdu/CMcduPanel.h"

#include "cockpit/CockpitMouse.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-MCDU-004 McduPanel.cpp $Revision: 1.6 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-MCDU-004 McduPanel.h $Revision: 1.3 $";

// Coordinates are in the panel picture's own units and go unchanged through InitialiseKey to
// DescribeControl.
struct KeyPlace
{
    const char* name;
    int x;
    int y;
};

// Heights of line select keys 1 to 6, top to bottom. InitialiseKeys supplies the x of each column,
// 14 on the left and 278 on the right. The two lists differ by a unit or two in places, so one
// can't stand in for the other.
constexpr int kLeftLskY[6] = {68, 91, 112, 136, 158, 179};
constexpr int kRightLskY[6] = {70, 91, 115, 137, 158, 179};

// Left, up, right, down; own codes 12 to 15.
constexpr KeyPlace kArrowKeys[CMcduPanel::kArrowKeyCount] = {
    {"Buttons\\McduLeft", 47, 307},
    {"Buttons\\McduUp", 87, 307},
    {"Buttons\\McduRight", 47, 335},
    {"Buttons\\McduDown", 87, 335},
};

// functionKey is the number published in the key record for the page key. It is not the key's own
// code, which is its index in kPageKeys.
struct PageKeyPlace
{
    const char* name;
    int x;
    int y;
    int functionKey;
};
// ScanPageKeys uses a key's own code as an index here, so rows can be moved only as whole rows.
// The fifth row, for example, has own code 4 and publishes 11. The two blank keys publish 0, the
// same value as no key, but while held they still end the scan before the character keys and CLR.
constexpr PageKeyPlace kPageKeys[CMcduPanel::kPageKeyCount] = {
    {"Buttons\\McduDir", 47, 223, 1},     {"Buttons\\McduProg", 87, 223, 2},    {"Buttons\\McduPerf", 130, 223, 3},
    {"Buttons\\McduInit", 170, 223, 4},   {"Buttons\\McduData", 210, 223, 11},  {"Buttons\\McduFPlan", 47, 251, 5},
    {"Buttons\\McduRadNav", 87, 251, 7},  {"Buttons\\McduFuel", 130, 251, 8},   {"Buttons\\McduSec", 170, 251, 6},
    {"Buttons\\McduBlank", 210, 251, 0},  {"Buttons\\McduMenu", 250, 251, 9},   {"Buttons\\McduAprt", 47, 279, 10},
    {"Buttons\\McduBlank", 87, 279, 0},
};

struct CharacterKeyPlace
{
    const char* name;
    char character;
    int x;
    int y;
};
constexpr char kOverfly = ';';
// The character is also the key's own code: ScanAlphaKeys casts the code back to char and appends
// it, so no second lookup is needed.
constexpr CharacterKeyPlace kCharacterKeys[CMcduPanel::kCharacterKeyCount] = {
    {"Buttons\\McduA", 'A', 130, 305},     {"Buttons\\McduB", 'B', 161, 305},    {"Buttons\\McduC", 'C', 192, 305},
    {"Buttons\\McduD", 'D', 223, 305},     {"Buttons\\McduE", 'E', 254, 305},    {"Buttons\\McduF", 'F', 130, 334},
    {"Buttons\\McduG", 'G', 161, 334},     {"Buttons\\McduH", 'H', 192, 334},    {"Buttons\\McduI", 'I', 223, 334},
    {"Buttons\\McduJ", 'J', 254, 334},     {"Buttons\\McduK", 'K', 130, 363},    {"Buttons\\McduL", 'L', 161, 363},
    {"Buttons\\McduM", 'M', 192, 363},     {"Buttons\\McduN", 'N', 223, 363},    {"Buttons\\McduO", 'O', 254, 363},
    {"Buttons\\McduP", 'P', 130, 392},     {"Buttons\\McduQ", 'Q', 161, 392},    {"Buttons\\McduR", 'R', 192, 392},
    {"Buttons\\McduS", 'S', 223, 392},     {"Buttons\\McduT", 'T', 254, 392},    {"Buttons\\McduU", 'U', 130, 421},
    {"Buttons\\McduV", 'V', 161, 421},     {"Buttons\\McduW", 'W', 192, 421},    {"Buttons\\McduX", 'X', 223, 421},
    {"Buttons\\McduY", 'Y', 254, 421},     {"Buttons\\McduZ", 'Z', 130, 450},    {"Buttons\\McduMinus", '-', 161, 450},
    {"Buttons\\McduPlus", '+', 192, 450},  {"Buttons\\McduOvfy", kOverfly, 223, 450},
    {"Buttons\\Mcdu1", '1', 37, 370},      {"Buttons\\Mcdu2", '2', 67, 370},     {"Buttons\\Mcdu3", '3', 99, 370},
    {"Buttons\\Mcdu4", '4', 37, 400},      {"Buttons\\Mcdu5", '5', 67, 400},     {"Buttons\\Mcdu6", '6', 99, 400},
    {"Buttons\\Mcdu7", '7', 37, 430},      {"Buttons\\Mcdu8", '8', 67, 430},     {"Buttons\\Mcdu9", '9', 99, 430},
    {"Buttons\\McduPoint", '.', 37, 460},  {"Buttons\\Mcdu0", '0', 67, 460},     {"Buttons\\McduSlash", '/', 99, 460},
};
constexpr KeyPlace kClrKey = {"Buttons\\McduClr", 254, 450};
constexpr int kClrOwnCode = -1;

// The PC keyboard's backspace, as the main dialog sends it.
constexpr char kBackspace = '&';

// Indexed by the key code in the key record, 1 to 16, not by a key's own code. Entry 0 is the
// fallback for a code out of range.
const char* const kLineSelectNames[17] = {
    "Uknown Lsk pressed", "LSK_L01 pressed",  "LSK_L02 pressed",  "LSK_L03 pressed", "LSK_L04 pressed",
    "LSK_L05 pressed",    "LSK_L06 pressed",  "LSK_R01 pressed",  "LSK_R02 pressed", "LSK_R03 pressed",
    "LSK_R04 pressed",    "LSK_R05 pressed",  "LSK_R06 pressed",  "ARROW_UP pressed", "ARROW_DN pressed",
    "ARROW_L pressed",    "ARROW_R pressed",
};

// Indexed by the function key number from kPageKeys, with entry 0 as the fallback. The texts end
// in their own newline, so LogFunctionKey writes them with the call that adds none.
const char* const kFunctionKeyTexts[12] = {
    "Unknown key pressed\n", "DIR Key pressed\n",       "PROG Key pressed\n",   "PERF Key pressed\n",
    "INIT Key pressed\n",    "F-PLAN Key pressed\n",    "S-PLAN Key pressed\n", "RADNAV Key pressed\n",
    "FUEL PRED Key pressed\n", "MENU Key pressed\n",    "ARPT Key pressed\n",   "DATA Key pressed\n",
};
} // namespace

// The remembered values start as "not pressed" and function key 0, so the first scan is compared
// with a known state.
CMcduPanel::CMcduPanel() : BasePanel(kSourceRevision, kHeaderRevision)
{
    m_lineSelectPressed.SetBool(false);
    m_lineSelectPressed.Remember();
    m_clrPressed.SetBool(false);
    m_clrPressed.Remember();
    for (KW_Remember& request : m_lampRequests) {
        request.SetBool(false);
        request.Remember();
    }
    m_lastFunctionKey.SetInt(0);
    m_lastFunctionKey.Remember();
}

CMcduPanel::~CMcduPanel() = default;

// The steps depend on each other: the side is limited first because ConnectSimRecord selects the
// record blocks with it, and keys and lights are set up only once a record is connected. The first
// step that fails ends the set-up with false.
bool CMcduPanel::Initialise(const char* folder, int originY, int originX, int side, double scale)
{
    SetScale(scale);
    SetErrorText("Initialising Mcdu Panel Items");
    // A negative side becomes 0 and a side above 2 becomes 2. Side 2 is then refused by
    // ConnectSimRecord, so only 0 and 1 lead to a working panel.
    m_side = ClampInt(0, side, 2);
    m_messageTakenCountdown = 0;
    m_clrState = kClrIdle;
    m_originX = originX;
    m_originY = originY;
    if (GetSharedRecord() == nullptr) {
        SetErrorText("CMcduPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!ConnectSimRecord()) {
        SetErrorText("CMcduPanel::Initialise --> Incorrect aircraft fit");
        return false;
    }
    if (!InitialiseLights(folder)) {
        return false;
    }
    if (!InitialiseKeys(folder, originY, originX)) {
        return false;
    }
    // Drawn before the first key scan, the keys are out and the lamps dark.
    const CockpitMouse released;
    auto showOut = [&released](CButtonClass* keys, int count) {
        for (int i = 0; i < count; ++i) {
            keys[i].Update(&released, false, false);
        }
    };
    showOut(m_lineSelectKeys, kLineSelectKeyCount);
    showOut(m_arrowKeys, kArrowKeyCount);
    showOut(m_pageKeys, kPageKeyCount);
    showOut(m_characterKeys, kCharacterKeyCount);
    showOut(&m_clrKey, 1);
    for (LightClass& light : m_lights) {
        light.SetLight(false, false);
    }
    m_showText = false;
    return true;
}

// Points the panel at its side's key record and screen block, which lie in different parts of the
// shared record for the A330 and the A320 types. The panel doesn't own them. On failure both
// pointers keep their earlier values, null for a new panel, and ProcessKeys does nothing while
// either is null.
bool CMcduPanel::ConnectSimRecord()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    // The record holds the blocks of sides 0 and 1 only.
    if (record == nullptr || m_side > 1) {
        return false;
    }
    if (IsA330Type(m_aircraftType)) {
        m_keyRecord = &record->panels.mcduKeys[m_side];
        m_screenBlock = &record->mcduFms.mcduScreens[m_side];
        return true;
    }
    if (IsA320Type(m_aircraftType)) {
        m_keyRecord = &record->a320Cockpit.mcduKeys[m_side];
        m_screenBlock = &record->a320Cockpit.mcduScreens[m_side];
        return true;
    }
    return false;
}

// Sets up one key as a momentary button. If that fails, the key's own message becomes the panel's
// error text, so the caller of Initialise can see which control was at fault.
bool CMcduPanel::InitialiseKey(CButtonClass& key, const char* folder, const char* name, int code, int x, int y)
{
    ButtonDesc desc = DescribeControl(folder, name, code, x, y);
    desc.momentary = 1;
    desc.onOffKind = 1;
    if (key.Initialise(desc)) {
        return true;
    }
    CopyErrorText(key.GetMessage().c_str());
    return false;
}

// Own codes are 0 to 5 for the left line keys, 6 to 11 for the right, 12 to 15 for the arrows, the
// table index for page keys and the character itself for character keys. The ranges overlap
// between groups, so a code means something only together with the array it came from.
bool CMcduPanel::InitialiseKeys(const char* folder, int originY, int originX)
{
    m_originX = originX;
    m_originY = originY;
    for (int i = 0; i < 6; ++i) {
        if (!InitialiseKey(m_lineSelectKeys[i], folder, "Buttons\\Lsk", i, 14, kLeftLskY[i]) ||
            !InitialiseKey(m_lineSelectKeys[i + 6], folder, "Buttons\\Lsk", i + 6, 278, kRightLskY[i])) {
            return false;
        }
    }
    for (int i = 0; i < kArrowKeyCount; ++i) {
        if (!InitialiseKey(m_arrowKeys[i], folder, kArrowKeys[i].name, 12 + i, kArrowKeys[i].x, kArrowKeys[i].y)) {
            return false;
        }
    }
    for (int i = 0; i < kPageKeyCount; ++i) {
        if (!InitialiseKey(m_pageKeys[i], folder, kPageKeys[i].name, i, kPageKeys[i].x, kPageKeys[i].y)) {
            return false;
        }
    }
    for (int i = 0; i < kCharacterKeyCount; ++i) {
        const CharacterKeyPlace& k = kCharacterKeys[i];
        if (!InitialiseKey(m_characterKeys[i], folder, k.name, k.character, k.x, k.y)) {
            return false;
        }
    }
    return InitialiseKey(m_clrKey, folder, kClrKey.name, kClrOwnCode, kClrKey.x, kClrKey.y);
}

// ---- Key scan ----------------------------------------------------------------

void CMcduPanel::ProcessKeys(const CockpitMouse& mouse)
{
    // Both pointers are needed from here on, and the helpers called below use the key record
    // without testing it again.
    if (m_keyRecord == nullptr || m_screenBlock == nullptr) {
        return;
    }
    ++m_stepCounter;
    PulseMessageTaken(false);
    // Counts down before the keys are read, so an entry sent in this scan keeps its full count of
    // 3. It is forgotten at the start of the third scan after that, and a later message no longer
    // brings it back.
    if (m_sentEntryScans > 0 && --m_sentEntryScans == 0) {
        m_sentEntry[0] = '\0';
    }
    UpdateLights();

    int code = 0;
    // The key groups are read in a fixed order: line and arrow keys, page keys, character keys,
    // CLR. A new line key press, a page key or an accepted character ends the scan, so the release
    // work in ScanClr is put off until a scan gets that far.
    const bool held = ScanLineSelectKeys(mouse, code);
    m_lineSelectPressed.SetBool(held);
    if (m_lineSelectPressed.RisingEdge()) {
        SetLineSelectKey(code);
        return;
    }
    // While the key stays down its code is unchanged and nothing more is logged. After release the
    // code is 0, which arms the log for the next press.
    LogLineSelectKey(m_keyRecord->keyCode);
    if (ScanPageKeys(mouse)) {
        return;
    }
    if (ScanAlphaKeys(mouse)) {
        return;
    }
    ScanClr(mouse);
}

// Updates all line and arrow keys even after one is found, so each one follows the mouse; the
// first one that is on gives the code. With no key on, code stays 0, which is also the own code of
// the top left key, so the caller must go by the return value.
bool CMcduPanel::ScanLineSelectKeys(const CockpitMouse& mouse, int& code)
{
    bool found = false;
    for (CButtonClass& key : m_lineSelectKeys) {
        key.Update(&mouse, false, false);
        if (!found && key.IsOn()) {
            found = true;
            code = key.GetKeyCode();
        }
    }
    for (CButtonClass& key : m_arrowKeys) {
        key.Update(&mouse, false, false);
        if (!found && key.IsOn()) {
            found = true;
            code = key.GetKeyCode();
        }
    }
    // The key code is held in the record for as long as the key is down and is taken away here on
    // release.
    if (!found) {
        m_keyRecord->keyCode = 0;
    }
    m_lineSelectCode = code;
    return found;
}

void CMcduPanel::SetLineSelectKey(int ownCode)
{
    // A message is not an entry: the key goes to the page with an empty scratchpad.
    BoundedCopy(m_keyRecord->scratchpad, m_messageText ? "" : m_text, McduKeyRecord::kScratchpadSize);
    // Line keys go out as own code plus one, which leaves 0 to mean no key: the third right key
    // has own code 8 and goes out as 9. Left and right arrows go out as 15 and 16. With m_slewSwap
    // set, its initial value, up goes out as 14 and down as 13; with it cleared, up is 13 and down
    // 14.
    int code = 0;
    if (ownCode >= 0 && ownCode <= 11) {
        code = ownCode + 1;
    } else if (ownCode == 12) {
        code = 15;
    } else if (ownCode == 14) {
        code = 16;
    } else if (ownCode == 13) {
        code = m_slewSwap ? 14 : 13;
    } else if (ownCode == 15) {
        code = m_slewSwap ? 13 : 14;
    }
    m_keyRecord->keyCode = code;
    // Logged before the text is cleared below, because the log line quotes m_text.
    LogLineSelectKey(code);
    // Only line keys use up the entry; arrows leave it on the scratchpad. ClearPanelScratchpad
    // doesn't touch the key record, so the text copied there above is still present for the page
    // to read.
    if (code >= 1 && code <= 12 && !m_messageText) {
        // Kept until the page has answered: a refusal shows its message over it.
        BoundedCopy(m_sentEntry, m_replaceOnType ? "" : m_text, kTextSize);
        m_sentEntryScans = m_sentEntry[0] != '\0' ? kAnswerScans : 0;
        ClearPanelScratchpad();
    }
}

bool CMcduPanel::ScanPageKeys(const CockpitMouse& mouse)
{
    // Cleared and set again in each scan that gets here, so the function key stays in the record
    // while the key is held and goes to 0 in the first such scan after release.
    m_keyRecord->functionKey = 0;
    bool found = false;
    for (int i = 0; i < kPageKeyCount; ++i) {
        m_pageKeys[i].Update(&mouse, false, false);
        if (!found && m_pageKeys[i].IsOn()) {
            found = true;
            m_keyRecord->functionKey = kPageKeys[m_pageKeys[i].GetKeyCode()].functionKey;
        }
    }
    if (found) {
        LogFunctionKey(m_keyRecord->functionKey);
    }
    return found;
}

// Returns true while a character key is held, but adds the character only once:
// AppendScratchpadChar needs m_ready, which is cleared here and set again only when ScanClr runs
// without CLR pressed. Holding A for ten scans gives one A.
bool CMcduPanel::ScanAlphaKeys(const CockpitMouse& mouse)
{
    bool found = false;
    for (CButtonClass& key : m_characterKeys) {
        key.Update(&mouse, false, false);
        if (found || !key.IsOn()) {
            continue;
        }
        const char character = static_cast<char>(key.GetKeyCode());
        // The overfly symbol only starts an entry.
        if (character == kOverfly && m_text[0] != '\0') {
            continue;
        }
        found = true;
        AppendScratchpadChar(character);
    }
    if (found) {
        m_showText = true;
        m_ready = false;
    }
    return found;
}

// ---- CLR ---------------------------------------------------------------------

bool CMcduPanel::IsClrPressed(const CockpitMouse& mouse)
{
    m_clrKey.Update(&mouse, false, false);
    if (!m_clrKey.IsOn()) {
        return false;
    }
    // If the mouse reports no left press, CLR counts as released even though the key is still on.
    // Otherwise the hold count would run on and wipe the whole text.
    if (!mouse.IsLeftPress()) {
        m_log.WriteFormatted("----------------------- %d Clr Button is not pressed", m_stepCounter);
        m_log.WriteFormatted("------------------>>>>>> %d Mouse button Up faliure", m_stepCounter);
        return false;
    }
    return true;
}

void CMcduPanel::ScanClr(const CockpitMouse& mouse)
{
    const bool pressed = IsClrPressed(mouse);
    m_clrPressed.SetBool(pressed);
    if (pressed) {
        m_messageText = false;
        AllLightsOff();
        m_clrHeld = true;
        // Runs before the edge test below, which needs its result in m_removed and m_text.
        ClrHoldStep();
        m_log.WriteFormatted("----------------------- %d Clear Being Pressed %s Cntr = %d", m_stepCounter, m_text,
                             m_clrCounter);
        if (m_clrPressed.RisingEdge()) {
            m_log.WriteFormatted("    <<<<<  %d Clr Pressed This Frame %s", m_stepCounter, m_text);
            // Decides what a new press tells the FMC. With nothing on the scratchpad to remove,
            // the press goes out as a CLR request. If it took away a character or a message, a
            // message clear is requested instead. Clearing the last character of "A" leaves an
            // empty text too, and only m_removed tells that case apart.
            if (!m_removed && m_text[0] == '\0') {
                SetClrEntryRequest(1);
                m_log.WriteFormatted("----------------------- %d Request a CLR cmd to MCDU ", m_stepCounter);
            } else {
                SetClrRequest();
            }
        }
        return;
    }
    if (m_clrPressed.IsFallingEdge(true)) {
        m_log.WriteFormatted("----------------------- %d Clear Being Released %s", m_stepCounter, m_text);
    }
    if (m_clrHeld) {
        m_log.WriteFormatted("----------------------- %d Nothing being Pressed %s", m_stepCounter, m_text);
        m_clrHeld = false;
    }
    // Reached in each scan with CLR up and no key above it ending the scan. It lets the next
    // character in, makes the next CLR press start from idle and withdraws both requests.
    m_ready = true;
    m_clrState = kClrIdle;
    SetClrEntryRequest(0);
    // While a line or arrow key is still held, the text sent with it must stay in the record.
    // Copying now would overwrite it with the scratchpad that has just been cleared.
    if (m_keyRecord->keyCode == 0) {
        CopyEntryToKeyRecord();
    }
}

// One step for each scan with CLR held. Scan 1 removes a character or the message, scans 2 to 24
// count from 1 to 23, the count of 23 exceeds the limit of 22, and scan 25 clears the whole text.
// A key still held then starts again from idle.
void CMcduPanel::ClrHoldStep()
{
    switch (m_clrState) {
    case kClrIdle:
        if (m_replaceOnType) {
            if (!BringEntryBack()) {
                ClearPanelScratchpad();
            }
            // Taking a message or "CLR" away counts as a removal even if no entry was behind it,
            // so ScanClr doesn't also send a CLR request.
            m_removed = true;
        } else {
            RemoveLastCharacter();
        }
        CopyTextToKeyRecord();
        m_clrCounter = 0;
        m_clrState = kClrCounting;
        break;
    case kClrCounting:
        ++m_clrCounter;
        if (m_clrCounter > m_holdDownCount) {
            m_clrState = kClrClearAll;
        }
        break;
    case kClrClearAll:
        // The key record isn't written in this step. It gets the empty text in the next scan, from
        // the idle step if CLR is still held or from ScanClr if it was released.
        ClearPanelScratchpad();
        m_clrCounter = 0;
        m_clrState = kClrIdle;
        break;
    default:
        m_clrState = kClrIdle;
        break;
    }
}

// m_removed tells ScanClr whether there was anything to take away. An empty text must be left
// alone, as length - 1 would wrap round to a huge index.
void CMcduPanel::RemoveLastCharacter()
{
    const std::size_t length = std::strlen(m_text);
    m_removed = length > 0;
    if (m_removed) {
        m_text[length - 1] = '\0';
        m_log.WriteFormatted("----------------------- %d RemoveScratchPadCharacrter -->Spad is now %s", m_stepCounter,
                             m_text);
    }
}

// Also drops the entry waiting behind a message. It leaves the key record and m_sentEntry alone,
// since SetLineSelectKey has just filled both when it calls this.
void CMcduPanel::ClearPanelScratchpad()
{
    m_text[0] = '\0';
    m_showText = false;
    m_replaceOnType = false;
    m_entryBehind[0] = '\0';
    m_typingBehind = false;
}

// A message about to be shown (true) or "CLR" (false) covers the text: the
// pilot's entry shown, or the entry just sent and answered by a message, waits
// behind it. Another message over a message keeps the entry behind.
void CMcduPanel::KeepEntryBehindMessage(bool message)
{
    // Must run before m_text is overwritten, as it saves the text from there. Text on the
    // scratchpad goes before the entry sent earlier. If "250" was sent and a message follows
    // within the answer scans, CLR brings "250" back to be corrected, while a typed character
    // starts a new entry.
    if (!m_replaceOnType && m_text[0] != '\0') {
        BoundedCopy(m_entryBehind, m_text, kTextSize);
        m_typingBehind = message;
    } else if (!m_replaceOnType && message && m_sentEntryScans > 0) {
        BoundedCopy(m_entryBehind, m_sentEntry, kTextSize);
        m_typingBehind = false;
    }
    m_sentEntry[0] = '\0';
    m_sentEntryScans = 0;
}

// The message shown goes; the entry behind it, if any, is shown again as the
// pilot's own text. False when there is none.
bool CMcduPanel::BringEntryBack()
{
    // An empty buffer is the only mark that no entry is waiting. After the entry returns,
    // m_replaceOnType is false, so the next CLR press removes one character and not the whole
    // text.
    if (m_entryBehind[0] == '\0') {
        return false;
    }
    BoundedCopy(m_text, m_entryBehind, kTextSize);
    m_entryBehind[0] = '\0';
    m_typingBehind = false;
    m_showText = true;
    m_messageText = false;
    m_replaceOnType = false;
    return true;
}

void CMcduPanel::SetClrRequest()
{
    // The two requests exclude each other here: asking for a message clear takes back a CLR
    // request.
    m_keyRecord->messageClearRequest = 1;
    m_keyRecord->clrRequest = 0;
}

void CMcduPanel::SetClrEntryRequest(int value)
{
    // A value of 0 withdraws both requests, while 1 leaves a pending message clear as it is. The
    // acknowledgement is logged once, because the flag is already 0 in the next scan.
    m_keyRecord->clrRequest = static_cast<std::uint8_t>(value);
    if (value == 0 && m_keyRecord->messageClearRequest == 1) {
        m_keyRecord->messageClearRequest = 0;
        m_log.WriteFormatted("----------------------- %d Clear Cancel Ack from MCDU %s", m_stepCounter, m_text);
    }
}

// ---- Scratchpad text ---------------------------------------------------------

void CMcduPanel::AppendScratchpadChar(char character)
{
    // Only the drawn keys pass this gate, which stops a held key from repeating. TypeKey doesn't
    // use it.
    if (m_ready) {
        StartEntryOverMessage();
        AppendCharacter(character);
    }
}

// A character typed over a message or "CLR" starts a new entry; a message still
// queued in the FMC is shown again once the scratchpad is empty. A message that
// came while the pilot was typing (the FMC not yet told of the entry) interrupts
// the entry but does not take it: the character goes on with it.
void CMcduPanel::StartEntryOverMessage()
{
    if (!m_replaceOnType) {
        return;
    }
    // If "12" was being typed when the message came, typing 3 gives "123". If the entry behind had
    // already been sent, or "CLR" covered it, the text starts afresh as "3". Either way the entry
    // behind is then dropped and CLR can't bring it back.
    if (m_typingBehind) {
        BoundedCopy(m_text, m_entryBehind, kTextSize);
    } else {
        m_text[0] = '\0';
    }
    m_entryBehind[0] = '\0';
    m_typingBehind = false;
    m_messageText = false;
    m_replaceOnType = false;
}

void CMcduPanel::AppendCharacter(char character)
{
    // The key record carries 24 characters: a longer text would lose its end unseen.
    const std::size_t length = std::strlen(m_text);
    // The 24th character goes to index 23 and the terminator to index 24, within the 27 of the
    // buffer. A 25th character is ignored without a sign to the pilot.
    if (length < static_cast<std::size_t>(kMaxTypedCharacters)) {
        m_text[length] = character;
        m_text[length + 1] = '\0';
    }
    CopyTextToKeyRecord();
}

void CMcduPanel::CopyTextToKeyRecord()
{
    // Copies the text as it stands, message or not, so callers first remove any message or "CLR".
    // CopyEntryToKeyRecord makes that distinction itself.
    BoundedCopy(m_keyRecord->scratchpad, m_text, McduKeyRecord::kScratchpadSize);
}

// Between key presses the key record holds the pilot's own entry only, so the FMC
// sees an empty scratchpad once an entry has been sent or cleared.
void CMcduPanel::CopyEntryToKeyRecord()
{
    BoundedCopy(m_keyRecord->scratchpad, m_replaceOnType ? "" : m_text, McduKeyRecord::kScratchpadSize);
}

// Keyboard input comes in outside the key scan, so it makes its own test of the key record. Each
// call adds or removes one character, with no wait for a release. The caller chooses which
// characters to pass: apart from the backspace code, they are appended unchecked.
void CMcduPanel::TypeKey(char character)
{
    if (m_keyRecord == nullptr) {
        return;
    }
    if (character == kBackspace) {
        if (m_replaceOnType) {
            // Backspace over a message clears it as CLR does.
            if (!BringEntryBack()) {
                ClearPanelScratchpad();
            }
            CopyTextToKeyRecord();
            // Stays set until the next scan that gets to ScanClr with CLR up, which withdraws it.
            SetClrRequest();
            return;
        }
        // One character per press, however soon after the previous one.
        RemoveLastCharacter();
        // Backspace on the pilot's own text only updates the record. Unlike the CLR key, it sends
        // the FMC no request, even when the text was already empty.
        CopyTextToKeyRecord();
        return;
    }
    StartEntryOverMessage();
    AppendCharacter(character);
    m_showText = true;
    // A drawn character key has to wait for a scan that gets to ScanClr with CLR up before it can
    // add to the typed text.
    m_ready = false;
}

// ---- Key log -----------------------------------------------------------------

void CMcduPanel::LogLineSelectKey(int code)
{
    // One log line for each press: code 0 arms the log and the first other code uses it up. The
    // log starts unarmed, so a scan without a line key must come before the first press can be
    // logged.
    if (code == 0) {
        m_logArmed = true;
        return;
    }
    if (!m_logArmed) {
        return;
    }
    const char* name = code >= 1 && code <= 16 ? kLineSelectNames[code] : kLineSelectNames[0];
    if (m_text[0] != '\0') {
        m_log.WriteFormatted("%s With scratch pad entry : %s", name, m_text);
    } else {
        m_log.WriteLine(name);
    }
    m_logArmed = false;
}

void CMcduPanel::LogFunctionKey(int code)
{
    // Returns before the remembered key is changed, so a release doesn't count as a change. DIR,
    // DIR, PROG therefore gives two log lines, not three.
    if (code == 0) {
        return;
    }
    m_lastFunctionKey.SetInt(code);
    if (m_lastFunctionKey.ChangedAndRemember()) {
        m_log.WriteFormattedNoNewLine("%s", code >= 1 && code <= 11 ? kFunctionKeyTexts[code] : kFunctionKeyTexts[0]);
    }
}
