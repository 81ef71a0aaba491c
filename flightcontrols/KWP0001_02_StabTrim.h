#pragma once
// The trimmable horizontal stabiliser. It holds the stabiliser position (degrees, negative nose
// up) and moves it at the mean of the flight-control computers' trim rate commands; a set request,
// the flight model's trim procedure and the manual trim wheel place it directly. The position is
// limited to -12 .. +5 and published in the shared record.
#include "core/KWP0001_02_InitMessage.h"
#include "core/RecordInputs.h"

#include <memory>

struct GenericSimSharedMemory;

class KWP0001_02_StabTrim
{
public:
    static constexpr int kMessageSlot = 15;
    static constexpr int kDebugPageId = 15;
    static constexpr int kComputers = 3;

    explicit KWP0001_02_StabTrim(GenericSimSharedMemory* record);
    ~KWP0001_02_StabTrim();

    KWP0001_02_StabTrim(const KWP0001_02_StabTrim&) = delete;
    KWP0001_02_StabTrim& operator=(const KWP0001_02_StabTrim&) = delete;

    static void RegisterVersion();

    bool Initialise();
    void Update(double dt);

    double GetPosition() const { return position; }
    double GetTrimGain() const { return trimGain; }
    double GetMeanFccTrimRate() const { return meanFccTrimRate; }

private:
    void ReadInputs();
    void WriteDebugPage();
    double LimitPosition(double x) const;
    void TakeTrimPosition();
    void WritePosition();
    bool HydraulicsAvailable() const;
    double MeanFccTrimRate();

    bool setRequest = false;
    double requestedPosition = 0.0;
    bool trimInProgress = false;
    double trimPosition = 0.0;
    bool manualTrim = false;
    double manualTrimPosition = 0.0;
    bool fccTrimValid[kComputers] = {};
    double fccTrimRate[kComputers] = {};
    bool flapsUp = false;
    std::unique_ptr<KWP0001_02_InitMessage> startMessage;
    double position = -3.8;
    RecordInputCheck inputCheck{"KWP0001_02_StabTrim"};
    double trimGain = 0.0;
    double meanFccTrimRate = 0.0;
    double upperLimit = 5.0;
    double lowerLimit = -12.0;
    double gainFlapsUp = 0.3;
    double gainFlapsExtended = 0.6;
    GenericSimSharedMemory* record;
};
