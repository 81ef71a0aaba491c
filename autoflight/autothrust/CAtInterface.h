#pragma once
// The autothrust's window on the simulation: at the start of every powered step it fills the
// inputs of the data block from the data buses and the shared record; at the end it publishes the
// engagement flags, the lever detents and the limited lever-rate command, and writes the A/THR
// column, the "A/THR" engagement cell, the thrust messages and the speed-selection line of both
// FMA blocks. It also holds the A/THR data of the aircraft fit.
#include "autoflight/autothrust/CAtBase.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KW_Remember.h"
#include "core/RecordInputs.h"
#include "core/Units.h"
#include "core/record/FmaBlock.h"

#include <optional>

struct FcuInputBlock;

class CAtInterface : public CAtBase
{
public:
    static constexpr int kHistoryLength = 4; // A/THR steps the pushbutton must be released before a press

    // Bus 1 sources and signals.
    static constexpr int kAirDataLris[3] = {1, 2, 3};
    // Bus 3: N1 of engine 1 from LRI 54 in slot 0, of engine 2 from LRI 55 in slot 1.
    static constexpr int kEngineLris[2] = {54, 55};
    // Bus 4: the alpha-floor bit of the three flight-control computers (LRI 7 + k in slot k).
    static constexpr int kAlphaFloorPosition = 2;
    static constexpr int kFirstFccLri = 7;

    // The autothrust's FMA cells: its column and row 2 of the engagement column.
    static constexpr int kEngagementRow = 2;
    static constexpr int kRows = 3;
    static constexpr int kCellTextSize = 14;
    static constexpr int kSelectionLineSize = 28;

    static constexpr double kDefaultMinSpeed = 100.0 * Units::kKnotLegacy; // m/s, 100 kt

    CAtInterface();

    void RegisterVersion() override;

    void SetAircraftType(int type);
    // Builds the bus views and clears the inputs of the block and the off-warning timer.
    void SetUpBuses();
    void ReadInputs();
    void WriteOutputs();
    // The unpowered A/THR shows off and stops the levers: flags and rate 0, its FMA cells blank.
    void WriteUnpoweredOutputs();
    bool IsA320Powered();
    bool IsA320Fit() const { return m_a320Fit; }

    // Detent code of a lever position.
    static int ComputeDetent(double position);

    double GetVmo() const { return m_vmo; }
    double GetMmo() const { return m_mmo; }
    double GetLeverRateLimit() const { return m_leverRateLimit; }
    double GetOffWarningTimer() const { return m_offWarningTimer; }
    const FmaCell& GetCell(int row) const { return m_cells[row]; }

private:
    // Inputs.
    void ReadFcuInputs();
    void ReadAirData();
    void ReadAccelerationAndPitch();
    void ReadGroundState();
    void ReadThrustLevers();
    void ReadRadioAltitude();
    void ReadEngines();
    void ReadApThrustRequests();
    void ReadAlphaFloor();
    void ReadSpeedLimits();
    void ReadFlexTemperature();
    bool ReadBus1(int signal, double& value);

    // Outputs.
    void WriteEngagementFlags();
    void WriteFma();
    void WriteModeCell();
    void WriteManualThrustCells();
    void WriteEngagementCell();
    void WriteThrustMessages();
    bool ThrLckMessage();
    bool LvrAsymMessage();
    bool LvrMctMessage();
    bool LvrClbMessage();
    bool SpeedSelectionMessage();
    void WriteLeverRateCommand();
    void WriteAltitude();
    void WriteDetents();
    void UpdateOffWarning();
    void UpdateTakeOffHold();
    void WriteThrustLockFlag();
    void SetCell(int row, const char* text, int attribute);
    void PutAthrCell(int row);
    void PutEngagementCell(const char* text, int attribute);

    FcuInputBlock* m_fcuBlock = nullptr;
    double m_vmo = 0.0;
    double m_mmo = 0.0;
    double m_leverRateLimit = 0.0;
    bool m_a320Fit = false;
    bool m_a320FirstSource = false;
    bool m_a320SecondSource = false;
    bool m_a320Powered = false;
    std::optional<KWP0001_02_ArincBus> m_bus1;
    std::optional<KWP0001_02_ArincBus> m_bus3;
    std::optional<KWP0001_02_ArincBus> m_bus4;
    KW_Remember m_pushbutton;
    KW_Remember m_disconnectSwitch;
    bool m_pushbuttonHistory[kHistoryLength] = {};
    bool m_wasOn = false;
    FmaCell m_cells[kRows] = {};
    RecordInputCheck m_inputCheck{"CAtInterface"};
    bool m_lvrClbArmed = false;
    bool m_lvrClbShown = false;
    double m_offWarningTimer = 0.0;
};
