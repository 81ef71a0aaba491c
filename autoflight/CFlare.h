#pragma once
// FLARE (pitch mode 8): below 50 ft an inner V/S law flies 350 ft/min down; after touchdown its
// command is eased off and never goes negative. The inner law reads the V/S gains that the channel's
// V/S object publishes, so the flare has no initialisation of its own.
#include "autoflight/CApBase.h"
#include "autoflight/CVerticalSpeed.h"

class CFlare : public CApBase
{
public:
    CFlare();

    using CApBase::SetUp;
    // The base set-up, then the same on the inner V/S object.
    bool SetUp(APDataBlock* block, GenericSimSharedMemory* record, int side) override;

    // A valid radio altitude below 50 ft.
    bool IsFlareHeight() const;
    // The flare step; returns the pitch command (degrees).
    double Update(bool firstStep);

    bool IsTouchdownLatched() const { return touchdownLatch; }

private:
    CVerticalSpeed innerVs;
    bool touchdownLatch = false;
};
