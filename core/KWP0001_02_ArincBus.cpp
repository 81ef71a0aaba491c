/*
 * Exchanges signal values through a bus area where each signal has several slots, and each slot
 * carries a value, a valid flag and the number of its source. A writer must first be named as the
 * slot's source with SetSource; the value writers then refuse other sources. Readers through
 * GetSignal do not name a source: they use the slots that are marked valid and whose source is
 * healthy. The bus index only selects the table row of permitted signals, since the slots
 * themselves are addressed by signal number alone.
 */
#include "core/KWP0001_02_ArincBus.h"

#include "core/KWP0001_02_ArincBusTables.h"
#include "core/RevisionRegistry.h"

#include <cstring>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-010 KWP0001_02_ArincBus.cpp $Revision: 1.1 $";
const char* const kHeaderRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-010 KWP0001_02_ArincBus.h $Revision: 1.1 $";

bool InRange(int value, int count)
{
    return value >= 0 && value < count;
}

} // namespace

void KWP0001_02_ArincBus::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KWP0001_02_ArincBus Class ", {kSourceRevision, kHeaderRevision});
}

// An index outside the table is moved to the nearest row, so m_busIndex can be used unchecked
// later on.
KWP0001_02_ArincBus::KWP0001_02_ArincBus(int busIndex, DataBusArea* busArea)
    : m_bus(busArea), m_busIndex(busIndex < 0 ? 0 : (busIndex >= kBusRows ? kBusRows - 1 : busIndex)),
      m_readValid(false), m_spareSlot{}
{
    RegisterVersion();
    GetArincBusTables();
}

// The common guard for slot access: a null result stands for no bus area as well as for a signal
// or slot out of range. It reports nothing itself.
BusSlot* KWP0001_02_ArincBus::SlotAt(int signal, int slot) const
{
    if (!m_bus || !InRange(signal, kMaxBusSymbols) || !InRange(slot, kSlotCount)) {
        return nullptr;
    }
    return &m_bus->signal[signal].slot[slot];
}

// A source number outside 0..76 (another program may write anything) is not healthy.
bool KWP0001_02_ArincBus::IsHealthy(std::int32_t lri) const
{
    return m_bus && InRange(lri, kMaxLriOnBus) && m_bus->lriHealth[lri] != 0;
}

bool KWP0001_02_ArincBus::SetSource(int signal, int slot, int lri)
{
    const char* where = "KWP0001_02_ArincBus::SetSource";
    if (signal > kMaxBusSymbols - 1) {
        SetErrorValue(where, "Signal > MAX_BUS_SYMBOLS", signal);
        return false;
    }
    if (signal < 0) {
        SetErrorValue(where, "Signal < 0", signal);
        return false;
    }
    if (lri < 0) {
        SetErrorValue(where, "Lri < 0", lri);
        return false;
    }
    if (lri > kMaxLriOnBus - 1) {
        SetErrorValue(where, "Lri > MAX_LRI_ON_BUS", lri);
        return false;
    }
    // Unlike a wrong signal or source number, a wrong slot or an absent bus area gives false
    // without an error report.
    BusSlot* s = SlotAt(signal, slot);
    if (!s) {
        return false;
    }
    // Only the owner changes; the slot keeps its former value and valid flag.
    s->sourceLri = lri;
    return true;
}

// Searches this bus's row of the table and reports an error on a miss, so it is a check for use
// and not a quiet probe.
bool KWP0001_02_ArincBus::IsSignalOnThisBus(int signal)
{
    const std::int32_t* row = GetArincBusTables().members[m_busIndex];
    for (int i = 0; i < kMaxBusSymbols; ++i) {
        if (row[i] == signal) {
            return true;
        }
    }
    SetErrorValue("KWP0001_02_ArincBus::IsSignalOnThisBus", "Signal not on this bus", signal);
    return false;
}

// True also proves that the slot exists, which is why the writers below use the result of SlotAt
// without testing it again.
bool KWP0001_02_ArincBus::IsSourcedBy(int signal, int slot, int lri)
{
    const BusSlot* s = SlotAt(signal, slot);
    if (!s) {
        return false;
    }
    if (s->sourceLri != lri) {
        SetErrorValue("KWP0001_02_ArincBus::IsSourcedBy", "Signal not sourced by this Lri", signal);
        return false;
    }
    return true;
}

// An impossible source number is turned away quietly here, before IsSourcedBy could report a
// mismatch.
bool KWP0001_02_ArincBus::CheckSource(int lri, int signal, int slot)
{
    if (!InRange(lri, kMaxLriOnBus)) {
        return false;
    }
    return IsSourcedBy(signal, slot, lri);
}

// The caller's type decides how many bytes are read from value: 8 for a double, 4 for an integer,
// 1 for a discrete. It is not compared with the type in the signal table. Copying with memcpy lets
// value point to unaligned data.
bool KWP0001_02_ArincBus::PutValue(int signal, const void* value, int type, int lri, int slot)
{
    if (!IsSignalOnThisBus(signal)) {
        return false;
    }
    if (!value) {
        return false;
    }
    switch (type) {
    case kTypeDouble: {
        double v;
        std::memcpy(&v, value, sizeof v);
        return WriteDouble(signal, v, lri, slot);
    }
    case kTypeInteger: {
        std::int32_t v;
        std::memcpy(&v, value, sizeof v);
        return WriteInt(signal, v, lri, slot);
    }
    case kTypeDiscrete: {
        std::uint8_t v;
        std::memcpy(&v, value, sizeof v);
        return WriteByte(signal, v, lri, slot);
    }
    default:
        SetErrorValue("KWP0001_02_ArincBus::PutValue", "Unknown signal type", type);
        return false;
    }
}

// Needs the same source as a write, so one source cannot mark another's slot through this call.
bool KWP0001_02_ArincBus::SetSignalValid(int signal, int slot, int lri, std::uint8_t valid)
{
    if (!IsSignalOnThisBus(signal) || !IsSourcedBy(signal, slot, lri)) {
        return false;
    }
    SlotAt(signal, slot)->valid = valid;
    return true;
}

bool KWP0001_02_ArincBus::PutSignal(int signal, const void* value, int type, int lri, int slot,
                                    std::uint8_t valid)
{
    // Validity follows only a value that was written, so that an old value is
    // never marked valid by a failed write.
    return PutValue(signal, value, type, lri, slot) && SetSignalValid(signal, slot, lri, valid);
}

bool KWP0001_02_ArincBus::WriteDouble(int signal, double value, int lri, int slot)
{
    if (!IsSourcedBy(signal, slot, lri)) {
        return false;
    }
    SlotAt(signal, slot)->SetDouble(value);
    return true;
}

bool KWP0001_02_ArincBus::WriteInt(int signal, std::int32_t value, int lri, int slot)
{
    if (!IsSourcedBy(signal, slot, lri)) {
        return false;
    }
    SlotAt(signal, slot)->SetInt(value);
    return true;
}

// Sets only byte 0, the one GetDiscreteWord reads; bytes 1 to 7 keep the states set by
// SetDescreteSignal.
bool KWP0001_02_ArincBus::WriteByte(int signal, std::uint8_t value, int lri, int slot)
{
    if (!IsSourcedBy(signal, slot, lri)) {
        return false;
    }
    SlotAt(signal, slot)->value[0] = value;
    return true;
}

// A discrete signal holds eight separate states, one per byte of the slot's value, and position
// picks the byte. Here the type comes from the signal table, so a numeric signal cannot have a
// single byte overwritten.
bool KWP0001_02_ArincBus::SetDescreteSignal(int signal, int position, std::uint8_t value, int lri, int slot)
{
    const char* where = "KWP0001_02_ArincBus::SetDescreteSignal";
    if (position < 0) {
        SetErrorValue(where, "Logical Position < 0", position);
        return false;
    }
    if (position > 7) {
        SetErrorValue(where, "Logical Position > 7", position);
        return false;
    }
    if (GetSignalType(signal) != kTypeDiscrete) {
        SetError(where, "Signal not of type ARINC_BOOL");
        return false;
    }
    if (!IsSourcedBy(signal, slot, lri)) {
        return false;
    }
    SlotAt(signal, slot)->value[position] = value;
    return true;
}

// False stands for a state of 0 as well as for any failed check. Neither the valid flag nor the
// source's health is looked at.
bool KWP0001_02_ArincBus::GetDescreteSignal(int signal, int position, int lri, int slot)
{
    const char* where = "KWP0001_02_ArincBus::GetDescreteSignal";
    if (position < 0) {
        SetErrorValue(where, "Logical Position < 0", position);
        return false;
    }
    if (position > 7) {
        SetErrorValue(where, "Logical Position > 7", position);
        return false;
    }
    if (GetSignalType(signal) != kTypeDiscrete) {
        return false;
    }
    if (!IsSourcedBy(signal, slot, lri)) {
        return false;
    }
    return SlotAt(signal, slot)->value[position] != 0;
}

// Adds the membership check that SetDescreteSignal leaves out.
bool KWP0001_02_ArincBus::PutDiscrete(int signal, int position, std::uint8_t value, int lri, int slot)
{
    return IsSignalOnThisBus(signal) && SetDescreteSignal(signal, position, value, lri, slot);
}

bool KWP0001_02_ArincBus::ReadDiscrete(int signal, int position, int lri, int slot)
{
    return IsSignalOnThisBus(signal) && GetDescreteSignal(signal, position, lri, slot);
}

// With a permitted signal, a known type and a non-null result, something is always stored: when no
// slot is usable the result becomes 0 and the return value is false. The result must have room for
// the given type.
bool KWP0001_02_ArincBus::GetSignal(int signal, void* result, int type)
{
    if (!IsSignalOnThisBus(signal)) {
        return false;
    }
    if (!result) {
        return false;
    }
    switch (type) {
    case kTypeDouble: {
        // The getter must run before m_readValid is returned, because it sets that flag for this
        // read.
        const double v = GetAveragedValue(signal);
        std::memcpy(result, &v, sizeof v);
        return m_readValid;
    }
    case kTypeInteger: {
        const std::int32_t v = GetIntValue(signal);
        std::memcpy(result, &v, sizeof v);
        return m_readValid;
    }
    case kTypeDiscrete: {
        const std::uint8_t v = GetDiscreteWord(signal);
        std::memcpy(result, &v, sizeof v);
        return m_readValid;
    }
    default:
        SetErrorValue("KWP0001_02_ArincBus::GetSignal", "Unknown signal type", type);
        return false;
    }
}

double KWP0001_02_ArincBus::GetAveragedValue(int signal)
{
    m_readValid = true;
    double sum = 0.0;
    int count = 0;
    for (int k = 0; k < kSlotCount; ++k) {
        const BusSlot* s = SlotAt(signal, k);
        if (s && s->valid != 0 && IsHealthy(s->sourceLri)) {
            sum += s->GetDouble();
            ++count;
        }
    }
    if (count > 0) {
        return sum / count;
    }
    // Tells a missing value apart from a true 0.0.
    m_readValid = false;
    return 0.0;
}

// Integers and discretes are not averaged; the usable slot with the lowest number wins, and later
// ones count only when it drops out.
const BusSlot* KWP0001_02_ArincBus::FirstValidSlot(int signal)
{
    m_readValid = true;
    for (int k = 0; k < kSlotCount; ++k) {
        const BusSlot* s = SlotAt(signal, k);
        if (s && s->valid != 0 && IsHealthy(s->sourceLri)) {
            return s;
        }
    }
    m_readValid = false;
    return nullptr;
}

std::int32_t KWP0001_02_ArincBus::GetIntValue(int signal)
{
    const BusSlot* s = FirstValidSlot(signal);
    return s ? s->GetInt() : 0;
}

std::uint8_t KWP0001_02_ArincBus::GetDiscreteWord(int signal)
{
    const BusSlot* s = FirstValidSlot(signal);
    return s ? s->value[0] : 0;
}

// Clearing the health byte shuts out every slot of that source for GetSignal at once, while the
// valid flags stay as they are.
void KWP0001_02_ArincBus::SetLriStatus(std::uint8_t value, int lri)
{
    if (m_bus && InRange(lri, kMaxLriOnBus)) {
        m_bus->lriHealth[lri] = value;
    }
}

// An unknown source number gives 0, the same as an unhealthy one.
std::uint8_t KWP0001_02_ArincBus::GetLriStatus(int lri) const
{
    return m_bus && InRange(lri, kMaxLriOnBus) ? m_bus->lriHealth[lri] : 0;
}

// Goes through all signals, not just those of this bus, and changes the given slot wherever lri is
// the source.
void KWP0001_02_ArincBus::SetSlotValidityForLri(int slot, int lri, std::uint8_t valid)
{
    if (!InRange(slot, kSlotCount)) {
        return;
    }
    for (int signal = 0; signal < kMaxBusSymbols; ++signal) {
        BusSlot* s = SlotAt(signal, slot);
        if (s && s->sourceLri == lri) {
            s->valid = valid;
        }
    }
}

// Never returns null. When the slot is missing, has another source or its source is unhealthy, the
// caller gets m_spareSlot, so writes through the pointer do not reach the bus. That one spare is
// shared by all such calls on the object and keeps what was last written to it.
BusSlot* KWP0001_02_ArincBus::GetSourceSlot(int lri, int signal, int slot)
{
    BusSlot* s = SlotAt(signal, slot);
    if (!s || !IsHealthy(lri) || s->sourceLri != lri) {
        return &m_spareSlot;
    }
    return s;
}

// A number outside the table counts as not in use, so the type checks of the discrete functions
// reject it.
int KWP0001_02_ArincBus::GetSignalType(int signal)
{
    return InRange(signal, kMaxBusSymbols) ? GetArincBusTables().signals[signal].type : kTypeNotInUse;
}

// A number outside the table gives an empty text rather than null.
const char* KWP0001_02_ArincBus::GetSignalName(int signal)
{
    return InRange(signal, kMaxBusSymbols) ? GetArincBusTables().signals[signal].name : "";
}
