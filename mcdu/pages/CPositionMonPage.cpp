#include "mcdu/pages/CPositionMonPage.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-025 PositionMonPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-025 PositionMonPage.h $Revision: 1.1 $";

using namespace McduLineKeys;
using namespace McduColours;
constexpr int kVisibleColumns = McduScreenBlock::kVisibleColumns;
constexpr int kIrsCount = 3;
constexpr char kLeftArrowGlyph = 123;
constexpr int kIrsPage = 31;

constexpr char kPositionLines[12][CMcduBasePage::kLineSize] = {
    "FMGEC1                  ", "                        ", //
    "FMGEC2                  ", "                        ", //
    "GPIRS                   ", "                        ", //
    "MIX IRS                 ", "                        ", //
    " IRS1    IRS2    IRS3   ", "                        ", //
    "                        ", "                        ", //
};

constexpr char kIrsLines[12][CMcduBasePage::kLineSize] = {
    "POSITION                ", "                        ", //
    "TTRK                  GS", "                        ", //
    "THDG                MHDG", "                        ", //
    "WIND         GPIRS ACCUR", "                        ", //
    "GPIRS POSITION          ", "                        ", //
    "                        ", "               NEXT IRS>", //
};

constexpr char kIrsMonitorLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "< IRS 1                 ", //
    "                        ", "< IRS 2                 ", //
    "                        ", "< IRS 3                 ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
};

constexpr char kGpsLines[12][CMcduBasePage::kLineSize] = {
    "GPS1 POSITION           ", "                        ", //
    "TTRK       UTC        GS", "                        ", //
    "MERIT  GPS ALT  MODE/SAT", "                        ", //
    "GPS2 POSITION           ", "                        ", //
    "TTRK       UTC        GS", "                        ", //
    "MERIT  GPS ALT  MODE/SAT", "                        ", //
};

constexpr const char* kIrsTitles[kIrsCount] = {"IRS L", "IRS R", "IRS C"};

} // namespace

// ---- Shared sequence ----

CMonitorPage::CMonitorPage(const char* sourceRevision, const char* headerRevision)
    : CKeyEdgePage(sourceRevision, headerRevision)
{
}

void CMonitorPage::SendFitted(const char* text, int colour, bool large, int row, int column, bool label)
{
    McduTextRecord record = McduText(text, colour, large, row, column, label);
    const int room = kVisibleColumns - column;
    if (room <= 0)
        return;
    if (room < static_cast<int>(sizeof record.text))
        record.text[room] = '\0';
    SendText(record);
}

void CMonitorPage::FormatPosition(char* buffer, int size, double latitude, double longitude)
{
    char latitudeText[16];
    char longitudeText[16];
    FormatLatLonMcdu(latitudeText, latitude, 0);
    FormatLatLonMcdu(longitudeText, longitude, 1);
    BoundedFormat(buffer, size, "%s %s", latitudeText, longitudeText);
}

// ---- Freezing ----

CFreezablePage::CFreezablePage(const char* sourceRevision, const char* headerRevision)
    : CMonitorPage(sourceRevision, headerRevision)
{
}

void CFreezablePage::Prepare(bool arrived)
{
    if (arrived)
        m_frozen = false;
    if (m_frozen)
        return;
    const FmcSharedData& d = *m_fmcData;
    for (int i = 0; i < kIrsCount; ++i)
        m_irs[i] = d.IrsData[i];
    m_latitude = d.PresentLatitude;
    m_longitude = d.PresentLongitude;
    m_freezeTime = d.CurrentUtc;
}

// ---- POSITION MONITOR ----

CPositionMonPage::CPositionMonPage() : CFreezablePage(kRevision, kHeaderRevision) {}

void CPositionMonPage::InitialisePage()
{
    ClearLinks();
}

void CPositionMonPage::ShowLines()
{
    if (m_frozen) {
        SendTitleAt(0, McduText("POSITION FROZEN", kWhite, true, 0, 0));
        SendTitleText(McduText("AT", kWhite, false, 0, 16));
        SendTitleText(McduText(FormatUtcHhmm(m_freezeTime), kGreen, false, 0, 19));
    } else {
        SendTitle(McduText("POSITION MONITOR", kWhite, true, 0, 0));
    }
    SendLines(kPositionLines, kWhite);
}

void CPositionMonPage::UpdatePage()
{
    char text[McduTextRecord::kTextSize];
    FormatPosition(text, static_cast<int>(sizeof text), m_latitude, m_longitude);
    for (int row = 0; row < 3; ++row)
        SendText(McduText(text, kGreen, true, row, 0));

    // An IRS counts with a valid position in NAV.
    double latitude = 0.0;
    double longitude = 0.0;
    int counting = 0;
    const GeoPoint present{m_longitude, m_latitude};
    for (int i = 0; i < kIrsCount; ++i) {
        const FmcIrsRecord& irs = m_irs[i];
        const int column = 8 * i;
        if (!irs.positionValid || !irs.nav) {
            SendText(McduText("NAV", kGreen, true, 4, column));
            SendText(McduText("----", kCyan, true, 4, column + 4));
            continue;
        }
        latitude += irs.latitude;
        longitude += irs.longitude;
        ++counting;
        const double distance = GreatCircleDistance(present, GeoPoint{irs.longitude, irs.latitude});
        BoundedFormat(text, static_cast<int>(sizeof text), "NAV %3.1f", distance * Units::kNmPerMetreLegacy);
        SendFitted(text, kGreen, true, 4, column);
    }
    if (counting > 0) {
        FormatPosition(text, static_cast<int>(sizeof text), latitude / counting, longitude / counting);
        SendText(McduText(text, kGreen, true, 3, 0));
    } else {
        SendText(McduText("---- -----", kCyan, true, 3, 0));
    }

    BoundedFormat(text, static_cast<int>(sizeof text), m_frozen ? "%cUNFREEZE" : "%cFREEZE", kLeftArrowGlyph);
    SendText(McduText(text, kWhite, true, 5, 0));
}

void CPositionMonPage::OnKey(int key)
{
    if (key == k6L)
        m_frozen = !m_frozen;
}

// ---- IRS ----

CIrsPage::CIrsPage() : CFreezablePage(kRevision, kHeaderRevision) {}

void CIrsPage::InitialisePage()
{
    ClearLinks();
}

int CIrsPage::Selected() const
{
    const int s = m_fmcData->IRS_SEL;
    return s >= 0 && s < kIrsCount ? s : 0;
}

void CIrsPage::ShowLines()
{
    const char* title = kIrsTitles[Selected()];
    if (m_frozen) {
        SendTitleAt(6, McduText(title, kWhite, true, 0, 0));
        SendTitleText(McduText("AT", kWhite, false, 0, 13));
        SendTitleText(McduText(FormatUtcHhmm(m_freezeTime), kGreen, false, 0, 16));
    } else {
        SendTitle(McduText(title, kWhite, true, 0, 0));
    }
    SendLines(kIrsLines, kWhite);
}

void CIrsPage::UpdatePage()
{
    const FmcIrsRecord& irs = m_irs[Selected()];
    // In NAV, and no longer aligning.
    const bool nav = irs.nav && !irs.align;
    char text[McduTextRecord::kTextSize];

    if (nav && irs.positionValid) {
        FormatPosition(text, static_cast<int>(sizeof text), irs.latitude, irs.longitude);
        SendText(McduText(text, kGreen, true, 0, 0));
    } else {
        SendText(McduText("------", kWhite, true, 0, 0));
    }

    if (nav && irs.trackValid) {
        BoundedFormat(text, static_cast<int>(sizeof text), "%03d",
                      McduTextFunctions::TruncatedInt(irs.trueTrack));
        SendFitted(text, kGreen, true, 1, 0);
    } else {
        SendText(McduText("---", kWhite, true, 1, 0));
    }
    if (nav) {
        BoundedFormat(text, static_cast<int>(sizeof text), "%-3d",
                      McduTextFunctions::TruncatedInt(irs.groundSpeed * Units::kKnotsPerMpsLegacy));
        SendFitted(text, kGreen, true, 1, 21);
        BoundedFormat(text, static_cast<int>(sizeof text), "%03d",
                      McduTextFunctions::TruncatedInt(To360(irs.trueHeading)));
        SendFitted(text, kGreen, true, 2, 0);
        SendFitted(text, kGreen, true, 2, 21);
    } else {
        SendText(McduText("---", kWhite, true, 1, 21));
        SendText(McduText("---", kWhite, true, 2, 0));
        SendText(McduText("---", kWhite, true, 2, 21));
    }

    if (nav && irs.positionValid) {
        FormatPosition(text, static_cast<int>(sizeof text), m_latitude, m_longitude);
        SendText(McduText(text, kGreen, true, 4, 0));
    } else {
        SendText(McduText("------", kWhite, true, 4, 0));
    }

    if (!m_frozen) {
        BoundedFormat(text, static_cast<int>(sizeof text), "%cFREEZE", kLeftArrowGlyph);
        SendText(McduText(text, kWhite, true, 5, 0));
    }
}

void CIrsPage::OnKey(int key)
{
    if (key == k6R)
        m_fmcData->IRS_SEL = (Selected() + 1) % kIrsCount;
    else if (key == k6L)
        m_frozen = true;
}

// ---- IRS MONITOR ----

CIrsMonPage::CIrsMonPage() : CMonitorPage(kRevision, kHeaderRevision)
{
    for (int row = 0; row < kIrsCount; ++row)
        m_fieldTypes[row][0] = kFieldLink;
}

void CIrsMonPage::InitialisePage()
{
    ClearLinks();
    for (int row = 0; row < kIrsCount; ++row)
        m_linkTable[k1L + row] = kIrsPage;
}

void CIrsMonPage::ShowLines()
{
    SendTitle(McduText("IRS MONITOR", kWhite, true, 0, 0));
    SendLines(kIrsMonitorLines, kWhite);
}

void CIrsMonPage::OnKey(int key)
{
    if (key >= k1L && key < k1L + kIrsCount)
        m_fmcData->IRS_SEL = key - k1L;
}

// ---- GPS MONITOR ----

CGpsPage::CGpsPage() : CMonitorPage(kRevision, kHeaderRevision) {}

void CGpsPage::InitialisePage()
{
    ClearLinks();
}

void CGpsPage::ShowLines()
{
    SendTitle(McduText("GPS MONITOR", kWhite, true, 0, 0));
    SendLines(kGpsLines, kWhite);
}

void CGpsPage::UpdatePage()
{
    const FmcSharedData& d = *m_fmcData;
    const FmcIrsRecord& irs = d.IrsData[0];
    char position[McduTextRecord::kTextSize];
    char track[McduTextRecord::kTextSize];
    char speed[McduTextRecord::kTextSize];
    char altitude[McduTextRecord::kTextSize];
    FormatPosition(position, static_cast<int>(sizeof position), d.PresentLatitude, d.PresentLongitude);
    BoundedFormat(track, static_cast<int>(sizeof track), "%03d",
                  McduTextFunctions::TruncatedInt(irs.trueTrack));
    BoundedFormat(speed, static_cast<int>(sizeof speed), "%-3d",
                  McduTextFunctions::TruncatedInt(irs.groundSpeed * Units::kKnotsPerMpsLegacy));
    BoundedFormat(altitude, static_cast<int>(sizeof altitude), "%6.0f",
                  d.AircraftAltitude * Units::kFeetPerMetreLegacy);
    const char* utc = FormatUtcHhMmSs(d.CurrentUtc);
    // GPS1 on lines 1-3, GPS2 the same on lines 4-6.
    for (int first = 0; first < 6; first += 3) {
        SendText(McduText(position, kGreen, false, first, 0));
        SendFitted(track, kGreen, false, first + 1, 0);
        SendFitted(utc, kGreen, false, first + 1, 8);
        SendFitted(speed, kGreen, false, first + 1, 21);
        SendText(McduText("100M", kGreen, false, first + 2, 0));
        SendFitted(altitude, kGreen, false, first + 2, 8);
        SendText(McduText("NAV/7", kGreen, false, first + 2, 16));
    }
}
