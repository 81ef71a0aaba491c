// FMGS debug pages: the FMC's internal values on the record's debug text display
// while the FMGS system is selected there.

#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"

#include <cstdarg>

namespace {

// The value dataScreenPage must hold before this code writes anything to the display.
constexpr int kFmgsSystem = 27;
constexpr int kLastPage = 10;
// Scales the per-second fuel flow prediction to an hourly one, so 2.0 per second is shown as 7200.
constexpr double kSecondsPerHour = 3600.0;
constexpr double kVdevLimit = 200.0; // m

char Flag(bool value)
{
    return value ? 'T' : 'F';
}

} // namespace

// Formats one row of the debug display in printf style. Rows count from 1, and a row outside the
// array is dropped silently. Each argument must match its format specifier in type, which is why
// integer fields of the record are cast to int for %d.
void CDualFmc::WriteDebugLine(int line, const char* format, ...)
{
    OptionsArea& o = m_record->options;
    // Row 1 is element 0, so row 0 would index before the array; this test must come before the
    // subtraction below.
    if (line < 1 || line > static_cast<int>(std::size(o.dataScreenLines)))
        return;
    char* text = o.dataScreenLines[line - 1];
    va_list arguments;
    va_start(arguments, format);
    // The bound is the size of one row, because the next row follows directly in memory.
    BoundedFormatV(text, static_cast<int>(sizeof o.dataScreenLines[0]), format, arguments);
    va_end(arguments);
}

// Writes the heading and then the rows of the selected sub-page, reading live values on each call.
// Rows that a sub-page does not write keep their previous text.
void CDualFmc::WriteDebugPages()
{
    if (m_record == nullptr)
        return;
    OptionsArea& o = m_record->options;
    // The display is shared with other systems, so nothing may be written while another one is
    // selected.
    if (o.dataScreenPage != kFmgsSystem)
        return;
    WriteDebugLine(1, "       FMGS %d ", static_cast<int>(o.dataScreenSubPage));
    // Going past either end leads to sub-page 0: both 11 and -1 become 0. The result is stored
    // back in the record, so the selector itself changes, not just this call's view of it.
    if (o.dataScreenSubPage < 0 || o.dataScreenSubPage > kLastPage)
        o.dataScreenSubPage = 0;
    const McduFmsExchangeArea& out = m_record->mcduFms;
    const FmcSharedData& b = m_activeData;
    switch (o.dataScreenSubPage) {
    case 0: {
        // Zeroed first, so a field that GetHoldBlock leaves alone prints as zero or F.
        CRouteManager::HoldBlockCopy hold{};
        m_activeRoute.GetHoldBlock(&hold);
        char leg[24] = {};
        m_activeRoute.GetHoldStateName(leg, sizeof leg);
        WriteDebugLine(3, "Is In Hold ... %c", Flag(hold.inHold));
        WriteDebugLine(4, "Exit Requested ...%c", Flag(hold.exitRequest));
        WriteDebugLine(5, "Turn Direction ...%c", hold.area.TurnLeft ? 'L' : 'R');
        WriteDebugLine(6, "Circuits ...%d", hold.area.Circuit);
        WriteDebugLine(7, "Up leg crs ...%3.0f", hold.area.OutboundCourse);
        WriteDebugLine(8, "Dn leg crs ...%3.0f", hold.area.InboundCourse);
        WriteDebugLine(9, "Course ...%3.0f", hold.area.CommandedCourse);
        WriteDebugLine(10, "Leg ...%s", leg);
        break;
    }
    case 1: {
        char phase[10] = {};
        GetPhaseName(m_record->autoflight.fmgsFlightPhase, phase, sizeof phase);
        WriteDebugLine(3, "Phase Of Flight ... %s", phase);
        WriteDebugLine(4, "Green Dot VCAS ...%3.0f", b.TargetCas * Units::kKnotsPerMpsLegacy);
        WriteDebugLine(5, "Green Dot VTAS ...%3.0f", b.TargetTas * Units::kKnotsPerMpsLegacy);
        WriteDebugLine(6, "Green Dot MACH ...%4.3f", b.TargetMach);
        // The target Mach is held in thousandths: 820 is shown as 0.820.
        WriteDebugLine(7, "CMD Mach ...%4.3f", out.fmsTargetMach / 1000.0);
        WriteDebugLine(8, "CMD Vcas ...%3.0f", out.fmsTargetSpeed * Units::kKnotsPerMpsLegacy);
        break;
    }
    case 2: {
        // The active performance manager's predictions at the aircraft's present
        // weight, altitude and speed, beside what the aircraft does.
        const FmsOutputArea& a = b.FmsInputs;
        const double weight = a.grossWeight;
        const double altitude = a.altitude;
        const double tas = a.trueAirspeed;
        // Mach is derived from the same TAS and altitude that go to the predictions, so all the
        // inputs describe one moment.
        const double mach = m_atmosphere.MachFromTas(tas, altitude);
        CPerformanceManager& performance = m_activePerformance;
        WriteDebugLine(2, "Pilot units ft, knots etc.");
        WriteDebugLine(3, "Weight ...%7.2f", weight);
        WriteDebugLine(4, "Alt ...%7.2f", altitude * Units::kFeetPerMetreLegacy);
        WriteDebugLine(5, "Vtas ...%7.2f", tas * Units::kKnotsPerMpsLegacy);
        WriteDebugLine(6, "Mach ...%7.2f", mach);
        // The climb and descent calls take altitude, TAS, weight, while the fuel flow call starts
        // with weight. All are doubles, so a swapped pair would compile without complaint. A rate
        // of 10 m/s is shown as about 1969 ft/min.
        WriteDebugLine(8, "Pred ROC ...%7.2f",
                       performance.DebugClimbValue(altitude, tas, weight) * Units::kFpmPerMpsLegacy);
        WriteDebugLine(9, "Actual ROC ...%7.2f", a.altitudeRate * Units::kFpmPerMpsLegacy);
        WriteDebugLine(11, "Pred Ff ...%7.2f",
                       performance.DebugFuelFlow(weight, altitude, tas, mach) * kSecondsPerHour);
        // Printed as held, without the hourly factor applied to the prediction above.
        WriteDebugLine(12, "Actual Ff ...%7.2f", static_cast<double>(a.totalFuelFlow));
        WriteDebugLine(14, "Pred Decs ...%7.2f",
                       performance.DebugDescentValue(altitude, tas, weight) * Units::kFpmPerMpsLegacy);
        // The sign is turned so that a descent reads positive beside the prediction: -5 m/s is
        // shown as about 984.
        WriteDebugLine(15, "Actual Decs ...%7.2f", -a.altitudeRate * Units::kFpmPerMpsLegacy);
        break;
    }
    case 3:
        WriteDebugLine(3, "VOR 1 ... %d", static_cast<int>(out.vorStation[0]));
        WriteDebugLine(4, "VOR 2 ... %d", static_cast<int>(out.vorStation[1]));
        WriteDebugLine(5, "ADF 1 ... %d", static_cast<int>(out.adfStation[0]));
        WriteDebugLine(6, "ADF 2 ... %d", static_cast<int>(out.adfStation[1]));
        WriteDebugLine(7, "SELECTED L ... %c", Flag(out.radioManualTuned[0] != 0));
        WriteDebugLine(8, "SELECTED R ... %c", Flag(out.radioManualTuned[1] != 0));
        WriteDebugLine(9, "MANUAL TUNE L ... %c", Flag(out.radioManualTuned[0] != 0));
        WriteDebugLine(10, "MANUAL TUNE R ... %c", Flag(out.radioManualTuned[1] != 0));
        break;
    case 4:
        WriteDebugLine(3, "IN MNGD PROFILE ... %c", Flag(b.FmsInputs.autopilotMode12 != 0));
        WriteDebugLine(4, "IN POF DESCENT ... %c", Flag(b.FmsInputs.fmsPhase == 5));
        WriteDebugLine(5, "THRUST AT IDLE ... %c", Flag(b.FmsInputs.enginesNotRunning != 0));
        WriteDebugLine(6, "VDEV VALID ... %c", Flag(out.verticalDeviationValid != 0));
        WriteDebugLine(7, "VDEV AT LIMIT ... %c", Flag(out.verticalDeviation > kVdevLimit));
        WriteDebugLine(8, "VDEV ... %f", static_cast<double>(out.verticalDeviation));
        break;
    case 5:
        WriteDebugLine(3, "SPEEDS IN KNOTS");
        WriteDebugLine(4, "VLS ... %f", m_record->autoflight.vlsNormal * Units::kKnotsPerMpsLegacy);
        WriteDebugLine(5, "G DOT ... %f", b.TargetCas * Units::kKnotsPerMpsLegacy);
        // The second row of each G DOT and A/THR TGT pair is a Mach number, so it takes no knots
        // factor.
        WriteDebugLine(6, "G DOT ... %f", b.TargetMach);
        WriteDebugLine(7, "A/THR TGT ... %f", out.fmsTargetSpeed * Units::kKnotsPerMpsLegacy);
        WriteDebugLine(8, "A/THR TGT ... %f", out.fmsTargetMach / 1000.0);
        WriteDebugLine(9, "DES UPPER ... %d", static_cast<int>(out.fmsStickX));
        WriteDebugLine(10, "DES LOWER ... %d", static_cast<int>(out.fmsStickY));
        WriteDebugLine(11, "VMO ... %f", m_vmoKt);
        break;
    case 6:
        // The knots and m/s values are separate members printed as stored, with no conversion
        // here, so a disagreement within a pair is visible.
        WriteDebugLine(3, "VMO KTS ... %7.3f", m_vmoKt);
        WriteDebugLine(4, "VMO m/s ... %7.3f", m_vmo);
        WriteDebugLine(5, "VMO Use Kts ... %7.3f", m_vmoInUseKt);
        WriteDebugLine(6, "VMO Use m/s ... %7.3f", m_vmoInUse);
        WriteDebugLine(7, "VMO/MMO Kts ... %7.3f", m_mmoCasKt);
        WriteDebugLine(8, "VMO/MMO m/s ... %7.3f", m_mmoCas);
        WriteDebugLine(9, "MMO ... %7.3f", m_mmo);
        WriteDebugLine(10, "MMO Use ... %7.3f", m_mmoInUse);
        WriteDebugLine(11, "MMO/VMO ... %7.3f", m_vmoMach);
        break;
    // Sub-pages 7 to 10 pass the range check and show the heading alone.
    default:
        break;
    }
}
