#pragma once
// One electrical busbar of the block library: its kind, whether it is powered, the source that feeds
// it, the load it carries and the voltage it delivers with a small load-dependent drop.

#include <cstdint>

struct ElectricalBusConfig
{
    std::int32_t BusId = 0;
    std::int32_t BusType = 0; // 0 115 V AC, 1 28 V DC, 2 5 V, 3 12 V, 4 external supply
    double Capacity = 0.0;    // A
    char Name[50] = {};
};

class ElectricalBus
{
public:
    static constexpr int kLoadSlots = 76;
    static constexpr int kNameSize = 50;
    enum Type : std::int32_t
    {
        Ac115 = 0,
        Dc28 = 1,
        Dc5 = 2,
        Dc12 = 3,
        External = 4
    };

    ElectricalBus();
    explicit ElectricalBus(const ElectricalBusConfig& config);
    ~ElectricalBus() = default;

    void Configure(const ElectricalBusConfig& config);
    // Stores the powered flag and updates the voltage with the drop of the previous update.
    void SetPowered(bool powered);
    bool IsPowered() const { return m_powered; }
    double GetVoltage() const { return m_voltage; }
    void SetExternalVoltage(double volts) { m_externalVoltage = volts; }
    void SetSource(std::int32_t source) { m_source = source; }
    std::int32_t GetSource() const { return m_source; }
    void SetLoad(double amps) { m_totalLoad = amps; }
    double GetLoad() const { return m_totalLoad; }
    std::int32_t GetBusId() const { return m_busId; }
    std::int32_t GetBusType() const { return m_busType; }
    const char* GetName() const { return m_name; }

    // The current of a load slot, read by SumLoads; a slot outside 0..75 is ignored.
    void BindLoadSlot(int slot, const double* current);
    void ConnectLoad(int slot);
    bool IsLoadConnected(int slot) const;
    // Sets the load to the sum of the connected slots' currents; returns it in percent of the rating.
    double SumLoads();

    static void RegisterVersion();

private:
    const double* m_loadSlots[kLoadSlots] = {};
    double m_externalVoltage = 0.0;
    std::int32_t m_busId = 0;
    double m_voltage = 0.0;
    std::int32_t m_busType = 0;
    double m_totalLoad = 0.0;
    double m_capacity = 0.0;
    bool m_powered = false;
    bool m_loadConnected[kLoadSlots] = {};
    double m_supplyVoltage = 0.0;
    double m_voltageDrop = 0.0;
    char m_name[kNameSize] = {};
    std::int32_t m_source = -1;
};
