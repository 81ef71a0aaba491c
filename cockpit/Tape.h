/*
 * Keeps the setup and the last computed state of a sliding scale: setters take the base side,
 * scale, limits and colours, Update takes the value, and the getters hand back what the fields
 * then hold. A derived tape changes the look by overriding the three virtual drawing methods and
 * reaches the geometry through the protected fields. Positions and lengths are whole pixels, while
 * values and the ends of the range are doubles.
 */
#pragma once
// A moving graduated scale inside a rectangle: the current value stays on a
// fixed reference line while graduations, ticks and numbers slide past it.
// The base of the PFD's speed, altitude and heading tapes; vertical tapes
// grow upwards, horizontal ones to the right.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/TapeScale.h"

class Tape : public BaseDisplayItem
{
public:
    Tape(const char* sourceRevision, const char* headerRevision);
    ~Tape();

    void OnPlaced() override;

    // Slots 10 to 12.
    virtual void DrawGraduations(bool major);
    // The order of these three virtuals fixes their slots, so a new virtual put among them would
    // move the later ones.
    virtual void DrawLabel(int x, int y, double value);
    virtual void DrawMinorTicks();

    void SetBaseLeft();
    void SetBaseRight();
    void SetBaseTop();
    void SetBaseBottom();
    void SetScale(const TapeScale* scale);
    void SetLimits(double minimum, double maximum);
    // The inline colour setters only store the colour; nothing is drawn here.
    void SetBackgroundColour(gdi::ColorRef colour) { m_background = colour; }
    void SetMajorTickColour(gdi::ColorRef colour) { m_majorTickColour = colour; }
    void SetMinorTickColour(gdi::ColorRef colour) { m_minorTickColour = colour; }
    void SetLabelColour(gdi::ColorRef colour);
    void SetLabel(const char* text);
    // No public method takes this back; only a derived class could clear m_masks.
    void EnableMasks() { m_masks = true; }

    void Update(double value);
    void DrawFailed();
    void FillBackground();
    void FillFirstMask();
    void FillSecondMask();
    void DrawLeftEdge(gdi::ColorRef colour);
    void DrawRightEdge(gdi::ColorRef colour);
    void DrawTopEdge(gdi::ColorRef colour);
    void DrawBottomEdge(gdi::ColorRef colour);
    int ValueToY(double value) const;
    int GetWidth() const { return m_tapeWidth; }
    int GetHeight() const { return m_tapeHeight; }

    // Read-outs of the last update.
    double GetExtendedLow() const { return m_extendedLow; }
    double GetExtendedHigh() const { return m_extendedHigh; }
    double GetReferenceGraduation() const { return m_referenceGraduation; }
    gdi::Rect GetFirstMask() const { return m_firstMask; }
    gdi::Rect GetSecondMask() const { return m_secondMask; }
    gdi::Point GetReference() const { return m_reference; }
    gdi::ColorRef GetEffectiveLabelColour() const { return m_labelColour; }

protected:
    // Reads the inherited option at every call, so nothing cached can disagree with it; any
    // non-zero value means vertical.
    bool IsVertical() const { return m_options[1] != 0; }
    void DrawTick(int x, int y, bool major);
    void DrawTickHorizontal(int x, int y, bool major);
    // The label's top-left corner is visible (between the masks, above the floor).
    bool LabelVisible(int labelTop, double value) const;
    void DrawHorizontalGraduations();

    gdi::Rect m_tape;
    int m_tapeWidth = 0;
    int m_tapeHeight = 0;
    gdi::Point m_reference;
    int m_sideCode = 0;
    int m_tickOriginX = 0;
    int m_labelColumnX = 0;
    gdi::Rect m_firstMask;
    gdi::Rect m_secondMask;
    TapeScale m_scaleRecord;
    double m_unitsPerPixel = 1.0;
    // Whole pixels only: with 100 units over 250 pixels, 2.5 pixels per unit does not fit here,
    // while 0.4 units per pixel fits the double above.
    int m_pixelsPerUnit = 0;
    int m_majorTickLength = 0;
    int m_minorTickLength = 0;
    int m_pixelsPerMajor = 0;
    int m_pixelsPerMinor = 0;
    int m_majorStepsVisible = 0;
    int m_minorStepsVisible = 0;
    double m_value = 0.0;
    double m_lowEnd = 0.0;
    double m_highEnd = 0.0;
    double m_extendedLow = 0.0;
    double m_extendedHigh = 0.0;
    double m_referenceGraduation = 0.0;
    gdi::Point m_referencePoint;
    double m_minimum = -100000.0;
    double m_maximum = 100000.0;
    gdi::ColorRef m_background = 0xAAAAAA;
    gdi::ColorRef m_majorTickColour = 0x0000FF;
    gdi::ColorRef m_minorTickColour = 0xFF0000;
    gdi::ColorRef m_requestedLabelColour = 0x00FF00;
    // Kept apart from the requested colour: until something writes it, the read-out gives 0xFFFFFF
    // while the request stands at 0x00FF00.
    gdi::ColorRef m_labelColour = 0xFFFFFF;
    char m_failureLabel[20] = {};
    gdi::Point m_failureLabelPoint;
    // Room for 19 characters and the terminator.
    char m_labelBuffer[20] = {};
    int m_labelHeight = 10;
    bool m_masks = false;
};
