#pragma once
// The thrust-reduction / acceleration and engine-out acceleration altitudes of
// the take-off (mode 0) or go-around (mode 1) PERF page: entries, limits and
// display on line 5.
#include "mcdu/CMcduBasePage.h"

class CAccelAlts : public CMcduBasePage
{
public:
    static constexpr int kTakeOff = 0;
    static constexpr int kGoAround = 1;

    explicit CAccelAlts(int mode);

    // Binds the base page and picks the record of the mode.
    bool Initialise(FmcSharedData* fmcData, bool sec, GenericSimSharedMemory* record, int side);
    void ResetPage() override;

    // Entries of 5L (THR RED/ACC) and 5R (ENG OUT ACC), then the limits.
    void Update(bool key5L, bool key5R, const char* scratchpad);
    void DrawThrRedAcc();
    void DrawEngOutAcc();

    double LowerLimit() const { return m_lower; }
    double UpperLimit() const { return m_upper; }

private:
    void ComputeLimits();
    void EnterThrRedAcc(const char* text);
    void EnterAcceleration(const char* text);
    void EnterEngineOut(const char* text);
    void ApplyLimits();
    double Clamp(double low, double x, double high) const;
    static int RoundedFeet(double metres);

    int m_mode;
    AccelAltitudes* m_alts = nullptr;
    double m_lower = 0.0;
    double m_upper = 0.0;
    double m_elevation = 0.0;
    bool m_ownerSec = false;
};
