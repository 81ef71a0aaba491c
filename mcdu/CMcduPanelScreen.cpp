// The MCDU panel's screen and lights: the screen geometry and cell table, the
// copy of the screen block, the message hand-over through the mailbox, the
// drawing of the cells, the scratchpad line and the slew arrows, and the four
// annunciator lamps.
#include "mcdu/CMcduPanel.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "mcdu/McduTextFunctions.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// These two numbers go to GetTextHeight when the cell table is built. DrawGlyph picks the drawn
// size by its large flag, so changing one here moves the cells and leaves the glyphs as they are.
constexpr int kLargeFont = 193;
constexpr int kSmallFont = 140;
// Vertical centres of the six data lines relative to m_originY, with steps of 21 or 22.
constexpr int kDefaultLineCentres[6] = {76, 97, 119, 141, 163, 185};
// The first part of the block: request words, title row and data lines.
constexpr std::size_t kFirstPartSize = 360;
// DrawLabelsAndMessage copies this part, starting where the first one ends. Both sizes are tied to
// the layout of McduScreenBlock: a field added or resized there needs them adjusted, or part of
// the block is left out of the copy.
constexpr std::size_t kSecondPartSize = 332;
// Characters of the scratchpad line; its last column is the slew arrows'.
constexpr int kScratchpadColumns = 23;

struct LightPlace
{
    const char* name;
    int x;
    int y;
};
// The order is a contract with UpdateLights: index / 2 picks the annunciator word and an even
// index is the top lamp of its pair. kLampNames must keep the same order.
constexpr LightPlace kLights[CMcduPanel::kLightCount] = {
    {"Lights\\McduTopLeft", 15, 348},
    {"Lights\\McduBotLeft", 15, 388},
    {"Lights\\McduTopRight", 288, 350},
    {"Lights\\McduBotRight", 286, 381},
};
const char* const kLampNames[CMcduPanel::kLightCount] = {"Top Left", "Bottom Left", "Top Right", "Bottom Right"};

// The mask drops the size bit and whatever else the attribute carries before the colour is
// compared. A colour code without a case of its own comes out magenta.
gdi::ColorRef CellColour(int attribute)
{
    switch (attribute & McduScreenBlock::kColourMask) {
    case McduScreenBlock::kGreen:
        return DisplayColour::Green;
    case McduScreenBlock::kYellow:
        return DisplayColour::Yellow;
    case McduScreenBlock::kRed:
        return DisplayColour::Red;
    case McduScreenBlock::kWhite:
        return DisplayColour::White;
    case McduScreenBlock::kCyan:
        return DisplayColour::SkyBlue;
    case McduScreenBlock::kAmber:
        return DisplayColour::Amber;
    default:
        return DisplayColour::Magenta;
    }
}

} // namespace

// ---- Geometry ----------------------------------------------------------------

void CMcduPanel::SetDefaultLinePositions()
{
    std::memcpy(m_lineCentres, kDefaultLineCentres, sizeof m_lineCentres);
    // SetUpCharacterPositions reads this flag while it fills the cell table. Setting it later
    // moves nothing until that table is built again, so this method belongs before
    // InitialiseDisplay.
    m_lineCentresSet = true;
}

void CMcduPanel::InitialiseDisplay(const McduScreenGeometry& geometry)
{
    m_screen = geometry;
    // The rectangle cleared before each drawing reaches 2 beyond the given right edge, while the
    // width used for the columns is 2 less than the given one.
    m_fillRect = {geometry.left, geometry.top, geometry.right + 2, geometry.bottom};
    m_width = geometry.right - geometry.left - 2;
    m_height = geometry.bottom - geometry.top;
    const double h = m_height;
    // The title takes 18.5% of the height, 11.5% is set aside, and six lines share the rest. A
    // height of 210 gives a title of 38 and lines of 147 / 6 = 24.5, cut to 24, plus 2 = 26.
    m_titleHeight = static_cast<int>(h * 0.185);
    m_lineHeight = static_cast<int>((h - h * 0.185 - h * 0.115) / 6) + 2;
    // Rounded to the nearest whole column, so 24 columns need not add up to the width: 258 / 24 =
    // 10.75 gives 11, and 24 of those take 264.
    m_columnWidth = static_cast<int>(m_width / 24.0 + 0.5);
    m_titleOffset = 0;
    // Works from the screen, title height, line height and column width set above, so it has to
    // follow them.
    SetUpCharacterPositions();
    char text[64];
    BoundedFormat(text, sizeof text, "MCDU Display intialised to %d%% scale",
                  static_cast<int>(geometry.scale * 100));
    // Built on the record's progress feed, the reporter also sets the feed for every later report.
    if (geometry.record != nullptr) {
        ViewInitialise reporter(&geometry.record->initViewer.feed);
        reporter.ReportMessage(text);
    } else {
        ViewInitialise reporter;
        reporter.ReportMessage(text);
    }
    ClearPanelScratchpad();
    // Set last, because the drawing methods test it before they use the cell table. The copying of
    // the screen block does not wait for it.
    m_displayInitialised = true;
}

void CMcduPanel::SetUpCharacterPositions()
{
    const int x0 = m_screen.left;
    const int y0 = m_screen.top;
    // The scratchpad lies below six computed line heights, even when the default line centres are
    // in use. With top 10, line height 26 and title 38 it is at 204.
    m_scratchpadY = 6 * m_lineHeight + y0 + m_titleHeight;
    BaseDisplay* surface = m_screen.surface;
    // Without a surface both heights are 0 and the cells sit on the line centres, so a surface
    // that arrives later needs the table built again.
    m_largeHeight = surface != nullptr ? surface->GetTextHeight(kLargeFont, "A") : 0;
    m_smallHeight = surface != nullptr ? surface->GetTextHeight(kSmallFont, "A") : 0;
    // Lowers small characters so that they end level with large ones: with heights 14 and 10 the
    // offset is 4, and 4 + 10 = 14.
    m_smallOffset = m_largeHeight - m_smallHeight;
    // Multiplied before the integer division, so a height of 14 gives 840 / 100 = 8.
    m_boxSize = m_largeHeight * 60 / 100;
    int centres[6] = {};
    for (int r = 0; r < 6; ++r) {
        // Two sources for a line's centre: the stored table shifted by m_originY, or the computed
        // geometry. Computed, row 2 with line height 26, top 0 and title 38 lies at 52 + 38 + 13 =
        // 103.
        centres[r] = m_lineCentresSet ? m_lineCentres[r] + m_originY
                                      : r * m_lineHeight + y0 + m_titleHeight + m_lineHeight / 2;
        for (int c = 0; c < 25; ++c) {
            // A cell holds the top left corner of a large character, hence half the large height
            // above the centre. Small characters and labels are placed relative to it.
            m_cells[r][c] = {m_columnWidth * c + x0, centres[r] - m_largeHeight / 2};
        }
    }
    m_log.WriteFormatted("CMcduPanel::SetUpCharacterPositions->FMC Charcter Large =%d, small = %d, width = %d",
                         m_largeHeight, m_smallHeight, (centres[5] - centres[0]) / 6);
}

// ---- Screen ------------------------------------------------------------------

void CMcduPanel::RefreshScreen()
{
    // The background is not cleared and the scratchpad line is not drawn here; DrawDisplay does
    // both around the same two calls.
    DrawScreen();
    DrawLabelsAndMessage();
}

void CMcduPanel::DrawScreen()
{
    if (m_screenBlock == nullptr) {
        return;
    }
    // Copied before the display is tested, so m_copy follows the block even while nothing can be
    // drawn. The loops below read the copy, so a write to the block during drawing does not show
    // until the next call.
    std::memcpy(&m_copy, m_screenBlock, kFirstPartSize);
    if (!m_displayInitialised || m_screen.surface == nullptr) {
        return;
    }
    for (int r = 0; r < McduScreenBlock::kRows; ++r) {
        for (int c = 0; c < McduScreenBlock::kVisibleColumns; ++c) {
            const McduCell& cell = m_copy.dataLines[r][c];
            // Attribute 0 marks an empty cell. It is skipped, not erased, and relies on the black
            // fill made by DrawDisplay to look blank.
            if (cell.attribute == 0) {
                continue;
            }
            const bool large = (cell.attribute & McduScreenBlock::kLargeBit) != 0;
            const gdi::Point at = m_cells[r][c];
            DrawCharacter(cell.character, at.x, large ? at.y : at.y + m_smallOffset, large, cell.attribute);
        }
    }
    for (int c = 0; c < McduScreenBlock::kVisibleColumns; ++c) {
        const McduCell& cell = m_copy.title[c];
        if (cell.attribute != 0) {
            // The title row has no entry in m_cells, so its position is worked out here. It is
            // drawn large whatever the size bit of its cells says.
            DrawCharacter(cell.character, c * m_columnWidth + m_screen.left, m_screen.top + m_titleOffset, true,
                          cell.attribute);
        }
    }
}

void CMcduPanel::DrawLabelsAndMessage()
{
    if (m_screenBlock == nullptr) {
        return;
    }
    std::memcpy(reinterpret_cast<unsigned char*>(&m_copy) + kFirstPartSize,
                reinterpret_cast<const unsigned char*>(m_screenBlock) + kFirstPartSize, kSecondPartSize);
    if (m_displayInitialised && m_screen.surface != nullptr) {
        for (int r = 0; r < McduScreenBlock::kRows; ++r) {
            for (int c = 0; c < McduScreenBlock::kVisibleColumns; ++c) {
                const McduCell& cell = m_copy.labelLines[r][c];
                if (cell.attribute != 0) {
                    const gdi::Point at = m_cells[r][c];
                    // Labels are small and stand one small height above the data line of their
                    // row, ending where its large characters begin: a data cell at 100 with a
                    // small height of 10 puts the label at 90.
                    DrawCharacter(cell.character, at.x, at.y - m_smallHeight, false, cell.attribute);
                }
            }
        }
    }
    // Outside the display test on purpose of the mailbox: a message is accepted and acknowledged
    // even when there is no surface to draw on. It must follow the copy above, since TakeMessage
    // reads the copied mailbox.
    TakeMessage();
}

void CMcduPanel::TakeMessage()
{
    char mailbox[McduScreenBlock::kMailboxSize];
    BoundedCopy(mailbox, m_copy.mailbox, McduScreenBlock::kMailboxSize);
    // An empty mailbox changes nothing and starts no new acknowledgement pulse.
    if (mailbox[0] == '\0') {
        return;
    }
    if (std::strcmp(mailbox, "@") == 0) {
        // "@" takes a message away; an entry the pilot is typing stays.
        // The page took the entry sent: nothing waits for an answer.
        m_sentEntry[0] = '\0';
        m_sentEntryScans = 0;
        // The line is given up if it holds replaceable text, as a message does, or is empty.
        // Otherwise it is an entry being typed and stays.
        if (m_replaceOnType || m_text[0] == '\0') {
            m_showText = true;
            m_messageColour = m_copy.mailboxColour;
            // When no entry comes back, the line is blanked and both message flags are dropped.
            if (!BringEntryBack()) {
                m_messageText = false;
                m_replaceOnType = false;
                m_text[0] = '\0';
            }
        }
    } else {
        // Called while m_text still holds the former line; the copy at the end of this branch
        // overwrites it.
        KeepEntryBehindMessage(!McduTextFunctions::IsClr(mailbox));
        m_showText = true;
        m_messageColour = m_copy.mailboxColour;
        // CLR arriving through the mailbox is not counted as a message, so DrawScratchpadText
        // shows it in white and ignores the mailbox colour.
        m_messageText = !McduTextFunctions::IsClr(mailbox);
        m_replaceOnType = true;
        BoundedCopy(m_text, mailbox, kTextSize);
    }
    ClearMessageMailbox();
}

void CMcduPanel::ClearMessageMailbox()
{
    // Clears the live block, not m_copy, so that the next copy does not deliver the same message
    // again. The block pointer is not tested here; TakeMessage is reached after
    // DrawLabelsAndMessage has checked it.
    std::memset(m_screenBlock->mailbox, 0, sizeof m_screenBlock->mailbox);
    PulseMessageTaken(true);
}

void CMcduPanel::PulseMessageTaken(bool start)
{
    if (m_keyRecord == nullptr) {
        return;
    }
    // The starting call already uses one scan of the countdown. With kMessageTakenScans at 3 it
    // leaves 2, later calls leave 1, 0 and -1, and the flag drops on the third of them.
    if (start) {
        m_keyRecord->messageTaken = 1;
        m_messageTakenCountdown = kMessageTakenScans;
    }
    // Held at -1 from then on.
    if (m_messageTakenCountdown >= 0) {
        --m_messageTakenCountdown;
    }
    if (m_messageTakenCountdown < 0) {
        m_keyRecord->messageTaken = 0;
    }
}

void CMcduPanel::Draw(gdi::DeviceContext* dc)
{
    DrawKeys(dc);
    DrawDisplay();
}

void CMcduPanel::DrawKeys(gdi::DeviceContext* dc)
{
    for (CButtonClass& key : m_lineSelectKeys) {
        key.Draw(dc);
    }
    for (CButtonClass& key : m_arrowKeys) {
        key.Draw(dc);
    }
    for (CButtonClass& key : m_pageKeys) {
        key.Draw(dc);
    }
    for (CButtonClass& key : m_characterKeys) {
        key.Draw(dc);
    }
    m_clrKey.Draw(dc);
    for (LightClass& light : m_lights) {
        light.Draw(dc);
    }
}

// Returns whether the screen was really redrawn. With force it redraws even if the inputs are
// unchanged.
bool CMcduPanel::DrawDisplayChanges(bool force)
{
    // The screen draws from its block and the scratchpad's state; the same
    // inputs draw the same screen, so only the state work runs then.
    m_screenSnapshot.Begin();
    if (m_screenBlock != nullptr) {
        m_screenSnapshot.Add(m_screenBlock, sizeof *m_screenBlock);
    }
    // The whole buffer is added, including what lies behind the terminator.
    m_screenSnapshot.Add(m_text, sizeof m_text);
    // State that the drawing reads has to be added to this list; a value left out can change
    // without the screen being redrawn.
    m_screenSnapshot.AddValue(m_showText);
    m_screenSnapshot.AddValue(m_messageText);
    m_screenSnapshot.AddValue(m_messageColour);
    m_screenSnapshot.AddValue(m_replaceOnType);
    m_screenSnapshot.AddValue(m_displayInitialised);
    // With the surface among the inputs, a new surface gets a full drawing even when the contents
    // are the same.
    m_screenSnapshot.AddValue(m_screen.surface);
    if (!force && !m_screenSnapshot.Changed()) {
        // The dry run takes the same path with FillRect and DrawGlyph suppressed, so messages are
        // still taken from the mailbox and undrawable text is still dealt with. The flag must be
        // reset afterwards or later drawings stay blank.
        m_dryRun = true;
        DrawDisplay();
        m_dryRun = false;
        return false;
    }
    // Marked before drawing, because DrawDisplay itself empties the mailbox and may change the
    // scratchpad state. The snapshot stands for the inputs gathered above.
    m_screenSnapshot.MarkDrawn();
    DrawDisplay();
    return true;
}

void CMcduPanel::DrawDisplay()
{
    BaseDisplay* surface = m_screen.surface;
    // DrawGlyph dereferences the surface without a test of its own and relies on this check and
    // those in the callers.
    if (!m_displayInitialised || surface == nullptr || m_screenBlock == nullptr) {
        return;
    }
    if (!m_dryRun) {
        surface->FillRect(m_fillRect, DisplayColour::Black);
    }
    // A disabled display stays black, and this return also leaves the mailbox unread, so a message
    // waits there until the display is enabled.
    if (m_screenBlock->displayEnabled == 0) {
        return;
    }
    // Both calls come before the scratchpad line: TakeMessage, inside the second, may replace the
    // text and colour drawn next, and the slew arrow test reads the copy they fill.
    DrawScreen();
    DrawLabelsAndMessage();
    // A false result means an unknown message colour or an undrawable character. The text itself
    // is kept, but it no longer counts as a message, and the lamps are put out.
    if (m_showText && !DrawScratchpadText(m_messageText)) {
        m_log.WriteFormatted("----------------------- %d Clear Miss Write %s Cntr = %d", m_stepCounter, m_text,
                             m_clrCounter);
        m_messageText = false;
        m_replaceOnType = false;
        m_clrHeld = true;
        AllLightsOff();
    }
    if (m_copy.slewArrows != 0) {
        // DrawGlyph turns '?' into the up and down arrows. Column 23 is free for them because the
        // scratchpad text ends at column 22.
        DrawGlyph(m_cells[0][kScratchpadColumns].x, m_scratchpadY, '?', DisplayColour::White, true);
    }
}

bool CMcduPanel::DrawScratchpadText(bool message)
{
    gdi::ColorRef colour = DisplayColour::White;
    // A typed entry stays white; the mailbox colour applies to messages alone.
    if (message) {
        switch (m_messageColour) {
        case McduScreenBlock::kMessageWhite:
            colour = DisplayColour::White;
            break;
        case McduScreenBlock::kMessageAmber:
            colour = DisplayColour::Amber;
            break;
        case McduScreenBlock::kMessageRed:
            colour = DisplayColour::Red;
            break;
        case McduScreenBlock::kMessageLightBlue:
            colour = DisplayColour::Cyan;
            break;
        default:
            return false;
        }
    }
    // The columns take their x from row 0, since x is the same in all rows. Characters ahead of an
    // undrawable one have been drawn by the time false is returned.
    for (int i = 0; i < kScratchpadColumns && m_text[i] != '\0'; ++i) {
        if (!IsDrawableCharacter(m_text[i])) {
            return false;
        }
        DrawGlyph(m_cells[0][i].x, m_scratchpadY, m_text[i], colour, true);
    }
    return true;
}

bool CMcduPanel::IsDrawableCharacter(char character)
{
    // The range runs from the blank to 'z', so '{', '}' and '~' are refused in the scratchpad
    // although DrawGlyph has symbols for them. Cells of the screen block do not pass through this
    // test.
    return character >= 32 && character <= 122;
}

void CMcduPanel::DrawCharacter(char character, int x, int y, bool large, int colourBits)
{
    DrawGlyph(x, y, character, CellColour(colourBits), large);
}

void CMcduPanel::DrawGlyph(int x, int y, char character, gdi::ColorRef colour, bool large)
{
    // This one test keeps all cell, scratchpad and arrow drawing out of a dry run, so new symbols
    // belong behind it.
    if (m_dryRun) {
        return;
    }
    BaseDisplay& s = *m_screen.surface;
    // The square for boxes and brackets starts 1 below the text position: x 10, y 20 and size 8
    // give 10, 21, 18, 29.
    const gdi::Rect cell{x, y + 1, x + m_boxSize, y + m_boxSize + 1};
    switch (character) {
    case '@':
        s.DrawBox(cell, colour);
        break;
    // Several codes of the block stand for symbols. Brackets are sky blue, and the vertical arrows
    // and the delta white, whatever colour the cell asks for.
    case '[':
        s.DrawBracket(cell, DisplayColour::SkyBlue, 0);
        break;
    case ']':
        s.DrawBracket(cell, DisplayColour::SkyBlue, 1);
        break;
    case '{':
        s.DrawLeftArrow(x, y, colour);
        break;
    case '}':
        s.DrawRightArrow(x, y, colour);
        break;
    case '~':
        s.DrawUpArrow(x, y, DisplayColour::White);
        break;
    case '#':
        s.DrawDownArrow(x, y, DisplayColour::White);
        break;
    case '?':
        s.DrawUpDownArrows(x, y, DisplayColour::White);
        break;
    case ';':
        s.DrawMcduDelta(x, y, DisplayColour::White);
        break;
    case '^':
        s.DrawDegreeSign(x, y, colour);
        break;
    case '&':
        s.DrawDegreesCelsius(x, y - 5, colour);
        break;
    case '0':
        s.DrawSlashedZero(x, y, colour, large);
        break;
    case 'I':
        s.DrawNarrowI(x, y, colour, large);
        break;
    default: {
        const char text[2] = {character, '\0'};
        s.DrawMcduText(x, y, text, colour, large);
        break;
    }
    }
}

// ---- Lights ------------------------------------------------------------------

bool CMcduPanel::InitialiseLights(const char* folder)
{
    // Stops at the first lamp that fails and passes its error text on; the lamps before it stay
    // initialised.
    for (int i = 0; i < kLightCount; ++i) {
        if (!m_lights[i].Initialise(DescribeControl(folder, kLights[i].name, i, kLights[i].x, kLights[i].y))) {
            CopyErrorText(m_lights[i].GetMessage().c_str());
            return false;
        }
    }
    return true;
}

void CMcduPanel::UpdateLights()
{
    if (m_screenBlock == nullptr) {
        return;
    }
    for (int i = 0; i < kLightCount; ++i) {
        // One word serves the two lamps of a side: 1 is top, 2 bottom, 3 both, and other values
        // neither. Lamp 3 reads word 1 and lights on 2 or 3. The live block is read, so the lamps
        // do not depend on the screen having been drawn.
        const std::int32_t word = m_screenBlock->annunciators[i / 2];
        const bool top = i % 2 == 0;
        m_lampRequests[i].SetBool(top ? (word == 1 || word == 3) : (word == 2 || word == 3));
        bool rising = false;
        bool falling = false;
        m_lampRequests[i].GetEdges(rising, falling);
        // Only a change of the request moves the lamp state. After AllLightsOff a lamp therefore
        // stays dark while its request is still set, until the request drops and rises again.
        if (rising) {
            m_lampOn[i] = true;
            m_log.WriteFormatted("##MCDU PANEL %s Light Requested On", kLampNames[i]);
        } else if (falling) {
            m_lampOn[i] = false;
            m_log.WriteFormatted("##MCDU PANEL %s Light Requested Off", kLampNames[i]);
        }
        m_lights[i].SetLight(m_lampOn[i], false);
    }
}

void CMcduPanel::AllLightsOff()
{
    // Clears the lamp states but not the stored requests; the lights themselves follow at the next
    // UpdateLights.
    for (bool& lamp : m_lampOn) {
        lamp = false;
    }
    m_log.WriteLine("##MCDU PANEL All lights Requested Off from CLR press");
}
