#pragma once
// The scale of the APU page's dials: a white arc across the top of the item,
// short white marks inside the rim with their labels, and the digital value
// under the centre (or an amber "XX").
#include "cockpit/Dial.h"
#include "cockpit/DisplayLine.h"
#include "platform/gdi/GdiTypes.h"

#include <span>

class BaseDisplay;

// A mark at a scale angle (degrees from straight down, counter-clockwise on
// the screen), with its label at 70 % of the radius, or at 60 % when inner.
struct ApuDialMark
{
    double angle = 0.0;
    const char* label = nullptr; // none when null
    bool inner = false;
};

class ApuDialScale
{
public:
    static constexpr int kMaxMarks = 4;

    // The point at radius r and scale angle a from the centre.
    static gdi::Point At(gdi::Point centre, int r, double angleDeg);
    // The dial of a centre and radius over min to max, the value 0 at the
    // pointer angle startAngle.
    static void SetDial(Dial& dial, gdi::Point centre, int radius, double max, double min, double startAngle);

    // Up to four marks; the arc runs counter-clockwise from arcFrom to arcTo.
    void Layout(gdi::Point centre, int radius, double arcFrom, double arcTo,
                std::span<const ApuDialMark> marks);
    // The arc in the item rectangle, the labels and the marks.
    void Draw(BaseDisplay& surface, const gdi::Rect& rect, unsigned thin) const;

    // The value for any status but 1 when shown, else amber "XX", at the
    // digits point; the surface colours the value by its status.
    static void DrawDigits(BaseDisplay& surface, gdi::Point at, float value, int status, bool shown);

    gdi::Point GetArcStart() const { return m_arcStart; }
    gdi::Point GetArcEnd() const { return m_arcEnd; }
    int GetMarkCount() const { return m_count; }
    DisplayLine GetMark(int i) const { return m_marks[i]; }
    gdi::Point GetLabelPoint(int i) const { return m_labelPoints[i]; }

private:
    gdi::Point m_arcStart;
    gdi::Point m_arcEnd;
    int m_count = 0;
    DisplayLine m_marks[kMaxMarks];
    gdi::Point m_labelPoints[kMaxMarks];
    const char* m_labels[kMaxMarks] = {};
};
