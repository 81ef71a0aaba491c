#pragma once
// One electrical load of a model: the buses that feed it (from the load table of the record),
// whether one of them is powered, and which of them the load draws from.
#include "core/KW_ErrorReport.h"

#include <cstdint>

struct GenericSimSharedMemory;

class KWP0001_02_ElectricalInterface : public KW_ErrorReport
{
public:
    static constexpr int kLoadCount = 76;

    KWP0001_02_ElectricalInterface();
    KWP0001_02_ElectricalInterface(GenericSimSharedMemory* record, int load);

    void SetUp(GenericSimSharedMemory* record, int load);
    void SetUp(GenericSimSharedMemory* record, int load, int unit);
    // The form the display management binds its units with: SetUp(record, load).
    void SetUpOnRecord(GenericSimSharedMemory* record, int load) { SetUp(record, load); }
    void Reset();
    void LookUpBuses();
    // True when the primary or the alternate bus is powered.
    bool UpdatePower();
    void UpdatePowerA330();
    void UpdatePowerA320();
    // The load's two draw flags: it draws from the primary bus when that is powered, else from the
    // alternate; neither while switched off.
    void SetLoadOn(bool on);

    int GetLoadIndex() const { return m_loadIndex; }

private:
    std::int32_t m_primaryBus;
    bool m_primaryPowered;
    std::int32_t m_alternateBus;
    bool m_alternatePowered;
    std::int32_t m_loadIndex;
    GenericSimSharedMemory* m_record;
    bool m_busesKnown;
};
