#pragma once
// PERF TAKE OFF: V1, VR, V2, transition altitude, flaps and trim, FLEX
// temperature and the acceleration altitudes; the SEC copy is bound to the
// secondary plan. In CLIMB it hands over to PERF CLB.
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/CAccelAlts.h"

class CTakeOffPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 18;
    static constexpr int kSecPageId = 90;
    static constexpr int kClimbPageId = 19;
    static constexpr int kSecClimbPageId = 91;
    static constexpr int kTextSize = 10;

    CTakeOffPage();
    ~CTakeOffPage() override;

    int Update(int key, const char* scratchpad, int pageId);

    void ResetPage() override;
    void InitialisePage() override;
    void UpdatePage() override;

private:
    void EnterFlapsThs(const char* text);
    void ShowSpeeds();
    void ShowFlapsThs();

    bool m_keyReleased = true;
    char m_flapText[kTextSize] = "[ ]/";
    char m_trimText[kTextSize] = "[ ]";
    bool m_flapEntered = false;
    bool m_trimEntered = false;
    CAccelAlts* m_accelAlts;
    LskEntry m_entries[kEntryKeys]{};
    int m_links[kLinkKeys] = {};
};
