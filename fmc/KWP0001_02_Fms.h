#pragma once
// The FMS system unit: the link between the dual FMC and the rest of the aircraft. Each half-rate
// step it fills the FMS output area from the data buses, manages the trim-tank centre of gravity,
// tunes the navigation receivers (manually from the FMC, else automatically from the navaid
// database), chooses its supply and puts the FMS course and deviation on data bus 2.
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_ErrorReport.h"
#include "core/SteppedModel.h"
#include "navdata/CNavAidManager.h"
#include "navdata/WayPointManager.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

#include <cstdint>
#include <memory>

struct GenericSimSharedMemory;

class KWP0001_02_Fms : public KW_ErrorReport, public SteppedModel
{
public:
    static constexpr int kLri = 13;
    static constexpr int kMessageSlot = 27;
    static constexpr int kHoldSteps = 20;
    static constexpr int kStepCount = 10;

    explicit KWP0001_02_Fms(GenericSimSharedMemory* record);
    ~KWP0001_02_Fms();

    KWP0001_02_Fms(const KWP0001_02_Fms&) = delete;
    KWP0001_02_Fms& operator=(const KWP0001_02_Fms&) = delete;

    static void RegisterVersion();
    const char* GetStepName() const override { return "KWP0001_02_Fms::Update"; }
    void Update(double dt) override;

    // Output area.
    void FillOutputArea();
    void ReadIrs(int irs);
    void SetEnginesNotRunning();

    // Radio management.
    void ManageRadios();
    void AutoTune(int counter);
    void ResetRadioSearch();

    void SetUpArincBus();
    void OutputOnBus(int supply);
    void ClearOutputs();

    // The averaged IRS position the radio search is centred on.
    double GetAveragedLatitude() const { return m_latitude; }
    double GetAveragedLongitude() const { return m_longitude; }
    int GetStepCounter() const { return m_stepCounter; }
    int GetSelection(int side) const { return side == 0 || side == 1 ? m_selection[side] : -1; }

private:
    struct SearchResult
    {
        bool isVor;
        std::int32_t index;
    };

    void ManageCg();
    void ManageDescentFlag();
    void OutputCourse();
    void CopyToAutoflight();
    void SelectSupply();
    void ClearLatches();
    void SetSearchBoxes();
    void SearchBox(int box, bool vor);
    bool ReadSlot(KWP0001_02_ArincBus& bus, int signal, int slot, int lri, double& value);
    float ReadAveraged(KWP0001_02_ArincBus& bus, int signal);
    void ReadWind();

    GenericSimSharedMemory* m_record;
    CNavAidManager m_navAids;
    KWP0001_02_ElectricalInterface m_supplies[3];
    WayPointManager m_wayPoints;
    bool m_initialising = false;

    std::uint8_t m_fms1Powered = 0;
    std::uint8_t m_fms2Powered = 0;

    double m_standardAltitude = 0.0;
    double m_altitudeRate = 0.0;
    double m_cg = 0.0;
    double m_grossWeight = 0.0;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    double m_latitudeSum = 0.0;
    double m_longitudeSum = 0.0;
    int m_latitudeCount = 0;
    int m_longitudeCount = 0;
    double m_yawRate = 0.0;

    std::uint8_t m_climbedThroughFl225 = 0;
    std::uint8_t m_passedFl250 = 0;
    std::uint8_t m_descendingBelowFl245 = 0;
    std::uint8_t m_cgTooFarAft = 0;
    std::uint8_t m_forwardRequest = 0;
    std::uint8_t m_aftRequest = 0;
    std::uint8_t m_descentLatch = 0;

    int m_stepCounter = 0;
    int m_searchState = 0;
    double m_limits[8] = {};
    NavAidBox m_boxes[4] = {};
    SearchResult m_results[2] = {};
    std::int32_t m_selection[2] = {-1, -1};
    int m_holdCounter[2] = {};

    std::unique_ptr<KWP0001_02_ArincBus> m_bus3;
    std::unique_ptr<KWP0001_02_ArincBus> m_bus1;
    std::unique_ptr<KWP0001_02_ArincBus> m_bus2;
    std::unique_ptr<KWP0001_02_InitMessage> m_message;
};
