#pragma once
// What the display units draw with but do not build themselves: the ND pages,
// the PFD, E/WD and SD items and the SD pages. The units know them by the
// small interfaces below; the display library implements them and registers
// one maker per kind at start-up, before the display manager builds the
// units. A unit asks the registry when it is built and owns what it gets.
// With nothing registered (the cockpit's own tests) every maker gives an item
// that draws nothing.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/Tape.h"

#include <cstdint>
#include <memory>

class BaseDisplay;
class StandardHsi;
struct EwdOutputBlock;
struct FmaBlock;
struct PfdOutputBlock;
struct SdPermanentData;
namespace gdi {
class DeviceContext;
}

// ---- PFD ----

class FmaItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    // The side's FMA block; null draws nothing.
    virtual void Update(const FmaBlock* block) = 0;
};

class HeadingTapeItem : public Tape
{
public:
    using Tape::Tape;
    virtual void Update(const PfdOutputBlock* block) = 0;
};

class SpeedTapeItem : public Tape
{
public:
    using Tape::Tape;
    virtual void Update(const PfdOutputBlock* block) = 0;
};

class AltitudeTapeItem : public Tape
{
public:
    using Tape::Tape;
    // False, with the error text set, when the bitmap cannot be loaded.
    virtual bool LoadDigitBitmaps(int bitmapId) = 0;
    virtual bool LoadTensStrip(int bitmapId) = 0;
    virtual void Update(const PfdOutputBlock* block) = 0;
};

// The attitude indicator with its sphere.
class AttitudeItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Update(const PfdOutputBlock* block) = 0;
};

// The A330 vertical-speed scale.
class VerticalSpeedScaleItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Update(const PfdOutputBlock* block) = 0;
};

// A deviation scale: localiser, glide slope, deviation circle or V/DEV.
class DeviationScaleItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void SetRange(double minimum, double maximum, int dots) = 0;
    virtual void SetNoDotsCircle() = 0;
    virtual void SetRectanglePointer() = 0;
    virtual void DrawWithStatus(float value, int status, bool hideScale) = 0;
    virtual void DrawScaleAndPointerIf(double value, bool showPointer) = 0;
    virtual void DrawScaleAndPointer(double value) = 0;
};

// The ILS ident, frequency and DME at the PFD's lower left.
class StationDataItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Draw(const std::uint8_t* stationFields) = 0;

private:
    using BaseDisplayItem::Draw;
};

// The A320 vertical-speed scale, drawn in place of the A330's.
class VerticalSpeedItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    // The side's PFD block; null draws nothing.
    virtual void Draw(const PfdOutputBlock* block) = 0;

private:
    using BaseDisplayItem::Draw;
};

// The drum parameters the altitude tape chooses by scale; the surface's drum
// blit gives them their meaning.
struct AltDigitParameters
{
    double first = 0.0;
    double second = 0.0;
    std::int32_t pixelsPerUnit = 0;
    std::uint8_t vertical = 0;
    double rollSpan = 0.0;
};

// Where the altitude tape puts a digit: its box in pixels (the window is
// centred on it), the scale, the value of one digit step and the drum
// parameters.
struct AltDigitLayout
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    double scale = 0.0;
    double digitStep = 0.0;
    const AltDigitParameters* parameters = nullptr; // not owned; copied
};

// One rolling digit of the altitude window, over a digit strip of its own.
class AltitudeDigit
{
public:
    virtual ~AltitudeDigit() = default;
    virtual void SetResource(int bitmapId) = 0;
    // Loads the strip into a memory context compatible with the reference;
    // false when the bitmap cannot be loaded (the digit then draws nothing).
    virtual bool Load(const gdi::DeviceContext* reference) = 0;
    virtual void SetSurface(BaseDisplay* surface) = 0;
    virtual void SetLayout(const AltDigitLayout& layout, int dx, int dy) = 0;
    virtual void Draw(double altitudeFeet) = 0;
};

// The 20-ft drum's scale: span and step in feet.
struct ScrollTapeSetup
{
    double span = 0.0; // value units over the item height
    double step = 0.0; // value of one row
};

class ScrollTapeItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Setup(const ScrollTapeSetup& setup) = 0;
    virtual void Draw(double altitudeFeet) = 0;

private:
    using BaseDisplayItem::Draw;
};

// ---- ND ----

// The ND page base's wind and speed item input, filled before each draw.
struct WindData
{
    float groundSpeed = 0.0f;
    std::int32_t groundSpeedInvalid = 0;
    float trueAirspeed = 0.0f;
    std::int32_t trueAirspeedInvalid = 0;
    float referenceDirection = 0.0f;
    std::int32_t referenceDirectionInvalid = 0;
    float track = 0.0f;
    std::int32_t trackInvalid = 0;
    int windSpeed = 0;
    int windDirection = 0;
};

class WindItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Draw(const WindData& data) = 0;

private:
    using BaseDisplayItem::Draw;
};

// A one-line text item: the ND message line.
class TextLineItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void DrawString(const char* text, int flags, unsigned colour) = 0;
};

// ---- E/WD ----

// The engine section: the E/WD's upper part and the ND's ENG page.
class EngineSectionItem
{
public:
    virtual ~EngineSectionItem() = default;
    virtual void RegisterRevisions() {}
    virtual void Initialise(const DisplayInit& init) = 0;
    virtual void Update(const EwdOutputBlock* block, gdi::DeviceContext* dc) = 0;
};

// One column of the memo area: a header and eight ECAM line records.
struct MemoBlock
{
    static constexpr int kSize = 268;
    unsigned char bytes[kSize];
};

class MemoAreaItem
{
public:
    virtual ~MemoAreaItem() = default;
    virtual void Initialise(const DisplayInit& init) = 0;
    virtual void SetAircraftType(int type) = 0;
    // Column 0 or 1; other columns are ignored.
    virtual void SetMemo(int column, const MemoBlock* block, gdi::DeviceContext* dc) = 0;
};

// What the E/WD unit hands to the A320 flap item every draw.
struct A320FlapRecord
{
    int configuration = 0;       // configuration code, the block's byte read unsigned (0..255)
    std::uint8_t labelWhite = 0; // "FLAP" white rather than cyan
    float flapPosition = 0.0f;   // degrees
    float slatPosition = 0.0f;
    float flapTarget = 0.0f;
    float slatTarget = 0.0f;
    // 0x01 flap label, 0x02 slat label, 0x04 flap relief, 0x08 slat lock,
    // 0x10 flap lock, 0x20 alpha/speed lock.
    std::uint8_t faults = 0;
    std::uint8_t slowFlash = 0; // the record's slow flash byte
};

class A320EngineSectionItem
{
public:
    virtual ~A320EngineSectionItem() = default;
    virtual void Initialise(const DisplayInit& init) = 0;
    virtual void Draw(const EwdOutputBlock* block, gdi::DeviceContext* dc) = 0;
};

class A320FuelFlowItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Draw(int engine, float value, std::int32_t status, std::uint8_t pounds) = 0;

private:
    using BaseDisplayItem::Draw;
};

class A320FobItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Draw(float value, std::int32_t status, std::uint8_t pounds) = 0;

private:
    using BaseDisplayItem::Draw;
};

class A320EngineLimitItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Draw(const EwdOutputBlock* block) = 0;

private:
    using BaseDisplayItem::Draw;
};

class A320FlapItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Draw(const A320FlapRecord& record) = 0;

private:
    using BaseDisplayItem::Draw;
};

// ---- SD ----

// The system display's pages, A330 family first, then the A320's.
enum class SdPageId
{
    Bleed,
    Hydraulics,
    Apu,
    Doors,
    Cb,
    Status,
    Engine,
    Wheels,
    Fuel,
    ElecAc,
    ElecDc,
    Cruise,
    Cond,
    FlightControls,
    CabPressure,
    A320Elec,
    A320Fuel,
    A320Hyd,
    A320Doors,
    A320Engine,
    A320Bleed,
    A320Wheel,
    A320Cruise,
    A320Cond,
    A320Press,
    Count
};
constexpr int kSdPageCount = static_cast<int>(SdPageId::Count);

class SdPage
{
public:
    virtual ~SdPage() = default;
    virtual void RegisterRevisions() {}
    virtual void Initialise(const DisplayInit& init) = 0;
    virtual void Update() = 0;
    // The F/CTL page's A320 form and the APU page's A320 variant.
    virtual void UpdateA320() {}
    virtual void SetA320() {}
};

class DataStripItem : public BaseDisplayItem
{
public:
    using BaseDisplayItem::BaseDisplayItem;
    virtual void Draw(const SdPermanentData& data) = 0;

private:
    using BaseDisplayItem::Draw;
};

// ---- The registry ----

struct DisplayItemMakers
{
    std::unique_ptr<FmaItem> (*fma)() = nullptr;
    std::unique_ptr<HeadingTapeItem> (*headingTape)() = nullptr;
    std::unique_ptr<SpeedTapeItem> (*speedTape)() = nullptr;
    std::unique_ptr<AltitudeTapeItem> (*altitudeTape)() = nullptr;
    std::unique_ptr<AttitudeItem> (*attitude)() = nullptr;
    std::unique_ptr<VerticalSpeedScaleItem> (*verticalSpeed)() = nullptr;
    std::unique_ptr<DeviationScaleItem> (*deviationScale)() = nullptr;
    std::unique_ptr<StationDataItem> (*stationData)() = nullptr;
    std::unique_ptr<BaseDisplayItem> (*tru)() = nullptr;
    std::unique_ptr<VerticalSpeedItem> (*a320VerticalSpeed)() = nullptr;
    std::unique_ptr<AltitudeDigit> (*altitudeDigit)() = nullptr;
    std::unique_ptr<ScrollTapeItem> (*scrollTape)() = nullptr;
    // The ND page of a mode code 1 (ROSE VOR) to 5 (PLAN).
    std::unique_ptr<StandardHsi> (*ndPage)(int mode) = nullptr;
    std::unique_ptr<WindItem> (*wind)() = nullptr;
    std::unique_ptr<TextLineItem> (*messageLine)() = nullptr;
    std::unique_ptr<EngineSectionItem> (*engineSection)() = nullptr;
    std::unique_ptr<MemoAreaItem> (*memoArea)() = nullptr;
    std::unique_ptr<A320EngineSectionItem> (*a320EngineSection)() = nullptr;
    std::unique_ptr<A320FuelFlowItem> (*a320FuelFlow)() = nullptr;
    std::unique_ptr<A320FobItem> (*a320Fob)() = nullptr;
    std::unique_ptr<A320EngineLimitItem> (*a320EngineLimit)() = nullptr;
    std::unique_ptr<A320FlapItem> (*a320Flap)() = nullptr;
    std::unique_ptr<SdPage> (*sdPage)(SdPageId page) = nullptr;
    std::unique_ptr<DataStripItem> (*dataStrip)() = nullptr;
};

namespace DisplayItems {

// A maker for the registry: a new Item behind its Interface.
template <typename Interface, typename Item> std::unique_ptr<Interface> MakerOf()
{
    return std::make_unique<Item>();
}

// Replaces the process's makers; a maker left null gives the item that draws nothing.
void Register(const DisplayItemMakers& makers);
// Back to nothing registered.
void Clear();
bool AnyRegistered();
const DisplayItemMakers& Registered();

std::unique_ptr<FmaItem> MakeFma();
std::unique_ptr<HeadingTapeItem> MakeHeadingTape();
std::unique_ptr<SpeedTapeItem> MakeSpeedTape();
std::unique_ptr<AltitudeTapeItem> MakeAltitudeTape();
std::unique_ptr<AttitudeItem> MakeAttitude();
std::unique_ptr<VerticalSpeedScaleItem> MakeVerticalSpeed();
std::unique_ptr<DeviationScaleItem> MakeDeviationScale();
std::unique_ptr<StationDataItem> MakeStationData();
std::unique_ptr<BaseDisplayItem> MakeTru();
std::unique_ptr<VerticalSpeedItem> MakeA320VerticalSpeed();
std::unique_ptr<AltitudeDigit> MakeAltitudeDigit();
std::unique_ptr<ScrollTapeItem> MakeScrollTape();
std::unique_ptr<StandardHsi> MakeNdPage(int mode);
std::unique_ptr<WindItem> MakeWind();
std::unique_ptr<TextLineItem> MakeMessageLine();
std::unique_ptr<EngineSectionItem> MakeEngineSection();
std::unique_ptr<MemoAreaItem> MakeMemoArea();
std::unique_ptr<A320EngineSectionItem> MakeA320EngineSection();
std::unique_ptr<A320FuelFlowItem> MakeA320FuelFlow();
std::unique_ptr<A320FobItem> MakeA320Fob();
std::unique_ptr<A320EngineLimitItem> MakeA320EngineLimit();
std::unique_ptr<A320FlapItem> MakeA320Flap();
std::unique_ptr<SdPage> MakeSdPage(SdPageId page);
std::unique_ptr<DataStripItem> MakeDataStrip();

} // namespace DisplayItems
