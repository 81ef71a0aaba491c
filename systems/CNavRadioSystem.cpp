/*
 * Turns aircraft position, bus power and tuning requests into needle, course and ILS outputs in
 * the shared record. Each Update first feeds the receivers, then picks the needle sources from the
 * EFIS switches, then copies receiver results out. The two ILS sides share one output area and a
 * set of member values, so the order of the writes decides which side is seen. Runway altitude and
 * distance are gathered in members during routing and written to the record afterwards.
 */
#include "systems/CNavRadioSystem.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Kept with the class; nothing registers them.
[[maybe_unused]] constexpr char kNavRadioSystemRevision[] =
    "%Z% KW-P-0001-02-7051 NavRadioSystem.cpp $Revision: 1.5 $";
[[maybe_unused]] constexpr char kNavRadioSystemHeaderRevision[] =
    "%Z% KW-P-0001-02-70XX:02:02 NavRadioSystem.h $Revision: 1.3 $";

constexpr int kLastSubPage = 4;
// Allows for rounding between the entered and the stored frequency, which an exact comparison of
// floating-point values would not.
constexpr double kFrequencyMatch = 0.001; // MHz

// Hundredths of a nautical mile, cut to whole units and held to the 16-bit field.
std::int16_t HundredthsOfNm(double metres)
{
    // A distance of 18520 m is about 10 NM and gives about 1000. The field tops out at 327.67 NM.
    // Clamping must come before the cast, because converting an out-of-range floating value to an
    // integer is undefined; NaN and infinity become 0.
    const double h = metres * 100.0 * Units::kNmPerMetreLegacy;
    return static_cast<std::int16_t>(std::isfinite(h) ? std::clamp(std::trunc(h), -32768.0, 32767.0) : 0.0);
}

std::uint16_t UnsignedHundredthsOfNm(double metres)
{
    // The unsigned field reaches 655.35 NM, and negative distances are held at 0.
    const double h = metres * 100.0 * Units::kNmPerMetreLegacy;
    return static_cast<std::uint16_t>(std::isfinite(h) ? std::clamp(std::trunc(h), 0.0, 65535.0) : 0.0);
}

// Exactly one switch must be set to select a receiver; both or neither gives kSourceOff.
int SourceCode(std::uint8_t adf, std::uint8_t vor)
{
    if (adf && !vor)
        return CNavRadioSystem::kSourceAdf;
    if (vor && !adf)
        return CNavRadioSystem::kSourceVor;
    return CNavRadioSystem::kSourceOff;
}

template <std::size_t N> void CopyIdent(char (&out)[N], const char* ident)
{
    // Clearing the whole field first removes the tail of a longer earlier ident, and the limit of
    // N - 1 keeps the last byte as a terminator.
    std::memset(out, 0, N);
    CopyTextN(out, ident, static_cast<int>(N) - 1);
}

} // namespace

CNavRadioSystem::CNavRadioSystem(GenericSimSharedMemory* record)
    : m_message(record, kMessageSlot), m_record(record)
{
    m_ilsLeft.SetIls();
    m_ilsRight.SetIls();
    m_message.SetIdentity("CNavRadioSystem", "$Revision: 1.4 $", "Multiple A/C Fit");
    m_a320Layout = false;
    // The EFIS pointers stay null without a record. SetNeedleSources reads them unchecked and
    // relies on Update having returned early in that case.
    if (record) {
        m_efisLeft = &record->panels.efisControls[0];
        m_efisRight = &record->panels.efisControls[1];
    }
    m_load1.SetUp(record, kLoad1);
    m_load2.SetUp(record, kLoad2);
    DataDisplaySetUp setUp;
    setUp.PageId = kPageId;
    setUp.LastSubPage = kLastSubPage;
    BoundedCopy(setUp.Title, "NAV RADIO", static_cast<int>(sizeof setUp.Title));
    setUp.SharedRecord = record;
    m_page.Initialise(setUp);
}

void CNavRadioSystem::Update(double dt)
{
    if (!m_record)
        return;
    // Done before the frozen check, so the pages keep working while the simulation is frozen. They
    // show the outputs of the previous step.
    WriteDebugPages();
    // Clears once, on the first Update with a record, even if that step is frozen; later steps
    // overwrite single fields and leave the others as they are.
    if (!m_outputsCleared) {
        ClearOutputs();
        m_outputsCleared = true;
    }
    if (m_record->requests.frozen)
        return;
    const auto& buses = m_record->aircraftState.electricalBuses;
    // The receivers of one side share a bus, so losing it takes out VOR, ADF and ILS together on
    // that side.
    m_vorLeftPowered = m_ilsLeftPowered = m_adfLeftPowered = buses[kLeftBus].powered != 0;
    m_vorRightPowered = m_ilsRightPowered = m_adfRightPowered = buses[kRightBus].powered != 0;
    for (int side = 0; side < 2; ++side) {
        FeedVor(side, dt);
        FeedAdf(side, dt);
        FeedIls(side, dt);
    }
    // Both displays need their source codes before RouteNeedle reads them back from the record.
    SetNeedleSources(0);
    SetNeedleSources(1);
    RouteNeedle(0, 0);
    RouteNeedle(0, 1);
    RouteNeedle(1, 0);
    RouteNeedle(1, 1);
    AutoflightInterfaceArea& out = m_record->autoflight;
    out.radioManualFlagCopy[0] = out.radioManagement[0].radioManualFlag;
    out.radioManualFlagCopy[1] = out.radioManagement[1].radioManualFlag;
    // Must follow the RouteNeedle calls, since WriteIls fills the two values during routing.
    WriteIlsFloats();
    out.adfPowered1 = m_adfLeftPowered;
    out.vorPowered1 = m_vorLeftPowered;
    out.ilsSelected1 = m_ilsLeftPowered;
    out.adfPowered2 = m_adfRightPowered;
    out.vorPowered2 = m_vorRightPowered;
    out.ilsSelected2 = m_ilsRightPowered;
}

void CNavRadioSystem::ClearOutputs()
{
    // Zeroes one continuous byte range from adfPowered1 to the end of runwayDistance. This depends
    // on the declaration order in the record: a member moved into the range is cleared too, and
    // one moved out is not.
    auto* first = reinterpret_cast<std::uint8_t*>(&m_record->autoflight.adfPowered1);
    auto* end = reinterpret_cast<std::uint8_t*>(&m_record->autoflight.runwayDistance) +
                sizeof m_record->autoflight.runwayDistance;
    std::memset(first, 0, static_cast<std::size_t>(end - first));
}

void CNavRadioSystem::Feed(NavRadio& receiver, double dt, bool powered, int index)
{
    NavRadioInput in;
    in.timeStep = dt;
    in.altitude = m_record->aircraftState.positionAltitude;
    in.latitude = m_record->aircraftState.latitudeDegrees;
    in.longitude = m_record->aircraftState.longitudeDegrees;
    in.powered = powered;
    in.index = index;
    receiver.SetInputs(in);
}

void CNavRadioSystem::FeedVor(int side, double dt)
{
    Feed(VorOf(side), dt, side == 0 ? m_vorLeftPowered : m_vorRightPowered,
         m_record->autoflight.radioManagement[side].vorNavaidIndex);
}

void CNavRadioSystem::FeedAdf(int side, double dt)
{
    Feed(AdfOf(side), dt, side == 0 ? m_adfLeftPowered : m_adfRightPowered,
         m_record->autoflight.radioManagement[side].adfNavaidIndex);
}

void CNavRadioSystem::FeedIls(int side, double dt)
{
    const RadioManagementBlock& rm = m_record->autoflight.radioManagement[side];
    // With ilsAutoTune set, the entered frequency is searched for near the aircraft at each step;
    // otherwise the given runway index is used directly. A failed search passes -1 to the
    // receiver.
    const int index = rm.ilsAutoTune ? AutoTuneIls(rm.ilsFrequency, side) : rm.ilsRunwayIndex;
    Feed(IlsOf(side), dt, IlsPowered(side), index);
}

// Returns the first runway, in slot order and then in index order, whose ILS frequency matches, or
// -1. When two airports in range share a frequency, the earlier slot wins; the distances are not
// compared with each other.
int CNavRadioSystem::AutoTuneIls(double frequency, int side)
{
    const CRunwayManager& runways = IlsOf(side).GetRunwayDatabase();
    for (const NearestAirportSlot& slot : m_record->aircraftState.nearestAirports) {
        // Written as a negated comparison so that a NaN distance is skipped as well as one of
        // 40000 m or more.
        if (!(slot.distance < kAutoTuneRadius))
            continue;
        char ident[6] = {};
        CopyTextN(ident, m_airports.GetIdent(slot.airportIndex), 5);
        // An empty ident names no airport, so the runway search is not tried.
        if (!ident[0])
            continue;
        int indices[kMaxAirportRunways];
        const int n = runways.FindRunwaysOfAirport(ident, indices, kMaxAirportRunways);
        for (int i = 0; i < n; ++i)
            if (std::fabs(runways.GetIlsFrequency(indices[i]) - frequency) <= kFrequencyMatch)
                return indices[i];
    }
    return -1;
}

void CNavRadioSystem::SetNeedleSources(int nd)
{
    const EfisControlBlock* efis = nd == 0 ? m_efisLeft : m_efisRight;
    auto& source = m_record->autoflight.needleSource[nd];
    source[0] = SourceCode(efis->switch1Adf, efis->switch1Vor);
    source[1] = SourceCode(efis->switch2Adf, efis->switch2Vor);
}

void CNavRadioSystem::RouteNeedle(int nd, int needle)
{
    // Needle 1 shows the left receivers, needle 2 the right ones, on both displays.
    const int side = needle;
    switch (m_record->autoflight.needleSource[nd][needle]) {
    case kSourceAdf:
        WriteNeedle(nd, needle, AdfOf(side));
        break;
    case kSourceVor:
        WriteNeedle(nd, needle, VorOf(side));
        break;
    case kSourceIls:
        WriteIls(side);
        break;
    case kSourceOff:
        // Only the flag is cleared; frequency, ident, bearing and distance keep their last values,
        // so readers have to check valid first.
        m_record->autoflight.needles[nd][needle].valid = 0;
        break;
    default:
        break;
    }
    // The VOR course output is written whatever the needle source is, so it stays current even
    // with the needles off or on ADF.
    WriteVorCourse(nd);
    WriteIls(0);
    WriteIls(1);
    WriteIls(0);
    WriteIls(1);
}

void CNavRadioSystem::WriteNeedle(int nd, int needle, const NavRadio& receiver)
{
    NeedleRecord& r = m_record->autoflight.needles[nd][needle];
    // The remaining fields are filled even when the station is out of range; valid alone tells
    // whether they can be used.
    r.valid = receiver.IsInRange();
    r.frequency = static_cast<float>(receiver.GetFrequency());
    r.dmeDistance = HundredthsOfNm(receiver.GetDmeDistance());
    CopyIdent(r.ident, receiver.GetIdent());
    r.bearing = static_cast<float>(receiver.GetBearing());
    r.navaidIndex = receiver.GetDbIndex();
}

void CNavRadioSystem::WriteVorCourse(int side)
{
    NavRadio& vor = VorOf(side);
    VorCourseRecord& r = m_record->autoflight.vorCourseOutputs[side];
    const int course = m_record->mcduFms.vorCourse[side];
    r.selectedCourse = static_cast<std::int16_t>(course);
    r.deviation = static_cast<float>(vor.GetDeviation(course));
    r.inRange = vor.IsInRange();
    r.frequency = static_cast<float>(vor.GetFrequency());
    // Carries whole hundredths of a nautical mile in a float, so 12.345 NM is stored as 1234.
    r.dmeDistance = static_cast<float>(UnsignedHundredthsOfNm(vor.GetDmeDistance()));
    CopyIdent(r.ident, vor.GetIdent());
    // The flag says TO while the station lies within 90 degrees of the course. Wrapping handles
    // north: course 10 with bearing 350 gives -20, so TO, while bearing 190 gives a difference of
    // 180, so FROM. Exactly 90 also counts as FROM.
    r.toFlag = std::fabs(Wrap180(vor.GetBearing() - course)) < 90.0;
}

void CNavRadioSystem::LookUpIlsRunway(int side, const NavRadio& receiver)
{
    IlsRunwayData& data = m_ilsRunway[side];
    // Starts zeroed, so fields that the receiver does not fill read as 0 and not as leftover
    // memory.
    RunwayRecord runway{};
    receiver.GetRunwayRecord(&runway);
    const int airport = m_airports.FindAirportContaining(runway.airport);
    data.magVar = m_airports.GetMagneticVariation(airport);
    data.latitude = runway.thresholdLatitude;
    data.longitude = runway.thresholdLongitude;
    data.elevation = runway.thresholdElevation;
    data.course = runway.heading;
}

void CNavRadioSystem::WriteIls(int side)
{
    // An unpowered side returns before touching the shared outputs, which leaves the other side's
    // values in place. With both powered, side 1 is written last in RouteNeedle and its values
    // stand.
    if (!IlsPowered(side))
        return;
    NavRadio& ils = IlsOf(side);
    AutoflightInterfaceArea& out = m_record->autoflight;
    const double frequency = ils.GetFrequency();
    const bool tuned = frequency > 1.0;
    m_ilsIndex = ils.GetDbIndex();
    // Valid needs a database index of at least 1, a frequency above 1.0 and reception. m_ilsData
    // leaves reception out, so it is also true for a tuned station out of range.
    const bool valid = m_ilsIndex >= 1 && tuned && ils.IsInRange();
    m_ilsData = m_ilsIndex >= 1 && tuned;

    RunwayRecord runway{};
    ils.GetRunwayRecord(&runway);
    out.ilsReceiving = valid;
    out.ilsFrequency = static_cast<float>(frequency);
    // The same distance goes out twice: here in hundredths of a nautical mile, below in metres.
    out.ilsDistance = UnsignedHundredthsOfNm(ils.GetDmeDistance());
    out.ilsDmeMetres = static_cast<float>(ils.GetDmeDistance());
    CopyIdent(out.ilsIdent, ils.GetIdent());
    out.ilsRunwayIndex = m_ilsIndex;
    out.ilsLocaliserDeviation = static_cast<float>(ils.GetDeviation(runway.heading));
    out.ilsGlideDeviation = static_cast<float>(ils.GetGlideslopeDeviation());

    // The airport search runs only when this side's runway changes; the stored values then
    // follow whichever side wrote last, as one shared look-up would.
    IlsRunwayData& data = m_ilsRunway[side];
    // The new index has to be stored before the change test, which then decides whether the search
    // is repeated.
    data.index.SetInt(m_ilsIndex);
    if (data.index.ChangedAndRemember())
        LookUpIlsRunway(side, ils);
    // Copied at each call, not just after a look-up, because the other side may have overwritten
    // these shared members since.
    m_airportMagVar = data.magVar;
    m_runwayLatitude = data.latitude;
    m_runwayLongitude = data.longitude;
    m_runwayElevation = data.elevation;
    m_runwayCourse = data.course;

    const std::int32_t course = m_record->mcduFms.ilsCourse;
    out.ilsCourseFloat = static_cast<float>(course);
    out.ilsCourse = static_cast<std::uint16_t>(course);
    out.ilsValidCopy[0] = valid;
    out.ilsValidCopy[1] = valid;
    if (valid) {
        m_outputElevation = m_runwayElevation;
        m_outputDme = ils.GetDmeDistance() * 100.0;
    } else {
        // Without a valid ILS both values return to those the members start with, so an old runway
        // elevation does not linger.
        m_outputElevation = -1.0;
        m_outputDme = 100000.0;
    }
    m_fmsIlsCourse = course;
    m_dbRunwayCourse = m_runwayCourse;
}

// Written once per step from whatever the last powered WriteIls left, so the record does not
// switch between sides within a step.
void CNavRadioSystem::WriteIlsFloats()
{
    m_record->autoflight.runwayAltitude = static_cast<float>(m_outputElevation);
    m_record->autoflight.runwayDistance = static_cast<float>(m_outputDme);
}

void CNavRadioSystem::WriteDebugPages()
{
    const int subPage = m_page.WriteHeader();
    const AutoflightInterfaceArea& out = m_record->autoflight;
    switch (subPage) {
    case 0:
        m_page.WriteInt(2, "L ILS PWRD ... %c", DataDisplay::BoolChar(m_ilsLeftPowered));
        m_page.WriteInt(3, "L VOR PWRD ... %c", DataDisplay::BoolChar(m_vorLeftPowered));
        m_page.WriteInt(4, "L ADF PWRD ... %c", DataDisplay::BoolChar(m_adfLeftPowered));
        m_page.WriteInt(6, "R ILS PWRD ... %c", DataDisplay::BoolChar(m_ilsRightPowered));
        m_page.WriteInt(7, "R VOR PWRD ... %c", DataDisplay::BoolChar(m_vorRightPowered));
        m_page.WriteInt(8, "R ADF PWRD ... %c", DataDisplay::BoolChar(m_adfRightPowered));
        break;
    case 1:
    case 2:
        // Sub-pages 1 and 2 map to sides 0 and 1.
        WriteIlsPage(subPage - 1);
        break;
    case 3: {
        m_page.WriteText(0, "  ILS DATA  ");
        // The buffer is one byte longer than the field and zeroed, so the text ends properly even
        // if the ident fills the field completely.
        char ident[sizeof out.ilsIdent + 1] = {};
        std::memcpy(ident, out.ilsIdent, sizeof out.ilsIdent);
        m_page.WriteString(1, "ILS IDENT ... %s", ident);
        m_page.WriteDouble(2, "G/S DEV ... %6.2f", out.ilsGlideDeviation);
        m_page.WriteDouble(3, "LOC DEV ... %6.2f", out.ilsLocaliserDeviation);
        m_page.WriteDouble(5, "DB RNWY HDG ... %6.2f", m_dbRunwayCourse);
        m_page.WriteDouble(6, "MAG RNWY HDG ... %6.2f", m_fmsIlsCourse);
        // The starting value -999.9 falls below this bound and is shown as None.
        if (m_airportMagVar < -99.0)
            m_page.WriteText(8, "APT MAG VAR ... None");
        else
            m_page.WriteDouble(8, "APT MAG VAR ... %6.2f", m_airportMagVar);
        m_page.WriteDouble(9, "PPOS MAG VAR ... %6.2f", m_record->aircraftState.magneticVariation);
        m_page.WriteDouble(11, "G/S ALT ... %6.2f", m_record->aircraftState.groundElevation);
        break;
    }
    default:
        break;
    }
}

void CNavRadioSystem::WriteIlsPage(int side)
{
    const AutoflightInterfaceArea& out = m_record->autoflight;
    const RadioManagementBlock& rm = out.radioManagement[side];
    m_page.WriteText(2, side == 0 ? "ILS RCVR  LEFT" : "ILS RCVR  RIGHT");
    m_page.WriteInt(3, "MANUAL ENTRY ... %c", DataDisplay::BoolChar(rm.ilsAutoTune != 0));
    m_page.WriteDouble(4, "FREQ ENTERED ... %.2f", rm.ilsFrequency);
    // Repeats the search for display whether or not ilsAutoTune is set, so its result can be
    // compared with the runway index on the next line.
    m_page.WriteInt(5, "DB INDEX IN RNG... %d", AutoTuneIls(rm.ilsFrequency, side));
    m_page.WriteInt(6, "DB INDEX ... %d", rm.ilsRunwayIndex);
    // From here on the values come from the shared outputs, so the left and right pages show the
    // same figures.
    m_page.WriteInt(7, "VALID ... %c", DataDisplay::BoolChar(out.ilsReceiving != 0));
    m_page.WriteInt(8, "DISTANCE ... %d", out.ilsDistance);
    m_page.WriteInt(9, "STN INDEX ... %d", out.ilsRunwayIndex);
    m_page.WriteDouble(11, "LOC DEV ... %f", out.ilsLocaliserDeviation);
    m_page.WriteDouble(12, "G/S DEV ... %f", out.ilsGlideDeviation);
    m_page.WriteDouble(13, "DME ... %f", out.ilsDmeMetres);
    // The first index is the display and the second the needle: needles[1][0] is needle 1 on the
    // right display.
    m_page.WriteInt(14, "NAV 1 to ND L ... %c", DataDisplay::BoolChar(out.needles[0][0].valid != 0));
    m_page.WriteInt(15, "NAV 1 to ND R ... %c", DataDisplay::BoolChar(out.needles[1][0].valid != 0));
    m_page.WriteInt(16, "%c", DataDisplay::BoolChar(out.needles[0][1].valid != 0));
    m_page.WriteInt(17, "NAV 2 to ND R ... %c", DataDisplay::BoolChar(out.needles[1][1].valid != 0));
}
