#pragma once
// The monitor pages of DATA INDEX 1/2: POSITION MONITOR, IRS MONITOR with its
// IRS page, and GPS MONITOR. They show the FMC's present position and the three
// IRS records it keeps; POSITION MONITOR and the IRS page can freeze them.
#include "mcdu/pages/CKeyEdgePage.h"

// What the four pages have in common.
class CMonitorPage : public CKeyEdgePage
{
protected:
    CMonitorPage(const char* sourceRevision, const char* headerRevision);

    // The text cut to the visible columns from its column.
    void SendFitted(const char* text, int colour, bool large, int row, int column, bool label = false);
    // "%s %s" of a latitude and a longitude.
    static void FormatPosition(char* buffer, int size, double latitude, double longitude);
};

// The frozen state and the snapshot that POSITION MONITOR and the IRS page share.
class CFreezablePage : public CMonitorPage
{
public:
    bool IsFrozen() const { return m_frozen; }

protected:
    CFreezablePage(const char* sourceRevision, const char* headerRevision);

    // Leaving the page unfreezes it; while not frozen the snapshot follows the FMC data.
    void Prepare(bool arrived) override;

    bool m_frozen = false;
    int m_freezeTime = 0; // FMC UTC of the snapshot
    FmcIrsRecord m_irs[3] = {};
    double m_latitude = 0.0;  // degrees
    double m_longitude = 0.0; // degrees
};

class CPositionMonPage : public CFreezablePage
{
public:
    static constexpr int kPageId = 32;

    CPositionMonPage();

    void InitialisePage() override;
    void UpdatePage() override;

protected:
    void ShowLines() override;
    void OnKey(int key) override;
};

class CIrsPage : public CFreezablePage
{
public:
    static constexpr int kPageId = 31;

    CIrsPage();

    void InitialisePage() override;
    void UpdatePage() override;

protected:
    void ShowLines() override;
    void OnKey(int key) override;

private:
    int Selected() const;
};

class CIrsMonPage : public CMonitorPage
{
public:
    static constexpr int kPageId = 30;

    CIrsMonPage();

    void InitialisePage() override;

protected:
    void ShowLines() override;
    void OnKey(int key) override;
};

class CGpsPage : public CMonitorPage
{
public:
    static constexpr int kPageId = 65;

    CGpsPage();

    void InitialisePage() override;
    void UpdatePage() override;

protected:
    void ShowLines() override;
};
