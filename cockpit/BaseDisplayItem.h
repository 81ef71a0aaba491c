#pragma once
// The base of every drawable element of the displays. An item is laid out on
// an 800 by 800 design square: its size and position are percentages of it,
// turned into a pixel rectangle on the unit's surface by the display scale
// and a pixel origin. The base keeps that rectangle with its centre, line
// widths that follow the scale and a dial frame, maps value statuses to
// colours and registers the item's revision strings; derived items override
// the virtual operations to draw themselves and react to their placement.
#include "cockpit/ItemPlacement.h"
#include "cockpit/ItemPlacementInRect.h"
#include "core/KW_ErrorReport.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class BaseDisplay;

class BaseDisplayItem : public KW_ErrorReport
{
public:
    static constexpr int kRevisionSize = 250;

    BaseDisplayItem(const char* sourceRevision, const char* headerRevision);
    BaseDisplayItem();
    virtual ~BaseDisplayItem();
    BaseDisplayItem(const BaseDisplayItem&) = delete;
    BaseDisplayItem& operator=(const BaseDisplayItem&) = delete;

    // Slots 0 to 9.
    virtual void GetTopCentre(gdi::Point& point);
    virtual void GetBottomCentre(gdi::Point& point);
    virtual void GetLeftCentre(gdi::Point& point);
    virtual void GetRightCentre(gdi::Point& point);
    virtual void RegisterRevisions();
    virtual gdi::ColorRef GetStatusColour(int status);
    virtual gdi::ColorRef GetStatusTextColour(int status);
    virtual void Draw();
    virtual void OnPlaced() {}
    virtual void OnPlacedAbsolute() {}

    // Placement and geometry.
    void SetPlacement(const ItemPlacement& placement);
    void SetPlacementInRect(const ItemPlacementInRect& placement);
    // A member item's placement from this item's origin, at its scale, on its surface.
    ItemPlacement ChildPlacement(double width, double height, double x, double y) const
    {
        return MakePlacement(width, height, x, y, m_scale, m_left, m_top, m_surface);
    }
    void SetLineWidths(double scale);
    gdi::Rect ComputeRect();
    void ComputeRect(gdi::Rect& rect) { rect = ComputeRect(); }
    void MoveRectTo(int x, int y);
    void ToPixel(double xPercent, double yPercent, gdi::Point& point) const;
    int ScaleLength(int n) const;
    int PercentToPixels(int n) const;
    static int PercentAlong(double length, double percent, int base);
    int GetCentreX() const { return m_left + (m_right - m_left) / 2; }
    int GetCentreY() const { return m_top + (m_bottom - m_top) / 2; }
    int GetNinetyPercentY() const { return m_top + (m_bottom - m_top) * 90 / 100; }
    int GetThreeQuarterHeight() const { return (m_bottom - m_top) * 75 / 100; }
    double GetScale() const { return m_scale; }
    int GetLineWidth() const { return m_lineWidth; }
    int GetThickLineWidth() const { return m_thickLineWidth; }
    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    gdi::Rect GetRect() const { return {m_left, m_top, m_right, m_bottom}; }
    BaseDisplay* GetSurface() const { return m_surface; }

    // Colours and drawing.
    static gdi::ColorRef GetValueColour(int status);
    void DrawFrame(gdi::ColorRef colour);
    void DrawFrameRed();
    void EraseRect();
    void DrawTextWhite(gdi::Point point, const char* text);
    void DrawTextAmber(gdi::Point point, const char* text);
    void DrawTextCyan(gdi::Point point, const char* text);
    void SetDialFrame(int margin, int radius, int centreX, int centreY);
    void DrawDialArc(double startDeg, double endDeg, gdi::ColorRef colour);

protected:
    int m_tag = -1;
    ItemPlacement m_placement;
    ItemPlacementInRect m_placementInRect;
    double m_scale = 0.0;
    int m_originX = 0;
    int m_originY = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    BaseDisplay* m_surface = nullptr;
    int m_lineWidth = 1;
    int m_thickLineWidth = 3;
    int m_fontSize = 213;
    double m_widthPercent = 0.0;
    double m_heightPercent = 0.0;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    std::uint8_t m_options[2] = {};
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    int m_centreX = 0;
    int m_centreY = 0;

    struct DialFrame
    {
        gdi::Rect outer;
        gdi::Rect inner;
        int margin = 0;
        int radius = 0;
        int centreX = 0;
        int centreY = 0;
        gdi::Point startOuter, startInner, endOuter, endInner;
    } m_dial;

    char m_sourceRevision[kRevisionSize] = {};
    char m_headerRevision[kRevisionSize] = {};
};
