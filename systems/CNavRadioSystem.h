#pragma once
// The aircraft's navigation receivers: a VOR, an ADF and an ILS receiver on each side, tuned
// from the FMS radio management's database indices (or an ILS by frequency near an airport).
// Each quarter-rate step feeds them the aircraft position, routes the VOR or ADF receivers to
// the ND bearing needles by the EFIS switches and writes the radio output area of the record.
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/SteppedModel.h"
#include "navdata/CAirportManager.h"
#include "systems/DataDisplay.h"
#include "systems/KWP0001_02_ElectricalInterface.h"
#include "systems/blocks/NavRadio.h"

struct GenericSimSharedMemory;
struct EfisControlBlock;

class CNavRadioSystem : public SteppedModel
{
public:
    static constexpr int kMessageSlot = 30;
    static constexpr int kPageId = 30;
    static constexpr int kLoad1 = 68;
    static constexpr int kLoad2 = 69;
    static constexpr int kLeftBus = 4;
    static constexpr int kRightBus = 1;
    static constexpr double kAutoTuneRadius = 40000.0; // m
    static constexpr int kMaxAirportRunways = 20;
    // Needle source codes.
    static constexpr int kSourceAdf = 0;
    static constexpr int kSourceVor = 1;
    static constexpr int kSourceIls = 2;
    static constexpr int kSourceOff = 4;

    explicit CNavRadioSystem(GenericSimSharedMemory* record);
    ~CNavRadioSystem() = default;

    CNavRadioSystem(const CNavRadioSystem&) = delete;
    CNavRadioSystem& operator=(const CNavRadioSystem&) = delete;

    const char* GetStepName() const override { return "CNavRadioSystem::Update"; }
    void Update(double dt) override;
    int AutoTuneIls(double frequency, int side);

    const NavRadio& Vor(int side) const { return side == 0 ? m_vorLeft : m_vorRight; }
    const NavRadio& Adf(int side) const { return side == 0 ? m_adfLeft : m_adfRight; }
    const NavRadio& Ils(int side) const { return side == 0 ? m_ilsLeft : m_ilsRight; }
    double GetAirportMagneticVariation() const { return m_airportMagVar; }

private:
    // What the ILS of one side's runway gives the outputs, looked up when its index changes.
    struct IlsRunwayData
    {
        KW_Remember index;
        double magVar = -999.9;
        double latitude = 0.0;
        double longitude = 0.0;
        double elevation = 0.0;
        double course = 0.0;
    };

    void WriteDebugPages();
    void WriteIlsPage(int side);
    void ClearOutputs();
    void Feed(NavRadio& receiver, double dt, bool powered, int index);
    void FeedVor(int side, double dt);
    void FeedAdf(int side, double dt);
    void FeedIls(int side, double dt);
    void SetNeedleSources(int nd);
    void RouteNeedle(int nd, int needle);
    void WriteNeedle(int nd, int needle, const NavRadio& receiver);
    void WriteVorCourse(int side);
    void WriteIls(int side);
    void WriteIlsFloats();
    void LookUpIlsRunway(int side, const NavRadio& receiver);
    NavRadio& VorOf(int side) { return side == 0 ? m_vorLeft : m_vorRight; }
    NavRadio& AdfOf(int side) { return side == 0 ? m_adfLeft : m_adfRight; }
    NavRadio& IlsOf(int side) { return side == 0 ? m_ilsLeft : m_ilsRight; }
    bool IlsPowered(int side) const { return side == 0 ? m_ilsLeftPowered : m_ilsRightPowered; }

    EfisControlBlock* m_efisLeft = nullptr;
    EfisControlBlock* m_efisRight = nullptr;
    bool m_a320Layout = false;
    bool m_vorLeftPowered = false;
    bool m_vorRightPowered = false;
    bool m_ilsLeftPowered = false;
    bool m_ilsRightPowered = false;
    bool m_adfLeftPowered = false;
    bool m_adfRightPowered = false;
    int m_ilsIndex = 0;
    bool m_outputsCleared = false;
    bool m_ilsData = false;
    double m_airportMagVar = -999.9;
    double m_outputElevation = -1.0;
    double m_outputDme = 100000.0;
    double m_fmsIlsCourse = 0.0;
    double m_dbRunwayCourse = 0.0;
    double m_runwayLatitude = 0.0;
    double m_runwayLongitude = 0.0;
    double m_runwayElevation = 0.0;
    double m_runwayCourse = 0.0;
    CAirportManager m_airports;
    IlsRunwayData m_ilsRunway[2];
    KWP0001_02_InitMessage m_message;
    NavRadio m_vorLeft;
    NavRadio m_adfLeft;
    NavRadio m_ilsLeft;
    NavRadio m_vorRight;
    NavRadio m_adfRight;
    NavRadio m_ilsRight;
    GenericSimSharedMemory* m_record;
    KWP0001_02_ElectricalInterface m_load1;
    KWP0001_02_ElectricalInterface m_load2;
    DataDisplay m_page;
};
