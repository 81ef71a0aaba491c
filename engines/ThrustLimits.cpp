/*
 * Chooses the thrust limit and the maximum for the current flight phase and publishes them for the
 * autoflight side. The set-up calls fill one limit table and one take-off rating line per engine
 * type; after that SelectLimits runs each step, picks the table, lets the phase choose the mode
 * and values, and ends in PublishLimits. Limits are kept in both EPR and N1, and only publishing
 * decides which of the two is shown. Current always points at one of the object's own tables, so
 * the getters work even before the first step.
 */
#include "engines/ThrustLimits.h"

#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "engines/EnginePredictor.h"

#include <algorithm>

namespace {
constexpr double kTogaMargin = 0.02; // the TOGA EPR above the base rating
constexpr double kDclb1Fraction = 0.1;
constexpr double kDclb2Fraction = 0.15;
constexpr double kClimbN1 = 98.0;
constexpr double kDerateTopAltitude = 25000.0 * Units::kFootLegacy; // m, 25000 ft
constexpr double kDerateMinimumFraction = 0.001;
constexpr double kFlexLowest = 2.0; // a flex temperature is valid strictly between these
constexpr double kFlexHighest = 99.0;
constexpr int kMctDetent = 4;
constexpr int kTogaDetent = 5;
constexpr int kTakeOffPhaseTaxi = 1;

// Indexed by ThrustLimitMode, so the texts must stay in the order of that enum.
const char* const kModeText[] = {"TOGA", "CLB", "MCT", "FLX", "DCLB1", "DCLB2"};

void SetSlope(TakeOffRatingRecord& rating)
{
    // The slope is positive for a rating that falls with temperature. The generic line, from 101
    // at -40 to 85 at 70, gives 16 / 110, about 0.145 per deg C. Equal temperatures give a slope
    // of 0 instead of a division by zero.
    const double span = rating.CornerTemperature - rating.BaseTemperature;
    rating.Slope = span != 0.0 ? (rating.BaseRating - rating.CornerRating) / span : 0.0;
}
} // namespace

ThrustLimits::ThrustLimits(GenericSimSharedMemory* record) : SharedRecord(record) {}

void ThrustLimits::ReadRating(EnginePredictor* predictor, TakeOffRatingRecord& rating)
{
    // Clearing first means a null predictor leaves an all-zero line rather than values from an
    // earlier set-up.
    rating = TakeOffRatingRecord{};
    if (predictor)
        predictor->GetTakeOffRating(rating);
    SetSlope(rating);
}

void ThrustLimits::SetClimbEprBase(double corner)
{
    ClimbEprBase = corner;
    // These are the full derates at sea level: a corner of 1.5 gives steps of 0.15 and 0.225 EPR.
    Dclb1Step = kDclb1Fraction * corner;
    Dclb2Step = kDclb2Fraction * corner;
    // Both EPR-rated types climb on the one climb EPR: the last set-up's corner limit.
    TrentTable.ClEpr = ClimbEprBase;
    Pw4000Table.ClEpr = ClimbEprBase;
}

void ThrustLimits::InitTrentLimits(EnginePredictor* trent)
{
    ReadRating(trent, TrentRating);
    TrentTable = {94.0, TrentRating.BaseRating + kTogaMargin,
                  92.0, TrentRating.BaseRating,
                  89.0, TrentRating.CornerRating};
    // This must follow the table assignment, which would otherwise overwrite the shared climb EPR
    // with this type's own corner rating.
    if (trent)
        SetClimbEprBase(TrentRating.CornerRating);
}

void ThrustLimits::InitPw4000Limits(EnginePredictor* pw4000)
{
    ReadRating(pw4000, Pw4000Rating);
    Pw4000Table = {96.0, Pw4000Rating.BaseRating + kTogaMargin,
                   92.0, Pw4000Rating.BaseRating,
                   90.0, Pw4000Rating.CornerRating};
    if (pw4000)
        SetClimbEprBase(Pw4000Rating.CornerRating);
}

void ThrustLimits::InitCf6Limits(EnginePredictor* cf6)
{
    ReadRating(cf6, Cf6Rating);
    // The EPR columns stay zero because this type is rated in N1, and PublishLimits never takes
    // its EPR values.
    Cf6Table = {98.0, 0.0, 96.0, 0.0, 96.0, 0.0};
}

void ThrustLimits::InitGenericRating()
{
    GenericRating = {101.0, 85.0, 0.0, 70.0, -40.0};
    SetSlope(GenericRating);
}

bool ThrustLimits::IsEprRated() const
{
    const std::int32_t type = SharedRecord->options.engineType;
    return type == 0 || type == 2;
}

int ThrustLimits::LargerLeverDetent() const
{
    const AutoflightInterfaceArea& a = SharedRecord->autoflight;
    // One lever in a higher detent is enough to select that detent's limit.
    return std::max(a.leftThrustLeverDetent, a.rightThrustLeverDetent);
}

void ThrustLimits::SetMaximum(double n1, double epr)
{
    MaxN1 = n1;
    MaxEpr = epr;
}

void ThrustLimits::SelectLimits()
{
    if (!SharedRecord)
        return;
    // The type is read again each step, so a changed engine option takes effect at once. An
    // unknown type uses the Trent table here, but TypeRating gives it the generic rating line.
    switch (SharedRecord->options.engineType) {
    case 1:
        Current = &Cf6Table;
        break;
    case 2:
        Current = &Pw4000Table;
        break;
    default:
        Current = &TrentTable;
        break;
    }
    switch (SharedRecord->autoflight.fmgsFlightPhase) {
    case 0:
    case 1:
    case 2:
    case 7:
    case 8:
        SetMaximum(Current->TogaN1, Current->TogaEpr);
        SelectTakeOffLimit();
        break;
    case 3:
        SetMaximum(Current->ClN1, Current->ClEpr);
        SelectClimbLimit();
        // Runs after the climb selection so that a lever in MCT or TOGA overrides a derated climb;
        // any other detent leaves the selection alone.
        ApplyLeverDetent();
        break;
    case 4:
    case 5:
    case 6:
        SetMaximum(Current->ClN1, Current->ClEpr);
        LimitMode = kLimitClb;
        LimitN1 = MaxN1;
        LimitEpr = MaxEpr;
        ApplyLeverDetent();
        break;
    default:
        SetMaximum(Current->MctN1, Current->MctEpr);
        LimitMode = kLimitToga;
        LimitN1 = MaxN1;
        LimitEpr = MaxEpr;
        break;
    }
    PublishLimits();
}

void ThrustLimits::ApplyLeverDetent()
{
    const int detent = LargerLeverDetent();
    if (detent == kMctDetent) {
        SetMaximum(Current->MctN1, Current->MctEpr);
        LimitMode = kLimitMct;
    } else if (detent == kTogaDetent) {
        SetMaximum(Current->TogaN1, Current->TogaEpr);
        LimitMode = kLimitToga;
    } else {
        return;
    }
    LimitN1 = MaxN1;
    LimitEpr = MaxEpr;
}

void ThrustLimits::SelectTakeOffLimit()
{
    if (LargerLeverDetent() == kTogaDetent) {
        LimitMode = kLimitToga;
        LimitN1 = Current->TogaN1;
        LimitEpr = Current->TogaEpr;
        return;
    }
    const double flex = SharedRecord->mcduFms.flexTemperature;
    double rating = 0.0;
    // Both ends are excluded: a flex temperature of exactly 2 or 99 counts as none.
    if (flex > kFlexLowest && flex < kFlexHighest) {
        LimitMode = kLimitFlx;
        rating = TakeOffRating(flex);
    } else {
        // No flex temperature: the full rating of the day, that at the base temperature.
        LimitMode = SharedRecord->autoflight.fmgsFlightPhase == kTakeOffPhaseTaxi ? kLimitClb : kLimitMct;
        rating = TakeOffRating(TypeRating().BaseTemperature);
    }
    LimitEpr = rating;
    if (!IsEprRated()) {
        // For an N1-rated type the rating line is itself in N1, so the value goes straight into
        // the N1 limit.
        LimitN1 = rating;
        return;
    }
    // The rating is an EPR; the N1 limit is the table's N1 of the mode.
    switch (LimitMode) {
    case kLimitMct:
        LimitN1 = Current->MctN1;
        break;
    case kLimitClb:
        LimitN1 = Current->ClN1;
        break;
    default:
        // FLX ends up here: its EPR limit is the reduced rating while its N1 limit is the table's
        // TOGA N1.
        LimitN1 = Current->TogaN1;
        break;
    }
}

const TakeOffRatingRecord& ThrustLimits::TypeRating() const
{
    switch (SharedRecord->options.engineType) {
    case 0:
        return TrentRating;
    case 1:
        return Cf6Rating;
    case 2:
        return Pw4000Rating;
    default:
        return GenericRating;
    }
}

double ThrustLimits::TakeOffRating(double temperature)
{
    ScratchRating = TypeRating();
    if (temperature > ScratchRating.CornerTemperature)
        return ScratchRating.CornerRating;
    if (temperature < ScratchRating.BaseTemperature)
        return ScratchRating.BaseRating;
    // With a line from 1.69 at 0 deg C to 1.5 at 60 deg C, a temperature of 30 gives 1.69 - 30 x
    // 0.00317, about 1.595.
    return ScratchRating.BaseRating - (temperature - ScratchRating.BaseTemperature) * ScratchRating.Slope;
}

void ThrustLimits::SelectClimbLimit()
{
    const AutoflightInterfaceArea& a = SharedRecord->autoflight;
    if (a.dclb1Selected)
        LimitMode = kLimitDclb1;
    else if (a.dclb2Selected)
        LimitMode = kLimitDclb2;
    else
        LimitMode = kLimitClb;
    const double altitude = SharedRecord->aircraftState.altitude;
    // The derate fades out with altitude: x is 1 at or below sea level, 0.5 at 12500 ft and 0 from
    // 25000 ft up.
    const double x = Clamp(0.0, (kDerateTopAltitude - altitude) / kDerateTopAltitude, 1.0);
    // Within the last 25 ft below the top the derate is negligible, so the mode already reads CLB.
    if (x < kDerateMinimumFraction)
        LimitMode = kLimitClb;
    switch (LimitMode) {
    case kLimitDclb1:
        // At 12500 ft this gives 98 - 0.1 x 0.5 x 98 = 93.1; DCLB2 gives 90.65 at the same
        // altitude.
        LimitN1 = kClimbN1 - kDclb1Fraction * x * kClimbN1;
        LimitEpr = ClimbEprBase - x * Dclb1Step;
        break;
    case kLimitDclb2:
        LimitN1 = kClimbN1 - kDclb2Fraction * x * kClimbN1;
        LimitEpr = ClimbEprBase - x * Dclb2Step;
        break;
    default:
        LimitN1 = kClimbN1;
        LimitEpr = ClimbEprBase;
        break;
    }
}

void ThrustLimits::PublishLimits()
{
    GenericSimSharedMemory& r = *SharedRecord;
    AutoflightInterfaceArea& a = r.autoflight;
    const bool knownMode = LimitMode >= kLimitToga && LimitMode <= kLimitDclb2;
    BoundedCopy(a.thrustLimitModeText, kModeText[knownMode ? LimitMode : kLimitToga],
                static_cast<int>(sizeof(a.thrustLimitModeText)));
    a.thrustLimitFlx = LimitMode == kLimitFlx ? 1 : 0;
    a.flexTemperatureOut = r.mcduFms.flexTemperature;
    a.thrustLimitSet = 1;
    // The requests are copied after the selection has run, so a new derate request changes the
    // limit from the next step on.
    a.dclb1Selected = r.mcduFms.dclbRequest[0];
    a.dclb2Selected = r.mcduFms.dclbRequest[1];
    // Both switches must be in N1 mode before an EPR-rated type publishes N1.
    const bool n1Mode = r.panels.n1ModeSwitch[0] && r.panels.n1ModeSwitch[1];
    if (IsEprRated() && !n1Mode) {
        // Only the published values are clamped; the getters return the raw ones. A rating left at
        // zero is therefore published as 1.2.
        a.thrustLimitCurrent = Clamp(1.2, LimitEpr, 1.9);
        a.thrustLimitMax = Clamp(1.2, MaxEpr, 1.9);
    } else {
        a.thrustLimitCurrent = Clamp(70.0, LimitN1, 104.0);
        a.thrustLimitMax = Clamp(70.0, MaxN1, 104.0);
    }
}
