#pragma once
// The loading banner's window: follows the main program's start-up through
// the banner feed of the shared simulator record (program name, status text,
// progress and the done, warning and error flags), polled every 50 ms, and
// closes itself 51 ticks after the done flag. Until the main program gives a
// status text, the status shows its latest start-up report from the record's
// progress feed.
#include "core/KW_P_0001_02_Shm.h"
#include "platform/ui/Dialog.h"

class CStartBannerDlg : public ui::Dialog
{
public:
    static constexpr unsigned kTimerId = 6546262;
    static constexpr int kTimerPeriodMs = 50;
    static constexpr int kTicksToClose = 50; // closes on the tick after this many with done set
    static constexpr int kTicksWithoutOwnerToClose = 40; // likewise with the main program gone
    static constexpr ui::Colour kBarColour = 0xCC00CC;
    static constexpr ui::Colour kDoneColour = 0x00FF00;
    static constexpr ui::Colour kErrorColour = 0x0000FF;
    static constexpr ui::Colour kWarningColour = 0x0096FA;

    CStartBannerDlg();
    ~CStartBannerDlg() override;

    // The dialog's initialisation (returns true).
    bool InitialiseDialog();
    bool ConnectSharedMemory();

    bool OnInitDialog() override { return InitialiseDialog(); }
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnTimer(unsigned id) override;
    void OnDestroy() override;

    bool IsAttached() const { return m_attached; }
    int GetProgressValue() const { return m_progressValue; }
    double GetCreep() const { return m_creep; }
    int GetTicksAfterDone() const { return m_ticksAfterDone; }
    int GetTicksWithoutOwner() const { return m_ticksWithoutOwner; }
    const char* GetProgramNameText() const { return m_programName; }
    const char* GetStatusText() const { return m_status; }

private:
    void ShowNotAttached();
    void FollowRecord();
    void FollowProgressFeed();

    char m_programName[50];
    char m_status[1024];
    bool m_nameLatched;
    bool m_statusLatched;
    bool m_previousDone;
    bool m_previousError;
    bool m_previousWarning;
    int m_ticksAfterDone;
    int m_ticksWithoutOwner;
    double m_creep;
    char m_attachMessage[1024];
    bool m_attached;
    int m_progressValue;
    int m_reportsSeen;
    int m_errorsSeen;
    GenericSimSharedMemory* m_record;
    KW_P_0001_02_Shm* m_attach;
};
