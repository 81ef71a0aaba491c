// Scenario files: the FMGS sections, one per flight plan ("[FMGS_ACT]" and
// "[FMGS_SEC]"), the restore of both plans from them, and the file name.

#include "core/Ini_File_Reader.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"

#include <cstring>

namespace {

constexpr const char* kActiveSection = "FMGS_ACT";
constexpr const char* kSecondarySection = "FMGS_SEC";
constexpr int kSecFlightPlanPage = 78;
constexpr int kFlightPlanPage = 26;
constexpr int kWindLinesSaved = 4;
constexpr const char* kWindGroups[] = {"WND_CLB", "WND_CRZ", "WND_DES"};
constexpr const char* kNameCounterKeys[] = {"LL_INDEX", "PBD_INDEX", "PD_INDEX", "PDX_INDEX"};
constexpr const char* kNameCounterLines[] = {"LL_INDEX    = %d", "PBD_INDEX   = %d", "PD_INDEX    = %d",
                                             "PDX_INDEX   = %d"};
static_assert(std::size(kNameCounterKeys) == McduManagerInterface::kNameCounterCount);

// Writes the lines one after the other; the first failure is kept and ends nothing,
// so that a short file says where it stopped in the caller's error text.
class KeyWriter
{
public:
    explicit KeyWriter(SettingsFileClass& file) : m_file(file) {}

    template <typename... Args> void Line(const char* format, Args... args)
    {
        m_ok = m_file.WriteFormattedLine(format, args...) && m_ok;
    }
    void Text(const char* text) { m_ok = m_file.WriteLine(text) && m_ok; }
    void Bool(const char* key, bool value) { m_ok = m_file.WriteBoolKey(key, value) && m_ok; }
    bool Ok() const { return m_ok; }

private:
    SettingsFileClass& m_file;
    bool m_ok = true;
};

void WriteWinds(KeyWriter& out, const FmcSharedData& b)
{
    out.Line("WND_CLB  = %d", b.WindCount[0]);
    out.Line("WND_CRZ  = %d", b.WindCount[1]);
    out.Line("WND_DES  = %d", b.WindCount[2]);
    for (int g = 0; g < 3; ++g) {
        for (int n = 0; n < kWindLinesSaved; ++n) {
            char prefix[12];
            BoundedFormat(prefix, sizeof prefix, "%s%d", kWindGroups[g], n);
            const WindEntry& w = b.Winds[g][n];
            out.Line("%sD = %f", prefix, w.direction);
            out.Line("%sS = %f", prefix, w.speed);
            out.Line("%sF = %f", prefix, w.altitude);
            char text[sizeof w.text + 1];
            BoundedCopy(text, w.text, sizeof text);
            out.Line("%sT = %s", prefix, text);
            if (w.second)
                out.Line("%sP = TRUE", prefix);
            if (w.entered)
                out.Line("%sE = TRUE", prefix);
        }
    }
}

// A text field of the block, zero-terminated within its array whatever it holds.
template <std::size_t N> struct Safe
{
    explicit Safe(const char (&field)[N]) { BoundedCopy(text, field, sizeof text); }
    char text[N + 1];
};

bool WritePlan(SettingsFileClass& file, const FmcSharedData& b, const McduManagerInterface& mcdu,
               CRouteManager& route)
{
    KeyWriter out(file);
    out.Line("ORIG     = %s", Safe(b.ORIG).text);
    out.Line("DEST     = %s", Safe(b.DEST).text);
    out.Line("CRZ_ALT  = %f", b.CruiseAltitude);
    out.Line("COST_IDX = %d", b.CostIndex.value);
    out.Line("FROM     = %s", Safe(b.FromTo.text).text);
    out.Line("FLVL\t = %s", Safe(b.CruiseFlightLevel.text).text);
    out.Line("FLNBR    = %s", Safe(b.FlightNumber.text).text);
    out.Line("CG\t     = %f", b.CG.value);
    out.Line("ZFW  \t = %f", b.ZFW.value);
    out.Line("BLOCK  \t = %f", b.BLOCK.value);
    out.Line("CG_NOW \t = %f", b.CG_NOW);
    out.Line("FUEL_NOW = %f", b.FUEL_NOW);
    out.Line("GW_NOW \t = %f", b.GW_NOW);
    out.Line("FUEL_T \t = %f", b.FUEL_T);
    out.Line("FUEL_R \t = %f", b.FUEL_R);
    out.Line("FUEL_X \t = %f", b.FUEL_X);
    out.Line("FUEL_A \t = %f", b.FUEL_A);
    out.Line("FUEL_F \t = %f", b.FUEL_F);
    out.Line("FUEL_B \t = %f", b.FUEL_B);
    out.Line("EOF  \t = %f", b.DestinationEfob);
    WriteWinds(out, b);
    out.Line("QNH_TEXT = %s", Safe(b.ApproachQnh.text).text);
    out.Line("QNH_VAL  = %d", b.ApproachQnh.value);
    out.Line("APP_TEMP = %d", b.ApproachTemperature.value);
    out.Line("LND_WND_D = %f", b.ApproachWind.direction);
    out.Line("LND_WND_S = %f", b.ApproachWind.speed);
    out.Line("MDA      = %f", b.Mda);
    out.Line("DH       = %f", b.Dh);
    out.Bool("CONFIG_3 ", b.LandingConf3);
    out.Bool("TEMP_SET", b.ApproachTemperature.entered);
    out.Bool("MAG_WND_SET", b.ApproachWind.entered);
    out.Bool("QNH_SET", b.ApproachQnh.entered);
    out.Line("VLS_APP   = %f", b.Vls);
    out.Line("VAP_APP   = %f", b.Vapp);
    out.Line("V1 = %d", b.V1.value);
    out.Line("V2 = %d", b.V2.value);
    out.Line("VR = %d", b.Vr.value);
    out.Line("FLEX = %d", b.FlexTemperature.value);
    const AccelAltitudes& to = b.TakeOffAccelAlts;
    out.Line("EOACC = %f", to.EoAcc);
    out.Line("THRRED = %f", to.ThrRed);
    out.Line("ACCALT = %f", to.AccAlt);
    out.Bool("V1F", b.V1.entered);
    out.Bool("V2F", b.V2.entered);
    out.Bool("VRF", b.Vr.entered);
    out.Bool("FLEXF", b.FlexTemperature.entered);
    out.Bool("EOACCF", to.EngineOutEntered);
    out.Bool("THRREDF", to.ThrRedEntered);
    out.Bool("ACCALTF", to.AccAltEntered);
    out.Line("ILS_T_IND = %d", b.ILS_T_IND);
    out.Line("ILS_L_IND = %d", b.ILS_L_IND);
    out.Line("ILS_M_IND = %d", b.ILS_M_IND);
    out.Line("ILS_CRS   = %d", static_cast<int>(b.ILS_CRS));
    out.Line("ILS_FREQ  = %f", b.ILS_FREQ);
    out.Line("ILS_ID    = %s", Safe(b.ILS_ID).text);
    out.Bool("ILS_SET", b.ILS_SET);
    out.Bool("ILS_MAN", b.ILS_MAN);
    const AccelAltitudes& ga = b.GoAroundAccelAlts;
    out.Line("GA_EOACC = %f", ga.EoAcc);
    out.Line("GA_THRRED = %f", ga.ThrRed);
    out.Line("GA_ACCALT = %f", ga.AccAlt);
    for (int i = 0; i < McduManagerInterface::kNameCounterCount; ++i)
        out.Line(kNameCounterLines[i], mcdu.GetNameCounter(i));
    out.Text("");
    out.Line("WPTS\t = %d", route.GetNumberOfWayPoints());
    out.Text("");
    const bool wayPoints = route.WriteScenarioWayPoints(&file);
    return out.Ok() && wayPoints;
}

template <std::size_t N> void ReadText(Ini_File_Reader& in, const char* section, const char* key, char (&field)[N])
{
    char text[Ini_File_Reader::kTextSize];
    if (in.LookForValue(section, key, text))
        BoundedCopy(field, text, N);
}

void ReadPlan(Ini_File_Reader& in, const char* s, FmcSharedData& b, McduManagerInterface* const (&mcdu)[2],
              CRouteManager& route)
{
    ReadText(in, s, "ORIG", b.ORIG);
    ReadText(in, s, "DEST", b.DEST);
    in.LookForDouble(s, "CRZ_ALT", b.CruiseAltitude);
    in.LookForInt(s, "COST_IDX", b.CostIndex.value);
    ReadText(in, s, "FROM", b.FromTo.text);
    ReadText(in, s, "FLVL", b.CruiseFlightLevel.text);
    ReadText(in, s, "FLNBR", b.FlightNumber.text);
    in.LookForDouble(s, "CG", b.CG.value);
    in.LookForDouble(s, "ZFW", b.ZFW.value);
    in.LookForDouble(s, "BLOCK", b.BLOCK.value);
    b.FromTo.entered = b.ORIG[0] != '\0';
    b.CruiseFlightLevel.entered = b.CruiseAltitude > 10.0;
    b.CostIndex.entered = b.CostIndex.value > 0;
    b.CG.entered = b.CG.value > 0.0;
    b.ZFW.entered = b.ZFW.value > 0.0;
    b.BLOCK.entered = b.BLOCK.value > 0.0;
    in.LookForDouble(s, "CG_NOW", b.CG_NOW);
    in.LookForDouble(s, "FUEL_NOW", b.FUEL_NOW);
    in.LookForDouble(s, "GW_NOW", b.GW_NOW);
    in.LookForDouble(s, "FUEL_T", b.FUEL_T);
    in.LookForDouble(s, "FUEL_R", b.FUEL_R);
    in.LookForDouble(s, "FUEL_X", b.FUEL_X);
    in.LookForDouble(s, "FUEL_A", b.FUEL_A);
    in.LookForDouble(s, "FUEL_F", b.FUEL_F);
    in.LookForDouble(s, "FUEL_B", b.FUEL_B);
    in.LookForDouble(s, "EOF", b.DestinationEfob);
    b.PerfBlockFuel = b.FUEL_NOW;
    for (int g = 0; g < 3; ++g) {
        in.LookForInt(s, kWindGroups[g], b.WindCount[g]);
        for (int n = 0; n < kWindLinesSaved; ++n) {
            WindEntry& w = b.Winds[g][n];
            char key[16];
            BoundedFormat(key, sizeof key, "%s%dD", kWindGroups[g], n);
            in.LookForDouble(s, key, w.direction);
            BoundedFormat(key, sizeof key, "%s%dS", kWindGroups[g], n);
            in.LookForDouble(s, key, w.speed);
            BoundedFormat(key, sizeof key, "%s%dF", kWindGroups[g], n);
            in.LookForDouble(s, key, w.altitude);
            BoundedFormat(key, sizeof key, "%s%dT", kWindGroups[g], n);
            ReadText(in, s, key, w.text);
            BoundedFormat(key, sizeof key, "%s%dP", kWindGroups[g], n);
            in.LookForBool(s, key, w.second);
            BoundedFormat(key, sizeof key, "%s%dE", kWindGroups[g], n);
            in.LookForBool(s, key, w.entered);
        }
    }
    ReadText(in, s, "QNH_TEXT", b.ApproachQnh.text);
    in.LookForInt(s, "QNH_VAL", b.ApproachQnh.value);
    in.LookForInt(s, "APP_TEMP", b.ApproachTemperature.value);
    in.LookForDouble(s, "LND_WND_D", b.ApproachWind.direction);
    in.LookForDouble(s, "LND_WND_S", b.ApproachWind.speed);
    in.LookForDouble(s, "MDA", b.Mda);
    in.LookForDouble(s, "DH", b.Dh);
    in.LookForBool(s, "CONFIG_3", b.LandingConf3);
    in.LookForBool(s, "TEMP_SET", b.ApproachTemperature.entered);
    in.LookForBool(s, "MAG_WND_SET", b.ApproachWind.entered);
    in.LookForBool(s, "QNH_SET", b.ApproachQnh.entered);
    in.LookForDouble(s, "VLS_APP", b.Vls);
    in.LookForDouble(s, "VAP_APP", b.Vapp);
    in.LookForInt(s, "V1", b.V1.value);
    in.LookForInt(s, "V2", b.V2.value);
    in.LookForInt(s, "VR", b.Vr.value);
    in.LookForInt(s, "FLEX", b.FlexTemperature.value);
    AccelAltitudes& to = b.TakeOffAccelAlts;
    in.LookForDouble(s, "EOACC", to.EoAcc);
    in.LookForDouble(s, "THRRED", to.ThrRed);
    in.LookForDouble(s, "ACCALT", to.AccAlt);
    in.LookForBool(s, "V1F", b.V1.entered);
    in.LookForBool(s, "V2F", b.V2.entered);
    in.LookForBool(s, "VRF", b.Vr.entered);
    in.LookForBool(s, "FLEXF", b.FlexTemperature.entered);
    in.LookForBool(s, "EOACCF", to.EngineOutEntered);
    in.LookForBool(s, "THRREDF", to.ThrRedEntered);
    in.LookForBool(s, "ACCALTF", to.AccAltEntered);
    in.LookForInt(s, "ILS_T_IND", b.ILS_T_IND);
    in.LookForInt(s, "ILS_L_IND", b.ILS_L_IND);
    in.LookForInt(s, "ILS_M_IND", b.ILS_M_IND);
    int course = b.ILS_CRS;
    if (in.LookForInt(s, "ILS_CRS", course) && course >= 0 && course <= 0xFFFF)
        b.ILS_CRS = static_cast<std::uint16_t>(course);
    in.LookForDouble(s, "ILS_FREQ", b.ILS_FREQ);
    ReadText(in, s, "ILS_ID", b.ILS_ID);
    in.LookForBool(s, "ILS_SET", b.ILS_SET);
    in.LookForBool(s, "ILS_MAN", b.ILS_MAN);
    AccelAltitudes& ga = b.GoAroundAccelAlts;
    in.LookForDouble(s, "GA_EOACC", ga.EoAcc);
    in.LookForDouble(s, "GA_THRRED", ga.ThrRed);
    in.LookForDouble(s, "GA_ACCALT", ga.AccAlt);
    for (int i = 0; i < McduManagerInterface::kNameCounterCount; ++i) {
        int value = 0;
        if (in.LookForInt(s, kNameCounterKeys[i], value))
            for (McduManagerInterface* side : mcdu)
                side->SetNameCounter(i, value);
    }
    b.CompanyRoute.entered = true;
    route.RestoreScenarioWayPoints(in, s);
}

void RestoreWeights(CPerformanceManager& performance, double zeroFuelWeight, double fuelOnBoard)
{
    performance.SetZeroFuelWeight(zeroFuelWeight);
    performance.SetWeightChanged();
    performance.SetFuelOnBoard(fuelOnBoard / 1000.0);
    performance.UpdateFuelOnBoard();
    performance.PropagateFuelOnBoard();
    performance.RecomputeWeights();
    performance.ComputeApproachSpeeds();
}

} // namespace

bool CDualFmc::GetPhaseName(int phase, char* buffer, int size)
{
    static constexpr const char* kPhaseNames[] = {"UNKNOWN", "PREFLT", "TO", "CLB", "CRZ",
                                                  "DES",     "APP",    "GA", "DONE"};
    if (buffer == nullptr || size <= 0 || phase < 0 || phase >= static_cast<int>(std::size(kPhaseNames)))
        return false;
    BoundedCopy(buffer, kPhaseNames[phase], size);
    return true;
}

void CDualFmc::MakeScenarioFileName(char* buffer, int size) const
{
    if (buffer == nullptr || size <= 0)
        return;
    char phase[10] = {};
    GetPhaseName(m_record != nullptr ? m_record->autoflight.fmgsFlightPhase : 0, phase, sizeof phase);
    char to[sizeof(waypoint{}.ident) + 1] = "X";
    waypoint record{};
    if (const_cast<CRouteManager&>(m_activeRoute).GetWayPointData(1, &record) && record.ident[0] != '\0') {
        BoundedCopy(to, record.ident, sizeof to);
        for (char* c = to; *c != '\0'; ++c)
            if (*c == '/')
                *c = 'O';
    }
    BoundedFormat(buffer, size, "%s_%s_%s_%s_%d.zuz", Safe(m_activeData.ORIG).text, Safe(m_activeData.DEST).text,
                  phase, to, static_cast<int>(m_updateCounter));
}

bool CDualFmc::SaveFmgsState(SettingsFileClass* file)
{
    if (file == nullptr || !HasMcduManagers())
        return false;
    bool ok = file->WriteLine(" ");
    ok = file->WriteLine("[FMGS_ACT]") && ok;
    ok = WritePlan(*file, m_activeData, *m_mcdu[0], m_activeRoute) && ok;
    ok = file->WriteLine(" ") && ok;
    ok = file->WriteLine("[FMGS_SEC]") && ok;
    ok = WritePlan(*file, m_secondaryData, *m_mcdu[0], m_secondaryRoute) && ok;
    return ok;
}

bool CDualFmc::RestoreFmgsState(SettingsFileClass* file)
{
    if (file == nullptr || !HasMcduManagers())
        return false;
    ResetOnPowerLoss();
    m_activeData.HelpText = m_savedHelpText;
    Ini_File_Reader reader;
    if (!reader.OpenFile(file->GetFileName())) {
        m_log.WriteFormatted("CDualFmc::RestoreFmgsState->%s", reader.GetErrorText());
        return false;
    }
    McduManagerInterface* const sides[2] = {m_mcdu[0].get(), m_mcdu[1].get()};
    ReadPlan(reader, kActiveSection, m_activeData, sides, m_activeRoute);
    RestoreWeights(m_activePerformance, m_activeData.ZFW.value, m_activeData.FUEL_NOW);
    ReadPlan(reader, kSecondarySection, m_secondaryData, sides, m_secondaryRoute);
    RestoreWeights(m_secondaryPerformance, m_activeData.ZFW.value, m_secondaryData.FUEL_NOW);
    for (McduManagerInterface* side : sides) {
        side->SetCurrentPageId(kSecFlightPlanPage);
        side->SetCurrentPageId(kFlightPlanPage);
    }
    return true;
}
