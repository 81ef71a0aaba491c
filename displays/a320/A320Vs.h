#pragma once
// The vertical speed indicator of the A320-family PFD: a grey scale with
// chamfered right-hand corners and marks from 500 to 6000 ft/min each way on
// a non-linear scale, a needle, a two-digit readout in hundreds of ft/min and
// a red "V/S" flag when the data is not available. The PFD draws it in place
// of its own indicator while its A320 form is selected.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/TextRecord.h"

#include <cstdint>

class Table;

class A320Vs : public VerticalSpeedItem
{
public:
    static constexpr int kMarkCount = 13;

    A320Vs();
    ~A320Vs() override;

    void OnPlaced() override;
    // The side's PFD block: vertical speed (m/s) and its status; null draws nothing.
    void Draw(const PfdOutputBlock* block) override;

    // The pixel y of a vertical speed (ft/min) on the scale.
    int ScaleY(double verticalSpeedFpm);
    void CreateScaleTable();
    // Percent of the half height for a magnitude in ft/min.
    double LookupScale(double magnitude);
    void DeleteScaleTable();
    void ComputeMarks();
    void UpdateInput(const PfdOutputBlock& block);

    int GetHalfHeight() const { return m_halfHeight; }
    int GetCentreLevel() const { return m_centreY; }
    gdi::Point GetMark(int i) const { return m_marks[i]; }
    gdi::Point GetNeedleEnd() const { return m_needleEnd; }
    gdi::Point GetOffScalePoint(bool upper) const { return upper ? m_offScaleUpper : m_offScaleLower; }
    int GetDigitHeight() const { return m_digitHeight; }
    bool IsAbnormal() const { return m_abnormal != 0; }

private:
    void DrawBackground();
    void DrawScale();
    void DrawNeedle();
    void DrawCorners();
    void DrawDigits();
    void DrawOffScaleDigits(const char* text);
    void DrawInvalid();
    void DrawMark(gdi::Point point);
    void DrawLabelledMark(const TextRecord& label);

    Table* m_scaleTable = nullptr;
    double m_limit = 6000.0;
    int m_halfHeight = 0;
    int m_centreY = 0;
    gdi::Point m_marks[kMarkCount];
    gdi::Rect m_upperCorner;
    gdi::Rect m_lowerCorner;
    gdi::Point m_offScaleUpper;
    gdi::Point m_offScaleLower;
    int m_digitHeight = 0;
    double m_verticalSpeed = 0.0;
    double m_clamped = 0.0;
    std::int32_t m_status = 0;
    std::uint8_t m_valid = 0;
    std::uint8_t m_abnormal = 0; // false until the first digits are drawn
    gdi::Point m_needleEnd;
};
