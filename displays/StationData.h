#pragma once
// The tuned navaid's data in a column of three lines: on the ROSE VOR and
// ROSE ILS pages the ident, course and frequency, on the PFD the ILS ident,
// frequency and DME distance with "NM".
#include "cockpit/DisplayItemRegistry.h"
#include "core/record/PfdOutputBlock.h"

#include <cstdint>

// The ND pages' navaid: colour mode 0 cyan, 1 magenta, 2 white.
struct NavaidText
{
    static constexpr int kIdentSize = 8;

    int spare = 0;
    int colourMode = 0;
    char ident[kIdentSize] = {};
    int course = 0;         // degrees
    double frequency = 0.0; // MHz
};

// The PFD's ILS station: ident, DME distance (hundredths of a nautical mile)
// and frequency (MHz), as the PFD block carries them.
using IlsStationText = PfdIlsStation;

class StationData : public StationDataItem
{
public:
    static constexpr int kFrequencyTextSize = 8;

    StationData();
    ~StationData() override;

    void OnPlaced() override;
    void DrawNavaid(const NavaidText& navaid);
    void Draw(const IlsStationText& station);
    // The 16 bytes of the PFD block's ILS station; null draws nothing.
    void Draw(const std::uint8_t* stationFields) override;

    // The anchors of the three lines and of "NM", in pixels.
    gdi::Point GetAnchorA() const { return m_a; }
    gdi::Point GetAnchorB() const { return m_b; }
    gdi::Point GetAnchorC() const { return m_c; }
    gdi::Point GetAnchorD() const { return m_d; }

private:
    gdi::Point m_a{};
    gdi::Point m_b{};
    gdi::Point m_c{};
    gdi::Point m_d{};
};
