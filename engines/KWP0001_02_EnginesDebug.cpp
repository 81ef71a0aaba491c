// The engine container's debug data pages (page 12): an overview, a thrust page and an A330
// FADEC page per engine, and the thrust limits.
#include "engines/KWP0001_02_Engines.h"

#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

// Sub-pages 6 to 10 are accepted but have no case in the switch, so they show only the title.
constexpr int kLastDebugSubPage = 10;

// Any type number other than the three A330 engines is shown as generic, so an unknown type does
// not stand out on the page.
const char* EngineTypeText(int type)
{
    switch (type) {
    case KWP0001_02_Engines::kTrent700:
        return "Engine...RR TRENT 700";
    case KWP0001_02_Engines::kCf6:
        return "Engine...GE CF6";
    case KWP0001_02_Engines::kPw4000:
        return "Engine...PW 4000";
    default:
        return "Engine...GENERIC";
    }
}

// Each text has at most four characters, which WriteFadecPage relies on for its five-byte buffer.
const char* LimitBandText(int band)
{
    switch (band) {
    case 0:
        return "IDLE";
    case 1:
        return "CL";
    case 2:
        return "MCT";
    case 3:
        return "TOGA";
    default:
        return "XXXX";
    }
}

} // namespace

// Nothing is written unless the record selects page 12, so another page keeps the display. The
// title goes out before the sub-page because the FADEC and thrust limit pages write their own
// heading over row 0.
void KWP0001_02_Engines::UpdateDebugPage()
{
    OptionsArea& o = SharedRecord->options;
    if (o.dataScreenPage != kDebugPageId)
        return;
    Display.WriteText(0, "   ENGINES ");
    Display.WriteText(1, "           ");
    // The correction is written back into the record, so a sub-page of -1 or 11 becomes the
    // overview for every reader of that field.
    if (o.dataScreenSubPage < 0 || o.dataScreenSubPage > kLastDebugSubPage)
        o.dataScreenSubPage = 0;
    switch (o.dataScreenSubPage) {
    case 0:
        WriteOverviewPage();
        break;
    case 1:
    case 2:
        // Sub-pages 1 and 2 map to sides 0 and 1, as do 3 and 4 below. The page methods index with
        // the side unchecked and depend on this mapping.
        WriteThrustPage(o.dataScreenSubPage - 1);
        break;
    case 3:
    case 4:
        WriteFadecPage(o.dataScreenSubPage - 3);
        break;
    case 5:
        WriteThrustLimitPage();
        break;
    default:
        break;
    }
}

void KWP0001_02_Engines::WriteOverviewPage()
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    Display.WriteText(2, EngineTypeText(SharedRecord->options.engineType));
    Display.WriteText(4, "LEFT");
    Display.WriteDouble(5, "TLA...%7.2f", LeverAngle(0));
    // Thrust is divided by 1000 for display, so 250000 shows as 250.0.
    Display.WriteDouble(6, "Thrust...%5.1f", a.engines[0].engineThrust / 1000.0);
    Display.WriteDouble(7, "N1...%5.1f", a.engines[0].engineN1);
    Display.WriteText(9, "RIGHT");
    Display.WriteDouble(10, "TLA...%7.2f", LeverAngle(1));
    Display.WriteDouble(11, "Thrust...%5.1f", a.engines[1].engineThrust / 1000.0);
    Display.WriteDouble(12, "N1...%5.1f", a.engines[1].engineN1);
}

void KWP0001_02_Engines::WriteThrustPage(int side)
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    // The lower bound keeps the division below from meeting a zero density when no air data has
    // been written. Row 10 shows this limited value, not the raw one.
    const double rho = Clamp(0.00001, a.airDensity, 10.0);
    const double thrust = a.engines[side].engineThrust;
    Display.WriteDouble(5, "TLA...%7.2f", LeverAngle(side));
    Display.WriteDouble(7, "N1...%5.1f", a.engines[side].engineN1);
    Display.WriteDouble(8, "Vtas...%5.1f", a.trueAirspeed);
    // A thrust of 250000 at a density of 1.225 shows as 204.1.
    Display.WriteDouble(9, "T/Rho...%5.1f", thrust / rho / 1000.0);
    Display.WriteDouble(10, "Rho...%6.4f", rho);
    Display.WriteDouble(11, "Thrust...%5.1f", thrust / 1000.0);
}

void KWP0001_02_Engines::WriteFadecPage(int side)
{
    const GenericSimSharedMemory& r = *SharedRecord;
    const KWP0001_A330_FADEC& fadec = *Fadecs[side];
    const EngineRecord& e = r.aircraftState.engines[side];
    Display.WriteInt(0, "A330 ENG %d", side);
    // The next four rows follow the lever through its stages: the raw pilot input, the equivalent
    // lever worked out by the FADEC, the lever position and the copy of the lever input.
    Display.WriteDouble(1, "TLA ... %8.3f",
                        side == 0 ? r.pilotInputs.throttleLever1 : r.pilotInputs.throttleLever2);
    Display.WriteDouble(2, "TLA EPR... %8.3f", fadec.GetEquivalentLever());
    Display.WriteDouble(3, "TLA POS... %8.3f", LeverAngle(side));
    Display.WriteDouble(4, "TLA ACT... %8.3f", LeverInputCopy(side));
    Display.WriteDouble(6, "PRED FF ... %8.3f", fadec.GetPredictedFuelFlow());
    Display.WriteDouble(7, "FF ... %8.3f", e.engineFuelFlow);
    Display.WriteDouble(9, "PRED N1 ... %8.3f", fadec.GetPredictedN1());
    Display.WriteDouble(10, "N1 ... %8.3f", e.engineN1);
    // LeverSchedule leaves the predicted EPR at zero for the CF6.
    Display.WriteDouble(12, "PRED EPR... %8.3f", fadec.GetPredictedEpr());
    // The scale depends on the type, as LeverSchedule commands an N1 for the CF6 and an EPR for
    // the others.
    Display.WriteDouble(13, "EPR CMD ... %8.3f", fadec.GetCommand());
    // This is the EPR the model last delivered, kept by StepTableEngines, to be compared with the
    // prediction and the command above.
    Display.WriteDouble(14, "EPR ... %8.3f", ModelEpr[side]);
    Display.WriteDouble(15, "THR N ... %8.3f", e.engineThrust / 1000.0);
    // Room for four characters and the terminator, just enough for TOGA.
    char band[5];
    BoundedFormat(band, sizeof band, "%s", LimitBandText(fadec.GetLimitBand()));
    Display.WriteString(17, "UPPER LIM ... %s", band);
}

void KWP0001_02_Engines::WriteThrustLimitPage()
{
    const AutoflightInterfaceArea& f = SharedRecord->autoflight;
    ThrustLimitTable table;
    // The table is taken from the FADEC of engine 1 alone, whichever engine is being looked at.
    // The last two rows come from the autoflight area instead, where the limit may be an EPR or an
    // N1.
    Fadecs[0]->GetLimitTable(table);
    Display.WriteText(0, "A330 ENG THRUST LIMIT");
    Display.WriteDouble(2, "TOGA N1 ...%6.1f", table.TogaN1);
    Display.WriteDouble(3, "TOGA EPR ...%6.3f", table.TogaEpr);
    Display.WriteDouble(5, "MCT N1 ...%6.1f", table.MctN1);
    Display.WriteDouble(6, "MCT EPR ...%6.3f", table.MctEpr);
    Display.WriteDouble(8, "CL N1 ...%6.1f", table.ClN1);
    Display.WriteDouble(9, "CL EPR ...%6.3f", table.ClEpr);
    Display.WriteDouble(14, "CURRENT LIMIT...%6.3f", f.thrustLimitCurrent);
    Display.WriteDouble(15, "CURRENT MAX...%6.3f", f.thrustLimitMax);
}
