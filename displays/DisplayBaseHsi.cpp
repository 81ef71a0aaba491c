/*
 * Takes in one side's navigation display outputs and the FMC's exchange area at each Update, and
 * draws radio data, pointers and the TO waypoint texts. Map objects arrive one record per call in
 * a staging list; the display list, which the object getters read, is replaced as a whole when the
 * route counter changes. Both lists, the count, the record pointer and the mode flags are static
 * and so shared between instances, while headings, speeds and the TO waypoint belong to each
 * instance. Layout and a record have to be in place before radio data and pointers are drawn.
 */
#include "displays/DisplayBaseHsi.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1302 DisplayBaseHsi.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1302 DisplayBaseHsi.h $Revision: 1.1 $";

constexpr int kTextFont = 213;
constexpr int kSmallFont = 160;

// Offset of a field of the FMC's ND area inside the area's copy.
constexpr std::size_t InNdArea(std::size_t offsetInExchangeArea)
{
    // The ND area's limits are counted from outside the structure, in a numbering where the
    // structure begins at kStart. If kStart were 1000 and kNdAreaStart 1200, a field at offset 260
    // would lie at 60 in the copy.
    return McduFmsExchangeArea::kStart + offsetInExchangeArea - McduFmsExchangeArea::kNdAreaStart;
}
constexpr std::size_t kCueCodeAt = InNdArea(offsetof(McduFmsExchangeArea, holdState));
constexpr std::size_t kCueDataAt = InNdArea(offsetof(McduFmsExchangeArea, holdEntryPoints));
// CopyCueData bounds only the length, so the compiler has to prove here that the cue data lies
// inside m_fmcArea.
static_assert(kCueDataAt + DisplayBaseHsi::kCueDataSize <= DisplayBaseHsi::kFmcAreaSize);
static_assert(McduFmsExchangeArea::kNdAreaSize == DisplayBaseHsi::kFmcAreaSize);
static_assert(sizeof(McduFmsExchangeArea::holdEntryPoints) == DisplayBaseHsi::kCueDataSize);

// A peer program may leave a text without its terminator: each is cut at its field.
template <std::size_t N> void Terminate(char (&text)[N])
{
    text[N - 1] = '\0';
}

void TerminateTexts(MapObjectRecord& object)
{
    Terminate(object.ident);
    Terminate(object.timeText);
    Terminate(object.altitudeText);
    Terminate(object.speedText);
}

const std::uint8_t* NdAreaOf(const GenericSimSharedMemory& record)
{
    return reinterpret_cast<const std::uint8_t*>(&record.mcduFms) +
           (McduFmsExchangeArea::kNdAreaStart - McduFmsExchangeArea::kStart);
}

} // namespace

MapObjectRecord DisplayBaseHsi::s_displayList[DisplayBaseHsi::kListSize] = {};
MapObjectRecord DisplayBaseHsi::s_stagingList[DisplayBaseHsi::kListSize] = {};
int DisplayBaseHsi::s_objectCount = 0;
GenericSimSharedMemory* DisplayBaseHsi::s_record = nullptr;
double DisplayBaseHsi::s_crossTrackError = 0.0;
std::uint8_t DisplayBaseHsi::s_lateralNav = 0;
std::uint8_t DisplayBaseHsi::s_managedVertical = 0;
std::uint8_t DisplayBaseHsi::s_fcuLamp = 0;
float DisplayBaseHsi::s_displayPoints[4] = {};
std::uint8_t DisplayBaseHsi::s_displayPointFlags[2] = {};

DisplayBaseHsi::DisplayBaseHsi()
{
    m_mapPartial = 0;
    m_listVersion = 0;
    m_ndScale = 1.0;
    // These members are static, so constructing a further instance empties the list and drops the
    // record for those already in use; build them before the first Update.
    s_crossTrackError = 0.0;
    s_record = nullptr;
    s_objectCount = 0;
    std::memset(s_displayList, 0, sizeof s_displayList);
    std::memset(s_stagingList, 0, sizeof s_stagingList);
}

DisplayBaseHsi::~DisplayBaseHsi() = default;

void DisplayBaseHsi::RegisterRevisions()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplayBaseHsi Class",
                          {kSourceRevision, kHeaderRevision, DisplayRadioData::kSourceRevision,
                           DisplayRadioData::kHeaderRevision, DisplayNavPointer::kSourceRevision,
                           DisplayNavPointer::kHeaderRevision, DisplayNavPointer::kSingleRevision,
                           DisplayNavPointer::kDoubleRevision});
}

void DisplayBaseHsi::SetRecord(GenericSimSharedMemory* record)
{
    s_record = record;
}

void DisplayBaseHsi::SetScale(double scale)
{
    m_ndScale = Clamp(0.0, scale, 1.0);
}

int DisplayBaseHsi::ScaleLength(int units) const
{
    // Rounds toward zero: 75 units at a scale of 0.5 give 37.
    return static_cast<int>(std::trunc(units * m_ndScale));
}

void DisplayBaseHsi::Layout(int left, int top)
{
    // The owner passes the font scale 1.0: the surface's fonts carry the display scale.
    RadioDataLayout radio;
    radio.left = left + ScaleLength(40);
    radio.top = top + ScaleLength(666);
    radio.right = left + ScaleLength(75);
    radio.bottom = top + ScaleLength(812);
    radio.side = 0;
    radio.scale = 1.0;
    m_radioData.SetLayout(radio);
    radio.left = left + ScaleLength(640);
    radio.right = left + ScaleLength(675);
    radio.side = 1;
    m_radioData.SetLayout(radio);

    NavPointerLayout pointers;
    pointers.referenceX1 = left + ScaleLength(400);
    pointers.referenceY1 = top + ScaleLength(600);
    pointers.referenceX2 = left + ScaleLength(400);
    pointers.referenceY2 = top + ScaleLength(358);
    pointers.largeRadius = ScaleLength(510);
    pointers.smallRadius = ScaleLength(250);
    pointers.arrowheadDepth = ScaleLength(35);
    pointers.shaftWidth = ScaleLength(38);
    m_navPointer.SetLayout(pointers);
}

void DisplayBaseHsi::SetSide(int side)
{
    // m_side indexes the record's nd array, so other values are ignored and the previous side
    // stays.
    if (side == 0 || side == 1) {
        m_side = side;
    }
}

void DisplayBaseHsi::Update(GenericSimSharedMemory* record)
{
    if (record == nullptr) {
        return;
    }
    const NdOutputBlock& block = record->displayOutputs.nd[m_side];
    const McduFmsExchangeArea& fmc = record->mcduFms;

    m_rawHeading = block.heading;
    m_toWaypoint = fmc.toWaypoint;

    // The list is published before this call's record is staged, so a record that arrives together
    // with a new counter value waits for the next change. Staging is not cleared: entries that are
    // not sent again stay in later lists.
    if (fmc.routeChangeCounter != m_listVersion) {
        m_listVersion = fmc.routeChangeCounter;
        std::memcpy(s_displayList, s_stagingList, sizeof s_displayList);
    }
    std::memcpy(&m_incoming, &fmc.ndWaypoint, sizeof m_incoming);
    // An index of kListSize or more is dropped. Texts are cut before the record is staged, so
    // whatever reaches the display list has terminated strings.
    if (m_incoming.transferIndex < kListSize) {
        TerminateTexts(m_incoming);
        s_stagingList[m_incoming.transferIndex] = m_incoming;
    }
    // A count outside the lists, whatever a peer program writes, is held to them.
    s_objectCount =
        std::clamp(static_cast<int>(static_cast<std::int16_t>(fmc.ndWaypointCount)), 0, kListSize);

    // Speeds are converted from metres per second to knots whatever their flags say; readers have
    // to test the flags.
    m_groundSpeed = static_cast<float>(block.groundSpeed * Units::kKnotsPerMpsLegacy);
    m_groundSpeedInvalid = block.groundSpeedInvalid;
    m_trueAirspeed = static_cast<float>(block.trueAirspeed * Units::kKnotsPerMpsLegacy);
    m_trueAirspeedInvalid = block.trueAirspeedInvalid;

    s_displayPoints[0] = fmc.displayPoint1[0];
    s_displayPoints[1] = fmc.displayPoint1[1];
    s_displayPointFlags[0] = fmc.displayPoint1Flag;
    s_displayPoints[2] = fmc.displayPoint2[0];
    s_displayPoints[3] = fmc.displayPoint2[1];
    s_displayPointFlags[1] = fmc.displayPoint2Flag;

    m_selectedHeading = block.selectedHeadingInvalid != 0 ? kInvalid : block.selectedHeading;
    m_track = block.trackInvalid != 0 ? kInvalid : block.track;
    m_heading = block.headingInvalid != 0 ? kInvalid : block.heading;

    s_crossTrackError = fmc.crossTrackError * Units::kNmPerMetreLegacy;

    // One exchange area serves both fix pages, so only the slot of the selected sub-page is
    // refreshed: sub-page 2 fills index 1. With neither selected, both slots keep their last
    // contents.
    if (fmc.fixInfoSubPage == 1 || fmc.fixInfoSubPage == 2) {
        FixInfoNdArea& reference = m_fixInfo[fmc.fixInfoSubPage - 1];
        reference = fmc.fixInfoNd;
        reference.ident[sizeof reference.ident - 1] = '\0';
    }

    // The names cross over: descentEnd fills m_levelOff, while the FMC's levelOff fills m_cue. The
    // monitor point holds its longitude first.
    m_levelOffLongitude = fmc.descentEndLongitude;
    m_levelOffLatitude = fmc.descentEndLatitude;
    m_interceptLongitude = fmc.descentMonitorPoint[0];
    m_interceptLatitude = fmc.descentMonitorPoint[1];
    m_cueLatitude = fmc.levelOffLatitude;
    m_cueLongitude = fmc.levelOffLongitude;
    m_cueSide = fmc.levelOffKind;
    s_record = record;

    s_lateralNav = block.lateralNav;
    s_managedVertical = block.managedVertical;
    s_fcuLamp = block.fcuLamp;

    // Copied so that GetCueCode and CopyCueData read this Update's contents, even if the record is
    // written afterwards.
    std::memcpy(m_fmcArea, NdAreaOf(*record), sizeof m_fmcArea);
}

int DisplayBaseHsi::GetObjectCount()
{
    return s_objectCount;
}

std::uint8_t DisplayBaseHsi::GetObjectAt(int index, MapObjectRecord& object)
{
    if (index < 0 || index >= s_objectCount) {
        return 0;
    }
    object = s_displayList[index];
    return 1;
}

std::uint8_t DisplayBaseHsi::FindObjectById(int id, MapObjectRecord& object)
{
    // Negative ids never match, even if a record holds one. With duplicates the lowest index wins.
    if (id < 0) {
        return 0;
    }
    for (int i = 0; i < s_objectCount; ++i) {
        if (s_displayList[i].uniqueId == id) {
            object = s_displayList[i];
            return 1;
        }
    }
    return 0;
}

std::uint8_t DisplayBaseHsi::FindObjectByKey(int key, MapObjectRecord& object)
{
    for (int i = 0; i < s_objectCount; ++i) {
        // The key is compared with the type code, so this gives the first object with that code;
        // negative keys are searched for too.
        if (s_displayList[i].typeCode == key) {
            object = s_displayList[i];
            return 1;
        }
    }
    return 0;
}

// Needs a non-empty object list as well as an ident; on false, out is left unwritten.
bool DisplayBaseHsi::GetToWaypoint(ToWaypointRecord& out) const
{
    // The FMC sends an empty ident when the leg ahead has no TO waypoint.
    if (s_objectCount <= 0 || m_toWaypoint.ident[0] == '\0') {
        return false;
    }
    BoundedCopy(out.ident, m_toWaypoint.ident, static_cast<int>(sizeof out.ident));
    BoundedCopy(out.timeText, m_toWaypoint.timeText, static_cast<int>(sizeof out.timeText));
    out.fromLegCourse = m_toWaypoint.fromLegCourse;
    out.distance = m_toWaypoint.distance;
    out.trueReference = m_toWaypoint.trueReference;
    return true;
}

std::uint8_t DisplayBaseHsi::IsLateralNav()
{
    return s_lateralNav;
}

std::uint8_t DisplayBaseHsi::IsManagedVertical()
{
    return s_managedVertical;
}

std::uint8_t DisplayBaseHsi::GetFcuLamp()
{
    return s_fcuLamp;
}

int DisplayBaseHsi::GetCueCode() const
{
    std::int32_t code = 0;
    // The code lies in a byte array with no promised alignment, so it is copied out rather than
    // read through a cast pointer.
    std::memcpy(&code, m_fmcArea + kCueCodeAt, sizeof code);
    return code;
}

void DisplayBaseHsi::CopyCueData(void* destination, int length) const
{
    if (destination == nullptr || length <= 0) {
        return;
    }
    // A request longer than the cue data is cut to it and the rest of destination stays as it was,
    // with no count returned.
    std::memcpy(destination, m_fmcArea + kCueDataAt,
                static_cast<std::size_t>(std::min(length, kCueDataSize)));
}

std::uint8_t DisplayBaseHsi::NoteSymbolCount(int count)
{
    // A count of 100 passes and 101 sets the flag. Nothing here clears it when a later count is
    // lower.
    if (count >= 101) {
        m_mapPartial = 1;
        return 1;
    }
    return 0;
}

const NdOutputBlock* DisplayBaseHsi::SideBlock() const
{
    // Points into the live record, not a copy, so its values may be newer than the members Update
    // stored.
    return s_record != nullptr ? &s_record->displayOutputs.nd[m_side] : nullptr;
}

const FixInfoNdArea* DisplayBaseHsi::GetFixInfo(int index) const
{
    return index == 0 || index == 1 ? &m_fixInfo[index] : nullptr;
}

void DisplayBaseHsi::DrawRadioData(BaseDisplay* surface, const NdOutputBlock& block,
                                   const NdPointerRecord& first, const NdPointerRecord& second)
{
    RadioDataFrame frame;
    frame.surface = surface;
    frame.first = first;
    frame.second = second;
    frame.magenta = block.trueReference;
    m_radioData.Draw(frame);
}

void DisplayBaseHsi::Draw(BaseDisplay* surface)
{
    if (const NdOutputBlock* block = SideBlock()) {
        DrawRadioData(surface, *block, block->pointers[0], block->pointers[1]);
    }
}

void DisplayBaseHsi::DrawRadioDataVor(BaseDisplay* surface, int side)
{
    // Takes the side from the caller rather than from m_side, and the VOR page's own pointer pair
    // rather than the block's. Before a record is set it draws nothing.
    if (s_record == nullptr || side < 0 || side > 1) {
        return;
    }
    const NdOutputBlock& block = s_record->displayOutputs.nd[side];
    DrawRadioData(surface, block, block.roseVor.pointers[0], block.roseVor.pointers[1]);
}

void DisplayBaseHsi::DrawRadioDataIls(BaseDisplay* surface, int side)
{
    if (s_record == nullptr || side < 0 || side > 1) {
        return;
    }
    const NdOutputBlock& block = s_record->displayOutputs.nd[side];
    DrawRadioData(surface, block, block.roseIls.pointers[0], block.roseIls.pointers[1]);
}

void DisplayBaseHsi::DrawPointers(const NavPointerFrame& frame)
{
    m_navPointer.Draw(frame);
}

void DisplayBaseHsi::DrawMapPointers(const MapPointerInput& input)
{
    const NdOutputBlock* block = SideBlock();
    if (block == nullptr) {
        return;
    }
    NavPointerFrame frame;
    // Only the pointer values and the reference flag come from the record; heading, centre and
    // radii are the caller's.
    frame.surface = input.surface;
    frame.first = block->pointers[0];
    frame.second = block->pointers[1];
    frame.outerRadius = input.outerRadius;
    frame.innerRadius = input.innerRadius;
    frame.heading = input.heading;
    frame.largeSymbols = input.largeSymbols;
    frame.magenta = block->trueReference;
    frame.centreX = input.centreX;
    frame.centreY = input.centreY;
    m_navPointer.Draw(frame);
}

void DisplayBaseHsi::DrawToIdent(BaseDisplay* surface) const
{
    if (surface == nullptr) {
        return;
    }
    char ident[ToWaypointRecord::kIdentSize];
    // Update copies m_toWaypoint as received, without cutting its texts, so the ident is drawn
    // from a bounded local copy.
    BoundedCopy(ident, m_toWaypoint.ident, static_cast<int>(sizeof ident));
    surface->DrawTextAt(ScaleLength(630), ScaleLength(20), ident, DisplayColour::Black, DisplayColour::White,
                        kTextFont);
}

void DisplayBaseHsi::DrawToBearing(BaseDisplay* surface) const
{
    if (surface == nullptr) {
        return;
    }
    // Moves small text down so that it ends level with the large: heights of 24 and 18 give 6.
    const int d = surface->GetTextHeight(kTextFont, "0") - surface->GetTextHeight(kSmallFont, "0");
    char text[8];
    // Cut, not rounded: 87.9 reads 087.
    BoundedFormat(text, sizeof text, "%03d", static_cast<int>(m_toWaypoint.fromLegCourse));
    surface->DrawTextAt(ScaleLength(720), ScaleLength(20), text, DisplayColour::Black, DisplayColour::Green,
                        kTextFont);
    if (m_toWaypoint.trueReference != 0) {
        surface->DrawTextAt(ScaleLength(720) + ScaleLength(40), ScaleLength(20) + d, "T",
                            DisplayColour::Black, DisplayColour::Cyan, kSmallFont);
    }
}

void DisplayBaseHsi::DrawToDistance(BaseDisplay* surface) const
{
    if (surface == nullptr) {
        return;
    }
    const int d = surface->GetTextHeight(kTextFont, "0") - surface->GetTextHeight(kSmallFont, "0");
    // The distance is in tenths: 57 is drawn as 5 and .7, 100 as 10 and 1234 as 123.
    const int raw = m_toWaypoint.distance;
    const int x = ScaleLength(720);
    const int y = ScaleLength(40);
    char text[8];
    BoundedFormat(text, sizeof text, "%d", raw / 10);
    surface->DrawTextAt(x, y, text, DisplayColour::Black, DisplayColour::Green, kTextFont);
    if (raw < 100) {
        // The width is measured before text is overwritten with the decimal.
        const int after = x + surface->GetTextWidth(kTextFont, text);
        BoundedFormat(text, sizeof text, ".%d", raw % 10);
        surface->DrawTextAt(after, y + d, text, DisplayColour::Black, DisplayColour::Green, kSmallFont);
    }
    surface->DrawTextAt(x + ScaleLength(45), y + d, "NM", DisplayColour::Black, DisplayColour::Cyan,
                        kSmallFont);
}

void DisplayBaseHsi::DrawToTime(BaseDisplay* surface) const
{
    if (surface == nullptr) {
        return;
    }
    char time[ToWaypointRecord::kTimeTextSize];
    BoundedCopy(time, m_toWaypoint.timeText, static_cast<int>(sizeof time));
    surface->DrawTextAt(ScaleLength(720), ScaleLength(60), time, DisplayColour::Black, DisplayColour::Green,
                        kTextFont);
}

void DisplayBaseHsi::DrawAircraftSymbol(BaseDisplay* surface, int x, int y) const
{
    if (surface == nullptr) {
        return;
    }
    // Fixed pixel lengths: unlike the text positions, the symbol does not shrink with m_ndScale.
    surface->DrawLine({x, y + 32, x, y - 18}, 4, DisplayColour::Yellow);
    surface->DrawLine({x - 20, y, x + 20, y}, 4, DisplayColour::Yellow);
    surface->DrawLine({x - 10, y + 25, x + 10, y + 25}, 4, DisplayColour::Yellow);
}
