#include "core/KWP0001_02_ArincBusTables.h"

#include "core/TextFunctions.h"

#include <cstddef>

namespace {

struct SignalDefinition
{
    int id;
    int type;
    const char* name;
};

constexpr int kDouble = 1;
constexpr int kInteger = 2;
constexpr int kDiscrete = 3;
constexpr int kNotInUse = 4;

// Groups in the order they are applied; a later group overwrites an earlier one.
constexpr SignalDefinition kInertialReference[] = {
    {16, kDouble, "VERT_ACCEL_SIGNAL"}, {17, kDouble, "Latitude"},
    {18, kDouble, "Longitude"},         {20, kDouble, "YAW_SIGNAL"},
    {21, kDouble, "PITCH_SIGNAL"},      {22, kDouble, "ROLL_SIGNAL"},
    {23, kDouble, "Ground Speed"},      {24, kDouble, "PITCH_RATE_SIGNAL"},
    {25, kDouble, "ROLL_RATE_SIGNAL"},  {26, kDouble, "YAW_RATE_SIGNAL"},
    {27, kDouble, "LONG_ACCEL_SIGNAL"}, {28, kDouble, "LAT_ACCEL_SIGNAL"},
    {29, kDouble, "TRACK_SIGNAL"},      {30, kDiscrete, "IRU_DESCRETE_271"},
};
constexpr SignalDefinition kFlightControls[] = {
    {31, kDouble, "ELEVATOR_SURFACE_SIGNAL"},
    {32, kDouble, "AILERON_SURFACE_SIGNAL"},
    {33, kDouble, "RUDDER_SURFACE_SIGNAL"},
    {34, kDouble, "STAB_POSITION_SIGNAL"},
    {35, kDouble, "AP Pitch Sync"},
    {36, kDouble, "AP Roll Sync"},
    {38, kDiscrete, "FCC_DESCRETE_270"},
    {51, kDouble, "FLAP_LEFT_POSITION_SIGNAL"},
    {52, kDouble, "FLAP_RIGHT_POSITION_SIGNAL"},
};
constexpr SignalDefinition kAirData[] = {
    {0, kDiscrete, "ADC_270_VALID"},  {40, kDouble, "ALTITUDE_SIGNAL"}, {41, kDouble, "ALTITUDE_STD_SIGNAL"},
    {42, kDouble, "BARO_SET_SIGNAL"}, {43, kDouble, "MACH_SIGNAL"},     {44, kDouble, "VCAS_SIGNAL"},
    {45, kDouble, "TAT_SIGNAL"},      {46, kDouble, "OAT_SIGNAL"},      {47, kDouble, "ALT_RATE_SIGNAL"},
    {48, kDouble, "VTAS_SIGNAL"},
};
constexpr SignalDefinition kFuelQuantity[] = {
    {91, kDouble, "TOTAL_FUEL_QUANTITY"}, {92, kDouble, "Qty Out L"},  {93, kDouble, "Qty Mid L"},
    {94, kDouble, "Qty Inner L"},         {95, kDouble, "Qty center"}, {97, kDouble, "Qty Tail"},
    {98, kDouble, "Qty Out R"},           {99, kDouble, "Qty Mid R"},  {100, kDouble, "Qty Inner R"},
    {101, kDiscrete, "FMU_270_DISCRETE"},
};
constexpr SignalDefinition kRadioAltitude[] = {
    {116, kDouble, "Radio Altitude"},
};
constexpr SignalDefinition kEngines[] = {
    {60, kDouble, "N1 %"},
    {61, kDouble, "N2 %"},
    {62, kDouble, "EGT"},
    {63, kDouble, "Fuel Flow"},
    {64, kDouble, "Fuel Used kg"},
    {65, kDouble, "Vib N1"},
    {66, kDouble, "Vib N2"},
    {67, kDouble, "Oil Temperature C"},
    {68, kDouble, "Oil Pressure Pa"},
    {69, kDouble, "Oil Qty Ltrs"},
    {70, kDouble, "N1 Predict"},
};
constexpr SignalDefinition kHighLift[] = {
    {51, kDouble, "Flap L"},
    {52, kDouble, "Flap R"},
    {53, kDouble, "Slat L"},
    {54, kDouble, "Slat R"},
    {55, kInteger, "FLAP_SETTING_SIGNAL"},
};
constexpr SignalDefinition kLandingGearAndFuel[] = {
    {56, kDiscrete, "LG_DESCRETE_272"}, {101, kDiscrete, "FMU 270"}, {102, kDiscrete, "FMU 271"},
    {103, kDiscrete, "FMU 272"},        {119, kDouble, "Wieght"},    {120, kDouble, "Cg"},
};
constexpr SignalDefinition kFlightManagement[] = {
    {76, kDouble, "FMS_TGT_ALT"},        {77, kDouble, "FMS_TGT_SPD"}, {78, kDouble, "FMS_TGT_HDG"},
    {79, kDouble, "FMS_TGT_VS"},         {80, kDouble, "FMS::CRS"},    {81, kDouble, "FMS::DEV"},
    {87, kDiscrete, "FMC_270_DISCRETE"},
};

// Member signals of bus rows 1 to 4 (row 0 has none); unfilled entries stay 0.
constexpr int kBus1[] = {21, 22, 20, 24, 25,  26, 27, 28, 30, 40, 41, 42, 43, 44, 45,
                         46, 43, 50, 47, 116, 23, 48, 17, 18, 19, 29, 16, 15, 14, 13};
constexpr int kBus2[] = {80, 81, 76, 78, 79, 87};
constexpr int kBus3[] = {91, 101, 60, 61, 63, 62, 51, 52, 53, 54,  118, 55,  56,  64,  65, 66, 67, 68, 69,
                         92, 93,  92, 92, 94, 95, 97, 98, 99, 100, 102, 103, 119, 120, 70, 71, 72, 73, 74};
constexpr int kBus4[] = {31, 32, 33, 34, 51, 52, 38, 35, 36};

template <std::size_t N> void Apply(ArincBusTables& tables, const SignalDefinition (&group)[N])
{
    for (const SignalDefinition& d : group) {
        tables.signals[d.id].type = d.type;
        BoundedCopy(tables.signals[d.id].name, d.name, sizeof(tables.signals[d.id].name));
    }
}

template <std::size_t N> void FillRow(ArincBusTables& tables, int row, const int (&members)[N])
{
    static_assert(N <= 127);
    for (std::size_t i = 0; i < N; ++i) {
        tables.members[row][i] = members[i];
    }
}

ArincBusTables Build()
{
    ArincBusTables tables{};
    for (ArincSignalEntry& entry : tables.signals) {
        entry.type = kNotInUse;
        entry.name[0] = '\0';
    }
    Apply(tables, kInertialReference);
    Apply(tables, kFlightControls);
    Apply(tables, kAirData);
    Apply(tables, kFuelQuantity);
    Apply(tables, kRadioAltitude);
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
    static const ArincBusTables tables = Build();
    return tables;
}
