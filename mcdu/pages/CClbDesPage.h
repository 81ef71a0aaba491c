#pragma once
// The common base of the PERF CLB, CRZ, DES, APPR and GO AROUND pages: the
// fields they draw at fixed places, the speed-entry reader and the
// prediction query. It owns no page id.
#include "mcdu/CMcduBasePage.h"

class CClbDesPage : public CMcduBasePage
{
public:
    // PERF APPR, where the approach-phase activation leads.
    static constexpr int kApproachPageId = 22;
    static constexpr int kSecApproachPageId = 94;

    CClbDesPage(const char* sourceRevision, const char* headerRevision);

    void DrawSpeedModeLabel();
    void DrawCostIndex(const FmcIntEntry& costIndex);
    void DrawPredToLabels();
    // Row 0..5; nothing without a UTC of at least 1 s and a distance of at least 1 m.
    void DrawPredictionLine(int row, double distance, int utc);
    void DrawManagedSpeed(bool selectable, double speed, double mach);
    void DrawPreselectedSpeed(const FmcPresetEntry& preset);
    void DrawExpedite();
    void DrawConfirmApprPhase();
    void DrawActivateApprPhase();
    void DrawPrevPhase();
    void DrawNextPhase();
    void DrawDestinationUtc();
    void DrawEfob();

    // Knots 100..350, or a Mach 0.4..0.861 in thousandths.
    bool ParseSpeedEntry(const char* text, int& value);
    // Whether the approach-activation prompt is armed.
    bool IsConfirmArmed() const { return m_confirm; }
    // Distance and UTC of reaching the altitude at the record's speed; both 0 when there is no prediction.
    void GetPrediction(double targetAltitude, PerfPrediction& prediction);

protected:
    // The value truncated toward zero, as the integer fields print it; 0 for what an int cannot hold.
    static int Truncated(double value);
    // The page of the active copy, or of the SEC copy on the SEC copy.
    int PageFor(int activeId, int secId) const { return IsSecondary() ? secId : activeId; }
    // The approach-activation prompt at 6L: "<APPR PHASE", or "*CONFIRM APPR PHASE" once armed.
    void DrawApproachPrompt(bool armed);
    // 6L at the approach-activation prompt: the first press arms it and the page stays; the
    // second activates the approach phase and goes to PERF APPR.
    int ArmOrActivateApproach(bool& armed, int pageId);

    bool m_confirm = false; // approach phase armed
};
