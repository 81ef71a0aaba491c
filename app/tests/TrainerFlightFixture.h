// The trainer's flight fixture: the real main dialog, headless on the shipped data, with its
// real systems executive, run frame by frame through its real-time loop on the fake clock, and
// the test pilot's hands on its controls and panels.
#pragma once

#include "app/CRepoDlg.h"
#include "app/CZidozizDlg.h"
#include "app/FrameStep.h"
#include "app/RealTimeLoop.h"
#include "app/SimManager.h"
#include "app/tests/TrainerPlace.h"
#include "app/tests/TrimFollowers.h"
#include "autoflight/CApMode.h"
#include "cockpit/BaseDisplay.h"
#include "cockpit/CFcuPanel.h"
#include "cockpit/CNavPanel.h"
#include "cockpit/DisplayColours.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/LogFileClass.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RunwayRecord.h"
#include "core/SettingsFileClass.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/NdOutputBlock.h"
#include "displays/items/ADIBall.h"
#include "displays/items/AltDigit.h"
#include "displays/items/EngineDisplay.h"
#include "engines/KWP0001_02_Engines.h"
#include "flightcontrols/FlightControlSystem.h"
#include "flightmodel/KWP0001_02_Eqm.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PlaceRecord.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/A330_PerformanceTables.h"
#include "fmc/CDualFmc.h"
#include "mcdu/CMcduPanel.h"
#include "mcdu/tests/McduScreenDump.h"
#include "navdata/CRunwayManager.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/UiTypes.h"
#include "systems/ElectricModel.h"
#include "systems/KWP0001_02_FuelSystem.h"
#include "systems/KWP0001_02_PackSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <source_location>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Fuel = KWP0001_02_FuelSystem;

constexpr std::uint16_t kFmaWhiteBox = 0x0200; // FMA attribute: the white box
constexpr int kStepsPerFrame = 2;              // at the shipped rate of 30 frames a second
constexpr double kStep = FrameStep::kModelTimeStep;
constexpr std::int64_t kFramePeriodNs = 1000000000 / 30 + 1;

// LRIs on data bus 1 (record bus 0) and data bus 3 (record bus 2).
constexpr int kAdcLri[3] = {1, 2, 3};
constexpr int kIruLri[3] = {4, 5, 6};
constexpr int kRadioAltimeterLri = 58;
constexpr int kWbcLri = 63;
constexpr int kEngineLri[2] = {54, 55};
// Loads of the units that report power by their draw flags.
constexpr int kAdcLoad[3] = {1, 2, 3};
constexpr int kIruLoad[3] = {4, 5, 6};
constexpr int kRadioAltimeterLoad = 58;
constexpr std::uint8_t kPfdsAndNds = 0x0F;   // the units the trainer draws
constexpr int kEcamEwdOn = 7, kEcamSdOn = 8; // the E/WD's and SD's switch bytes of the ECAM panel
// Bus-3 signals.
constexpr int kFlightControlPage = 2; // the F/CTL debug page

// The sphere of the route's distances (m).
constexpr double kRouteSphereRadius = 6378137.0;

// Haversine distance on the route's sphere between two places in degrees, m.
[[maybe_unused]] double Haversine(double lat1, double lon1, double lat2, double lon2)
{
    const double p1 = lat1 * MathConstants::kDegToRad;
    const double p2 = lat2 * MathConstants::kDegToRad;
    const double dp = p2 - p1;
    const double dl = (lon2 - lon1) * MathConstants::kDegToRad;
    const double h = std::sin(dp / 2) * std::sin(dp / 2) +
                     std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2.0 * kRouteSphereRadius * std::asin(std::sqrt(std::min(1.0, h)));
}

// The plan's waypoint kinds: the markers that hold no place of their own, the pseudo waypoints
// that lie on the legs (the approach's (DECEL) is a point of its own, which the legs are flown
// through) and the destination.
[[maybe_unused]] bool IsMarker(int type)
{
    return type == DISC_WAYPOINT || type == END_OF_ROUTE_WAYPOINT;
}
[[maybe_unused]] bool IsOnLeg(int type)
{
    switch (type) {
    case TOD_WAYPOINT:
    case TOC_WAYPOINT:
    case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT:
    case DES_DECCEL_WAYPOINT:
    case CLB_ACCELL_WAYPOINT:
    case ETP_WAYPOINT:
    case SPEED_LIMIT_WAYPOINT:
    case V2_WAYPOINT:
        return true;
    default:
        return false;
    }
}
[[maybe_unused]] bool IsDestination(int type)
{
    return type == END_WAYPOINT || type == END_RWY_WAYPOINT;
}

// The F-PLN read back as the pilot reads it: every plan line and leg label against the line
// formats, and the colours those lines may take. `where` names the step in the failures.
[[maybe_unused]] void ExpectFplnFormats(const std::vector<std::string>& lines,
                                        const std::vector<std::string>& labels,
                                        const std::vector<std::string>& colours, bool preflight,
                                        const std::string& where)
{
    static const std::regex waypoint(
        R"(^[A-Z0-9()/.\-]{1,7}( [LR])? *[ ;])"
        R"((\d\d:\d\d|-----| SPD )[ *](\d{3}|\d{1,2} {1,2}|\.\d{2}|---| " |   )[ /][ +\-*])"
        R"((FL\d{3}|[ \d]{4}0|-----|  " |HOLD\*|EXIT\*| {5}) *$)");
    static const std::regex from(R"(^[A-Z0-9()/.\-]{1,7} *(\d\d:\d\d|-----) *$)");
    // The airway field, or "(SPD)" on the leg after a speed-limit point.
    static const std::regex leg(
        R"(^ ([A-Z0-9 ]{7}|\(SPD\)  )(TRK\d{3}|CRS\d{3}|HOLD  | {6}) (\d+ *|---- *| *)$)");
    static const std::regex planColours(R"(^[GWACMgwacm.]*$)");
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const bool marker = line == "---F-PLN DISCONTINUITY--" || line == "---- END OF F-PLN ----  ";
        const bool blank = line == std::string(24, ' ');
        const bool fromLine = n == 0 && preflight && std::regex_match(line, from);
        EXPECT_TRUE(marker || blank || fromLine || std::regex_match(line, waypoint))
            << where << ", line " << n + 1 << ": \"" << line << "\"";
        EXPECT_TRUE(std::regex_match(colours[n], planColours))
            << where << ", line " << n + 1 << ": " << colours[n];
        // The leg to the next waypoint stands on the label below, for lines 1 to 4.
        if (n + 1 < labels.size() && n < 4) {
            const std::string& label = labels[n + 1];
            EXPECT_TRUE(label == std::string(24, ' ') || std::regex_match(label, leg))
                << where << ", label " << n + 2 << ": \"" << label << "\"";
        }
    }
}

// The main dialog as the flights run it: the loop asks for a paint in one frame of
// kPaintShare, since the checks that read the picture paint it themselves; a flight that sets
// paintEveryFrame has every frame painted, as the trainer does. A program that runs the flights
// (a benchmark) may set paintShare for them all: 1 paints every frame, 0 none.
class FlightDialog : public CZidozizDlg
{
public:
    static constexpr int kPaintShare = 60;
    static inline int paintShare = kPaintShare;
    void Repaint() override
    {
        if (paintEveryFrame || (paintShare > 0 && ++m_unpainted >= paintShare)) {
            m_unpainted = 0;
            CZidozizDlg::Repaint();
        }
    }
    bool paintEveryFrame = false;

private:
    int m_unpainted = 0;
};

class TrainerFlight : public ::testing::Test
{
protected:
    static constexpr double kFpmPerMps = 60.0 / Units::kFoot; // ft/min per m/s
    static constexpr double kFl100 = 10000.0 * Units::kFoot;  // m
    static constexpr double kTas250 = 148.43;                 // m/s, 250 kt CAS at FL100

    void SetUp() override
    {
        place.WriteConfiguration();
        // Each reading of the clock a frame later: every frame is due at once, nothing waits.
        clock.SetStepPerReading(kFramePeriodNs);
        dlg = std::make_unique<FlightDialog>();
        ASSERT_TRUE(dlg->Create());
        ASSERT_FALSE(dlg->Probe().HasInitFailed()) << dlg->Probe().GetErrorText();
        r = dlg->Probe().GetRecord();
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->frameControl.iterationRate, 30);
        ASSERT_NE(dlg->Probe().GetRealTimeLoop(), nullptr);
        dlg->Probe().GetRealTimeLoop()->Start();
    }

    void TearDown() override
    {
        if (dlg) {
            lastFlightSteps = Step();
            // The loop ran frames outside its own run: stopped, the close deletes it.
            if (dlg->Probe().GetRealTimeLoop() != nullptr) {
                dlg->Probe().GetRealTimeLoop()->Stop();
            }
            dlg->OnClose();
            dlg.reset();
        }
    }

    std::uint32_t Step() const { return dlg->Probe().GetFrameStep().GetFrameCounter(); }

    // Ends the flight's phase before and starts the named one: every failure until the next
    // phase names it, and the log notes the model time it starts at. Called at the flight's top
    // level, outside any SCOPED_TRACE: gtest keeps the traces as a stack.
    void Phase(const std::string& name, std::source_location where = std::source_location::current())
    {
        phaseTrace.emplace(where.file_name(), static_cast<int>(where.line()), "phase: " + name);
        std::printf("[ phase ] %.1f s: %s\n", ModelSeconds(Step()), name.c_str());
    }

    // The model steps of the last flight, at its end.
    static inline std::uint32_t lastFlightSteps = 0;

    // One frame with the throttles following the trim.
    void FollowedFrame()
    {
        followers.Follow(*r);
        RunToStep(Step() + kStepsPerFrame);
    }

    // An in-air reposition on the spot at the altitude and true airspeed, its trim, and the Pause
    // press that releases the position after it.
    void TrimmedReposition(double altitude, double speed)
    {
        const AircraftStateArea& a = r->aircraftState;
        TrimmedReposition(altitude, speed, a.latitudeDegrees, a.longitudeDegrees, a.headingDegrees);
    }
    // The same at a place and heading (degrees).
    void TrimmedReposition(double altitude, double speed, double latitude, double longitude, double heading)
    {
        const AircraftStateArea& a = r->aircraftState;
        AirReposition air;
        air.latitude = latitude;
        air.longitude = longitude;
        air.heading = heading;
        air.altitude = altitude;
        air.speed = speed;
        air.value6 = 3.0; // pitch, degrees
        air.trim = 1.0;
        ASSERT_TRUE(dlg->Probe().GetSimManager()->RepositionInAir(air))
            << dlg->Probe().GetSimManager()->GetErrorText();
        for (int i = 0; i < 300 * 30 && r->requests.repositionPending; ++i) {
            FollowedFrame();
        }
        ASSERT_EQ(r->requests.repositionPending, 0) << a.trimState;
        ASSERT_NE(a.trimState, KWP0001_02_Eqm::TRIM_STATE_FAILED);
        for (int i = 0; i < 30 && !dlg->Probe().GetFrameStep().IsPositionHoldPending(); ++i) {
            FollowedFrame();
        }
        ASSERT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
        dlg->OnPause();
        ASSERT_FALSE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
    }

    // A reposition on the ground at the place, heading (degrees) and elevation (m), and the
    // Pause press that releases the position after it.
    void GroundRepositionAt(double latitude, double longitude, double heading, double elevation)
    {
        GroundReposition ground;
        ground.latitude = latitude;
        ground.longitude = longitude;
        ground.heading = heading;
        ground.altitude = elevation;
        ASSERT_TRUE(dlg->Probe().GetSimManager()->RepositionOnGround(ground))
            << dlg->Probe().GetSimManager()->GetErrorText();
        for (int i = 0; i < 60 * 30 && r->requests.repositionPending; ++i) {
            FollowedFrame();
        }
        ASSERT_EQ(r->requests.repositionPending, 0);
        for (int i = 0; i < 30 && !dlg->Probe().GetFrameStep().IsPositionHoldPending(); ++i) {
            FollowedFrame();
        }
        ReleasePositionHold();
    }

    // Pause pressed when the position hold waits for it.
    void ReleasePositionHold()
    {
        if (dlg->Probe().GetFrameStep().IsPositionHoldPending()) {
            dlg->OnPause();
        }
    }

    // A trimmed reposition on the runway's extended centreline, the distance (m) before its
    // threshold, heading along the runway.
    void TrimmedOnCentreline(const RunwayRecord& runway, double distance, double altitude, double speed)
    {
        GeoPoint start{};
        ASSERT_TRUE(DestinationPoint({runway.thresholdLongitude, runway.thresholdLatitude},
                                     runway.heading - 180.0, distance, start));
        ASSERT_NO_FATAL_FAILURE(
            TrimmedReposition(altitude, speed, start.latitude, start.longitude, runway.heading));
    }

    // Presses Repositions; the script works the dialog and returns how it ends it.
    void OpenRepositions(const std::function<int(CRepoDlg&)>& script)
    {
        ui::ModalScript::ClearRuns();
        ui::ModalScript::Set([&](ui::Dialog& d) {
            auto* repo = dynamic_cast<CRepoDlg*>(&d);
            EXPECT_NE(repo, nullptr);
            return repo != nullptr ? script(*repo) : ui::IdCancel;
        });
        EXPECT_TRUE(dlg->ClickControl(CZidozizDlg::IdRepositions));
        ui::ModalScript::Clear();
        ASSERT_EQ(ui::ModalScript::Runs().size(), 1u);
    }
    // Presses Repositions, makes the choice on the dialog and Confirm; the air record confirmed.
    AirReposition ConfirmReposition(const std::function<void(CRepoDlg&)>& choose)
    {
        AirReposition air;
        OpenRepositions([&](CRepoDlg& d) {
            choose(d);
            air = d.GetAirRecord();
            EXPECT_TRUE(d.ClickControl(CRepoDlg::IdConfirm));
            EXPECT_TRUE(d.IsEnded());
            return ui::IdCancel;
        });
        if (ui::ModalScript::Runs().size() == 1u) {
            EXPECT_EQ(ui::ModalScript::Runs()[0].result, ui::IdOk);
        }
        return air;
    }
    // The same with the choice a button of the dialog (the T/C, the T/D).
    AirReposition ConfirmReposition(int button)
    {
        return ConfirmReposition([button](CRepoDlg& d) { EXPECT_TRUE(d.ClickControl(button)); });
    }

    // Both throttle inputs, as the slider with Override ticked or the keyboard sets them.
    void SetLevers(double percent)
    {
        r->pilotInputs.throttleLever1 = percent;
        r->pilotInputs.throttleLever2 = percent;
    }

    // Runs frames until the model step counter reaches the step.
    void RunToStep(std::uint32_t step)
    {
        ASSERT_GE(step, Step());
        ASSERT_EQ((step - Step()) % kStepsPerFrame, 0u) << step;
        const int frames = static_cast<int>((step - Step()) / kStepsPerFrame);
        if (framePilot) {
            for (int i = 0; i < frames; ++i) {
                framePilot();
                ASSERT_EQ(dlg->Probe().GetRealTimeLoop()->RunFrames(1), 1);
            }
        } else {
            ASSERT_EQ(dlg->Probe().GetRealTimeLoop()->RunFrames(frames), frames);
        }
        ASSERT_EQ(Step(), step);
    }

    // Runs whole frames for the seconds of model time.
    void RunSeconds(double seconds)
    {
        const int steps = static_cast<int>(std::lround(seconds / kStep));
        RunToStep(Step() + static_cast<std::uint32_t>(steps));
    }

    // The ADIRS switches on, ADIRU Align until the IRSs report, then Engines On and 25 s.
    void AlignIrsAndStartEngines()
    {
        for (int n = 0; n < 3; ++n) {
            r->panels.adirsSwitches[n] = 1;
        }
        dlg->OnAdiruAlign();
        for (int s = 0; s < 60 && (r->options.irsAligning || Bus(1).lriHealth[kIruLri[0]] == 0); ++s) {
            RunSeconds(1.0);
        }
        ASSERT_EQ(r->options.irsAligning, 0);
        dlg->OnEnginesOn();
        RunSeconds(25.0);
    }

    // The start-up's Power action and 5 s on ground power, then the IRSs aligned and the engines
    // started.
    void StartUpOnGroundPower()
    {
        RunToStep(40);
        RunSeconds(5.0);
        ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    }

    static double ModelSeconds(std::uint32_t steps) { return steps * kStep; }

    // The runway end as the shipped runway file gives it, by its airport and designator
    // ("EGLL27L").
    static RunwayRecord ShippedRunway(const char* name)
    {
        CRunwayManager runways;
        const std::string file = std::string(ZZ_DATA_DIR) + "/NavData/pssrwy.dat";
        EXPECT_TRUE(runways.ReadDataBase(file.c_str()));
        RunwayRecord runway{};
        EXPECT_TRUE(runways.GetRunway(runways.FindRunway(name), &runway)) << name;
        return runway;
    }
    // The message line of the main dialog.
    std::string MessageLine() const { return dlg->GetControlText(CZidozizDlg::IdMessageText); }

    const DataBusArea& Bus(int n) const { return r->buses[n - 1]; }
    // An engine's signal on data bus 3: its slot is the side's, sent by the side's LRI.
    bool ReadEngineSignal(int signal, int side, double& value) const
    {
        const BusSlot& slot = r->buses[2].signal[signal].slot[side];
        value = slot.GetDouble();
        return slot.valid && slot.sourceLri == kEngineLri[side] && Bus(3).lriHealth[kEngineLri[side]];
    }
    bool ReadSignal(int busNumber, int signal, double& value) const
    {
        KWP0001_02_ArincBus bus(busNumber, &r->buses[busNumber - 1]);
        return bus.GetSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble);
    }
    const ElectricalLoadRecord& Load(int n) const { return r->aircraftState.electricalLoads[n]; }
    bool Draws(int load) const { return Load(load).drawFromPrimary || Load(load).drawFromAlternate; }
    std::uint8_t PfdPowerBits() const { return r->displayOutputs.pfd[0].powerBits; }
    int ComputerState(int c) const { return r->aircraftState.flightComputers[c].state; }
    bool Listed(const char* name) const
    {
        for (const auto& e : r->systemStatus.inoperativeSystems.entries) {
            if (e.systemId > 0 && std::string(e.name) == name) {
                return true;
            }
        }
        return false;
    }
    // The F/CTL debug page's mode line, read at the next frame.
    std::string FlightControlMode()
    {
        r->options.dataScreenPage = kFlightControlPage;
        r->options.dataScreenSubPage = 0;
        RunToStep(Step() + kStepsPerFrame);
        return r->options.dataScreenLines[1];
    }

    // The captain's MCDU, worked with the mouse: a key held down over four key scans (a scan
    // every fourth step), then released over two.
    const CMcduPanel& Mcdu() const { return dlg->Probe().GetCockpitManager().GetMcduPanel(); }
    void PressMcdu(const CButtonClass& key)
    {
        dlg->OnLButtonDown({key.GetX() + 6, key.GetY() + 6});
        RunToStep(Step() + 16);
        dlg->OnLButtonUp({key.GetX() + 6, key.GetY() + 6});
        RunToStep(Step() + 8);
    }
    // The A/THR disconnect push button on the thrust levers, pressed briefly.
    void DisconnectAthrOnLevers()
    {
        r->pilotInputs.joystickButton2 = 1;
        RunSeconds(0.5);
        r->pilotInputs.joystickButton2 = 0;
        RunSeconds(0.5);
        ASSERT_EQ(r->autoflight.athrEngaged, 0);
    }
    // A panel push button clicked as the pilot clicks it: held over a few steps, then released.
    void ClickPanel(const CBaseCockpitControl& control)
    {
        const gdi::Rect size = control.GetSize();
        const ui::Point p{control.GetX() + size.right / 2, control.GetY() + size.bottom / 2};
        dlg->OnLButtonDown(p);
        RunToStep(Step() + 8);
        dlg->OnLButtonUp(p);
        RunToStep(Step() + 8);
    }
    // An FCU knob turned a click at a time on its right (up) or left (down) half until the FCU
    // block shows the value.
    void TurnKnob(const RotaryKnobClass& knob, const std::function<int()>& value, int target)
    {
        const gdi::Rect size = knob.GetSize();
        for (int n = 0; n < 500 && value() != target; ++n) {
            const int x = value() < target ? size.right * 3 / 4 : size.right / 4;
            const ui::Point p{knob.GetX() + x, knob.GetY() + size.bottom / 2};
            dlg->OnLButtonDown(p);
            RunToStep(Step() + 2 * kStepsPerFrame);
            dlg->OnLButtonUp(p);
            RunToStep(Step() + 2 * kStepsPerFrame);
        }
        ASSERT_EQ(value(), target);
    }
    // An EFIS selector turned a click at a time on its right (clockwise) or left half until it
    // points at the position; its positions run clockwise from 6 (the 9 o'clock one) to 3.
    void TurnSelector(const KnobClass& knob, int position)
    {
        const gdi::Rect size = knob.GetSize();
        for (int n = 0; n < 8 && knob.GetPosition() != position; ++n) {
            const bool clockwise = ((knob.GetPosition() + 2) & 7) < ((position + 2) & 7);
            const int x = clockwise ? size.right * 3 / 4 : size.right / 4;
            const ui::Point p{knob.GetX() + x, knob.GetY() + size.bottom / 2};
            dlg->OnLButtonDown(p);
            RunToStep(Step() + 8);
            dlg->OnLButtonUp(p);
            RunToStep(Step() + 4);
        }
        ASSERT_EQ(knob.GetPosition(), position);
    }
    // An FCU knob pulled (wheel towards the pilot) or pushed with the pointer over it.
    void PullKnob(const RotaryKnobClass& knob, bool pull = true)
    {
        const gdi::Rect size = knob.GetSize();
        const ui::Point p{knob.GetX() + size.right / 4, knob.GetY() + size.bottom / 2};
        dlg->OnRButtonDown(p);
        dlg->OnRButtonUp(p);
        dlg->OnMouseWheel(pull ? -120 : 120, p);
        RunToStep(Step() + 2 * kStepsPerFrame);
        dlg->OnLButtonUp(p);
        RunToStep(Step() + 2 * kStepsPerFrame);
    }
    const CFcuPanel& Fcu() const { return dlg->Probe().GetCockpitManager().GetFcuPanel(); }
    const FcuInputBlock& FcuBlock() const { return r->panels.fcuInput; }
    std::string FmaText(int column, int row, int side = 0) const
    {
        const FmaCell& c = r->displayOutputs.fma[side].cells[FmaBlock::Cell(column, row)];
        return std::string(c.text, strnlen(c.text, sizeof c.text));
    }
    std::uint16_t FmaAttribute(int column, int row, int side = 0) const
    {
        return r->displayOutputs.fma[side].cells[FmaBlock::Cell(column, row)].attribute;
    }
    // The FMA's cells, for failure messages.
    std::string FmaDump(int side = 0) const
    {
        std::string out;
        for (int row = 0; row < FmaBlock::kRows; ++row) {
            for (int column = 0; column < FmaBlock::kColumns; ++column) {
                out += "[" + FmaText(column, row, side) + "]";
            }
            out += "\n";
        }
        return out;
    }
    // Runs frames until the condition holds or the seconds have passed; whether it holds.
    bool RunUntil(const std::function<bool()>& condition, double seconds)
    {
        const int frames = static_cast<int>(seconds / (kStep * kStepsPerFrame));
        for (int n = 0; n < frames && !condition(); ++n) {
            RunToStep(Step() + kStepsPerFrame);
        }
        return condition();
    }

    // The line select keys 1L-6L (0-5) and 1R-6R (6-11).
    const CButtonClass& McduLsk(int n) const { return Mcdu().GetLineSelectKey(n); }
    // The text typed on the character keys, then the key that takes it from the scratchpad.
    // A message in the scratchpad is cleared first, as the pilot does with CLR.
    void EnterOnMcdu(const char* text, const CButtonClass& key)
    {
        for (int n = 0; n < 5 && Mcdu().IsMessageShown(); ++n) {
            PressMcdu(Mcdu().GetClrKey());
            RunSeconds(0.5);
        }
        ASSERT_FALSE(Mcdu().IsMessageShown()) << Mcdu().GetScratchpadText();
        for (const char* c = text; *c != '\0'; ++c) {
            const int n = *c >= 'A' && *c <= 'Z'   ? *c - 'A'
                          : *c >= '1' && *c <= '9' ? 29 + (*c - '1')
                          : *c == '-'              ? 26
                          : *c == '+'              ? 27
                          : *c == '.'              ? 38
                          : *c == '0'              ? 39
                          : *c == '/'              ? 40
                                                   : -1;
            ASSERT_GE(n, 0) << *c;
            PressMcdu(Mcdu().GetCharacterKey(n));
        }
        PressMcdu(key);
    }
    // The screen's title and its data lines 1-6 and label lines 1-6, text and colours.
    std::string McduTitle() const { return mcdu_test::McduLineText(r->mcduFms.mcduScreens[0].title); }
    std::string McduLine(int n) const
    {
        return mcdu_test::McduLineText(r->mcduFms.mcduScreens[0].dataLines[n - 1]);
    }
    std::string McduLabel(int n) const
    {
        return mcdu_test::McduLineText(r->mcduFms.mcduScreens[0].labelLines[n - 1]);
    }
    std::string McduLineColours(int n) const
    {
        return mcdu_test::McduLineColours(r->mcduFms.mcduScreens[0].dataLines[n - 1]);
    }

    // The shipped company route EGLL-KJFK laid into the active plan as the INIT A page's
    // company-route entry will, with the INIT A and B entries (FL350, CI 30, ZFW 110 t, BLOCK
    // 60 t: 170 t, a weight the aircraft climbs to FL350 with); saved into a scenario file,
    // cleared, and restored from the file. The plan's idents, or none when a step failed.
    std::vector<std::string> RestoreCompanyRoute()
    {
        CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
        CRouteManager& route = fmc.GetRouteManager(0);
        FmcSharedData& block = fmc.GetActiveData();
        CFltPlanAccess company;
        const std::string routeFile = std::string(ZZ_DATA_DIR) + "/CoRoutes/EGLL_KJFK_001.Flp";
        if (!company.ReadFlightPlanFile(routeFile.c_str(), nullptr) ||
            std::strcmp(company.GetOrigin(), "EGLL") != 0 ||
            std::strcmp(company.GetDestination(), "KJFK") != 0) {
            ADD_FAILURE() << company.GetErrorText();
            return {};
        }
        route.ClearFlightPlan();
        route.AddOriginWayPoint("EGLL");
        std::vector<std::string> planned{"EGLL"};
        const int points = company.GetNumberOfEntries();
        for (int i = 0; i < points; ++i) {
            FltPlanEntry entry{};
            company.GetFlightPlanWayPoint(i, &entry);
            waypoint point = PositionPoint(entry.name, STANDARD_WAYPOINT, entry.latitude, entry.longitude);
            BoundedCopy(point.airway, entry.airway, static_cast<int>(sizeof point.airway));
            point.phase = POF_UNSET; // as for a point the pilot enters
            if (route.InsertWayPointRecord(point, i + 1) < 0) {
                ADD_FAILURE() << entry.name;
                return {};
            }
            planned.emplace_back(entry.name);
        }
        Access(route).AddDestinationWayPoint({"KJFK", 4.0}, points + 1);
        planned.emplace_back("KJFK");

        BoundedCopy(block.ORIG, "EGLL", sizeof block.ORIG);
        BoundedCopy(block.DEST, "KJFK", sizeof block.DEST);
        BoundedCopy(block.FromTo.text, "EGLL/KJFK", sizeof block.FromTo.text);
        BoundedCopy(block.CruiseFlightLevel.text, "FL350", sizeof block.CruiseFlightLevel.text);
        block.CruiseAltitude = 35000.0 * Units::kFoot;
        block.CostIndex.value = 30;
        block.ZFW.value = 110.0;
        block.BLOCK.value = 60.0;
        block.FUEL_NOW = 60000.0;

        const std::string scenario = (place.folder / "Logs" / "company.zuz").string();
        {
            SettingsFileClass file(scenario, SettingsFileClass::kWrite);
            if (!fmc.SaveFmgsState(&file) || !file.Close()) {
                ADD_FAILURE() << "scenario not saved";
                return {};
            }
        }
        route.ClearFlightPlan();
        block.ZFW = {};
        block.BLOCK = {};
        block.CostIndex = {};
        block.FromTo = {};
        block.CruiseFlightLevel = {};
        block.CruiseAltitude = 0.0;
        if (route.GetWayPointIndex() != 0) {
            ADD_FAILURE() << "plan not cleared";
            return {};
        }
        SettingsFileClass file(scenario, SettingsFileClass::kRead);
        if (!fmc.RestoreFmgsState(&file)) {
            ADD_FAILURE() << "scenario not restored";
            return {};
        }
        return planned;
    }

    // The slot of the active plan's first cruise waypoint; -1 when it has none.
    int FirstCruiseSlot()
    {
        CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
        for (int i = 0; i < route.GetWayPointIndex(); ++i) {
            if (route.GetWayPoint(i)->GetPhase() == POF_CRUISE)
                return i;
        }
        return -1;
    }

    // The company route restored on the ground at EGLL with 60 t of fuel, in PREFLIGHT, until its
    // predictions are done and have settled.
    void PredictCompanyRouteOnGround()
    {
        CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
        const FmcSharedData& block = fmc.GetActiveData();
        RunToStep(40);
        RunSeconds(5.0);
        ASSERT_TRUE(fmc.IsPowered());
        ASSERT_TRUE(dlg->Probe().GetSimManager()->SetRequestValue(SimManager::kFuel, 60000.0));
        RunSeconds(20.0);
        // At the EGLL reference point; the terrain below follows the aircraft there.
        GroundRepositionAt(51.4712, -0.4610, 270.0, r->aircraftState.altitude);
        RunSeconds(30.0);
        ASSERT_NEAR(r->aircraftState.latitudeDegrees, 51.4712, 1e-3);
        ASSERT_EQ(r->aircraftState.weightOnWheels1, 1);
        ASSERT_EQ(r->requests.crashFlag, 0);
        ASSERT_FALSE(RestoreCompanyRoute().empty());
        for (int s = 0; s < 120 && block.Perf.PerformanceStatus != -1; ++s) {
            RunSeconds(1.0);
        }
        ASSERT_EQ(block.Perf.PerformanceStatus, -1);
        RunSeconds(30.0); // the waypoint predictions settle, one a call
        ASSERT_EQ(block.FmsPhase, 1);
    }

    struct PfdPixels
    {
        int sky = 0, ground = 0, black = 0, total = 0;
        int leftGrey = 0, rightGrey = 0; // the speed tape's third and the altitude tape's
    };
    // Paints and counts the captain's PFD colours in the window's picture.
    PfdPixels PaintAndCountPfd()
    {
        dlg->OnPaint();
        const DisplayLayoutEntry& e = dlg->Probe().GetDisplayManager().GetEntry(DisplayManager::FirstPfd);
        const ui::PixelBuffer window = dlg->GetWindowPixels();
        EXPECT_GE(window.width, e.right);
        EXPECT_GE(window.height, e.bottom);
        PfdPixels n;
        const int third = (e.right - e.left) / 3;
        for (int y = e.top; y < e.bottom; ++y) {
            for (int x = e.left; x < e.right; ++x) {
                const std::uint32_t p = window.Row(y)[x];
                ++n.total;
                n.sky += p == ui::PixelOf(ADIBall::kSky);
                n.ground += p == ui::PixelOf(ADIBall::kGround);
                n.black += p == ui::PixelOf(DisplayColour::Black);
                if (p == ui::PixelOf(DisplayColour::Grey)) {
                    n.leftGrey += x < e.left + third;
                    n.rightGrey += x >= e.right - third;
                }
            }
        }
        return n;
    }

    TrainerPlace place{"zz-flight"};
    FakeClock clock;
    ScopedClock scopedClock{clock};
    MessageBoxRecorder boxes;
    ProcessRecorder processes;
    std::unique_ptr<FlightDialog> dlg;
    GenericSimSharedMemory* r = nullptr;
    TrimFollowers followers;
    // The test pilot's hands before each frame that RunToStep runs, when set.
    std::function<void()> framePilot;
    // The trace that names the flight's present phase in its failures.
    std::optional<::testing::ScopedTrace> phaseTrace;
    // The Power action at start-up until the captain's MCDU lights, then 60 t of fuel and the
    // aircraft at EGCC's gate, on its wheels with the FMC powered.
    void PowerUpAtEgcc() { PowerUpAt(53.347141, -2.283954, 235.0, 60000.0); }
    // The same at a stand (degrees) with the fuel (kg); 0 keeps the trainer's own fuel at power-up,
    // as the window gives it to the pilot.
    void PowerUpAt(double latitude, double longitude, double heading, double fuel)
    {
        const McduScreenBlock& screen = r->mcduFms.mcduScreens[0];
        RunToStep(4);
        dlg->OnLButtonDown({600, 650});
        dlg->OnLButtonUp({600, 650});
        for (int i = 0; i < 10 * 30 && screen.displayEnabled == 0; ++i) {
            RunToStep(Step() + kStepsPerFrame);
        }
        ASSERT_EQ(screen.displayEnabled, 1);
        if (fuel > 0.0) {
            ASSERT_TRUE(dlg->Probe().GetSimManager()->SetRequestValue(SimManager::kFuel, fuel));
        }
        RunSeconds(5.0);
        ASSERT_NO_FATAL_FAILURE(GroundRepositionAt(latitude, longitude, heading, r->aircraftState.altitude));
        RunSeconds(20.0);
        ASSERT_EQ(r->aircraftState.weightOnWheels1, 1);
        ASSERT_TRUE(dlg->Probe().GetSystemsExecutive().GetDualFmc()->IsPowered());
    }

    // INIT A's company route 001 of EGCC-EGLL, as its first line shows it.
    void EnterCompanyRouteEgccEgll()
    {
        PressMcdu(Mcdu().GetPageKey(3));
        EnterOnMcdu("001", McduLsk(0));
        RunSeconds(1.0);
        ASSERT_EQ(McduLine(1), "001            EGCC/EGLL") << McduDump();
    }
    // From INIT A, INIT B's ZFWCG/ZFW 25.0/170.0 and block fuel 20.0, then 10000 ft on the FCU.
    void EnterWeightsAndClearance()
    {
        PressMcdu(Mcdu().GetArrowKey(2));
        EnterOnMcdu("25.0/170.0", McduLsk(6));
        EnterOnMcdu("20.0", McduLsk(7));
        ASSERT_NO_FATAL_FAILURE(TurnKnob(
            Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 100));
    }
    // PERF TAKE OFF's V1, VR and V2: 140, 145 and 150 kt.
    void EnterTakeOffSpeeds()
    {
        PressMcdu(Mcdu().GetPageKey(2));
        ASSERT_NE(McduTitle().find("TAKE OFF"), std::string::npos) << McduTitle();
        EnterOnMcdu("140", McduLsk(0));
        EnterOnMcdu("145", McduLsk(1));
        EnterOnMcdu("150", McduLsk(2));
        RunSeconds(1.0);
        ASSERT_NEAR(r->autoflight.v2, 150.0 * Units::kKnot, 0.01) << McduDump();
    }
    // The captain's FD on, as for every take-off: its SRS mode keeps the FMGS in its take-off
    // phase, in which the FMC publishes VR, until the climb.
    void SwitchFdOn()
    {
        ClickPanel(dlg->Probe().GetCockpitManager().GetEfisPanel().GetButton(EfisControlBlock::kFd));
        RunSeconds(1.0);
        ASSERT_EQ(r->autoflight.fd1On, 1);
    }
    // The flight EGCC-EGLL ready at EGCC's gate: powered up, the company route on INIT A, the
    // IRSs aligned and the engines started, INIT B, the departure 05L LISTO1A on F-PLN when
    // asked for, and PERF TAKE OFF's speeds.
    void PrepareEgccEgllDeparture(bool withListo1a)
    {
        ASSERT_NO_FATAL_FAILURE(PowerUpAtEgcc());
        ASSERT_NO_FATAL_FAILURE(EnterCompanyRouteEgccEgll());
        ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
        ASSERT_NO_FATAL_FAILURE(EnterWeightsAndClearance());
        if (withListo1a) {
            ASSERT_NO_FATAL_FAILURE(InsertDepartureListo1a());
            ClearDiscontinuitiesOnFpln();
        }
        ASSERT_NO_FATAL_FAILURE(EnterTakeOffSpeeds());
    }
    // The Auto T/O press and a frame after it, with no message box shown.
    void PressAutoTakeOff()
    {
        dlg->OnAutoTakeOff();
        RunToStep(Step() + kStepsPerFrame);
        ASSERT_TRUE(boxes.Empty()) << boxes.LastText();
    }
    // The departure 05L LISTO1A from the origin's LAT REV on F-PLN, inserted.
    void InsertDepartureListo1a()
    {
        PressMcdu(Mcdu().GetPageKey(1));
        PressMcdu(Mcdu().GetPageKey(5));
        PressMcdu(McduLsk(0)); // LAT REV at EGCC
        ASSERT_NE(McduTitle().find("LAT REV"), std::string::npos) << McduDump();
        PressMcdu(McduLsk(0)); // DEPARTURE
        ASSERT_EQ(McduTitle(), "  DEPARTURES FROM EGCC  ") << McduDump();
        ASSERT_EQ(McduLine(2).substr(0, 7), "{ILS05L") << McduDump();
        PressMcdu(McduLsk(1));
        ASSERT_EQ(McduLine(2).substr(0, 8), "{LISTO1A") << McduDump();
        PressMcdu(McduLsk(1));
        PressMcdu(McduLsk(11)); // INSERT
    }
    // The arrival ILS27L BNN1D from the destination's LAT REV on F-PLN's 6L, inserted.
    void InsertArrivalBnn1d()
    {
        PressMcdu(Mcdu().GetPageKey(1));
        PressMcdu(Mcdu().GetPageKey(5));
        PressMcdu(McduLsk(5)); // the destination's LAT REV
        PressMcdu(McduLsk(6)); // ARRIVAL
        ASSERT_NE(McduTitle().find("ARRIVAL"), std::string::npos) << McduDump();
        PressMcdu(Mcdu().GetArrowKey(1));
        ASSERT_EQ(McduLine(5), "{ILS27L      3667M      ") << McduDump();
        PressMcdu(McduLsk(4));
        ASSERT_EQ(McduLine(3).substr(0, 6), "{BNN1D") << McduDump();
        PressMcdu(McduLsk(2));
        PressMcdu(McduLsk(11)); // INSERT
    }
    // The line (1-5) whose text starts with the prefix, the list slewed up a screen at a time
    // until one does; 0 when none does.
    int ShowListLine(const std::string& prefix)
    {
        for (int n = 0; n < 12; ++n) {
            for (int row = 1; row <= 5; ++row) {
                if (McduLine(row).rfind(prefix, 0) == 0)
                    return row;
            }
            PressMcdu(Mcdu().GetArrowKey(1));
        }
        return 0;
    }
    // The same for a runway or approach line of a DEPARTURES or ARRIVALS list ("{ ILS06      2552M",
    // "{    12      1793M", "{ILS05L ..."), by its runway ("06") or approach ("ILS06").
    int ShowRunwayLine(const std::string& name)
    {
        for (int n = 0; n < 12; ++n) {
            for (int row = 1; row <= 5; ++row) {
                const std::string text = McduLine(row);
                if (text.size() < 7 || text[0] != '{')
                    continue;
                const std::string field = text.substr(1, 6);
                const std::size_t first = field.find_first_not_of(' ');
                const std::string shown = first == std::string::npos ? std::string() : field.substr(first);
                if (shown == name || shown == "ILS" + name)
                    return row;
            }
            PressMcdu(Mcdu().GetArrowKey(1));
        }
        return 0;
    }
    // The departure runway (its designator, "06") and SID from the origin's LAT REV on F-PLN,
    // inserted.
    void InsertDeparture(const std::string& runway, const std::string& sid)
    {
        PressMcdu(Mcdu().GetPageKey(1));
        PressMcdu(Mcdu().GetPageKey(5));
        PressMcdu(McduLsk(0)); // LAT REV at the origin
        ASSERT_NE(McduTitle().find("LAT REV"), std::string::npos) << McduDump();
        PressMcdu(McduLsk(0)); // DEPARTURE
        ASSERT_NE(McduTitle().find("DEPARTURES FROM"), std::string::npos) << McduDump();
        int row = ShowRunwayLine(runway);
        ASSERT_GT(row, 0) << runway << "\n" << McduDump();
        PressMcdu(McduLsk(row - 1));
        row = ShowListLine("{" + sid);
        ASSERT_GT(row, 0) << sid << "\n" << McduDump();
        PressMcdu(McduLsk(row - 1));
        PressMcdu(McduLsk(11)); // INSERT
    }
    // The approach ("ILS27R") and STAR from the destination's LAT REV on F-PLN's 6L, inserted.
    void InsertArrival(const std::string& approach, const std::string& star)
    {
        PressMcdu(Mcdu().GetPageKey(1));
        PressMcdu(Mcdu().GetPageKey(5));
        PressMcdu(McduLsk(5)); // the destination's LAT REV
        PressMcdu(McduLsk(6)); // ARRIVAL
        ASSERT_NE(McduTitle().find("ARRIVAL"), std::string::npos) << McduDump();
        int row = ShowRunwayLine(approach);
        ASSERT_GT(row, 0) << approach << "\n" << McduDump();
        PressMcdu(McduLsk(row - 1));
        row = ShowListLine("{" + star);
        ASSERT_GT(row, 0) << star << "\n" << McduDump();
        PressMcdu(McduLsk(row - 1));
        PressMcdu(McduLsk(11)); // INSERT
    }
    // After the Auto T/O press, frames until its reposition onto the runway is done and the
    // position hold waits for Pause.
    void AwaitAutoTakeOffHold()
    {
        const SimRequestArea& requests = r->requests;
        for (int i = 0; i < 60 * 30 && (requests.repositionPending || requests.onGroundReposition); ++i) {
            RunToStep(Step() + kStepsPerFrame);
        }
        for (int i = 0; i < 30 && !dlg->Probe().GetFrameStep().IsPositionHoldPending(); ++i) {
            RunToStep(Step() + kStepsPerFrame);
        }
    }

    // The F-PLN line (1-5) that shows an ident, the plan moved up from its top until it does; 0
    // when the plan has no such line.
    int ShowOnFpln(const std::string& ident)
    {
        const CMcduPanel& panel = Mcdu();
        PressMcdu(panel.GetPageKey(1));
        PressMcdu(panel.GetPageKey(5));
        for (int n = 0; n < 40; ++n) {
            for (int row = 1; row <= 5; ++row) {
                const std::string line = McduLine(row);
                if (line.rfind(ident, 0) == 0 && (line.size() == ident.size() || line[ident.size()] == ' '))
                    return row;
            }
            PressMcdu(panel.GetArrowKey(1));
        }
        return 0;
    }
    // CLR, then the line key of each F-PLN DISCONTINUITY, as the pilot clears them.
    void ClearDiscontinuitiesOnFpln()
    {
        for (int row = ShowOnFpln("---F-PLN"), n = 0; row > 0 && n < 10; row = ShowOnFpln("---F-PLN"), ++n) {
            PressMcdu(Mcdu().GetClrKey());
            PressMcdu(McduLsk(row - 1));
        }
    }

    // The screen as 13 dumped lines, for failure messages.
    std::string McduDump() const { return mcdu_test::McduScreenDump(r->mcduFms.mcduScreens[0]); }
    // The plan read off the F-PLN from its top, a slew at a time: each line's ident, "---" for a
    // discontinuity and "END" for the end of the plan; every screen checked against the formats.
    std::vector<std::string> ReadFpln(const std::string& where, bool preflight = true)
    {
        const CMcduPanel& panel = Mcdu();
        PressMcdu(panel.GetPageKey(1)); // PROG, so that F-PLN opens at its top
        PressMcdu(panel.GetPageKey(5));
        std::vector<std::string> plan;
        const auto name = [](const std::string& line) {
            if (line == "---F-PLN DISCONTINUITY--")
                return std::string("---");
            if (line.rfind("---- END OF F-PLN ----", 0) == 0)
                return std::string("END");
            const std::string ident = line.substr(0, 7);
            return ident.substr(0, ident.find_last_not_of(' ') + 1);
        };
        for (int n = 0; n < 80; ++n) {
            std::vector<std::string> lines, labels, colours;
            for (int row = 1; row <= 5; ++row) {
                lines.push_back(McduLine(row));
                labels.push_back(McduLabel(row));
                colours.push_back(McduLineColours(row));
            }
            ExpectFplnFormats(lines, labels, colours, preflight && n == 0, where);
            const auto end = std::find_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return name(l) == "END"; });
            if (end != lines.end()) {
                for (auto l = lines.begin(); l <= end; ++l)
                    plan.push_back(name(*l));
                break;
            }
            plan.push_back(name(lines[0]));
            PressMcdu(panel.GetArrowKey(1)); // the up arrow: the plan moves up a line
        }
        PressMcdu(panel.GetPageKey(1));
        PressMcdu(panel.GetPageKey(5));
        return plan;
    }
    double Cas() const { return r->aircraftState.calibratedAirspeed; }

    // From the brakes released at take-off thrust to 10 m above the field, the column pulled at
    // VR; then the gear up. The test pilot rotates by hand: on the ground the FD bar asks for the
    // rotation whatever the speed.
    void TakeOffAtToga(double vr)
    {
        AircraftStateArea& a = r->aircraftState;
        PilotInputArea& pilot = r->pilotInputs;
        const double field = a.altitude;
        for (int n = 0; n < 90 * 30 && Cas() < vr; ++n) {
            RunToStep(Step() + kStepsPerFrame);
            ASSERT_EQ(a.weightOnWheels1, 1) << Cas() / Units::kKnot;
        }
        ASSERT_GE(Cas(), vr);
        for (int n = 0; n < 30 * 30 && a.altitude - field < 10.0; ++n) {
            const double target = std::min(12.5, 3.0 * n / 30.0);
            pilot.pitchInput = std::clamp(
                4.0 * (target - a.eqmPitchDegrees) - 4.0 * a.eqmPitchAngleRateDegrees, -30.0, 30.0);
            RunToStep(Step() + kStepsPerFrame);
        }
        ASSERT_GT(a.altitude - field, 10.0);
        dlg->OnGear();
    }

    // The test pilot's column on the captain's FD pitch bar as the PFD shows it, damped by the
    // pitch rate; the wheel holds the wings level. Runs the seconds; the worst speed error from
    // the target over the last half.
    double FlyFdBar(double seconds, double target)
    {
        AircraftStateArea& a = r->aircraftState;
        PilotInputArea& pilot = r->pilotInputs;
        const PfdOutputBlock& pfd = r->displayOutputs.pfd[0];
        const int frames = static_cast<int>(seconds * 30.0);
        double worst = 0.0;
        for (int n = 0; n < frames; ++n) {
            const double bar = pfd.fdPitchCommand;
            EXPECT_LT(bar, 90.0) << "pitch bar removed at frame " << n;
            pilot.pitchInput = std::clamp(3.0 * bar - 2.0 * a.eqmPitchAngleRateDegrees, -30.0, 30.0);
            pilot.rollInput =
                std::clamp(-2.0 * a.eqmRollDegrees - 1.0 * a.eqmRollAngleRateDegrees, -45.0, 45.0);
            RunToStep(Step() + kStepsPerFrame);
            if (n > frames / 2) {
                worst = std::max(worst, std::fabs(Cas() - target));
            }
        }
        pilot.pitchInput = 0.0;
        pilot.rollInput = 0.0;
        return worst;
    }

    // The aircraft's place from the threshold: metres along the runway course (positive past the
    // threshold, towards the far end) and across it (positive right of the centreline).
    void FromThreshold(const RunwayRecord& runway, double& along, double& across) const
    {
        const GeoPoint threshold{runway.thresholdLongitude, runway.thresholdLatitude};
        const GeoPoint here{r->aircraftState.longitudeDegrees, r->aircraftState.latitudeDegrees};
        const double distance = GreatCircleDistance(threshold, here);
        const double bearing = InitialCourse(threshold, here) * 180.0 / M_PI;
        const double angle = Wrap180(bearing - runway.heading) * M_PI / 180.0;
        along = distance * std::cos(angle);
        across = distance * std::sin(angle);
    }

    // The FMA's common cell across the vertical and lateral columns.
    std::string CommonCell() const
    {
        const FmaWideCell& c = r->displayOutputs.fma[0].wide[FmaBlock::kCommonCell];
        return std::string(c.text, strnlen(c.text, sizeof c.text));
    }

    static std::string Joined(const std::vector<std::string>& idents)
    {
        std::string text;
        for (const std::string& ident : idents)
            text += ident + " ";
        return text;
    }
};

} // namespace
