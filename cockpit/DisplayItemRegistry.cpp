/*
 * Hands the display units their items through one process-wide table of maker function pointers.
 * Register fills the table; each Make function passes its slot to MakeWith, which calls the maker
 * or falls back to a do-nothing class from the unnamed namespace. A caller therefore gets an
 * object whatever is registered and need not test for null. The table is read at each Make call,
 * so makers have to be in place before a unit is built.
 */
#include "cockpit/DisplayItemRegistry.h"

#include "cockpit/StandardHsi.h"

namespace {

// The items a unit gets with nothing registered: placed like any item, they draw nothing.
template <typename Item, typename Block> class NoUpdate final : public Item
{
public:
    NoUpdate() : Item("--", "--") {}
    void Update(const Block*) override {}
};

// Args has to repeat the parameter list of the interface's pure virtual Draw exactly, or the
// override does not compile. With an empty list, as in NoItem, it overrides BaseDisplayItem's own
// Draw().
template <typename Item, typename... Args> class NoDraw final : public Item
{
public:
    NoDraw() : Item("--", "--") {}
    void Draw(Args...) override {}
};

using NoFma = NoUpdate<FmaItem, FmaBlock>;
using NoHeadingTape = NoUpdate<HeadingTapeItem, PfdOutputBlock>;
using NoSpeedTape = NoUpdate<SpeedTapeItem, PfdOutputBlock>;
using NoAttitude = NoUpdate<AttitudeItem, PfdOutputBlock>;
using NoVerticalSpeedScale = NoUpdate<VerticalSpeedScaleItem, PfdOutputBlock>;
using NoStationData = NoDraw<StationDataItem, const std::uint8_t*>;
using NoItem = NoDraw<BaseDisplayItem>;
using NoVerticalSpeed = NoDraw<VerticalSpeedItem, const PfdOutputBlock*>;
using NoWind = NoDraw<WindItem, const WindData&>;
using NoA320FuelFlow = NoDraw<A320FuelFlowItem, int, float, std::int32_t, std::uint8_t>;
using NoA320Fob = NoDraw<A320FobItem, float, std::int32_t, std::uint8_t>;
using NoA320EngineLimit = NoDraw<A320EngineLimitItem, const EwdOutputBlock*>;
using NoA320Flap = NoDraw<A320FlapItem, const A320FlapRecord&>;
using NoDataStrip = NoDraw<DataStripItem, const SdPermanentData&>;

// Both loads report success, since false would mean that a bitmap could not be loaded.
class NoAltitudeTape final : public AltitudeTapeItem
{
public:
    NoAltitudeTape() : AltitudeTapeItem("--", "--") {}
    bool LoadDigitBitmaps(int) override { return true; }
    bool LoadTensStrip(int) override { return true; }
    void Update(const PfdOutputBlock*) override {}
};

class NoDeviationScale final : public DeviationScaleItem
{
public:
    NoDeviationScale() : DeviationScaleItem("--", "--") {}
    void SetRange(double, double, int) override {}
    void SetNoDotsCircle() override {}
    void SetRectanglePointer() override {}
    void DrawWithStatus(float, int, bool) override {}
    void DrawScaleAndPointerIf(double, bool) override {}
    void DrawScaleAndPointer(double) override {}
};

// Load answers true without touching the reference context, and no strip is ever held.
class NoAltitudeDigit final : public AltitudeDigit
{
public:
    void SetResource(int) override {}
    bool Load(const gdi::DeviceContext*) override { return true; }
    void SetSurface(BaseDisplay*) override {}
    void SetLayout(const AltDigitLayout&, int, int) override {}
    void Draw(double) override {}
};

class NoScrollTape final : public ScrollTapeItem
{
public:
    NoScrollTape() : ScrollTapeItem("--", "--") {}
    void Setup(const ScrollTapeSetup&) override {}
    void Draw(double) override {}
};

// Replaces Update alone; other calls on the page run StandardHsi's own code.
class NoNdPage final : public StandardHsi
{
public:
    void Update(const NdOutputBlock*, std::int16_t) override {}
};

class NoTextLine final : public TextLineItem
{
public:
    NoTextLine() : TextLineItem("--", "--") {}
    void DrawString(const char*, int, unsigned) override {}
};

class NoEngineSection final : public EngineSectionItem
{
public:
    void Initialise(const DisplayInit&) override {}
    void Update(const EwdOutputBlock*, gdi::DeviceContext*) override {}
};

class NoMemoArea final : public MemoAreaItem
{
public:
    void Initialise(const DisplayInit&) override {}
    void SetAircraftType(int) override {}
    void SetMemo(int, const MemoBlock*, gdi::DeviceContext*) override {}
};

class NoA320EngineSection final : public A320EngineSectionItem
{
public:
    void Initialise(const DisplayInit&) override {}
    void Draw(const EwdOutputBlock*, gdi::DeviceContext*) override {}
};

// RegisterRevisions, UpdateA320 and SetA320 have empty bodies in SdPage and so need no override; a
// real body given to one of them there would run for this page too.
class NoSdPage final : public SdPage
{
public:
    void Initialise(const DisplayInit&) override {}
    void Update() override {}
};

// Every slot defaults to null by constant initialisation, so a Register call from another file's
// static initialiser is not wiped out later. No lock guards the table.
DisplayItemMakers registered;

// The registered maker's item, or the one that draws nothing when the maker
// is missing or makes nothing.
template <typename Item, typename Fallback, typename Maker, typename... Args>
std::unique_ptr<Item> MakeWith(Maker maker, Args... args)
{
    // Tests the slot first, as calling a null function pointer is undefined. The arguments go to
    // the maker alone; the fallback gets none.
    std::unique_ptr<Item> item = maker ? maker(args...) : nullptr;
    // Catches both an empty slot and a maker that returned null.
    if (!item) {
        item = std::make_unique<Fallback>();
    }
    return item;
}

} // namespace

namespace DisplayItems {

// Copies the whole table and does not merge: registering one with just fma and then one with just
// wind leaves fma null again. Items already handed out belong to their units and stay as they are.
void Register(const DisplayItemMakers& makers)
{
    registered = makers;
}

void Clear()
{
    registered = DisplayItemMakers{};
}

// Refers to the live table, so a later Register or Clear shows through the reference. To swap one
// maker, copy the table, change the slot and register the copy.
const DisplayItemMakers& Registered()
{
    return registered;
}

// One filled slot is enough for true. The list is written by hand, so a slot added to
// DisplayItemMakers has to be added here too.
bool AnyRegistered()
{
    const DisplayItemMakers& m = registered;
    return m.fma || m.headingTape || m.speedTape || m.altitudeTape || m.attitude || m.verticalSpeed ||
           m.deviationScale || m.stationData || m.tru || m.a320VerticalSpeed || m.altitudeDigit ||
           m.scrollTape || m.ndPage || m.wind || m.messageLine || m.engineSection || m.memoArea ||
           m.a320EngineSection || m.a320FuelFlow || m.a320Fob || m.a320EngineLimit || m.a320Flap ||
           m.sdPage || m.dataStrip;
}

std::unique_ptr<FmaItem> MakeFma()
{
    return MakeWith<FmaItem, NoFma>(registered.fma);
}
std::unique_ptr<HeadingTapeItem> MakeHeadingTape()
{
    return MakeWith<HeadingTapeItem, NoHeadingTape>(registered.headingTape);
}
std::unique_ptr<SpeedTapeItem> MakeSpeedTape()
{
    return MakeWith<SpeedTapeItem, NoSpeedTape>(registered.speedTape);
}
std::unique_ptr<AltitudeTapeItem> MakeAltitudeTape()
{
    return MakeWith<AltitudeTapeItem, NoAltitudeTape>(registered.altitudeTape);
}
std::unique_ptr<AttitudeItem> MakeAttitude()
{
    return MakeWith<AttitudeItem, NoAttitude>(registered.attitude);
}
std::unique_ptr<VerticalSpeedScaleItem> MakeVerticalSpeed()
{
    return MakeWith<VerticalSpeedScaleItem, NoVerticalSpeedScale>(registered.verticalSpeed);
}
std::unique_ptr<DeviationScaleItem> MakeDeviationScale()
{
    return MakeWith<DeviationScaleItem, NoDeviationScale>(registered.deviationScale);
}
std::unique_ptr<StationDataItem> MakeStationData()
{
    return MakeWith<StationDataItem, NoStationData>(registered.stationData);
}
// This item has no interface of its own and is drawn through the Draw() without arguments.
std::unique_ptr<BaseDisplayItem> MakeTru()
{
    return MakeWith<BaseDisplayItem, NoItem>(registered.tru);
}
// Uses a slot apart from verticalSpeed, and its item is fed through Draw rather than Update, so
// registering one scale does not supply the other.
std::unique_ptr<VerticalSpeedItem> MakeA320VerticalSpeed()
{
    return MakeWith<VerticalSpeedItem, NoVerticalSpeed>(registered.a320VerticalSpeed);
}
std::unique_ptr<AltitudeDigit> MakeAltitudeDigit()
{
    return MakeWith<AltitudeDigit, NoAltitudeDigit>(registered.altitudeDigit);
}
std::unique_ptr<ScrollTapeItem> MakeScrollTape()
{
    return MakeWith<ScrollTapeItem, NoScrollTape>(registered.scrollTape);
}
// The mode is not range-checked here: if the maker returns null for, say, mode 9, the caller gets
// NoNdPage.
std::unique_ptr<StandardHsi> MakeNdPage(int mode)
{
    return MakeWith<StandardHsi, NoNdPage>(registered.ndPage, mode);
}
std::unique_ptr<WindItem> MakeWind()
{
    return MakeWith<WindItem, NoWind>(registered.wind);
}
std::unique_ptr<TextLineItem> MakeMessageLine()
{
    return MakeWith<TextLineItem, NoTextLine>(registered.messageLine);
}
std::unique_ptr<EngineSectionItem> MakeEngineSection()
{
    return MakeWith<EngineSectionItem, NoEngineSection>(registered.engineSection);
}
std::unique_ptr<MemoAreaItem> MakeMemoArea()
{
    return MakeWith<MemoAreaItem, NoMemoArea>(registered.memoArea);
}
std::unique_ptr<A320EngineSectionItem> MakeA320EngineSection()
{
    return MakeWith<A320EngineSectionItem, NoA320EngineSection>(registered.a320EngineSection);
}
std::unique_ptr<A320FuelFlowItem> MakeA320FuelFlow()
{
    return MakeWith<A320FuelFlowItem, NoA320FuelFlow>(registered.a320FuelFlow);
}
std::unique_ptr<A320FobItem> MakeA320Fob()
{
    return MakeWith<A320FobItem, NoA320Fob>(registered.a320Fob);
}
std::unique_ptr<A320EngineLimitItem> MakeA320EngineLimit()
{
    return MakeWith<A320EngineLimitItem, NoA320EngineLimit>(registered.a320EngineLimit);
}
std::unique_ptr<A320FlapItem> MakeA320Flap()
{
    return MakeWith<A320FlapItem, NoA320Flap>(registered.a320Flap);
}
// All page ids share one slot and one fallback class. The id is passed on unchecked,
// SdPageId::Count included.
std::unique_ptr<SdPage> MakeSdPage(SdPageId page)
{
    return MakeWith<SdPage, NoSdPage>(registered.sdPage, page);
}
std::unique_ptr<DataStripItem> MakeDataStrip()
{
    return MakeWith<DataStripItem, NoDataStrip>(registered.dataStrip);
}

} // namespace DisplayItems
