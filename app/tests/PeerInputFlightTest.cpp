// A peer program shares the record with the running trainer and writes what it likes into the
// input fields: the stick, the pedals, the toe brakes, the levers, the panels, the fuel on board
// and the run-state request slots. The trainer keeps flying on the fake clock with every state
// value finite, and paints its cockpit; requests out of their range are refused.
#include "app/tests/TrainerFlightFixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class PeerInputFlight : public TrainerFlight
{
protected:
    // A peer-written field: how the peer writes it, and how the trainer's own value is put back.
    struct Field
    {
        std::string name;
        std::function<void(GenericSimSharedMemory&, double)> write;
        std::function<void(GenericSimSharedMemory&)> restore;
        bool noEffectInTheAir = false; // toe brakes: nothing they hold may move the airspeed
        bool stateField = false;       // a state field itself: it holds what the peer wrote
    };

    // A pilot input, put back to the value it holds now.
    Field PilotInput(const char* name, double PilotInputArea::*field, bool noEffectInTheAir = false) const
    {
        const double saved = r->pilotInputs.*field;
        return {name, [field](GenericSimSharedMemory& rec, double v) { rec.pilotInputs.*field = v; },
                [field, saved](GenericSimSharedMemory& rec) { rec.pilotInputs.*field = saved; },
                noEffectInTheAir};
    }

    // A request slot written with its new-value byte, as a peer asks the models for a value.
    static Field Request(const char* name, RequestValueSlot SimRequestArea::*slot)
    {
        return {name,
                [slot](GenericSimSharedMemory& r, double v) {
                    (r.requests.*slot).value = v;
                    (r.requests.*slot).newValue = 1;
                },
                [slot](GenericSimSharedMemory& r) { (r.requests.*slot).newValue = 0; }};
    }

    // Every value the trainer computes for the aircraft's state is finite; the fuel on board is
    // the fuel system's while the peer writes that field.
    void ExpectStateFinite(const std::string& where, bool fuelAttacked = false) const
    {
        const AircraftStateArea& a = r->aircraftState;
        const struct
        {
            const char* name;
            double value;
        } values[] = {
            {"latitude", a.latitudeDegrees},
            {"longitude", a.longitudeDegrees},
            {"altitude", a.altitude},
            {"height above terrain", a.heightAboveTerrain},
            {"ground elevation", a.groundElevation},
            {"true airspeed", a.trueAirspeed},
            {"calibrated airspeed", a.calibratedAirspeed},
            {"mach", a.mach},
            {"vertical velocity", a.verticalVelocityDown},
            {"pitch", a.pitchDegrees},
            {"bank", a.bankDegrees},
            {"heading", a.headingDegrees},
            {"alpha", a.alpha},
            {"fuel on board", fuelAttacked ? 0.0 : a.fuelOnBoard},
            {"gross weight", a.grossWeight},
            {"stabiliser", a.stabiliserPosition},
            {"engine 1 N1", a.engine1N1},
            {"engine 2 N1", a.engine2N1},
        };
        for (const auto& v : values) {
            EXPECT_TRUE(std::isfinite(v.value)) << where << ": " << v.name << " = " << v.value;
        }
        EXPECT_TRUE(std::isfinite(dlg->Probe().GetSystemsExecutive().GetFuelOnBoard())) << where;
        EXPECT_TRUE(std::isfinite(dlg->Probe().GetSystemsExecutive().GetGrossWeight())) << where;
    }

    // Writes the value into the field before every frame for the seconds, paints, and puts the
    // field back.
    void Attack(const Field& field, double value, double seconds)
    {
        const std::string where = field.name + " = " + std::to_string(value);
        const double casBefore = Cas();
        framePilot = [&] { field.write(*r, value); };
        ASSERT_NO_FATAL_FAILURE(RunSeconds(seconds)) << where;
        dlg->OnPaint();
        framePilot = nullptr;
        ExpectStateFinite(where, field.stateField);
        if (field.noEffectInTheAir) {
            EXPECT_NEAR(Cas(), casBefore, 1.0) << where;
        }
        field.restore(*r);
        ASSERT_NO_FATAL_FAILURE(RunSeconds(0.2)) << where;
        ExpectStateFinite(where + ", put back");
    }
};

TEST_F(PeerInputFlight, absurd_values_in_every_input_field_leave_the_flying_trainer_finite)
{
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(3000.0, 130.0));
    ASSERT_EQ(r->aircraftState.weightOnWheels1, 0);

    std::vector<Field> fields = {
        PilotInput("column", &PilotInputArea::pitchInput),
        PilotInput("wheel", &PilotInputArea::rollInput),
        PilotInput("pedals", &PilotInputArea::yawInput),
        PilotInput("throttle lever 1", &PilotInputArea::throttleLever1),
        PilotInput("throttle lever 2", &PilotInputArea::throttleLever2),
        PilotInput("right toe brake", &PilotInputArea::rightToeBrake, true),
        PilotInput("left toe brake", &PilotInputArea::leftToeBrake, true),
        PilotInput("tiller", &PilotInputArea::tillerInput),
    };
    for (int side = 0; side < 2; ++side) {
        const std::string n = std::to_string(side + 1);
        fields.push_back(
            {"EFIS baro " + n,
             [side](GenericSimSharedMemory& rec, double v) {
                 rec.panels.efisControls[side].baroSetting = static_cast<float>(v);
             },
             [side](GenericSimSharedMemory& rec) { rec.panels.efisControls[side].baroSetting = 1013.25f; }});
    }
    fields.push_back({"trim wheel",
                      [](GenericSimSharedMemory& rec, double v) {
                          rec.panels.manualTrimWheelPosition = static_cast<float>(v);
                      },
                      [](GenericSimSharedMemory& rec) { rec.panels.manualTrimWheelPosition = 0.0f; }});
    const double fuel = r->aircraftState.fuelOnBoard;
    fields.push_back(
        {"fuel on board", [](GenericSimSharedMemory& rec, double v) { rec.aircraftState.fuelOnBoard = v; },
         [fuel](GenericSimSharedMemory& rec) { rec.aircraftState.fuelOnBoard = fuel; }, false, true});
    // The requests come last: a value within its range is taken and moves the aircraft.
    const Field requests[] = {
        Request("altitude request", &SimRequestArea::value1Altitude),
        Request("speed request", &SimRequestArea::value2Speed),
        Request("latitude request", &SimRequestArea::value3Latitude),
        Request("longitude request", &SimRequestArea::value4Longitude),
        Request("heading request", &SimRequestArea::value5Heading),
        Request("request 6", &SimRequestArea::value6),
        Request("request 7", &SimRequestArea::value7),
        Request("request 8", &SimRequestArea::value8),
        Request("fuel request", &SimRequestArea::value10Fuel),
        Request("stabiliser request", &SimRequestArea::value11StabTrim),
        Request("lever preset request", &SimRequestArea::value12),
        Request("zero-fuel weight request", &SimRequestArea::value14ZeroFuelWeight),
        Request("ground elevation request", &SimRequestArea::value15GroundElevation),
    };
    fields.insert(fields.end(), std::begin(requests), std::end(requests));

    for (const Field& field : fields) {
        for (double value : {kNaN, kInf, -kInf, 1e308, -1e308, -1.0}) {
            ASSERT_NO_FATAL_FAILURE(Attack(field, value, 0.5));
        }
    }
}

TEST_F(PeerInputFlight, run_state_requests_out_of_their_range_are_refused_and_one_within_is_taken)
{
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(3000.0, 130.0));
    const AircraftStateArea& a = r->aircraftState;
    const struct
    {
        RequestValueSlot SimRequestArea::*slot;
        double value;
    } refused[] = {
        {&SimRequestArea::value1Altitude, -1e308},        {&SimRequestArea::value1Altitude, -2000.5},
        {&SimRequestArea::value3Latitude, -1e308},        {&SimRequestArea::value3Latitude, 90.5},
        {&SimRequestArea::value4Longitude, -180.5},       {&SimRequestArea::value4Longitude, 1e308},
        {&SimRequestArea::value15GroundElevation, 1e308}, {&SimRequestArea::value15GroundElevation, -1e308},
        {&SimRequestArea::value15GroundElevation, kNaN},
    };
    for (const auto& c : refused) {
        const double altitude = a.altitude, latitude = a.latitudeDegrees, longitude = a.longitudeDegrees;
        const double elevation = a.groundElevation;
        RequestValueSlot& slot = r->requests.*c.slot;
        slot.value = c.value;
        slot.newValue = 1;
        ASSERT_NO_FATAL_FAILURE(RunSeconds(1.0));
        EXPECT_EQ(slot.newValue, 0) << c.value;
        EXPECT_NEAR(a.altitude, altitude, 30.0) << c.value;
        EXPECT_NEAR(a.latitudeDegrees, latitude, 0.05) << c.value;
        EXPECT_NEAR(a.longitudeDegrees, longitude, 0.05) << c.value;
        EXPECT_NEAR(a.groundElevation, elevation, 1.0) << c.value;
        EXPECT_GT(a.heightAboveTerrain, 2500.0) << c.value;
    }
    // Within the range the request is the flight model's to take; above the ceiling it is held there.
    for (const double altitude : {3500.0, 1e308}) {
        r->requests.value1Altitude.value = altitude;
        r->requests.value1Altitude.newValue = 1;
        ASSERT_NO_FATAL_FAILURE(RunSeconds(0.2));
        EXPECT_NEAR(a.altitude, std::min(altitude, SimRequestArea::kMaxAltitude), 10.0);
        ExpectStateFinite("altitude request " + std::to_string(altitude));
    }
}

} // namespace
