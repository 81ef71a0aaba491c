#pragma once
// The common part of the ROSE VOR and ROSE ILS pages: the heading rose with
// the tuned navaid's course pointer and deviation bar, the station column,
// and the map kept for the bearing pointers and their text blocks.
#include "cockpit/StandardHsi.h"
#include "core/record/NdOutputBlock.h"
#include "displays/CompaseRose.h"
#include "displays/DisplayMap.h"
#include "displays/LateralDeviation.h"
#include "displays/StationData.h"

class RoseNavaidPage : public StandardHsi
{
public:
    int GetRoseRadius() const { return m_roseRadius; }
    int GetCentreX() const { return m_centreX; }
    int GetCentreY() const { return m_centreY; }
    const CompaseRose& GetRose() const { return m_rose; }

protected:
    // The revisions of the rose, the deviation bar and the station column.
    void RegisterItemRevisions();
    // The rose and the deviation bar over the whole display, the station
    // column at stationX percent of its width.
    void InitialiseRose(const DisplayHeadInit& init, double stationX);
    // The wind and the rose with its range circle; false when there is no
    // block or nothing to draw on.
    bool DrawRoseFrame(const NdOutputBlock* block);
    // The deviation bar of the course with the block's heading, the station
    // column, the lubber line and the aircraft symbol.
    void DrawCourse(const NdOutputBlock& block, LateralDeviationInput deviation, int colourMode,
                    const char (&ident)[NdPointerRecord::kIdentSize], double frequency);
    void DrawPointers(const NdOutputBlock& block, const NdPointerRecord (&pointers)[2]);

    int m_roseRadius = 0;
    int m_centreX = 0;
    int m_centreY = 0;
    LateralDeviation m_deviation;
    CompaseRose m_rose;
    StationData m_station;
    DisplayMap m_map;
};
