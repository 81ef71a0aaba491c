#pragma once
// The primary flight display logic of one side: reads attitude, heading, air data and radio
// altitude from the buses (from the IRS and ADC the side's selectors choose), the FCU and
// autoflight outputs, the ILS receiver, the high-lift and the side-stick, and writes the side's
// PFD output block. Speeds are written in m/s, angles in degrees.
#include "core/CAtmosphere.h"
#include "core/EngineeringFilter.h"
#include "core/RecordInputs.h"
#include "core/Units.h"

#include <cstdint>

struct GenericSimSharedMemory;
struct PfdOutputBlock;
class KWP0001_02_ArincBus;
class Table;

// The S and F speed tables (kt by gross weight in kg) of one aircraft family, which the PFD marks
// while the flaps retract; the performance model that owns them outlives the PFD.
struct PfdSpeedTables
{
    Table* sSpeed = nullptr;
    Table* fSpeed = nullptr;
};

// One source slot as the PFD reads it.
struct PfdSlot
{
    std::uint8_t valid;
    double value;
};

// One slot of bus 1 from the selected IRS (attitude and heading signals 13, 15, 19, 20, 21, 22, 29)
// or ADC (air data signals 40, 42, 43, 44, 47); any other signal reads invalid.
void ReadSelectedSourceSlot(KWP0001_02_ArincBus* bus1, int signal, int irsSource, int airDataSource,
                            PfdSlot& out);

class DisplaySystemPfd
{
public:
    static constexpr double kVmoA330 = 330.0 * Units::kKnotLegacy;
    static constexpr double kVmoA320 = 350.0 * Units::kKnotLegacy;
    static constexpr double kMmoA330 = 0.86;
    static constexpr double kMmoA320 = 0.82;
    static constexpr double kMachFloor = 0.4;

    DisplaySystemPfd(int side, GenericSimSharedMemory* record);
    ~DisplaySystemPfd();

    DisplaySystemPfd(const DisplaySystemPfd&) = delete;
    DisplaySystemPfd& operator=(const DisplaySystemPfd&) = delete;

    void SetA320();
    // Without tables the S and F marks stay off.
    void SetSpeedTables(const PfdSpeedTables& a330, const PfdSpeedTables& a320);
    void SetSources(int irsSource, int airDataSource);
    void SetShowSelectedHeading(bool flag) { showSelectedHeading = flag; }
    // One slot of bus 1 from the selected IRS (attitude and heading signals) or ADC (air data).
    void ReadSourceSlot(int signal, PfdSlot& out);
    void Update(double dt);
    static void RegisterVersion();

    int GetSide() const { return side; }
    int GetIrsSource() const { return irsSource; }
    int GetAirDataSource() const { return airDataSource; }
    bool IsA320() const { return a320 != 0; }
    double GetVmo() const { return vmo; }
    double GetMmo() const { return mmo; }

private:
    void UpdateFcuTargets(PfdOutputBlock& block);
    void UpdateFlightPath(PfdOutputBlock& block);
    void UpdateAirspeed(PfdOutputBlock& block, double dt);
    void UpdateAttitude(PfdOutputBlock& block);
    void UpdateHeadingAndAltitude(PfdOutputBlock& block);
    void UpdateVerticalSpeed(PfdOutputBlock& block);
    void UpdateRadioAltitude(PfdOutputBlock& block);
    void UpdateSpeedTrend(PfdOutputBlock& block, double dt);
    void UpdateMach(PfdOutputBlock& block);
    void UpdateMaxSpeed(PfdOutputBlock& block);
    double FlapLimitSpeed();
    void UpdateBaro(PfdOutputBlock& block);
    void UpdateFdOrders(PfdOutputBlock& block);
    void UpdateFmgsSpeeds(PfdOutputBlock& block);
    void UpdateIls(PfdOutputBlock& block);
    void UpdateVerticalDeviation(PfdOutputBlock& block);
    void UpdateSideStick(PfdOutputBlock& block);
    void UpdateSlip(PfdOutputBlock& block);
    void UpdateFinalApproach(PfdOutputBlock& block, double dt);
    void UpdateSpeedMarks(PfdOutputBlock& block);
    bool AnEngineRuns() const;
    bool ReadBus3(int signal, double& value);
    double VfeAt(double flap);

    GenericSimSharedMemory* record;
    double radioAltitude = 762.0;
    std::uint8_t a320 = 0;
    std::uint8_t onGround = 0;
    double vmo = kVmoA330;
    double mmo = kMmoA330;
    double machFloor = kMachFloor;
    int side = 0;
    int airDataSource = 0;
    int irsSource = 0;
    double flapPosition = 0.0;
    PfdSlot heading{0, 0.0};
    std::uint8_t showSelectedHeading = 0;
    EngineeringFilter speedTrendFilter;
    EngineeringFilter speedFilter;
    EngineeringFilter verticalDeviationFilter;
    KWP0001_02_ArincBus* bus3 = nullptr;
    KWP0001_02_ArincBus* bus1 = nullptr;
    double lastAltitude = 0.0;
    CAtmosphere atmosphere;
    Table* vfeTableA330 = nullptr;
    Table* vfeTableA320 = nullptr;
    PfdSpeedTables speedTablesA330;
    PfdSpeedTables speedTablesA320;
    RecordInputCheck inputCheck{"DisplaySystemPfd"};
};
