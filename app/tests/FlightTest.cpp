// The trainer's one flight on the fake clock: the real main dialog, headless on the shipped data,
// with its real systems executive, run frame by frame through its real-time loop. Each model's
// issue extends this flight with what its model adds to it.
//
// So far: start-up dark, the Power action at model step 40, the fuel system, the weight and
// balance, the lit PFD after ADIRU Align, Engines On with the engines at idle burning their fuel,
// a refuel request and a freeze; the aircraft on its gear; taxi, steering, brakes and a take-off
// roll; the gear cycled in the air; a landing; the flaps through their configurations; the
// flight-control computers up to the normal law, and a take-off at 200 t with a test pilot on the
// column and wheel through the normal law's holds and protections; the descent monitor on a
// company route; the autopilot and autothrust on the FCU.
#include "app/tests/TrainerFlightFixture.h"
#include "app/testsupport/FlightPhases.h"
#include "core/BusSignals.h"
#include "core/MathConstants.h"
#include "core/Units.h"
#include "core/record/ElectricalBusRecord.h"
#include "displays/items/AltTape.h"

namespace {

// The trainer from its start-up on ground power through a fuel burn, a refuel and a freeze.
class StartUpFlight : public TrainerFlight
{
protected:
    // The flight's phases in their order; each names itself with Phase().
    void Fly()
    {
        FlyPhases(*this,
                  {&StartUpFlight::Dark, &StartUpFlight::PowerAction, &StartUpFlight::FuelWeightAndBalance,
                   &StartUpFlight::AdiruAlign, &StartUpFlight::EnginesOn, &StartUpFlight::IdleWithThePumps,
                   &StartUpFlight::Refuel, &StartUpFlight::Freeze});
    }

private:
    void Dark();
    void PowerAction();
    void FuelWeightAndBalance();
    void AdiruAlign();
    void EnginesOn();
    void IdleWithThePumps();
    void Refuel();
    void Freeze();
};

void StartUpFlight::Dark()
{
    Phase("Start-up: dark until the Power action");
    const AircraftStateArea& a = r->aircraftState;
    // The first fuel step is the executive's fourth, at model step 23.
    RunToStep(24);
    EXPECT_NEAR(a.fuelOnBoard, 12849.67, 0.005);
    EXPECT_NEAR(dlg->Probe().GetSystemsExecutive().GetFuelOnBoard(), 12849.67, 0.005);

    RunToStep(38);
    for (int b = 0; b < ElectricModel::kBusCount; ++b) {
        EXPECT_EQ(a.electricalBuses[b].powered, 0) << b;
    }
    EXPECT_EQ(PfdPowerBits(), 0);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Bus(1).lriHealth[kIruLri[n]], 0) << n;
        EXPECT_EQ(Bus(1).lriHealth[kAdcLri[n]], 0) << n;
        EXPECT_FALSE(Draws(kIruLoad[n])) << n;
        EXPECT_FALSE(Draws(kAdcLoad[n])) << n;
    }
    EXPECT_EQ(Bus(1).lriHealth[kRadioAltimeterLri], 0);
    EXPECT_FALSE(Draws(kRadioAltimeterLoad));
    EXPECT_EQ(Bus(3).lriHealth[Fuel::kFmuLri], 0);
    {
        const PfdPixels dark = PaintAndCountPfd();
        EXPECT_EQ(dark.black, dark.total);
    }
}

void StartUpFlight::PowerAction()
{
    Phase("The Power action at model step 40");
    const AircraftStateArea& a = r->aircraftState;
    RunToStep(40);
    for (int b = 0; b < 9; ++b) {
        EXPECT_EQ(a.electricalBuses[b].powered, 1) << b;
    }
    EXPECT_EQ(a.electricalBuses[ElectricModel::kBusCount - 1].powered, 0);
    {
        // The bus names and numbers and the load table stay as the network's construction gives them.
        auto fresh = std::make_unique<GenericSimSharedMemory>();
        ElectricModel network(fresh.get());
        for (int b = 0; b < ElectricModel::kBusCount; ++b) {
            EXPECT_STREQ(a.electricalBuses[b].name, elecbus::kNames[b]);
            EXPECT_EQ(a.electricalBuses[b].number, b);
        }
        for (int n = 0; n < ElectricModel::kLoadCount; ++n) {
            const ElectricalLoadRecord& want = fresh->aircraftState.electricalLoads[n];
            EXPECT_EQ(Load(n).primaryBus, want.primaryBus) << n;
            EXPECT_EQ(Load(n).primaryCurrent, want.primaryCurrent) << n;
            EXPECT_EQ(Load(n).alternateBus, want.alternateBus) << n;
            EXPECT_EQ(Load(n).alternateCurrent, want.alternateCurrent) << n;
        }
    }
    RunSeconds(5.0);
    // The E/WD and the SD are powered too but switched off on their panel: their bits stay clear.
    EXPECT_EQ(PfdPowerBits(), kPfdsAndNds);
    EXPECT_EQ(r->panels.ecamControl[kEcamEwdOn], 0);
    EXPECT_EQ(r->panels.ecamControl[kEcamSdOn], 0);
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(Draws(kIruLoad[n])) << n;
        EXPECT_TRUE(Draws(kAdcLoad[n])) << n;
        EXPECT_EQ(r->options.irsUnitPowered[n], 1) << n;
    }
    EXPECT_TRUE(Draws(kRadioAltimeterLoad));
    EXPECT_EQ(Bus(1).lriHealth[kRadioAltimeterLri], 1);
    EXPECT_EQ(Bus(3).lriHealth[Fuel::kFmuLri], 1);
}

void StartUpFlight::FuelWeightAndBalance()
{
    Phase("Fuel, weight and balance");
    const AircraftStateArea& a = r->aircraftState;
    EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdFuelOnBoard), "FOB :   12");
    EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdCentreOfGravity), "CG :   35");
    double value = 0.0;
    ASSERT_TRUE(ReadSignal(3, bussignal::kTotalFuelQuantity, value));
    EXPECT_NEAR(value, a.fuelOnBoard, 1.0);
    EXPECT_EQ(Bus(3).lriHealth[kWbcLri], 1);
    ASSERT_TRUE(ReadSignal(3, bussignal::kWeight, value));
    EXPECT_NEAR(value, a.grossWeight, 1.0);
    ASSERT_TRUE(ReadSignal(3, bussignal::kCg, value));
    EXPECT_NEAR(value, 35.013, 0.01);
}

void StartUpFlight::AdiruAlign()
{
    Phase("ADIRU Align: the PFD lights");
    // The automatic sequencer's reset at the first running step has pressed the ADR push buttons
    // of the overhead panel: the air-data computers report.
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(r->panels.adirsSwitches[n], 1) << n;
        EXPECT_EQ(Bus(1).lriHealth[kAdcLri[n]], 1) << n;
    }
    dlg->OnAdiruAlign();
    for (int s = 0; s < 60 && (r->options.irsAligning || Bus(1).lriHealth[kIruLri[0]] == 0); ++s) {
        RunSeconds(1.0);
    }
    EXPECT_EQ(r->options.irsAligning, 0);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Bus(1).lriHealth[kIruLri[n]], 1) << n;
        EXPECT_EQ(Bus(1).lriHealth[kAdcLri[n]], 1) << n;
    }
    {
        const PfdPixels lit = PaintAndCountPfd();
        EXPECT_GT(lit.sky, lit.total / 20);
        EXPECT_GT(lit.ground, lit.total / 20);
        EXPECT_GT(lit.leftGrey, lit.total / 50);
        EXPECT_GT(lit.rightGrey, lit.total / 50);
    }
}

void StartUpFlight::EnginesOn()
{
    Phase("Engines On: both engines run at idle within 5 s");
    const AircraftStateArea& a = r->aircraftState;
    // The master switches open the LP valves; the container holds both engines running for 20 s.
    dlg->OnEnginesOn();
    const std::uint32_t enginesOn = Step();
    RunSeconds(5.0);
    for (int s = 0; s < 2; ++s) {
        const EngineRecord& e = a.engines[s];
        EXPECT_EQ(e.engineRunning, 1) << s;
        EXPECT_NEAR(e.engineN1, 23.0, 1e-9) << s; // the start hold
        EXPECT_GE(e.engineFuelFlow, 400.0) << s;
        for (int signal = bussignal::kN1; signal <= bussignal::kVibN3; ++signal) {
            if (signal == bussignal::kN1Predict) {
                continue; // the CF6's prediction
            }
            double v = 0.0;
            EXPECT_TRUE(ReadEngineSignal(signal, s, v)) << "signal " << signal << " engine " << s;
        }
    }
    EXPECT_EQ(r->autoflight.thrustLimitSet, 1);
    EXPECT_GT(r->autoflight.thrustLimitCurrent, 1.0); // an EPR
    EXPECT_LT(r->autoflight.thrustLimitCurrent, 2.0);
    r->options.dataScreenPage = KWP0001_02_Engines::kDebugPageId;
    r->options.dataScreenSubPage = 0;
    RunSeconds(1.0);
    EXPECT_EQ(std::string(r->options.dataScreenLines[2]), "Engine...RR TRENT 700");
    RunToStep(enginesOn + static_cast<std::uint32_t>(std::lround(25.0 / kStep)));
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(a.engines[s].engineRunning, 1) << s;
        EXPECT_GT(a.engines[s].engineN1, 20.0) << s; // idle, out of the start hold
        EXPECT_LT(a.engines[s].engineN1, 24.0) << s;
    }
}

void StartUpFlight::IdleWithThePumps()
{
    Phase("A few minutes at idle with the pumps on");
    const AircraftStateArea& a = r->aircraftState;
    // The fuel system burns what the engines flow, and the engines count it as fuel used.
    const double before = a.fuelOnBoard;
    double usedBefore[2];
    for (int s = 0; s < 2; ++s) {
        ASSERT_TRUE(ReadEngineSignal(bussignal::kFuelUsed, s, usedBefore[s]));
    }
    double flowed = 0.0; // kg, the engines' fuel flow over the frames
    for (int second = 0; second < 180; ++second) {
        for (int f = 0; f < 30; ++f) {
            flowed += (a.engine1FuelFlow + a.engine2FuelFlow) / 3600.0 * kStepsPerFrame * kStep;
            RunToStep(Step() + kStepsPerFrame);
        }
        ASSERT_EQ(a.engineFuelSupply[0], 1.0) << second;
        ASSERT_EQ(a.engineFuelSupply[1], 1.0) << second;
        ASSERT_EQ(a.fuelFeedEngine1, 1) << second;
        ASSERT_EQ(a.fuelFeedEngine2, 1) << second;
    }
    const double burnt = before - a.fuelOnBoard;
    EXPECT_GT(burnt, 2.0 * 400.0 / 3600.0 * 180.0);
    EXPECT_NEAR(burnt, flowed, 0.01 * flowed);
    double used = 0.0;
    for (int s = 0; s < 2; ++s) {
        double now = 0.0;
        ASSERT_TRUE(ReadEngineSignal(bussignal::kFuelUsed, s, now));
        used += now - usedBefore[s];
    }
    EXPECT_NEAR(used, burnt, 0.01 * burnt);
    double tanks = 0.0;
    for (double t : a.tankFuel) {
        tanks += t;
    }
    EXPECT_NEAR(tanks, a.fuelOnBoard, 1e-6);
    double value = 0.0;
    ASSERT_TRUE(ReadSignal(3, bussignal::kTotalFuelQuantity, value));
    EXPECT_NEAR(value, a.fuelOnBoard, 1.0);
}

void StartUpFlight::Refuel()
{
    Phase("A refuel request mid-run");
    const AircraftStateArea& a = r->aircraftState;
    // Under the run-state manager's fuel hold only the refuelling moves fuel, so every tank
    // shows where its refuel ended; released, the management unit and the engines move it again.
    SimManager& manager = *dlg->Probe().GetSimManager();
    manager.SetFreezeFlag(SimManager::kFuel, 1);
    ASSERT_TRUE(manager.SetRequestValue(SimManager::kFuel, 80000.0));
    RunSeconds(30.0); // 100 kg a fuel step, 15 fuel steps a second
    EXPECT_EQ(r->requests.value10Fuel.newValue, 0);
    const double targets[Fuel::kTankCount] = {2800.0, 32841.0, 40.0, 2800.0, 32841.0, 40.0, 6000.0, 2400.0};
    double refuelled = 0.0;
    for (int t = 0; t < Fuel::kTankCount; ++t) {
        EXPECT_NEAR(a.tankFuel[t], targets[t], 1e-9) << "tank " << t;
        refuelled += targets[t];
    }
    EXPECT_NEAR(a.fuelOnBoard, refuelled, 1e-6);
    RunSeconds(1.0);
    EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdFuelOnBoard), "FOB :   79");
    double value = 0.0;
    ASSERT_TRUE(ReadSignal(3, bussignal::kTotalFuelQuantity, value));
    EXPECT_NEAR(value, refuelled, 1e-6);
    manager.SetFreezeFlag(SimManager::kFuel, 0);
    double flowed = 0.0;
    for (int f = 0; f < 10 * 30; ++f) {
        flowed += (a.engine1FuelFlow + a.engine2FuelFlow) / 3600.0 * kStepsPerFrame * kStep;
        RunToStep(Step() + kStepsPerFrame);
    }
    EXPECT_GT(flowed, 0.0);
    EXPECT_NEAR(refuelled - a.fuelOnBoard, flowed, 1.0);
}

void StartUpFlight::Freeze()
{
    Phase("The freeze holds the fuel");
    SimManager& manager = *dlg->Probe().GetSimManager();
    const AircraftStateArea& a = r->aircraftState;
    ASSERT_TRUE(manager.RequestTotalFreeze(SimManager::FreezeMode::kFreeze));
    RunSeconds(0.5);
    ASSERT_EQ(r->requests.frozen, 1);
    const double frozenFuel = a.fuelOnBoard;
    RunSeconds(20.0);
    EXPECT_EQ(a.fuelOnBoard, frozenFuel);
    ASSERT_TRUE(manager.RequestTotalFreeze(SimManager::FreezeMode::kRelease));
    RunSeconds(5.0);
    EXPECT_LT(a.fuelOnBoard, frozenFuel);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
}

TEST_F(StartUpFlight, from_start_up_on_ground_power_through_a_fuel_burn_a_refuel_and_a_freeze)
{
    Fly();
}

// The captain's PFD and ND read back from the window's picture, frame after frame, against the
// blocks the display logic fills through the real executive: the FMA's separators, the heading
// under the reference line, the drums' digits of the block's altitude on the ground and trimmed at
// 250 kt at FL100, and the engine section on the ND at ENG.
class TrainerDisplays : public TrainerFlight
{
protected:
    static constexpr int kDigitRows = 16; // a drum window at the trainer's scale

    // A surface of the window's size that draws at the trainer's scale and fonts.
    void PrepareScratch(const ui::PixelBuffer& window)
    {
        ASSERT_TRUE(scratchBitmap.CreateBitmap(window.width, window.height));
        scratchDc.SelectObject(&scratchBitmap);
        scratch.SetTarget(&scratchDc, nullptr);
        const FontSizes& f = r->fontSizes;
        scratch.SetScaleAndFonts(Scale(), f.largeFont, f.smallFont, f.ecamFont, f.titleFont, f.fmcLargeFont,
                                 f.fmcSmallFont, f.font240);
        // The drums as the altitude tape lays them out at the trainer's scale.
        const Pfd& pfd = dlg->Probe().GetDisplayManager().GetPfd(0);
        ASSERT_EQ(pfd.GetDrumBitmap(), 137);
        const double steps[3] = {10000.0, 1000.0, 100.0};
        for (int i = 0; i < 3; ++i) {
            const gdi::Rect box = static_cast<const AltTape&>(pfd.GetAltitudeTape()).GetDigitBox(i);
            digits[i].SetResource(pfd.GetDrumBitmap());
            ASSERT_TRUE(digits[i].Load(&scratchDc));
            digits[i].SetSurface(&scratch);
            digits[i].SetLayout({box.left, box.top, box.right, box.bottom, Scale(), steps[i], &drum}, 0, 0);
            ASSERT_EQ(digits[i].GetWindow().Height(), kDigitRows);
        }
        scratchReady = true;
    }

    double Scale() const { return dlg->Probe().GetDisplayManager().GetScale(); }

    // Paints the window and checks the captain's PFD against its block.
    void PaintAndCheckPfd(const std::string& where)
    {
        dlg->OnPaint();
        const ui::PixelBuffer window = dlg->GetWindowPixels();
        if (!scratchReady) {
            ASSERT_NO_FATAL_FAILURE(PrepareScratch(window));
        }
        const PfdOutputBlock& block = r->displayOutputs.pfd[0];
        ASSERT_EQ(block.altitudeStatus, 0) << where;
        ASSERT_EQ(block.headingStatus, 0) << where;
        ExpectFmaSeparators(window, where);
        ExpectHeadingUnderLine(window, block, where);
        ExpectDrums(window, std::clamp(block.altitudeM * Units::kFeetPerMetreLegacy, 0.0, 50000.0), where);
    }

    // Four white separators across the FMA at the PFD's top, the second short of the last row.
    void ExpectFmaSeparators(const ui::PixelBuffer& window, const std::string& where) const
    {
        const DisplayLayoutEntry& e = dlg->Probe().GetDisplayManager().GetEntry(DisplayManager::FirstPfd);
        const int height = e.bottom - e.top;
        const std::uint32_t white = ui::PixelOf(DisplayColour::White);
        struct Separator
        {
            int x, length;
        };
        std::vector<Separator> found;
        for (int x = e.left; x < e.right; ++x) {
            int run = 0, longest = 0;
            for (int y = e.top; y < e.top + height / 5; ++y) {
                run = window.Row(y)[x] == white ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (longest >= height / 12) {
                if (found.empty() || x > found.back().x + 1) {
                    found.push_back({x, longest});
                } else {
                    found.back() = {x, std::max(longest, found.back().length)};
                }
            }
        }
        ASSERT_EQ(found.size(), 4u) << where;
        EXPECT_EQ(found[0].length, found[2].length) << where;
        EXPECT_EQ(found[0].length, found[3].length) << where;
        EXPECT_LT(found[1].length, found[0].length * 3 / 4) << where;
        EXPECT_GT(found[1].length, found[0].length / 2) << where;
    }

    // The grey tape with the yellow line at its centre and its major ticks, every 10 degrees, where
    // the heading puts them: the heading stands under the line. A selected heading within a degree
    // of the heading puts the cyan symbol over the line.
    void ExpectHeadingUnderLine(const ui::PixelBuffer& window, const PfdOutputBlock& block,
                                const std::string& where) const
    {
        const double heading = block.headingDeg;
        const double offLine = std::remainder(block.selectedHeadingDeg - heading, 360.0);
        const bool symbolOnLine = block.showSelectedHeading != 0 && std::fabs(offLine) < 1.0;
        const HeadingTapeItem& tape = dlg->Probe().GetDisplayManager().GetPfd(0).GetHeadingTape();
        const gdi::Rect rect = tape.GetRect();
        const gdi::Point ref = tape.GetReference();
        const int width = tape.GetWidth();
        int grey = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                grey += window.Row(y)[x] == ui::PixelOf(DisplayColour::Grey);
            }
        }
        EXPECT_GT(grey, (rect.right - rect.left) * (rect.bottom - rect.top) / 2) << where;
        EXPECT_EQ(ref.x, rect.left + width / 2);
        // Rows of the line that the symbol's outline crosses show its cyan, only with the symbol there.
        int yellow = 0, cyan = 0;
        for (int y = ref.y - 2; y <= ref.y + 2; ++y) {
            const std::uint32_t pixel = window.Row(y)[ref.x];
            yellow += pixel == ui::PixelOf(DisplayColour::Yellow);
            cyan += pixel == ui::PixelOf(DisplayColour::Cyan);
        }
        EXPECT_EQ(yellow + cyan, 5) << where;
        EXPECT_GT(yellow, 0) << where;
        EXPECT_TRUE(cyan == 0 || symbolOnLine) << where << ", selected " << block.selectedHeadingDeg;
        // The ticks every 5 degrees along the tape's top.
        const int y = ref.y + 2;
        std::vector<int> ticks;
        for (int x = rect.left, start = -1; x < rect.right; ++x) {
            const bool w = window.Row(y)[x] == ui::PixelOf(DisplayColour::White);
            if (w && start < 0) {
                start = x;
            } else if (!w && start >= 0) {
                ticks.push_back((start + x - 1) / 2);
                start = -1;
            }
        }
        // The tape puts the graduation below the heading Trunc((heading - g) / u) left of the line
        // and steps whole pixels from it, u degrees a pixel over the 50 degrees of its width.
        const double u = 50.0 / width;
        const double g = 10.0 * std::trunc(heading / 10.0);
        const int x0 = ref.x - static_cast<int>((heading - g) / u);
        const int major = static_cast<int>(10.0 / u);
        const int minor = static_cast<int>(5.0 / u);
        std::vector<int> expected;
        for (int i = 0; i <= 5; ++i) {
            for (int x : {x0 + i * major, x0 - i * major, x0 + i * major + minor, x0 - i * major - minor}) {
                expected.push_back(x);
            }
        }
        // Away from the tape's ends, each tick where the heading puts it and no other.
        const auto inside = [&](int x) { return x >= rect.left + 5 && x < rect.right - 5; };
        const auto near = [](const std::vector<int>& xs, int x) {
            return std::find(xs.begin(), xs.end(), x) != xs.end();
        };
        std::ostringstream seen;
        for (int x : ticks) {
            seen << " " << x - ref.x;
        }
        int checked = 0;
        for (int x : expected) {
            if (inside(x) && std::abs(x - ref.x) > 3) { // a tick under the line may hide
                ++checked;
                EXPECT_TRUE(near(ticks, x)) << where << ", heading " << heading << ": no tick at "
                                            << x - ref.x << ", ticks at" << seen.str();
            }
        }
        EXPECT_GE(checked, 8) << where;
        for (int x : ticks) {
            if (inside(x)) {
                EXPECT_TRUE(near(expected, x)) << where << ", heading " << heading << ": a tick at "
                                               << x - ref.x << ", ticks at" << seen.str();
            }
        }
    }

    // Each drum's window as a digit drawn alone at the altitude draws it; with no drum rolling, the
    // strip rows of its digit.
    void ExpectDrums(const ui::PixelBuffer& window, double feet, const std::string& where)
    {
        const bool rolling = std::fmod(feet, 100.0) >= 100.0 - drum.rollSpan; // the hundreds and above roll
        const double steps[3] = {10000.0, 1000.0, 100.0};
        for (int i = 0; i < 3; ++i) {
            const gdi::Rect w = digits[i].GetWindow();
            // Only the pixels the blit writes: the window's frame and the ground ribbon may touch
            // the window's edges.
            scratch.FillRect(w, DisplayColour::Magenta);
            digits[i].Draw(feet);
            const int d = static_cast<int>(feet / steps[i]) % 10;
            const int stripWidth = digits[i].GetBitmapWidth();
            int written = 0, drawn = 0, strip = 0;
            for (int y = w.top; y < w.bottom; ++y) {
                for (int x = w.left; x < w.right; ++x) {
                    const gdi::ColorRef c = scratchDc.GetPixel(x, y);
                    if (c == DisplayColour::Magenta) {
                        continue;
                    }
                    const std::uint32_t p = window.Row(y)[x];
                    ++written;
                    // The window's yellow frame, drawn last, lies on the top row: there it may
                    // cover only the blank row above the digit.
                    const bool frame =
                        y == w.top && p == ui::PixelOf(DisplayColour::Yellow) && c == DisplayColour::Black;
                    drawn += p != ui::PixelOf(c) && !frame;
                    if (x < w.left + stripWidth) {
                        const gdi::ColorRef t =
                            digits[i].GetStrip().GetPixel(x - w.left, 200 - 16 * d + y - w.top);
                        strip += p != ui::PixelOf(t) && !(frame && t == DisplayColour::Black);
                    }
                }
            }
            EXPECT_GE(written, stripWidth * (kDigitRows - 1)) << where << ", drum " << i;
            EXPECT_EQ(drawn, 0) << where << ", " << feet << " ft, drum " << i;
            if (!rolling) {
                EXPECT_EQ(strip, 0) << where << ", " << feet << " ft, drum " << i << " digit " << d;
                ++unrolledFrames;
            }
        }
    }

    gdi::Bitmap scratchBitmap;
    gdi::DeviceContext scratchDc;
    BaseDisplay scratch;
    const AltDigitParameters drum{12.65, 0.2, kDigitRows, 1, 20.0};
    AltDigit digits[3];
    bool scratchReady = false;
    int unrolledFrames = 0;
};

TEST_F(TrainerDisplays, shows_the_pfd_blocks_on_the_ground_and_at_fl100_and_the_engine_section_at_eng)
{
    constexpr double kFl100 = 3048.0;        // m
    constexpr double kTas250 = 148.43;       // m/s, 250 kt CAS at FL100
    constexpr double kFieldElevation = 98.0; // m
    const PfdOutputBlock& block = r->displayOutputs.pfd[0];
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    ASSERT_EQ(PfdPowerBits(), kPfdsAndNds);

    // ---- On the ground at the start position ------------------------------------------------
    EXPECT_NEAR(block.headingDeg, 45.0, 3.0);
    EXPECT_NEAR(block.altitudeM, kFieldElevation, 10.0);
    for (int n = 0; n < 10; ++n) {
        ASSERT_NO_FATAL_FAILURE(PaintAndCheckPfd("on the ground, frame " + std::to_string(n)));
        RunToStep(Step() + 10);
    }
    EXPECT_GT(unrolledFrames, 0);

    // ---- Trimmed at 250 kt at FL100 ---------------------------------------------------------
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(kFl100, kTas250));
    RunSeconds(5.0);
    EXPECT_NEAR(block.altitudeM, kFl100, 60.0);
    unrolledFrames = 0;
    for (int n = 0; n < 120; ++n) {
        followers.Follow(*r);
        ASSERT_NO_FATAL_FAILURE(PaintAndCheckPfd("at FL100, frame " + std::to_string(n)));
        RunToStep(Step() + 10);
    }
    EXPECT_GT(unrolledFrames, 0);

    // ---- The captain's ND at ENG --------------------------------------------------------------
    const EwdOutputBlock& ewd = r->displayOutputs.ewd;
    for (int e = 0; e < 2; ++e) {
        EXPECT_NEAR(ewd.n1[e].value, r->aircraftState.engines[e].engineN1, 0.5) << e;
        EXPECT_GT(ewd.n1[e].value, 30.0) << e;
    }
    // The captain's EFIS mode knob turned to ENG (position 3) on its right half; the ND logic
    // turns it into the ENG mode of the captain's ND block.
    ASSERT_NE(r->displayOutputs.nd[0].mode, NdOutputBlock::kEngine);
    ASSERT_NO_FATAL_FAILURE(TurnSelector(dlg->Probe().GetCockpitManager().GetEfisPanel().GetModeKnob(), 3));
    EXPECT_EQ(r->panels.efisControls[0].modeKnob, 3);
    for (int n = 0; n < NavDisplay::kModeChangeFrames + 5; ++n) {
        followers.Follow(*r);
        RunToStep(Step() + kStepsPerFrame);
        dlg->OnPaint();
    }
    ASSERT_EQ(r->displayOutputs.nd[0].mode, NdOutputBlock::kEngine);
    const ui::PixelBuffer window = dlg->GetWindowPixels();
    const DisplayLayoutEntry& e = dlg->Probe().GetDisplayManager().GetEntry(DisplayManager::FirstNd);
    EngineDisplay alone;
    DisplayInit init;
    init.scale = Scale();
    init.left = e.left;
    init.top = e.top;
    init.right = e.right;
    init.bottom = e.bottom;
    init.surface = &scratch;
    init.record = r;
    alone.Initialise(init);
    scratch.FillRect({0, 0, window.width, window.height}, DisplayColour::Black);
    alone.Update(&ewd, &scratchDc);
    int drawn = 0, differ = 0, green = 0;
    for (int y = e.top; y < e.bottom; ++y) {
        for (int x = e.left; x < e.right; ++x) {
            const gdi::ColorRef c = scratchDc.GetPixel(x, y);
            if (c == DisplayColour::Black) {
                continue;
            }
            ++drawn;
            green += c == DisplayColour::Green;
            differ += window.Row(y)[x] != ui::PixelOf(c);
        }
    }
    EXPECT_GT(drawn, 2000);
    EXPECT_GT(green, 200);
    // The section drawn alone from the E/WD block: every pixel it draws shows in the window.
    EXPECT_EQ(differ, 0) << "of " << drawn;
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
}

} // namespace

// The aircraft stands on its three gear legs at the start position through the real executive:
// the legs down and locked, their lamps lit after the Power action, and within a minute the sink
// has died out and the gear carries the weight.
TEST_F(TrainerFlight, rests_on_its_gear_at_the_start_position)
{
    const AircraftStateArea& a = r->aircraftState;
    RunToStep(42);
    EXPECT_EQ(a.onGround, 1) << a.heightAboveTerrain << " " << a.gearLeverDown << " " << a.gearForceZ;
    EXPECT_EQ(a.weightOnWheels1, 1);
    EXPECT_EQ(a.weightOnWheels2, 1);
    for (int leg = 0; leg < 3; ++leg) {
        EXPECT_EQ(a.landingGear[leg].position, 1.0) << leg;
        EXPECT_EQ(a.landingGear[leg].state, 0) << leg;
    }
    for (int lamp : {4, 6, 8}) {
        EXPECT_EQ(r->mcduFms.gearLamps[lamp], 1) << lamp;
    }
    // The autobrake, doors, fire protection, lights and air systems are built and never stepped:
    // their construction state stays.
    EXPECT_EQ(a.brakePressureLowA, 1);
    EXPECT_EQ(a.brakePressureLowB, 1);
    EXPECT_EQ(r->autoflight.doorFlags[0][0], 1);
    EXPECT_EQ(r->autoflight.engineFire1, 0);
    EXPECT_EQ(r->autoflight.engineFire2, 0);
    EXPECT_EQ(r->autoflight.apuFire, 0);
    EXPECT_EQ(r->mcduFms.lights.lightTestLamp, 0);
    for (int n = 0; n < KWP0001_02_PackSystem::kSources; ++n) {
        double temperature, pressure, flow;
        KWP0001_02_PackSystem::ReadSource(*r, n, temperature, pressure, flow);
        EXPECT_EQ(temperature, 15.0) << n;
        EXPECT_EQ(pressure, Units::kIsaSeaLevelPressure) << n;
        EXPECT_EQ(flow, 0.0) << n;
    }
    // The landing-gear computer steers the nose wheel from the tiller every step.
    EXPECT_EQ(r->panels.noseWheelSteeringSwitch, 1);
    r->pilotInputs.tillerInput = 30.0;
    RunToStep(Step() + 2);
    EXPECT_NEAR(a.noseWheelSteeringAngle, 30.0, 0.01); // faded by what is left of the settling creep
    r->pilotInputs.tillerInput = 0.0;
    RunToStep(Step() + 2);
    EXPECT_EQ(a.noseWheelSteeringAngle, 0.0);
    RunSeconds(60.0);
    EXPECT_LT(std::fabs(a.verticalVelocityDown), 0.05) << a.heightAboveTerrain;
    const double weight = a.grossWeight * MathConstants::kGravity;
    EXPECT_NEAR(-a.gearForceZ, weight, 0.02 * weight);
    EXPECT_EQ(a.onGround, 1);
    EXPECT_EQ(a.weightOnWheels1, 1);
    EXPECT_EQ(a.weightOnWheels2, 1);

    // ---- The flap buttons move slats and flaps through the configuration table -----------------
    EXPECT_STREQ(dlg->Probe().GetStatusLine(11).text, "Flaps :UP  Stab :-3.8 ");
    EXPECT_EQ(a.flapsUpAtRest, 1);
    dlg->OnFlaps1();
    RunSeconds(1.0);
    EXPECT_STREQ(dlg->Probe().GetStatusLine(11).text, "Flaps :-> 1  Stab :-3.8"); // 23 characters a line
    RunSeconds(15.0);                                                     // 1+F on the ground after 10 s
    EXPECT_STREQ(dlg->Probe().GetStatusLine(11).text, "Flaps :1  Stab :-3.8 ");
    EXPECT_NEAR(a.flapLeft, 17.0, 0.2);
    EXPECT_NEAR(a.slatLeft, 18.0, 0.2);
    dlg->OnFlapsFull();
    RunSeconds(60.0);
    EXPECT_NEAR(a.flapLeft, 32.0, 0.2);
    EXPECT_NEAR(a.slatRight, 32.0, 0.2);
    EXPECT_STREQ(dlg->Probe().GetStatusLine(11).text, "Flaps :FULL  Stab :-3.8");
    dlg->OnFlapsUp();
    RunSeconds(60.0);
    EXPECT_EQ(a.flapLeft, 0.0);
    EXPECT_EQ(a.slatLeft, 0.0);
    EXPECT_EQ(a.flapsUpAtRest, 1);
}

// Ground handling through the real executive: after Power and Engines On, brakes off and some
// thrust, the aircraft rolls straight; the tiller turns it, with its authority fading with speed;
// BRAKES stops it and heats the brakes; a roll at TOGA from rest stays straight on the gear up to
// 150 kt. The thrust comes from the levers through the engines.
TEST_F(TrainerFlight, taxis_steers_brakes_and_rolls_at_toga_on_its_gear)
{
    AircraftStateArea& a = r->aircraftState;
    auto steering = [](double v, double tiller) {
        const double fade = std::clamp(1.0 - v / 51.44456333854638, 0.0, 1.0);
        return fade * std::clamp(2.25 - 0.125 * v, 0.0, 1.0) * tiller;
    };

    // ---- Stand, Power, Engines On ------------------------------------------------------------
    RunToStep(40);
    RunSeconds(5.0);
    dlg->OnEnginesOn();
    RunSeconds(25.0); // settled on the gear, the hydraulics up, the engines out of their start hold
    ASSERT_EQ(a.onGround, 1);
    ASSERT_LT(a.eqmGroundSpeed, 0.05);
    r->pilotInputs.tillerInput = 30.0;
    RunToStep(Step() + 2);
    EXPECT_NEAR(a.noseWheelSteeringAngle, 30.0, 0.01);
    r->pilotInputs.tillerInput = 0.0;
    RunToStep(Step() + 2);

    // ---- Brakes off, some thrust: a straight roll ---------------------------------------------
    dlg->SequencerHost().SetParkingBrake(false);
    EXPECT_EQ(a.brakeCommand1, 0.0);
    EXPECT_EQ(a.brakeCommand2, 0.0);
    const double heading0 = a.headingDegrees;
    SetLevers(12.0);
    RunSeconds(20.0);
    EXPECT_GT(a.eqmGroundSpeed, 2.0) << a.headingDegrees;
    EXPECT_NEAR(a.headingDegrees, heading0, 0.1) << a.eqmGroundSpeed;
    EXPECT_EQ(a.onGround, 1);

    // ---- The tiller turns it -----------------------------------------------------------------
    r->pilotInputs.tillerInput = 30.0;
    RunToStep(Step() + 2);
    EXPECT_NEAR(a.noseWheelSteeringAngle, steering(a.eqmGroundSpeed, 30.0), 0.1) << a.eqmGroundSpeed;
    RunSeconds(5.0);
    EXPECT_GT(std::fabs(std::remainder(a.headingDegrees - heading0, 360.0)), 2.0) << a.eqmGroundSpeed;
    EXPECT_LT(a.eqmGroundSpeed, 13.0);
    // Faster: the authority fades to about a third at 14 m/s and to none from 18 m/s.
    r->pilotInputs.tillerInput = 0.0;
    SetLevers(50.0);
    for (int i = 0; i < 60 * 60 && a.eqmGroundSpeed < 14.0; ++i) {
        RunToStep(Step() + 2);
    }
    r->pilotInputs.tillerInput = 30.0;
    RunToStep(Step() + 2);
    EXPECT_NEAR(a.eqmGroundSpeed, 14.0, 0.3);
    EXPECT_NEAR(a.noseWheelSteeringAngle, steering(a.eqmGroundSpeed, 30.0), 0.1);
    EXPECT_NEAR(a.noseWheelSteeringAngle, 10.9, 0.6);
    r->pilotInputs.tillerInput = 0.0;
    for (int i = 0; i < 60 * 60 && a.eqmGroundSpeed < 18.5; ++i) {
        RunToStep(Step() + 2);
    }
    r->pilotInputs.tillerInput = 30.0;
    RunToStep(Step() + 2);
    EXPECT_GE(a.eqmGroundSpeed, 18.0);
    EXPECT_EQ(a.noseWheelSteeringAngle, 0.0);
    r->pilotInputs.tillerInput = 0.0;

    // ---- BRAKES stops it and heats the brakes ------------------------------------------------
    SetLevers(0.0); // idle
    double before[10];
    for (int w = 0; w < 10; ++w) {
        before[w] = a.wheelOutputs[w].brakeTemperature;
    }
    dlg->OnBrakes();
    EXPECT_EQ(a.brakeCommand2, 1.0);
    RunSeconds(30.0);
    EXPECT_LT(a.eqmGroundSpeed, 0.05);
    EXPECT_EQ(a.onGround, 1);
    double rise = 0.0;
    for (int w = 0; w < 10; ++w) {
        rise = std::max(rise, a.wheelOutputs[w].brakeTemperature - before[w]);
    }
    EXPECT_GT(rise, 5.0) << before[2];

    // ---- A roll at TOGA thrust from rest stays straight on the gear --------------------------
    // With the stick left neutral the stabiliser's -3.8 lifts the nose wheel late in the roll;
    // the mains stay on the ground up to 150 kt.
    constexpr double k100Knots = 100.0 * Units::kKnot;
    constexpr double k150Knots = 150.0 * Units::kKnot;
    dlg->SequencerHost().SetParkingBrake(false);
    SetLevers(100.0);
    const double runwayHeading = a.headingDegrees;
    double worstHeading = 0.0;
    double noseLift = 0.0; // ground speed at which the nose wheel left the ground
    int steps = 0;
    for (; steps < 120 * 60 && a.eqmGroundSpeed < k150Knots; steps += 2) {
        RunToStep(Step() + 2);
        worstHeading =
            std::max(worstHeading, std::fabs(std::remainder(a.headingDegrees - runwayHeading, 360.0)));
        if (noseLift == 0.0 && a.onGround == 0)
            noseLift = a.eqmGroundSpeed;
        ASSERT_EQ(a.weightOnWheels1, 1) << a.eqmGroundSpeed;
        ASSERT_EQ(a.weightOnWheels2, 1) << a.eqmGroundSpeed;
    }
    std::printf("[ roll     ] nose wheel off the ground at %.1f kt\n", noseLift / Units::kKnot);
    EXPECT_TRUE(noseLift == 0.0 || noseLift > k100Knots) << noseLift;
    EXPECT_GE(a.eqmGroundSpeed, k150Knots);
    EXPECT_LT(ModelSeconds(steps), 60.0);
    EXPECT_LT(worstHeading, 0.2);
    EXPECT_LT(std::fabs(a.verticalVelocityDown), 0.5);
    SetLevers(0.0);
}

// In the air through the real executive: an in-air reposition trims the aircraft through the
// thrust levers, engines and the flight-control system's stabiliser trim;
// the Gear button retracts the legs on green pressure with their lamps and timing and extends
// them again; from a trimmed approach a few tens of metres above the runway with the gear down,
// idle thrust brings the aircraft down onto its gear, and BRAKES stops it.
TEST_F(TrainerFlight, cycles_its_gear_in_the_air_lands_on_it_and_stops)
{
    AircraftStateArea& a = r->aircraftState;
    const std::uint8_t* lamps = r->mcduFms.gearLamps;
    constexpr int kUnlocked[3] = {3, 5, 7};
    constexpr int kDownLocked[3] = {4, 6, 8};
    constexpr int kGearNotDown = 2;
    RunToStep(40);
    RunSeconds(5.0);
    // The parking brake, set by the automatic sequencer's reset at the first running step, off
    // until the aircraft has landed.
    ASSERT_GT(a.brakeCommand2, 0.5);
    dlg->OnBrakes();
    ASSERT_EQ(a.brakeCommand2, 0.0);
    dlg->OnEnginesOn();
    RunSeconds(25.0); // the engines out of their start hold
    ASSERT_GT(a.hydSystemOutputs[0].pressure, 100.0);

    // ---- Gear up at 150 m: the nose locks up after 9 s, the mains after 10.8 s ---------------
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(a.altitude - a.heightAboveTerrain + 150.0, 110.0));
    ASSERT_EQ(a.onGround, 0);
    ASSERT_GT(a.heightAboveTerrain, 100.0);
    for (int leg = 0; leg < 3; ++leg) {
        EXPECT_EQ(a.landingGear[leg].state, 0) << leg;
        EXPECT_EQ(lamps[kDownLocked[leg]], 1) << leg;
    }
    EXPECT_EQ(lamps[kGearNotDown], 0);
    dlg->OnGear();
    const std::uint32_t up = Step();
    FollowedFrame();
    for (int leg = 0; leg < 3; ++leg) {
        EXPECT_EQ(a.landingGear[leg].state, 2) << leg;
        EXPECT_EQ(lamps[kUnlocked[leg]], 1) << leg;
        EXPECT_EQ(lamps[kDownLocked[leg]], 0) << leg;
    }
    std::uint32_t noseLocked = 0, mainsLocked = 0;
    while (Step() - up < 15 * 60 && mainsLocked == 0) {
        FollowedFrame();
        if (noseLocked == 0 && a.landingGear[0].state == 1)
            noseLocked = Step();
        if (a.landingGear[1].state == 1 && a.landingGear[2].state == 1)
            mainsLocked = Step();
        if (ModelSeconds(Step() - up) > 1.0) {
            ASSERT_EQ(lamps[kGearNotDown], a.heightAboveTerrain < 243.84 ? 1 : 0) << a.heightAboveTerrain;
        }
    }
    EXPECT_NEAR(ModelSeconds(noseLocked - up), 9.0, 2 * kStep);
    EXPECT_NEAR(ModelSeconds(mainsLocked - up), 10.8, 2 * kStep);
    for (int leg = 0; leg < 3; ++leg) {
        EXPECT_EQ(lamps[kUnlocked[leg]], 0) << leg;
        EXPECT_EQ(lamps[kDownLocked[leg]], 0) << leg;
    }
    EXPECT_EQ(a.onGround, 0);

    // ---- Gear down: the nose is down and locked after 4.5 s ----------------------------------
    dlg->OnGear();
    const std::uint32_t down = Step();
    std::uint32_t noseDown = 0;
    while (Step() - down < 10 * 60 && !(a.landingGear[1].state == 0 && a.landingGear[2].state == 0)) {
        FollowedFrame();
        if (noseDown == 0 && a.landingGear[0].state == 0)
            noseDown = Step();
    }
    EXPECT_NEAR(ModelSeconds(noseDown - down), 4.5, 2 * kStep);
    RunSeconds(1.0);
    for (int leg = 0; leg < 3; ++leg) {
        EXPECT_EQ(lamps[kDownLocked[leg]], 1) << leg;
        EXPECT_EQ(lamps[kUnlocked[leg]], 0) << leg;
    }
    EXPECT_EQ(lamps[kGearNotDown], 0);

    // ---- From a trimmed approach at 30 m, idle thrust: down onto the main gear ----------------
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(a.altitude - a.heightAboveTerrain + 30.0, 95.0));
    ASSERT_EQ(a.onGround, 0);
    SetLevers(0.0); // idle
    double greatestLoad = 0.0;
    for (int i = 0; i < 60 * 30 && !(a.weightOnWheels1 && a.weightOnWheels2); ++i) {
        RunToStep(Step() + kStepsPerFrame);
    }
    ASSERT_EQ(a.weightOnWheels1, 1) << a.heightAboveTerrain;
    ASSERT_EQ(a.weightOnWheels2, 1);
    for (int i = 0; i < 10 * 30; ++i) {
        RunToStep(Step() + kStepsPerFrame);
        greatestLoad = std::max(greatestLoad, std::fabs(a.normalLoadFactor));
    }
    EXPECT_EQ(r->requests.crashFlag, 0);
    EXPECT_LT(greatestLoad, 3.0);
    EXPECT_EQ(a.weightOnWheels1, 1);
    EXPECT_EQ(a.weightOnWheels2, 1);
    dlg->OnBrakes();
    RunSeconds(60.0);
    EXPECT_LT(a.eqmGroundSpeed, 0.05);
    EXPECT_EQ(r->requests.crashFlag, 0);
    EXPECT_EQ(a.onGround, 1); // the nose leg too
    EXPECT_EQ(a.weightOnWheels1, 1);
    EXPECT_EQ(a.weightOnWheels2, 1);
}

// The engines in flight through the real executive, trimmed at 250 kt and FL100: the levers to
// TOGA take the EPR to the phase's limit and the aircraft accelerates and climbs; to IDLE the
// thrust falls; one master switch off runs that engine down to windmilling, and the asymmetric
// thrust yaws beyond the dead band; the fuel used counts what the fuel on board loses.
TEST_F(TrainerFlight, flies_on_its_engines_to_toga_and_idle_and_with_one_engine_shut_down)
{
    AircraftStateArea& a = r->aircraftState;
    constexpr double kFl100 = 3048.0;  // m
    constexpr double kTas250 = 148.43; // m/s, 250 kt CAS at FL100
    auto epr = [&](int side) {
        double value = 0.0;
        EXPECT_TRUE(ReadEngineSignal(bussignal::kEpr, side, value)) << side;
        return value;
    };
    auto fuelUsed = [&] {
        double total = 0.0;
        for (int s = 0; s < 2; ++s) {
            double used = 0.0;
            EXPECT_TRUE(ReadEngineSignal(bussignal::kFuelUsed, s, used)) << s;
            total += used;
        }
        return total;
    };

    RunToStep(40);
    RunSeconds(5.0);
    dlg->OnEnginesOn();
    RunSeconds(25.0);
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(kFl100, kTas250));
    const double fuelBefore = a.fuelOnBoard;
    const double usedBefore = fuelUsed();
    RunSeconds(10.0);
    const double trimmedThrust = a.engineForceX;
    const double trimmedEpr = epr(0);
    EXPECT_NEAR(a.altitude, kFl100, 30.0);
    EXPECT_NEAR(a.trueAirspeed, kTas250, 1.0);
    EXPECT_NEAR(epr(1), trimmedEpr, 0.01);
    EXPECT_GT(trimmedThrust, 50000.0);
    std::printf("[ engines  ] trimmed at 250 kt FL100: lever %.1f, EPR %.3f, N1 %.1f %%, thrust %.0f N\n",
                followers.Lever(), trimmedEpr, a.engines[0].engineN1, trimmedThrust);

    // ---- TOGA ---------------------------------------------------------------------------------
    SetLevers(100.0);
    RunSeconds(20.0);
    for (int s = 0; s < 2; ++s) {
        EXPECT_GT(epr(s), trimmedEpr + 0.05) << s;
        // The lever detent gives the E/WD's TOGA rating; the FADEC's TOGA EPR lies within 0.03 of it.
        EXPECT_NEAR(epr(s), r->autoflight.thrustLimitCurrent, 0.03) << s;
    }
    EXPECT_GT(a.engineForceX, trimmedThrust + 50000.0);
    EXPECT_GT(a.trueAirspeed, kTas250 + 2.0);
    EXPECT_GT(a.altitude, kFl100 + 30.0);
    std::printf(
        "[ engines  ] TOGA: EPR %.3f against the limit %.3f \"%.9s\", thrust %.0f N, %+.1f m/s, %+.0f m\n",
        epr(0), r->autoflight.thrustLimitCurrent, r->autoflight.thrustLimitModeText, a.engineForceX,
        a.trueAirspeed - kTas250, a.altitude - kFl100);

    // ---- IDLE ---------------------------------------------------------------------------------
    SetLevers(0.0);
    RunSeconds(20.0);
    EXPECT_LT(a.engineForceX, 0.5 * trimmedThrust);
    for (int s = 0; s < 2; ++s) {
        EXPECT_LT(epr(s), trimmedEpr) << s;
    }
    // The fuel used counts what the tanks lost since the trim.
    const double burnt = fuelBefore - a.fuelOnBoard;
    EXPECT_GT(burnt, 10.0);
    EXPECT_NEAR(fuelUsed() - usedBefore, burnt, 0.01 * burnt);

    // ---- Engine 1's master switch off, engine 2 back at the trimmed thrust ----------------------
    EXPECT_EQ(a.engineMomentN, 0.0); // symmetric thrust
    r->panels.engineStartSwitch1 = 0;
    SetLevers(followers.Lever());
    RunSeconds(60.0);
    EXPECT_EQ(a.engines[0].engineRunning, 0);
    EXPECT_EQ(a.engines[1].engineRunning, 1);
    EXPECT_LT(a.engines[0].engineN1, 30.0); // windmilling
    EXPECT_GT(a.engines[0].engineN1, 10.0);
    EXPECT_GT(a.engines[1].engineThrust - a.engines[0].engineThrust, 40000.0);
    EXPECT_NE(a.engineMomentN, 0.0); // beyond the dead band
    std::printf("[ engines  ] engine 1 off: N1 %.1f / %.1f %%, thrust %.0f / %.0f N, yaw moment %.0f N m\n",
                a.engines[0].engineN1, a.engines[1].engineN1, a.engines[0].engineThrust,
                a.engines[1].engineThrust, a.engineMomentN);
}

// The flight-control computers through the real executive: unpowered before the Power action
// with their entries listed; after it the SECs run within a second and the PRIMs through their
// power-up and self-tests; with the IRSs aligned the channels fly the normal law and publish
// their alpha speeds to the PFD; PRIM 1 switched off goes out with its OFF light and entry.
TEST_F(TrainerFlight, powers_its_flight_control_computers_up_to_the_normal_law)
{
    using FCS = FlightControlSystem;
    const AircraftStateArea& a = r->aircraftState;
    RunToStep(38);
    EXPECT_EQ(FlightControlMode(), "FCC MODE ==> UNPOWERED");
    for (const char* name : {"PRIM 1", "PRIM 2", "PRIM 3", "SEC 1", "SEC 2", "RUD TRIM 1", "RUD TRIM 2",
                             "RUD TRV LIM 1", "RUD TRV LIM 2"}) {
        EXPECT_TRUE(Listed(name)) << name;
    }
    for (int c = 0; c < FCS::kComputers; ++c) {
        EXPECT_EQ(ComputerState(c), FCS::Unpowered) << c;
    }

    // ---- The Power action at model step 40 ------------------------------------------------
    RunToStep(40);
    const std::uint32_t power = Step();
    double operatingAt[FCS::kComputers] = {-1, -1, -1, -1, -1};
    bool passed[3][2] = {}; // PowerUp and SelfTest seen, per PRIM
    bool faultLight = false;
    while (ModelSeconds(Step() - power) < 10.0) {
        RunToStep(Step() + kStepsPerFrame);
        for (int c = 0; c < FCS::kComputers; ++c) {
            if (operatingAt[c] < 0 && ComputerState(c) == FCS::Operating) {
                operatingAt[c] = ModelSeconds(Step() - power);
            }
        }
        for (int p = 0; p < 3; ++p) {
            passed[p][0] = passed[p][0] || ComputerState(p) == FCS::PowerUp;
            passed[p][1] = passed[p][1] || ComputerState(p) == FCS::SelfTest;
        }
        faultLight = faultLight || (ComputerState(FCS::Prim1) == FCS::SelfTest && r->mcduFms.prim1FaultLight);
    }
    EXPECT_GE(operatingAt[FCS::Sec1], 0.0);
    EXPECT_LT(operatingAt[FCS::Sec1], 1.0);
    EXPECT_GE(operatingAt[FCS::Sec2], 0.0);
    EXPECT_LT(operatingAt[FCS::Sec2], 1.0);
    // Measured from the Power action to the frame that shows it: the buses take the step after
    // it, each status step adds the two model steps since the last one.
    const double primTimes[3] = {8.1, 7.5, 8.4};
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(passed[p][0] && passed[p][1]) << p;
        EXPECT_GE(operatingAt[p], primTimes[p]) << p;
        EXPECT_LE(operatingAt[p], primTimes[p] + 5 * kStep) << p;
    }
    EXPECT_TRUE(faultLight);
    EXPECT_EQ(r->mcduFms.prim1FaultLight, 0);
    for (const char* name : {"PRIM 1", "PRIM 2", "PRIM 3", "SEC 1", "SEC 2", "RUD TRIM 1", "RUD TRV LIM 1"}) {
        EXPECT_FALSE(Listed(name)) << name;
    }

    // ---- The IRSs aligned and the hydraulics up: the normal law --------------------------------
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    EXPECT_EQ(FlightControlMode(), "FCC MODE ==> NORMAL   ");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.controlLawFlags[i], 1) << i;
    }
    const AutoflightInterfaceArea& af = r->autoflight;
    EXPECT_EQ(af.alphaSpeedsValid, 1);
    EXPECT_EQ(af.alphaSpeedsFromNormal, 1);
    EXPECT_GT(af.alphaMaxSpeed, 30.0);
    EXPECT_GT(af.alphaProtSpeed, af.alphaMaxSpeed);
    EXPECT_GT(af.vlsNormal, af.alphaProtSpeed);
    // The PFDs take their low-speed bands from the published speeds.
    RunToStep(Step() + kStepsPerFrame);
    for (int side = 0; side < 2; ++side) {
        const PfdOutputBlock& b = r->displayOutputs.pfd[side];
        EXPECT_EQ(b.lowSpeedBandsShown, 1) << side;
        EXPECT_EQ(b.lowSpeedThreeLimit, 1) << side;
        EXPECT_FLOAT_EQ(b.lowSpeedMps[0], static_cast<float>(af.vlsNormal)) << side;
        EXPECT_FLOAT_EQ(b.lowSpeedMps[1], static_cast<float>(af.alphaProtSpeed)) << side;
        EXPECT_FLOAT_EQ(b.lowSpeedMps[2], static_cast<float>(af.alphaMaxSpeed)) << side;
    }

    // ---- PRIM 1 switched off ------------------------------------------------------------------
    r->panels.resetPanelSwitch1 = 0;
    RunSeconds(0.2);
    EXPECT_EQ(ComputerState(FCS::Prim1), FCS::SwitchedOff);
    EXPECT_EQ(r->mcduFms.prim1OffLight, 1);
    EXPECT_TRUE(Listed("PRIM 1"));
    EXPECT_FALSE(Listed("PRIM 2"));
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
}

// A take-off at 200 t through the real executive with a test pilot on the column and wheel, as a
// joystick writes them: flaps 1+F and TOGA on the shipped runway, rotation at VR, lift-off, gear
// and flaps up, a level-off; then the normal law's holds and protections with the stick released
// or held: pitch and bank held, the auto-trim unloading the elevator, the bank returning from 45
// to 30 degrees, and full back stick and full wheel held within the law's limits.
class NormalLawFlight : public TrainerFlight
{
protected:
    // The flight's phases in their order; each names itself with Phase().
    void Fly()
    {
        FlyPhases(*this, {&NormalLawFlight::PowerIrsAndEngines, &NormalLawFlight::TakeOff,
                          &NormalLawFlight::ClimbAndLevelOff, &NormalLawFlight::StickReleased,
                          &NormalLawFlight::BankOf25Held, &NormalLawFlight::BankOf45Returns,
                          &NormalLawFlight::FullBackStick, &NormalLawFlight::FullWheel});
    }

private:
    void PowerIrsAndEngines();
    void TakeOff();
    void ClimbAndLevelOff();
    void StickReleased();
    void BankOf25Held();
    void BankOf45Returns();
    void FullBackStick();
    void FullWheel();

    static constexpr double kVr = 150.0 * Units::kKnot; // m/s CAS, the test's rotation speed
    double Pitch() const { return r->aircraftState.eqmPitchDegrees; }
    double Bank() const { return r->aircraftState.eqmRollDegrees; }
    double Climb() const { return -r->aircraftState.verticalVelocityDown; }
    void Frame() { RunToStep(Step() + kStepsPerFrame); }
    // The test pilot's column: towards a pitch attitude, damped by the pitch rate.
    void FlyPitch(double target)
    {
        r->pilotInputs.pitchInput = std::clamp(
            4.0 * (target - Pitch()) - 4.0 * r->aircraftState.eqmPitchAngleRateDegrees, -30.0, 30.0);
    }
    // Towards a vertical speed (m/s).
    void FlyClimb(double target)
    {
        r->pilotInputs.pitchInput = std::clamp(2.0 * (target - Climb()), -30.0, 30.0);
    }
    // The wheel: towards a bank angle, damped by the roll rate.
    void FlyBank(double target)
    {
        r->pilotInputs.rollInput =
            std::clamp(2.0 * (target - Bank()) - 1.0 * r->aircraftState.eqmRollAngleRateDegrees, -45.0, 45.0);
    }

    // The flight as the phases go: the field's altitude, the model steps to VR and the level
    // flown off at (m).
    double field = 0.0;
    int steps = 0;
    double level = 0.0;
};

void NormalLawFlight::PowerIrsAndEngines()
{
    Phase("Power, IRS, 200 t, engines, 1+F");
    AircraftStateArea& a = r->aircraftState;
    RunToStep(40);
    RunSeconds(5.0);
    for (int n = 0; n < 3; ++n) {
        r->panels.adirsSwitches[n] = 1;
    }
    dlg->OnAdiruAlign();
    SimManager& manager = *dlg->Probe().GetSimManager();
    ASSERT_TRUE(manager.SetRequestValue(SimManager::kFuel, a.fuelOnBoard + 200000.0 - a.grossWeight));
    RunSeconds(45.0);
    ASSERT_EQ(r->options.irsAligning, 0);
    ASSERT_NEAR(a.grossWeight, 200000.0, 1000.0); // the burn while the fuel goes in
    dlg->OnEnginesOn();
    RunSeconds(25.0);
    dlg->OnFlaps1();
    RunSeconds(15.0);
    ASSERT_NEAR(a.flapLeft, 17.0, 0.2);
    ASSERT_EQ(FlightControlMode(), "FCC MODE ==> NORMAL   ");
}

void NormalLawFlight::TakeOff()
{
    Phase("TOGA, rotation at VR, lift-off");
    AircraftStateArea& a = r->aircraftState;
    field = a.altitude;
    dlg->SequencerHost().SetParkingBrake(false);
    SetLevers(100.0);
    steps = 0;
    for (; steps < 90 * 60 && Cas() < kVr; steps += kStepsPerFrame) {
        Frame();
        ASSERT_EQ(a.weightOnWheels1, 1) << Cas() / Units::kKnot;
    }
    ASSERT_GE(Cas(), kVr);
    std::printf("[ take-off ] VR after %.1f s, %.0f m\n", ModelSeconds(steps), 0.0);
    double liftOff = 0.0;
    for (steps = 0; steps < 30 * 60 && a.altitude - field < 10.0; steps += kStepsPerFrame) {
        FlyPitch(std::min(12.5, 3.0 * ModelSeconds(steps)));
        Frame();
        if (liftOff == 0.0 && !a.weightOnWheels1 && !a.weightOnWheels2) {
            liftOff = Cas();
        }
    }
    std::printf("[ take-off ] lift-off at %.1f kt, pitch %.1f\n", liftOff / Units::kKnot, Pitch());
    ASSERT_GT(liftOff, 0.0);
    ASSERT_GT(a.altitude - field, 10.0);
    ASSERT_GT(Climb(), 0.0);
}

void NormalLawFlight::ClimbAndLevelOff()
{
    Phase("Gear up, climb, flaps up above 200 kt, level off 1500 m above the field");
    AircraftStateArea& a = r->aircraftState;
    // The test pilot flies the speed on the climb rate: V2 + 10 until 300 m, then 250 kt, on
    // manual thrust: the A/THR that TOGA armed on the runway is disconnected on the levers.
    dlg->OnGear();
    ASSERT_NO_FATAL_FAILURE(DisconnectAthrOnLevers());
    bool flapsUp = false;
    level = field + 1500.0;
    double leverIntegral = 0.0;
    for (steps = 0; steps < 400 * 60; steps += kStepsPerFrame) {
        const double h = a.altitude;
        const double target = (h - field < 300.0 ? 165.0 : 250.0) * Units::kKnot;
        const double onSpeed = std::clamp(1.0 * (Cas() - target), 0.5, 10.0);
        FlyClimb(std::min(onSpeed, std::clamp(0.05 * (level - h), -5.0, 10.0)));
        if (h > level - 100.0) {
            const double error = 250.0 * Units::kKnot - Cas();
            leverIntegral =
                std::clamp(leverIntegral + 0.5 * error * ModelSeconds(kStepsPerFrame), -40.0, 40.0);
            SetLevers(std::clamp(60.0 + leverIntegral + 5.0 * error, 0.0, 100.0));
        }
        if (!flapsUp && Cas() > 200.0 * Units::kKnot) {
            dlg->OnFlapsUp();
            flapsUp = true;
        }
        Frame();
        if (std::fabs(h - level) < 20.0 && std::fabs(Climb()) < 0.5 &&
            std::fabs(Cas() - 250.0 * Units::kKnot) < 3.0 && a.flapLeft == 0.0) {
            break;
        }
    }
    std::printf("[ take-off ] level after %.0f s: %.0f m, %.1f kt, pitch %.2f, elevator %.2f, stab %.2f, "
                "lever %.1f\n",
                ModelSeconds(steps), a.altitude - field, Cas() / Units::kKnot, Pitch(), a.elevatorPosition,
                a.stabiliserPosition, r->pilotInputs.throttleLever1);
    ASSERT_LT(steps, 400 * 60);
    for (int leg = 0; leg < 3; ++leg) {
        EXPECT_EQ(a.landingGear[leg].state, 1) << leg; // up and locked
    }
}

void NormalLawFlight::StickReleased()
{
    Phase("Stick released: the pitch holds and the auto-trim unloads the elevator");
    AircraftStateArea& a = r->aircraftState;
    PilotInputArea& pilot = r->pilotInputs;
    pilot.pitchInput = 0.0;
    pilot.rollInput = 0.0;
    RunSeconds(2.0);
    const double heldPitch = Pitch();
    double worst = 0.0;
    for (int i = 0; i < 30 * 30; ++i) {
        Frame();
        worst = std::max(worst, std::fabs(Pitch() - heldPitch));
    }
    std::printf("[ take-off ] released: pitch %.2f -> %.2f (worst %.2f), elevator %.2f, stab %.2f\n",
                heldPitch, Pitch(), worst, a.elevatorPosition, a.stabiliserPosition);
    EXPECT_LT(worst, 0.5);
    EXPECT_LT(std::fabs(a.elevatorPosition), 1.4);
}

void NormalLawFlight::BankOf25Held()
{
    Phase("A bank released at 25 degrees holds");
    PilotInputArea& pilot = r->pilotInputs;
    for (int i = 0; i < 20 * 30 && std::fabs(Bank() - 25.0) > 0.3; ++i) {
        FlyBank(25.0);
        Frame();
    }
    pilot.rollInput = 0.0;
    RunSeconds(1.0);
    const double heldBank = Bank();
    double worst = 0.0;
    for (int i = 0; i < 20 * 30; ++i) {
        Frame();
        worst = std::max(worst, std::fabs(Bank() - heldBank));
    }
    std::printf("[ take-off ] bank %.2f held (worst %.2f)\n", heldBank, worst);
    EXPECT_NEAR(heldBank, 25.0, 1.5);
    EXPECT_LT(worst, 1.0);
}

void NormalLawFlight::BankOf45Returns()
{
    Phase("One released at 45 degrees returns to 30");
    PilotInputArea& pilot = r->pilotInputs;
    for (int i = 0; i < 20 * 30 && std::fabs(Bank() - 45.0) > 0.5; ++i) {
        FlyBank(45.0);
        FlyClimb(0.0);
        Frame();
    }
    ASSERT_NEAR(Bank(), 45.0, 1.0);
    pilot.rollInput = 0.0;
    pilot.pitchInput = 0.0;
    RunSeconds(20.0);
    std::printf("[ take-off ] released at 45: bank %.2f after 20 s\n", Bank());
    EXPECT_NEAR(Bank(), 30.0, 1.5);
}

void NormalLawFlight::FullBackStick()
{
    Phase("Wings level, back to the level: then full back stick at fixed thrust");
    AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    PilotInputArea& pilot = r->pilotInputs;
    for (int i = 0; i < 120 * 30; ++i) {
        FlyBank(0.0);
        FlyClimb(std::clamp(0.05 * (level - a.altitude), -5.0, 5.0));
        SetLevers(std::clamp(60.0 + 5.0 * (250.0 * Units::kKnot - Cas()), 0.0, 100.0));
        Frame();
    }
    pilot.rollInput = 0.0;
    double topPitch = -90.0, lowestMargin = 1e9;
    pilot.pitchInput = 30.0;
    for (int i = 0; i < 30 * 30; ++i) {
        Frame();
        topPitch = std::max(topPitch, Pitch());
        lowestMargin = std::min(lowestMargin, Cas() - af.alphaMaxSpeed);
    }
    std::printf(
        "[ take-off ] full back stick: pitch up to %.1f, CAS %.1f kt, %.1f kt over alpha max %.1f kt\n",
        topPitch, Cas() / Units::kKnot, lowestMargin / Units::kKnot, af.alphaMaxSpeed / Units::kKnot);
    EXPECT_LE(topPitch, 31.0);
    EXPECT_GE(lowestMargin, 0.0);
}

void NormalLawFlight::FullWheel()
{
    Phase("Back to the level at 250 kt, then full wheel at fixed thrust");
    AircraftStateArea& a = r->aircraftState;
    PilotInputArea& pilot = r->pilotInputs;
    for (int i = 0; i < 60 * 30; ++i) {
        FlyBank(0.0);
        FlyClimb(std::clamp(0.05 * (level - a.altitude), -5.0, 5.0));
        SetLevers(std::clamp(60.0 + 5.0 * (250.0 * Units::kKnot - Cas()), 0.0, 100.0));
        Frame();
    }
    std::printf("[ take-off ] back at the level: %.0f m, %.1f kt, pitch %.2f, bank %.2f\n",
                a.altitude - field, Cas() / Units::kKnot, Pitch(), Bank());
    pilot.pitchInput = 0.0;
    pilot.rollInput = 0.0;
    RunSeconds(2.0);
    double topBank = 0.0;
    pilot.rollInput = 45.0;
    for (int i = 0; i < 20 * 30; ++i) {
        Frame();
        topBank = std::max(topBank, std::fabs(Bank()));
    }
    pilot.rollInput = 0.0;
    std::printf("[ take-off ] full wheel: bank up to %.2f\n", topBank);
    // The bank hold settles a few tenths beyond its 67-degree target against the spiral tendency.
    EXPECT_LE(topBank, 68.0);
    EXPECT_GT(topBank, 60.0);
    EXPECT_EQ(r->requests.crashFlag, 0);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
}

TEST_F(NormalLawFlight, takes_off_at_200_t_and_flies_the_normal_law_holds_and_protections)
{
    Fly();
}

// The shipped company route EGLL-KJFK built as the INIT A page's company-route entry will, saved
// into a scenario file and restored from it; the IRSs aligned on the position the INIT A page
// sends; then, at 250 kt and FL100, a test pilot flying the FMS course as the autopilot will,
// through the first waypoints of the route, and the repositioning jumps.
class FmsCourseFlight : public TrainerFlight
{
protected:
    // The flight's phases in their order; each names itself with Phase().
    void Fly()
    {
        FlyPhases(*this,
                  {&FmsCourseFlight::Power, &FmsCourseFlight::InitAAtEgll, &FmsCourseFlight::CompanyRoute,
                   &FmsCourseFlight::FmsCourseAtFl100, &FmsCourseFlight::RepositioningJumps});
    }

private:
    void Power();
    void InitAAtEgll();
    void CompanyRoute();
    void FmsCourseAtFl100();
    void RepositioningJumps();

    // The plan's waypoint names, FROM first.
    std::vector<std::string> Idents()
    {
        CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
        std::vector<std::string> names;
        for (int i = 0; i < route.GetWayPointIndex(); ++i) {
            names.emplace_back(route.GetWayPoint(i)->GetName());
        }
        return names;
    }
};

void FmsCourseFlight::Power()
{
    Phase("Power: the FMS unit's power flag, then the FMC half a second later");
    const McduFmsExchangeArea& fms = r->mcduFms;
    CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
    RunToStep(38);
    EXPECT_EQ(fms.fmsOutputs.fmsOutputFlag1, 0);
    EXPECT_FALSE(fmc.IsPowered());
    double flagAt = -1.0, poweredAt = -1.0;
    const std::uint32_t start = Step();
    while (poweredAt < 0.0 && ModelSeconds(Step() - start) < 10.0) {
        RunToStep(Step() + kStepsPerFrame);
        if (flagAt < 0.0 && fms.fmsOutputs.fmsOutputFlag1 != 0) {
            flagAt = ModelSeconds(Step() - start);
        }
        if (poweredAt < 0.0 && fmc.IsPowered()) {
            poweredAt = ModelSeconds(Step() - start);
        }
    }
    std::printf("[ fmc ] FMS power flag at %.3f s, FMC powered at %.3f s\n", flagAt, poweredAt);
    ASSERT_GE(flagAt, 0.0);
    ASSERT_GE(poweredAt, 0.0);
    EXPECT_GE(poweredAt - flagAt, 0.4);
    EXPECT_LE(poweredAt - flagAt, 0.5 + kStepsPerFrame * kStep);
}

void FmsCourseFlight::InitAAtEgll()
{
    Phase("At EGLL, INIT A: the IRS position and ALIGN IRS, as the page enters them");
    AircraftStateArea& a = r->aircraftState;
    const McduFmsExchangeArea& fms = r->mcduFms;
    CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
    FmcSharedData& block = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData();
    GroundRepositionAt(51.4712, -0.4610, 270.0, a.altitude);
    RunSeconds(30.0);
    ASSERT_EQ(a.weightOnWheels1, 1);
    ASSERT_EQ(r->requests.crashFlag, 0);
    const double latitude = a.latitudeDegrees, longitude = a.longitudeDegrees;
    block.InitLatitude = {true, latitude + 0.01};
    block.InitLongitude = {true, longitude - 0.01};
    block.AlignIrsRequest = true;
    for (int n = 0; n < 3; ++n) {
        r->panels.adirsSwitches[n] = 1;
    }
    RunSeconds(1.0);
    EXPECT_EQ(fms.irsPositionEntered, 1);
    EXPECT_DOUBLE_EQ(fms.irsEnteredLatitude, latitude + 0.01);
    EXPECT_DOUBLE_EQ(fms.irsEnteredLongitude, longitude - 0.01);
    // The IRSs align on it in their own time and come to NAV.
    int aligned = 0;
    for (; aligned < 900; ++aligned) {
        RunSeconds(1.0);
        if (block.FmsInputs.irs[0].navigation && block.FmsInputs.irs[1].navigation &&
            block.FmsInputs.irs[2].navigation) {
            break;
        }
    }
    std::printf("[ fmc ] IRSs in NAV after %d s\n", aligned);
    ASSERT_LT(aligned, 900);
    EXPECT_GT(aligned, 600);
    EXPECT_EQ(r->options.irsAligning, 0);

    // Without a plan there is no T/D to jump to.
    EXPECT_FALSE(fmc.JumpToTod());
}

void FmsCourseFlight::CompanyRoute()
{
    Phase("The company route with its INIT entries, into a scenario file and back");
    const std::vector<std::string> planned = RestoreCompanyRoute();
    ASSERT_FALSE(planned.empty());
}

void FmsCourseFlight::FmsCourseAtFl100()
{
    Phase("At FL100 and 250 kt short of CPT, the test pilot flies the FMS course");
    AircraftStateArea& a = r->aircraftState;
    const McduFmsExchangeArea& fms = r->mcduFms;
    PilotInputArea& pilot = r->pilotInputs;
    CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
    // (The aircraft flies on west through the reposition's trim, some 40 km.)
    dlg->OnEnginesOn();
    RunSeconds(25.0);
    GeoPoint shortOfCpt{};
    ASSERT_TRUE(DestinationPoint({-1.219722, 51.491667}, 90.0, 55000.0, shortOfCpt));
    TrimmedReposition(kFl100, 150.0, shortOfCpt.latitude, shortOfCpt.longitude, 270.0);
    ASSERT_EQ(FlightControlMode(), "FCC MODE ==> NORMAL   ");
    auto cas = [&] { return a.calibratedAirspeed; };
    auto climb = [&] { return -a.verticalVelocityDown; };
    auto track = [&] { return std::atan2(a.eqmEastVelocity, a.eqmNorthVelocity) * 180.0 / M_PI; };
    double lever = followers.Lever();
    // The autopilot's part: the course at 66000 less the deviation, flown by bank; the level by
    // the climb rate; 250 kt by the levers.
    auto fly = [&] {
        const double wanted = fms.fmsCourse - std::clamp(2.0 * r->autoflight.fmsDeviationOutput, -30.0, 30.0);
        const double error = Wrap180(wanted - track());
        const double bank = std::clamp(2.0 * error, -25.0, 25.0);
        pilot.rollInput =
            std::clamp(2.0 * (bank - a.eqmRollDegrees) - 1.0 * a.eqmRollAngleRateDegrees, -45.0, 45.0);
        pilot.pitchInput =
            std::clamp(2.0 * (std::clamp(0.05 * (kFl100 - a.altitude), -5.0, 5.0) - climb()), -30.0, 30.0);
        lever = std::clamp(lever + 0.02 * (250.0 * Units::kKnot - cas()), 0.0, 100.0);
        SetLevers(std::clamp(lever + 5.0 * (250.0 * Units::kKnot - cas()), 0.0, 100.0));
    };
    dlg->OnGear();
    // The plan as it is flown: its TO waypoints come up one after the other from the first.
    const std::vector<std::string> flown = Idents();
    std::vector<std::string> sequence;
    int mismatches = 0, frames = 0;
    for (; frames < 600 * 30 && (sequence.empty() || sequence.back() != "DIKAS"); ++frames) {
        fly();
        RunToStep(Step() + kStepsPerFrame);
        const std::string to(fms.toWaypoint.ident,
                             strnlen(fms.toWaypoint.ident, sizeof fms.toWaypoint.ident));
        if (!to.empty() && (sequence.empty() || sequence.back() != to)) {
            sequence.push_back(to);
            std::printf("[ fmc ] TO %s at %.0f s: course %.1f, track %.1f, %.0f m, %.1f kt\n", to.c_str(),
                        frames / 30.0, fms.fmsCourse, track(), a.altitude, cas() / Units::kKnot);
        }
        // The outputs of the frame: the TO waypoint's position, the valid course, and the FMS
        // unit's course and deviation on bus 2 and in the autoflight area.
        const CWayPoint* toPoint = route.GetWayPoint(route.FindWayPointSlot(to.c_str()));
        double busCourse = 0.0, busDeviation = 0.0;
        const bool onBus = ReadSignal(2, bussignal::kFmsCourse, busCourse) &&
                           ReadSignal(2, bussignal::kFmsDeviation, busDeviation);
        if (toPoint == nullptr || fms.fmsCourseValid != 1 || !onBus ||
            fms.toWaypoint.uniqueId != static_cast<std::uint16_t>(toPoint->GetUniqueId()) ||
            std::fabs(fms.courseReferenceLatitude - const_cast<CWayPoint*>(toPoint)->GetLatitude()) > 1e-9 ||
            std::fabs(fms.courseReferenceLongitude - const_cast<CWayPoint*>(toPoint)->GetLongitude()) >
                1e-9 ||
            busCourse != r->autoflight.fmsCourseOutput || busDeviation != r->autoflight.fmsDeviationOutput ||
            std::fabs(busCourse - fms.fmsCourse) > 1e-4) {
            ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
    ASSERT_FALSE(sequence.empty());
    EXPECT_EQ(sequence.back(), "DIKAS");
    const auto first = std::find(flown.begin(), flown.end(), sequence.front());
    ASSERT_NE(first, flown.end());
    ASSERT_LE(static_cast<std::size_t>(flown.end() - first), flown.size());
    EXPECT_EQ(sequence,
              std::vector<std::string>(
                  first, first + static_cast<std::ptrdiff_t>(std::min(
                                     sequence.size(), static_cast<std::size_t>(flown.end() - first)))));
    for (const char* ident : {"CPT", "KENET", "BASET"}) {
        EXPECT_NE(std::find(sequence.begin(), sequence.end(), ident), sequence.end()) << ident;
    }
    EXPECT_NEAR(a.altitude, kFl100, 60.0);
    EXPECT_NEAR(cas(), 250.0 * Units::kKnot, 5.0 * Units::kKnot);

    EXPECT_EQ(r->requests.crashFlag, 0);
}

void FmsCourseFlight::RepositioningJumps()
{
    Phase("The repositioning jumps");
    const McduFmsExchangeArea& fms = r->mcduFms;
    CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
    CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
    // A jump to a cruise waypoint sequences the plan until the waypoint before it is the FROM.
    EXPECT_FALSE(fmc.JumpTo("ZZZZZ"));
    ASSERT_TRUE(fmc.JumpTo("5130N"));
    EXPECT_STREQ(route.GetWayPoint(0)->GetName(), "5220N");
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), "5130N");
    RunToStep(Step() + kStepsPerFrame);
    EXPECT_STREQ(fms.toWaypoint.ident, "5130N");
    // The jump to the T/D: the waypoint before the (T/D) becomes the FROM.
    ASSERT_TRUE(fmc.JumpToTod());
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), "(T/D)");
    EXPECT_EQ(r->requests.crashFlag, 0);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
}

TEST_F(FmsCourseFlight, flies_a_company_route_on_the_fms_course_through_its_waypoints)
{
    Fly();
}

// The performance predictions of the company route EGLL-KJFK restored on the ground at EGLL in
// PREFLIGHT: the T/C and T/D in the plan, the cruise level on the cruise waypoints, the phases in
// order, REC MAX, OPT and the managed climb speed, and the fuel plan, against what an A330-200
// at 170 t does.
TEST_F(TrainerFlight, predicts_a_company_route_on_the_ground_before_its_flight)
{
    CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
    CRouteManager& route = fmc.GetRouteManager(0);
    const FmcSharedData& block = fmc.GetActiveData();
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());

    int toc = -1, tod = -1, tocCount = 0, todCount = 0, destination = -1;
    double legFuel = 0.0;
    int phaseRank = 0;
    bool phasesInOrder = true;
    for (int i = 0; i < route.GetWayPointIndex(); ++i) {
        CWayPoint* w = route.GetWayPoint(i);
        if (std::strcmp(w->GetName(), "T/C") == 0) {
            toc = i;
            ++tocCount;
        }
        if (std::strcmp(w->GetName(), "(T/D)") == 0) {
            tod = i;
            ++todCount;
        }
        if (w->GetType() == END_WAYPOINT) {
            destination = i;
        }
        if (i > 0) {
            legFuel += w->GetLegFuel();
        }
        const int rank = w->GetPhase() == POF_CLIMB     ? 1
                         : w->GetPhase() == POF_CRUISE  ? 2
                         : w->GetPhase() == POF_DESCENT ? 3
                                                        : 0;
        if (rank != 0) {
            phasesInOrder = phasesInOrder && rank >= phaseRank;
            phaseRank = rank;
        }
    }
    EXPECT_EQ(tocCount, 1);
    EXPECT_EQ(todCount, 1);
    EXPECT_TRUE(phasesInOrder);
    EXPECT_EQ(phaseRank, 3);
    ASSERT_GT(toc, 0);
    ASSERT_GT(tod, toc);
    ASSERT_GT(destination, tod);
    for (int i = toc + 1; i < tod; ++i) {
        CWayPoint* w = route.GetWayPoint(i);
        if (w->GetPhase() == POF_CRUISE) {
            EXPECT_DOUBLE_EQ(w->GetEstimatedAlt(), 10668.0) << w->GetName();
        }
    }
    EXPECT_EQ(block.RecMaxFlightLevel, 405);
    EXPECT_EQ(block.OptimumFlightLevel, 280);
    EXPECT_NEAR(block.TargetCas / Units::kKnot, 229.6, 0.05);

    CWayPoint* origin = route.GetWayPoint(0);
    CWayPoint* top = route.GetWayPoint(toc);
    CWayPoint* descent = route.GetWayPoint(tod);
    CWayPoint* end = route.GetWayPoint(destination);
    const double tocDistance = top->GetCumulativeDistance() / Units::kNm;
    const double tocMinutes = (top->GetPredictedUtc() - origin->GetPredictedUtc()) / 60.0;
    const double todDistance = (end->GetCumulativeDistance() - descent->GetCumulativeDistance()) / Units::kNm;
    const A330_PerformanceTables tables;
    const double cruiseFlow = tables.LookUpFuelBurn(200000.0, 10668.0, 0.82) * 3.6; // t/h
    std::printf("[ perf ] T/C %.0f NM, %.1f min; T/D %.0f NM out; trip %.0f kg; cruise flow %.2f t/h; "
                "fuel at KJFK %.0f kg, FOB less taxi and legs %.0f kg\n",
                tocDistance, tocMinutes, todDistance, block.FUEL_T, cruiseFlow, end->GetFuelOnBoard(),
                block.FUEL_NOW - block.FUEL_X - legFuel);
    // Against an A330-200 at 170 t: the T/C comes some 80 to 250 NM and 12 to 45 minutes out
    // (the tables derived from the models climb slower: printed above), the T/D 80 to 170 NM
    // before KJFK, a trip of 38 to 62 t.
    EXPECT_GE(tocDistance, 80.0);
    EXPECT_GE(tocMinutes, 12.0);
    EXPECT_GE(todDistance, 80.0);
    EXPECT_LE(todDistance, 170.0);
    EXPECT_GE(block.FUEL_T, 38000.0);
    EXPECT_LE(block.FUEL_T, 62000.0);
    EXPECT_GE(cruiseFlow, 4.8);
    // The figures the generated tables give, within 10 %: a change that moves them shows here.
    EXPECT_NEAR(tocDistance, 209.4, 20.9);
    EXPECT_NEAR(tocMinutes, 42.9, 4.3);
    // The descent counts the slowing from the cruise Mach and at the speed limit (as the
    // gate-to-gate flight flies it), 121 NM out from FL350.
    EXPECT_NEAR(todDistance, 121.0, 12.1);
    EXPECT_NEAR(block.FUEL_T, 46550.0, 4655.0);
    EXPECT_NEAR(cruiseFlow, 8.29, 0.83);
    // Before the take-off the plan starts with the fuel the taxi leaves.
    EXPECT_NEAR(end->GetFuelOnBoard(), block.FUEL_NOW - block.FUEL_X - legFuel, 1.0);
    EXPECT_NEAR(block.FUEL_T, legFuel, 1.0);
    EXPECT_EQ(r->requests.crashFlag, 0);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
}

// The company route's descent, flown after the main dialog's reposition to its top of descent:
// the descent monitor against the profile the FMC has, the intercept point, MORE DRAG, and the
// re-prediction from the deviation.
class DescentMonitorFlight : public TrainerFlight
{
protected:
    // The flight's phases in their order; each names itself with Phase().
    void Fly()
    {
        FlyPhases(*this,
                  {&DescentMonitorFlight::PointsAndTodReposition, &DescentMonitorFlight::OntoTheProfile,
                   &DescentMonitorFlight::NoInterceptThenMoreDrag, &DescentMonitorFlight::NewCostIndex});
    }

private:
    void PointsAndTodReposition();
    void OntoTheProfile();
    void NoInterceptThenMoreDrag();
    void NewCostIndex();

    CRouteManager& Route() { return dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0); }
    // The profile as the FMC has it now: its FROM and TO waypoints' estimated altitudes, met in
    // line along the FROM leg as it was stored when the leg began.
    double LegSlope()
    {
        CWayPoint* from = Route().GetWayPoint(0);
        CWayPoint* to = Route().GetWayPoint(1);
        return (from->GetEstimatedAlt() - to->GetEstimatedAlt()) / from->GetStoredDistanceToNext();
    }
    double Profile()
    {
        return Route().GetWayPoint(1)->GetEstimatedAlt() + LegSlope() * Route().DistanceAlongRoute(1);
    }
    double Above() { return r->aircraftState.altitude - Profile(); }
    double Track() const
    {
        return std::atan2(r->aircraftState.eqmEastVelocity, r->aircraftState.eqmNorthVelocity) * 180.0 / M_PI;
    }
    // The test pilot: the FMS course by bank; the profile's slope, closing on the height above it,
    // by pitch with a little integral; the levers at idle unless the speed falls below 250 kt; the
    // FMGS phase DESCENT, as the phase logic will set it. The FMS course by bank and the climb
    // rate (m/s) by pitch:
    void SteerPath(double climb)
    {
        const AircraftStateArea& a = r->aircraftState;
        PilotInputArea& pilot = r->pilotInputs;
        const double wanted =
            r->mcduFms.fmsCourse - std::clamp(2.0 * r->autoflight.fmsDeviationOutput, -30.0, 30.0);
        const double bank = std::clamp(2.0 * Wrap180(wanted - Track()), -25.0, 25.0);
        pilot.rollInput =
            std::clamp(2.0 * (bank - a.eqmRollDegrees) - 1.0 * a.eqmRollAngleRateDegrees, -45.0, 45.0);
        const double error = climb + a.verticalVelocityDown;
        pitchIntegral = std::clamp(pitchIntegral + error / 30.0, -20.0, 20.0);
        pilot.pitchInput = std::clamp(2.0 * error + 0.5 * pitchIntegral, -30.0, 30.0);
    }
    void Steer(double height)
    {
        const AircraftStateArea& a = r->aircraftState;
        SteerPath(-LegSlope() * a.groundSpeed + std::clamp(0.1 * (height - Above()), -15.0, 15.0));
        SetLevers(idle ? 0.0 : std::clamp(5.0 * (250.0 * Units::kKnot - a.calibratedAirspeed), 0.0, 100.0));
        r->autoflight.fmgsFlightPhase = 5;
    }
    void FlyAt(double height)
    {
        Steer(height);
        RunToStep(Step() + kStepsPerFrame);
    }
    bool InterceptAhead()
    {
        return dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData().DescentMonitorPoint.latitude > -90.0f;
    }

    bool idle = false;
    double pitchIntegral = 0.0;
};

void DescentMonitorFlight::PointsAndTodReposition()
{
    Phase("the pilot's points on the last leg, before the (LIM): 75, 70, 65 (AT 5000 m) and 64 NM before "
          "KJFK; the T/D reposition");
    CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
    CRouteManager& route = Route();
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());
    {
        int slot = route.GetTodSlot();
        ASSERT_GT(slot, 1);
        CWayPoint* end = route.GetWayPoint(route.FindWayPointSlot("KJFK"));
        ASSERT_NE(end, nullptr);
        const GeoPoint kjfk{end->GetLongitude(), end->GetLatitude()};
        const GeoPoint ack{route.GetWayPoint(slot - 1)->GetLongitude(),
                           route.GetWayPoint(slot - 1)->GetLatitude()};
        const double back = InitialCourse(kjfk, ack) * 180.0 / M_PI;
        for (const auto& [ident, out] : {std::pair{"D1", 75.0}, {"D1B", 70.0}, {"D2", 65.0}, {"D3", 64.0}}) {
            GeoPoint p{};
            ASSERT_TRUE(DestinationPoint(kjfk, back, out * Units::kNm, p));
            waypoint point = PositionPoint(ident, STANDARD_WAYPOINT, p.latitude, p.longitude);
            point.phase = POF_UNSET;
            ASSERT_GE(route.InsertWayPointRecord(point, ++slot), 0) << ident;
        }
        route.SetTgtAltConstraint(route.FindWayPointSlot("D2"), 5000.0, false, false);
        RunSeconds(30.0);
    }
    const int tod = route.GetTodSlot();
    ASSERT_GT(tod, 1);
    ASSERT_LT(tod, route.FindWayPointSlot("D1"));
    ASSERT_DOUBLE_EQ(route.GetWayPoint(route.FindWayPointSlot("D2"))->GetEstimatedAlt(), 5000.0);
    const std::string beforeTod = route.GetWayPoint(tod - 1)->GetName();

    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    // The main dialog's order for a reposition to the T/D, with the air data on.
    fmc.SetRepositionFlag(1);
    CDualFmc::TodRepositionData there{};
    ASSERT_TRUE(fmc.GetTodRepositionData(&there));
    fmc.SetPhaseOfFlight(4);
    ASSERT_TRUE(fmc.JumpToTod());
    // The plan keeps its descent: FROM the waypoint before the T/D, then the (T/D) and (LIM).
    ASSERT_GE(route.GetWayPointIndex(), 4);
    EXPECT_EQ(route.GetWayPoint(0)->GetName(), beforeTod);
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), "(T/D)");
    EXPECT_GT(route.FindWayPointSlot("(LIM)"), 1);
    // 2 NM before the T/D at its altitude; the calculations stay held until the trim hands the
    // aircraft back.
    CWayPoint* top = route.GetWayPoint(1);
    const GeoPoint topOfDescent{top->GetLongitude(), top->GetLatitude()};
    GeoPoint start{};
    ASSERT_TRUE(DestinationPoint(topOfDescent, ReciprocalCourse(there.course), 2.0 * Units::kNm, start));
    ASSERT_NO_FATAL_FAILURE(
        TrimmedReposition(top->GetEstimatedAlt(), 220.0, start.latitude, start.longitude, there.course));
    fmc.SetRepositionFlag(0);
}

void DescentMonitorFlight::OntoTheProfile()
{
    Phase("level past the T/D, then down onto 500 ft above the profile and held there");
    CRouteManager& route = Route();
    const FmcSharedData& block = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData();
    const AircraftStateArea& a = r->aircraftState;
    const McduFmsExchangeArea& fms = r->mcduFms;
    // Level past the T/D until some 400 m above the profile.
    for (int i = 0;
         i < 120 * 30 && (std::strcmp(route.GetWayPoint(0)->GetName(), "(T/D)") != 0 || Above() < 400.0);
         ++i) {
        FlyAt(Above() + LegSlope() * a.groundSpeed / 0.1);
    }
    std::printf("[ descent ] released %.1f NM before %s, %.0f m above the profile\n",
                route.DistanceAlongRoute(1) / Units::kNm, route.GetWayPoint(1)->GetName(), Above());
    EXPECT_STREQ(route.GetWayPoint(0)->GetName(), "(T/D)");
    ASSERT_GT(Above(), 250.0);
    dlg->OnGear();

    // Coming down onto 500 ft above the profile, faster than it: an intercept point ahead on the
    // leg, where the present rate closes the deviation.
    int ahead = 0, frames = 0;
    for (; frames < 120 * 30 && std::fabs(Above() - 152.4) > 1.0; ++frames) {
        FlyAt(152.4);
        if (!InterceptAhead() || block.VerticalDeviation < 60.0) {
            continue;
        }
        const GeoPoint here{a.longitudeDegrees, a.latitudeDegrees};
        const GeoPoint point{block.DescentMonitorPoint.longitude, block.DescentMonitorPoint.latitude};
        const double course = route.GetWayPoint(0)->GetCourseToNext();
        ahead += GreatCircleDistance(here, point) > 1000.0 &&
                 std::fabs(Wrap180(InitialCourse(here, point) * 180.0 / M_PI - course)) < 5.0;
        if (ahead == 1) {
            std::printf(
                "[ descent ] intercept %.1f NM ahead at %.0f m above the profile, descending %.1f m/s\n",
                GreatCircleDistance(here, point) / Units::kNm, Above(), a.verticalVelocityDown);
        }
    }
    EXPECT_GT(ahead, 0);
    // Held there: the filtered deviation reaches 152.4 m within 10 s, published at 66152/66156.
    for (int i = 0; i < 10 * 30; ++i) {
        FlyAt(152.4);
    }
    std::printf("[ descent ] held after %.0f s: %.1f m above, filtered %.1f, 66152 %.1f\n", frames / 30.0,
                Above(), block.VerticalDeviation, fms.verticalDeviation);
    EXPECT_EQ(block.FmsPhase, 5);
    EXPECT_NEAR(Above(), 152.4, 1.0);
    EXPECT_NEAR(block.VerticalDeviation, 152.4, 2.0);
    EXPECT_EQ(fms.verticalDeviationValid, 1);
    EXPECT_NEAR(fms.verticalDeviation, 152.4, 2.0);
}

void DescentMonitorFlight::NoInterceptThenMoreDrag()
{
    Phase("climbing away and 20 m above: no intercept; 800 ft above at idle in DES: MORE DRAG");
    const McduFmsExchangeArea& fms = r->mcduFms;
    // Climbing away from the profile, the deviation growing: no intercept.
    int withIntercept = 0;
    for (int i = 0; i < 20 * 30; ++i) {
        FlyAt(152.4 + 6.0 * i / 30.0);
        withIntercept += i > 5 * 30 && InterceptAhead();
    }
    EXPECT_EQ(withIntercept, 0);
    // 20 m above it, under 100 ft: none either.
    withIntercept = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        FlyAt(20.0);
        withIntercept += i > 40 * 30 && InterceptAhead();
    }
    EXPECT_EQ(withIntercept, 0);
    // 800 ft above it at idle with the autopilot in its managed descent mode: MORE DRAG.
    for (int i = 0; i < 90 * 30 && std::fabs(Above() - 243.8) > 1.0; ++i) {
        FlyAt(243.8);
    }
    EXPECT_NE(fms.speedMessageCode, 8); // not yet in the managed descent mode
    // The flight directors on, NAV armed by the HDG knob pushed, the FCU altitude set to FL100
    // and its knob pushed: NAV and DES, still flown by hand.
    framePilot = [&] { Steer(243.8); };
    ClickPanel(dlg->Probe().GetCockpitManager().GetEfisPanel().GetButton(5));
    ASSERT_EQ(r->autoflight.fd1On, 1);
    PullKnob(Fcu().GetHeadingKnob(), false);
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 100));
    PullKnob(Fcu().GetAltitudeKnob(false), false);
    framePilot = nullptr;
    for (int i = 0; i < 10 * 30 && r->autoflight.activePitchMode != CApMode::kPitchVnav; ++i) {
        FlyAt(243.8);
    }
    EXPECT_EQ(r->autoflight.activeRollMode, CApMode::kRollNav) << FmaDump();
    ASSERT_EQ(r->autoflight.activePitchMode, CApMode::kPitchVnav) << FmaDump();
    EXPECT_EQ(FmaText(FmaBlock::kVerticalColumn, 0), "DES") << FmaDump();
    idle = true;
    for (int i = 0; i < 10 * 30; ++i) {
        FlyAt(243.8);
    }
    std::printf("[ descent ] 800 ft high: %.1f m above, 66152 %.1f, 66200 %d, E/WD throttles %.2f %.2f\n",
                Above(), fms.verticalDeviation, fms.speedMessageCode, r->displayOutputs.ewd.throttle[0],
                r->displayOutputs.ewd.throttle[1]);
    EXPECT_NEAR(fms.verticalDeviation, 243.8, 3.0);
    EXPECT_LE(r->displayOutputs.ewd.throttle[0], 2.0f); // the levers at the idle stop
    EXPECT_LE(r->displayOutputs.ewd.throttle[1], 2.0f);
    EXPECT_EQ(fms.speedMessageCode, 8);
}

void DescentMonitorFlight::NewCostIndex()
{
    Phase("a new cost index entered 800 ft high on the leg to D1: the descent re-predicted");
    CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
    CRouteManager& route = Route();
    const FmcSharedData& block = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData();
    // A new cost index entered 800 ft high on the leg to D1: the recalculation re-predicts the
    // descent from the deviation, lifting the estimated altitudes ahead by it but not past the
    // AT constraint of D2.
    ASSERT_STREQ(route.GetWayPoint(1)->GetName(), "D1");
    const char* const points[] = {"D1", "D1B", "D2", "D3"};
    double before[4] = {}, deviation = 0.0;
    auto estimated = [&](int k) {
        return route.GetWayPoint(route.FindWayPointSlot(points[k]))->GetEstimatedAlt();
    };
    for (int k = 0; k < 4; ++k) {
        before[k] = estimated(k);
    }
    fmc.GetActiveData().CostIndex.value = 35;
    for (int i = 0; i < 5 * 30 && estimated(0) == before[0]; ++i) {
        deviation = block.VerticalDeviation;
        FlyAt(243.8);
    }
    std::printf("[ descent ] re-predicted at %.1f m: D1 %.0f -> %.0f, D1B %.0f -> %.0f, D2 %.0f -> %.0f, D3 "
                "%.0f -> %.0f\n",
                deviation, before[0], estimated(0), before[1], estimated(1), before[2], estimated(2),
                before[3], estimated(3));
    EXPECT_NEAR(estimated(0), before[0] + deviation, 2.0);
    EXPECT_NEAR(estimated(1), before[1] + deviation, 2.0);
    EXPECT_DOUBLE_EQ(estimated(2), 5000.0);
    EXPECT_GT(before[3] + deviation, 5000.0);
    EXPECT_DOUBLE_EQ(estimated(3), 5000.0);
    EXPECT_EQ(r->requests.crashFlag, 0);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
}

TEST_F(DescentMonitorFlight, monitors_the_descent_of_a_company_route_above_its_profile)
{
    Fly();
}

// The captain's MCDU worked with the mouse through the main dialog, from start-up.
class McduMouseFlight : public TrainerFlight
{
protected:
    // The flight's phases in their order; each names itself with Phase().
    void Fly()
    {
        FlyPhases(*this, {&McduMouseFlight::DarkThenStatusPage, &McduMouseFlight::ClrAndMcduMenu,
                          &McduMouseFlight::KeysOnFplnAndTheLog});
    }

private:
    void DarkThenStatusPage();
    void ClrAndMcduMenu();
    void KeysOnFplnAndTheLog();

    static constexpr int kScreenLeft = 50, kScreenTop = 233, kScreenRight = 263, kScreenBottom = 412;
    static constexpr int kTitleHeight = 33, kLineHeight = 22;
    static constexpr int kScratchpadTop = kScreenTop + kTitleHeight + 6 * kLineHeight;

    const CButtonClass& Letter(char c)
    {
        return dlg->Probe().GetCockpitManager().GetMcduPanel().GetCharacterKey(c - 'A');
    }
    std::string ScreenLine(int n) const
    {
        return mcdu_test::McduLineText(r->mcduFms.mcduScreens[0].dataLines[n - 1]);
    }
    std::string ScreenTitle() const { return mcdu_test::McduLineText(r->mcduFms.mcduScreens[0].title); }
    // Pixels of a band of the screen that match a test, on a fresh paint.
    int CountPixels(int top, int bottom, bool (*match)(int red, int green, int blue))
    {
        dlg->OnPaint();
        const ui::PixelBuffer window = dlg->GetWindowPixels();
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = kScreenLeft; x < kScreenRight; ++x) {
                const ui::Colour c = ui::ColourOf(window.Row(y)[x]);
                n += match(ui::RedOf(c), ui::GreenOf(c), ui::BlueOf(c)) ? 1 : 0;
            }
        }
        return n;
    }
    static bool Lit(int red, int green, int blue) { return red + green + blue > 60; }
    static bool White(int red, int green, int blue) { return red > 180 && green > 180 && blue > 180; }
    static bool Green(int red, int green, int blue) { return green > 150 && red < 120 && blue < 120; }
    static bool Red(int red, int green, int blue) { return red > 150 && green < 100 && blue < 100; }
};

void McduMouseFlight::DarkThenStatusPage()
{
    LogFileClass::SetEnabled(true);
    Phase("before the Power action the screen black; then the FMC's status page");
    const CMcduPanel& panel = dlg->Probe().GetCockpitManager().GetMcduPanel();
    const McduKeyRecord& keys = r->panels.mcduKeys[0];
    const McduScreenBlock& screen = r->mcduFms.mcduScreens[0];
    // Before the Power action: the first click (on the picture, as the pilot's starts the run),
    // then A typed into the panel's scratchpad; the unpowered screen stays black, scratchpad
    // included.
    RunToStep(4);
    dlg->OnLButtonDown({600, 650});
    dlg->OnLButtonUp({600, 650});
    RunToStep(24); // the panels are scanned from the twentieth step
    dlg->OnLButtonDown({Letter('A').GetX() + 6, Letter('A').GetY() + 6});
    RunToStep(32);
    dlg->OnLButtonUp({0, 0});
    RunToStep(36);
    EXPECT_STREQ(keys.scratchpad, "A");
    ASSERT_EQ(screen.displayEnabled, 0);
    EXPECT_EQ(CountPixels(kScreenTop, kScreenBottom, Lit), 0);

    // The Power action at step 40 powers the MCDU; the FMC shows its status page.
    for (int i = 0; i < 10 * 30 && screen.displayEnabled == 0; ++i) {
        RunToStep(Step() + kStepsPerFrame);
    }
    ASSERT_EQ(screen.displayEnabled, 1);
    RunSeconds(1.0);
    EXPECT_EQ(ScreenTitle(), "        A330-200        ");
    EXPECT_EQ(ScreenLine(1).substr(0, 9), "TRENT-721");
    // The database periods of the simulated date, in local time as the page shows them.
    static const char* const kPeriods[5] = {"01 JAN - 03 MAR", "04 MAR - 08 JUN", "09 JUN - 15 AUG",
                                            "16 AUG - 01 NOV", "02 NOV - 31 DEC"};
    const std::time_t now = r->simulatedTime.utc;
    std::tm local{};
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    const int month = local.tm_mon + 1, day = local.tm_mday;
    const int active = month <= 2 || (month == 3 && day <= 2)                  ? 0
                       : month <= 5 || (month == 6 && day <= 3)                ? 1
                       : month == 6 || month == 7 || (month == 8 && day <= 14) ? 2
                       : month <= 11                                           ? 3
                                                                               : 4;
    EXPECT_EQ(ScreenLine(2).substr(0, 15), kPeriods[active]);
    EXPECT_EQ(ScreenLine(2).substr(17, 5), " 1310");
    EXPECT_EQ(ScreenLine(3).substr(0, 17), std::string("{ ") + kPeriods[(active + 1) % 5]);
    EXPECT_EQ(ScreenLine(6), " -0.5      STATUS/XLOAD>");
    EXPECT_GT(CountPixels(kScreenTop, kScreenTop + kTitleHeight, White), 0);
    // The A typed before power holds the scratchpad: the FMC's message of the unaligned IRSs
    // waits while the pilot's entry is there.
    EXPECT_STREQ(panel.GetScratchpadText(), "A");
    EXPECT_FALSE(panel.IsMessageShown());
}

void McduMouseFlight::ClrAndMcduMenu()
{
    Phase("CLR, then the MCDU MENU and its pages");
    const CMcduPanel& panel = dlg->Probe().GetCockpitManager().GetMcduPanel();
    const McduKeyRecord& keys = r->panels.mcduKeys[0];
    const McduScreenBlock& screen = r->mcduFms.mcduScreens[0];
    // CLR takes the A off; CLR on the empty scratchpad then asks for a CLR entry while held.
    PressMcdu(panel.GetClrKey());
    RunSeconds(1.0);
    EXPECT_STRNE(panel.GetScratchpadText(), "A");
    PressMcdu(panel.GetClrKey());
    RunSeconds(1.0);
    EXPECT_STREQ(panel.GetScratchpadText(), "");
    EXPECT_EQ(CountPixels(kScratchpadTop, kScreenBottom, Lit), 0);
    dlg->OnLButtonDown({panel.GetClrKey().GetX() + 6, panel.GetClrKey().GetY() + 6});
    RunToStep(Step() + 16);
    EXPECT_EQ(keys.clrRequest, 1);
    dlg->OnLButtonUp({0, 0});
    RunToStep(Step() + 8);
    EXPECT_EQ(keys.clrRequest, 0);

    // MCDU MENU.
    PressMcdu(panel.GetPageKey(10));
    EXPECT_EQ(ScreenTitle(), "        MCDU MENU       ");
    EXPECT_EQ(ScreenLine(1), "<FMC           NAV B/UP>");
    EXPECT_EQ(ScreenLine(3), "<CMS                    ");
    EXPECT_EQ(ScreenLine(6), "<ATSU            RETURN>");
    EXPECT_GT(CountPixels(kScreenTop + kTitleHeight, kScreenTop + kTitleHeight + kLineHeight, Green), 0);
    // 2R does nothing; 1R shows IN DEVELOPMENT with its red title, and its 6R returns.
    PressMcdu(panel.GetLineSelectKey(7));
    EXPECT_EQ(ScreenTitle(), "        MCDU MENU       ");
    PressMcdu(panel.GetLineSelectKey(6));
    EXPECT_NE(ScreenTitle().find("IN DEVELOPMENT"), std::string::npos) << ScreenTitle();
    EXPECT_EQ(mcdu_test::McduLineColours(screen.title).find_first_not_of(".rR"), std::string::npos);
    EXPECT_GT(CountPixels(kScreenTop, kScreenTop + kTitleHeight, Red), 0);
    PressMcdu(panel.GetLineSelectKey(11));
    EXPECT_EQ(ScreenTitle(), "        MCDU MENU       ");
    // 1L leads to the status page.
    PressMcdu(panel.GetLineSelectKey(0));
    EXPECT_EQ(ScreenTitle(), "        A330-200        ");
}

void McduMouseFlight::KeysOnFplnAndTheLog()
{
    Phase("F-PLN without a plan: the letters, CLR and 1L; the key log in the log file");
    const CMcduPanel& panel = dlg->Probe().GetCockpitManager().GetMcduPanel();
    const McduKeyRecord& keys = r->panels.mcduKeys[0];
    // F-PLN without a plan: its title and column heading, no plan lines.
    PressMcdu(panel.GetPageKey(5));
    EXPECT_EQ(ScreenTitle(), "  FROM                 }");
    EXPECT_EQ(ScreenLine(1), std::string(24, ' '));

    // Letters fill the key record's scratchpad; CLR takes the last one off and raises the
    // message-clear byte while held; 1L sends the text with key code 1, and F-PLN's 1L, which
    // takes no entry without a plan, answers "NOT ALLOWED" over the entry.
    PressMcdu(Letter('A'));
    PressMcdu(Letter('B'));
    PressMcdu(Letter('C'));
    EXPECT_STREQ(keys.scratchpad, "ABC");
    dlg->OnLButtonDown({panel.GetClrKey().GetX() + 6, panel.GetClrKey().GetY() + 6});
    RunToStep(Step() + 8);
    EXPECT_STREQ(keys.scratchpad, "AB");
    EXPECT_EQ(keys.messageClearRequest, 1);
    dlg->OnLButtonUp({0, 0});
    RunToStep(Step() + 8);
    EXPECT_EQ(keys.messageClearRequest, 0);
    const CButtonClass& left1 = panel.GetLineSelectKey(0);
    dlg->OnLButtonDown({left1.GetX() + 6, left1.GetY() + 6});
    RunToStep(Step() + 8);
    EXPECT_EQ(keys.keyCode, 1);
    EXPECT_STREQ(keys.scratchpad, "AB");
    dlg->OnLButtonUp({0, 0});
    RunToStep(Step() + 8);
    EXPECT_STREQ(panel.GetScratchpadText(), "NOT ALLOWED");
    RunToStep(Step() + 8);
    EXPECT_EQ(keys.keyCode, 0);

    // The key log reaches the trainer's log file.
    dlg->Probe().GetRealTimeLoop()->Stop();
    dlg->OnClose();
    dlg.reset();
    LogFileClass::SetEnabled(false);
    std::ifstream log(place.folder / "Logs" / "Zidoziz_LogFile.txt");
    std::stringstream logged;
    logged << log.rdbuf();
    EXPECT_NE(logged.str().find("MENU Key pressed"), std::string::npos);
    EXPECT_NE(logged.str().find("LSK_L01 pressed With scratch pad entry : AB"), std::string::npos);
}

// The captain's MCDU worked with the mouse through the main dialog, from start-up: the screen
// stays black without power, the Power action brings up the FMC's status page, and the keys
// lead through the MCDU MENU, its pages and back.
TEST_F(McduMouseFlight, works_the_captains_mcdu_with_the_mouse_from_start_up)
{
    Fly();
}

// The flight initialised and flown on the captain's MCDU, its keys pressed with the mouse: the
// company route EGCC-EGLL on INIT A and the IRS alignment on its position, the weights and the
// fuel planning on INIT B, the take-off data on PERF, then the pages of the cruise, the descent
// and the approach after the main dialog's repositions.
class McduPagesFlight : public TrainerFlight
{
protected:
    // The flight's phases in their order; each names itself with Phase().
    void Fly()
    {
        FlyPhases(*this,
                  {&McduPagesFlight::PowerUp, &McduPagesFlight::InitA, &McduPagesFlight::AlignIrs,
                   &McduPagesFlight::InitB, &McduPagesFlight::PerfTakeOff, &McduPagesFlight::CruiseAtFl290,
                   &McduPagesFlight::BearingAndDistance, &McduPagesFlight::RadioNav,
                   &McduPagesFlight::Descent, &McduPagesFlight::ApproachPhase});
    }

private:
    void PowerUp();
    void InitA();
    void AlignIrs();
    void InitB();
    void PerfTakeOff();
    void CruiseAtFl290();
    void BearingAndDistance();
    void RadioNav();
    void Descent();
    void ApproachPhase();

    // The plan's idents, markers included.
    std::string Idents()
    {
        CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
        std::string plan;
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) {
            waypoint w{};
            route.GetWayPointData(i, &w);
            plan += std::string(w.ident) + " ";
        }
        return plan;
    }
    // The test pilot holding the wings level at the level (m).
    void HoldLevel()
    {
        const AircraftStateArea& a = r->aircraftState;
        PilotInputArea& pilot = r->pilotInputs;
        pilot.rollInput = std::clamp(-2.0 * a.eqmRollDegrees - 1.0 * a.eqmRollAngleRateDegrees, -45.0, 45.0);
        pilot.pitchInput = std::clamp(
            2.0 * (std::clamp(0.05 * (level - a.altitude), -5.0, 5.0) + a.verticalVelocityDown), -30.0, 30.0);
    }
    double level = 0.0;
};

void McduPagesFlight::PowerUp()
{
    Phase("Start-up and the Power action, then at EGCC with 60 t of fuel");
    LogFileClass::SetEnabled(true);
    ASSERT_NO_FATAL_FAILURE(PowerUpAtEgcc());
}

void McduPagesFlight::InitA()
{
    Phase("INIT A: the company route \"001\", the first of that name, EGCC_EGLL_001");
    const CButtonClass& initKey = Mcdu().GetPageKey(3);
    PressMcdu(initKey);
    EXPECT_NE(McduTitle().find("INIT"), std::string::npos) << McduTitle();
    EnterOnMcdu("001", McduLsk(0));
    RunSeconds(1.0);
    EXPECT_EQ(McduLine(1), "001            EGCC/EGLL");
    EXPECT_EQ(McduLine(3).substr(0, 4), "KWP1");
    // The origin's position from the airport database, 53.347141 N 2.283954 W.
    EXPECT_EQ(McduLine(4).substr(0, 7), "5320.8N");
    EXPECT_EQ(McduLine(4).substr(15, 8), "00217.0W");
    EXPECT_EQ(McduLine(5).substr(0, 3), " 30");
    // FL290 with its ISA temperature, -42 (15 - 1.98 x 29, rounded), and the tropopause.
    EXPECT_EQ(McduLine(6).substr(0, 10), "FL290 /-42");
    EXPECT_EQ(McduLine(6).substr(18, 6), " 36089");
    EXPECT_EQ(Idents(), "EGCC --- LISTO HON BNN --- EGLL --- ");
}

void McduPagesFlight::AlignIrs()
{
    Phase("The IRSs align on the INIT position: ALIGN IRS in magenta while they do");
    const McduFmsExchangeArea& fms = r->mcduFms;
    for (int n = 0; n < 3; ++n) {
        r->panels.adirsSwitches[n] = 1;
    }
    RunSeconds(5.0);
    EXPECT_EQ(McduLine(3).substr(14, 10), "ALIGN IRS>");
    EXPECT_EQ(McduLineColours(3).substr(14, 10), "mmmmmmmmmm");
    // The FMC holds +66032 at 1 from the press until the prompt has gone.
    bool entered = false;
    const CButtonClass& align = McduLsk(8);
    dlg->OnLButtonDown({align.GetX() + 6, align.GetY() + 6});
    for (int i = 0; i < 30; ++i) {
        RunToStep(Step() + kStepsPerFrame);
        entered = entered || fms.irsPositionEntered == 1;
    }
    dlg->OnLButtonUp({align.GetX() + 6, align.GetY() + 6});
    RunSeconds(1.0);
    EXPECT_TRUE(entered);
    EXPECT_EQ(fms.irsPositionEntered, 0);
    EXPECT_DOUBLE_EQ(fms.irsEnteredLatitude, 53.347141);
    EXPECT_DOUBLE_EQ(fms.irsEnteredLongitude, -2.283954);
    EXPECT_EQ(McduLine(3).find("ALIGN IRS"), std::string::npos);
    dlg->OnAdiruAlign();
    for (int s = 0; s < 60 && r->options.irsAligning; ++s) {
        RunSeconds(1.0);
    }
    ASSERT_EQ(r->options.irsAligning, 0);
    dlg->OnEnginesOn();
    RunSeconds(25.0);
}

void McduPagesFlight::InitB()
{
    Phase("INIT B: ZFWCG/ZFW and BLOCK, then the fuel planning");
    CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
    FmcSharedData& block = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData();
    const CButtonClass& initKey = Mcdu().GetPageKey(3);
    const CButtonClass& nextPage = Mcdu().GetArrowKey(2);
    PressMcdu(nextPage);
    EXPECT_NE(McduTitle().find("INIT"), std::string::npos) << McduTitle();
    EnterOnMcdu("25.0/170.0", McduLsk(6));
    EXPECT_EQ(McduLine(1).substr(14, 10), "25.0/170.0");
    EnterOnMcdu("20.0", McduLsk(7));
    EXPECT_EQ(McduLine(2).substr(19, 4), "20.0");
    // The planning takes a plan without discontinuities: cleared on F-PLN, then back to INIT B.
    ClearDiscontinuitiesOnFpln();
    for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) {
        EXPECT_NE(route.GetWayPoint(i)->GetType(), DISC_WAYPOINT) << Idents();
    }
    EXPECT_EQ(route.FindWayPointSlot("BNN") + 1, route.FindWayPointSlot("EGLL")) << Idents();
    PressMcdu(initKey);
    PressMcdu(nextPage);
    EXPECT_NE(McduTitle().find("INIT"), std::string::npos) << McduTitle();
    RunSeconds(1.0);
    EXPECT_EQ(McduLine(3).substr(13, 11), "  PLANNING}");
    PressMcdu(McduLsk(8));
    EXPECT_NE(McduTitle().find(" INIT FUEL PLANING"), std::string::npos) << McduTitle();
    for (int s = 0; s < 120 && block.FuelPlanningState != 3; ++s) {
        RunSeconds(1.0);
    }
    ASSERT_EQ(block.FuelPlanningState, 3);
    EXPECT_EQ(McduLine(3).substr(14, 10), "  CONFIRM*");
    PressMcdu(McduLsk(8));
    EXPECT_NE(McduTitle().find(" INIT FUEL PREDICTION"), std::string::npos) << McduTitle();
    RunSeconds(1.0);
    char weight[8];
    std::snprintf(weight, sizeof weight, "%4.1f", block.TakeOffWeight / 1000.0);
    EXPECT_EQ(McduLine(4).substr(19, 5), weight);
    std::snprintf(weight, sizeof weight, "%4.1f", block.LandingWeight / 1000.0);
    EXPECT_EQ(McduLine(5).substr(19, 5), weight);
}

void McduPagesFlight::PerfTakeOff()
{
    Phase("PERF TAKE OFF: the speeds, FLEX, and THR RED/ACC by the elevation rules");
    const CButtonClass& perfKey = Mcdu().GetPageKey(2);
    // The FCU altitude at 10000 ft, as the pilot sets it before take-off.
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 100));
    RunSeconds(1.0);
    ASSERT_EQ(r->autoflight.fcuAltitude, 100.0);
    PressMcdu(perfKey);
    EXPECT_NE(McduTitle().find("TAKE OFF"), std::string::npos) << McduTitle();
    EnterOnMcdu("140", McduLsk(0));
    EnterOnMcdu("145", McduLsk(1));
    EnterOnMcdu("150", McduLsk(2));
    EnterOnMcdu("50", McduLsk(9));
    RunSeconds(1.0);
    EXPECT_EQ(McduLine(1).substr(0, 3), "140");
    EXPECT_EQ(McduLine(2).substr(0, 3), "145");
    EXPECT_EQ(McduLine(3).substr(0, 3), "150");
    // EGCC lies 257 ft high: 1500 ft stands above elevation + 400 ft.
    EXPECT_EQ(McduLine(5).substr(0, 9), "1500/1500");
}

void McduPagesFlight::CruiseAtFl290()
{
    Phase("Cruise at FL290, short of EGCC on the way to LISTO");
    const McduScreenBlock& screen = r->mcduFms.mcduScreens[0];
    CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
    FmcSharedData& block = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData();
    const AircraftStateArea& a = r->aircraftState;
    const CButtonClass& progKey = Mcdu().GetPageKey(1);
    const CButtonClass& perfKey = Mcdu().GetPageKey(2);
    const CButtonClass& initKey = Mcdu().GetPageKey(3);
    // FL290 is high for the 135 NM to EGLL: the aircraft comes from behind EGCC, where the
    // reposition's trim (which carries it some 70 NM on) leaves it with the T/D ahead.
    const int listoSlot = route.FindWayPointSlot("LISTO");
    ASSERT_GT(listoSlot, 0);
    const GeoPoint egcc{route.GetWayPoint(0)->GetLongitude(), route.GetWayPoint(0)->GetLatitude()};
    const GeoPoint listo{route.GetWayPoint(listoSlot)->GetLongitude(),
                         route.GetWayPoint(listoSlot)->GetLatitude()};
    const double course = InitialCourse(egcc, listo) * 180.0 / M_PI;
    GeoPoint behind{};
    ASSERT_TRUE(DestinationPoint(egcc, ReciprocalCourse(course), 90.0 * Units::kNm, behind));
    // The FCU at the cruise level.
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 290));
    ASSERT_NO_FATAL_FAILURE(
        TrimmedReposition(29000.0 * Units::kFoot, 220.0, behind.latitude, behind.longitude, course));
    dlg->OnGear(); // up
    // The test pilot holds the level and the wings level while the pages are worked.
    level = a.altitude;
    framePilot = [this] { HoldLevel(); };
    for (int s = 0; s < 30 && block.FmsPhase != 4; ++s) {
        RunSeconds(1.0);
    }
    ASSERT_EQ(block.FmsPhase, 4);
    EXPECT_EQ(r->requests.crashFlag, 0);
    PressMcdu(initKey);
    EXPECT_NE(McduTitle().find("FUEL PRED"), std::string::npos) << McduTitle();
    PressMcdu(perfKey);
    EXPECT_NE(McduTitle().find("CRZ"), std::string::npos) << McduTitle();
    // PROG: the phase in green with the flight number, the cruise level.
    PressMcdu(progKey);
    EXPECT_EQ(McduTitle(), "           CRZ KWP1     ");
    EXPECT_EQ(mcdu_test::McduLineColours(screen.title).substr(11, 3), "ggg");
    EXPECT_EQ(McduLine(1).substr(0, 5), "FL290");
}

void McduPagesFlight::BearingAndDistance()
{
    Phase("BRG/DIST to DTY from the present position");
    const AircraftStateArea& a = r->aircraftState;
    EnterOnMcdu("DTY", McduLsk(9));
    RunSeconds(1.0);
    {
        const GeoPoint here{a.longitudeDegrees, a.latitudeDegrees};
        const GeoPoint daventry{-1.113889, 52.180278};
        int bearing = 0;
        double distance = 0.0;
        ASSERT_EQ(std::sscanf(McduLine(4).c_str(), "%d/%lf", &bearing, &distance), 2) << McduLine(4);
        EXPECT_NEAR(bearing, InitialCourse(here, daventry) * 180.0 / M_PI, 2.0) << McduLine(4);
        EXPECT_NEAR(distance, GreatCircleDistance(here, daventry) / Units::kNm, 1.0) << McduLine(4);
        EXPECT_EQ(McduLine(4).substr(13, 11), "TO   DTY   ");
    }
}

void McduPagesFlight::RadioNav()
{
    Phase("RADIO NAV: MCT by ident at 1L, then a direct ILS frequency at 3L");
    const McduFmsExchangeArea& fms = r->mcduFms;
    CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
    const CButtonClass& radNavKey = Mcdu().GetPageKey(6);
    PressMcdu(radNavKey);
    EXPECT_NE(McduTitle().find("RADIO NAV"), std::string::npos) << McduTitle();
    EnterOnMcdu("MCT", McduLsk(0));
    RunSeconds(1.0);
    EXPECT_EQ(McduLine(1).substr(0, 3), "MCT");
    EXPECT_EQ(McduLine(1).substr(5, 6), "113.55");
    EXPECT_EQ(fms.radioManualTuned[0], 1);
    NavAidRecord mct{};
    ASSERT_TRUE(route.GetNavRecord(fms.vorStation[0], &mct));
    EXPECT_STREQ(mct.ident, "MCT");
    // No runway near England has 109.10 for its ILS: it is tuned by frequency.
    EnterOnMcdu("/109.10", McduLsk(2));
    RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(fms.ilsFrequency, 109.10);
    EXPECT_EQ(fms.ilsTunedByFrequency, 1);
}

void McduPagesFlight::Descent()
{
    Phase("The descent, after the main dialog's reposition to the T/D");
    CDualFmc& fmc = *dlg->Probe().GetSystemsExecutive().GetDualFmc();
    CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
    FmcSharedData& block = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData();
    const AircraftStateArea& a = r->aircraftState;
    const CButtonClass& perfKey = Mcdu().GetPageKey(2);
    fmc.SetRepositionFlag(1);
    CDualFmc::TodRepositionData there{};
    ASSERT_TRUE(fmc.GetTodRepositionData(&there));
    ASSERT_TRUE(fmc.JumpToTod());
    CWayPoint* top = route.GetWayPoint(1);
    ASSERT_STREQ(top->GetName(), "(T/D)");
    GeoPoint start{};
    ASSERT_TRUE(DestinationPoint({top->GetLongitude(), top->GetLatitude()}, ReciprocalCourse(there.course),
                                 2.0 * Units::kNm, start));
    framePilot = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        TrimmedReposition(29000.0 * Units::kFoot, 220.0, start.latitude, start.longitude, there.course));
    fmc.SetRepositionFlag(0);
    level = a.altitude;
    framePilot = [this] { HoldLevel(); };
    for (int s = 0; s < 60 && block.FmsPhase != 5; ++s) {
        RunSeconds(1.0);
    }
    ASSERT_EQ(block.FmsPhase, 5);
    PressMcdu(perfKey);
    EXPECT_NE(McduTitle().find("DES"), std::string::npos) << McduTitle();
}

void McduPagesFlight::ApproachPhase()
{
    Phase("The approach phase, activated on PERF DES with two presses of 6L");
    FmcSharedData& block = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData();
    const CButtonClass& perfKey = Mcdu().GetPageKey(2);
    PressMcdu(McduLsk(5));
    PressMcdu(McduLsk(5));
    for (int s = 0; s < 10 && block.FmsPhase != 6; ++s) {
        RunSeconds(1.0);
    }
    EXPECT_EQ(block.FmsPhase, 6);
    EXPECT_NE(McduTitle().find("APPR"), std::string::npos) << McduTitle();
    PressMcdu(perfKey);
    EXPECT_NE(McduTitle().find("APPR"), std::string::npos) << McduTitle();

    framePilot = nullptr;
    EXPECT_EQ(r->requests.crashFlag, 0);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
    LogFileClass::SetEnabled(false);
}

TEST_F(McduPagesFlight, initialises_and_flies_its_flight_on_the_mcdu_pages)
{
    Fly();
}

// A pilot's session on the captain's MCDU, its keys pressed with the mouse: the plan EGCC-EGLL
// built from the empty plan with a departure, an airway and an arrival, then revised with a
// discontinuity cleared, a DIR TO and a hold; the F-PLN read back after each step.
class FlightPlanRevisionFlight : public TrainerFlight
{
protected:
    // The flight's phases in their order; each names itself with Phase().
    void Fly()
    {
        FlyPhases(*this, {&FlightPlanRevisionFlight::PowerUpAndAlign, &FlightPlanRevisionFlight::CityPair,
                          &FlightPlanRevisionFlight::EmptyPlan, &FlightPlanRevisionFlight::Departure,
                          &FlightPlanRevisionFlight::DuplicateNames, &FlightPlanRevisionFlight::Airway,
                          &FlightPlanRevisionFlight::Arrival, &FlightPlanRevisionFlight::ClearDiscontinuities,
                          &FlightPlanRevisionFlight::DirectTo, &FlightPlanRevisionFlight::Hold,
                          &FlightPlanRevisionFlight::CompanyRouteOrder});
    }

private:
    void PowerUpAndAlign();
    void CityPair();
    void EmptyPlan();
    void Departure();
    void DuplicateNames();
    void Airway();
    void Arrival();
    void ClearDiscontinuities();
    void DirectTo();
    void Hold();
    void CompanyRouteOrder();
};

void FlightPlanRevisionFlight::PowerUpAndAlign()
{
    Phase("1. Start-up, the Power action, at EGCC's gate, ADIRU Align");
    ASSERT_NO_FATAL_FAILURE(PowerUpAtEgcc());
    for (int n = 0; n < 3; ++n) {
        r->panels.adirsSwitches[n] = 1;
    }
    dlg->OnAdiruAlign();
    for (int s = 0; s < 60 && r->options.irsAligning; ++s) {
        RunSeconds(1.0);
    }
    ASSERT_EQ(r->options.irsAligning, 0);
}

void FlightPlanRevisionFlight::CityPair()
{
    Phase("2. INIT A's FROM/TO leads to the company routes of the pair; RETURN");
    const CButtonClass& initKey = Mcdu().GetPageKey(3);
    PressMcdu(initKey);
    EnterOnMcdu("EGCC/EGLL", McduLsk(6));
    RunSeconds(0.5);
    EXPECT_EQ(McduTitle(), "      EGCC/EGLL    1/1  ") << McduDump();
    EXPECT_EQ(McduLine(1).substr(0, 3), "001") << McduDump();
    EXPECT_EQ(McduLine(6), "<RETURN          INSERT*");
    PressMcdu(McduLsk(5));
    EXPECT_NE(McduTitle().find("INIT"), std::string::npos) << McduDump();
}

void FlightPlanRevisionFlight::EmptyPlan()
{
    Phase("3. The empty plan on F-PLN");
    const McduScreenBlock& screen = r->mcduFms.mcduScreens[0];
    const CButtonClass& fplnKey = Mcdu().GetPageKey(5);
    PressMcdu(fplnKey);
    EXPECT_EQ(McduTitle().substr(0, 6), "  FROM") << McduDump();
    EXPECT_EQ(McduTitle().substr(9, 4), "EGCC");
    EXPECT_EQ(mcdu_test::McduLineColours(screen.title).substr(9, 4), "gggg");
    EXPECT_EQ(McduTitle()[23], '}');
    EXPECT_EQ(McduLine(1).substr(0, 4), "EGCC");
    EXPECT_EQ(McduLine(2), "---F-PLN DISCONTINUITY--");
    EXPECT_EQ(McduLine(3).substr(0, 4), "EGLL");
    EXPECT_EQ(McduLine(4), "---- END OF F-PLN ----  ");
    // The markers white and large, the destination large in the plan's green.
    EXPECT_EQ(McduLineColours(2), std::string(24, 'W'));
    EXPECT_EQ(McduLineColours(4).substr(0, 22), std::string(22, 'W'));
    EXPECT_EQ(McduLineColours(3).substr(0, 4), "GGGG");
    EXPECT_EQ(McduLabel(6), "DEST    TIME  DIST  EFOB");
    EXPECT_EQ(McduLine(6).substr(0, 4), "EGLL");
    EXPECT_EQ(Joined(ReadFpln("the empty plan")), "EGCC --- EGLL END ");
}

void FlightPlanRevisionFlight::Departure()
{
    Phase("4. The departure: LAT REV at EGCC, runway 23R and a SID, INSERT");
    PressMcdu(McduLsk(0));
    EXPECT_NE(McduTitle().find("LAT REV"), std::string::npos) << McduDump();
    PressMcdu(McduLsk(0));
    EXPECT_EQ(McduTitle(), "  DEPARTURES FROM EGCC  ") << McduDump();
    const char* runways[] = {"{ILS05L      3045M      ", "{ILS23R      3045M      ",
                             "{ILS05R      3036M      ", "{   23L      3036M      "};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(McduLine(2 + n), runways[n]) << McduDump();
    PressMcdu(McduLsk(2)); // 23R
    EXPECT_EQ(McduLine(2).substr(0, 8), "{LISTO1B") << McduDump();
    PressMcdu(McduLsk(1)); // LISTO1B
    EXPECT_EQ(McduLine(6), "<ERASE           INSERT*") << McduDump();
    EXPECT_EQ(McduLineColours(6), "AAAAAAWWWWWWWWWWWAAAAAAA");
    PressMcdu(McduLsk(11));
    EXPECT_EQ(Joined(ReadFpln("the departure")), "EGCC23R X23R 234D5 LOVEL LISTO --- EGLL END ");
}

void FlightPlanRevisionFlight::DuplicateNames()
{
    Phase("5. HON before the discontinuity: DUPLICATE NAMES, the VOR chosen");
    CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
    const int discontinuity = ShowOnFpln("---F-PLN");
    ASSERT_GE(discontinuity, 2) << McduDump();
    EnterOnMcdu("HON", McduLsk(discontinuity - 1));
    EXPECT_EQ(McduTitle(), "     DUPLICATE NAMES    ") << McduDump();
    int vorRow = 0;
    for (int row = 1; row <= 5; ++row) {
        if (McduLine(row).find("113.65") != std::string::npos)
            vorRow = row;
    }
    ASSERT_GT(vorRow, 0) << McduDump();
    EXPECT_EQ(McduLine(vorRow).substr(0, 3), "HON");
    EXPECT_NE(McduLine(vorRow).find("52N/001W"), std::string::npos) << McduLine(vorRow);
    bool ndbListed = false;
    for (int row = 1; row <= 5; ++row) {
        ndbListed = ndbListed || (row != vorRow && McduLine(row).substr(0, 3) == "HON");
    }
    EXPECT_TRUE(ndbListed) << McduDump();
    PressMcdu(McduLsk(vorRow - 1));
    EXPECT_EQ(Joined(ReadFpln("HON inserted")), "EGCC23R X23R 234D5 LOVEL LISTO HON --- EGLL END ");
    {
        const int hon = route.FindWayPointSlot("HON");
        ASSERT_GT(hon, 0);
        NavAidRecord vor{};
        ASSERT_TRUE(route.GetNavRecord(route.GetWayPoint(hon)->GetDatabaseIndex(), &vor));
        EXPECT_NEAR(vor.frequency / 100.0, 113.65, 0.001);
    }
}

void FlightPlanRevisionFlight::Airway()
{
    Phase("6. The airway L10 from HON to DTY, then OCK as the next waypoint after DTY");
    const McduScreenBlock& screen = r->mcduFms.mcduScreens[0];
    PressMcdu(McduLsk(ShowOnFpln("HON") - 1));
    EXPECT_NE(McduTitle().find("LAT REV"), std::string::npos) << McduDump();
    PressMcdu(McduLsk(10)); // AIRWAYS
    EXPECT_NE(McduTitle().find("AIRWAYS"), std::string::npos) << McduDump();
    EnterOnMcdu("L10", McduLsk(0));
    EnterOnMcdu("DTY", McduLsk(6));
    PressMcdu(McduLsk(11));
    const std::vector<std::string> airway = ReadFpln("the airway");
    EXPECT_EQ(Joined(airway), "EGCC23R X23R 234D5 LOVEL LISTO HON DTY --- EGLL END ");
    PressMcdu(McduLsk(ShowOnFpln("DTY") - 1));
    EnterOnMcdu("OCK", McduLsk(8)); // NEXT WPT
    EXPECT_EQ(McduTitle().substr(10, 5), "TEMPY") << McduDump();
    EXPECT_EQ(mcdu_test::McduLineColours(screen.title).substr(10, 5), "aaaaa");
    const int ock = ShowOnFpln("OCK");
    ASSERT_GT(ock, 0) << McduDump();
    EXPECT_EQ(McduLineColours(ock).substr(0, 3), "AAA");
    EXPECT_EQ(McduLine(6), "<-ERASE          INSERT*");
    PressMcdu(McduLsk(11));
    EXPECT_EQ(McduTitle().substr(2, 4), "FROM") << McduDump();
    EXPECT_EQ(Joined(ReadFpln("OCK inserted")), "EGCC23R X23R 234D5 LOVEL LISTO HON DTY OCK --- EGLL END ");
}

void FlightPlanRevisionFlight::Arrival()
{
    Phase("7. The arrival at EGLL: ILS27L and a STAR, INSERT");
    const CMcduPanel& panel = Mcdu();
    PressMcdu(McduLsk(5)); // the destination's LAT REV
    EXPECT_NE(McduTitle().find("LAT REV"), std::string::npos) << McduDump();
    PressMcdu(McduLsk(6)); // ARRIVAL
    EXPECT_NE(McduTitle().find("ARRIVAL"), std::string::npos) << McduDump();
    PressMcdu(panel.GetArrowKey(1)); // the list up a line: EGLL's fourth runway on line 5
    EXPECT_EQ(McduLine(5), "{ILS27L      3667M      ") << McduDump();
    PressMcdu(McduLsk(4));
    EXPECT_EQ(McduLine(3).substr(0, 6), "{BNN1D") << McduDump();
    PressMcdu(McduLsk(2));
    PressMcdu(McduLsk(11)); // INSERT
    const std::string star = "BNN NHT45 --- (DECEL) CF27L EGLL27L END ";
    EXPECT_EQ(Joined(ReadFpln("the arrival")), "EGCC23R X23R 234D5 LOVEL LISTO HON DTY OCK --- " + star);
}

void FlightPlanRevisionFlight::ClearDiscontinuities()
{
    Phase("8. CLR, then the line key of each discontinuity");
    ClearDiscontinuitiesOnFpln();
    // The equi-time point between the origin and the destination stands in the plan once it is whole.
    EXPECT_EQ(Joined(ReadFpln("the discontinuities cleared")),
              "EGCC23R X23R 234D5 LOVEL LISTO HON DTY (ETP) OCK BNN NHT45 (DECEL) CF27L EGLL27L END ");
}

void FlightPlanRevisionFlight::DirectTo()
{
    Phase("9. DIR TO DTY of the plan, with the IRSs aligned");
    const CMcduPanel& panel = Mcdu();
    CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
    FmcSharedData& block = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetActiveData();
    const CButtonClass& dirKey = Mcdu().GetPageKey(0);
    // The FMC hands both flags on within a few steps: they are caught as they are raised.
    bool updateRaised = false;
    bool doneRaised = false;
    framePilot = [&] {
        updateRaised = updateRaised || r->mcduFms.dirToUpdate == 1;
        doneRaised = doneRaised || block.DirToDone;
    };
    PressMcdu(dirKey);
    EXPECT_EQ(McduTitle(), "        DIRECT TO       ") << McduDump();
    int dtyRow = 0;
    for (int n = 0; n < 10 && dtyRow == 0; ++n) {
        for (int row = 2; row <= 6; ++row) {
            if (McduLine(row).rfind("DTY ", 0) == 0)
                dtyRow = row;
        }
        if (dtyRow == 0)
            PressMcdu(panel.GetArrowKey(1));
    }
    ASSERT_GT(dtyRow, 0) << McduDump();
    PressMcdu(McduLsk(dtyRow - 1));
    EXPECT_EQ(McduLine(1).substr(0, 4), "*DTY") << McduDump();
    PressMcdu(McduLsk(0)); // DIR TO
    framePilot = nullptr;
    EXPECT_EQ(McduTitle().substr(2, 4), "FROM") << McduDump();
    EXPECT_TRUE(updateRaised);
    EXPECT_TRUE(doneRaised);
    {
        waypoint turn{};
        ASSERT_TRUE(route.GetWayPointData(0, &turn));
        EXPECT_STREQ(turn.ident, "T.P");
        EXPECT_STREQ(turn.airway, "DIRECT");
    }
    EXPECT_EQ(Joined(ReadFpln("the direct-to")), "T.P DTY (ETP) OCK BNN NHT45 (DECEL) CF27L EGLL27L END ");
}

void FlightPlanRevisionFlight::Hold()
{
    Phase("10. A hold at OCK, INSERT");
    const CMcduPanel& panel = Mcdu();
    PressMcdu(McduLsk(ShowOnFpln("OCK") - 1));
    EXPECT_NE(McduTitle().find("LAT REV"), std::string::npos) << McduDump();
    PressMcdu(McduLsk(2)); // HOLD
    EXPECT_EQ(McduTitle(), " COMPUTED HOLD AT OCK   ") << McduDump();
    const int inbound = std::atoi(McduLine(1).substr(0, 3).c_str());
    PressMcdu(McduLsk(11)); // INSERT
    EXPECT_EQ(McduTitle().substr(2, 4), "FROM") << McduDump();
    EXPECT_EQ(Joined(ReadFpln("the hold")),
              "T.P DTY (ETP) OCK HOLD R OCK BNN NHT45 (DECEL) CF27L EGLL27L END ");
    int hold = ShowOnFpln("HOLD R");
    ASSERT_GT(hold, 0);
    if (hold == 5) { // the fifth line has no leg label
        PressMcdu(panel.GetArrowKey(1));
        hold = 4;
    }
    EXPECT_EQ(McduLine(hold).substr(8, 4), " SPD") << McduDump();
    EXPECT_EQ(McduLabel(hold + 1).substr(8, 3), "CRS") << McduDump();
    // The leg label gives the hold's inbound course, true, near the page's magnetic one.
    EXPECT_LE(std::abs(std::atoi(McduLabel(hold + 1).substr(11, 3).c_str()) - inbound), 5) << McduDump();
}

void FlightPlanRevisionFlight::CompanyRouteOrder()
{
    Phase("The company route on INIT A's CO RTE: its waypoints in the file's order");
    const CButtonClass& initKey = Mcdu().GetPageKey(3);
    PressMcdu(initKey);
    EnterOnMcdu("001", McduLsk(0));
    RunSeconds(1.0);
    EXPECT_EQ(McduLine(1), "001            EGCC/EGLL") << McduDump();
    CFltPlanAccess company;
    const std::string routeFile = std::string(ZZ_DATA_DIR) + "/CoRoutes/EGCC_EGLL_001.Flp";
    ASSERT_TRUE(company.ReadFlightPlanFile(routeFile.c_str(), nullptr)) << company.GetErrorText();
    std::vector<std::string> expected{company.GetOrigin()};
    for (int i = 0; i < company.GetNumberOfEntries(); ++i) {
        FltPlanEntry entry{};
        ASSERT_TRUE(company.GetFlightPlanWayPoint(i, &entry));
        expected.push_back(entry.name);
    }
    expected.push_back(company.GetDestination());
    expected.push_back("END");
    std::vector<std::string> loaded = ReadFpln("the company route");
    std::erase(loaded, std::string("---"));
    EXPECT_EQ(Joined(loaded), Joined(expected));
    EXPECT_GT(company.GetNumberOfEntries(), 1);
}

TEST_F(FlightPlanRevisionFlight, builds_and_revises_its_flight_plan_on_the_mcdu)
{
    Fly();
}

// The autoflight through the panels, as the pilot works them with the mouse: the FD button on the
// EFIS panel, then, trimmed at 250 kt at FL100 on heading 090, the A/THR and AP 1 on the FCU, a
// selected heading, a climb to a selected altitude and a selected descent, each with its FMA.
TEST_F(TrainerFlight, flies_selected_headings_climbs_and_descents_on_the_fcu_with_ap_1_and_the_athr)
{
    constexpr double kFl100 = 3048.0;  // m
    constexpr double kTas250 = 148.43; // m/s, 250 kt CAS at FL100
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    using M = CApMode;
    constexpr int kAthr = FmaBlock::kAutothrustColumn, kVertical = FmaBlock::kVerticalColumn,
                  kEngagement = FmaBlock::kEngagementColumn;
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());

    // ---- The FD button: both flight directors, "1 FD 2" boxed for 10 s ----------------------
    ClickPanel(dlg->Probe().GetCockpitManager().GetEfisPanel().GetButton(5));
    EXPECT_EQ(af.fd1On, 1);
    EXPECT_EQ(af.fd2On, 1);
    EXPECT_EQ(r->mcduFms.efisLamps[0].fdLamp, 1);
    EXPECT_EQ(FmaText(kEngagement, 1), "1 FD 2") << FmaDump();
    EXPECT_NE(FmaAttribute(kEngagement, 1) & kFmaWhiteBox, 0) << FmaDump();
    RunSeconds(10.5);
    EXPECT_EQ(FmaAttribute(kEngagement, 1) & kFmaWhiteBox, 0) << FmaDump();
    // Off again: the autopilot's first engagement in the air below gives its basic modes.
    ClickPanel(dlg->Probe().GetCockpitManager().GetEfisPanel().GetButton(5));
    EXPECT_EQ(af.fd1On, 0);

    // ---- Trimmed at 250 kt at FL100, heading 090 ----------------------------------------------
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(kFl100, kTas250, a.latitudeDegrees, a.longitudeDegrees, 90.0));
    // The gear up, as after the take-off: down, its 250 kt would be the autopilot's speed limit.
    dlg->OnGear();
    RunSeconds(15.0);
    ASSERT_NEAR(a.altitude, kFl100, 30.0);

    // ---- A/THR with the levers at 70: engaged in SPEED -----------------------------------------
    SetLevers(70.0);
    ClickPanel(Fcu().GetButton(2));
    RunSeconds(2.0);
    EXPECT_EQ(af.athrEngaged, 1);
    EXPECT_EQ(r->panels.fcuLamps.athrLamp, 1);
    EXPECT_EQ(FmaText(kAthr, 0), "SPEED") << FmaDump();
    EXPECT_EQ(FmaText(kEngagement, 2), "A/THR") << FmaDump();

    // ---- AP 1: V/S and HDG -----------------------------------------------------------------------
    ClickPanel(Fcu().GetButton(0));
    RunSeconds(1.0);
    ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump();
    EXPECT_EQ(r->panels.fcuLamps.ap1Lamp, 1);
    EXPECT_EQ(FmaText(kEngagement, 0), "AP 1") << FmaDump();
    EXPECT_EQ(af.activePitchMode, M::kPitchVerticalSpeed);
    EXPECT_EQ(af.activeRollMode, M::kRollHeading);
    // The speed window synchronised to the speed at the engagement: back to 250 kt.
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetSpeedKnob(), [&] { return int(FcuBlock().selectedSpeed); }, 250));
    // The V/S knob pushed: level off at V/S 0.
    PullKnob(Fcu().GetVerticalSpeedKnob(), false);
    RunSeconds(10.0);
    EXPECT_EQ(af.activePitchMode, M::kPitchVerticalSpeed);
    EXPECT_EQ(af.fcuVerticalSpeed, 0.0);

    // ---- Heading 180, pulled: a right turn at most 31 degrees of bank, rolled out on 180 --------
    const double altitudeBefore = a.altitude;
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetHeadingKnob(), [&] { return int(FcuBlock().selectedHeading); }, 180));
    PullKnob(Fcu().GetHeadingKnob());
    double maxBank = 0.0, maxAltitudeError = 0.0;
    for (int n = 0; n < 90 * 30; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        maxBank = std::max(maxBank, std::fabs(a.bankDegrees));
        maxAltitudeError = std::max(maxAltitudeError, std::fabs(a.altitude - altitudeBefore));
    }
    EXPECT_LE(maxBank, 31.0);
    EXPECT_NEAR(a.headingDegrees, 180.0, 1.0);
    EXPECT_LT(maxAltitudeError, 100.0 * Units::kFoot);
    EXPECT_EQ(af.activeRollMode, M::kRollHeading);

    // ---- 12000 ft, ALT pulled: OP CLB with THR CLB and ALT armed, then ALT* and ALT -----------
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 120));
    PullKnob(Fcu().GetAltitudeKnob(false));
    RunSeconds(2.0);
    EXPECT_EQ(af.activePitchMode, M::kPitchLevelChange) << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), "OP CLB") << FmaDump();
    EXPECT_EQ(FmaText(kAthr, 0), "THR CLB") << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 1).find("ALT"), 0u) << FmaDump();
    const double target = 12000.0 * Units::kFoot;
    ASSERT_TRUE(RunUntil([&] { return af.activePitchMode == M::kPitchAltAcquire; }, 240.0)) << FmaDump();
    std::printf("[ autoflight ] ALT* at %.0f ft, %.0f ft/min\n", a.altitude / Units::kFoot,
                -a.verticalVelocityDown * kFpmPerMps);
    EXPECT_GT(target - a.altitude, 0.0);
    ASSERT_TRUE(RunUntil([&] { return af.activePitchMode == M::kPitchAltHold; }, 120.0)) << FmaDump();
    EXPECT_NEAR(a.altitude, target, 20.0 * Units::kFoot);
    // Two minutes level at 12000 ft and 250 kt, back in SPEED once the thrust has settled from the
    // climb.
    RunSeconds(40.0);
    double worstAltitude = 0.0, worstSpeed = 0.0;
    for (int n = 0; n < 120 * 30; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        worstAltitude = std::max(worstAltitude, std::fabs(a.altitude - target));
        worstSpeed = std::max(worstSpeed, std::fabs(a.calibratedAirspeed / Units::kKnotLegacy - 250.0));
    }
    EXPECT_LT(worstAltitude, 50.0 * Units::kFoot);
    EXPECT_LT(worstSpeed, 5.0);
    EXPECT_EQ(FmaText(kAthr, 0), "SPEED") << FmaDump();

    // ---- V/S -1000 to 8000 ft: a selected descent, then the capture ----------------------------
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 80));
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetVerticalSpeedKnob(), [&] { return int(FcuBlock().selectedVerticalSpeed); }, -1000));
    PullKnob(Fcu().GetVerticalSpeedKnob());
    RunSeconds(20.0);
    EXPECT_EQ(af.activePitchMode, M::kPitchVerticalSpeed) << FmaDump();
    for (int n = 0; n < 60 * 30; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        ASSERT_NEAR(-a.verticalVelocityDown * kFpmPerMps, -1000.0, 100.0) << n;
    }
    EXPECT_TRUE(RunUntil([&] { return af.activePitchMode == M::kPitchAltHold; }, 300.0)) << FmaDump();
    EXPECT_NEAR(a.altitude, 8000.0 * Units::kFoot, 20.0 * Units::kFoot);
}
