// The trainer's flight gate to gate, through the real main dialog and systems executive on the
// fake clock, in its named phases: the company route initialised on the captain's MCDU, taxi, a
// FLX take-off on the FDs, AP 1 in NAV and the managed climb to the cruise level, the cruise, the
// managed descent from the T/D, the ILS approach with both APs, the autoland, the stop on the
// runway and the engines shut down. The flight tests and the flight benchmark fly it; its fixture
// is the flight tests' own, in an unnamed namespace, so the flight is a header that each compiles.
#pragma once

#include "app/CPhaseOfFlight.h"
#include "app/CRepoDlg.h"
#include "app/tests/TrainerFlightFixture.h"
#include "app/testsupport/FlightPhases.h"
#include "core/MathConstants.h"
#include "core/Units.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

// One flight of the table: the company route as INIT A takes it, the departure and the arrival as
// F-PLN inserts them, and what the flight then meets.
struct CompanyFlight
{
    const char* name; // the test's name
    const char* origin;
    const char* destination;
    const char* routeName;
    bool cityPairSelection; // FROM/TO and the route selection, else the route's name at CO RTE
    const char* costIndex;  // nullptr: the route's own
    int cruiseLevel;        // FL
    double fuel;            // kg on board at the gate; 0: the trainer's own at power-up
    double gateLatitude, gateLongitude, gateHeading; // 0: a stand abeam the departure runway
    const char* departureRunway;
    const char* sid;
    const char* approach;
    const char* star;
    const char* arrivalRunway;        // airport and runway
    int vr;                           // kt; V1 5 kt below, V2 5 kt above
    bool todReposition;               // the cruise skipped by a T/D reposition
    std::vector<const char*> planned; // idents of the plan on the ground
    std::vector<const char*> met;     // TO waypoints met in flight
    bool toCruiseOnly = false;        // flown to the cruise level: what follows is not yet as predicted
    // The F-PLN's discontinuities cleared only once PERF TAKE OFF is filled.
    bool clearAfterPerfTakeOff = false;
};

[[maybe_unused]] void PrintTo(const CompanyFlight& f, std::ostream* os)
{
    *os << f.name;
}

// EGCC-EGLL at FL200: the departure from 05L and the ILS 27L arrival.
const CompanyFlight kEgccEgll{"egcc_egll",
                              "EGCC",
                              "EGLL",
                              "001",
                              false,
                              nullptr,
                              200,
                              60000.0,
                              53.347141,
                              -2.283954,
                              235.0,
                              "05L",
                              "LISTO1A",
                              "ILS27L",
                              "BNN1D",
                              "EGLL27L",
                              150,
                              false,
                              {"EGCC05L", "WFD", "LISTO", "HON", "BNN", "NHT45", "EGLL27L"},
                              {"054D5", "WFD", "LISTO", "HON", "(T/D)", "BNN", "NHT45", "(DECEL)", "CF27L"}};

class GateToGateFlight : public TrainerFlight
{
protected:
    void Fly(const CompanyFlight& f);

    static std::string Trim(const std::string& s)
    {
        const std::size_t first = s.find_first_not_of(' ');
        return first == std::string::npos ? std::string()
                                          : s.substr(first, s.find_last_not_of(' ') - first + 1);
    }

    // The F-PLN destination line's predicted time (minutes of the day); the MCDU is left on F-PLN.
    int DestinationLineMinutes(const char* destination)
    {
        PressMcdu(Mcdu().GetPageKey(1));
        PressMcdu(Mcdu().GetPageKey(5));
        const std::string line = McduLine(6);
        int hours = 0, minutes = 0;
        EXPECT_EQ(line.substr(0, 4), destination) << McduDump();
        EXPECT_EQ(std::sscanf(line.c_str() + 8, "%2d:%2d", &hours, &minutes), 2) << McduDump();
        return hours * 60 + minutes;
    }

    // Repositions, T/D Reposition and Confirm; the trim with the levers following, Pause, then
    // AP 1 and A/THR pressed again.
    void RepositionToTod()
    {
        const AircraftStateArea& a = r->aircraftState;
        framePilot = nullptr;
        ConfirmReposition(CRepoDlg::IdTodReposition);
        for (int i = 0; i < 60 * 30 && r->requests.repositionPending; ++i) {
            FollowedFrame();
        }
        ASSERT_EQ(r->requests.repositionPending, 0) << a.trimState;
        for (int i = 0; i < 30 * 30 && !dlg->Probe().GetFrameStep().IsPositionHoldPending(); ++i) {
            FollowedFrame();
        }
        ASSERT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
        dlg->OnPause();
        SetLevers(78.0); // the CL detent
        ClickPanel(Fcu().GetButton(kAp1Button));
        ClickPanel(Fcu().GetButton(kAthrButton));
        RunSeconds(2.0);
        EXPECT_EQ(r->autoflight.autopilot1Engaged, 1) << FmaDump() << MessageLine();
        EXPECT_EQ(r->autoflight.athrEngaged, 1) << FmaDump() << MessageLine();
    }

    // The wanted items appear in the list in their order.
    static void ExpectInOrder(const std::vector<std::string>& list, const std::vector<std::string>& wanted,
                              const char* what)
    {
        auto at = list.begin();
        for (const std::string& w : wanted) {
            at = std::find(at, list.end(), w);
            EXPECT_NE(at, list.end()) << what << ": " << w << " not after the one before: " << Joined(list);
            if (at == list.end())
                return;
        }
    }

    static constexpr int kAp1Button = 0, kAp2Button = 1, kAthrButton = 2, kApprButton = 4;
    static constexpr int kAthr = FmaBlock::kAutothrustColumn, kVertical = FmaBlock::kVerticalColumn,
                         kLateral = FmaBlock::kLateralColumn, kEngagement = FmaBlock::kEngagementColumn;

    std::string ToWaypoint() const
    {
        const ToWaypointRecord& to = r->mcduFms.toWaypoint;
        return std::string(to.ident, strnlen(to.ident, sizeof to.ident));
    }

    // The test pilot's tiller, levers and toe brakes on the ground: the nose toward the heading
    // at the taxi speed (m/s).
    void Taxi(double heading, double speed)
    {
        const AircraftStateArea& a = r->aircraftState;
        PilotInputArea& pilot = r->pilotInputs;
        const double error = Wrap180(heading - a.headingDegrees);
        pilot.tillerInput = std::clamp(1.5 * error, -30.0, 30.0);
        const double wanted = std::fabs(error) > 20.0 ? std::min(speed, 4.0) : speed;
        SetLevers(std::clamp(12.0 + 10.0 * (wanted - a.eqmGroundSpeed), 0.0, 25.0));
        const double brake = std::clamp(0.3 * (a.eqmGroundSpeed - wanted - 1.0), 0.0, 1.0);
        pilot.leftToeBrake = brake;
        pilot.rightToeBrake = brake;
    }

    // The levers at idle and the toe brakes on until the aircraft stands.
    void StopWithToeBrakes(double seconds)
    {
        const AircraftStateArea& a = r->aircraftState;
        SetLevers(0.0);
        r->pilotInputs.tillerInput = 0.0;
        r->pilotInputs.leftToeBrake = 1.0;
        r->pilotInputs.rightToeBrake = 1.0;
        ASSERT_TRUE(RunUntil([&] { return a.eqmGroundSpeed < 0.05; }, seconds)) << a.eqmGroundSpeed;
    }

    // The LW of INIT B (t), or -1 when it shows none; the MCDU is left on INIT B.
    double InitBLandingWeight()
    {
        PressMcdu(Mcdu().GetPageKey(3));
        PressMcdu(Mcdu().GetArrowKey(2));
        const std::string line = McduLine(5);
        const std::size_t start = line.find_last_of(' ', line.find_last_not_of(' ')) + 1;
        const std::string figure = line.substr(start);
        return std::isdigit(static_cast<unsigned char>(figure[0])) ? std::atof(figure.c_str()) : -1.0;
    }

    // The predicted times (minutes of the day) of the F-PLN read from its top a slew at a time,
    // checking on every screen that they grow along the plan; the MCDU is left on F-PLN.
    std::vector<int> ExpectFplnTimesGrow(const std::string& where)
    {
        static const std::regex time(R"(^\S{1,7}( [LR])? *[ ;](\d\d):(\d\d))");
        const CMcduPanel& panel = Mcdu();
        PressMcdu(panel.GetPageKey(1));
        PressMcdu(panel.GetPageKey(5));
        std::vector<int> times;
        for (int n = 0; n < 80; ++n) {
            int previous = -1;
            bool end = false;
            for (int row = 1; row <= 5 && !end; ++row) {
                const std::string line = McduLine(row);
                end = line.rfind("---- END OF F-PLN ----", 0) == 0;
                std::smatch m;
                if (!std::regex_search(line, m, time))
                    continue;
                int minutes = std::stoi(m[2]) * 60 + std::stoi(m[3]);
                // Past midnight the clock starts again.
                if (previous >= 0 && minutes < previous - 12 * 60)
                    minutes += 24 * 60;
                EXPECT_GE(minutes, previous) << where << ", screen " << n << ", line " << row << "\n"
                                             << McduDump();
                previous = minutes;
                if (row == 1)
                    times.push_back(minutes);
            }
            if (end)
                break;
            PressMcdu(panel.GetArrowKey(1));
        }
        PressMcdu(panel.GetPageKey(1));
        PressMcdu(panel.GetPageKey(5));
        return times;
    }

    // The TO waypoints met so far, each once in the order met.
    void NoteToWaypoint(std::vector<std::string>& met) const
    {
        const std::string to = ToWaypoint();
        if (!to.empty() && (met.empty() || met.back() != to))
            met.push_back(to);
    }

    // The descent set up at this selected speed (kt) down to 5000 ft, where the SPD knob is pushed
    // for the managed speed again; 0: the managed descent speed all the way.
    int descentSetUpSpeed = 0;
    // What the approach then was: the speed at the approach phase, and the most the speed was
    // ever above the flap lever's limit (VFE) from the flaps 1 selection on.
    double approachPhaseSpeed = 0.0;  // kt
    double flapSpeedExcess = -1000.0; // kt

private:
    using M = CApMode;
    // What every phase reads: the flight flown, the aircraft, the autoflight, the captain's MCDU,
    // the FMCs and their active data.
    struct Cockpit
    {
        const CompanyFlight& f;
        const AircraftStateArea& a;
        const AutoflightInterfaceArea& af;
        const CMcduPanel& panel;
        CDualFmc& fmc;
        const FmcSharedData& block;
    };
    Cockpit Flown()
    {
        return {*flight,    r->aircraftState, r->autoflight, Mcdu(), *dlg->Probe().GetSystemsExecutive().GetDualFmc(),
                *activeData};
    }

    // The flight's phases in their order; each names itself with Phase().
    void AtTheGate();
    void InitA();
    void AlignIrs();
    void DepartureAndArrival();
    // CLR on each F-PLN discontinuity; the plan then holds the flight's waypoints and no
    // discontinuity.
    void ClearDiscontinuities();
    void InitB();
    void PerfTakeOff();
    void EnginesOn();
    void TaxiToRunway();
    void TakeOff();
    void FdBarThenAp1();
    void ThrustReduction();
    void Climb();
    void Cruise();
    void Descent();
    void SelectedSpeedDescent();
    void ToDecel();
    void ApprAndAp2();
    void Autoland();
    void StopAndShutDown();

    // The frame pilot noting the vertical modes the FMA shows, then moving the hands.
    void Pilot(std::function<void()> hands);
    // The LW of INIT B is never below the ZFW entered; the MCDU is left on INIT B.
    void ExpectLwAboveZfw(const char* step);
    // How far along the plan the aircraft is (NM).
    double AlongPlan() const;
    // The flaps and the gear as the speed comes back on the approach; notes the flap speed excess.
    void Configure();

    // The flight as the phases go.
    const CompanyFlight* flight = nullptr;
    const FmcSharedData* activeData = nullptr;
    RunwayRecord departure{}, arrival{};
    std::vector<std::string> met;
    // The vertical modes the FMA shows, each once in the order shown; noted on every frame.
    std::vector<std::string> verticalModes;
    double cruiseAltitudeFt = 0.0;
    char cruiseLevel[8] = {};
    double zfw = 0.0; // t, as entered
    double fuelAtGate = 0.0;
    double along = 0.0, across = 0.0; // m from the threshold
    // The F-PLN's destination line: its predicted time (minutes of the day).
    int destinationMinutes = -1;
    double predictedToc = -1.0, predictedTod = -1.0;
    double predictedTrip = 0.0, predictedEfob = 0.0;
    int predictedMinutes = 0;
    double planLength = 0.0;
    double fuelAtRoll = 0.0;
    std::uint32_t rollStart = 0, liftOff = 0;
    double field = 0.0;
    double fuelAtLiftOff = 0.0;
    double climbEnd = -1.0;
    int nextLog = 10000;
    // What a T/D reposition skips of the cruise, as the FMC's predictions tell it before and after.
    double skippedMinutes = 0.0, skippedFuel = 0.0, fuelAdded = 0.0;
    double fuelAtTod = 0.0;
    double cruiseAltitude = 0.0;
    double descentStart = -1.0;
    bool flaps2 = false, flaps3 = false, flapsFull = false;
};

void GateToGateFlight::Fly(const CompanyFlight& f)
{
    flight = &f;
    activeData = &dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData();
    departure = ShippedRunway((std::string(f.origin) + f.departureRunway).c_str());
    arrival = ShippedRunway(f.arrivalRunway);
    cruiseAltitudeFt = f.cruiseLevel * 100.0;
    std::snprintf(cruiseLevel, sizeof cruiseLevel, "FL%03d", f.cruiseLevel);

    FlyPhases(*this,
              {&GateToGateFlight::AtTheGate, &GateToGateFlight::InitA, &GateToGateFlight::AlignIrs,
               &GateToGateFlight::DepartureAndArrival, &GateToGateFlight::InitB,
               &GateToGateFlight::PerfTakeOff, &GateToGateFlight::EnginesOn, &GateToGateFlight::TaxiToRunway,
               &GateToGateFlight::TakeOff, &GateToGateFlight::FdBarThenAp1,
               &GateToGateFlight::ThrustReduction, &GateToGateFlight::Climb});
    if (HasFatalFailure() || f.toCruiseOnly)
        return;
    FlyPhases(*this,
              {&GateToGateFlight::Cruise, &GateToGateFlight::Descent, &GateToGateFlight::SelectedSpeedDescent,
               &GateToGateFlight::ToDecel, &GateToGateFlight::ApprAndAp2, &GateToGateFlight::Autoland,
               &GateToGateFlight::StopAndShutDown});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(r->requests.crashFlag, 0);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
}

void GateToGateFlight::Pilot(std::function<void()> hands)
{
    framePilot = [this, hands] {
        const std::string mode = FmaText(kVertical, 0);
        if (!mode.empty() && (verticalModes.empty() || verticalModes.back() != mode))
            verticalModes.push_back(mode);
        if (hands)
            hands();
    };
}

void GateToGateFlight::ExpectLwAboveZfw(const char* step)
{
    const double lw = InitBLandingWeight();
    std::printf("[ gate to gate ] INIT B LW after %s: %.1f t\n", step, lw);
    EXPECT_GE(lw, zfw) << step << "\n" << McduDump();
}

double GateToGateFlight::AlongPlan() const
{
    return (planLength - activeData->DestinationDistance) / Units::kNm;
}

void GateToGateFlight::Configure()
{
    const AutoflightInterfaceArea& af = r->autoflight;
    // The limits of the flap control unit, CONF 1 to FULL.
    constexpr double kVfe[] = {242.5, 198.5, 188.5, 182.5};
    const int lever = flapsFull ? 3 : flaps3 ? 2 : flaps2 ? 1 : 0;
    flapSpeedExcess = std::max(flapSpeedExcess, Cas() / Units::kKnot - kVfe[lever]);
    if (!flaps2 && Cas() < 200.0 * Units::kKnot) {
        flaps2 = true;
        dlg->OnFlaps2();
    }
    if (!flaps3 && (Cas() < 185.0 * Units::kKnot || af.activePitchMode == M::kPitchGlideSlope)) {
        flaps3 = true;
        dlg->OnFlaps3();
        if (r->panels.gearLeverUp)
            dlg->OnGear();
    }
    if (!flapsFull && af.activePitchMode == M::kPitchGlideSlope && Cas() < 175.0 * Units::kKnot) {
        flapsFull = true;
        dlg->OnFlapsFull();
    }
}

void GateToGateFlight::AtTheGate()
{
    Phase("At the origin's gate: start-up on ground power, the flight's fuel");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    if (f.gateLatitude != 0.0) {
        ASSERT_NO_FATAL_FAILURE(PowerUpAt(f.gateLatitude, f.gateLongitude, f.gateHeading, f.fuel));
    } else {
        // A stand 500 m abeam the threshold, facing the runway.
        GeoPoint gate{};
        ASSERT_TRUE(DestinationPoint({departure.thresholdLongitude, departure.thresholdLatitude},
                                     std::fmod(departure.heading + 90.0, 360.0), 500.0, gate));
        ASSERT_NO_FATAL_FAILURE(
            PowerUpAt(gate.latitude, gate.longitude, std::fmod(departure.heading + 270.0, 360.0), f.fuel));
    }
    ASSERT_EQ(af.generalFlightPhase, CPhaseOfFlight::kParked);
    // Without a joystick the pilot flies the levers with Override ticked: the sequencer then
    // leaves them alone when it follows the flight phases.
    if (!dlg->FrameHost().IsThrottleOverride())
        dlg->OnOverride();
    ASSERT_TRUE(dlg->FrameHost().IsThrottleOverride());
}

void GateToGateFlight::InitA()
{
    Phase("INIT A: the company route, the cost index and the cruise level");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    const std::string cityPair = std::string(f.origin) + "/" + f.destination;
    PressMcdu(panel.GetPageKey(3));
    if (f.cityPairSelection) {
        // The city pair at FROM/TO opens the route selection, a route a page; NEXT PAGE to the
        // route's page, its line, INSERT.
        EnterOnMcdu(cityPair.c_str(), McduLsk(6));
        RunSeconds(1.0);
        int row = 0;
        for (int page = 0; page < 8 && row == 0; ++page) {
            if (page > 0)
                PressMcdu(panel.GetArrowKey(2));
            for (int n = 1; n <= 5 && row == 0; ++n) {
                if (Trim(McduLine(n)) == f.routeName)
                    row = n;
            }
        }
        ASSERT_GT(row, 0) << McduDump();
        PressMcdu(McduLsk(row - 1));
        PressMcdu(McduLsk(11)); // INSERT
    } else {
        EnterOnMcdu(f.routeName, McduLsk(0));
    }
    RunSeconds(1.0);
    ASSERT_EQ(McduLine(1), std::string(f.routeName) + "            " + cityPair) << McduDump();
    if (f.costIndex) {
        EnterOnMcdu(f.costIndex, McduLsk(4));
        RunSeconds(1.0);
    }
    EnterOnMcdu(cruiseLevel, McduLsk(5));
    RunSeconds(1.0);
    EXPECT_EQ(McduLine(6).substr(0, 5), cruiseLevel) << McduDump();
    if (Mcdu().GetScratchpadText()[0] != 0)
        PressMcdu(Mcdu().GetClrKey());
}

void GateToGateFlight::AlignIrs()
{
    Phase("ADIRU Align on the INIT position");
    for (int n = 0; n < 3; ++n) {
        r->panels.adirsSwitches[n] = 1;
    }
    RunSeconds(5.0);
    PressMcdu(McduLsk(8)); // ALIGN IRS
    dlg->OnAdiruAlign();
    ASSERT_TRUE(RunUntil([&] { return r->options.irsAligning == 0; }, 60.0));
}

void GateToGateFlight::DepartureAndArrival()
{
    Phase("The departure and the arrival on F-PLN");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    ASSERT_NO_FATAL_FAILURE(InsertDeparture(f.departureRunway, f.sid));
    ASSERT_NO_FATAL_FAILURE(InsertArrival(f.approach, f.star));
    if (!f.clearAfterPerfTakeOff)
        ClearDiscontinuities();
    std::printf("[ gate to gate ] after the arrival: trip %.0f kg, %04d, %.1f NM in all\n", block.FUEL_T,
                block.TripTime, block.RouteDistance / Units::kNm);
}

void GateToGateFlight::ClearDiscontinuities()
{
    const CompanyFlight& f = *flight;
    ClearDiscontinuitiesOnFpln();
    const std::vector<std::string> plan = ReadFpln("the flight's plan");
    std::printf("[ gate to gate ] plan: %s\n", Joined(plan).c_str());
    for (const char* ident : f.planned) {
        EXPECT_NE(std::find(plan.begin(), plan.end(), ident), plan.end()) << ident << ": " << Joined(plan);
    }
    EXPECT_EQ(std::find(plan.begin(), plan.end(), "---"), plan.end()) << Joined(plan);
}

void GateToGateFlight::InitB()
{
    Phase("INIT B: ZFWCG/ZFW and BLOCK");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    PressMcdu(panel.GetPageKey(3));
    PressMcdu(panel.GetArrowKey(2));
    // The pilot enters the aircraft's own ZFW and its fuel on board as the BLOCK, so that the
    // FMC predicts for the aircraft that then flies; with fuel on board the landing weight on
    // INIT B is never below the zero-fuel weight.
    zfw = std::round((a.grossWeight - a.fuelOnBoard) / 100.0) / 10.0;
    const double blockFuel = std::round(a.fuelOnBoard / 100.0) / 10.0;
    char zfwEntry[16];
    std::snprintf(zfwEntry, sizeof zfwEntry, "25.0/%.1f", zfw);
    char blockEntry[16];
    std::snprintf(blockEntry, sizeof blockEntry, "%.1f", blockFuel);
    std::printf(
        "[ gate to gate ] ZFW %.1f t and BLOCK %.1f t entered; the aircraft's own %.1f t, fuel %.0f kg\n",
        zfw, blockFuel, (a.grossWeight - a.fuelOnBoard) / 1000.0, a.fuelOnBoard);
    EnterOnMcdu(zfwEntry, McduLsk(6));
    RunSeconds(1.0);
    // Before the BLOCK entry there is no fuel on board to land with.
    std::printf("[ gate to gate ] INIT B LW before the BLOCK entry: %.1f t\n", InitBLandingWeight());
    EnterOnMcdu(blockEntry, McduLsk(7));
    RunSeconds(1.0);
    EXPECT_EQ(McduLine(1).substr(24 - std::strlen(zfwEntry)), zfwEntry) << McduDump();
    ExpectLwAboveZfw("BLOCK");
    RunSeconds(10.0);
    ExpectLwAboveZfw("INIT B");
    std::printf("[ gate to gate ] after INIT B: trip %.0f kg, %04d, EFOB %.0f kg, LW %.0f kg, TOW %.0f kg\n",
                block.FUEL_T, block.TripTime, block.DestinationEfob, block.LandingWeight,
                block.TakeOffWeight);
    EXPECT_NEAR(block.LandingWeight, block.TakeOffWeight - block.FUEL_T, 1.0);
    EXPECT_GE(ExpectFplnTimesGrow("after INIT B").size(), 5u);
    // Enough STANDARD waypoints for the ground predictions.
    EXPECT_GE(fmc.GetRouteManager(0).CountStandardWayPoints(), 3);
}

void GateToGateFlight::PerfTakeOff()
{
    Phase("PERF TAKE OFF: V1, VR, V2, flaps 1 and FLEX 50; the FCU at the cruise level");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    PressMcdu(panel.GetPageKey(2));
    ASSERT_NE(McduTitle().find("TAKE OFF"), std::string::npos) << McduDump();
    const std::string v1 = std::to_string(f.vr - 5), vr = std::to_string(f.vr), v2 = std::to_string(f.vr + 5);
    EnterOnMcdu(v1.c_str(), McduLsk(0));
    EnterOnMcdu(vr.c_str(), McduLsk(1));
    EnterOnMcdu(v2.c_str(), McduLsk(2));
    EnterOnMcdu("1", McduLsk(8));
    EnterOnMcdu("50", McduLsk(9));
    RunSeconds(1.0);
    EXPECT_EQ(McduLine(3).substr(0, 3), v2) << McduDump();
    EXPECT_NEAR(af.v2, (f.vr + 5) * Units::kKnot, 0.01);
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, f.cruiseLevel));
    PullKnob(Fcu().GetSpeedKnob(), false); // managed speed
    RunSeconds(1.0);
    EXPECT_EQ(af.managedSpeedSelected, 1);
    ExpectLwAboveZfw("PERF TAKE OFF");
    if (f.clearAfterPerfTakeOff)
        ClearDiscontinuities();
}

void GateToGateFlight::EnginesOn()
{
    Phase("Engines On, flaps 1, both FDs; NAV and the managed climb armed");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    dlg->OnEnginesOn();
    RunSeconds(25.0);
    ASSERT_EQ(a.engines[0].engineRunning, 1);
    ASSERT_EQ(a.engines[1].engineRunning, 1);
    ExpectLwAboveZfw("the engine start");
    dlg->OnFlaps1();
    ClickPanel(dlg->Probe().GetCockpitManager().GetEfisPanel().GetButton(EfisControlBlock::kFd));
    RunSeconds(1.0);
    ASSERT_EQ(af.fd1On, 1);
    PullKnob(Fcu().GetHeadingKnob(), false);
    PullKnob(Fcu().GetAltitudeKnob(false), false);
    RunSeconds(1.0);
    std::printf("[ gate to gate ] armed on the ground: pitch %d roll %d\n%s", af.armedPitchMode,
                af.armedRollMode, FmaDump().c_str());
    EXPECT_EQ(block.FmsPhase, 1);
    fuelAtGate = a.fuelOnBoard;
}

void GateToGateFlight::TaxiToRunway()
{
    Phase("Taxi from the gate to the runway, lined up past its threshold");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    // The shipped data has no taxiways: the test pilot taxis across the apron to the extended
    // centreline 150 m before the threshold, then along the centreline onto the runway.
    dlg->SequencerHost().SetParkingBrake(false);
    GeoPoint holding{};
    ASSERT_TRUE(DestinationPoint({departure.thresholdLongitude, departure.thresholdLatitude},
                                 ReciprocalCourse(departure.heading), 150.0, holding));
    const std::uint32_t taxiStart = Step();
    bool reached = false;
    for (int n = 0; n < 240 * 30 && !reached; ++n) {
        const GeoPoint here{a.longitudeDegrees, a.latitudeDegrees};
        reached = GreatCircleDistance(here, holding) < 30.0;
        Taxi(InitialCourse(here, holding) * 180.0 / M_PI, 7.0);
        RunToStep(Step() + kStepsPerFrame);
        ASSERT_EQ(a.onGround, 1);
    }
    ASSERT_TRUE(reached) << a.latitudeDegrees << " " << a.longitudeDegrees;
    EXPECT_EQ(af.generalFlightPhase, CPhaseOfFlight::kTaxi);
    along = 0.0;
    across = 0.0;
    for (int n = 0; n < 240 * 30 && along < 40.0; ++n) {
        FromThreshold(departure, along, across);
        Taxi(departure.heading - std::clamp(1.0 * across, -60.0, 60.0), 5.0);
        RunToStep(Step() + kStepsPerFrame);
    }
    ASSERT_NO_FATAL_FAILURE(StopWithToeBrakes(30.0));
    ExpectLwAboveZfw("the taxi");
    EXPECT_GE(ExpectFplnTimesGrow("lined up").size(), 5u);
    {
        int hours = 0, minutes = 0;
        const std::string line = McduLine(6);
        ASSERT_EQ(line.substr(0, 4), f.destination) << McduDump();
        ASSERT_EQ(std::sscanf(line.c_str() + 8, "%2d:%2d", &hours, &minutes), 2) << McduDump();
        destinationMinutes = hours * 60 + minutes;
    }
    predictedTrip = block.FUEL_T;
    predictedEfob = block.DestinationEfob;
    predictedMinutes = block.TripTime / 100 * 60 + block.TripTime % 100;
    planLength = block.RouteDistance;
    {
        CRouteManager& route = fmc.GetRouteManager(0);
        const CWayPoint* toc = route.GetTocSlot() > 0 ? route.GetWayPoint(route.GetTocSlot()) : nullptr;
        const CWayPoint* tod = route.GetTodSlot() > 0 ? route.GetWayPoint(route.GetTodSlot()) : nullptr;
        predictedToc = toc ? toc->GetCumulativeDistance() / Units::kNm : -1.0;
        predictedTod = tod ? tod->GetCumulativeDistance() / Units::kNm : -1.0;
        std::printf(
            "[ gate to gate ] predicted: trip %.0f kg, %04d, EFOB %.0f kg, LW %.0f kg; T/C %.1f NM, T/D "
            "%.1f NM from the origin, %.1f NM in all; fuel %.0f kg at the T/C, %.0f kg at the T/D\n",
            block.FUEL_T, block.TripTime, block.DestinationEfob, block.LandingWeight, predictedToc,
            predictedTod, planLength / Units::kNm, toc ? toc->GetFuelOnBoard() : -1.0,
            tod ? tod->GetFuelOnBoard() : -1.0);
    }
    EXPECT_GT(predictedToc, 0.0);
    FromThreshold(departure, along, across);
    std::printf("[ gate to gate ] lined up on the runway after %.0f s: %.0f m past the threshold, %.1f m "
                "off, heading "
                "%.1f\n",
                ModelSeconds(Step() - taxiStart), along, across, a.headingDegrees);
    EXPECT_LT(std::fabs(across), 5.0);
    EXPECT_LT(std::fabs(Wrap180(a.headingDegrees - departure.heading)), 3.0);
    EXPECT_LT(a.fuelOnBoard, fuelAtGate);
}

void GateToGateFlight::TakeOff()
{
    Phase("FLX take-off: SRS, rotation at VR, the gear up");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    r->pilotInputs.leftToeBrake = 0.0;
    r->pilotInputs.rightToeBrake = 0.0;
    fuelAtRoll = a.fuelOnBoard;
    rollStart = Step();
    SetLevers(90.0); // the FLX/MCT detent
    RunSeconds(1.0);
    ASSERT_EQ(af.activePitchMode, M::kPitchTakeOff) << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), "SRS") << FmaDump();
    EXPECT_EQ(FmaText(kAthr, 0), "MAN") << FmaDump();
    std::printf("[ gate to gate ] take-off: %s", FmaDump().c_str());
    field = a.altitude;
    Pilot(nullptr);
    ASSERT_NO_FATAL_FAILURE(TakeOffAtToga(f.vr * Units::kKnot));
    liftOff = Step();
    fuelAtLiftOff = a.fuelOnBoard;
    std::printf("[ gate to gate ] airborne at %.1f kt, fuel %.0f kg\n", Cas() / Units::kKnot, a.fuelOnBoard);
    EXPECT_GE(af.generalFlightPhase, CPhaseOfFlight::kTakeOff);
}

void GateToGateFlight::FdBarThenAp1()
{
    Phase("On the FD bar above 100 ft, then AP 1");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    FlyFdBar(8.0, (f.vr + 15) * Units::kKnot);
    ASSERT_GT(a.altitude - field, 100.0 * Units::kFoot);
    ClickPanel(Fcu().GetButton(kAp1Button));
    RunSeconds(1.0);
    ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump() << MessageLine();
    EXPECT_EQ(FmaText(kEngagement, 0), "AP 1") << FmaDump();
    std::printf("[ gate to gate ] AP 1 at %.0f ft, %.0f s after lift-off\n%s",
                (a.altitude - field) / Units::kFoot, ModelSeconds(Step() - liftOff), FmaDump().c_str());
    if (af.armedRollMode != M::kRollNav && af.activeRollMode != M::kRollNav)
        PullKnob(Fcu().GetHeadingKnob(), false);
    ASSERT_TRUE(RunUntil([&] { return af.activeRollMode == M::kRollNav; }, 60.0)) << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 0), "NAV") << FmaDump();
}

void GateToGateFlight::ThrustReduction()
{
    Phase("THR RED: the levers to the climb range, A/THR active; flaps up");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    ASSERT_TRUE(RunUntil([&] { return a.altitude - field > 1600.0 * Units::kFoot; }, 120.0));
    SetLevers(78.0); // the CL detent
    RunSeconds(2.0);
    EXPECT_EQ(af.athrEngaged, 1) << FmaDump();
    std::printf("[ gate to gate ] THR RED: %s", FmaDump().c_str());
    if (af.armedPitchMode != M::kPitchVnav && af.activePitchMode != M::kPitchVnav)
        PullKnob(Fcu().GetAltitudeKnob(false), false);
    ASSERT_TRUE(RunUntil([&] { return af.activePitchMode == M::kPitchVnav; }, 60.0)) << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), "CLB") << FmaDump();
    ASSERT_TRUE(RunUntil([&] { return Cas() > 200.0 * Units::kKnot; }, 120.0)) << Cas() / Units::kKnot;
    dlg->OnFlapsUp();
}

void GateToGateFlight::Climb()
{
    Phase("The managed climb to the cruise level along the plan");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    const double fuelAtTakeOff = a.fuelOnBoard;
    climbEnd = -1.0;
    // Every 2000 ft from FL100: the flown climb against the rate its excess thrust would give
    // with no acceleration along the path, (T - D) V / (m g), as the climb tables are built, and
    // the elevator the auto-trim's dead band leaves, on which the drag depends.
    nextLog = 10000;
    Pilot([&] {
        NoteToWaypoint(met);
        if (a.altitude > nextLog * Units::kFoot) {
            const double thrust = a.engines[0].engineThrust + a.engines[1].engineThrust;
            const double excess = (thrust - a.aeroDrag) * a.trueAirspeed / (a.grossWeight * 9.8065);
            std::printf("[ climb ] %5d ft, %.0f kt, M%.3f, TAS %.0f kt, %.0f ft/min (excess thrust %.0f), "
                        "N1 %.1f, %.0f kg, %.1f NM, elevator %+.2f, stabiliser %+.2f deg\n",
                        nextLog, Cas() / Units::kKnot, a.mach, a.trueAirspeed / Units::kKnot,
                        -a.verticalVelocityDown * kFpmPerMps, excess * kFpmPerMps, a.engines[0].engineN1,
                        a.grossWeight, AlongPlan(), a.elevatorPosition, a.stabiliserPosition);
            nextLog += 2000;
        }
        if (climbEnd < 0.0 && a.altitude > (cruiseAltitudeFt - 100.0) * Units::kFoot)
            climbEnd = AlongPlan();
    });
    ASSERT_TRUE(RunUntil(
        [&] { return a.altitude > (cruiseAltitudeFt - 100.0) * Units::kFoot && block.FmsPhase == 4; },
        2400.0))
        << a.altitude / Units::kFoot << " ft, phase " << block.FmsPhase << "\n"
        << FmaDump();
    // The run stops in the step the level is reached, which the pilot may not have seen yet.
    if (climbEnd < 0.0)
        climbEnd = AlongPlan();
    std::printf("[ gate to gate ] cruise at %.0f ft, %.0f kt, TO %s, %.0f s after lift-off, fuel %.0f kg\n%s",
                a.altitude / Units::kFoot, Cas() / Units::kKnot, ToWaypoint().c_str(),
                ModelSeconds(Step() - liftOff), a.fuelOnBoard, FmaDump().c_str());
    EXPECT_EQ(af.fmgsFlightPhase, CPhaseOfFlight::kFmgsCruise);
    EXPECT_EQ(af.activeRollMode, M::kRollNav) << FmaDump();
    EXPECT_LT(a.fuelOnBoard, fuelAtTakeOff);
    EXPECT_EQ(r->panels.gearLeverUp, 1);
    EXPECT_LT(a.flapLeft, 0.5);
    Pilot(nullptr);
    std::printf("[ gate to gate ] the climb ended %.1f NM along the plan; T/C predicted at %.1f NM\n",
                climbEnd, predictedToc);
    EXPECT_GT(climbEnd, 0.0);
    EXPECT_NEAR(climbEnd, predictedToc, 20.0);
    ExpectFplnTimesGrow("in cruise");
    if (f.toCruiseOnly)
        return;
}

void GateToGateFlight::Cruise()
{
    Phase("Cruise: the arrival's ILS tuned on RAD NAV; the T/D");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    PressMcdu(panel.GetPageKey(6));
    EnterOnMcdu(arrival.ilsIdent, McduLsk(2));
    RunSeconds(1.0);
    char ils[16];
    std::snprintf(ils, sizeof ils, "%-4s/%.2f", arrival.ilsIdent, arrival.ilsFrequency);
    EXPECT_EQ(McduLine(3).substr(0, std::strlen(ils)), ils) << McduDump();
    if (f.todReposition) {
        RunSeconds(30.0);
        const int before = DestinationLineMinutes(f.destination);
        const double toBurnBefore = a.fuelOnBoard - block.DestinationEfob, fobBefore = a.fuelOnBoard;
        ASSERT_NO_FATAL_FAILURE(RepositionToTod());
        RunSeconds(30.0);
        const int after = DestinationLineMinutes(f.destination);
        skippedMinutes = before - after;
        skippedFuel = toBurnBefore - (a.fuelOnBoard - block.DestinationEfob);
        fuelAdded = r->aircraftState.fuelOnBoard - fobBefore;
        std::printf(
            "[ gate to gate ] T/D reposition: %.0f min and %.0f kg of cruise skipped, %.0f kg added\n",
            skippedMinutes, skippedFuel, fuelAdded);
        EXPECT_GT(skippedMinutes, 0.0);
    }
    Pilot([this] { NoteToWaypoint(met); });
    ASSERT_TRUE(RunUntil([&] { return af.fmgsFlightPhase == CPhaseOfFlight::kFmgsDescent; }, 3600.0))
        << "TO " << ToWaypoint() << ", phase " << block.FmsPhase << "\n"
        << FmaDump();
    Pilot(nullptr);
    std::printf("[ gate to gate ] T/D at %.0f ft, TO %s, fuel %.0f kg, %.0f s after lift-off\n",
                a.altitude / Units::kFoot, ToWaypoint().c_str(), a.fuelOnBoard,
                ModelSeconds(Step() - liftOff));
}

void GateToGateFlight::Descent()
{
    Phase("The managed descent: the FCU at 3000 ft, its knob pushed: DES");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    fuelAtTod = a.fuelOnBoard;
    cruiseAltitude = a.altitude;
    descentStart = -1.0;
    Pilot([&] {
        if (descentStart < 0.0 && a.altitude < cruiseAltitude - 100.0 * Units::kFoot)
            descentStart = AlongPlan();
    });
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 30));
    PullKnob(Fcu().GetAltitudeKnob(false), false);
    ASSERT_TRUE(
        RunUntil([&] { return af.activePitchMode == M::kPitchVnav && FmaText(kVertical, 0) == "DES"; }, 30.0))
        << FmaDump();
    // The height the aircraft's energy gives, its altitude and its speed's share.
    const auto energyHeight = [&] {
        return a.altitude + a.trueAirspeed * a.trueAirspeed / (2.0 * MathConstants::kGravity);
    };
    const double energyAtTod = energyHeight();
    // The T/D was passed in ALT with the FCU still at the cruise level, so the FMC cancelled its
    // speed target and the FCU fell back to the selected speed: the pilot pushes the SPD knob
    // for the managed descent speed.
    if (!af.managedSpeedSelected)
        PullKnob(Fcu().GetSpeedKnob(), false);
    RunSeconds(1.0);
    EXPECT_EQ(af.managedSpeedSelected, 1);
    RunSeconds(59.0);
    Pilot(nullptr);
    std::printf("[ gate to gate ] the descent started %.1f NM along the plan; T/D predicted at %.1f NM\n",
                descentStart, predictedTod);
    EXPECT_GT(descentStart, 0.0);
    EXPECT_NEAR(descentStart, predictedTod, 20.0);
    ExpectFplnTimesGrow("descending");
    std::printf("[ gate to gate ] descending: %.0f ft, %.0f kt, %.0f ft/min\n%s", a.altitude / Units::kFoot,
                Cas() / Units::kKnot, -a.verticalVelocityDown * kFpmPerMps, FmaDump().c_str());
    // At idle the first minute loses 1000 ft of energy height: as altitude, and where the descent
    // Mach is below the cruise's, also as the speed the aircraft slows to it by near the level, as
    // the predictions fly the T/D; by the minute's end it descends at idle.
    EXPECT_LT(energyHeight(), energyAtTod - 1000.0 * Units::kFoot);
    EXPECT_GT(a.verticalVelocityDown * kFpmPerMps, 1000.0) << FmaDump();
    EXPECT_EQ(af.activeRollMode, M::kRollNav) << FmaDump();
    // Past the T/D the FMC's altitude target is the descent's, below the cruise level.
    EXPECT_LT(r->mcduFms.fmsTargetFlightLevel, r->mcduFms.cruiseFlightLevel);
    EXPECT_TRUE(FmaText(kAthr, 0) == "THR IDLE" || FmaText(kAthr, 0) == "SPEED") << FmaDump();
}

void GateToGateFlight::SelectedSpeedDescent()
{
    Phase("A descent set up at a selected speed, managed again from 5000 ft");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    if (descentSetUpSpeed > 0) {
        PullKnob(Fcu().GetSpeedKnob());
        ASSERT_NO_FATAL_FAILURE(TurnKnob(
            Fcu().GetSpeedKnob(), [&] { return int(FcuBlock().selectedSpeed); }, descentSetUpSpeed));
        RunSeconds(1.0);
        EXPECT_EQ(af.managedSpeedSelected, 0);
        Pilot([this] { NoteToWaypoint(met); });
        ASSERT_TRUE(RunUntil([&] { return a.altitude < 5000.0 * Units::kFoot; }, 1800.0)) << FmaDump();
        Pilot(nullptr);
        std::printf("[ gate to gate ] 5000 ft at %.0f kt selected, TO %s: SPD pushed\n", Cas() / Units::kKnot,
                    ToWaypoint().c_str());
        PullKnob(Fcu().GetSpeedKnob(), false);
        RunSeconds(1.0);
        EXPECT_EQ(af.managedSpeedSelected, 1);
    }
}

void GateToGateFlight::ToDecel()
{
    Phase("Down to the approach phase at the DECEL point");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    // From a long descent levelled early, the level leg to the DECEL point can take a while.
    Pilot([this] { NoteToWaypoint(met); });
    ASSERT_TRUE(RunUntil([&] { return af.fmgsFlightPhase == CPhaseOfFlight::kFmgsApproach; }, 3600.0))
        << "TO " << ToWaypoint() << ", " << a.altitude / Units::kFoot << " ft\n"
        << FmaDump();
    Pilot(nullptr);
    approachPhaseSpeed = Cas() / Units::kKnot;
    std::printf("[ gate to gate ] approach phase at %.0f ft, %.0f kt, TO %s\n", a.altitude / Units::kFoot,
                Cas() / Units::kKnot, ToWaypoint().c_str());
    EXPECT_LT(a.fuelOnBoard, fuelAtTod);
    EXPECT_EQ(af.managedSpeedSelected, 1);
}

void GateToGateFlight::ApprAndAp2()
{
    Phase("APPR and AP 2; flaps and gear as the speed comes back");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    dlg->OnFlaps1();
    ClickPanel(Fcu().GetButton(kApprButton));
    RunSeconds(1.0);
    ASSERT_EQ(af.armedRollMode, M::kRollLoc) << FmaDump();
    ASSERT_EQ(af.armedPitchMode, M::kPitchGlideSlope) << FmaDump();
    ClickPanel(Fcu().GetButton(kAp2Button));
    RunSeconds(1.0);
    EXPECT_EQ(af.autopilot2Engaged, 1) << MessageLine();
    flaps2 = flaps3 = flapsFull = false;
    Pilot([this] { Configure(); });
    ASSERT_TRUE(RunUntil([&] { return af.activeRollMode == M::kRollLoc; }, 600.0)) << FmaDump();
    ASSERT_TRUE(RunUntil([&] { return af.activePitchMode == M::kPitchGlideSlope; }, 600.0)) << FmaDump();
    std::printf("[ gate to gate ] LOC and G/S at %.0f ft, %.0f kt, gear lever up %d\n%s",
                a.altitude / Units::kFoot, Cas() / Units::kKnot, r->panels.gearLeverUp, FmaDump().c_str());
}

void GateToGateFlight::Autoland()
{
    Phase("The autoland: LAND, FLARE, the touchdown and ROLL OUT");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    const auto landing = [this] {
        const AircraftStateArea& a = r->aircraftState;
        Configure();
        if (a.weightOnWheels1 || a.weightOnWheels2)
            SetLevers(0.0);
    };
    Pilot(landing);
    ASSERT_TRUE(RunUntil([&] { return CommonCell() == "LAND"; }, 300.0)) << FmaDump();
    EXPECT_EQ(r->panels.gearLeverUp, 0);
    for (const LandingGearRecord& leg : a.landingGear)
        EXPECT_EQ(leg.state, 0);
    ASSERT_TRUE(RunUntil([&] { return af.activePitchMode == M::kPitchFlare; }, 60.0)) << FmaDump();
    ASSERT_TRUE(RunUntil([&] { return a.weightOnWheels1 && a.weightOnWheels2; }, 60.0));
    std::printf("[ gate to gate ] touchdown %.0f s after lift-off, %.0f kg burnt from the lift-off\n",
                ModelSeconds(Step() - liftOff), fuelAtLiftOff - a.fuelOnBoard);
    // With a T/D reposition, the cruise it skipped counts as flown.
    const double burnt = fuelAtRoll - a.fuelOnBoard + fuelAdded + skippedFuel;
    const double flownMinutes = ModelSeconds(Step() - rollStart) / 60.0 + skippedMinutes;
    const double landedFuel = a.fuelOnBoard - fuelAdded - skippedFuel;
    std::printf("[ gate to gate ] at the touchdown %.0f kg on board (%.0f kg counting the reposition); EFOB "
                "predicted %.0f kg\n",
                a.fuelOnBoard, landedFuel, predictedEfob);
    EXPECT_NEAR(predictedEfob, landedFuel, 1000.0);
    std::printf(
        "[ gate to gate ] from the take-off roll to the touchdown: %.0f kg in %.1f min; predicted %.0f kg "
        "in %d min\n",
        burnt, flownMinutes, predictedTrip, predictedMinutes);
    EXPECT_NEAR(predictedMinutes, flownMinutes, 5.0);
    // The trip fuel the FMC predicted on the ground against the fuel burnt from the roll on.
    EXPECT_NEAR(predictedTrip, burnt, 0.1 * burnt);
    // The status block's clock at the touchdown against the destination's predicted time.
    const char* clock = std::strstr(dlg->Probe().GetStatusLine(5).text, "TIME:");
    ASSERT_NE(clock, nullptr) << dlg->Probe().GetStatusLine(5).text;
    int touchdownHours = 0, touchdownMinutes = 0, touchdownSeconds = 0;
    ASSERT_EQ(std::sscanf(clock + 5, "%d:%d:%d", &touchdownHours, &touchdownMinutes, &touchdownSeconds), 3)
        << clock;
    const double touchdownTime =
        touchdownHours * 60 + touchdownMinutes + touchdownSeconds / 60.0 + skippedMinutes;
    std::printf("[ gate to gate ] touchdown at %s; %s predicted at %02d:%02d\n", clock + 5, f.destination,
                destinationMinutes / 60, destinationMinutes % 60);
    EXPECT_NEAR(touchdownTime, destinationMinutes, 5.0);
    FromThreshold(arrival, along, across);
    std::printf("[ gate to gate ] touchdown %.0f m past the threshold, %.1f m off, %.0f kt, %.0f ft/min\n",
                along, across, Cas() / Units::kKnot, -a.verticalVelocityDown * kFpmPerMps);
    EXPECT_GT(along, 0.0);
    EXPECT_LT(along, arrival.length / 2.0);
    EXPECT_LT(std::fabs(across), 10.0);
    // At the managed approach speed and a gentle sink.
    EXPECT_LT(Cas(), 145.0 * Units::kKnot);
    EXPECT_LT(a.verticalVelocityDown * kFpmPerMps, 600.0);
    ASSERT_TRUE(RunUntil([&] { return CommonCell() == "ROLL OUT"; }, 5.0)) << FmaDump();
}

void GateToGateFlight::StopAndShutDown()
{
    Phase("The brakes to a stop on the runway, the APs off, the engines shut down");
    const auto& [f, a, af, panel, fmc, block] = Flown();
    RunSeconds(5.0);
    framePilot = nullptr;
    std::printf("[ gate to gate ] vertical modes: %s\n", Joined(verticalModes).c_str());
    ExpectInOrder(verticalModes, {"SRS", "CLB", "ALT CRZ", "DES"}, "the vertical modes");
    ASSERT_NO_FATAL_FAILURE(StopWithToeBrakes(120.0));
    FromThreshold(arrival, along, across);
    std::printf("[ gate to gate ] stopped %.0f m past the threshold, %.1f m off; fuel %.0f kg of %.0f\n",
                along, across, a.fuelOnBoard, fuelAtGate);
    EXPECT_LT(along, arrival.length);
    EXPECT_LT(std::fabs(across), 15.0);
    dlg->SequencerHost().SetParkingBrake(true);
    ClickPanel(Fcu().GetButton(kAp1Button));
    ClickPanel(Fcu().GetButton(kAp2Button));
    RunSeconds(1.0);
    EXPECT_EQ(af.autopilot1Engaged, 0);
    EXPECT_EQ(af.autopilot2Engaged, 0);
    r->panels.engineStartSwitch1 = 0;
    r->panels.engineStartSwitch2 = 0;
    RunSeconds(60.0);
    EXPECT_EQ(a.engines[0].engineRunning, 0);
    EXPECT_EQ(a.engines[1].engineRunning, 0);
    EXPECT_EQ(a.onGround, 1);
    std::printf("[ gate to gate ] TO waypoints: %s\n", Joined(met).c_str());
    for (const char* ident : f.met) {
        EXPECT_NE(std::find(met.begin(), met.end(), ident), met.end()) << ident << ": " << Joined(met);
    }
}

} // namespace
