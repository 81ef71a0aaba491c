#pragma once
// The heading scale of the navigation display: the full compass rose of the
// ROSE pages or the 90-degree arc of the ARC page, turned so that the heading
// is at the top. With the graduations and heading labels it draws the cyan
// selected-heading triangle, the green track diamond, the magenta ILS course
// pointer (on the arc, off-scale values beyond 40 degrees), an optional track
// line, the rose's four index marks and the TRU legend; the pages also ask it
// for the amber lubber line, the yellow fixed aircraft symbol, the dashed
// half-range circle and the arc's 10-degree labels. An invalid heading
// (-400 or less) turns the scale red and leaves its labels out.
//
// DrawRose keeps the centre, radius and form of its input for the other
// operations. The arc form starts from the arc's centre and radius of its
// placement, so the labels drawn before the first DrawRose are right too.
#include "cockpit/BaseDisplayItem.h"
#include "displays/DisplayTru.h"

#include <cstdint>

struct RoseInput
{
    int centreX = 0;
    int centreY = 0;
    int radius = 0;
    double heading = 0.0;         // degrees; -400 or less: invalid
    double selectedHeading = 0.0; // degrees; drawn only within (-180, 360)
    double track = 0.0;           // the same window
    double ilsCourse = 0.0;       // the same window
    std::uint8_t arcForm = 0;
    std::uint8_t trackLine = 0;
    std::uint8_t tru = 0;
};

class CompaseRose : public BaseDisplayItem
{
public:
    static constexpr double kInvalidHeadingLimit = -400.0;
    static constexpr int kSmallLabelSize = 160;

    CompaseRose();
    ~CompaseRose() override;

    void RegisterRevisions() override;
    void OnPlaced() override;

    void SetArcForm() { m_arcForm = 1; }
    void DrawRose(const RoseInput& input);
    // The centre arguments are not used: the stored centre and radius are.
    void DrawArcLabels(int centreX, int centreY, double heading);
    void DrawLubberLine();
    void DrawAircraftSymbol();
    void DrawRangeCircle(int divisor, bool headingValid);

    int GetCentreXStored() const { return m_centreX; }
    int GetCentreYStored() const { return m_centreY; }
    int GetRadius() const { return m_radius; }
    bool IsArcForm() const { return m_arcForm != 0; }
    int GetIndexMarkSize() const { return m_indexMarkSize; }
    gdi::Point GetTrackTip() const { return m_trackTip; }
    int GetLubberLength() const { return m_lubberLength; }
    int GetLubberTop() const { return m_lubberTop; }
    int GetLabelSize() const { return m_labelSize; }
    int GetLongTick() const { return m_longTick; }
    int GetShortTick() const { return m_shortTick; }
    int GetTickPenWidth() const { return m_tickPenWidth; }
    int GetLabelInset() const { return m_labelInset; }
    const DisplayTru& GetTru() const { return m_tru; }

    // Where a label of text t and size s at the tick offset alpha is drawn,
    // and its rotation.
    gdi::Point LabelPosition(double alphaDeg, const char* text, int size) const;

private:
    using BaseDisplayItem::Draw;

    void DrawScale(double heading);
    void DrawLabel(double alphaDeg, const char* text, int size);
    bool OutsideArc(gdi::Point p) const;
    void DrawIndexMarks();
    void DrawSelectedHeading(double heading, double selected);
    void DrawTrackDiamond(double heading, double track);
    void DrawIlsCourse(double heading, double course);
    // Arc form: true when the value lies more than 40 degrees off the heading,
    // after drawing its off-scale value.
    bool DrawOffScale(double heading, double value, bool ils);

    DisplayTru m_tru;
    int m_centreX = 0;
    int m_centreY = 0;
    int m_radius = 0;
    std::uint8_t m_arcForm = 0;
    int m_indexMarkSize = 0;
    gdi::Point m_trackTip;
    int m_lubberLength = 0;
    int m_lubberTop = 0;
    int m_labelSize = 213;
    int m_smallLabelSize = kSmallLabelSize;
    int m_longTick = 0;
    int m_shortTick = 0;
    int m_lineWidthStored = 1;
    int m_tickPenWidth = 1;
    int m_labelInset = 0;
    // Frame state: the arc's ends and whether a track diamond was drawn.
    gdi::Point m_arcRightEnd;
    gdi::Point m_arcLeftEnd;
    bool m_trackDrawn = false;
};
