#pragma once
// The thrust-limit item of the A320 E/WD: the limit mode and value, the FLEX
// temperature and the "N1 MODE" frame, in the layout of the engine's rating
// (EPR or N1).
#include "cockpit/DisplayItemRegistry.h"

#include <cstdint>

class A320EngLim : public A320EngineLimitItem
{
public:
    static constexpr int kTextSize = 20;

    A320EngLim();
    ~A320EngLim() override;

    void RegisterRevisions() override;
    void OnPlaced() override;
    void Draw(const EwdOutputBlock* block) override;

    bool IsEprRated() const { return m_eprRated != 0; }
    gdi::Point GetModePoint() const { return m_mode; }
    gdi::Point GetValuePoint() const { return m_value; }
    gdi::Point GetN1PercentPoint() const { return m_n1Percent; }
    gdi::Point GetEprPercentPoint() const { return m_eprPercent; }
    gdi::Point GetFlexPoint() const { return m_flex; }
    gdi::Point GetFlexUnitPoint() const { return m_flexUnit; }
    gdi::Point GetN1ModePoint() const { return m_n1ModeText; }
    gdi::Rect GetFrame() const { return m_frame; }
    gdi::Rect GetBand() const { return m_band; }

private:
    void DrawN1ModeFrame();
    void DrawEprLimit(const EwdOutputBlock& block);
    void DrawN1Limit(const EwdOutputBlock& block);
    void DrawFlex(const EwdOutputBlock& block);
    void DrawText(gdi::Point at, const char* text, gdi::ColorRef colour, std::uint16_t flags);
    // The mode text, read within its field.
    const char* ModeText(const EwdOutputBlock& block);

    gdi::Point m_mode;
    gdi::Point m_value;
    gdi::Point m_n1Percent;
    gdi::Point m_flex;
    gdi::Point m_flexUnit;
    gdi::Rect m_frame;
    gdi::Rect m_band;
    gdi::Point m_n1ModeText;
    gdi::Point m_eprPercent;
    std::uint8_t m_eprRated = 0;
    char m_text[kTextSize + 1] = {};
};
