#pragma once

// The shared simulator record: one named shared-memory block of 116136 bytes through which
// every component, panel, display and attached program exchanges its state.
//
// This header and the area headers beside it are the one catalogue of the record's layout.
// No code outside core/record/ uses a numeric record offset: it names the field.
//
// Adding a field to an area: in the area's header, split the reserved array that covers the
// field's bytes (reserved_<offset>[n], named by its record offset; in a block, by its offset in the block)
// into the reserved bytes before it, the named field, and the reserved bytes after it; then add
//     ZZ_RECORD_FIELD(Area, field, <record offset>);
// below the struct (ZZ_BLOCK_FIELD with the offset inside the block for the blocks that
// appear in several places, such as PfdOutputBlock or McduKeyRecord). The compile-time
// checks then hold the field at its offset, inside its area, and the area at its size.
// A change that moves any existing byte changes the format: publish it by changing the
// revision string below, so that programs built against the old layout refuse to attach.

#include "core/record/A320CockpitArea.h"
#include "core/record/AircraftStateArea.h"
#include "core/record/AutoflightInterfaceArea.h"
#include "core/record/AuxiliaryArea.h"
#include "core/record/BannerFeed.h"
#include "core/record/BlinkPhases.h"
#include "core/record/CockpitPanelArea.h"
#include "core/record/ConfigurationPaths.h"
#include "core/record/DataBusArea.h"
#include "core/record/DisplayOutputArea.h"
#include "core/record/FlightManagementDataArea.h"
#include "core/record/FontSizes.h"
#include "core/record/FrameControl.h"
#include "core/record/HoldAcknowledgementTable.h"
#include "core/record/InitViewerArea.h"
#include "core/record/McduFmsExchangeArea.h"
#include "core/record/NavigationDataExchange.h"
#include "core/record/OptionsArea.h"
#include "core/record/PilotInputArea.h"
#include "core/record/RecordLayout.h"
#include "core/record/RecordMap.h"
#include "core/record/RunStatus.h"
#include "core/record/SimRequestArea.h"
#include "core/record/SimulatedTime.h"
#include "core/record/StartupIdentities.h"
#include "core/record/SystemBlockExchange.h"
#include "core/record/SystemDisplayDataArea.h"
#include "core/record/SystemStatusArea.h"

#include <string_view>

// Revision string of the record's layout; the version text derived from it guards attachment.
inline constexpr char kGenericSimRevision[] =
    "%Z% KW_P_0001_02 KW1010 KW_P_0001_02_genericSim $Revision: 5.1.1";
inline constexpr std::size_t kGenericSimVersionLength = 64;
inline constexpr int kDataBusCount = 4;
inline constexpr int kSelfPointerCount = 10;

// Index of the first occurrence of the pattern in the text, or the text's size when absent.
// (A plain loop: it stays a constant expression in sanitizer builds.)
constexpr std::size_t FindInRevision(std::string_view text, std::string_view pattern)
{
    for (std::size_t i = 0; i + pattern.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < pattern.size() && text[i + k] == pattern[k]) {
            ++k;
        }
        if (k == pattern.size()) {
            return i;
        }
    }
    return text.size();
}

// The text that follows the component code "KW1010" in a revision string (with its leading
// blank), or "KW1010" itself when the code is missing.
constexpr std::string_view GenericSimVersionOf(std::string_view revision)
{
    constexpr std::string_view code = "KW1010";
    const std::size_t at = FindInRevision(revision, code);
    return at == revision.size() ? code : revision.substr(at + code.size());
}

// The part of a revision string from the revision keyword on, or the keyword when missing.
constexpr std::string_view GenericSimRevisionOf(std::string_view revision)
{
    constexpr std::string_view keyword = "$Revision";
    const std::size_t at = FindInRevision(revision, keyword);
    return at == revision.size() ? keyword : revision.substr(at);
}

// This program's version text, " KW_P_0001_02_genericSim $Revision: 5.1.1" (zero-terminated).
inline const char* GetGenericSimVersion()
{
    return GenericSimVersionOf(kGenericSimRevision).data();
}

// This program's revision text, "$Revision: 5.1.1" (zero-terminated).
inline const char* GetGenericSimRevision()
{
    return GenericSimRevisionOf(kGenericSimRevision).data();
}

static_assert(GenericSimVersionOf(kGenericSimRevision) == " KW_P_0001_02_genericSim $Revision: 5.1.1");
static_assert(GenericSimVersionOf(kGenericSimRevision).size() == 41);
static_assert(GenericSimRevisionOf(kGenericSimRevision) == "$Revision: 5.1.1");

#pragma pack(push, 1)
struct GenericSimSharedMemory
{
    char versionText[kGenericSimVersionLength]; // +0 version text, NUL-padded
    std::uint8_t reserved_64[1032];
    AuxiliaryArea auxiliary;                       // +1096
    std::uint32_t selfPointers[kSelfPointerCount]; // +2008 low 32 bits of the creator's area addresses
    std::uint8_t reserved_2048[16];
    FrameControl frameControl;                     // +2064
    SimRequestArea requests;                       // +2072
    SystemBlockExchange systemBlocks;              // +2456
    HoldAcknowledgementTable holdAcknowledgements; // +3478
    std::uint8_t reserved_3634[6];
    FontSizes fontSizes; // +3640
    std::uint8_t reserved_3668[52];
    BannerFeed banner;                 // +3720
    std::uint8_t annunciatorLightTest; // +4804 annunciator light test (lights model)
    std::uint8_t reserved_4805[3];
    SimulatedTime simulatedTime; // +4808
    std::uint8_t reserved_4816[2];
    BlinkPhases blink;                         // +4818
    ConfigurationPaths paths;                  // +4820
    NavigationDataExchange navigationExchange; // +22870
    RunStatus runStatus;                       // +23872
    StartupIdentities identities;              // +23879 (slot 0, then slots 1 to 38 at +23955)
    std::uint8_t reserved_26843[5];
    AircraftStateArea aircraftState;    // +26848
    AutoflightInterfaceArea autoflight; // +34696
    DataBusArea buses[kDataBusCount];   // +36304 + 6176 b, buses 1 to 4
    PilotInputArea pilotInputs;         // +61008
    DisplayOutputArea displayOutputs;   // +61176
    McduFmsExchangeArea mcduFms;        // +64312
    CockpitPanelArea panels;            // +67436
    OptionsArea options;                // +68304
    InitViewerArea initViewer;          // +94992
    SystemStatusArea systemStatus;      // +99672
    std::int32_t attachCount;           // +104564 number of live attachments
    std::uint8_t reserved_104568[8];
    SystemDisplayDataArea systemDisplay;       // +104576
    FlightManagementDataArea flightManagement; // +107496
    A320CockpitArea a320Cockpit;               // +110712
};
#pragma pack(pop)

static_assert(sizeof(GenericSimSharedMemory) == kGenericSimRecordSize, "the record is 116136 bytes");

// Each member of the record is the span of the map that starts at its offset.
#define ZZ_RECORD_SPAN(member, offset)                                                                       \
    static_assert(offsetof(GenericSimSharedMemory, member) == (offset) &&                                    \
                      RecordSpanAt(offset).size == sizeof(GenericSimSharedMemory::member),                   \
                  "record member " #member " does not match its span of the map")
#define ZZ_RECORD_AREA_SPAN(member, Area)                                                                    \
    ZZ_RECORD_SPAN(member, Area::kStart);                                                                    \
    static_assert(sizeof(GenericSimSharedMemory::member) == Area::kSize, #member " size")

ZZ_RECORD_SPAN(versionText, 0);
ZZ_RECORD_SPAN(reserved_64, 64);
ZZ_RECORD_AREA_SPAN(auxiliary, AuxiliaryArea);
ZZ_RECORD_SPAN(selfPointers, 2008);
ZZ_RECORD_SPAN(reserved_2048, 2048);
ZZ_RECORD_AREA_SPAN(frameControl, FrameControl);
ZZ_RECORD_AREA_SPAN(requests, SimRequestArea);
ZZ_RECORD_AREA_SPAN(systemBlocks, SystemBlockExchange);
ZZ_RECORD_AREA_SPAN(holdAcknowledgements, HoldAcknowledgementTable);
ZZ_RECORD_SPAN(reserved_3634, 3634);
ZZ_RECORD_AREA_SPAN(fontSizes, FontSizes);
ZZ_RECORD_SPAN(reserved_3668, 3668);
ZZ_RECORD_AREA_SPAN(banner, BannerFeed);
ZZ_RECORD_SPAN(annunciatorLightTest, 4804);
ZZ_RECORD_SPAN(reserved_4805, 4805);
ZZ_RECORD_AREA_SPAN(simulatedTime, SimulatedTime);
ZZ_RECORD_SPAN(reserved_4816, 4816);
ZZ_RECORD_AREA_SPAN(blink, BlinkPhases);
ZZ_RECORD_AREA_SPAN(paths, ConfigurationPaths);
ZZ_RECORD_AREA_SPAN(navigationExchange, NavigationDataExchange);
ZZ_RECORD_AREA_SPAN(runStatus, RunStatus);
// The identity slots cover two spans of the map: slot 0, then slots 1 to 38.
static_assert(offsetof(GenericSimSharedMemory, identities.slots[0]) == 23879 &&
                  RecordSpanAt(23879).size == sizeof(IdentitySlot),
              "identity slot 0 does not match its span of the map");
static_assert(offsetof(GenericSimSharedMemory, identities.slots[1]) == 23955 &&
                  RecordSpanAt(23955).size == sizeof(IdentitySlot) * 38 && StartupIdentities::kStart == 23879,
              "identity slots 1 to 38 do not match their span of the map");
ZZ_RECORD_SPAN(reserved_26843, 26843);
ZZ_RECORD_AREA_SPAN(aircraftState, AircraftStateArea);
ZZ_RECORD_AREA_SPAN(autoflight, AutoflightInterfaceArea);
ZZ_RECORD_SPAN(buses, 36304);
static_assert(offsetof(GenericSimSharedMemory, buses[1]) == 42480 &&
                  offsetof(GenericSimSharedMemory, buses[2]) == 48656 &&
                  offsetof(GenericSimSharedMemory, buses[3]) == 54832 &&
                  offsetof(GenericSimSharedMemory, buses[3]) + sizeof(DataBusArea) == 61008,
              "the bus areas are not at their offsets");
ZZ_RECORD_AREA_SPAN(pilotInputs, PilotInputArea);
ZZ_RECORD_AREA_SPAN(displayOutputs, DisplayOutputArea);
ZZ_RECORD_AREA_SPAN(mcduFms, McduFmsExchangeArea);
ZZ_RECORD_AREA_SPAN(panels, CockpitPanelArea);
ZZ_RECORD_AREA_SPAN(options, OptionsArea);
ZZ_RECORD_AREA_SPAN(initViewer, InitViewerArea);
ZZ_RECORD_AREA_SPAN(systemStatus, SystemStatusArea);
ZZ_RECORD_SPAN(attachCount, 104564);
ZZ_RECORD_SPAN(reserved_104568, 104568);
ZZ_RECORD_AREA_SPAN(systemDisplay, SystemDisplayDataArea);
ZZ_RECORD_AREA_SPAN(flightManagement, FlightManagementDataArea);
ZZ_RECORD_AREA_SPAN(a320Cockpit, A320CockpitArea);

// The attach count is updated atomically; the mapping is page-aligned, so its word is aligned.
static_assert(offsetof(GenericSimSharedMemory, attachCount) % alignof(std::int32_t) == 0);
static_assert(offsetof(GenericSimSharedMemory, selfPointers) % alignof(std::uint32_t) == 0);
