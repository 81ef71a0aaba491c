#pragma once
// The permanent data strip at the foot of every SD page: total and static air
// temperature, gross weight and its centre of gravity, and the UTC hours and
// minutes, inside a white frame of three cells.
#include "cockpit/DisplayItemRegistry.h"
#include "core/record/SdOutputBlock.h"

class StandardSd final : public DataStripItem
{
public:
    static constexpr int kTextSize = 16;

    StandardSd();
    ~StandardSd() override;

    void RegisterRevisions() override;
    void OnPlaced() override;
    // One frame from the SD permanent data of the record.
    void Draw(const SdPermanentData& data) override;

    int GetDrawCount() const { return m_draws; }

    // Anchor points of the last placement.
    enum Anchor
    {
        TatLabel,
        TatValue,
        SatLabel,
        SatValue,
        GwLabel,
        GwValue,
        GwcgLabel,
        GwcgValue,
        UtcHours,
        HLabel,
        UtcMinutes,
        AnchorCount
    };
    gdi::Point GetAnchor(Anchor anchor) const { return m_anchor[anchor]; }

private:
    void DrawFrameLines();
    void DrawTemperature(Anchor label, Anchor value, const char* name, float temperature, int status);
    void DrawGrossWeight();
    void DrawCentreOfGravity();
    void DrawUtc();
    void DrawValue(Anchor anchor, const char* text, gdi::ColorRef colour);

    const SdPermanentData* m_data = nullptr;
    char m_text[kTextSize] = {};
    gdi::Point m_anchor[AnchorCount];
    int m_draws = 0;
};
