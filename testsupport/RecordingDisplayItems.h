/*
 * Stands in for the display library so that a test can see what a cockpit unit passes on. Register
 * fills a table of makers and hands it to DisplayItems; units then receive these objects through
 * the usual interfaces, and a test gets back to the concrete type with As and reads the recorded
 * fields. Most doubles keep the last values or count the calls, while the SD pages and the data
 * strip fill small coloured squares that show up in a picture.
 */
#pragma once
// Test doubles for what the display library registers: pages and items that
// record what the cockpit units hand them and draw nothing. The cockpit's
// test program registers them once, so every unit it builds gets them.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/StandardHsi.h"
#include "core/record/SdOutputBlock.h"

#include <cstring>
#include <string>

namespace recording {

// Keeps the arguments of the calls but still runs the base class's wind and message drawing, so
// those parts can be tested through it. The wind is read from the block before it is drawn.
class NdPage : public StandardHsi
{
public:
    void Update(const NdOutputBlock* block, std::int16_t planReference) override
    {
        ++updates;
        this->planReference = planReference;
        ReadWind(block);
        DrawMessage(block);
        // The plan form draws the wind against a fixed 0.0; the other forms leave the reference to
        // DrawWind.
        if (planPage) {
            DrawWindAt(0.0);
        } else {
            DrawWind();
        }
    }
    void SetMapSide(int side) override { mapSide = side; }
    void SetRouteData(const NdOutputBlock* block) override { routeBlock = block; }

    bool planPage = false;
    int updates = 0;
    // -1 means that no side has been set yet.
    int mapSide = -1;
    std::int16_t planReference = 0;
    // Not owned: good for comparing addresses, and to be read only while the caller's block
    // exists.
    const NdOutputBlock* routeBlock = nullptr;
};

class Wind : public WindItem
{
public:
    Wind() : WindItem("--", "--") {}
    void Draw(const WindData& data) override
    {
        // A copy, so the data can still be checked after the caller's own has changed; draws tells
        // a real call from the initial state.
        last = data;
        ++draws;
    }
    WindData last;
    int draws = 0;
};

class TextLine : public TextLineItem
{
public:
    TextLine() : TextLineItem("--", "--") {}
    void DrawString(const char* text, int flags, unsigned colour) override
    {
        // Copied into a string, so the caller's buffer may be reused afterwards; the text must not
        // be null.
        this->text = text;
        this->flags = flags;
        this->colour = colour;
    }
    std::string text;
    int flags = 0;
    unsigned colour = 0;
};

class EngineSection : public EngineSectionItem
{
public:
    void Initialise(const DisplayInit& init) override { this->init = init; }
    void Update(const EwdOutputBlock* block, gdi::DeviceContext*) override
    {
        // Just the address is kept, which lets a test check that the unit passed on the right
        // block.
        lastBlock = block;
        ++updates;
    }
    DisplayInit init;
    const EwdOutputBlock* lastBlock = nullptr;
    int updates = 0;
};

class MemoArea : public MemoAreaItem
{
public:
    void Initialise(const DisplayInit&) override {}
    void SetAircraftType(int type) override { this->type = type; }
    void SetMemo(int column, const MemoBlock* block, gdi::DeviceContext*) override
    {
        // A call with another column or without a block leaves lastColumn as it was, so -1 means
        // that no usable memo has arrived.
        if ((column == 0 || column == 1) && block != nullptr) {
            lastColumn = column;
        }
    }
    int type = 0;
    int lastColumn = -1;
};

class A320EngineSection : public A320EngineSectionItem
{
public:
    void Initialise(const DisplayInit&) override {}
    void Draw(const EwdOutputBlock*, gdi::DeviceContext*) override { ++draws; }
    int draws = 0;
};

class A320FuelFlow : public A320FuelFlowItem
{
public:
    A320FuelFlow() : A320FuelFlowItem("--", "--") {}
    void Draw(int engine, float value, std::int32_t, std::uint8_t) override
    {
        // The array has two places; a value for any other engine number is dropped instead of
        // written past the end.
        if (engine == 0 || engine == 1) {
            this->value[engine] = value;
        }
    }
    float value[2] = {};
};

class A320Fob : public A320FobItem
{
public:
    A320Fob() : A320FobItem("--", "--") {}
    void Draw(float value, std::int32_t, std::uint8_t) override { this->value = value; }
    float value = 0.0f;
};

class A320EngineLimit : public A320EngineLimitItem
{
public:
    A320EngineLimit() : A320EngineLimitItem("--", "--") {}
    void Draw(const EwdOutputBlock*) override { ++draws; }
    int draws = 0;
};

class A320Flap : public A320FlapItem
{
public:
    A320Flap() : A320FlapItem("--", "--") {}
    void Draw(const A320FlapRecord& record) override { last = record; }
    A320FlapRecord last;
};

// An SD page that shows what the unit runs: Update fills the page's own
// square white, UpdateA320 amber, so that a picture tells which page object
// drew in which form.
class SdPage : public ::SdPage
{
public:
    // Squares of 8 pixels with gaps of 4, so neighbours start 12 pixels apart, 13 to a row.
    static constexpr int kMarkSize = 8;
    static constexpr int kMarksPerRow = 13;

    explicit SdPage(SdPageId id) : id(id) {}
    void Initialise(const DisplayInit& init) override { this->init = init; }
    void Update() override { DrawMark(DisplayColour::White); }
    void UpdateA320() override { DrawMark(DisplayColour::Amber); }
    void SetA320() override { a320 = true; }

    // The square of a page, left of the unit title and above the strip.
    static gdi::Rect MarkOf(SdPageId page)
    {
        // The page number picks the place, so no two pages share a square. Number 15 is column 2
        // of row 1: x = 4 + 2 * 12 = 28, y = 40 + 12 = 52, and the square reaches to 36, 60.
        const int i = static_cast<int>(page);
        const int x = 4 + (i % kMarksPerRow) * (kMarkSize + 4);
        const int y = 40 + (i / kMarksPerRow) * (kMarkSize + 4);
        return {x, y, x + kMarkSize, y + kMarkSize};
    }

    SdPageId id;
    DisplayInit init;
    bool a320 = false;

private:
    void DrawMark(gdi::ColorRef colour)
    {
        // A page initialised without a surface draws nothing, so a unit can also run without a
        // picture.
        if (init.surface != nullptr) {
            init.surface->FillRect(MarkOf(id), colour);
        }
    }
};

// The permanent-data strip as a magenta square at the bottom left.
class DataStrip : public DataStripItem
{
public:
    // Left, top, right and bottom: 8 pixels square, like the page marks.
    static constexpr gdi::Rect kMark{4, 320, 12, 328};

    DataStrip() : DataStripItem("--", "--") {}
    void Draw(const SdPermanentData&) override
    {
        if (m_surface != nullptr) {
            m_surface->FillRect(kMark, DisplayColour::Magenta);
        }
    }
};

template <typename Interface, typename Item> std::unique_ptr<Interface> Make()
{
    return std::make_unique<Item>();
}

inline std::unique_ptr<StandardHsi> MakeNdPage(int mode)
{
    auto page = std::make_unique<NdPage>();
    // Mode 5 is the plan page; the other modes share the ordinary form.
    page->planPage = mode == 5;
    return page;
}

// To be called before the units are built, since they get their pages and items from these makers.
inline void Register()
{
    DisplayItemMakers makers;
    makers.ndPage = MakeNdPage;
    makers.wind = DisplayItems::MakerOf<WindItem, Wind>;
    makers.messageLine = DisplayItems::MakerOf<TextLineItem, TextLine>;
    makers.engineSection = DisplayItems::MakerOf<EngineSectionItem, EngineSection>;
    makers.memoArea = DisplayItems::MakerOf<MemoAreaItem, MemoArea>;
    makers.a320EngineSection = DisplayItems::MakerOf<A320EngineSectionItem, A320EngineSection>;
    makers.a320FuelFlow = DisplayItems::MakerOf<A320FuelFlowItem, A320FuelFlow>;
    makers.a320Fob = DisplayItems::MakerOf<A320FobItem, A320Fob>;
    makers.a320EngineLimit = DisplayItems::MakerOf<A320EngineLimitItem, A320EngineLimit>;
    makers.a320Flap = DisplayItems::MakerOf<A320FlapItem, A320Flap>;
    // Inside this namespace SdPage is the double and ::SdPage the interface. The return type is
    // spelled out because the lambda would otherwise return a pointer to the double, which does
    // not fit the maker's type.
    makers.sdPage = [](SdPageId id) -> std::unique_ptr<::SdPage> { return std::make_unique<SdPage>(id); };
    makers.dataStrip = DisplayItems::MakerOf<DataStripItem, DataStrip>;
    DisplayItems::Register(makers);
}

// The recording double behind an interface reference.
template <typename Double, typename Interface> Double& As(Interface& item)
{
    // The cast is on a reference, so an item that is not the expected double throws std::bad_cast
    // and fails the test there; there is no null result to check.
    return dynamic_cast<Double&>(item);
}

} // namespace recording
