/*
 * Passes the departure runway's ident and length on from the flight management at each call, and
 * answers "----" and 0.0 while the pointer, which it does not own, is null.
 */
#pragma once
// The data screen's take-off runway, read from the flight management.
#include "cockpit/TakeOffDataSource.h"
#include "fmc/CDualFmc.h"

class FmcTakeOffData final : public TakeOffDataSource
{
public:
    void SetFmc(const CDualFmc* fmc) { m_fmc = fmc; }
    const char* GetDepartureRunwayIdent() const override
    {
        return m_fmc != nullptr ? m_fmc->GetDepartureRunwayIdent() : "----";
    }
    double GetDepartureRunwayLength() const override
    {
        return m_fmc != nullptr ? m_fmc->GetDepartureRunwayLength() : 0.0;
    }

private:
    const CDualFmc* m_fmc = nullptr;
};
