#pragma once
// The cockpit clock: UTC and chronometer digits in the record, all segments lit by the
// annunciator light test, a chronometer run from its push-button (start, stop, reset), and the
// simulated time on data bus 3.
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/SteppedModel.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

#include <cstdint>

struct GenericSimSharedMemory;

class KWP0001_02_Clock : public SteppedModel
{
public:
    static constexpr int kLri = 60;
    static constexpr int kLoad = 60;
    static constexpr int kMessageSlot = 25;
    static constexpr double kChronometerLimit = 5939.0; // s, 98 min 59 s

    enum ChronometerState
    {
        Running = 0,
        Stopped = 1,
        Reset = 2,
        Ready = 3
    };

    explicit KWP0001_02_Clock(GenericSimSharedMemory* record);
    ~KWP0001_02_Clock() = default;

    KWP0001_02_Clock(const KWP0001_02_Clock&) = delete;
    KWP0001_02_Clock& operator=(const KWP0001_02_Clock&) = delete;

    const char* GetStepName() const override { return "KWP0001_02_Clock::Update"; }
    void Update(double dt) override;
    void SetUpArincBus();
    void OutputOnBus();
    void RunChronometer(double dt);
    void ShowDisplay(bool powered);
    void ClearChronometer();

    int GetChronometerState() const { return m_state; }

private:
    char* m_utcText = nullptr;    // 7 characters with the terminator
    char* m_chronoText = nullptr; // 5 characters with the terminator
    const std::uint8_t* m_leftButtons = nullptr;
    const std::uint8_t* m_rightButtons = nullptr;
    GenericSimSharedMemory* m_record;
    bool m_constructing = false;
    double m_seconds = 0.0;
    std::int32_t m_wholeSeconds = 0;
    std::int32_t m_minutes = 0;
    double m_total = 0.0;
    std::int32_t m_state = Ready;
    KW_Remember m_button;
    KWP0001_02_ElectricalInterface m_load;
    KWP0001_02_ArincBus m_bus;
    KWP0001_02_InitMessage m_message;
};
