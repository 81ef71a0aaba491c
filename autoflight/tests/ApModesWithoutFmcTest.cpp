// The pilot's FCU selections through the FCU interface, the autopilot interface and the mode logic, in a
// trainer where the FMC writes nothing: its record fields and its bus 2 slots read as zero and invalid.
#include "ApInterfaceFixture.h"
#include "ApModeObjects.h"
#include "core/BusSignals.h"
#include "core/Units.h"

#include "autoflight/CApMode.h"
#include "autoflight/KWP0001_02_AfcsFgpInterface.h"

namespace {

using aptest::kDt;
using Mode = CApMode;

struct ModesWithoutFmcTest : aptest::ApInterfaceTest, aptest::ApModeObjects
{
    KWP0001_02_AfcsFgpInterface fcu{record.get()};

    void SetUp() override
    {
        aptest::ApInterfaceTest::SetUp();
        block.objects.apInterface = &apInterface;
        WireModeObjects(block, record.get());

        // After the Power action: the FCU on DC 1; in the air at FL100, 250 kt, heading 090, level.
        record->aircraftState.electricalBuses[2].powered = 1;
        for (int signal : {bussignal::kAltitude, bussignal::kAltitudeStd}) {
            PutAirData(signal, 3048.0, 3048.0, 3048.0);
        }
        PutAirData(bussignal::kVcas, 250.0 * Units::kKnotLegacy, 250.0 * Units::kKnotLegacy,
                   250.0 * Units::kKnotLegacy);
        PutAirData(bussignal::kVtas, 145.0, 145.0, 145.0);
        PutAirData(bussignal::kMach, 0.45, 0.45, 0.45);
        PutInertial(bussignal::kVerticalSpeed, 0.0);
        PutInertial(bussignal::kYaw, 90.0);
        PutInertial(bussignal::kTrack, 90.0);
        PutInertial(bussignal::kPitch, 2.0);
        PutInertial(bussignal::kRoll, 0.0);
        PutInertial(bussignal::kVertAccel, 0.0);
        PutInertial(bussignal::kLongAccel, 0.0);
        Panel().selectedSpeed = 250;
        Panel().selectedHeading = 90;
        Panel().selectedAltitude = 150;
        Af().fd1On = 1; // as the AFCS model publishes FD 1
    }

    // One model step: the FCU interface, then the channel's inputs and its mode logic; the AFCS model's
    // publication of the modes follows.
    void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            fcu.Update(kDt);
            apInterface.ReadInputs();
            mode.Update();
            Af().activePitchMode = block.activePitchMode;
            Af().armedPitchMode = block.armedPitchMode;
            Af().activeRollMode = block.activeRollMode;
            Af().armedRollMode = block.armedRollMode;
        }
    }

    void Knob(std::uint8_t FcuInputBlock::*knob, std::uint8_t state)
    {
        Panel().*knob = state;
        Frame();
        Panel().*knob = 0;
        Frame();
    }
};

TEST_F(ModesWithoutFmcTest,
       managed_speed_drops_out_at_once_and_nav_vnav_final_app_and_managed_altitude_never_engage)
{
    Frame(2);
    ASSERT_EQ(block.activePitchMode, Mode::kPitchVerticalSpeed);
    ASSERT_EQ(block.activeRollMode, Mode::kRollHeading);

    Panel().spdKnob = 1;
    Frame();
    Panel().spdKnob = 0;
    EXPECT_EQ(Af().managedSpeedSelected, 0);
    EXPECT_FALSE(block.managedSpeed);

    Knob(&FcuInputBlock::altKnob, 1); // managed altitude asked for
    Knob(&FcuInputBlock::hdgKnob, 1); // NAV asked for
    Panel().apprButton = 1;           // an approach asked for
    Frame();
    Panel().apprButton = 0;
    Frame(60 * 60);

    EXPECT_EQ(Af().altitudeTargetKind, 0);
    EXPECT_DOUBLE_EQ(Af().altitudeTarget, 150 * 100 * Units::kFoot);
    EXPECT_DOUBLE_EQ(block.selectedAltitude, Af().altitudeTarget);
    EXPECT_FALSE(block.navAvailable);
    EXPECT_EQ(block.activeRollMode, Mode::kRollHeading);
    EXPECT_EQ(block.armedRollMode, 0);
    EXPECT_EQ(block.activePitchMode, Mode::kPitchVerticalSpeed);
    EXPECT_EQ(block.armedPitchMode, Mode::kPitchVnav); // armed, never engaged
    EXPECT_FALSE(mode.IsApproachLatched());

    // The selected modes still work: HDG pull and ALT pull.
    Knob(&FcuInputBlock::hdgKnob, 2);
    EXPECT_EQ(block.activeRollMode, Mode::kRollHeading);
    Panel().altKnob = 2;
    Frame();
    EXPECT_EQ(block.activePitchMode, Mode::kPitchLevelChange);
    EXPECT_EQ(block.armedPitchMode, Mode::kPitchAltHold);
}

} // namespace
