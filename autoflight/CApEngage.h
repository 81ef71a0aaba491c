#pragma once
// Engagement of one channel's autopilot: the channel's own FCU pushbutton engages it when engagement is
// possible and toggles it off again; fourteen causes, tested in a fixed order every step, disconnect it,
// each posting its text to the autopilot message area. The disconnection warning and the
// abnormal-disconnection flag are kept here for the AFCS model to publish.
#include "autoflight/CApBase.h"
#include "core/KW_Remember.h"

class CApEngage : public CApBase
{
public:
    static constexpr double kAirborneDelay = 5.0; // s in the air before the AP may engage
    static constexpr int kOperatingState = 4;     // flight-control computer state word

    CApEngage();

    // The powered step: pushbuttons, disconnection causes, engagement, availability.
    void Update();
    // The unpowered step: the AP off and every flag and pushbutton memory cleared.
    void Reset();
    void Initialise();

    bool IsHealthy() const;
    // On the ground with no engine above 18 % N1, or in the air for more than 5 s; advances the airborne
    // timer.
    bool CanEngage();
    bool IsDualApPossible() const;
    // True when the AP is to be disconnected in this step; posts the texts of the causes that hold.
    bool CheckDisconnect();
    // The right AP leaves a dual-AP approach that ended other than by a go-around.
    bool LossOfApproach();

    bool IsDisconnectWarning() const { return disconnectWarning; }
    bool IsAbnormalDisconnect() const { return abnormalDisconnect; }
    void ClearAbnormalDisconnect() { abnormalDisconnect = false; }
    void RequestLossOfDual() { lossOfDualRequest = true; }
    bool IsLossOfDualRequested() const { return lossOfDualRequest; }
    double GetAirborneTimer() const { return airborneTimer; }

private:
    bool engagedLatch = false;
    bool internalFailure = false;
    double airborneTimer = kAirborneDelay;
    KW_Remember ownPushbutton;
    KW_Remember otherPushbutton;
    KW_Remember disconnectButton;
    KW_Remember repositionHold; // the reposition byte, for its one announcement
    bool lossOfDualRequest = false;
    bool abnormalDisconnect = false;
    bool otherPushbuttonEdge = false;
    bool ownPushbuttonEdge = false;
    bool disconnectWarning = false;
};
