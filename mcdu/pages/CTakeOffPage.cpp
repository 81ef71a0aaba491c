/*
 * Draws the take-off performance page and takes its entries, until the climb phase makes Update
 * return the climb page instead. Entries arrive by two routes: flaps, trim and transition altitude
 * are read in Update before the drawing, while the speeds, the FLEX temperature and the links go
 * through key tables after it. The acceleration altitudes are left to an owned CAccelAlts, which
 * must be bound to the same FMC data before use. InitialisePage has to fill the tables before
 * Update can work with them.
 */
#include "mcdu/pages/CTakeOffPage.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"

#include "core/FmsPhases.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 TakeOffPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 TakeOffPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;
using namespace FmsPhases;

constexpr char kDegreesCelsiusGlyph = 38;
constexpr int kScratchpadLimit = 15;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "V1    FLP RETR       RWY", "       F=               ", //
    "VR    SLT RETR  TO SHIFT", "       S=               ", //
    "V2    CLEAN    FLAPS/THS", "       O=               ", //
    "TRANS ALT   FLEX TO TEMP", "                        ", //
    "THR RED/ACC  ENG OUT ACC", "                        ", //
    "UPLINK              NEXT", "<TO DATA          PHASE>",
};

} // namespace

CTakeOffPage::CTakeOffPage()
    : CMcduBasePage(kSourceRevision, kHeaderRevision), m_accelAlts(new CAccelAlts(CAccelAlts::kTakeOff))
{
    // One row per line, left field then right. Flaps/THS (3R), transition altitude (4L) and THR
    // RED/ACC (5L) have no type because Update handles those keys itself. The copy below needs
    // m_fieldTypes to have this same shape.
    static constexpr int kTypes[kRows][2] = {
        {kFieldSpeed, kFieldNone},       {kFieldSpeed, kFieldNone},    {kFieldSpeed, kFieldNone},
        {kFieldNone, kFieldTemperature}, {kFieldNone, kFieldUnsigned}, {kFieldLink, kFieldLink},
    };
    std::memcpy(m_fieldTypes, kTypes, sizeof m_fieldTypes);
}

CTakeOffPage::~CTakeOffPage()
{
    delete m_accelAlts;
}

void CTakeOffPage::ResetPage()
{
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    // The helper must be bound to the plan's data before its own reset, which has nothing to work
    // on otherwise.
    m_accelAlts->Initialise(m_fmcData, IsSecondary(), m_record, m_side);
    m_accelAlts->ResetPage();
    m_flapEntered = m_trimEntered = false;
    d.FlexTemperature.entered = false;
    BoundedCopy(m_flapText, "[ ]/", sizeof m_flapText);
    BoundedCopy(m_trimText, "[ ]", sizeof m_trimText);
    BoundedCopy(d.TakeOffFlapsText, m_flapText, sizeof d.TakeOffFlapsText);
    BoundedCopy(d.TakeOffThsText, m_trimText, sizeof d.TakeOffThsText);
}

void CTakeOffPage::InitialisePage()
{
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    // The tables hold addresses inside *m_fmcData, so they fit only the data bound when this runs,
    // and must be filled again if another plan's data is bound.
    ClearLskTables(m_entries, m_links);
    m_entries[k1L] = &d.V1;
    m_entries[k2L] = &d.Vr;
    m_entries[k3L] = &d.V2;
    m_entries[k4R] = &d.FlexTemperature;
    m_entries[k5R] = &d.EngOutAccEntry;
    m_links[k6R] = IsSecondary() ? kSecClimbPageId : kClimbPageId;
    m_initialised = true;
}

int CTakeOffPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    FmcSharedData& d = *m_fmcData;
    const char* typed = StartUpdate(scratchpad);
    if (d.FmsPhase == kClimbPhase)
        return IsSecondary() ? kSecClimbPageId : kClimbPageId;

    // Binds on first use when the manager's reset has not run yet.
    if (!m_accelAlts->IsInitialised())
        m_accelAlts->Initialise(m_fmcData, IsSecondary(), m_record, m_side);
    m_accelAlts->Update(key == k5L, key == k5R, typed);
    // A press of the V2 key asks for new performance figures. The request goes out before
    // ProcessPressedLsk handles the key at the end of this step.
    if (key == k3L && m_performance != nullptr)
        m_performance->RequestUpdate();
    if (key == k3R)
        EnterFlapsThs(typed);
    if (key == k4L && typed[0] != '\0') {
        double altitude = 0.0;
        // A text that is no altitude leaves the earlier value and its entered flag as they were.
        if (GetAltitude(typed, altitude)) {
            d.TransitionAltitude = altitude;
            d.TransitionAltitudeEntered = true;
        }
    }

    SendTitle(McduText(IsSecondary() ? "SEC TAKE OFF" : "TAKE OFF",
                       d.FmsPhase == kTakeOffPhase ? kGreen : kWhite, true, 0, 0));
    SendLines(kLabels, kWhite);
    UpdatePage();
    SetScratchpad(typed);

    // Comes after the drawing, so a speed or temperature stored here is seen at the next step,
    // unlike flaps and transition altitude, which show at once.
    return ProcessPressedLsk(key, m_entries, m_links, pageId, m_keyReleased);
}

void CTakeOffPage::EnterFlapsThs(const char* text)
{
    FmcSharedData& d = *m_fmcData;
    char local[kScratchpadLimit + 1];
    BoundedCopy(local, text, sizeof local);
    if (local[0] == '\0')
        return;
    // Three forms are taken: "/UP1" sets only the trim, "2/UP1" both and "2" only the flaps. The
    // leading slash is tested first, because "/UP1" also has a single slash and would otherwise be
    // read as flaps and trim.
    if (McduTextFunctions::StartsWithSlash(local)) {
        m_trimEntered = McduTextFunctions::GetSlashFieldText(local, m_trimText, sizeof m_trimText, 0);
    } else if (McduTextFunctions::HasSingleSlash(local)) {
        m_flapEntered = McduTextFunctions::GetSlashFieldText(local, m_flapText, sizeof m_flapText, 0);
        m_trimEntered = McduTextFunctions::GetSlashFieldText(local, m_trimText, sizeof m_trimText, 1);
    } else {
        m_flapEntered = McduTextFunctions::GetSlashFieldText(local, m_flapText, sizeof m_flapText, 0);
    }
    if (m_flapEntered)
        d.TakeOffFlaps = TakeOffFlapsFromText(m_flapText);
    // The flags are copied whichever form was typed, so a part not typed keeps its earlier state,
    // while a part that could not be read loses its entered mark.
    d.TakeOffFlapsEntered = m_flapEntered;
    d.TakeOffThsEntered = m_trimEntered;
    BoundedCopy(d.TakeOffFlapsText, m_flapText, sizeof d.TakeOffFlapsText);
    BoundedCopy(d.TakeOffThsText, m_trimText, sizeof d.TakeOffThsText);
}

void CTakeOffPage::ShowSpeeds()
{
    FmcSharedData& d = *m_fmcData;
    const FmcIntEntry* speeds[3] = {&d.V1, &d.Vr, &d.V2};
    char text[McduTextRecord::kTextSize];
    for (int row = 0; row < 3; ++row) {
        const FmcIntEntry& speed = *speeds[row];
        if (d.FmsPhase == kTakeOffPhase) {
            BoundedFormat(text, sizeof text, "%3d", speed.value);
            SendText(McduText(text, kCyan, true, row, 0));
        } else if (IsSecondary()) {
            if (speed.entered)
                BoundedFormat(text, sizeof text, "%3d", speed.value);
            else
                BoundedCopy(text, "[  ]", sizeof text);
            SendText(McduText(text, kCyan, true, row, 0));
        } else {
            McduTextRecord record = McduText("", speed.entered ? kCyan : kAmber, true, row, 0);
            ShowIntEntry(speed, record, 3);
        }
    }
}

void CTakeOffPage::ShowFlapsThs()
{
    FmcSharedData& d = *m_fmcData;
    char text[McduTextRecord::kTextSize];
    // Both formats put the slash in column 18: an entered "2" gives " 2 /" from column 15, and the
    // default "[ ]/" brings its own. The THS text starts at column 19, where the tail of the
    // default flap text also falls.
    BoundedFormat(text, sizeof text, d.TakeOffFlapsEntered ? " %s /" : "%s /",
                  d.TakeOffFlapsEntered ? d.TakeOffFlapsText : m_flapText);
    SendText(McduText(text, kCyan, true, 2, 15));
    SendText(McduText(d.TakeOffThsEntered ? d.TakeOffThsText : m_trimText, kCyan, true, 2, 19));
}

void CTakeOffPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    char text[McduTextRecord::kTextSize];
    ShowSpeeds();
    if (d.FromTo.entered) {
        // The altitude is kept in metres and shown to the nearest 100 ft: 1524 m is about 50
        // hundreds of feet, adding 0.5 and cutting gives 50, and the page reads 5000.
        const int feet =
            static_cast<int>(d.TransitionAltitude * Units::kFeetPerMetreLegacy / 100.0 + 0.5) * 100;
        BoundedFormat(text, sizeof text, "%5d", feet);
        SendText(McduText(text, kCyan, d.TransitionAltitudeEntered, 3, 0));
        BoundedFormat(text, sizeof text, "%3s", d.TakeOffRunwayText);
        SendText(McduText(text, kGreen, true, 0, 21));
    }
    ShowFlapRetractSpeed(0);
    ShowSlatRetractSpeed(0);
    ShowGreenDotSpeed(0);
    if (d.FlexTemperature.entered)
        BoundedFormat(text, sizeof text, "%3d", d.FlexTemperature.value);
    else
        BoundedCopy(text, "[  ]", sizeof text);
    SendText(McduText(text, kCyan, true, 3, 19));
    const char glyph[2] = {kDegreesCelsiusGlyph, '\0'};
    SendText(McduText(glyph, kCyan, false, 3, 23));
    ShowFlapsThs();
    m_accelAlts->DrawThrRedAcc();
    m_accelAlts->DrawEngOutAcc();
}
