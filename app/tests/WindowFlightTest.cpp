// The first flight as the README and the help page tell it, flown only through the window: the
// mouse on the cockpit picture, the main dialog's buttons and the dialogs they open, and the
// keyboard with "Use Keyboard" ticked; every step checked on what the pilot reads (the MCDU
// screen, the FMA, the status block, the ND's TO waypoint, the picture). The company route
// EGCC-EGLL from the gate to a stop on 27L.
#include "app/CAirportInit.h"
#include "app/CRepoDlg.h"
#include "app/tests/WindowPilot.h"
#include "app/tests/WindowTrainerFlight.h"
#include "app/testsupport/FlightPhases.h"
#include "core/Units.h"
#include "platform/ui/Application.h"

#include <cstdio>
#include <string>

namespace {

using D = CZidozizDlg;
using P = WindowPilot;

class WindowFlight : public WindowTrainerFlight
{
protected:
    static constexpr int kAthrColumn = FmaBlock::kAutothrustColumn, kVertical = FmaBlock::kVerticalColumn,
                         kLateral = FmaBlock::kLateralColumn, kEngagement = FmaBlock::kEngagementColumn;


    // One frame painted, as the trainer paints every frame, for a check that reads the picture.
    void PaintedFrame()
    {
        dlg->paintEveryFrame = true;
        RunToStep(Step() + kStepsPerFrame);
        ui::Application::PumpMessages();
        dlg->paintEveryFrame = false;
    }

    // The text on the screen from the column, trimmed at its end.
    static std::string Trim(const std::string& s)
    {
        const std::size_t end = s.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : s.substr(0, end + 1);
    }
    struct SphereSeen
    {
        int sky = 0, ground = 0;
    };
    // The sky and ground pixels of the captain's PFD in the window's picture, a frame painted.
    SphereSeen LookAtSphere()
    {
        PaintedFrame();
        const DisplayLayoutEntry& e = dlg->Probe().GetDisplayManager().GetEntry(DisplayManager::FirstPfd);
        const ui::Rect pfd{e.left, e.top, e.right, e.bottom};
        return {pilot->CountPixels(pfd, ui::PixelOf(ADIBall::kSky)),
                pilot->CountPixels(pfd, ui::PixelOf(ADIBall::kGround))};
    }
    // What an FCU window shows, a frame painted: the panel draws its windows when it paints.
    std::string FcuShows(int window)
    {
        PaintedFrame();
        return pilot->FcuWindow(window);
    }
    // Whether an FCU window shows a selected value (digits) rather than managed dashes.
    static bool IsSelected(const std::string& window)
    {
        return window.find_first_of("0123456789") != std::string::npos;
    }
    // The MCDU screen and the FMA, for failure messages.
    std::string Seen() const { return pilot->Screen() + pilot->FmaDump() + pilot->StatusDump(); }

    // A button of the main dialog's column pressed with a dialog of its own open on the script.
    void WithDialog(int button, const std::function<void(ui::Dialog&)>& script)
    {
        bool ran = false;
        ui::ModalScript::Set([&](ui::Dialog& d) {
            ran = true;
            script(d);
            return ui::IdCancel;
        });
        pilot->ClickButton(button);
        ui::ModalScript::Clear();
        EXPECT_TRUE(ran) << "no dialog opened at " << button;
    }

    // The F-PLN line (1-5) that shows the ident, the plan slewed up from its top until it does;
    // 0 when the plan has no such line.
    int ShowOnFpln(const std::string& ident)
    {
        pilot->PressPage(P::kProg);
        pilot->PressPage(P::kFpln);
        for (int n = 0; n < 40; ++n) {
            for (int row = 1; row <= 5; ++row) {
                const std::string line = pilot->Line(row);
                if (line.rfind(ident, 0) == 0 && (line.size() == ident.size() || line[ident.size()] == ' '))
                    return row;
            }
            pilot->PressArrow(P::kSlewUp);
        }
        return 0;
    }
    // CLR, then the line key of the second of two F-PLN lines that show the ident with at most a
    // discontinuity between them, the plan slewed up from its top until they show; false when the
    // plan has no such pair.
    bool ClearRepeatedFix(const std::string& ident)
    {
        const auto shows = [&](int row) {
            const std::string line = pilot->Line(row);
            return line.rfind(ident, 0) == 0 && (line.size() == ident.size() || line[ident.size()] == ' ');
        };
        pilot->PressPage(P::kProg);
        pilot->PressPage(P::kFpln);
        for (int n = 0; n < 40; ++n) {
            for (int row = 1; row < 5; ++row) {
                if (!shows(row))
                    continue;
                const int next = pilot->Line(row + 1) == "---F-PLN DISCONTINUITY--" ? row + 2 : row + 1;
                if (next <= 5 && shows(next)) {
                    pilot->PressClr();
                    pilot->PressLine(next);
                    return true;
                }
            }
            pilot->PressArrow(P::kSlewUp);
        }
        return false;
    }
    // CLR, then the line key of each F-PLN DISCONTINUITY.
    void ClearDiscontinuities()
    {
        for (int row = ShowOnFpln("---F-PLN"), n = 0; row > 0 && n < 10; row = ShowOnFpln("---F-PLN"), ++n) {
            pilot->PressClr();
            pilot->PressLine(row);
        }
    }
    // The plan read off the F-PLN from its top, a slew at a time: each line's ident, "---" for a
    // discontinuity and "END" for its end.
    std::vector<std::string> ReadPlan()
    {
        pilot->PressPage(P::kProg);
        pilot->PressPage(P::kFpln);
        std::vector<std::string> plan;
        const auto name = [](const std::string& line) {
            if (line == "---F-PLN DISCONTINUITY--")
                return std::string("---");
            if (line.rfind("---- END OF F-PLN ----", 0) == 0)
                return std::string("END");
            return Trim(line.substr(0, 7));
        };
        for (int n = 0; n < 80; ++n) {
            bool end = false;
            for (int row = 1; row <= 5 && !end; ++row) {
                end = name(pilot->Line(row)) == "END";
            }
            if (end) {
                for (int row = 1; row <= 5; ++row) {
                    plan.push_back(name(pilot->Line(row)));
                    if (plan.back() == "END")
                        break;
                }
                break;
            }
            plan.push_back(name(pilot->Line(1)));
            pilot->PressArrow(P::kSlewUp);
        }
        pilot->PressPage(P::kProg);
        pilot->PressPage(P::kFpln);
        return plan;
    }

    // Each change of the FMA printed with the altitude and speed the status block shows.
    void NoteFma()
    {
        const std::string now = pilot->FmaDump() + pilot->MessageLine() + "\n";
        if (now != m_lastFma) {
            m_lastFma = now;
            std::printf("[ window ] %s %s\n%s", pilot->Status(1).c_str(), pilot->Status(2).c_str(),
                        now.c_str());
        }
    }

    // The status block's clock in minutes of the day; -1 when it shows none.
    double ClockMinutes() const
    {
        int hours = 0, minutes = 0, seconds = 0;
        const std::string clock = pilot->Status(6);
        if (std::sscanf(clock.c_str(), "TIME:%d:%d:%d", &hours, &minutes, &seconds) != 3)
            return -1.0;
        return hours * 60 + minutes + seconds / 60.0;
    }
    // The predicted time (minutes of the day) on the F-PLN's destination line; -1 without one.
    int DestinationMinutes()
    {
        pilot->PressPage(P::kProg);
        pilot->PressPage(P::kFpln);
        int hours = 0, minutes = 0;
        const std::string line = pilot->Line(6);
        if (line.size() < 13 || std::sscanf(line.c_str() + 8, "%2d:%2d", &hours, &minutes) != 2)
            return -1;
        return hours * 60 + minutes;
    }
    std::string m_lastFma;

    // The first flight's phases in their order; each names itself with Phase().
    void FlyFirstFlight()
    {
        FlyPhases(*this, {&WindowFlight::Start,
                          &WindowFlight::Airport,
                          &WindowFlight::AlignAndEnginesOn,
                          &WindowFlight::NdInArc,
                          &WindowFlight::InitA,
                          &WindowFlight::RadioNav,
                          &WindowFlight::InitB,
                          &WindowFlight::DepartureAndArrival,
                          &WindowFlight::PerfTakeOff,
                          &WindowFlight::GroundPredictions,
                          &WindowFlight::FcuAndFd,
                          &WindowFlight::AutoTakeOff,
                          &WindowFlight::Ap1AndClimbModes,
                          &WindowFlight::ClimbToCruise,
                          &WindowFlight::TodReposition,
                          &WindowFlight::ManagedDescent,
                          &WindowFlight::ApproachPhase,
                          &WindowFlight::Autoland,
                          &WindowFlight::StopOn27L,
                          &WindowFlight::AgainstPredictions});
    }

private:
    void Start();
    void Airport();
    void AlignAndEnginesOn();
    void NdInArc();
    void InitA();
    void RadioNav();
    void InitB();
    void DepartureAndArrival();
    void PerfTakeOff();
    void GroundPredictions();
    void FcuAndFd();
    void AutoTakeOff();
    void Ap1AndClimbModes();
    void ClimbToCruise();
    void TodReposition();
    void ManagedDescent();
    void ApproachPhase();
    void Autoland();
    void StopOn27L();
    void AgainstPredictions();
    // The ND's TO waypoint noted when it changes, and the FMA's changes printed.
    void NoteToAndFma();
    // Flaps and gear on the column's buttons as the speed comes back; the levers to idle at the
    // touchdown.
    void Configure();

    // The flight as the phases go.
    SphereSeen parked{};
    double predictedTrip = 0.0;
    int tripHours = 0, tripMinutes = 0;
    int destHours = 0, destMinutes = 0, destEfob = 0;
    double field = 0.0;
    double fuelAtBrakeRelease = 0.0;
    std::uint32_t brakeRelease = 0;
    double clockAtBrakeRelease = 0.0;
    std::vector<std::string> met;
    double fuelAtCruise = 0.0;
    std::uint32_t cruiseReached = 0;
    // The time still to fly as the F-PLN predicts it, before and after the reposition.
    double remainingBeforeReposition = 0.0, remainingAfterReposition = 0.0;
    double clockAtReposition = 0.0;
    double fuelAtTod = 0.0;
    std::uint32_t todReached = 0;
    double clockAtRelease = 0.0;
    bool flaps2 = false, flaps3 = false, flapsFull = false, idle = false, brakesPressed = false;
    int idleDragFrame = -1; // frames since the hand took the lever at the touchdown
    int idleFrom = 0;
    std::uint32_t touchdown = 0;
    double fuelAtTouchdown = 0.0;
    std::string touchdownTime;
    double touchdownClock = 0.0;
    RunwayRecord arrival{};
};

void WindowFlight::Start()
{
    Phase("Start: the first click in the cockpit window, then Power");
    WindowPilot& p = *pilot;
    RunToStep(4);
    p.Click({600, 650}, 2, 2);
    EXPECT_TRUE(p.IsEnabled(D::IdPower));
    p.ClickButton(D::IdPower);
    ASSERT_TRUE(RunUntil([&] { return r->mcduFms.mcduScreens[0].displayEnabled == 1; }, 20.0)) << Seen();
    RunSeconds(5.0);
    std::printf("[ window ] powered:\n%s%s", p.Screen().c_str(), p.StatusDump().c_str());
}

void WindowFlight::Airport()
{
    Phase("Airport: EGCC typed in the ICAO field, looked up, the aircraft put there");
    const AircraftStateArea& a = r->aircraftState;
    WindowPilot& p = *pilot;
    std::string airportShown;
    WithDialog(D::IdAirport, [&](ui::Dialog& d) {
        using A = CAirportInit;
        EXPECT_TRUE(P::TypeIn(d, A::IdIcaoEdit, "egcc"));
        EXPECT_TRUE(P::ClickIn(d, A::IdIcaoLookUp));
        airportShown = P::TextIn(d, A::IdIcaoText) + " " + P::TextIn(d, A::IdAirportName);
        EXPECT_TRUE(P::IsEnabledIn(d, A::IdInitialise));
        EXPECT_TRUE(P::ClickIn(d, A::IdInitialise));
    });
    std::printf("[ window ] airport dialog showed %s\n", airportShown.c_str());
    EXPECT_NE(airportShown.find("EGCC"), std::string::npos) << airportShown;
    RunSeconds(20.0);
    std::printf("[ window ] at EGCC:\n%s", p.StatusDump().c_str());
    EXPECT_NEAR(a.latitudeDegrees, 53.35, 0.05);
    EXPECT_NEAR(a.longitudeDegrees, -2.27, 0.05);
    ASSERT_EQ(a.weightOnWheels1, 1);
    std::printf("[ window ] the 4 m drop onto the field: crash flag %d\n", r->requests.crashFlag);
    EXPECT_EQ(p.Status(4), "LAT :N053:20:50") << p.StatusDump();
    EXPECT_EQ(p.Status(5), "LNG :W002:17:02") << p.StatusDump();
}

void WindowFlight::AlignAndEnginesOn()
{
    Phase("ADIRU Align, then Engines On");
    WindowPilot& p = *pilot;
    EXPECT_FALSE(p.IsEnabled(D::IdEnginesOn));
    p.ClickButton(D::IdAdiruAlign);
    ASSERT_TRUE(p.IsEnabled(D::IdEnginesOn));
    p.ClickButton(D::IdEnginesOn);
    RunSeconds(30.0);
    std::printf("[ window ] engines on:\n%s%s", Seen().c_str(), p.MessageLine().c_str());
    EXPECT_TRUE(p.IsEnabled(D::IdAutoTakeOff));
    EXPECT_TRUE(p.IsEnabled(D::IdRepositions));
    // The PFD shows its attitude sphere, sky over ground, on the aligned IRS.
    parked = LookAtSphere();
    std::printf("[ window ] PFD on the ground: %d sky, %d ground pixels\n", parked.sky, parked.ground);
    EXPECT_GT(parked.sky, 2000);
    EXPECT_GT(parked.ground, 2000);
}

void WindowFlight::NdInArc()
{
    Phase("The ND in ARC: the EFIS mode knob clicked round from its start");
    WindowPilot& p = *pilot;
    // Its positions run clockwise ILS, VOR, NAV, ARC, PLAN, ENG from 6 (9 o'clock) to 3.
    const int arc = 1;
    ASSERT_TRUE(p.TurnSelector(
        p.Efis().GetModeKnob(), [&] { return p.Efis().GetBlock()->modeKnob; }, arc));
}

void WindowFlight::InitA()
{
    Phase("INIT A: the city pair typed on the keyboard, its company route, CI and FL");
    WindowPilot& p = *pilot;
    p.ClickButton(D::IdUseKeyboard);
    EXPECT_TRUE(p.IsChecked(D::IdUseKeyboard));
    p.PressPage(P::kInit);
    std::printf("[ window ] INIT A:\n%s", p.Screen().c_str());
    // EGCC on the drawn keys at a hand's speed, the second C a double click to the toolkit, then
    // CLR pressed as quickly: every press types or clears one character.
    const std::string quick = "EGCC";
    for (std::size_t i = 0; i < quick.size(); ++i) {
        p.TapKey(*p.CharacterKey(quick[i]));
        EXPECT_EQ(p.Scratchpad(), quick.substr(0, i + 1)) << p.Screen();
    }
    for (std::size_t left = quick.size(); left-- > 0;) {
        p.TapKey(p.Mcdu().GetClrKey());
        EXPECT_EQ(p.Scratchpad(), quick.substr(0, left)) << p.Screen();
    }
    ASSERT_TRUE(p.TypeOnKeyboard("EGCC/EGLL"));
    EXPECT_EQ(p.Scratchpad(), "EGCC/EGLL") << p.Screen();
    p.PressLine(-1);
    RunSeconds(1.0);
    ASSERT_EQ(Trim(p.Title()), "      EGCC/EGLL    1/1") << p.Screen();
    ASSERT_EQ(Trim(p.Line(1)), "001") << p.Screen();
    p.PressLine(1);
    std::printf("[ window ] route 001 chosen:\n%s", p.Screen().c_str());
    p.PressLine(-6); // INSERT
    RunSeconds(1.0);
    ASSERT_EQ(p.Line(1), "001            EGCC/EGLL") << p.Screen();
    // The cost index on the drawn keys, the cruise level on the keyboard.
    ASSERT_TRUE(p.EnterOnLine("30", 5));
    ASSERT_TRUE(p.TypeOnKeyboard("FL200"));
    p.PressLine(6);
    RunSeconds(1.0);
    std::printf("[ window ] INIT A done:\n%s", p.Screen().c_str());
    EXPECT_EQ(p.Line(5).substr(0, 3), " 30") << p.Screen();
    EXPECT_EQ(p.Line(6).substr(0, 5), "FL200") << p.Screen();
}

void WindowFlight::RadioNav()
{
    Phase("RADIO NAV: MCT tuned by its ident at 1L; the receiver and the ND's VOR 1 take it");
    WindowPilot& p = *pilot;
    p.PressPage(P::kRadNav);
    ASSERT_NE(p.Title().find("RADIO NAV"), std::string::npos) << p.Screen();
    ASSERT_TRUE(p.EnterOnLine("MCT", 1));
    RunSeconds(1.0);
    std::printf("[ window ] RADIO NAV, MCT tuned:\n%s", p.Screen().c_str());
    EXPECT_EQ(p.Line(1).substr(0, 10), "MCT /113.5") << p.Screen();
    // The VOR 1 needle on the EFIS panel's left switch: the ND names the station, tuned by hand.
    p.Click(P::At(p.Efis().GetSwitch(0), P::Where::RightThird));
    RunSeconds(1.0);
    const NdPointerRecord& vor1 = r->displayOutputs.nd[0].pointers[0];
    EXPECT_STREQ(vor1.ident, "MCT");
    EXPECT_EQ(vor1.tuneMode[0], 'M');
    EXPECT_EQ(vor1.shown, 1);
    // NEW CRZ ALT, typed over by MCT, is shown again once the entry has gone: CLR takes it away.
    EXPECT_EQ(p.Scratchpad(), "NEW CRZ ALT FL200") << p.Screen();
    p.PressClr();
    EXPECT_EQ(p.Scratchpad(), "") << p.Screen();
    // CLR at 1L gives VOR 1 back to the automatic tuning, and the needle goes off again.
    p.PressClr();
    EXPECT_EQ(p.Scratchpad(), "CLR") << p.Screen();
    p.PressLine(1);
    RunSeconds(1.0);
    EXPECT_NE(p.Line(1).substr(0, 4), "MCT ") << p.Screen();
    p.Click(P::At(p.Efis().GetSwitch(0), P::Where::Centre));
    p.PressPage(P::kInit);
}

void WindowFlight::InitB()
{
    Phase("INIT B: ZFWCG/ZFW and the block fuel");
    WindowPilot& p = *pilot;
    p.PressArrow(P::kNextPage);
    ASSERT_EQ(Trim(p.Label(1)), "TAXI           ZFWCG/ZFW") << p.Screen();
    // The weights as the column under the picture shows them: ZFW 122 t, FOB 12 t.
    EXPECT_EQ(P::TextIn(*dlg, D::IdZeroFuelWeight), "ZFW :  122");
    EXPECT_EQ(P::TextIn(*dlg, D::IdFuelOnBoard), "FOB :   12");
    ASSERT_TRUE(p.EnterOnLine("25.0/122.0", -1));
    ASSERT_TRUE(p.EnterOnLine("12.8", -2));
    RunSeconds(1.0);
    std::printf("[ window ] INIT B entered:\n%s", p.Screen().c_str());
    EXPECT_EQ(p.Line(1).substr(14, 10), "25.0/122.0") << p.Screen();
}

void WindowFlight::DepartureAndArrival()
{
    Phase("F-PLN: DEPARTURE 05L LISTO1A at the origin, ARRIVAL ILS27L BNN1D at the destination");
    WindowPilot& p = *pilot;
    p.PressPage(P::kFpln);
    std::printf("[ window ] F-PLN:\n%s", p.Screen().c_str());
    ASSERT_EQ(p.Line(1).substr(0, 4), "EGCC") << p.Screen();
    p.PressLine(1);
    ASSERT_NE(p.Title().find("LAT REV"), std::string::npos) << p.Screen();
    p.PressLine(1); // <DEPARTURE
    ASSERT_EQ(p.Title(), "  DEPARTURES FROM EGCC  ") << p.Screen();
    ASSERT_EQ(p.Line(2).substr(0, 7), "{ILS05L") << p.Screen();
    p.PressLine(2);
    ASSERT_EQ(p.Line(2).substr(0, 8), "{LISTO1A") << p.Screen();
    p.PressLine(2);
    std::printf("[ window ] departure chosen:\n%s", p.Screen().c_str());
    p.PressLine(-6); // INSERT*
    p.PressPage(P::kFpln);
    std::printf("[ window ] F-PLN with the departure:\n%s", p.Screen().c_str());
    // The SID goes in whole: LISTO, its end, shows twice; the repeated one is cleared.
    ASSERT_TRUE(ClearRepeatedFix("LISTO")) << Joined(ReadPlan());
    p.PressPage(P::kProg);
    p.PressPage(P::kFpln);
    std::printf("[ window ] F-PLN with the repeated LISTO cleared:\n%s", p.Screen().c_str());
    ASSERT_EQ(p.Line(6).substr(0, 4), "EGLL") << p.Screen();
    p.PressLine(6);
    ASSERT_NE(p.Title().find("LAT REV"), std::string::npos) << p.Screen();
    p.PressLine(-1); // ARRIVAL>
    ASSERT_NE(p.Title().find("ARRIVAL"), std::string::npos) << p.Screen();
    p.PressArrow(P::kSlewUp);
    ASSERT_EQ(p.Line(5), "{ILS27L      3667M      ") << p.Screen();
    p.PressLine(5);
    ASSERT_EQ(p.Line(3).substr(0, 6), "{BNN1D") << p.Screen();
    p.PressLine(3);
    std::printf("[ window ] arrival chosen:\n%s", p.Screen().c_str());
    p.PressLine(-6); // INSERT*
    ClearDiscontinuities();
    const std::vector<std::string> plan = ReadPlan();
    std::printf("[ window ] plan: %s\n", Joined(plan).c_str());
    for (const char* ident : {"EGCC05L", "WFD", "LISTO", "HON", "BNN", "NHT45", "EGLL27L"}) {
        EXPECT_NE(std::find(plan.begin(), plan.end(), ident), plan.end()) << ident << ": " << Joined(plan);
    }
    EXPECT_EQ(std::find(plan.begin(), plan.end(), "---"), plan.end()) << Joined(plan);
    EXPECT_EQ(std::count(plan.begin(), plan.end(), "LISTO"), 1) << Joined(plan);
}

void WindowFlight::PerfTakeOff()
{
    Phase("PERF TAKE OFF: V1, VR, V2, flaps 1 and FLEX 50");
    WindowPilot& p = *pilot;
    p.PressPage(P::kPerf);
    ASSERT_NE(p.Title().find("TAKE OFF"), std::string::npos) << p.Screen();
    ASSERT_TRUE(p.EnterOnLine("140", 1));
    ASSERT_TRUE(p.EnterOnLine("145", 2));
    ASSERT_TRUE(p.EnterOnLine("150", 3));
    ASSERT_TRUE(p.EnterOnLine("1", -3));
    ASSERT_TRUE(p.EnterOnLine("50", -4));
    RunSeconds(1.0);
    std::printf("[ window ] PERF TAKE OFF:\n%s", p.Screen().c_str());
    EXPECT_EQ(p.Line(1).substr(0, 3), "140") << p.Screen();
    EXPECT_EQ(p.Line(2).substr(0, 3), "145") << p.Screen();
    EXPECT_EQ(p.Line(3).substr(0, 3), "150") << p.Screen();
}

void WindowFlight::GroundPredictions()
{
    Phase("The predictions on INIT B and F-PLN, read on the ground");
    WindowPilot& p = *pilot;
    p.PressPage(P::kInit);
    p.PressArrow(P::kNextPage);
    ASSERT_TRUE(RunUntil([&] { return p.Line(2).substr(0, 5) != "---.-"; }, 120.0)) << p.Screen();
    RunSeconds(30.0); // the predictions settle
    std::printf("[ window ] INIT B predicted:\n%s", p.Screen().c_str());
    ASSERT_EQ(std::sscanf(p.Line(2).c_str(), "%lf/%2d%2d", &predictedTrip, &tripHours, &tripMinutes), 3)
        << p.Screen();
    p.PressPage(P::kFpln);
    std::printf("[ window ] F-PLN predicted:\n%s", p.Screen().c_str());
    ASSERT_EQ(std::sscanf(p.Line(6).c_str() + 8, "%2d:%2d", &destHours, &destMinutes), 2) << p.Screen();
    destEfob = std::atoi(p.Line(6).c_str() + 20);
    std::printf("[ window ] predicted: trip %.1f t in %02d:%02d, EGLL at %02d:%02d with %d t\n",
                predictedTrip, tripHours, tripMinutes, destHours, destMinutes, destEfob);
}

void WindowFlight::FcuAndFd()
{
    Phase("The FCU at FL200, the FD on");
    WindowPilot& p = *pilot;
    ASSERT_TRUE(p.TurnKnob(
        p.Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 200));
    p.Click(P::At(p.Efis().GetButton(EfisControlBlock::kFd)));
    RunSeconds(1.0);
    std::printf("[ window ] FD on:\n%s", p.FmaDump().c_str());
    EXPECT_EQ(p.Fma(kEngagement, 1), "1 FD 2") << p.FmaDump();
    // SPD, HDG and ALT pushed: managed speed, NAV and CLB armed.
    p.Push(p.Fcu().GetSpeedKnob());
    p.Push(p.Fcu().GetHeadingKnob());
    p.Push(p.Fcu().GetAltitudeKnob(false));
    RunSeconds(1.0);
    std::printf("[ window ] SPD, HDG and ALT pushed on the ground:\n%s", p.FmaDump().c_str());
    EXPECT_EQ(FcuShows(CFcuPanel::kSpeedWindow), "---");
    EXPECT_EQ(p.Fma(kLateral, 1), "NAV") << p.FmaDump();
    EXPECT_EQ(p.Fma(kVertical, 1), "CLB") << p.FmaDump();
}

void WindowFlight::AutoTakeOff()
{
    Phase("Auto T/O: the aircraft on 05L, the position held until Pause");
    const AircraftStateArea& a = r->aircraftState;
    WindowPilot& p = *pilot;
    ASSERT_TRUE(p.IsEnabled(D::IdAutoTakeOff));
    p.ClickButton(D::IdAutoTakeOff);
    RunSeconds(1.0);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    // The sequencer puts the aircraft on the runway; should the trim hold the position there,
    // the Pause button reads RUN and the pilot presses it.
    ASSERT_TRUE(
        RunUntil([&] { return p.ButtonText(D::IdPause) == "RUN" || Cas() > 5.0 * Units::kKnot; }, 120.0))
        << p.StatusDump();
    std::printf("[ window ] on 05L, Pause reads %s:\n%s%s", p.ButtonText(D::IdPause).c_str(),
                p.StatusDump().c_str(), p.FmaDump().c_str());
    if (p.ButtonText(D::IdPause) == "RUN") {
        p.ClickButton(D::IdPause);
        EXPECT_EQ(p.ButtonText(D::IdPause), "PAUSE");
    }
    field = a.altitude;
    fuelAtBrakeRelease = a.fuelOnBoard;
    brakeRelease = Step();
    clockAtBrakeRelease = ClockMinutes();
    ASSERT_TRUE(RunUntil([&] { return p.Fma(kVertical, 0) == "SRS"; }, 30.0)) << p.FmaDump();
    std::printf("[ window ] take-off roll:\n%s", p.FmaDump().c_str());
    ASSERT_TRUE(RunUntil([&] { return a.altitude - field > 100.0 * Units::kFoot; }, 120.0)) << p.StatusDump();
    std::printf("[ window ] airborne:\n%s%s", p.StatusDump().c_str(), p.FmaDump().c_str());
}

void WindowFlight::Ap1AndClimbModes()
{
    Phase("AP 1 over 100 ft; NAV on the SID, CLB at the thrust reduction");
    const AircraftStateArea& a = r->aircraftState;
    WindowPilot& p = *pilot;
    // The A/THR armed itself with the take-off thrust.
    EXPECT_EQ(p.Fma(kEngagement, 2), "A/THR") << p.FmaDump();
    p.Click(P::At(p.Fcu().GetButton(P::kAp1)));
    RunSeconds(1.0);
    ASSERT_EQ(p.Fma(kEngagement, 0), "AP 1") << p.FmaDump() << p.MessageLine();
    std::printf("[ window ] AP 1 at %.0f ft:\n%s", (a.altitude - field) / Units::kFoot, p.FmaDump().c_str());
    EXPECT_EQ(FcuShows(CFcuPanel::kSpeedWindow), "---");
    ASSERT_TRUE(RunUntil([&] { return p.Fma(kLateral, 0) == "NAV"; }, 60.0)) << p.FmaDump();
    EXPECT_EQ(p.Fma(kVertical, 1), "CLB") << p.FmaDump();
    // Thrust reduction: the sequencer sets the levers to CL and A/THR becomes active; the pilot
    // then ticks Override and holds the lever at CL.
    ASSERT_TRUE(RunUntil([&] { return p.Fma(kAthrColumn, 0) == "THR CLB"; }, 180.0))
        << p.FmaDump() << p.StatusDump();
    EXPECT_EQ(p.Fma(kVertical, 0), "CLB") << p.FmaDump();
    std::printf("[ window ] thrust reduction at %.0f ft:\n%s", (a.altitude - field) / Units::kFoot,
                p.FmaDump().c_str());
    EXPECT_FALSE(p.IsChecked(D::IdOverride));
    p.ClickButton(D::IdOverride);
    EXPECT_TRUE(p.IsChecked(D::IdOverride));
    p.DragSlider(D::IdThrottle, 22); // CL: 78 % of the lever's travel from idle at the foot
    RunSeconds(1.0);
    EXPECT_NEAR(r->pilotInputs.throttleLever1, 78.0, 0.5);
    ASSERT_TRUE(RunUntil([&] { return p.Fma(kVertical, 0) == "CLB"; }, 120.0)) << p.FmaDump();
    std::printf("[ window ] managed climb:\n%s%s", p.FmaDump().c_str(), p.StatusDump().c_str());
    // Nose up in the climb: more sky on the sphere than on the ground.
    const SphereSeen climbing = LookAtSphere();
    std::printf("[ window ] PFD in the climb: %d sky, %d ground pixels\n", climbing.sky, climbing.ground);
    EXPECT_GT(climbing.sky, parked.sky + 500);
    EXPECT_LT(climbing.ground, parked.ground - 500);
}

void WindowFlight::ClimbToCruise()
{
    Phase("The climb along the SID to FL200, the ND's TO waypoint followed");
    const AircraftStateArea& a = r->aircraftState;
    WindowPilot& p = *pilot;
    framePilot = [this] { NoteToAndFma(); };
    ASSERT_TRUE(
        RunUntil([&] { return p.Status(7) == "POF :CRUISE" && a.altitude > 19900.0 * Units::kFoot; }, 1500.0))
        << p.StatusDump() << p.FmaDump();
    std::printf("[ window ] cruise after %.0f s, TO %s:\n%s%s", ModelSeconds(Step() - brakeRelease),
                p.ToWaypoint().c_str(), p.StatusDump().c_str(), p.FmaDump().c_str());
    EXPECT_EQ(p.Fma(kLateral, 0), "NAV") << p.FmaDump();
    framePilot = nullptr;
    fuelAtCruise = a.fuelOnBoard;
    cruiseReached = Step();

    // The time still to fly as the F-PLN predicts it, before the reposition.
    remainingBeforeReposition = DestinationMinutes() - ClockMinutes();
    clockAtReposition = ClockMinutes();
}

void WindowFlight::TodReposition()
{
    Phase("Repositions: T/D Reposition, Confirm; Pause releases the held position");
    const AircraftStateArea& a = r->aircraftState;
    WindowPilot& p = *pilot;
    std::string todShown;
    const double fuelBeforeReposition = a.fuelOnBoard;
    WithDialog(D::IdRepositions, [&](ui::Dialog& d) {
        EXPECT_TRUE(P::ClickIn(d, CRepoDlg::IdTodReposition));
        todShown = P::TextIn(d, CRepoDlg::IdTodText);
        EXPECT_TRUE(P::ClickIn(d, CRepoDlg::IdConfirm));
    });
    std::printf("[ window ] T/D reposition: [%s]\n", todShown.c_str());
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    ASSERT_TRUE(RunUntil([&] { return p.ButtonText(D::IdPause) == "RUN"; }, 600.0)) << p.StatusDump();
    std::printf("[ window ] at the T/D after %.0f s of trim:\n%s%s", ModelSeconds(Step() - cruiseReached),
                p.StatusDump().c_str(), p.FmaDump().c_str());
    EXPECT_EQ(p.Status(10), "POSITION FROZEN") << p.StatusDump();
    p.ClickButton(D::IdPause);
    EXPECT_EQ(p.ButtonText(D::IdPause), "PAUSE");
    fuelAtTod = a.fuelOnBoard;
    // Forward along the plan the tanks never fill.
    EXPECT_LE(fuelAtTod, fuelBeforeReposition);
    todReached = Step();
    clockAtRelease = ClockMinutes();
    RunSeconds(5.0);
    remainingAfterReposition = DestinationMinutes() - ClockMinutes();
    std::printf("[ window ] released at the T/D, TO %s:\n%s%s SPD [%s] ALT [%s]\n", p.ToWaypoint().c_str(),
                p.StatusDump().c_str(), p.FmaDump().c_str(), FcuShows(CFcuPanel::kSpeedWindow).c_str(),
                FcuShows(CFcuPanel::kAltitudeWindow).c_str());
}

void WindowFlight::ManagedDescent()
{
    Phase("The managed descent: AP 1 and A/THR again, the FCU at 3000 ft, ALT pushed: DES");
    const AircraftStateArea& a = r->aircraftState;
    WindowPilot& p = *pilot;
    if (p.Fma(kEngagement, 0) != "AP 1") {
        std::printf("[ window ] the reposition left AP 1 off: AP 1 pressed\n");
        p.Click(P::At(p.Fcu().GetButton(P::kAp1)));
    }
    if (p.Fma(kEngagement, 2) != "A/THR") {
        std::printf("[ window ] the reposition left A/THR off: A/THR pressed\n");
        p.Click(P::At(p.Fcu().GetButton(P::kAthr)));
    }
    RunSeconds(1.0);
    ASSERT_EQ(p.Fma(kEngagement, 0), "AP 1") << p.FmaDump() << p.MessageLine();
    ASSERT_EQ(p.Fma(kEngagement, 2), "A/THR") << p.FmaDump() << p.MessageLine();
    // The lever drawn is where the trim left the levers, Override still ticked.
    EXPECT_TRUE(p.IsChecked(D::IdOverride));
    EXPECT_EQ(p.SliderShows(D::IdThrottle), 100 - static_cast<int>(r->pilotInputs.throttleLever1))
        << r->pilotInputs.throttleLever1;
    ASSERT_TRUE(p.TurnKnob(
        p.Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 30));
    RunSeconds(1.0);
    EXPECT_EQ(FcuShows(CFcuPanel::kAltitudeWindow), "03000");
    // Pushed before the T/D, the knob arms DES; the descent starts at the T/D.
    p.Push(p.Fcu().GetAltitudeKnob(false));
    framePilot = [this] { NoteToAndFma(); };
    EXPECT_EQ(p.Fma(kVertical, 1), "DES") << p.FmaDump();
    ASSERT_TRUE(RunUntil([&] { return p.Fma(kVertical, 0) == "DES"; }, 900.0))
        << p.FmaDump() << p.StatusDump();
    std::printf("[ window ] DES %.0f s after the release at the T/D, TO %s\n",
                ModelSeconds(Step() - todReached), p.ToWaypoint().c_str());
    if (IsSelected(FcuShows(CFcuPanel::kSpeedWindow))) {
        std::printf("[ window ] the speed window shows a selected speed after the T/D: SPD knob pushed\n");
        p.Push(p.Fcu().GetSpeedKnob());
    }
    EXPECT_FALSE(IsSelected(FcuShows(CFcuPanel::kSpeedWindow))) << FcuShows(CFcuPanel::kSpeedWindow);
    // At idle the aircraft first slows from the cruise speed to the descent speed, then goes down.
    RunSeconds(120.0);
    std::printf("[ window ] descending:\n%s%s", p.StatusDump().c_str(), p.FmaDump().c_str());
    EXPECT_EQ(p.Status(7), "POF :DESCENT") << p.StatusDump();
    EXPECT_EQ(p.Fma(kLateral, 0), "NAV") << p.FmaDump();
    EXPECT_LT(a.altitude, 19000.0 * Units::kFoot) << p.StatusDump();
}

void WindowFlight::ApproachPhase()
{
    Phase("The approach phase at the DECEL point: APPR and AP 2");
    const AircraftStateArea& a = r->aircraftState;
    WindowPilot& p = *pilot;
    ASSERT_TRUE(RunUntil([&] { return p.Status(7) == "POF :APPROACH"; }, 1500.0))
        << "TO " << p.ToWaypoint() << "\n"
        << p.StatusDump() << p.FmaDump();
    std::printf("[ window ] approach phase, TO %s:\n%s%s", p.ToWaypoint().c_str(), p.StatusDump().c_str(),
                p.FmaDump().c_str());
    if (IsSelected(FcuShows(CFcuPanel::kSpeedWindow))) {
        std::printf("[ window ] the speed window shows %s at the approach phase: SPD knob pushed\n",
                    FcuShows(CFcuPanel::kSpeedWindow).c_str());
        p.Push(p.Fcu().GetSpeedKnob());
    }
    EXPECT_FALSE(IsSelected(FcuShows(CFcuPanel::kSpeedWindow))) << FcuShows(CFcuPanel::kSpeedWindow);
    p.ClickButton(D::IdFlaps1);
    p.Click(P::At(p.Fcu().GetButton(P::kAppr)));
    RunSeconds(1.0);
    EXPECT_EQ(p.Fma(kLateral, 1), "LOC") << p.FmaDump();
    EXPECT_EQ(p.Fma(kVertical, 1), "G/S") << p.FmaDump();
    // AP 2 joins AP 1 once the radio altimeter reads, below 5000 ft above the ground.
    ASSERT_TRUE(RunUntil([&] { return r->options.radioAltitude < 4900.0 * Units::kFoot; }, 300.0))
        << p.StatusDump();
    std::printf("[ window ] AP 2 pressed at %.0f ft, radio altitude %.0f ft\n", a.altitude / Units::kFoot,
                r->options.radioAltitude / Units::kFoot);
    p.Click(P::At(p.Fcu().GetButton(P::kAp2)));
    RunSeconds(1.0);
    std::printf("[ window ] APPR and AP 2:\n%s%s\n", p.FmaDump().c_str(), p.MessageLine().c_str());
    EXPECT_EQ(p.Fma(kEngagement, 0), "1 AP 2") << p.FmaDump() << p.MessageLine();
    EXPECT_NE(p.MessageLine(), "A/P swap to other side");

    flaps2 = flaps3 = flapsFull = idle = brakesPressed = false;
    idleDragFrame = -1;
    idleFrom = 0;
    framePilot = [this] {
        const auto self = framePilot;
        Configure();
        framePilot = self;
    };
    ASSERT_TRUE(RunUntil([&] { return p.Fma(kLateral, 0) == "LOC"; }, 600.0)) << p.FmaDump();
    ASSERT_TRUE(RunUntil([&] { return p.Fma(kVertical, 0) == "G/S"; }, 600.0)) << p.FmaDump();
    std::printf("[ window ] LOC and G/S:\n%s%s", p.StatusDump().c_str(), p.FmaDump().c_str());
}

void WindowFlight::Autoland()
{
    Phase("The autoland: LAND, FLARE, the touchdown and ROLL OUT");
    const AircraftStateArea& a = r->aircraftState;
    WindowPilot& p = *pilot;
    ASSERT_TRUE(RunUntil([&] { return p.FmaCommon() == "LAND"; }, 300.0)) << p.FmaDump();
    EXPECT_EQ(P::TextIn(*dlg, D::IdGearText), "Down");
    ASSERT_TRUE(RunUntil([&] { return p.Fma(kVertical, 0) == "FLARE"; }, 60.0)) << p.FmaDump();
    ASSERT_TRUE(RunUntil([&] { return a.weightOnWheels1 && a.weightOnWheels2; }, 60.0)) << p.StatusDump();
    touchdown = Step();
    fuelAtTouchdown = a.fuelOnBoard;
    touchdownTime = p.Status(6).substr(5);
    touchdownClock = ClockMinutes();
    int touchdownFeet = 0, touchdownRate = 0;
    ASSERT_EQ(std::sscanf(p.Status(1).c_str(), "ALT :%d %d", &touchdownFeet, &touchdownRate), 2)
        << p.StatusDump();
    EXPECT_LT(-touchdownRate, 600) << p.StatusDump();
    arrival = ShippedRunway("EGLL27L");
    double along = 0.0, across = 0.0;
    FromThreshold(arrival, along, across);
    std::printf("[ window ] touchdown %.0f m past the threshold of 27L, %.1f m off:\n%s", along, across,
                p.StatusDump().c_str());
    EXPECT_GT(along, 0.0);
    EXPECT_LT(along, arrival.length / 2.0);
    EXPECT_LT(std::fabs(across), 10.0);
    ASSERT_TRUE(RunUntil([&] { return p.FmaCommon() == "ROLL OUT"; }, 5.0)) << p.FmaDump();
}

void WindowFlight::StopOn27L()
{
    Phase("The stop on 27L: the levers at idle, BRAKES");
    const AircraftStateArea& a = r->aircraftState;
    WindowPilot& p = *pilot;
    RunSeconds(5.0);
    framePilot = nullptr;
    EXPECT_TRUE(idle);
    EXPECT_EQ(p.SliderShows(D::IdThrottle), 100);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 0.0);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever2, 0.0);
    EXPECT_TRUE(brakesPressed);
    // The roll-out braked to 38 kt: ROLL OUT still in the common cell (LOC itself goes once the
    // ground speed leaves the inertial track invalid, and the second autopilot with it).
    framePilot = [this] { NoteFma(); };
    ASSERT_TRUE(RunUntil([&] { return a.groundSpeed < 38.0 * Units::kKnot; }, 120.0)) << p.StatusDump();
    framePilot = nullptr;
    std::printf("[ window ] at 38 kt on the roll-out:\n%s%s", p.StatusDump().c_str(), p.FmaDump().c_str());
    EXPECT_EQ(p.FmaCommon(), "ROLL OUT") << p.FmaDump();
    ASSERT_TRUE(RunUntil([&] { return p.Status(2).rfind("IAS :  0/", 0) == 0; }, 120.0)) << p.StatusDump();
    // Stopped, and still stopped on the runway's surface a while later: the thrust stays at idle.
    RunSeconds(20.0);
    double along = 0.0, across = 0.0;
    FromThreshold(arrival, along, across);
    std::printf(
        "[ window ] stopped %.0f m past the threshold, %.1f m off, brakes [%s], ground speed %.2f m/s, "
        "N1 %.1f:\n%s%s",
        along, across, P::TextIn(*dlg, D::IdBrakeText).c_str(), a.groundSpeed, a.engine1N1,
        p.StatusDump().c_str(), p.FmaDump().c_str());
    EXPECT_LT(std::fabs(a.groundSpeed), 0.5) << p.StatusDump();
    EXPECT_TRUE(a.weightOnWheels1 && a.weightOnWheels2) << p.StatusDump();
    EXPECT_LT(a.heightAboveTerrain, 10.0) << p.StatusDump();
    EXPECT_EQ(p.Status(2).rfind("IAS :  0/", 0), 0u) << p.StatusDump();
    EXPECT_GT(along, 0.0);
    EXPECT_LT(along, arrival.length);
    EXPECT_LT(std::fabs(across), 15.0);
    std::printf("[ window ] TO waypoints: %s\n", Joined(met).c_str());
    for (const char* ident : {"054D5", "WFD", "LISTO", "(T/D)", "BNN", "NHT45", "(DECEL)", "CF27L"}) {
        EXPECT_NE(std::find(met.begin(), met.end(), ident), met.end()) << ident << ": " << Joined(met);
    }
}

void WindowFlight::AgainstPredictions()
{
    Phase("What the flight did against the predictions read on the ground");
    // The trim at the T/D burns fuel with the clock running: it is left out.
    const double flownFuel = (fuelAtBrakeRelease - fuelAtCruise) + (fuelAtTod - fuelAtTouchdown);
    const double flownMinutes =
        (ModelSeconds(cruiseReached - brakeRelease) + ModelSeconds(touchdown - todReached)) / 60.0;
    std::printf(
        "[ window ] predicted trip %.1f t, %d min; flown %.1f t, %.0f min (the cruise from the T/C to the "
        "T/D repositioned)\n",
        predictedTrip, tripHours * 60 + tripMinutes, flownFuel / 1000.0, flownMinutes);
    // Through the window: the clock from the brake release to the touchdown, less the time held
    // for the reposition, plus the time it skipped as the F-PLN predicted it.
    const double skippedMinutes = remainingBeforeReposition - remainingAfterReposition;
    const double heldMinutes = clockAtRelease - clockAtReposition;
    const double windowMinutes = touchdownClock - clockAtBrakeRelease - heldMinutes + skippedMinutes;
    std::printf("[ window ] through the window: %.1f min on the clock, %.1f min held, %.1f min skipped: %.1f "
                "min against the trip's %d\n",
                touchdownClock - clockAtBrakeRelease, heldMinutes, skippedMinutes, windowMinutes,
                tripHours * 60 + tripMinutes);
    EXPECT_NEAR(windowMinutes, tripHours * 60 + tripMinutes, 5.0);
    // The predicted trip fuel is still above what the flight burns (the cruise skipped: some 0.5 t
    // at the cruise flow).
    EXPECT_NEAR(predictedTrip, 2.7, 0.3);
    EXPECT_NEAR(flownFuel / 1000.0, 2.0, 0.4);
    std::printf(
        "[ window ] EGLL predicted at %02d:%02d with %d t; touchdown at %s with %.1f t, %.1f min held at the "
        "T/D's trim\n",
        destHours, destMinutes, destEfob, touchdownTime.c_str(), fuelAtTouchdown / 1000.0,
        ModelSeconds(todReached - cruiseReached) / 60.0);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
}

void WindowFlight::Configure()
{
    const AircraftStateArea& a = r->aircraftState;
    framePilot = nullptr;
    NoteFma();
    if (!flaps2 && Cas() < 200.0 * Units::kKnot) {
        flaps2 = true;
        pilot->ClickButton(D::IdFlaps2);
    }
    if (!flaps3 && (Cas() < 185.0 * Units::kKnot || pilot->Fma(kVertical, 0) == "G/S")) {
        flaps3 = true;
        pilot->ClickButton(D::IdFlaps3);
        pilot->ClickButton(D::IdGear);
    }
    if (!flapsFull && pilot->Fma(kVertical, 0) == "G/S" && Cas() < 175.0 * Units::kKnot) {
        flapsFull = true;
        pilot->ClickButton(D::IdFlapsFull);
    }
    // The levers to idle at the touchdown, a frame at a time as a hand does: the handle taken,
    // dragged to the foot over ten frames, held there still for thirty (a second), then let go;
    // BRAKES pressed a second later.
    if (!idle && idleDragFrame < 0 && (a.weightOnWheels1 || a.weightOnWheels2)) {
        idleDragFrame = 0;
        idleFrom = pilot->SliderShows(D::IdThrottle);
        pilot->PressSliderHandle(D::IdThrottle);
    } else if (idleDragFrame >= 0 && !brakesPressed) {
        ++idleDragFrame;
        if (idleDragFrame <= 10) {
            pilot->MoveSliderHandle(D::IdThrottle, idleFrom + (100 - idleFrom) * idleDragFrame / 10);
        } else if (idleDragFrame == 40) {
            pilot->ReleaseSliderHandle(D::IdThrottle);
            idle = true;
        } else if (idleDragFrame == 70) {
            pilot->ClickButton(D::IdBrakes);
            brakesPressed = true;
        }
    }
}

void WindowFlight::NoteToAndFma()
{
    const std::string to = pilot->ToWaypoint();
    if (!to.empty() && (met.empty() || met.back() != to))
        met.push_back(to);
    NoteFma();
}

TEST_F(WindowFlight, the_first_flight_egcc_egll_through_the_window)
{
    FlyFirstFlight();
}

// What the window refuses a pilot: a disabled button, the keyboard without "Use Keyboard", the
// throttle lever without Override.
TEST_F(WindowFlight, the_window_takes_only_what_its_controls_allow)
{
    WindowPilot& p = *pilot;
    RunToStep(4);
    p.Click({600, 650}, 2, 2);
    ASSERT_TRUE(RunUntil([&] { return r->mcduFms.mcduScreens[0].displayEnabled == 1; }, 20.0)) << Seen();

    // Engines On is disabled until ADIRU Align: a click on it starts nothing.
    ASSERT_FALSE(p.IsEnabled(D::IdEnginesOn));
    p.ClickButton(D::IdEnginesOn);
    RunSeconds(30.0);
    EXPECT_NE(p.Status(11).find("N1 : 0.0"), std::string::npos) << p.StatusDump();

    // The keyboard types on the scratchpad only with Use Keyboard ticked; Backspace is CLR.
    p.PressPage(P::kInit);
    const std::string before = p.Scratchpad();
    ASSERT_FALSE(p.IsChecked(D::IdUseKeyboard));
    ASSERT_TRUE(p.TypeOnKeyboard("AB"));
    EXPECT_EQ(p.Scratchpad(), before);
    p.ClickButton(D::IdUseKeyboard);
    ASSERT_TRUE(p.IsChecked(D::IdUseKeyboard));
    ASSERT_TRUE(p.TypeOnKeyboard("AB"));
    EXPECT_EQ(p.Scratchpad(), "AB") << p.Screen();
    ASSERT_TRUE(p.TypeOnKeyboard("\b"));
    EXPECT_EQ(p.Scratchpad(), "A") << p.Screen();
    // The drawn keys type on after the keyboard.
    ASSERT_TRUE(p.TypeOnMcdu("C"));
    EXPECT_EQ(p.Scratchpad(), "AC") << p.Screen();

    // The throttle lever moves the throttles only with Override ticked.
    const double idle = r->pilotInputs.throttleLever1;
    ASSERT_FALSE(p.IsChecked(D::IdOverride));
    p.DragSlider(D::IdThrottle, 50);
    RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, idle);
    p.ClickButton(D::IdOverride);
    p.DragSlider(D::IdThrottle, 50);
    RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 50.0);
    p.DragSlider(D::IdThrottle, 100);
    RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 0.0);
}

} // namespace
