/*
 * Carries out the page-manager operations without any page logic: an operation adds its own name
 * to m_calls, and a setter also keeps its argument for later reading. The order of names in
 * m_calls is thus the order in which the caller drove the manager. GetNameCounter is the one
 * operation here that leaves no entry.
 */
#include "fmc/CMcduManagerStandIn.h"
#include "core/TextFunctions.h"

void CMcduManagerStandIn::SetFmcSharedData(FmcSharedData* active)
{
    m_calls.Add("SetFmcSharedData");
    m_active = active;
}

void CMcduManagerStandIn::SetSecondaryData(FmcSharedData* secondary)
{
    m_calls.Add("SetSecondaryData");
    m_secondary = secondary;
}

void CMcduManagerStandIn::InitialiseSecFltPlan(CRouteManager*, CPerformanceManager*)
{
    m_calls.Add("InitialiseSecFltPlan");
}

// Ignores the record, route and performance pointers and reports success whatever they are, so a
// caller's failure path is not reached through here.
bool CMcduManagerStandIn::InitialiseMcduManager(GenericSimSharedMemory*, CRouteManager*, CPerformanceManager*,
                                                int side)
{
    m_calls.Add("InitialiseMcduManager");
    m_side = side;
    return true;
}

// The three fit setters share m_fit, so the last call wins and only the recorded name tells which
// family it came from.
void CMcduManagerStandIn::SetA340Fit(int fit)
{
    m_calls.Add("SetA340Fit");
    m_fit = fit;
}

void CMcduManagerStandIn::SetA330Fit(int fit)
{
    m_calls.Add("SetA330Fit");
    m_fit = fit;
}

void CMcduManagerStandIn::SetA320Fit(int fit)
{
    m_calls.Add("SetA320Fit");
    m_fit = fit;
}

// The side index is dropped: a second call replaces the first record, even for another side.
void CMcduManagerStandIn::SetKeyRecord(int, McduKeyRecord* keys)
{
    m_calls.Add("SetKeyRecord");
    m_keys = keys;
}

void CMcduManagerStandIn::Update()
{
    m_calls.Add("Update");
}

void CMcduManagerStandIn::SetCurrentPage(int page)
{
    m_calls.Add("SetCurrentPage");
    m_currentPage = page;
}

// Leaves m_currentPage and the scratchpad as they were.
void CMcduManagerStandIn::ResetAllPages()
{
    m_calls.Add("ResetAllPages");
}

void CMcduManagerStandIn::ResetPageStates()
{
    m_calls.Add("ResetPageStates");
}

void CMcduManagerStandIn::ClearInitEntries()
{
    m_calls.Add("ClearInitEntries");
}

void CMcduManagerStandIn::EndOfFlight()
{
    m_calls.Add("EndOfFlight");
}

void CMcduManagerStandIn::RestoreHistoryWinds()
{
    m_calls.Add("RestoreHistoryWinds");
}

void CMcduManagerStandIn::HoldUpdate()
{
    m_calls.Add("HoldUpdate");
}

void CMcduManagerStandIn::ClimbPresetSent()
{
    m_calls.Add("ClimbPresetSent");
}

void CMcduManagerStandIn::CruisePresetSent()
{
    m_calls.Add("CruisePresetSent");
}

void CMcduManagerStandIn::PutScratchpad(const char* text)
{
    m_calls.Add("PutScratchpad");
    // Null becomes an empty text, which clears the scratchpad; longer texts are bounded by
    // kScratchpadSize.
    BoundedCopy(m_scratchpad, text != nullptr ? text : "", kScratchpadSize);
}

int CMcduManagerStandIn::GetNameCounter(int which) const
{
    return which >= 0 && which < kNameCounterCount ? m_nameCounters[which] : 0;
}

void CMcduManagerStandIn::SetNameCounter(int which, int value)
{
    m_calls.Add("SetNameCounter");
    // An index out of range is recorded but stores nothing, and GetNameCounter reads it as 0.
    if (which >= 0 && which < kNameCounterCount)
        m_nameCounters[which] = value;
}
