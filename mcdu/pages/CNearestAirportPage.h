#pragma once
// Closest AIRPORTS: the four airports nearest the aircraft, each with its
// bearing, distance and time of arrival at the present ground speed, found
// again every time the page is drawn.
#include "mcdu/CMcduBasePage.h"

class CNearestAirportPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 16;
    static constexpr int kMaxAirports = 4;

    CNearestAirportPage();

    int Update(int key, const char* scratchpad, int pageId);

    void UpdatePage() override;
    void ComputePageData() override {}

private:
    CAirportManager& Airports();

    bool m_keyEdge = true;
};
