#pragma once
// Stand-in for the PLAN page until the navigation display is built: it
// runs the page base's wind and message steps and counts its draws; the
// page's own rose, map and symbols are not drawn.
#include "cockpit/StandardHsi.h"

#include <cstdint>

class DisplayPlan : public StandardHsi
{
public:
    void RegisterRevisions() override {}
    void Update(const NdOutputBlock* block, std::int16_t planReference) override
    {
        m_planReference = planReference;
        DrawCommon(block);
    }
    std::int16_t GetPlanReference() const { return m_planReference; }
    void SetMapSide(int side) override { m_mapSide = side; }
    int GetMapSide() const { return m_mapSide; }
    int GetUpdateCount() const { return m_updates; }

private:
    // The base's share of a page draw; the page's own drawing comes with
    // the navigation display.
    void DrawCommon(const NdOutputBlock* block)
    {
        ++m_updates;
        ReadWind(block);
        DrawMessage(block);
        DrawWindAt(0.0);
    }

    int m_updates = 0;
    int m_mapSide = 0;
    std::int16_t m_planReference = 0;
};
