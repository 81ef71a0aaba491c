#pragma once
// Stand-in for the per-load electrical interface until the electrical network is built: it keeps
// the load it is bound to and reports the load powered from its primary bus.
struct GenericSimSharedMemory;

class KWP0001_02_ElectricalInterface
{
public:
    KWP0001_02_ElectricalInterface() = default;
    ~KWP0001_02_ElectricalInterface() = default;

    void SetUp(GenericSimSharedMemory* record, int load, int unit)
    {
        m_record = record;
        m_load = load;
        m_unit = unit;
    }
    void SetUpOnRecord(GenericSimSharedMemory* record, int load) { SetUp(record, load, 0); }
    bool UpdatePower() { return m_record != nullptr; }
    int GetLoad() const { return m_load; }

private:
    GenericSimSharedMemory* m_record = nullptr;
    int m_load = -1;
    int m_unit = 0;
};
