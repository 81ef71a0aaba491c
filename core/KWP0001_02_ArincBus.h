#pragma once
// A view of one simulated data bus in the shared record: a typed-signal board
// with a health byte per LRI and, per signal, three source slots {valid, source
// LRI, value}. A unit declares the slots it sources, writes values and validity
// into them and keeps its health byte up to date; a reader of a double signal
// gets the mean of the valid slots of healthy sources.
//
// Two class-wide tables, built once, give each signal its type and name and
// each bus (row 0..4) its member signals.
#include "core/KW_ErrorReport.h"
#include "core/record/DataBusArea.h"

#include <cstdint>

class KWP0001_02_ArincBus : public KW_ErrorReport
{
public:
    static constexpr int kMaxBusSymbols = DataBusArea::kSignalCount; // signals 0..126
    static constexpr int kMaxLriOnBus = DataBusArea::kLriCount;      // LRIs 0..76
    static constexpr int kSlotCount = DataBusArea::kSlotCount;       // source slots 0..2
    static constexpr int kBusRows = 5;                               // bus indices 0..4
    static constexpr int kNameLength = 40;

    // Signal value types.
    static constexpr int kTypeDouble = 1;
    static constexpr int kTypeInteger = 2;
    static constexpr int kTypeDiscrete = 3; // "ARINC_BOOL": byte p holds logical position p
    static constexpr int kTypeNotInUse = 4;

    // The bus index is clamped to 0..4; busArea is the bus's area in the record.
    KWP0001_02_ArincBus(int busIndex, DataBusArea* busArea);

    bool SetSource(int signal, int slot, int lri);
    bool IsSignalOnThisBus(int signal);
    bool IsSourcedBy(int signal, int slot, int lri);
    bool CheckSource(int lri, int signal, int slot);

    // Writes the value at the address as the type (1 double, 2 int32, 3 byte);
    // false when the signal is not on this bus, the type is unknown or the
    // write was refused.
    bool PutValue(int signal, const void* value, int type, int lri, int slot);
    bool SetSignalValid(int signal, int slot, int lri, std::uint8_t valid);
    // PutValue, then SetSignalValid when the value was written.
    bool PutSignal(int signal, const void* value, int type, int lri, int slot, std::uint8_t valid);

    bool WriteDouble(int signal, double value, int lri, int slot);
    bool WriteInt(int signal, std::int32_t value, int lri, int slot);
    bool WriteByte(int signal, std::uint8_t value, int lri, int slot);

    bool SetDescreteSignal(int signal, int position, std::uint8_t value, int lri, int slot);
    bool GetDescreteSignal(int signal, int position, int lri, int slot);
    bool PutDiscrete(int signal, int position, std::uint8_t value, int lri, int slot);
    bool ReadDiscrete(int signal, int position, int lri, int slot);

    // Reads the signal as the type into the result (double 1, int32 2, byte 3);
    // true when a valid value from a healthy source was read. A signal not on
    // this bus or an unknown type reads nothing and returns false.
    bool GetSignal(int signal, void* result, int type);

    double GetAveragedValue(int signal);
    std::int32_t GetIntValue(int signal);
    std::uint8_t GetDiscreteWord(int signal);

    void SetLriStatus(std::uint8_t value, int lri);
    std::uint8_t GetLriStatus(int lri) const;
    void SetSlotValidityForLri(int slot, int lri, std::uint8_t valid);

    // The slot record for a direct write, or a spare slot outside the record
    // when the request does not hold (bad numbers, LRI unhealthy, other source).
    BusSlot* GetSourceSlot(int lri, int signal, int slot);

    static int GetSignalType(int signal);
    static const char* GetSignalName(int signal);
    int GetBusIndex() const { return m_busIndex; }

    static void RegisterVersion();

private:
    BusSlot* SlotAt(int signal, int slot) const;
    bool IsHealthy(std::int32_t lri) const;
    // The first valid slot of a healthy source, or null.
    const BusSlot* FirstValidSlot(int signal);

    DataBusArea* m_bus;
    int m_busIndex;
    bool m_readValid;
    BusSlot m_spareSlot;
};
