// Scenario files: the FMGS sections, one per flight plan ("[FMGS_ACT]" and
// "[FMGS_SEC]"), the restore of both plans from them, and the file name.

#include "core/Ini_File_Reader.h"
#include "core/ScenarioSection.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"
#include "navdata/CAirportManager.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// The check and the restore look the sections up by these two names, while SaveFmgsState writes
// the bracketed headings as literals of its own. The spellings must agree, or a saved file cannot
// be read back.
constexpr const char* kActiveSection = "FMGS_ACT";
constexpr const char* kSecondarySection = "FMGS_SEC";
constexpr int kSecFlightPlanPage = 78;
constexpr int kFlightPlanPage = 26;
// WriteWinds and ReadPlan both run to this count in each wind group. The direction, speed,
// altitude and text of each row are required keys, so a larger count would refuse files saved with
// fewer rows.
constexpr int kWindLinesSaved = 4;
// The position in this array is also the index into WindCount and Winds. Each name serves twice:
// alone it is the key of the count, and with a row number and a letter it is the key of a row
// value, so "WND_CRZ2S" is the speed of row 2 in group 1.
constexpr const char* kWindGroups[] = {"WND_CLB", "WND_CRZ", "WND_DES"};
constexpr const char* kNameCounterKeys[] = {"LL_INDEX", "PBD_INDEX", "PD_INDEX", "PDX_INDEX"};
constexpr const char* kNameCounterLines[] = {"LL_INDEX    = %d", "PBD_INDEX   = %d", "PD_INDEX    = %d",
                                             "PDX_INDEX   = %d"};
// The loops over the counters index the key names up to kNameCounterCount, so a counter added to
// the manager without a key here has to stop the build.
static_assert(std::size(kNameCounterKeys) == McduManagerInterface::kNameCounterCount);

// Writes the lines one after the other; the first failure is kept and ends nothing,
// so that a short file says where it stopped in the caller's error text.
class KeyWriter
{
public:
    explicit KeyWriter(SettingsFileClass& file) : m_file(file) {}

    template <typename... Args> void Line(const char* format, Args... args)
    {
        // The write stands to the left of the && so that it is carried out even after an earlier
        // failure. With the operands swapped, one failed line would suppress all that follow it.
        m_ok = m_file.WriteFormattedLine(format, args...) && m_ok;
    }
    void Text(const char* text) { m_ok = m_file.WriteLine(text) && m_ok; }
    void Bool(const char* key, bool value) { m_ok = m_file.WriteBoolKey(key, value) && m_ok; }
    bool Ok() const { return m_ok; }

private:
    // Held by reference: the file must outlive the writer.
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
            // A group name of 7 characters, one digit and the terminator take 9 bytes of the 12.
            BoundedFormat(prefix, sizeof prefix, "%s%d", kWindGroups[g], n);
            const WindEntry& w = b.Winds[g][n];
            // "%f" writes six decimals, so a value comes back rounded to the sixth decimal and not
            // bit for bit.
            out.Line("%sD = %f", prefix, w.direction);
            out.Line("%sS = %f", prefix, w.speed);
            out.Line("%sF = %f", prefix, w.altitude);
            // One byte longer than the field, so that a text filling the whole field keeps its
            // last character.
            char text[sizeof w.text + 1];
            BoundedCopy(text, w.text, sizeof text);
            out.Line("%sT = %s", prefix, text);
            // The second and entered flags are written only when set. ReadPlan therefore fetches
            // them as optional keys; the flags written through Bool are required ones.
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
    // The array size is deduced from the field, so the copy has room for N characters and a
    // terminator. A temporary Safe lives to the end of the full expression, which lets its text be
    // passed straight into a Line call; the pointer must not be kept beyond that.
    explicit Safe(const char (&field)[N]) { BoundedCopy(text, field, sizeof text); }
    char text[N + 1];
};

// Writes the body of one section; the caller has already written its heading. Keys and ReadPlan
// belong together: a key that ReadPlan requires and this method does not write makes the saved
// file unreadable. The return value covers both the key lines and the waypoints.
bool WritePlan(SettingsFileClass& file, const FmcSharedData& b, const McduManagerInterface& mcdu,
               CRouteManager& route)
{
    KeyWriter out(file);
    out.Line("ORIG     = %s", Safe(b.ORIG).text);
    out.Line("DEST     = %s", Safe(b.DEST).text);
    out.Line("CRZ_ALT  = %f", b.CruiseAltitude);
    out.Line("COST_IDX = %d", b.CostIndex.value);
    out.Line("FROM     = %s", Safe(b.FromTo.text).text);
    // Blanks and tabs pad the keys before the equals sign, while ReadPlan asks for the bare
    // "FLVL". Reading back relies on the reader trimming that padding.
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
    // These entries carry their entered flag in the file because 0 can be a valid value, as for
    // FLEX. The flags of FROM, FLVL, COST_IDX, CG, ZFW and BLOCK are not written; ReadPlan derives
    // them from the values.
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
    // The counters come from the MCDU manager and not from the block. SaveFmgsState passes the
    // same manager for both plans, so both sections carry the same four numbers.
    for (int i = 0; i < McduManagerInterface::kNameCounterCount; ++i)
        out.Line(kNameCounterLines[i], mcdu.GetNameCounter(i));
    out.Text("");
    out.Line("WPTS\t = %d", route.GetNumberOfWayPoints());
    out.Text("");
    // Called before the result is combined, so the waypoints are written even if a key line
    // failed.
    const bool wayPoints = route.WriteScenarioWayPoints(&file);
    return out.Ok() && wayPoints;
}

// Generous bounds of what a plan can hold: a value beyond them is no value the FMC gives.
constexpr double kAnyFuel = 1e7;     // kg or t, computed figures may be negative
constexpr double kAnyAltitude = 1e5; // m or ft
constexpr double kAnySpeed = 1000.0; // kt or m/s
constexpr int kAnyIndex = 10000000;  // database indices, -1 none
constexpr int kAnyNameCounter = 1000000;
// The approach speeds while there is no landing weight to compute them from (m/s).
constexpr double kNoApproachSpeed = -1.0;
// Taken from the declared array, so the accepted wind count follows if the number of rows is
// changed.
constexpr int kWindLineCapacity = static_cast<int>(std::size(FmcSharedData{}.Winds[0]));

// Reads and checks one plan section into the block and the name counters: every key must be
// there and every number within its bounds; at the first fault the section holds the refusal.
void ReadPlan(ScenarioSection& in, FmcSharedData& b, int (&counters)[McduManagerInterface::kNameCounterCount])
{
    in.Text("ORIG", b.ORIG);
    in.Text("DEST", b.DEST);
    in.Double("CRZ_ALT", -1000.0, kAnyAltitude, b.CruiseAltitude);
    in.Int("COST_IDX", 0, 999, b.CostIndex.value);
    in.Text("FROM", b.FromTo.text);
    in.Text("FLVL", b.CruiseFlightLevel.text);
    in.Text("FLNBR", b.FlightNumber.text);
    in.Double("CG", 0.0, 100.0, b.CG.value);
    in.Double("ZFW", 0.0, 1000.0, b.ZFW.value);
    in.Double("BLOCK", 0.0, 1000.0, b.BLOCK.value);
    // No flags are stored for these six, so they are rebuilt from the values just read and have to
    // come after those reads. A CRZ_ALT of 10668 marks the level as entered, while 0 or 10 does
    // not. A cost index of 0 comes back as not entered.
    b.FromTo.entered = b.ORIG[0] != '\0';
    b.CruiseFlightLevel.entered = b.CruiseAltitude > 10.0;
    b.CostIndex.entered = b.CostIndex.value > 0;
    b.CG.entered = b.CG.value > 0.0;
    b.ZFW.entered = b.ZFW.value > 0.0;
    b.BLOCK.entered = b.BLOCK.value > 0.0;
    in.Double("CG_NOW", -1000.0, 1000.0, b.CG_NOW);
    in.Double("FUEL_NOW", 0.0, kAnyFuel, b.FUEL_NOW);
    // A computed figure like the fuel predictions: without a ZFW entry it starts from 0 and the
    // fuel burnt in flight is taken off it, so the FMC writes it below 0.
    in.Double("GW_NOW", -kAnyFuel, kAnyFuel, b.GW_NOW);
    in.Double("FUEL_T", -kAnyFuel, kAnyFuel, b.FUEL_T);
    in.Double("FUEL_R", -kAnyFuel, kAnyFuel, b.FUEL_R);
    in.Double("FUEL_X", -kAnyFuel, kAnyFuel, b.FUEL_X);
    in.Double("FUEL_A", -kAnyFuel, kAnyFuel, b.FUEL_A);
    in.Double("FUEL_F", -kAnyFuel, kAnyFuel, b.FUEL_F);
    in.Double("FUEL_B", -kAnyFuel, kAnyFuel, b.FUEL_B);
    in.Double("EOF", -kAnyFuel, kAnyFuel, b.DestinationEfob);
    // PerfBlockFuel has no key of its own; it takes the fuel on board just read.
    b.PerfBlockFuel = b.FUEL_NOW;
    for (int g = 0; g < 3; ++g) {
        in.Int(kWindGroups[g], 0, kWindLineCapacity, b.WindCount[g]);
        for (int n = 0; n < kWindLinesSaved; ++n) {
            WindEntry& w = b.Winds[g][n];
            char key[16];
            // The longest key, such as "WND_CLB0D", needs 10 bytes with its terminator.
            BoundedFormat(key, sizeof key, "%s%dD", kWindGroups[g], n);
            in.Double(key, -360.0, 360.0, w.direction);
            BoundedFormat(key, sizeof key, "%s%dS", kWindGroups[g], n);
            in.Double(key, 0.0, kAnySpeed, w.speed);
            BoundedFormat(key, sizeof key, "%s%dF", kWindGroups[g], n);
            in.Double(key, -kAnyAltitude, kAnyAltitude, w.altitude);
            BoundedFormat(key, sizeof key, "%s%dT", kWindGroups[g], n);
            in.Text(key, w.text);
            BoundedFormat(key, sizeof key, "%s%dP", kWindGroups[g], n);
            in.OptionalBool(key, w.second);
            BoundedFormat(key, sizeof key, "%s%dE", kWindGroups[g], n);
            in.OptionalBool(key, w.entered);
        }
    }
    in.Text("QNH_TEXT", b.ApproachQnh.text);
    in.Int("QNH_VAL", 0, 9999, b.ApproachQnh.value);
    in.Int("APP_TEMP", -100, 100, b.ApproachTemperature.value);
    in.Double("LND_WND_D", -360.0, 360.0, b.ApproachWind.direction);
    in.Double("LND_WND_S", 0.0, kAnySpeed, b.ApproachWind.speed);
    in.Double("MDA", -kAnyAltitude, kAnyAltitude, b.Mda);
    in.Double("DH", -kAnyAltitude, kAnyAltitude, b.Dh);
    in.Bool("CONFIG_3", b.LandingConf3);
    in.Bool("TEMP_SET", b.ApproachTemperature.entered);
    in.Bool("MAG_WND_SET", b.ApproachWind.entered);
    in.Bool("QNH_SET", b.ApproachQnh.entered);
    in.Double("VLS_APP", kNoApproachSpeed, kAnySpeed, b.Vls);
    in.Double("VAP_APP", kNoApproachSpeed, kAnySpeed, b.Vapp);
    in.Int("V1", 0, 1000, b.V1.value);
    in.Int("V2", 0, 1000, b.V2.value);
    in.Int("VR", 0, 1000, b.Vr.value);
    in.Int("FLEX", -100, 100, b.FlexTemperature.value);
    AccelAltitudes& to = b.TakeOffAccelAlts;
    in.Double("EOACC", -kAnyAltitude, kAnyAltitude, to.EoAcc);
    in.Double("THRRED", -kAnyAltitude, kAnyAltitude, to.ThrRed);
    in.Double("ACCALT", -kAnyAltitude, kAnyAltitude, to.AccAlt);
    in.Bool("V1F", b.V1.entered);
    in.Bool("V2F", b.V2.entered);
    in.Bool("VRF", b.Vr.entered);
    in.Bool("FLEXF", b.FlexTemperature.entered);
    in.Bool("EOACCF", to.EngineOutEntered);
    in.Bool("THRREDF", to.ThrRedEntered);
    in.Bool("ACCALTF", to.AccAltEntered);
    in.Int("ILS_T_IND", -1, kAnyIndex, b.ILS_T_IND);
    in.Int("ILS_L_IND", -1, kAnyIndex, b.ILS_L_IND);
    in.Int("ILS_M_IND", -1, kAnyIndex, b.ILS_M_IND);
    // The field has 16 bits and the section reads an int, hence the detour. The upper bound of
    // 65535 makes the cast lossless, and the block keeps its course when the read is refused.
    int course = b.ILS_CRS;
    if (in.Int("ILS_CRS", 0, 0xFFFF, course))
        b.ILS_CRS = static_cast<std::uint16_t>(course);
    in.Double("ILS_FREQ", 0.0, 1000.0, b.ILS_FREQ);
    in.Text("ILS_ID", b.ILS_ID);
    in.Bool("ILS_SET", b.ILS_SET);
    in.Bool("ILS_MAN", b.ILS_MAN);
    AccelAltitudes& ga = b.GoAroundAccelAlts;
    in.Double("GA_EOACC", -kAnyAltitude, kAnyAltitude, ga.EoAcc);
    in.Double("GA_THRRED", -kAnyAltitude, kAnyAltitude, ga.ThrRed);
    in.Double("GA_ACCALT", -kAnyAltitude, kAnyAltitude, ga.AccAlt);
    for (int i = 0; i < McduManagerInterface::kNameCounterCount; ++i)
        in.Int(kNameCounterKeys[i], 0, kAnyNameCounter, counters[i]);
    // Set for each plan read, whatever the section holds.
    b.CompanyRoute.entered = true;
}

// The two inputs, zero fuel weight and fuel on board, go in first, then the weights are recomputed
// from them, and the approach speeds come last because they depend on the landing weight.
void RestoreWeights(CPerformanceManager& performance, double zeroFuelWeight, double fuelOnBoard)
{
    performance.SetZeroFuelWeight(zeroFuelWeight);
    performance.SetWeightChanged();
    // FUEL_NOW is a thousand times the unit the performance manager takes: 62000 is passed as
    // 62.0.
    performance.SetFuelOnBoard(fuelOnBoard / 1000.0);
    performance.UpdateFuelOnBoard();
    performance.PropagateFuelOnBoard();
    performance.RecomputeWeights();
    performance.ComputeApproachSpeeds();
}

} // namespace

// The phase number is the index into the table, so 3 gives "CLB" and 8 gives "DONE", while 9 or a
// negative number is refused. On false the buffer is left as it was, so the caller has to
// initialise it.
bool CDualFmc::GetPhaseName(int phase, char* buffer, int size)
{
    static constexpr const char* kPhaseNames[] = {"UNKNOWN", "PREFLT", "TO", "CLB", "CRZ",
                                                  "DES",     "APP",    "GA", "DONE"};
    if (buffer == nullptr || size <= 0 || phase < 0 || phase >= static_cast<int>(std::size(kPhaseNames)))
        return false;
    BoundedCopy(buffer, kPhaseNames[phase], size);
    return true;
}

// Joins origin, destination, phase, TO waypoint and update counter with underscores, for example
// "LFPG_EGLL_CLB_TOC_12.zuz". With a null buffer or no size it does nothing.
void CDualFmc::MakeScenarioFileName(char* buffer, int size) const
{
    if (buffer == nullptr || size <= 0)
        return;
    // Zeroed because GetPhaseName writes nothing for a number outside its table; that part of the
    // name is then empty. Without a record phase 0 is used, which gives "UNKNOWN".
    char phase[10] = {};
    GetPhaseName(m_record != nullptr ? m_record->autoflight.fmgsFlightPhase : 0, phase, sizeof phase);
    // The "X" stays when the route has no waypoint 1 or that waypoint has an empty ident.
    char to[sizeof(waypoint{}.ident) + 1] = "X";
    waypoint record{};
    // The cast is needed because this method is const and GetWayPointData is not.
    if (const_cast<CRouteManager&>(m_activeRoute).GetWayPointData(1, &record) && record.ident[0] != '\0') {
        BoundedCopy(to, record.ident, sizeof to);
        // A slash would be taken as a directory separator in the file name, so "T/C" becomes
        // "TOC".
        for (char* c = to; *c != '\0'; ++c)
            if (*c == '/')
                *c = 'O';
    }
    BoundedFormat(buffer, size, "%s_%s_%s_%s_%d.zuz", Safe(m_activeData.ORIG).text, Safe(m_activeData.DEST).text,
                  phase, to, static_cast<int>(m_updateCounter));
}

// Writes both sections even if a line fails on the way, since each call stands before the && ok. A
// false result can therefore leave a partly written file behind.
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

bool CDualFmc::CheckFmgsState(Ini_File_Reader& reader, std::string& reason)
{
    // Both plans are read into a copy of the block and thrown away: nothing of the FMC changes.
    const auto scratch = std::make_unique<FmcSharedData>(m_activeData);
    // Filled only because ReadPlan needs somewhere to put the counters; they are dropped with the
    // scratch block.
    int counters[McduManagerInterface::kNameCounterCount] = {};
    for (const char* name : {kActiveSection, kSecondarySection}) {
        ScenarioSection section(reader, name);
        ReadPlan(section, *scratch, counters);
        // A static call, so neither route manager is involved. It reports into the same section
        // object, and the one Ok test below covers keys and waypoints alike.
        CRouteManager::CheckScenarioWayPoints(section);
        // The first section refused ends the check, so the reason speaks of one plan even if both
        // are at fault.
        if (!section.Ok()) {
            reason = section.GetReason();
            return false;
        }
    }
    return true;
}

bool CDualFmc::RestoreFmgsState(SettingsFileClass* file)
{
    if (file == nullptr || !HasMcduManagers())
        return false;
    Ini_File_Reader reader;
    if (!reader.OpenFile(file->GetFileName())) {
        m_log.WriteFormatted("CDualFmc::RestoreFmgsState->%s", reader.GetErrorText());
        return false;
    }
    std::string reason;
    // This has to come before the restore, which begins with a reset. A refused file thus leaves
    // the present plans and pages as they are.
    if (!CheckFmgsState(reader, reason)) {
        m_log.WriteFormatted("CDualFmc::RestoreFmgsState->%s", reason.c_str());
        return false;
    }
    return RestoreFmgsState(reader);
}

// Expects a reader whose sections have passed CheckFmgsState: the verdict of ReadPlan is not
// tested here, and by then the reset has already been made.
bool CDualFmc::RestoreFmgsState(Ini_File_Reader& reader)
{
    if (!HasMcduManagers())
        return false;
    // Comes before the sections are read, so that the restored values are laid over the reset
    // state.
    ResetOnPowerLoss();
    m_activeData.HelpText = m_savedHelpText;
    McduManagerInterface* const sides[2] = {m_mcdu[0].get(), m_mcdu[1].get()};
    struct Plan
    {
        const char* name;
        FmcSharedData& block;
        CRouteManager& route;
    };
    // The active plan must stay first: its ZFW entry, read in the first round, also feeds the
    // secondary plan's weights in the second.
    const Plan plans[] = {{kActiveSection, m_activeData, m_activeRoute},
                          {kSecondarySection, m_secondaryData, m_secondaryRoute}};
    CAirportManager airports;
    for (const Plan& plan : plans) {
        ScenarioSection section(reader, plan.name);
        int counters[McduManagerInterface::kNameCounterCount] = {};
        ReadPlan(section, plan.block, counters);
        // The route manager builds its origin and destination records from these indices and
        // elevations, as after a FROM/TO entry; the file keeps only the idents.
        plan.block.OriginAirportIndex = airports.FindAirportContaining(plan.block.ORIG);
        plan.block.DestinationAirportIndex = airports.FindAirportContaining(plan.block.DEST);
        // Shared by both lookups, so an elevation is copied only after its own lookup succeeded.
        // Otherwise the destination could take over the origin's elevation.
        AirportRecord airport{};
        if (airports.GetAirportByIdent(plan.block.ORIG, &airport))
            plan.block.OriginElevation = airport.elevation;
        if (airports.GetAirportByIdent(plan.block.DEST, &airport))
            plan.block.DestinationElevation = airport.elevation;
        // Both sides get the same counters. The secondary section is read last, so its numbers are
        // the ones that remain.
        for (int i = 0; i < McduManagerInterface::kNameCounterCount; ++i)
            for (McduManagerInterface* side : sides)
                side->SetNameCounter(i, counters[i]);
        // Must follow the index and elevation assignments above, which the route manager uses for
        // its origin and destination records.
        plan.route.RestoreScenarioWayPoints(reader, plan.name);
        // The secondary plan's weights start from the active plan's ZFW entry.
        RestoreWeights(&plan.block == &m_activeData ? m_activePerformance : m_secondaryPerformance,
                       m_activeData.ZFW.value, plan.block.FUEL_NOW);
    }
    for (McduManagerInterface* side : sides) {
        // Both calls are made on each side, and the second decides the page left showing, the
        // flight plan page.
        side->SetCurrentPageId(kSecFlightPlanPage);
        side->SetCurrentPageId(kFlightPlanPage);
    }
    return true;
}
