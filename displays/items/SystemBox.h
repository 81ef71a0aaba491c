#pragma once
// The boxed element of the system-display pages: a rectangle with a centred
// title and one to four rows of whole values with their unit texts, or a
// single centred text. Drawn before it is set up, the box shows its frame
// only. The generator and battery boxes derive from it.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

struct SystemBoxLayout
{
    int fontSize = 213;
    double valueColumn = 0.0; // percent of the box width
    double unitColumn = 0.0;
    const char* title = nullptr;
    int lineCode = 0; // 0 to 3: one to four rows
    gdi::ColorRef unitColour = 0;
    const char* unit1 = nullptr;
    const char* unit2 = nullptr;
    const char* unit3 = nullptr;
    const char* unit4 = nullptr;
};

struct SystemBoxValues
{
    struct Row
    {
        double value = 0.0;
        int colour = 0;
    } rows[4];
};

class SystemBox : public BaseDisplayItem
{
public:
    static constexpr int kTextSize = 10;
    static constexpr int kRowCount = 4;

    SystemBox();
    ~SystemBox() = default;

    void OnPlaced() override;
    // Slots 10 to 15.
    virtual void Setup(const SystemBoxLayout& layout);
    virtual void DrawValues(gdi::ColorRef frameColour, const SystemBoxValues& values);
    virtual void DrawTitleAndText(const char* text, gdi::ColorRef colour);
    virtual void DrawCentredText(const char* text, gdi::ColorRef colour);
    virtual void DrawFrameWide(gdi::ColorRef colour, bool wide);
    virtual void DrawFrame(gdi::ColorRef colour);

    // Mode 0 shifts the columns left by the value, mode 1 right, any other
    // mode not at all; from the next Setup.
    void SetTextShift(int mode, int value);
    void DrawValuesTitled(gdi::ColorRef titleColour, gdi::ColorRef frameColour,
                          const SystemBoxValues& values);
    void DrawTitle(gdi::ColorRef colour);
    void DrawTitleDefaultFont(gdi::ColorRef colour);
    void DrawTextAtTitle(const char* text, gdi::ColorRef colour);
    gdi::Point GetTitlePosition() const { return m_titlePoint; }

    gdi::Rect GetBox() const { return m_box; }
    gdi::Point GetValuePoint(int row) const { return m_valuePoint[row]; }
    gdi::Point GetUnitPoint(int row) const { return m_unitPoint[row]; }
    int GetRowCount() const { return m_rowCount; }
    bool IsSetUp() const { return m_setUp; }

protected:
    SystemBox(const char* sourceRevision, const char* headerRevision);

    int m_textShift = 0;
    double m_valueColumn = 0.0;
    double m_unitColumn = 0.0;
    int m_lineCode = 0;
    int m_rowCount = 0;
    gdi::Point m_valuePoint[kRowCount];
    gdi::Point m_unitPoint[kRowCount];
    gdi::Point m_titlePoint;
    int m_boxFontSize = 213;
    gdi::Rect m_box;
    gdi::ColorRef m_unitColour = 0;
    char m_title[kTextSize] = {};
    char m_unit[kRowCount][kTextSize] = {};
    bool m_setUp = false;
    bool m_frameOnly = true;
    bool m_noTitle = false;
};
