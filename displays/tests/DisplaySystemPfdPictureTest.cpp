// The captain's PFD unit drawing the block that the display management filled from scripted
// buses for level flight at 250 kt and FL100: compared with its committed reference picture
// (a changed picture is written into the build folder; ZZ_UPDATE_REFERENCES=1 makes it the
// reference), and the horizon, the speed tape and the altitude tape checked by their pixels.
#include "testsupport/DrawingTestEnvironment.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"
#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Units.h"
#include "displays/DisplaySystem.h"
#include "displays/items/ADIBall.h"
#include "displays/items/tests/PfdScenes.h"
#include "platform/gdi/DrawingBackEnd.h"
#include "systems/tests/ElectricNetworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using pfdscene::kSize;
namespace colour = DisplayColour;

constexpr double kStep = 1.0 / 60.0;
const char* const kReference = ZZ_SOURCE_DIR "/displays/tests/reference/pfd_from_buses_level_flight.png";
const char* const kOutputFolder = ZZ_BINARY_DIR "/test-output/displays";

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new DrawingTestEnvironment);

void Put(KWP0001_02_ArincBus& bus, int signal, int lri, int slot, double value)
{
    bus.SetLriStatus(1, lri);
    bus.SetSource(signal, slot, lri);
    bus.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, lri, slot, 1);
}

// What the IRS, air data, radio altimeter, FCU and FMGS models leave in the record in level
// flight at 250 kt and FL100, heading 093, managed speed and altitude, clean.
void ScriptLevelFlight(GenericSimSharedMemory& rec)
{
    KWP0001_02_ArincBus bus1(1, &rec.buses[0]);
    for (int source = 0; source < 2; ++source) {
        const int irs = 4 + source;
        const int adc = 1 + source;
        Put(bus1, bussignal::kPitch, irs, source, 2.5);
        Put(bus1, bussignal::kRoll, irs, source, 0.0);
        Put(bus1, bussignal::kYaw, irs, source, 93.0);
        Put(bus1, bussignal::kTrack, irs, source, 93.0);
        Put(bus1, bussignal::kFlightPathAngle, irs, source, 0.0);
        Put(bus1, bussignal::kSideslip, irs, source, 0.0);
        Put(bus1, bussignal::kVerticalSpeed, irs, source, 0.0);
        Put(bus1, bussignal::kVcas, adc, source, 250.0 * Units::kKnotLegacy);
        Put(bus1, bussignal::kAltitude, adc, source, 10000.0 * Units::kFoot);
        Put(bus1, bussignal::kMach, adc, source, 0.418);
        Put(bus1, bussignal::kBaroSet, adc, source, 1013.25);
    }
    Put(bus1, bussignal::kRadioAltitude, 58, 0, 9400.0 * Units::kFoot);

    rec.panels.startupPanelSwitch1 = 1;
    rec.panels.startupPanelSwitch2 = 1;
    rec.panels.startupPanelSwitch3 = 1;
    rec.panels.startupPanelSwitch4 = 1;
    rec.panels.efisControls[0].baroSetting = 1013.25f;
    rec.aircraftState.controlLawFlags[0] = 1;

    AutoflightInterfaceArea& af = rec.autoflight;
    af.fcuSpeedTarget = 250.0;
    af.managedSpeedSelected = 1;
    af.altitudeTargetKind = 1;
    af.fmsConstraintAltitude = 100.0;
    af.fcuInputCopy.selectedHeading = 93;
    af.fcuSelectedHeading = 93.0;
    af.fdStatusFlags[0] = 1;
    af.fdStatusFlags[1] = 1;
    af.alphaSpeedsFromNormal = 1;
    af.vlsNormal = 214.0 * Units::kKnotLegacy;
    af.alphaProtSpeed = 200.0 * Units::kKnotLegacy;
    af.alphaMaxSpeed = 180.0 * Units::kKnotLegacy;
    af.alphaSpeedsValid = 1;
    af.greenDotSpeed = static_cast<float>(228.0 * Units::kKnotLegacy);
    af.fmgsFlightPhase = 3;
}

void CompareWithReference(const pfdscene::PfdBench& bench)
{
    ExpectMatchesReferenceFile(bench.bitmap, bench.dc, kReference, kOutputFolder);
}

int GroundTop(const gdi::DeviceContext& dc, int x, int top, int bottom)
{
    for (int y = top; y < bottom; ++y) {
        if (dc.GetPixel(x, y) == ADIBall::kGround) {
            return y;
        }
    }
    return -1;
}

TEST(PfdFromBuses, level_flight_at_250_kt_and_fl100)
{
    pfdscene::PfdBench bench;
    ASSERT_TRUE(bench.bitmapsLoaded);
    GenericSimSharedMemory& rec = *bench.record;
    ScriptLevelFlight(rec);
    const auto electrics = BuildElectricNetwork(&rec); // before the display units read the load table
    SetBusesPowered(rec, true);                        // the main dialog's power-up
    {
        DisplaySystem displays(&rec);
        // Past the DMC power-up and the settling of the speed filters.
        for (int i = 0; i < 900; ++i) {
            displays.Update(kStep);
        }
    }
    const PfdOutputBlock& block = rec.displayOutputs.pfd[0];
    ASSERT_NE(block.sourceAvailable, 0);
    ASSERT_TRUE(block.powerBits & 0x01);
    EXPECT_NEAR(block.airspeedMps, 250.0 * Units::kKnotLegacy, 1e-3);
    EXPECT_FLOAT_EQ(block.altitudeM, static_cast<float>(10000.0 * Units::kFoot));

    // The speed symbols need about two seconds of frames to show the flight markers.
    for (int i = 0; i < 80; ++i) {
        bench.pfd.Draw(&rec.displayOutputs.pfd[0], &rec.displayOutputs.fma[0]);
    }
    CompareWithReference(bench);

    // Sky above, ground below a level horizon a little under the centre (pitch 2.5 up).
    const int cx = 59 + 94;
    const int cy = 69 + 94;
    EXPECT_EQ(bench.dc.GetPixel(cx + 60, cy - 40), ADIBall::kSky);
    EXPECT_EQ(bench.dc.GetPixel(cx + 60, cy + 40), ADIBall::kGround);
    const int left = GroundTop(bench.dc, cx - 50, cy - 80, cy + 80);
    const int right = GroundTop(bench.dc, cx + 50, cy - 80, cy + 80);
    EXPECT_NEAR(left, right, 1);
    EXPECT_GT(left, cy);
    EXPECT_LT(left, cy + 15);
    // Speed tape: grey scale with the managed target on the yellow reference line.
    EXPECT_GT(FindColour(bench.dc, colour::Grey, {0, 76, 38, 265}).count, 3000);
    EXPECT_GT(FindColour(bench.dc, colour::Magenta, {37, 150, 50, 175}).count, 5);
    EXPECT_GT(FindColour(bench.dc, colour::Yellow, {0, 166, 45, 173}).count, 20);
    // Vertical speed pointer level with the centre of its scale.
    const PixelBox vs = FindColour(bench.dc, colour::Green, {317, 80, 337, 265});
    EXPECT_GT(vs.count, 10);
    EXPECT_NEAR((vs.top + vs.bottom) / 2, 76 + 94, 4);
}

} // namespace
