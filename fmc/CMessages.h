#pragma once
// The scratchpad messages of one MCDU side. Type I messages (a page's answer
// to an entry) go straight into the side's message slot of the FMC data
// block; Type II messages (conditions of the aircraft or of the plan) wait in
// a queue of five whose head is shown and which CLR removes. The FMC's
// instance of each side evaluates the conditions, a few per call in a cycle
// of nine calls; the pages' instances only write.
#include "core/KW_ErrorReport.h"
#include "core/KW_Remember.h"
#include "core/LogFileClass.h"
#include "fmc/MessageList.h"

#include <cstdint>

struct FmcSharedData;
struct GenericSimSharedMemory;

struct MessageQueueEntry
{
    char text[25];
    std::int32_t colour;
    std::int32_t id; // -1 empty
    MessageRecord* record;
};

class CMessages : public KW_ErrorReport
{
public:
    static constexpr int kQueueSize = 5;
    static constexpr int kSideCount = 2;    // the data block has slots for sides 0 and 1
    static constexpr int kShownLength = 24; // characters of a message text that reach a slot
    // Steps a condition message waits after the scratchpad empties: half a second, longer than the
    // panel waits for the answer to an entry it sent (three scans of four steps), so that a
    // message an entry the page took raises is not shown as that entry's answer.
    static constexpr int kAfterEntrySteps = 30;

    CMessages();

    CMessages(const CMessages&) = delete;
    CMessages& operator=(const CMessages&) = delete;

    static void RegisterVersion();

    // Binds the instance to a side of the block; false with the error text
    // kept and nothing bound when an argument is wrong.
    bool InitialiseMcduManager(GenericSimSharedMemory* record, FmcSharedData* data, int side);

    void SetMessage(const char* text);
    void SetMessage(const char* text, int colour);
    void ReSetMessage();

    void DoMessages();
    void SendClrPressedNow();

    void AddMessage(MessageRecord& record);
    void RemoveMessage(MessageRecord& record);
    void RemoveOneMessage();
    void ShowQueueHead();

    void SetSpeedMessageFlags(bool moreDrag, bool setHoldSpeed, bool third, bool fourth);
    void ResetMessageState();
    void ResetConditions();
    void ClearQueue();

    int GetQueueCount() const { return m_queueCount; }
    const MessageQueueEntry& GetQueueEntry(int i) const { return m_queue[i]; }
    int GetSide() const { return m_side; }
    bool IsBound() const { return m_data != nullptr; }

private:
    void DoConditions();
    void TakeQueueEntryOut(int index);
    bool IsQueued(const MessageRecord& record) const;
    void RefreshQueuedText(const MessageRecord& record);
    static bool IsAnswer(const MessageRecord* record);
    void ShowAnswerFirst(const MessageRecord& record);

    void CheckPositionInvalid();
    void CheckAlignIrs();
    void CheckGrossWeight();
    void CheckSelectDesiredSystem();
    void CheckCruiseAltitude();
    void CheckDestinationData();
    void CheckSpeedLimit();
    void CheckLateralDiscontinuity();
    void CheckInitializeWeights();
    void CheckStepDeleted();
    void CheckResetIrsToNav();
    void CheckRequests();

    MessageQueueEntry m_queue[kQueueSize];
    int m_queueCount = 0;

    bool m_moreDragFlag = false;
    bool m_setHoldSpeedFlag = false;
    bool m_speedFlag3 = false;
    bool m_speedFlag4 = false;

    std::int32_t m_side = 0;
    int m_step = 0;
    std::int32_t m_lastWrittenId = -1;
    // The pilot has typed over the message last shown: it is shown again once the
    // scratchpad is empty.
    bool m_headDisplaced = false;
    int m_afterEntrySteps = 0; // of kAfterEntrySteps still to wait

    FmcSharedData* m_data = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    LogFileClass m_log;

    KW_Remember m_mcduMenuShown;
    KW_Remember m_fuelFlowAboveOne;
    KW_Remember m_fromToEntered;

    double m_lastCruiseAltitude = 0.0; // m
    int m_speedLimitCounter = 0;
    int m_climbCounter = 0;
    bool m_latDiscontLatch = false;
};
