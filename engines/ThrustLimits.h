#pragma once
// The thrust limits of an A330 FADEC: each half-rate step the limit mode
// (TOGA, FLX, MCT, CLB, DCLB1, DCLB2) from the flight phase, the lever
// detents, the flex temperature and the derated-climb requests, the current
// and maximum limit in EPR and N1, published in the shared record for the
// engines, the displays and the autothrust. It also holds the TOGA, MCT and
// CL values between which the FADEC's lever schedule scales.
#include "engines/EngineModel.h"

#include <cstdint>

class EnginePredictor;
struct GenericSimSharedMemory;

struct ThrustLimitTable
{
    double TogaN1 = 0.0;
    double TogaEpr = 0.0;
    double MctN1 = 0.0;
    double MctEpr = 0.0;
    double ClN1 = 0.0;
    double ClEpr = 0.0;
};

enum ThrustLimitMode : std::int32_t
{
    kLimitToga = 0,
    kLimitClb = 1,
    kLimitMct = 2,
    kLimitFlx = 3,
    kLimitDclb1 = 4,
    kLimitDclb2 = 5
};

class ThrustLimits
{
public:
    explicit ThrustLimits(GenericSimSharedMemory* record);

    // Set-up, in this order; each type's rating comes from its predictor (a
    // null predictor leaves the rating at zero and the climb EPR as it was).
    void InitTrentLimits(EnginePredictor* trent);
    void InitPw4000Limits(EnginePredictor* pw4000);
    void InitCf6Limits(EnginePredictor* cf6);
    void InitGenericRating();

    // One half-rate step: choose and publish the limits.
    void SelectLimits();

    void GetLimitTable(ThrustLimitTable& table) const { table = *Current; }
    // The current table's values: EPR when epr is set, else N1.
    double GetTogaLimit(bool epr) const { return epr ? Current->TogaEpr : Current->TogaN1; }
    double GetMctLimit(bool epr) const { return epr ? Current->MctEpr : Current->MctN1; }
    double GetClLimit(bool epr) const { return epr ? Current->ClEpr : Current->ClN1; }

    std::int32_t GetLimitMode() const { return LimitMode; }
    double GetLimitN1() const { return LimitN1; }
    double GetLimitEpr() const { return LimitEpr; }
    double GetMaxN1() const { return MaxN1; }
    double GetMaxEpr() const { return MaxEpr; }

private:
    void ReadRating(EnginePredictor* predictor, TakeOffRatingRecord& rating);
    void SetClimbEprBase(double corner);
    void SetMaximum(double n1, double epr);
    void SelectTakeOffLimit();
    void SelectClimbLimit();
    void ApplyLeverDetent();
    const TakeOffRatingRecord& TypeRating() const;
    double TakeOffRating(double temperature);
    int LargerLeverDetent() const;
    bool IsEprRated() const;
    void PublishLimits();

    GenericSimSharedMemory* SharedRecord;
    ThrustLimitTable TrentTable;
    ThrustLimitTable Cf6Table;
    ThrustLimitTable Pw4000Table;
    const ThrustLimitTable* Current = &TrentTable;
    double ClimbEprBase = 0.0;
    double Dclb1Step = 0.0;
    double Dclb2Step = 0.0;
    TakeOffRatingRecord ScratchRating{};
    TakeOffRatingRecord Cf6Rating{};
    TakeOffRatingRecord TrentRating{};
    TakeOffRatingRecord Pw4000Rating{};
    TakeOffRatingRecord GenericRating{};
    double MaxEpr = 0.0;
    double MaxN1 = 0.0;
    double LimitN1 = 0.0;
    double LimitEpr = 0.0;
    std::int32_t LimitMode = kLimitToga;
};
