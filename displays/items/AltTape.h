#pragma once
// The altitude tape at the right of the PFD: 1100 ft of altitude with a
// graduation every 500 ft numbered in hundreds, a yellow reference line, the
// altitude window with its digit drums and tens strip, the FCU target
// altitude as a symbol or a number, the red ground ribbon and the
// barometric reference.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/StripBitmap.h"
#include "cockpit/Tape.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Pen.h"

#include <memory>

struct PfdOutputBlock;

class AltTape : public AltitudeTapeItem
{
public:
    AltTape();
    ~AltTape();

    void OnPlaced() override;
    void DrawGraduations(bool major) override;
    void DrawLabel(int x, int y, double value) override;

    bool LoadDigitBitmaps(int bitmapId) override;
    bool LoadTensStrip(int bitmapId) override;
    void Update(const PfdOutputBlock* block) override;

    int TargetToY(double altitude, double value) const;
    bool IsStd() const { return m_std; }
    int GetFlashCounter() const { return m_flashCounter; }
    const char* GetOutOfWindowText() const { return m_textOut; }
    const char* GetInWindowText() const { return m_textIn; }
    gdi::Rect GetWindow() const { return m_window; }
    gdi::Rect GetDrumRect() const { return m_drumRect; }
    // The box each drum's window is centred on, in surface coordinates: ten-thousands, thousands,
    // hundreds.
    gdi::Rect GetDigitBox(int i) const { return m_digitBoxes[i]; }

private:
    void Measure();
    void DrawTarget(double altitude);
    void DrawTargetSymbol(int x, int y);
    void DrawBaro();
    void DrawWindowOutline();

    std::unique_ptr<ScrollTapeItem> m_tensDrum;
    gdi::Rect m_drumRect;
    std::unique_ptr<AltitudeDigit> m_digits[3]; // ten-thousands, thousands, hundreds
    gdi::Pen m_yellowThin;
    gdi::Pen m_yellowThick;
    gdi::Pen m_magenta;
    gdi::Pen m_cyan;
    gdi::DeviceContext m_stripDc;
    gdi::Bitmap m_stripBitmap;
    StripBitmap m_strip;
    gdi::Rect m_stripTarget;
    double m_stripPixelsPerFoot = 0.0;
    double m_stripReference = 200.0;
    bool m_stripLoaded = false;
    double m_digitParameters[5] = {};
    int m_pixelsPerDigit = 0;
    int m_digitFlag = 0;
    AltDigitParameters m_drumParameters;
    gdi::Rect m_digitBoxes[3];

    gdi::Rect m_window; // item coordinates, without the unit origin
    gdi::Rect m_drumBackground;
    int m_digitHalfHeight = 0;
    int m_textAboveY = 0;
    int m_textBelowY = 0;
    gdi::Point m_qnhPoint;
    int m_qnhOffset = 0;
    gdi::Point m_stdPoint;
    int m_stdBoxSmall = 0;
    int m_stdBoxLarge = 0;
    int m_numberInset = 0;

    bool m_measured = false;
    int m_textHeight = 0;  // of "0.99" at size 240
    int m_digitsWidth = 0; // of "888" at size 240

    char m_baro[5] = {};
    unsigned m_targetHundreds = 0;
    double m_targetFeet = 0.0;
    bool m_flashRequest = false;
    double m_radioHeightM = 0.0;
    bool m_radioHeightValid = false;
    gdi::ColorRef m_targetColour = 0;
    bool m_std = false;
    char m_textOut[8] = {};
    char m_textIn[8] = {};
    int m_flashCounter = 0;
    int m_symbolTextOffset = 0;
    int m_targetYOffset = 4;
    char m_label[8] = {};
};
