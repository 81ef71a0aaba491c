#pragma once
// Stand-in for the ARC page until the navigation display is built: it
// runs the page base's wind and message steps and counts its draws; the
// page's own rose, map and symbols are not drawn.
#include "cockpit/StandardHsi.h"

#include <cstdint>

class DisplayArch : public StandardHsi
{
public:
    void RegisterRevisions() override {}
    void Update(const NdOutputBlock* block, std::int16_t) override { DrawCommon(block); }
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
        DrawWind();
    }

    int m_updates = 0;
    int m_mapSide = 0;
};
