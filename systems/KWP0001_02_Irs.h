#pragma once
// The aircraft's inertial reference system: three inertial reference units with their supplies,
// mode selectors, alignment and drift, fed from the flight model every model step and published
// on data bus 1 (one source slot per unit), with the alignment status, panel lamps, electrical
// loads, the IR entry of the inoperative-system list and the IRS debug pages.
#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/SteppedModel.h"
#include "systems/DataDisplay.h"
#include "systems/IRS.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

struct GenericSimSharedMemory;

class KWP0001_02_Irs : public SteppedModel
{
public:
    static constexpr int kUnitCount = 3;
    static constexpr int kMessageSlot = 6;
    static constexpr int kInopId = 1023152;
    static constexpr int kDebugPageId = 6;
    static constexpr int kLastDebugSubPage = 10;
    // Selector positions of the mode selectors.
    static constexpr int kSelectorNav = 0;
    static constexpr int kSelectorAlign = 1;
    static constexpr int kSelectorOff = 7;

    explicit KWP0001_02_Irs(GenericSimSharedMemory* record);
    ~KWP0001_02_Irs() = default;

    KWP0001_02_Irs(const KWP0001_02_Irs&) = delete;
    KWP0001_02_Irs& operator=(const KWP0001_02_Irs&) = delete;

    static void RegisterVersion();
    const char* GetStepName() const override { return "KWP0001_02_Irs::Update"; }
    void Update(double dt) override;
    void SetArincBusOutputs(int side);

    const IRS* GetUnit(int side) const;
    bool IsPositionValid(int side) const;

private:
    void UpdatePowerAndInputs();
    void ReadModeSelectors();
    void FeedUnits();
    void UpdateOutputs();
    void ReportModeChange();
    void UpdateLampTestLamp();
    void UpdateSelfTestLamp();
    void ReadAirData();
    void UpdateAlternateSupply();
    void PublishAlignStatus();
    void WriteDebugPages();
    void UpdateInopList();
    double ToMagnetic(double trueAngle);
    double GetGroundSpeed() const;
    bool Bus2Powered() const;

    IRS_In m_input{};
    bool m_onGround = false;
    bool m_supplied[kUnitCount] = {};
    std::uint8_t m_unitBusPower[kUnitCount] = {};
    InopSystem m_inop;
    double m_timeStep = 0.0;
    bool m_constructing = false;
    int m_reportCounter = 0;
    double m_selfTestLampTimer = 0.0;
    double m_groundSpeed = 0.0;
    double m_offDelayTimer[kUnitCount] = {};
    IRS m_units[kUnitCount];
    int m_lastMode[kUnitCount] = {};
    int m_commandedMode[kUnitCount] = {};
    KWP0001_02_ArincBus m_bus;
    DataDisplay m_page;
    KWP0001_02_ElectricalInterface m_loads[kUnitCount];
    KW_Remember m_reportedMode[kUnitCount];
    bool m_positionValid[kUnitCount] = {};
    double m_longitudeError = 0.0;
    double m_latitudeError = 0.0;
    double m_errorFadeTimer = 0.0;
    KW_Remember m_positionEnteredMemory;
    double m_alpha = 0.0;
    double m_alphaRate = 0.0;
    double m_flightPathAngle = 0.0;
    double m_passThrough = 0.0;
    struct Displayed
    {
        double longitude, latitude, magneticHeading, groundSpeed, magneticTrack;
    } m_displayed[kUnitCount] = {};
    GenericSimSharedMemory* m_record;
    KWP0001_02_InitMessage m_message;
    struct Headings
    {
        double trueHeading, trueTrack, magneticHeading, magneticTrack;
    } m_headings[kUnitCount] = {};
};
