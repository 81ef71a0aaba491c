/*
 * Builds one constant pair of tables at the first request and hands out a reference to it from
 * then on. Build starts from zeroed memory, marks each signal as not in use, lets the definition
 * groups write type and name by signal number, then copies the member lists into bus rows 1 to 4.
 * Nothing compares the definitions with the member lists, so a new signal needs an entry in both
 * to have a type and belong to a bus.
 */
#include "core/KWP0001_02_ArincBusTables.h"

#include "core/BusSignals.h"
#include "core/TextFunctions.h"

#include <cstddef>

namespace {

using namespace bussignal;

struct SignalDefinition
{
    // Used unchecked as the index into signals, so it must lie in 0 to 126.
    int id;
    int type;
    const char* name;
};

// The same numbers as kTypeDouble to kTypeNotInUse in KWP0001_02_ArincBus, repeated because that
// header is not included here; a change on one side has to be made on the other.
constexpr int kDouble = 1;
constexpr int kInteger = 2;
constexpr int kDiscrete = 3;
constexpr int kNotInUse = 4;

// Groups in the order they are applied; a later group overwrites an earlier one.
constexpr SignalDefinition kInertialReference[] = {
    {kVertAccel, kDouble, "VERT_ACCEL_SIGNAL"}, {kLatitude, kDouble, "Latitude"},
    {kLongitude, kDouble, "Longitude"},         {kYaw, kDouble, "YAW_SIGNAL"},
    {kPitch, kDouble, "PITCH_SIGNAL"},          {kRoll, kDouble, "ROLL_SIGNAL"},
    {kGroundSpeed, kDouble, "Ground Speed"},    {kPitchRate, kDouble, "PITCH_RATE_SIGNAL"},
    {kRollRate, kDouble, "ROLL_RATE_SIGNAL"},   {kYawRate, kDouble, "YAW_RATE_SIGNAL"},
    {kLongAccel, kDouble, "LONG_ACCEL_SIGNAL"}, {kLatAccel, kDouble, "LAT_ACCEL_SIGNAL"},
    {kTrack, kDouble, "TRACK_SIGNAL"},          {kIruDiscrete271, kDiscrete, "IRU_DESCRETE_271"},
};
// The two flap names here do not last: kHighLift is applied later and replaces both, so kFlapLeft
// ends as "Flap L".
constexpr SignalDefinition kFlightControls[] = {
    {kElevatorSurface, kDouble, "ELEVATOR_SURFACE_SIGNAL"},
    {kAileronSurface, kDouble, "AILERON_SURFACE_SIGNAL"},
    {kRudderSurface, kDouble, "RUDDER_SURFACE_SIGNAL"},
    {kStabPosition, kDouble, "STAB_POSITION_SIGNAL"},
    {kApPitchSync, kDouble, "AP Pitch Sync"},
    {kApRollSync, kDouble, "AP Roll Sync"},
    {kFccDiscrete270, kDiscrete, "FCC_DESCRETE_270"},
    {kFlapLeft, kDouble, "FLAP_LEFT_POSITION_SIGNAL"},
    {kFlapRight, kDouble, "FLAP_RIGHT_POSITION_SIGNAL"},
};
constexpr SignalDefinition kAirData[] = {
    {kAdc270Valid, kDiscrete, "ADC_270_VALID"},
    {kAltitude, kDouble, "ALTITUDE_SIGNAL"},
    {kAltitudeStd, kDouble, "ALTITUDE_STD_SIGNAL"},
    {kBaroSet, kDouble, "BARO_SET_SIGNAL"},
    {kMach, kDouble, "MACH_SIGNAL"},
    {kVcas, kDouble, "VCAS_SIGNAL"},
    {kTat, kDouble, "TAT_SIGNAL"},
    {kOat, kDouble, "OAT_SIGNAL"},
    {kAltRate, kDouble, "ALT_RATE_SIGNAL"},
    {kVtas, kDouble, "VTAS_SIGNAL"},
};
// kFmu270 appears again in kLandingGearAndFuel, which leaves its type discrete but changes the
// name from "FMU_270_DISCRETE" to "FMU 270".
constexpr SignalDefinition kFuelQuantity[] = {
    {kTotalFuelQuantity, kDouble, "TOTAL_FUEL_QUANTITY"},
    {kQtyOutL, kDouble, "Qty Out L"},
    {kQtyMidL, kDouble, "Qty Mid L"},
    {kQtyInnerL, kDouble, "Qty Inner L"},
    {kQtyCentre, kDouble, "Qty center"},
    {kQtyTail, kDouble, "Qty Tail"},
    {kQtyOutR, kDouble, "Qty Out R"},
    {kQtyMidR, kDouble, "Qty Mid R"},
    {kQtyInnerR, kDouble, "Qty Inner R"},
    {kFmu270, kDiscrete, "FMU_270_DISCRETE"},
};
constexpr SignalDefinition kRadioAltimeter[] = {
    {kRadioAltitude, kDouble, "Radio Altitude"},
};
constexpr SignalDefinition kEngines[] = {
    {kN1, kDouble, "N1 %"},
    {kN2, kDouble, "N2 %"},
    {kEgt, kDouble, "EGT"},
    {kFuelFlow, kDouble, "Fuel Flow"},
    {kFuelUsed, kDouble, "Fuel Used kg"},
    {kVibN1, kDouble, "Vib N1"},
    {kVibN2, kDouble, "Vib N2"},
    {kOilTemperature, kDouble, "Oil Temperature C"},
    {kOilPressure, kDouble, "Oil Pressure Pa"},
    {kOilQuantity, kDouble, "Oil Qty Ltrs"},
    {kN1Predict, kDouble, "N1 Predict"},
};
// Has to stay after kFlightControls in Build for these shorter flap names to win. kFlapSetting is
// the only signal the groups define as an integer.
constexpr SignalDefinition kHighLift[] = {
    {kFlapLeft, kDouble, "Flap L"},
    {kFlapRight, kDouble, "Flap R"},
    {kSlatLeft, kDouble, "Slat L"},
    {kSlatRight, kDouble, "Slat R"},
    {kFlapSetting, kInteger, "FLAP_SETTING_SIGNAL"},
};
constexpr SignalDefinition kLandingGearAndFuel[] = {
    {kLgDiscrete272, kDiscrete, "LG_DESCRETE_272"},
    {kFmu270, kDiscrete, "FMU 270"},
    {kFmu271, kDiscrete, "FMU 271"},
    {kFmu272, kDiscrete, "FMU 272"},
    {kWeight, kDouble, "Wieght"},
    {kCg, kDouble, "Cg"},
};
constexpr SignalDefinition kFlightManagement[] = {
    {kFmsTargetAltitude, kDouble, "FMS_TGT_ALT"},
    {kFmsTargetSpeed, kDouble, "FMS_TGT_SPD"},
    {kFmsTargetHeading, kDouble, "FMS_TGT_HDG"},
    {kFmsTargetVs, kDouble, "FMS_TGT_VS"},
    {kFmsCourse, kDouble, "FMS::CRS"},
    {kFmsDeviation, kDouble, "FMS::DEV"},
    {kFmc270Discrete, kDiscrete, "FMC_270_DISCRETE"},
};

// Member signals of bus rows 1 to 4 (row 0 has none); unfilled entries stay 0. Signal 50 is
// a member of bus 1 that no unit sources.
constexpr int kBus1[] = {kPitch,          kRoll,     kYaw,         kPitchRate,
                         kRollRate,       kYawRate,  kLongAccel,   kLatAccel,
                         kIruDiscrete271, kAltitude, kAltitudeStd, kBaroSet,
                         kMach,           kVcas,     kTat,         kOat,
                         kMach,           50,        kAltRate,     kRadioAltitude,
                         kGroundSpeed,    kVtas,     kLatitude,    kLongitude,
                         kVerticalSpeed,  kTrack,    kVertAccel,   kFlightPathAngle,
                         kAngleOfAttack,  kSideslip};
// Six members, so entries 6 to 126 of row 2 stay 0. No length is stored, and 0 is also a legal
// signal number, so the filler alone does not mark the end.
constexpr int kBus2[] = {kFmsCourse,        kFmsDeviation, kFmsTargetAltitude,
                         kFmsTargetHeading, kFmsTargetVs,  kFmc270Discrete};
constexpr int kBus3[] = {kTotalFuelQuantity,
                         kFmu270,
                         kN1,
                         kN2,
                         kFuelFlow,
                         kEgt,
                         kFlapLeft,
                         kFlapRight,
                         kSlatLeft,
                         kSlatRight,
                         kClockTime,
                         kFlapSetting,
                         kLgDiscrete272,
                         kFuelUsed,
                         kVibN1,
                         kVibN2,
                         kOilTemperature,
                         kOilPressure,
                         kOilQuantity,
                         kQtyOutL,
                         kQtyMidL,
                         kQtyOutL,
                         kQtyOutL,
                         kQtyInnerL,
                         kQtyCentre,
                         kQtyTail,
                         kQtyOutR,
                         kQtyMidR,
                         kQtyInnerR,
                         kFmu271,
                         kFmu272,
                         kWeight,
                         kCg,
                         kN1Predict,
                         kEprPredict,
                         kEpr,
                         kN3,
                         kVibN3};
// The flap signals are on bus 3 as well. Type and name are held once per signal, not per bus, so
// both buses share "Flap L" and "Flap R".
constexpr int kBus4[] = {kElevatorSurface, kAileronSurface, kRudderSurface, kStabPosition, kFlapLeft,
                         kFlapRight,       kFccDiscrete270, kApPitchSync,   kApRollSync};

template <std::size_t N> void Apply(ArincBusTables& tables, const SignalDefinition (&group)[N])
{
    for (const SignalDefinition& d : group) {
        tables.signals[d.id].type = d.type;
        // The field has 40 bytes, so a name keeps at most 39 characters before its NUL.
        BoundedCopy(tables.signals[d.id].name, d.name, sizeof(tables.signals[d.id].name));
    }
}

template <std::size_t N> void FillRow(ArincBusTables& tables, int row, const int (&members)[N])
{
    // A row has 127 entries; a longer list stops the build here instead of writing past the end of
    // its row.
    static_assert(N <= 127);
    for (std::size_t i = 0; i < N; ++i) {
        tables.members[row][i] = members[i];
    }
}

ArincBusTables Build()
{
    // The empty braces zero the whole struct, which gives row 0 and the tail of each other row
    // their zeros; FillRow writes only the listed members.
    ArincBusTables tables{};
    // Zero is none of the four type codes, so signals that no group names need kNotInUse set
    // explicitly. This has to come before the groups, or it would erase their entries.
    for (ArincSignalEntry& entry : tables.signals) {
        entry.type = kNotInUse;
        entry.name[0] = '\0';
    }
    Apply(tables, kInertialReference);
    Apply(tables, kFlightControls);
    Apply(tables, kAirData);
    Apply(tables, kFuelQuantity);
    Apply(tables, kRadioAltimeter);
    Apply(tables, kEngines);
    Apply(tables, kHighLift);
    Apply(tables, kLandingGearAndFuel);
    Apply(tables, kFlightManagement);

    FillRow(tables, 1, kBus1);
    FillRow(tables, 2, kBus2);
    FillRow(tables, 3, kBus3);
    FillRow(tables, 4, kBus4);
    return tables;
}

} // namespace

const ArincBusTables& GetArincBusTables()
{
    // A function-local static is initialised once even if several threads make the first call
    // together. Callers get a const reference to it, so the tables are not copied and cannot be
    // changed through it.
    static const ArincBusTables tables = Build();
    return tables;
}
