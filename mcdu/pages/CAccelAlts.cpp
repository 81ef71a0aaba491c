/*
 * Edits and draws three altitudes that live in the shared FMC data, held there in metres and shown
 * in feet. Initialise points m_alts at the take-off or go-around set; without FMC data it stays
 * null and the other methods do nothing. Update works out the limits first, then takes at most one
 * entry, then forces all three values back into range. The draw methods read the stored values and
 * change nothing.
 */
#include "mcdu/pages/CAccelAlts.h"

#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cmath>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 AccelAlts.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 AccelAlts.h $Revision: 1.1 $";

using namespace McduColours;
constexpr int kRow = 4;                        // line 5
constexpr double kDefault = 1500.0 * Units::kFootLegacy;    // m
constexpr double kLowerMargin = 400.0 * Units::kFootLegacy; // m above the elevation
constexpr double kUpperMargin = 31000.0 * Units::kFootLegacy;
constexpr int kTextSize = 25;

} // namespace

CAccelAlts::CAccelAlts(int mode) : CMcduBasePage(kSourceRevision, kHeaderRevision), m_mode(mode) {}

bool CAccelAlts::Initialise(FmcSharedData* fmcData, bool sec, GenericSimSharedMemory* record, int side)
{
    // Kept even if the base fails to initialise; DrawEngOutAcc uses it to blank its field on the
    // secondary plan.
    m_ownerSec = sec;
    if (!CMcduBasePage::Initialise(record, side, fmcData))
        return false;
    // m_alts points into the shared data and owns nothing, so an entry made here is visible to
    // other users of that data at once.
    m_alts = fmcData == nullptr    ? nullptr
             : m_mode == kGoAround ? &fmcData->GoAroundAccelAlts
                                   : &fmcData->TakeOffAccelAlts;
    return true;
}

void CAccelAlts::ResetPage()
{
    if (m_alts == nullptr)
        return;
    // These are plain defaults without regard to the airport elevation; the next Update raises
    // them if they lie below the lower limit.
    m_alts->ThrRed = m_alts->AccAlt = m_alts->EoAcc = kDefault;
    m_alts->ThrRedEntered = m_alts->AccAltEntered = m_alts->EngineOutEntered = false;
}

double CAccelAlts::Clamp(double low, double x, double high) const
{
    // The upper bound is tested first, so a value equal to it or above returns it whatever the
    // lower bound is.
    if (x >= high)
        return high;
    if (x >= low)
        return x;
    return low;
}

void CAccelAlts::ComputeLimits()
{
    // Until FROM/TO is accepted the elevation counts as zero. With an origin at 600 ft the
    // take-off limits become 1000 ft and 31600 ft, both kept in metres.
    m_elevation = 0.0;
    if (m_fmcData->FromToAccepted)
        m_elevation = m_mode == kGoAround ? m_fmcData->DestinationElevation : m_fmcData->OriginElevation;
    m_lower = m_elevation + kLowerMargin;
    m_upper = m_elevation + kUpperMargin;
}

void CAccelAlts::EnterAcceleration(const char* text)
{
    double altitude = 0.0;
    if (!GetAltitude(text, altitude))
        return;
    altitude = Clamp(m_lower, altitude, m_upper);
    // The second clamp keeps acceleration at or above thrust reduction: with THR RED at 2000 ft,
    // an entry of 1800 ft is stored as 2000 ft.
    m_alts->AccAlt = Clamp(m_alts->ThrRed, altitude, m_upper);
    m_alts->AccAltEntered = true;
}

void CAccelAlts::EnterThrRedAcc(const char* text)
{
    // CLR restores both altitudes of this field and their not-entered state; the engine-out
    // altitude is left alone.
    if (McduTextFunctions::IsClr(text)) {
        m_alts->ThrRed = m_alts->AccAlt = kDefault;
        m_alts->ThrRedEntered = m_alts->AccAltEntered = false;
        return;
    }
    char local[kTextSize];
    BoundedCopy(local, text, sizeof local);
    char* slash = std::strchr(local, '/');
    // A leading slash, as in "/2500", enters the acceleration altitude and leaves thrust reduction
    // as it was.
    if (slash == local) {
        EnterAcceleration(local + 1);
        return;
    }
    // Cuts the local copy in two: "1500/2500" becomes "1500" here, with "2500" still reachable
    // through slash + 1.
    if (slash != nullptr)
        *slash = '\0';
    double altitude = 0.0;
    if (GetAltitude(local, altitude)) {
        m_alts->ThrRed = Clamp(m_lower, altitude, m_upper);
        m_alts->ThrRedEntered = true;
        // A single value above the present acceleration altitude drags it along: "3000" with ACC
        // at 2500 ft sets both to 3000 ft and marks both as entered.
        if (slash == nullptr && m_alts->AccAlt < m_alts->ThrRed) {
            m_alts->AccAlt = m_alts->ThrRed;
            m_alts->AccAltEntered = true;
        }
    }
    // Runs after thrust reduction is stored, because EnterAcceleration clamps against that new
    // value.
    if (slash != nullptr)
        EnterAcceleration(slash + 1);
}

void CAccelAlts::EnterEngineOut(const char* text)
{
    // Unlike 5L, this field ignores CLR and keeps its value.
    if (McduTextFunctions::IsClr(text))
        return;
    double altitude = 0.0;
    if (!GetAltitude(text, altitude))
        return;
    altitude = Clamp(m_lower, altitude, m_upper);
    m_alts->EoAcc = Clamp(m_alts->ThrRed, altitude, m_upper);
    m_alts->EngineOutEntered = true;
}

void CAccelAlts::ApplyLimits()
{
    AccelAltitudes& a = *m_alts;
    // At take-off the selected FCU altitude caps thrust reduction. It is held in hundreds of feet,
    // so 50 means 5000 ft.
    if (m_mode == kTakeOff && m_record != nullptr) {
        const double fcu = m_record->autoflight.fcuAltitude * 100.0 * Units::kFootLegacy;
        if (a.ThrRed > fcu)
            a.ThrRed = a.AccAlt = fcu;
    }
    // The floor comes after the FCU cap and so wins over it: with a lower limit of 1000 ft and the
    // FCU at 800 ft, both altitudes end at 1000 ft.
    if (a.ThrRed < m_lower)
        a.ThrRed = m_lower;
    if (a.AccAlt < a.ThrRed)
        a.AccAlt = a.ThrRed;
    if (a.AccAlt < m_lower)
        a.AccAlt = m_lower;
    if (a.EoAcc < m_lower)
        a.EoAcc = m_lower;
    // Capping all three at the same value cannot put acceleration below thrust reduction again.
    for (double* value : {&a.ThrRed, &a.AccAlt, &a.EoAcc}) {
        if (*value > m_upper)
            *value = m_upper;
    }
}

void CAccelAlts::Update(bool key5L, bool key5R, const char* scratchpad)
{
    if (m_fmcData == nullptr || m_alts == nullptr)
        return;
    // The entry methods clamp against m_lower and m_upper, so these must be current before a key
    // is handled.
    ComputeLimits();
    const char* text = scratchpad != nullptr ? scratchpad : "";
    if (text[0] != '\0') {
        if (key5L)
            EnterThrRedAcc(text);
        else if (key5R)
            EnterEngineOut(text);
    }
    // Runs without a key press too, so stored values follow a change of airport or FCU altitude.
    ApplyLimits();
}

int CAccelAlts::RoundedFeet(double metres)
{
    return McduTextFunctions::RoundToMultiple(metres / Units::kFootLegacy, 10.0);
}

void CAccelAlts::DrawThrRedAcc()
{
    if (m_alts == nullptr)
        return;
    char text[kTextSize];
    const int thrRed = RoundedFeet(m_alts->ThrRed);
    // The width is also the column where the slash starts: 1500 takes four columns, so "/2500"
    // begins at column 4 and the two parts read as one.
    int width = 3;
    if (thrRed > 1) {
        BoundedFormat(text, sizeof text, "%d", thrRed);
        width = thrRed < 1000 ? 3 : thrRed < 10000 ? 4 : 5;
    } else {
        BoundedCopy(text, "---", sizeof text);
    }
    char field[kTextSize];
    BoundedFormat(field, sizeof field, "%*s", width, text);
    SendText(McduText(field, kCyan, m_alts->ThrRedEntered, kRow, 0));

    const int acc = RoundedFeet(m_alts->AccAlt);
    if (acc > 1)
        BoundedFormat(text, sizeof text, "/%d", acc);
    else
        BoundedCopy(text, "----", sizeof text);
    // Padding to six characters wipes the tail of a longer number drawn before, as when "/10000"
    // gives way to "/9000".
    BoundedFormat(field, sizeof field, "%-6s", text);
    SendText(McduText(field, kCyan, m_alts->AccAltEntered, kRow, width));
}

void CAccelAlts::DrawEngOutAcc()
{
    if (m_alts == nullptr)
        return;
    if (m_ownerSec) {
        // Eleven blanks from column 13 reach the end of the 24-column line and clear this field.
        SendText(McduText("           ", kCyan, false, kRow, 13, true));
        SendText(McduText("           ", kAmber, false, kRow, 13));
        return;
    }
    const int feet = RoundedFeet(m_alts->EoAcc);
    char text[kTextSize];
    if (feet > 0)
        BoundedFormat(text, sizeof text, "%d", feet);
    else
        BoundedCopy(text, "---", sizeof text);
    const int length = static_cast<int>(std::strlen(text));
    // Right-aligned by its length: "1500" starts at column 20 and ends at column 23.
    SendText(McduText(text, kCyan, m_alts->EngineOutEntered, kRow, 24 - length));
}
