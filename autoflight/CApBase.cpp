/*
 * Supplies the state and checks shared by the objects of an autopilot channel. SetUp ties an
 * object to its data block, record and side, and the speed and minimums checks read through those
 * pointers, returning a neutral answer while they are null. The message area and the table of
 * registered revisions belong to the process, so objects of both channels share them.
 */
#include "autoflight/CApBase.h"

#include "autoflight/APDataBlock.h"
#include "autoflight/ModelMessageArea.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstdarg>
#include <cstdint>

namespace {

// The process-wide autopilot message area (null until the main dialog hands it over).
char* g_messageArea = nullptr;

// Revision texts registered so far, by hash: every class registers its strings once however many
// objects it has.
constexpr int kMaxRegistered = 128;
std::uint64_t g_registered[kMaxRegistered] = {};
int g_registeredCount = 0;

std::uint64_t HashText(const char* text)
{
    // Each byte is mixed in by xor and multiplication, with unsigned overflow wrapping as defined.
    // The cast keeps bytes above 127 from being sign-extended.
    std::uint64_t h = 1469598103934665603ull;
    for (const char* p = text; *p != '\0'; ++p) {
        h ^= static_cast<unsigned char>(*p);
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

CApBase::CApBase()
{
    BoundedCopy(sourceRevision, "Not Set Up", kRevisionSize);
    BoundedCopy(headerRevision, "Not Set Up", kRevisionSize);
    // This clears the area for every object, so SetMessageSink has to come after the last default
    // construction. The other constructor leaves the area alone.
    g_messageArea = nullptr;
}

CApBase::CApBase(const char* source, const char* header)
{
    BoundedCopy(sourceRevision, source != nullptr ? source : "", kRevisionSize);
    BoundedCopy(headerRevision, header != nullptr ? header : "", kRevisionSize);
}

CApBase::~CApBase() = default;

void CApBase::RegisterRevisionOnce(const char* revision)
{
    if (revision == nullptr) {
        return;
    }
    // Only the hash is kept and compared, so equal texts held in different objects count as one.
    const std::uint64_t h = HashText(revision);
    for (int i = 0; i < g_registeredCount; ++i) {
        if (g_registered[i] == h) {
            return;
        }
    }
    // The bound protects the table; a text that no longer fits is still passed to AddRevision.
    if (g_registeredCount < kMaxRegistered) {
        g_registered[g_registeredCount++] = h;
    }
    AddRevision(revision);
}

void CApBase::RegisterVersion()
{
    RegisterRevisionOnce(sourceRevision);
    RegisterRevisionOnce(headerRevision);
}

bool CApBase::SetUp(APDataBlock* block, GenericSimSharedMemory* record, int s)
{
    dataBlock = block;
    isSetUp = true;
    sharedRecord = record;
    SetSide(s);
    return true;
}

bool CApBase::SetUp(APDataBlock* block, int s)
{
    dataBlock = block;
    isSetUp = true;
    SetSide(s);
    return true;
}

void CApBase::SetSide(int s)
{
    // Any input ends as 0 or 1 (-1 gives 0, 5 gives 1), because both sides serve as indexes into
    // two-element record arrays.
    side = s < 0 ? 0 : (s > 1 ? 1 : s);
    otherSide = side == 0 ? 1 : 0;
}

void CApBase::SetPresetTarget(double value)
{
    presetTarget = value;
    isPreset = true;
}

bool CApBase::IsSpeedOutOfRange() const
{
    if (dataBlock == nullptr) {
        return false;
    }
    const APDataBlock& b = *dataBlock;
    if (!b.calibratedAirspeedValid || !b.speedTrendValid) {
        return false;
    }
    // The trend is a change per second: 120 with a trend of 1 predicts 130, out of range for a
    // maximum of 128 although the present speed is not.
    const double predicted = b.calibratedAirspeed + 10.0 * b.speedTrend;
    return predicted < b.minSpeed || predicted > b.maxSpeed;
}

// Returns a negative excess outside the limits and a fixed 10.0 inside them, not the real
// distance. With limits of 120 and 180, a speed of 118 gives -2 and 150 gives 10.
double CApBase::SpeedMargin() const
{
    if (dataBlock == nullptr) {
        return 10.0;
    }
    const APDataBlock& b = *dataBlock;
    const double low = b.calibratedAirspeed - b.minSpeed;
    if (low < 0.0) {
        return low;
    }
    const double high = b.maxSpeed - b.calibratedAirspeed;
    if (high < 0.0) {
        return high;
    }
    return 10.0;
}

bool CApBase::IsBelowMinimums() const
{
    if (dataBlock == nullptr || sharedRecord == nullptr) {
        return false;
    }
    const APDataBlock& b = *dataBlock;
    const double mda = sharedRecord->mcduFms.mdaEntry;
    const double dh = sharedRecord->mcduFms.dhEntry;
    if (mda < 1.0 && dh < 1.0) {
        return b.radioAltitudeValid && b.radioAltitude < kNoMinimumsHeight;
    }
    if (mda > -1.0) {
        // The margin makes the test pass 50 ft early: an MDA of 200 m counts as reached below
        // 215.24 m.
        return b.baroAltitude < mda + kMinimumsMargin;
    }
    if (dh > -1.0) {
        return b.radioAltitudeValid && b.radioAltitude < dh + kMinimumsMargin;
    }
    return false;
}

void CApBase::GetPitchModeName(int code, char* buffer, int length)
{
    // Stays in place for any code without a case below, so the buffer always receives a name.
    const char* name = "UNKNOWN";
    switch (code) {
    case 0:
        name = "NO PITCH MODE";
        break;
    case 1:
        name = "VERTICAL SPEED";
        break;
    case 3:
        name = "ALT HOLD";
        break;
    case 4:
        name = "ALT ACQUIRE";
        break;
    case 5:
        name = "FLT_LVL_CHG";
        break;
    case 7:
        name = "GLIDE SLOPE";
        break;
    case 8:
        name = "FLARE";
        break;
    case 9:
        name = "TAKE OFF";
        break;
    case 10:
        name = "GO ARROUND";
        break;
    case 11:
        name = "ALT HOLD PB";
        break;
    case 12:
        name = "VNAV";
        break;
    case 13:
        name = "APP FINAL";
        break;
    default:
        break;
    }
    BoundedFormat(buffer, length, "%s", name);
}

void CApBase::SetMessageSink(char* area)
{
    g_messageArea = area;
}

char* CApBase::GetMessageSink()
{
    return g_messageArea;
}

void CApBase::PostMessage(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    modelmessage::Post(g_messageArea, format, arguments);
    va_end(arguments);
}
