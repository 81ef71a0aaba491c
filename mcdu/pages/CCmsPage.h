#pragma once
// The maintenance view: CMS MENUE and its four data pages, which show raw
// values of the simulated aircraft, the FMC data and the flight plan side by
// side and return to the menu with 6L. None accepts an entry.
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"

class CCmsPage : public CMcduBasePage
{
public:
    CCmsPage();

    int Update(int key, const char* scratchpad, int pageId);

private:
    bool m_keyReleased = true;
};

// What the four data pages share: the scrolled list of up to ten lines on
// rows 1-5, the title, the return prompt and the slew arrows.
class CCmsDataPage : public CMcduBasePage
{
public:
    static constexpr int kMaxListLines = 10;

    int Update(int key, const char* scratchpad, int pageId);

    int GetScrollIndex() const { return m_scrollIndex; }

protected:
    CCmsDataPage(const char* sourceRevision, const char* headerRevision, const char* title, int lineCount,
                 int maxScroll);

    // Called each step after scrolling, with the step's key.
    virtual void SelectShownData(int /*key*/, int /*pageId*/) {}
    // Called each step after the title.
    virtual void ShowTitleExtras() {}

    // Draws list line 1..10 on its row when it is visible.
    void ShowListLine(int line, const char* caption, const char* value, int valueColumn = 10);

private:
    const char* m_title;
    int m_lineCount;
    int m_maxScroll;
    int m_scrollIndex = 0;
    int m_visibleRow[kMaxListLines] = {}; // screen row 0..4, -1 not shown
    bool m_keyReleased = true;
};

class CCmsFltPage : public CCmsDataPage
{
public:
    CCmsFltPage();
    void UpdatePage() override;
};

class CCmsFmgsPage : public CCmsDataPage
{
public:
    CCmsFmgsPage();
    void UpdatePage() override;
};

class CCmsWaypointPage : public CCmsDataPage
{
public:
    CCmsWaypointPage();
    void UpdatePage() override;

    int GetWaypointIndex() const { return m_waypointIndex; }

protected:
    void SelectShownData(int key, int pageId) override;
    void ShowTitleExtras() override;

private:
    int m_waypointIndex = 0; // flight-plan slot
    waypoint m_shown{};
    double m_estimatedAltitude = 0.0; // m
    CWayPoint* m_shownObject = nullptr;
    bool m_shownValid = false;
};

class CCmsMassPage : public CCmsDataPage
{
public:
    CCmsMassPage();
    void UpdatePage() override;
};
