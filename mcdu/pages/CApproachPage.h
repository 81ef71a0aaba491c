#pragma once
// PERF APPR: destination QNH, temperature and wind, transition altitude, MDA
// or DH, VAPP and the landing configuration, with the approach speeds and the
// final approach. In GO AROUND it hands over to PERF GO AROUND. The SEC copy
// is bound to the secondary plan.
#include "core/Units.h"
#include "mcdu/pages/CClbDesPage.h"

class CApproachPage : public CClbDesPage
{
public:
    static constexpr int kPageId = 22;
    static constexpr int kSecPageId = 94;
    static constexpr double kNoMinimum = -1.0;                // MDA or DH not set
    static constexpr double kMdaCeiling = 5000.0 * Units::kFootLegacy; // m, 5000 ft

    CApproachPage();

    int Update(int key, const char* scratchpad, int pageId);

    void InitialisePage() override;
    void UpdatePage() override;
    // Raises an MDA below the destination's elevation to it.
    void ComputePageData() override;

private:
    int OwnId() const { return IsSecondary() ? kSecPageId : kPageId; }
    void HandleKey(int key, const char* text);
    void EnterQnh(const char* text);
    void EnterWind(const char* text);
    void EnterVapp(const char* text);
    void EnterMda(const char* text);
    void EnterDh(const char* text);
    void ComputeApproachSpeeds();
    void ShowQnhAndTemperature();
    void ShowSpeeds();
    void ShowLandingConfiguration();
    void ShowMinimums();
    void ShowWind();
};
