#pragma once
// The display unit of one primary flight display. The display manager gives
// it a square area of the main drawing surface and, at each paint, the PFD
// and FMA output blocks of the shared record; the unit clears its area,
// checks that its display is powered and supplied, and has each of its items
// draw itself from the blocks. It computes nothing of the flight data.
#include "cockpit/Adi.h"
#include "cockpit/AltTape.h"
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DrawSnapshot.h"
#include "cockpit/PfdDev.h"
#include "cockpit/SpdTape.h"
#include "cockpit/TextBox.h"
#include "cockpit/VsInd.h"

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

    Pfd();
    ~Pfd();

    void Initialise(const DisplayHeadInit& init);
    bool SetAltitudeTapeBitmaps(int drumBitmap, int tapeBitmap);
    void SetA320VerticalSpeed() { m_a320VerticalSpeed = true; }
    void Draw(const PfdOutputBlock* pfd, const FmaBlock* fma);
    // Draw when the blocks or the unit's own state changed since the unit was
    // last drawn (or when forced); a frame not drawn keeps the items' own
    // counters going as a drawn one does. True when it drew (within GetArea).
    bool DrawChanges(const PfdOutputBlock* pfd, const FmaBlock* fma, bool force);
    gdi::Rect GetArea() const { return {m_left, m_top, m_right, m_bottom}; }
    bool IsInitialised() const { return m_initialised; }
    int GetSide() const { return m_side; }
    int GetDrumBitmap() const { return m_drumBitmap; }
    int GetTapeBitmap() const { return m_tapeBitmap; }

    static void RegisterVersion();

    const SpdTape& GetSpeedTape() const { return m_speedTape; }
    const AltTape& GetAltitudeTape() const { return m_altitudeTape; }
    const HeadingTapeItem& GetHeadingTape() const { return *m_headingTape; }
    const Adi& GetAttitude() const { return m_attitude; }
    const VsInd& GetVerticalSpeed() const { return m_verticalSpeed; }
    const VerticalSpeedItem& GetA320VerticalSpeed() const { return *m_a320VerticalSpeedItem; }
    const PfdDev& GetLocaliser() const { return m_localiser; }
    const PfdDev& GetGlideSlope() const { return m_glideSlope; }
    const TextBox& GetMetricTarget() const { return m_metricTarget; }
    const TextBox& GetMetricAltitude() const { return m_metricAltitude; }
    gdi::Point GetVdevLabelPoint() const { return m_vdevLabel; }
    gdi::Point GetMetreLabelPoint() const { return m_metreLabel; }

private:
    void Update(const PfdOutputBlock& pfd, const FmaBlock* fma);
    void DrawMetricAltitudes(const PfdOutputBlock& pfd);
    ItemPlacement Placement(double width, double height, double x, double y, bool vertical) const;

    std::unique_ptr<FmaItem> m_fma;
    SpdTape m_speedTape;
    AltTape m_altitudeTape;
    std::unique_ptr<HeadingTapeItem> m_headingTape;
    VsInd m_verticalSpeed;
    std::unique_ptr<VerticalSpeedItem> m_a320VerticalSpeedItem;
    Adi m_attitude;
    PfdDev m_localiser;
    PfdDev m_glideSlope;
    PfdDev m_deviationCircle;
    PfdDev m_vdev;
    std::unique_ptr<BaseDisplayItem> m_tru;
    std::unique_ptr<StationDataItem> m_stationData;
    TextBox m_metricTarget;
    TextBox m_metricAltitude;

    int m_side = 0; // kept for the display manager; the unit's own side is its display index
    int m_drumBitmap = 0;
    int m_tapeBitmap = 0;
    bool m_a320VerticalSpeed = false;
    bool m_initialised = false;
    double m_scale = 0.0;
    gdi::Point m_vdevLabel;
    gdi::Point m_metreLabel;
    char m_text[16] = {};
    char m_altitudeText[16] = {};
    DrawSnapshot m_snapshot;
};
