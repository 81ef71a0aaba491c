#pragma once
// The autothrust (A/THR). Every second model step it fills its data block from the record and the
// data buses, runs the engagement state machine and the mode logic, runs the law of the mode to a
// thrust-lever rate and publishes the command, the engagement flags, the lever detents and the
// A/THR column of both FMAs. The thrust-lever box integrates the command while the A/THR is
// engaged. While the data screen selects it, every step also writes the A/THR debug page.
#include "autoflight/autothrust/AtsDataBlock.h"
#include "autoflight/autothrust/CAtBase.h"
#include "autoflight/autothrust/CAtEngagement.h"
#include "autoflight/autothrust/CAtInterface.h"
#include "autoflight/autothrust/CAtMode.h"
#include "autoflight/autothrust/CAtN1.h"
#include "autoflight/autothrust/CAtSpd.h"
#include "core/InopSystem.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/SteppedModel.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

struct GenericSimSharedMemory;

class CAts : public SteppedModel
{
public:
    static constexpr int kElectricalLoad = 61;
    static constexpr int kMessageSlot = 28;
    static constexpr int kInopId = 6384411;
    static constexpr int kDefaultAircraftType = 8;
    static constexpr double kModeBoxTime = 10.0; // s
    static constexpr int kDebugPage = 28;        // the A/THR page of the data-screen page area
    static constexpr int kDebugLastSubPage = 10; // sub-pages 0..10

    explicit CAts(GenericSimSharedMemory* record);
    ~CAts();

    CAts(const CAts&) = delete;
    CAts& operator=(const CAts&) = delete;

    const char* GetStepName() const override { return "CAts::Update"; }
    void Update(double dt) override;
    void SetAircraftType(int type);
    // The main dialog's message area: a 500-character text, then the new-message byte.
    void SetMessageSink(char* area);
    bool IsPowered();
    int GetLeverDetent1() const { return m_data.leverDetent[0]; }
    int GetMode() const { return m_data.mode; }
    void RegisterVersion();

    const AtsDataBlock& GetData() const { return m_data; }
    const CAtSpd& GetSpeedLaw() const { return m_speedLaw; }
    const CAtInterface& GetInterface() const { return m_interface; }

    // The detent's eight-character name of the start-up message slot, or null outside 0..5.
    static const char* DetentName(int detent);
    // Lines 1 to 3 of the A/THR debug page: the mode, lever 1's detent and the disconnection
    // cause, each cut to the line's 23 characters.
    static void WriteStatusLines(char (&lines)[20][24], int mode, int detent, int cause);

private:
    void SetEngineGains();
    // The A/THR page of the data-screen page area, written only while it is selected.
    void WriteDebugPage();
    void WriteSpeedLawLines();
    void UpdateInopEntry();
    void Unpowered();
    void RunLaw();
    void ReportDetentChange();

    GenericSimSharedMemory* m_record;
    AtsDataBlock m_data;
    CAtInterface m_interface;
    CAtEngagement m_engagement;
    CAtMode m_modeLogic;
    CAtSpd m_speedLaw;
    CAtN1 m_thrustLaw;
    CAtBase m_messageCarrier;
    InopSystem m_inop;
    int m_appliedEngineType = 0;
    bool m_engineTypeApplied = false;
    KWP0001_02_ElectricalInterface m_power;
    KWP0001_02_InitMessage m_message;
    KW_Remember m_detentMemory;
    KW_Remember m_modeMemory;
};
