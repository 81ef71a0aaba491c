// The Airport dialog's placement in the running trainer: the aircraft stands on its gear at
// the field, whichever field it stood at before.
#include "app/CAirportInit.h"
#include "app/tests/TrainerFlightFixture.h"
#include "platform/ui/Dialog.h"

#include <algorithm>
#include <cstdio>

namespace {

using D = CZidozizDlg;
using A = CAirportInit;

class AirportPlacement : public TrainerFlight
{
protected:
    // The Airport dialog: the ICAO code typed in, looked up and "Initialise A/C Position".
    void PlaceAt(const char* icao)
    {
        ui::ModalScript::Set([&](ui::Dialog& d) {
            d.SetControlText(A::IdIcaoEdit, icao);
            d.ClickControl(A::IdIcaoLookUp);
            d.ClickControl(A::IdInitialise);
            return ui::IdCancel;
        });
        EXPECT_TRUE(dlg->ClickControl(D::IdAirport));
        ui::ModalScript::Clear();
    }
};

} // namespace

TEST_F(AirportPlacement, the_aircraft_is_put_on_its_gear_at_the_field_without_a_drop)
{
    const AircraftStateArea& a = r->aircraftState;
    // The first click in the cockpit picture, then Power, as the pilot starts.
    RunToStep(4);
    dlg->OnLButtonDown({600, 650});
    dlg->OnLButtonUp({600, 650});
    ASSERT_TRUE(dlg->ClickControl(D::IdPower));
    ASSERT_TRUE(RunUntil([&] { return r->mcduFms.mcduScreens[0].displayEnabled == 1; }, 20.0));
    RunSeconds(5.0);
    dlg->EnableControls(); // as the window's start does
    // Its own field, then one 174 ft lower, then back.
    for (const char* icao : {"EGCC", "EGLL", "EGCC"}) {
        SCOPED_TRACE(icao);
        PlaceAt(icao);
        double lowest = 1e9, highest = -1e9, fastestDown = 0.0;
        for (int i = 0; i < 20 * 30; ++i) {
            RunToStep(Step() + kStepsPerFrame);
            lowest = std::min(lowest, a.heightAboveTerrain);
            highest = std::max(highest, a.heightAboveTerrain);
            fastestDown = std::max(fastestDown, a.verticalVelocityDown);
        }
        std::printf("[ airport ] %s: height %.3f..%.3f m, fastest down %.3f m/s, crash %d\n", icao, lowest,
                    highest, fastestDown, r->requests.crashFlag);
        EXPECT_EQ(r->requests.crashFlag, 0);
        EXPECT_LT(fastestDown, 0.5);
        EXPECT_GT(lowest, 4.5);
        EXPECT_EQ(a.weightOnWheels1, 1);
        EXPECT_EQ(a.onGround, 1);
    }
}
