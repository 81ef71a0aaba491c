// The Power action and the go-around in the running trainer: Power acts on the ground only, its
// button disabled in the air, and a go-around in the air leaves the parking brake, the gear and
// the throttle levers as the pilot set them.
#include "app/CPhaseOfFlight.h"
#include "app/tests/TrainerFlightFixture.h"

namespace {

using D = CZidozizDlg;

class GroundPowerFlight : public TrainerFlight
{
protected:
    // Cruising at 3000 m and 130 m/s with the gear up, the parking brake off, the levers at 62 %.
    void CruiseWithGearUp()
    {
        ASSERT_NO_FATAL_FAILURE(TrimmedReposition(3000.0, 130.0));
        if (r->panels.gearLeverUp == 0) {
            dlg->OnGear();
        }
        if (r->aircraftState.brakeCommand2 > 0.5) {
            dlg->OnBrakes();
        }
        dlg->SetAutoMode(D::kAutoCruise);
        dlg->OnOverride();
        SetLevers(62.0);
        RunSeconds(1.0);
        ASSERT_EQ(r->aircraftState.weightOnWheels1, 0);
        ASSERT_EQ(r->panels.gearLeverUp, 1);
        ASSERT_EQ(r->aircraftState.brakeCommand2, 0.0);
    }
    void ExpectAsThePilotSetIt(const char* where)
    {
        const AircraftStateArea& a = r->aircraftState;
        EXPECT_EQ(r->panels.gearLeverUp, 1) << where;
        EXPECT_EQ(a.gearLeverDown, 0) << where;
        EXPECT_EQ(dlg->GetControlText(D::IdGearText), "Up") << where;
        EXPECT_DOUBLE_EQ(a.brakeCommand1 + a.brakeCommand2 + a.brakeCommand3, 0.0) << where;
        EXPECT_EQ(dlg->GetControlText(D::IdBrakeText), "Off") << where;
        EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 62.0) << where;
        EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever2, 62.0) << where;
        EXPECT_EQ(a.onGround, 0) << where;
        EXPECT_EQ(r->requests.crashFlag, 0) << where;
    }
};

TEST_F(GroundPowerFlight, power_is_for_the_ground_only_its_button_disabled_in_the_air)
{
    RunToStep(40);
    RunSeconds(1.0);
    EXPECT_TRUE(dlg->IsControlEnabled(D::IdPower));
    const AircraftStateArea& a = r->aircraftState;
    const double latitude = a.latitudeDegrees, longitude = a.longitudeDegrees;
    const double heading = a.headingDegrees, altitude = a.altitude;

    ASSERT_NO_FATAL_FAILURE(CruiseWithGearUp());
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdPower));
    EXPECT_FALSE(dlg->ClickControl(D::IdPower));
    // Even the command itself, as the button would send it, changes nothing in the air.
    const std::vector<unsigned char> before(reinterpret_cast<const unsigned char*>(r),
                                            reinterpret_cast<const unsigned char*>(r) + sizeof *r);
    ASSERT_TRUE(dlg->SendCommand(D::IdPower));
    EXPECT_EQ(dlg->Probe().GetAutoMode(), D::kAutoCruise);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), reinterpret_cast<const unsigned char*>(r)));
    RunSeconds(2.0);
    EXPECT_EQ(dlg->Probe().GetAutoMode(), D::kAutoCruise);
    ExpectAsThePilotSetIt("after Power in the air");

    // Back on the ground, the gear down, the button is there again.
    dlg->OnGear();
    SetLevers(0.0);
    RunSeconds(8.0);
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdPower));
    ASSERT_NO_FATAL_FAILURE(GroundRepositionAt(latitude, longitude, heading, altitude));
    ASSERT_TRUE(RunUntil([&] { return a.weightOnWheels1 == 1; }, 30.0));
    RunSeconds(1.0);
    EXPECT_TRUE(dlg->IsControlEnabled(D::IdPower));
}

TEST_F(GroundPowerFlight, a_go_around_in_the_air_keeps_the_brake_the_gear_and_the_levers)
{
    RunToStep(40);
    ASSERT_NO_FATAL_FAILURE(CruiseWithGearUp());
    // The FMGS in its go-around phase at this step.
    r->autoflight.fmgsFlightPhase = CPhaseOfFlight::kFmgsGoAround;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->Probe().GetAutoMode(), D::kAutoReset);
    ExpectAsThePilotSetIt("go-around");
    RunSeconds(5.0);
    ExpectAsThePilotSetIt("5 s after the go-around");
}

} // namespace
