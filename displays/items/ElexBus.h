#pragma once
// The bus-bar label of the electrical pages: the bus name on a grey
// background, green when the bus is powered, else amber. Its edge anchors
// follow the text, so that the pages can join lines to them.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

class BaseDisplay;

struct BusPlacement
{
    char name[32] = {}; // at most 29 characters are taken
    int x = 0;          // pixels, the centre of the text
    int y = 0;
    BaseDisplay* surface = nullptr;
};

struct BusPlacementPercent
{
    char name[32] = {};
    double x = 0.0; // percent of the 800-unit design square
    double y = 0.0;
    bool centre = false;
    double scale = 0.0;
    int originX = 0;
    int originY = 0;
    BaseDisplay* surface = nullptr;
};

class ElexBus : public BaseDisplayItem
{
public:
    static constexpr int kNameSize = 30;

    ElexBus();
    ~ElexBus() = default;

    // Anchors of the text: w its width and h the height of "X" (size 213).
    void GetTopCentre(gdi::Point& point) override;
    void GetBottomCentre(gdi::Point& point) override;
    void GetLeftCentre(gdi::Point& point) override;
    void GetRightCentre(gdi::Point& point) override;

    void SetPlacementPercent(const BusPlacementPercent& placement);
    // Always centred on the record's x.
    void SetPosition(const BusPlacement& placement);

    void DrawPowered(bool powered);
    // "      XX       " in amber when invalid.
    void DrawPoweredOrInvalid(bool powered, bool invalid);
    void DrawName(gdi::ColorRef colour);
    // A red line 20 pixels up from the top centre.
    void DrawMarker();

    const char* GetName() const { return m_name; }
    gdi::Point GetTextPoint() const { return {m_x, m_y}; }

private:
    int NameWidth();
    int LetterHeight();
    void DrawText(const char* text, gdi::ColorRef colour);

    char m_name[kNameSize] = "                            ";
    int m_x = 0;
    int m_y = 0;
};
