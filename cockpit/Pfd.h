#pragma once
// The display unit of one primary flight display. The display manager gives
// it a square area of the main drawing surface and, at each paint, the PFD
// and FMA output blocks of the shared record; the unit clears its area,
// checks that its display is powered and supplied, and has each of its items
// draw itself from the blocks. It computes nothing of the flight data.
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/TextBox.h"
#include "platform/gdi/DrawRecord.h"

#include <memory>

struct FmaBlock;
struct PfdOutputBlock;

class Pfd : public BaseDisplayHead
{
public:
    // Item-disable flags.
    enum Item
    {
        ItemAttitude,
        ItemSpeedTape,
        ItemVerticalSpeed,
        ItemAltitudeTape,
        ItemHeadingTape,
        ItemFma
    };
    // The parts a frame is drawn in, in their order: each is recorded and
    // compared on its own, and a frame draws again only where a changed part
    // drew or draws (the background part clears the whole area, and draws the
    // whole-area pictures of a lost power or source).
    enum Part
    {
        PartBackground,
        PartAttitude,
        PartSpeedTape,
        PartAltitudeTape, // with the vertical speed
        PartHeadingTape,
        PartFma,
        PartLateralDeviation, // with the station data
        PartVerticalDeviation,
        PartTru,
        PartMetricAltitudes,
        kPartCount
    };

    Pfd();
    ~Pfd();

    void Initialise(const DisplayHeadInit& init);
    bool SetAltitudeTapeBitmaps(int drumBitmap, int tapeBitmap);
    void SetA320VerticalSpeed() { m_a320VerticalSpeed = true; }
    void Draw(const PfdOutputBlock* pfd, const FmaBlock* fma);
    // One frame, each part recorded and drawn only where it draws other than
    // the part drawn last (or all when forced); its items run at every frame.
    // True when it drew, within the rectangles GetChanged tells.
    bool DrawChanges(const PfdOutputBlock* pfd, const FmaBlock* fma, bool force);
    int GetChangedCount() const { return m_drawing.ChangedCount(); }
    const gdi::Rect& GetChanged(int i) const { return m_drawing.Changed(i); }
    // Where a part drew when last drawn by DrawChanges.
    const gdi::Rect& GetPartBounds(Part part) const { return m_drawing.PartBounds(part); }
    gdi::Rect GetArea() const { return {m_left, m_top, m_right, m_bottom}; }
    bool IsInitialised() const { return m_initialised; }
    int GetSide() const { return m_side; }
    int GetDrumBitmap() const { return m_drumBitmap; }
    int GetTapeBitmap() const { return m_tapeBitmap; }

    static void RegisterVersion();

    const SpeedTapeItem& GetSpeedTape() const { return *m_speedTape; }
    const AltitudeTapeItem& GetAltitudeTape() const { return *m_altitudeTape; }
    const HeadingTapeItem& GetHeadingTape() const { return *m_headingTape; }
    const AttitudeItem& GetAttitude() const { return *m_attitude; }
    const VerticalSpeedScaleItem& GetVerticalSpeed() const { return *m_verticalSpeed; }
    const VerticalSpeedItem& GetA320VerticalSpeed() const { return *m_a320VerticalSpeedItem; }
    const DeviationScaleItem& GetLocaliser() const { return *m_localiser; }
    const DeviationScaleItem& GetGlideSlope() const { return *m_glideSlope; }
    const TextBox& GetMetricTarget() const { return m_metricTarget; }
    const TextBox& GetMetricAltitude() const { return m_metricAltitude; }
    gdi::Point GetVdevLabelPoint() const { return m_vdevLabel; }
    gdi::Point GetMetreLabelPoint() const { return m_metreLabel; }

private:
    void DrawPart(int part, const PfdOutputBlock& pfd, const FmaBlock* fma);
    void DrawMetricAltitudes(const PfdOutputBlock& pfd);
    ItemPlacement Placement(double width, double height, double x, double y, bool vertical) const;

    std::unique_ptr<FmaItem> m_fma;
    std::unique_ptr<SpeedTapeItem> m_speedTape;
    std::unique_ptr<AltitudeTapeItem> m_altitudeTape;
    std::unique_ptr<HeadingTapeItem> m_headingTape;
    std::unique_ptr<VerticalSpeedScaleItem> m_verticalSpeed;
    std::unique_ptr<VerticalSpeedItem> m_a320VerticalSpeedItem;
    std::unique_ptr<AttitudeItem> m_attitude;
    std::unique_ptr<DeviationScaleItem> m_localiser;
    std::unique_ptr<DeviationScaleItem> m_glideSlope;
    std::unique_ptr<DeviationScaleItem> m_deviationCircle;
    std::unique_ptr<DeviationScaleItem> m_vdev;
    std::unique_ptr<BaseDisplayItem> m_tru;
    std::unique_ptr<StationDataItem> m_stationData;
    TextBox m_metricTarget;
    TextBox m_metricAltitude;

    int m_side = 0; // kept for the display manager; the unit's own side is its display index
    int m_drumBitmap = 0;
    int m_tapeBitmap = 0;
    bool m_a320VerticalSpeed = false;
    bool m_initialised = false;
    bool m_itemsShown = false; // powered and supplied at the last DrawChanges
    double m_scale = 0.0;
    gdi::Point m_vdevLabel;
    gdi::Point m_metreLabel;
    char m_text[16] = {};
    char m_altitudeText[16] = {};
    gdi::PartedDrawing m_drawing{kPartCount};
};
