/*
 * Prepares the autothrust interface for an aircraft fit and for the data buses, and sorts lever
 * positions into detent codes. SetAircraftType chooses the limits that the getters return and the
 * lever rate that later bounds the published command. SetUpBuses builds the three bus views on the
 * shared record, and IsA320Powered reads the supply from the same record. Block and record are
 * both optional here, so the order of calls matters: a type set before the record is attached
 * leaves the FCU input pointer unchanged.
 */
#include "autoflight/autothrust/CAtInterface.h"

#include "autoflight/autothrust/AtsDataBlock.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtInterface.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtInterface.h $Revision: 1.1 $";
const char* const kInputsRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtInputs.cpp $Revision: 1.1 $";
const char* const kOutputsRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtOutputs.cpp $Revision: 1.1 $";

struct AthrFit
{
    double vmo; // m/s
    double mmo;
    double leverRateLimit; // lever units per second
};

constexpr AthrFit kA330Fit = {330.0 * Units::kKnotLegacy, 0.86, 6.0};  // VMO 330 kt
constexpr AthrFit kA320Fit = {350.0 * Units::kKnotLegacy, 0.82, 18.0}; // VMO 350 kt

// The electrical buses of the A320 table that feed the A/THR.
constexpr int kA320FirstSourceBus = 7;
constexpr int kA320SecondSourceBus = 3;

constexpr double kReverseLimit = -10.0;
constexpr double kIdleLimit = 2.0;
constexpr double kMctLimit = 80.0;
constexpr double kTogaLimit = 97.0;

} // namespace

CAtInterface::CAtInterface() : CAtBase(kSourceRevision, kHeaderRevision)
{
    m_pushbutton.SetBool(false);
    m_disconnectSwitch.SetBool(false);
}

void CAtInterface::RegisterVersion()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    AddRevision(kInputsRevision);
    AddRevision(kOutputsRevision);
}

void CAtInterface::SetAircraftType(int type)
{
    const AthrFit* fit = nullptr;
    bool a320 = false;
    // These types only clear the A320 flag; the limits, the lever rate and the FCU input pointer
    // keep their earlier values.
    if (type == 5 || type == 6) {
        m_a320Fit = false;
        if (m_data)
            m_data->a320Fit = false;
        return;
    }
    if (type >= 7 && type <= 9) {
        fit = &kA330Fit;
    } else if (type >= 10 && type <= 13) {
        fit = &kA320Fit;
        a320 = true;
    } else {
        // An unknown type changes nothing, so the previous fit stays in force.
        return;
    }
    m_a320Fit = a320;
    if (m_data)
        m_data->a320Fit = a320;
    if (m_record)
        m_fcuBlock = a320 ? &m_record->a320Cockpit.fcuInput : &m_record->panels.fcuInput;
    m_vmo = fit->vmo;
    m_mmo = fit->mmo;
    m_leverRateLimit = fit->leverRateLimit;
}

void CAtInterface::SetUpBuses()
{
    DataBusArea* buses = m_record ? m_record->buses : nullptr;
    // Bus numbers count from one and the array from zero, so bus 3 is buses[2]. Without a record
    // the views are still built, on a null bus.
    m_bus1.emplace(1, buses ? &buses[0] : nullptr);
    m_bus3.emplace(3, buses ? &buses[2] : nullptr);
    m_bus4.emplace(4, buses ? &buses[3] : nullptr);
    if (m_data)
        m_data->ClearInputs();
    m_offWarningTimer = 0.0;
}

bool CAtInterface::IsA320Powered()
{
    if (!m_record)
        return false;
    const ElectricalBusRecord* buses = m_record->systemDisplay.electricalBusesA320;
    m_a320FirstSource = buses[kA320FirstSourceBus].powered != 0;
    m_a320SecondSource = buses[kA320SecondSourceBus].powered != 0;
    // Either source is enough; both are kept separately as well as combined.
    m_a320Powered = m_a320FirstSource || m_a320SecondSource;
    return m_a320Powered;
}

int CAtInterface::ComputeDetent(double position)
{
    // Reverse idle is never produced: everything from -10 up to 2 counts as IDLE.
    if (position < kReverseLimit)
        return AtsDataBlock::kDetentMaxReverse;
    if (position < kIdleLimit)
        return AtsDataBlock::kDetentIdle;
    // The upper bounds are exclusive: 79.9 is active range, 80.0 is MCT, and 97.0 is already TOGA.
    if (position < kMctLimit)
        return AtsDataBlock::kDetentActiveRange;
    if (position < kTogaLimit)
        return AtsDataBlock::kDetentMct;
    return AtsDataBlock::kDetentToga;
}
