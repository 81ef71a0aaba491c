#pragma once
// One autopilot channel's window on the rest of the simulation. At the start of each powered step it fills
// the channel's data block from the data buses, the record fields the FCU interface and the FMS publish and
// the FCU panel block; it turns knob pushes and pulls into one-step edges, keeps the FCU heading and V/S
// windows in step with the flight and says whether the channel is powered. At the end of the step it writes
// the channel's FMA cells, the altitude-alert flag and the FCU window requests, and it writes and reads the
// FCU targets of a scenario.
#include "autoflight/CApBase.h"
#include "core/EngineeringFilter.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KW_Remember.h"
#include "core/Units.h"

#include <cstdint>
#include <memory>
#include <string>

struct FcuInputBlock;
struct FcuLampBlock;
struct FmaBlock;
class Ini_File_Reader;
class SettingsFileClass;

// The [FCU_DATA] section of a scenario as read and checked, before anything is requested.
struct FcuScenario
{
    float speed = 0.0f; // kt
    float mach = 0.0f;
    float altitude = 0.0f;        // hundreds of feet
    float heading = 0.0f;         // degrees
    float verticalSpeed = 0.0f;   // ft/min
    float flightPathAngle = 0.0f; // degrees
    bool trkFpa = false;
};

class CApInterface : public CApBase
{
public:
    static constexpr double kDefaultMinSpeed = 100.0 * Units::kKnotLegacy; // 100 kt

    // Bus signals.
    // Line units.
    static constexpr int kFirstAirDataLri = 1; // air-data computer of slot 0; slots 1, 2 follow
    static constexpr int kFirstIrsLri = 4;     // own IRS of side 0; side 1 is 5, the third 6
    static constexpr int kThirdIrsLri = 6;
    static constexpr int kFirstFccLri = 7; // flight-control computers 7, 8, 9 in slots 0, 1, 2
    static constexpr int kFmsLri = 13;
    static constexpr int kFirstEngineLri = 54;
    static constexpr int kRadioAltimeterLri = 58;
    static constexpr int kAlphaFloorPosition = 2;

    // Heading and V/S window synchronisation.
    static constexpr int kHeadingPresetSteps = 900;  // 15 s
    static constexpr double kHeadingPresetTime = 45; // s
    static constexpr int kSyncHoldSteps = 20;
    static constexpr int kVsPreselectionSteps = 1200; // 20 s
    static constexpr int kWindowRequestSteps = 10;
    static constexpr int kScenarioRequestSteps = 50;
    static constexpr double kBoxTime = 10.0;     // s, white box after a mode change
    static constexpr double kNoBoxTime = -100.0; // s

    // FMA attribute values.
    static constexpr std::uint16_t kGreenCentred = 0x11;
    static constexpr std::uint16_t kGreenWithValue = 0x8012;
    static constexpr std::uint16_t kCyanCentred = 0x101;
    static constexpr std::uint16_t kCyanUnchanged = 0x102;
    static constexpr std::uint16_t kMagentaCentred = 0x81;
    static constexpr std::uint16_t kMagentaUnchanged = 0x82;
    static constexpr std::uint16_t kWhiteCentred = 0x41;
    static constexpr std::uint16_t kGreen = 0x10;
    static constexpr std::uint16_t kRed = 0x20;
    static constexpr std::uint16_t kAmber = 0x28;
    static constexpr std::uint16_t kWhite = 0x40;
    static constexpr std::uint16_t kWhiteBox = 0x200;
    static constexpr std::uint16_t kAmberBox = 0x400;

    CApInterface();
    ~CApInterface() override;

    void RegisterVersion() override;
    using CApBase::SetUp;

    // Binds the fit: 7..9 A330, 10..13 A320; 5 and 6 unbind the panel blocks; others change nothing.
    void SetAircraftType(int type);
    // Creates the bus views (once) and clears the heading synchronisation.
    void SetUpBuses();
    // The input step, first call of a powered channel step (the step time is already in the block).
    void ReadInputs();
    bool IsPowered(bool electricalPower) const;
    void Reset();

    // The output step, last call of a powered channel step.
    void WriteOutputs();
    // 0 and 2 show side 0's cells, 1 side 1's, 3 the own side's; other codes keep the choice.
    void SetFmaSource(int code);
    void SetManPitchTrimOnly(bool requested) { manPitchTrimOnly = requested; }
    void SetUseManPitchTrim(bool requested) { useManPitchTrim = requested; }

    // FCU window requests; each holds its window for kWindowRequestSteps output steps.
    void SynchroniseSpeedWindow(double mach, double cas);
    void SynchroniseVsWindow(double verticalSpeed);    // m/s
    void SynchroniseFpaWindow(double flightPathAngle); // degrees
    void SynchroniseHeadingValue();
    void RequestAllWindows();

    // An autopilot is engaged and the speed is predicted to leave its range within 10 s.
    bool IsSpeedExcursionPredicted(bool trkFpa) const;

    // The [FCU_DATA] section of a scenario. Restoring reads and checks the section, then
    // requests the windows; a file that cannot be read, a missing section or key, or a value
    // that is not a finite number within its window's range requests nothing.
    bool SaveFcuData(SettingsFileClass* file);
    bool RestoreFcuData(SettingsFileClass* file);
    // Reads and checks the section without requesting anything: false with the refusal,
    // naming the section, in `reason`.
    static bool ReadFcuData(Ini_File_Reader& reader, FcuScenario& fcu, std::string& reason);
    // Requests the windows of a section read by ReadFcuData.
    bool ApplyFcuData(const FcuScenario& fcu);

    // Parts of the steps, public for the channel's debug page and the tests.
    void ReadFcuInputs();
    void SynchroniseHeadingWindow();
    void SynchroniseVerticalWindow();
    bool IsFmsNavRequest() const;
    bool IsAltitudeAhead() const;
    // 0 climb, 1 descent, 2 within 10 m of the FCU altitude.
    int AltitudeTargetDirection() const;
    bool IsDecelerateRequired();
    int GetAirDataSlot() const { return airDataSlot[side]; }

    bool IsA320Fit() const { return a320Fit; }
    bool IsManagedAltitudeSelected() const { return managedAltitudeSelected; }
    FcuInputBlock* GetFcuPanel() const { return fcuPanel; }
    FcuLampBlock* GetFcuWindows() const { return fcuWindows; }
    int GetFmaSourceSide() const { return fmaSourceSide < 0 ? side : fmaSourceSide; }
    double GetVerticalBoxTimer() const { return verticalBoxTimer; }
    double GetLateralBoxTimer() const { return lateralBoxTimer; }
    bool GetFlashBit() const { return flashBit; }

    // The speed limits of the fit, the same for the whole program (the last fit set wins).
    static double GetVmo();
    static double GetMmo();
    // Bounds of the flight-director pitch command, degrees.
    static double GetPitchUpLimit();
    static double GetPitchDownLimit();

private:
    // Inputs.
    void ReadAirData();
    void ReadInertialData();
    void ReadGroundState();
    void ReadRadioAltitude();
    void ReadEngines();
    void ReadFmsData();
    void ReadFlightControlData();
    void ReadSpeedLimits();
    void ReadThrustLevers();
    void ReadIls();
    void ReadMagneticTrack();
    void ReadIrsHealth();
    void ReadSurfaces();
    void UpdateExpedite();
    int ReadAirDataSelector() const;
    bool ReadBusAverage(KWP0001_02_ArincBus* bus, int signal, double& value) const;

    // Outputs.
    void WriteVerticalArmed();
    void WriteVerticalActive();
    void WriteLateralArmed();
    void WriteLateralActive();
    void WriteCommonCell();
    void WriteMessageCell();
    void CountDownWindowRequests();
    void WriteCell(int index, const char* text, std::uint16_t attribute);
    void WriteWideCell(int index, const char* text, int textSize, std::uint16_t attribute);
    void SetHeadingDot(bool on);
    FmaBlock* OwnFma() const;
    FmaBlock* SourceFma() const;
    bool IsConstraintAltitude() const;
    const char* AltText() const;
    const char* AltCaptureText() const;
    void StartWindowRequest();
    void ClearWindowRequests();

    FcuInputBlock* fcuPanel = nullptr;
    FcuLampBlock* fcuWindows = nullptr;
    bool airDataSwitchBound = false;
    const std::uint8_t* trueReference = nullptr;
    bool a320Fit = false;

    std::unique_ptr<KWP0001_02_ArincBus> bus1;
    std::unique_ptr<KWP0001_02_ArincBus> bus3;
    std::unique_ptr<KWP0001_02_ArincBus> bus4;
    std::unique_ptr<KWP0001_02_ArincBus> bus2;

    int airDataSlot[2] = {0, 1};
    bool managedAltitudeSelected = false;

    KW_Remember vsPushDetector;
    KW_Remember vsPullDetector;
    KW_Remember altPullDetector;
    KW_Remember altPushDetector;
    KW_Remember hdgPushDetector;
    KW_Remember hdgPullDetector;
    KW_Remember spdPullDetector;
    KW_Remember speedResyncDetector;
    KW_Remember ownIrsHeadingDetector;
    KW_Remember fmsRequestDetector;
    KW_Remember expediteDetector;

    // Heading window.
    double lastHeadingTarget = 0.0;
    bool lastNavEngaged = false;
    bool lastTrkFpa = false;
    bool lastHdgOrTrackEngaged = false;
    int lastRollMode = 0;
    int syncHoldCount = -1;
    bool suppressionLatch = false;
    double presetTimer = 0.0;

    // V/S window.
    double lastVerticalTarget = 0.0;
    int preselectionCount = 0;

    double timeOnGround = 0.0;
    double timeInAir = 0.0;
    EngineeringFilter speedTrendFilter;
    int expediteAge = 0;

    // Outputs.
    int fmaSourceSide = -1; // -1: the own side
    double verticalBoxTimer = 0.0;
    double lateralBoxTimer = 0.0;
    int flashCounter = 0;
    bool flashBit = false;
    bool manPitchTrimOnly = false;
    bool useManPitchTrim = false;
    double manPitchTrimOnlyTimer = 0.0;
    double useManPitchTrimTimer = 0.0;
    double decelerateAltitude = 0.0;
    double decelerateCas = 0.0;
    bool decelerateArmed = false;
    bool decelerateLatched = false;
    char verticalText[12] = {};
};
