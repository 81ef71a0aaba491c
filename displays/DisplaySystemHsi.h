#pragma once
// Stand-in for the ND logic of one side until the navigation display logic is built: it takes
// its settings from the display management every step and writes nothing.
struct GenericSimSharedMemory;

class DisplaySystemHsi
{
public:
    DisplaySystemHsi(int side, GenericSimSharedMemory* record) : m_record(record), m_side(side == 1 ? 1 : 0)
    {
    }

    void SetA320() { m_a320 = true; }
    void SetSources(int irsSource, int airDataSource)
    {
        m_irsSource = irsSource;
        m_airDataSource = airDataSource;
    }
    void SetShowSelectedHeading(bool flag) { m_showSelectedHeading = flag; }
    void Update(double dt) { m_lastDt = dt; }

    int GetSide() const { return m_side; }
    int GetIrsSource() const { return m_irsSource; }
    int GetAirDataSource() const { return m_airDataSource; }
    bool GetShowSelectedHeading() const { return m_showSelectedHeading; }

private:
    GenericSimSharedMemory* m_record;
    int m_side;
    bool m_a320 = false;
    int m_irsSource = 0;
    int m_airDataSource = 0;
    bool m_showSelectedHeading = false;
    double m_lastDt = 0.0;
};
