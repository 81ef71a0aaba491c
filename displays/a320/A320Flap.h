#pragma once
// The flap and slat indication of the A320 E/WD: a wing section with the slat
// symbol moving along an arc to the left and the flap symbol along an arc to
// the right, white detent marks, track lines behind the symbols, cyan target
// symbols while the surfaces travel, the "S", "FLAP" and "F" labels and the
// configuration text or a lock or relief warning.
#include "cockpit/DisplayItemRegistry.h"

#include <cstdint>

class Table;

class A320Flap : public A320FlapItem
{
public:
    static constexpr int kDetents = 4;

    A320Flap();
    ~A320Flap() override;

    void RegisterRevisions() override;
    void OnPlaced() override;
    void Draw(const A320FlapRecord& record) override;
    // Type 11 has the shorter flap travel; the detent marks keep the placement's.
    void SetAircraftType(int type);

    double GetFlapFullTravel() const { return m_flap.fullTravel; }
    double GetFlapDetent(int k) const { return m_flap.detents[k]; }
    double GetSlatDetent(int k) const { return m_slat.detents[k]; }
    gdi::Rect GetFlapMark(int k) const { return m_flap.marks[k]; }
    gdi::Rect GetSlatMark(int k) const { return m_slat.marks[k]; }
    gdi::Point GetFlapCentre() const { return m_flap.centre; }
    gdi::Point GetSlatCentre() const { return m_slat.centre; }
    gdi::Point GetFlapCorner() const { return m_flap.corner; }
    gdi::Point GetSlatCorner() const { return m_slat.corner; }
    gdi::Point GetFlapRetractedOuter() const { return m_flap.retractedOuter; }
    gdi::Point GetSlatRetractedOuter() const { return m_slat.retractedOuter; }
    gdi::Point GetFlapLabelPoint() const { return m_flapLabel; }
    gdi::Point GetSlatLetterPoint() const { return m_slatLetter; }
    gdi::Point GetFlapLetterPoint() const { return m_flapLetter; }
    gdi::Point GetConfigurationPoint() const { return m_configuration; }
    int GetSymbolSide() const { return m_side; }

private:
    // One surface: its travel, detents, tables, arc and what its draws record.
    struct Surface
    {
        double fullTravel = 0.0; // degrees
        double detents[kDetents] = {};
        Table* tilt = nullptr;
        Table* arcAngle = nullptr;
        double innerTurn = 0.0; // degrees from the outer to the inner corner
        gdi::Point centre;
        int radius = 0;
        gdi::Rect marks[kDetents];
        gdi::Point segmentStart[kDetents];
        gdi::Point segmentEnd[kDetents];
        gdi::Point retractedOuter;
        gdi::Point retractedInner;
        gdi::Point corner;
        int trackHeight = 0;
    };

    void SetDetents(Surface& surface, const double (&angles)[kDetents]);
    void PlaceMarks(Surface& surface, bool fromLowerLeft);
    void DrawSymbol(Surface& surface, double angle, gdi::ColorRef colour);
    void DrawFlapTrack(gdi::ColorRef colour);
    void DrawSlatTrack(gdi::ColorRef colour);
    void DrawWingSection();
    void DrawMark(const gdi::Rect& mark);
    void DrawSegment(const Surface& surface, int k, gdi::ColorRef colour);
    void DrawLabel(gdi::Point at, const char* text, gdi::ColorRef colour, std::uint16_t size);
    void DrawConfiguration(const A320FlapRecord& record);
    bool Passed(const Surface& surface, int k) const { return surface.trackHeight > surface.marks[k].top; }

    Surface m_flap;
    Surface m_slat;
    int m_side = 0;
    gdi::Point m_flapLabel;
    gdi::Point m_slatLetter;
    gdi::Point m_flapLetter;
    gdi::Point m_configuration;
};
