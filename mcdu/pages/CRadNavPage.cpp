/*
 * Draws the radio selections held in the shared FMC data and writes scratchpad entries from the
 * line keys back into them. A normal step draws first and handles the key last, so a change made
 * by a key appears on the following step. Navaid idents are looked up as candidates: one is tuned
 * at once, while several hand the page over to the embedded list until it returns a choice. ILS
 * entries go through one of three runway look-ups; unless the form is rejected, the tuned ILS is
 * then compared with the flight's reference runway.
 */
#include "mcdu/pages/CRadNavPage.h"

#include "core/FmsPhases.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cmath>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 RadNavPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 RadNavPage.h $Revision: 1.1 $";

using namespace McduColours;
constexpr int kWhiteMessage = 0;
constexpr int kAmberMessage = 1;

using namespace McduLineKeys;

constexpr int kNdbKind = 1;
constexpr int kVorKind = 3;
// Lies outside the range CourseShown accepts, so a cleared course is drawn as empty brackets.
constexpr std::uint16_t kNoCourse = 400;
constexpr int kMinCourse = 1;
constexpr int kMaxCourse = 359;
constexpr double kMinIlsFrequency = 100.0; // MHz
constexpr double kMaxIlsFrequency = 114.0;
// Frequencies are compared as doubles with this margin, since decimal values such as 110.3 have no
// exact binary form.
constexpr double kFrequencyTolerance = 0.01; // MHz
constexpr int kIdentResults = 20;
constexpr int kFrequencyResults = 100;
constexpr int kMessageSize = 24;
constexpr int kLastTakeOffPhase = 2; // UNDETERMINED, PREFLIGHT and TAKEOFF use the origin

using namespace FmsPhases;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "VOR1/FREQ      FREQ/VOR2", "                        ", //
    "CRS                  CRS", "                        ", //
    "ILS FREQ                ", "                        ", //
    "CRS                     ", "                        ", //
    "ADF1/FREQ      FREQ/ADF2", "                        ", //
    "                        ", "                        ", //
};

// The upper limit is 360, one more than a typed course may be, because rounding a runway's course
// can give 360: 359.6 + 0.5 is cut to 360.
bool CourseShown(bool set, std::uint16_t course)
{
    return set && course >= 1 && course <= 360;
}

} // namespace

CRadNavPage::CRadNavPage() : CMcduBasePage(kSourceRevision, kHeaderRevision)
{
    m_fieldTypes[5][1] = kFieldLink;
    // The array has no initialiser in the class; -1 marks an empty slot.
    for (int& candidate : m_candidates)
        candidate = -1;
}

void CRadNavPage::RegisterVersion()
{
    CMcduBasePage::RegisterVersion();
    m_chooser.RegisterVersion();
}

// The runway look-ups of this page go through here, so a bound table takes precedence over the
// page's own object.
CRunwayManager& CRadNavPage::Runways()
{
    return m_runways != nullptr ? *m_runways : m_runwayLookUp;
}

int CRadNavPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    // Binding waits for the first step that has FMC data and happens once. Pointers that change
    // afterwards are not passed to Initialise again.
    if (!m_chooserBound) {
        if (m_navAids != nullptr)
            m_chooser.Initialise(m_record, m_side, m_fmcData, m_navAids);
        else
            m_chooser.Initialise(m_record, m_side, m_fmcData);
        m_chooserBound = true;
    }
    // While the list is open it gets the key and the page draws nothing itself. A choice made in
    // this step is acted on in the next one, when the result no longer equals kNoChoice.
    if (m_chooserOpen && m_chooserResult == CChooseNavAidPage::kNoChoice) {
        m_chooserResult = m_chooser.Update(key, m_navAids, m_candidates);
        return pageId;
    }
    // The result must go back to kNoChoice here, or the next list to open would count as answered
    // at once. m_keyEdge was left false by the key that opened the list, so a key still held from
    // the choice is not taken as a page entry in this step.
    if (m_chooserOpen) {
        m_selectedIndex = m_chooserResult;
        TuneChosen();
        m_chooserOpen = false;
        m_chooserResult = CChooseNavAidPage::kNoChoice;
    }
    // Set before the key is handled, so a list opened in this step already has the present
    // position.
    m_chooser.SetReferencePosition(m_fmcData->PresentLatitude, m_fmcData->PresentLongitude);

    SendTitle(McduText("RADIO NAV", kWhite, true, 0, 0));
    SendLines(kLabels, kWhite);
    UpdatePage();
    ComputePageData();
    // Has to come before ProcessKey, which takes its entry from m_scratchpad.
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    // A key is handled only if the previous page step saw none, so holding it down makes one
    // entry. The return value tells whether the list opens.
    if (m_keyEdge)
        m_chooserOpen = ProcessKey(key);
    m_keyEdge = key == McduKeyRecord::kNoKey;
    return pageId;
}

// m_selectionKind was stored when the list opened and is the only link between the chosen index
// and the radio it belongs to.
void CRadNavPage::TuneChosen()
{
    switch (m_selectionKind) {
    case kSelectVor1:
        TuneVor(0, m_selectedIndex);
        break;
    case kSelectVor2:
        TuneVor(1, m_selectedIndex);
        break;
    case kSelectAdf2:
        TuneAdf(1, m_selectedIndex);
        break;
    default:
        TuneAdf(0, m_selectedIndex);
        break;
    }
}

// ---- Keys ----------------------------------------------------------------------

bool CRadNavPage::ProcessKey(int key)
{
    // With an empty scratchpad the line keys do nothing: values are not copied down and no message
    // appears.
    if (!m_scratchpad.hasText)
        return false;
    switch (key) {
    case k1L:
        return FindNavAidCandidates(kVorKind, 0, m_scratchpad.text);
    case k1R:
        return FindNavAidCandidates(kVorKind, 1, m_scratchpad.text);
    case k2L:
        EnterVorCourse(0);
        break;
    case k2R:
        EnterVorCourse(1);
        break;
    case k3L:
        EnterIls(m_scratchpad.text);
        break;
    case k4L:
        EnterIlsCourse();
        break;
    case k5L:
        return FindNavAidCandidates(kNdbKind, 0, m_scratchpad.text);
    case k5R:
        return FindNavAidCandidates(kNdbKind, 1, m_scratchpad.text);
    default:
        break;
    }
    return false;
}

// Returns true only when several navaids of the wanted kind share the ident and the list must
// open. CLR empties the entry instead; for a VOR it drops the course as well, which an ADF entry
// does not use here.
bool CRadNavPage::FindNavAidCandidates(int kind, int entry, const char* text)
{
    const bool vor = kind == kVorKind;
    if (McduTextFunctions::IsClr(text)) {
        if (vor) {
            FmcRadioSelection& selection = m_fmcData->VorEntry[entry];
            selection.set = false;
            selection.manual = false;
            selection.course = kNoCourse;
        } else {
            FmcRadioSelection& selection = m_fmcData->AdfEntry[entry];
            selection.set = false;
            selection.manual = false;
        }
        m_candidates[0] = -1;
        return false;
    }
    // This check comes before the search; an ident that fails it leaves the present tuning as it
    // was.
    if (!IsIdentInDataBase(m_scratchpad))
        return false;
    int found[CChooseNavAidPage::kCandidates];
    m_wayPoints.FindWayPoints(text, found, CChooseNavAidPage::kCandidates);
    for (int& candidate : m_candidates)
        candidate = -1;
    int count = 0;
    // Only matches of the wanted kind are kept, packed from slot 0. With three matches of which
    // one is a VOR, a VOR entry ends with count 1 and tunes without the list. Both arrays have the
    // same size, so count cannot run past the end.
    for (int index : found) {
        NavAidRecord record{};
        if (index != -1 && m_wayPoints.GetRecord(index, &record) && record.kind == kind)
            m_candidates[count++] = index;
    }
    if (count > 1) {
        m_selectionKind =
            vor ? (entry == 0 ? kSelectVor1 : kSelectVor2) : (entry == 0 ? kSelectAdf1 : kSelectAdf2);
        return true;
    }
    // One candidate is tuned at once; none of the wanted kind tunes nothing.
    m_selectedIndex = m_candidates[0];
    if (vor)
        TuneVor(entry, m_selectedIndex);
    else
        TuneAdf(entry, m_selectedIndex);
    return false;
}

void CRadNavPage::TuneVor(int entry, int index)
{
    if (entry == 0 || entry == 1)
        TuneSelection(m_fmcData->VorEntry[entry], index);
}

void CRadNavPage::TuneAdf(int entry, int index)
{
    if (entry == 0 || entry == 1)
        TuneSelection(m_fmcData->AdfEntry[entry], index);
}

// Nothing is written until the record has been read, so a bad index keeps the old selection. The
// course is not touched: one typed earlier stays with the entry.
void CRadNavPage::TuneSelection(FmcRadioSelection& selection, int index)
{
    NavAidRecord record{};
    if (!m_wayPoints.GetRecord(index, &record))
        return;
    CopyTextN(selection.ident, record.ident, 9);
    // The record holds hundredths: 11390 becomes 113.90.
    selection.frequency = record.frequency / 100.0;
    selection.manual = true;
    selection.set = true;
    selection.navaidIndex = index;
}

// The course is stored even if no VOR is set; it is drawn only once the entry is set.
void CRadNavPage::EnterVorCourse(int entry)
{
    EnterCourse(m_fmcData->VorEntry[entry].course);
}

void CRadNavPage::EnterIlsCourse()
{
    EnterCourse(m_fmcData->ILS_CRS);
}

// Writes through the reference, so the VOR entries and the ILS share one range check. 1 and 359
// are accepted; 0 and 360 leave the old course in place.
void CRadNavPage::EnterCourse(std::uint16_t& course)
{
    if (ReadScratchpadInteger(m_scratchpad) && m_scratchpad.integerValue >= kMinCourse &&
        m_scratchpad.integerValue <= kMaxCourse)
        course = static_cast<std::uint16_t>(m_scratchpad.integerValue);
}

// ---- ILS -----------------------------------------------------------------------

void CRadNavPage::EnterIls(const char* text)
{
    FmcSharedData& d = *m_fmcData;
    // Before and during take-off, and again once the flight is done, the entry is judged against
    // the origin and its runway; in the other phases against the destination.
    const bool takeOffReference = d.FmsPhase <= kLastTakeOffPhase || d.FmsPhase == kDonePhase;
    const int referenceIndex = takeOffReference ? d.ILS_T_IND : d.ILS_L_IND;
    const char* referenceAirport = takeOffReference ? d.ORIG : d.DEST;

    // CLR is taken here only while an ILS is set; otherwise the text goes on to the look-ups like
    // any other entry. The course gets kNoCourse and the runway index -1, and the direct frequency
    // in the record is withdrawn too.
    if (McduTextFunctions::IsClr(text) && d.ILS_SET) {
        d.ILS_SET = false;
        d.ILS_MAN = false;
        d.ILS_FREQ = 0.0;
        d.ILS_CRS = kNoCourse;
        d.ILS_M_IND = -1;
        d.ILS_ID[0] = '\0';
        ClearDirectIlsFrequency();
        return;
    }
    IlsLookUp result = IlsLookUp::kRejected;
    // The slash decides the form: IABC/110.30 searches by both, /110.30 by frequency alone, and
    // IABC by ident. A lone slash or more than one slash reaches no look-up and stays rejected.
    if (McduTextFunctions::HasSingleSlash(text)) {
        char ident[kLineSize] = {};
        char frequency[kLineSize] = {};
        McduTextFunctions::SplitAtSlash(text, ident, sizeof ident, frequency, sizeof frequency);
        if (ident[0] != '\0')
            result = TuneIlsByIdentAndFrequency(ident, frequency);
        else if (frequency[0] != '\0')
            result = TuneIlsByFrequency(frequency);
    } else if (!McduTextFunctions::HasSlash(text)) {
        result = TuneIlsByIdent(text, referenceAirport);
    }
    if (result == IlsLookUp::kRejected) {
        ShowFormatError();
        return;
    }
    // Also runs when a look-up ended with its own message, in which case it judges the ILS that
    // was tuned before.
    CheckRunwayMismatch(referenceIndex);
}

// An ILS tied to a runway is compared by runway index, one tuned by hand without a runway by
// frequency. A reference index below 1 means there is nothing to compare with. With a reference
// ILS of 110.30, a hand-tuned 110.50 differs by 0.20 and gives the message.
void CRadNavPage::CheckRunwayMismatch(int referenceIndex)
{
    if (referenceIndex < 1)
        return;
    const FmcSharedData& d = *m_fmcData;
    const bool frequencyDiffers =
        d.ILS_M_IND == -1 && d.ILS_MAN &&
        std::fabs(d.ILS_FREQ - Runways().GetIlsFrequency(referenceIndex)) > kFrequencyTolerance;
    const bool runwayDiffers = d.ILS_M_IND != -1 && d.ILS_M_IND != referenceIndex;
    if (frequencyDiffers || runwayDiffers)
        ShowMessage("RWY-ILS MISMATCH", kAmberMessage);
}

// Takes idents of up to four characters that begin with I. The first match that belongs to the
// reference airport or lies near the aircraft wins, so a distant runway with the same ident is
// passed over.
CRadNavPage::IlsLookUp CRadNavPage::TuneIlsByIdent(const char* ident, const char* referenceAirport)
{
    if (std::strlen(ident) > 4 || ident[0] != 'I')
        return IlsLookUp::kRejected;
    int found[kIdentResults];
    const int count = Runways().FindRunwaysByIdent(ident, found, kIdentResults);
    if (count <= 0) {
        ShowIlsMessage("%s NOT IN DBASE", ident);
        return IlsLookUp::kDone;
    }
    const FmcSharedData& d = *m_fmcData;
    for (int i = 0; i < count; ++i) {
        RunwayRecord runway{};
        // An unreadable record is skipped so that later matches still get their chance.
        if (!Runways().GetRunway(found[i], &runway))
            continue;
        if (MatchIgnoringSpaces(runway.airport, referenceAirport) ||
            Runways().IsRunwayNear(runway, d.PresentLatitude, d.PresentLongitude)) {
            TuneIlsRunway(found[i], runway);
            m_fmcData->ILS_FREQ = runway.ilsFrequency;
            CopyTextN(m_fmcData->ILS_ID, ident, 9);
            return IlsLookUp::kDone;
        }
    }
    ShowIlsMessage("ILS OUT OF RANGE %s %s", ident, referenceAirport);
    return IlsLookUp::kDone;
}

// Tunes the first nearby runway with this frequency and takes the ident from it. Finding none is
// not an error: the typed frequency is then set without a runway.
CRadNavPage::IlsLookUp CRadNavPage::TuneIlsByFrequency(const char* frequencyText)
{
    double frequency = 0.0;
    if (!ReadIlsFrequency(frequencyText, frequency))
        return IlsLookUp::kRejected;
    FmcSharedData& d = *m_fmcData;
    int found[kFrequencyResults];
    const int count = Runways().FindRunwaysByFrequency(frequency, found, kFrequencyResults, d.PresentLatitude,
                                                       d.PresentLongitude);
    for (int i = 0; i < count; ++i) {
        RunwayRecord runway{};
        if (Runways().GetRunway(found[i], &runway) &&
            Runways().IsRunwayNear(runway, d.PresentLatitude, d.PresentLongitude)) {
            TuneIlsRunway(found[i], runway);
            CopyTextN(d.ILS_ID, runway.ilsIdent, 9);
            d.ILS_FREQ = frequency;
            return IlsLookUp::kDone;
        }
    }
    // No runway near has it: the receivers take the frequency itself.
    if (m_record != nullptr) {
        m_record->mcduFms.ilsFrequency = frequency;
        m_record->mcduFms.ilsTunedByFrequency = 1;
    }
    d.ILS_SET = true;
    d.ILS_MAN = true;
    d.ILS_FREQ = frequency;
    BoundedCopy(d.ILS_ID, "     ", static_cast<int>(sizeof d.ILS_ID));
    return IlsLookUp::kDone;
}

CRadNavPage::IlsLookUp CRadNavPage::TuneIlsByIdentAndFrequency(const char* ident, const char* frequencyText)
{
    double frequency = 0.0;
    if (!ReadIlsFrequency(frequencyText, frequency))
        return IlsLookUp::kRejected;
    int found[kIdentResults];
    const int count = Runways().FindRunwaysByIdent(ident, found, kIdentResults);
    if (count <= 0) {
        ShowIlsMessage("%s %s NOT IN DBASE", ident, frequencyText);
        return IlsLookUp::kDone;
    }
    for (int i = 0; i < count; ++i) {
        RunwayRecord runway{};
        if (Runways().GetRunway(found[i], &runway) &&
            std::fabs(runway.ilsFrequency - frequency) <= kFrequencyTolerance) {
            TuneIlsRunway(found[i], runway);
            CopyTextN(m_fmcData->ILS_ID, runway.ilsIdent, 9);
            m_fmcData->ILS_FREQ = frequency;
            return IlsLookUp::kDone;
        }
    }
    ShowIlsMessage("DBASE ERROR %s %s", ident, frequencyText);
    return IlsLookUp::kDone;
}

// Both limits are inclusive, and the output is written only on success. The finite test is needed
// because a NaN would pass both comparisons.
bool CRadNavPage::ReadIlsFrequency(const char* text, double& frequency)
{
    double value = 0.0;
    if (!GetDecimal(text, value) || !std::isfinite(value) || value < kMinIlsFrequency ||
        value > kMaxIlsFrequency)
        return false;
    frequency = value;
    return true;
}

// Sets what the runway look-ups have in common; each caller then stores the ident and frequency
// itself, as their source differs between the entry forms.
void CRadNavPage::TuneIlsRunway(int index, const RunwayRecord& runway)
{
    // Tuning a runway's ILS ends a direct frequency tuning; a refused entry keeps it.
    ClearDirectIlsFrequency();
    m_ilsMagneticCourse = GetMagneticCourse(runway.airport, runway.heading, runway.thresholdLatitude,
                                            runway.thresholdLongitude);
    FmcSharedData& d = *m_fmcData;
    d.ILS_M_IND = index;
    // Adding 0.5 before the cast rounds to the nearest degree: 253.6 becomes 254. The unrounded
    // value stays in m_ilsMagneticCourse for GetIlsMagneticCourse.
    d.ILS_CRS = static_cast<std::uint16_t>(m_ilsMagneticCourse + 0.5);
    d.ILS_SET = true;
    d.ILS_MAN = true;
}

void CRadNavPage::ClearDirectIlsFrequency()
{
    if (m_record == nullptr)
        return;
    m_record->mcduFms.ilsFrequency = 0.0;
    m_record->mcduFms.ilsTunedByFrequency = 0;
}

// The format must have as many %s fields as there are texts passed: one when second is null,
// otherwise two.
void CRadNavPage::ShowIlsMessage(const char* format, const char* first, const char* second)
{
    char text[kMessageSize];
    if (second != nullptr)
        BoundedFormat(text, static_cast<int>(sizeof text), format, first, second);
    else
        BoundedFormat(text, static_cast<int>(sizeof text), format, first);
    ShowMessage(text, kWhiteMessage);
}

// Can be called between page steps, hence its own check for the FMC data. The references go first;
// a hand-tuned ILS then ends the call and stays tuned.
void CRadNavPage::ClearIls(int which)
{
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    if (which == kTakeOffReference || which == kBothReferences)
        d.ILS_T_IND = -1;
    if (which == kLandingReference || which == kBothReferences)
        d.ILS_L_IND = -1;
    if (d.ILS_MAN)
        return;
    // The course keeps its value, but it is no longer drawn because CourseShown needs the set
    // flag.
    d.ILS_SET = false;
    d.ILS_MAN = false;
    d.ILS_FREQ = 0.0;
    d.ILS_M_IND = -1;
    d.ILS_ID[0] = '\0';
}

// ---- Screen --------------------------------------------------------------------

void CRadNavPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    ShowVor(0);
    ShowVor(1);
    ShowVorCourse(0);
    ShowVorCourse(1);
    ShowIls();
    ShowIlsCourse();
    ShowAdf(0);
    ShowAdf(1);
}

// Always cyan; large type is used by the callers to mark values tuned by hand.
void CRadNavPage::ShowField(int row, int column, const char* text, bool large)
{
    SendText(McduText(text, kCyan, large, row, column));
}

// The two sides mirror each other. A frequency such as 113.90 takes six columns: 5 to 10 after the
// left slash, or 13 to 18 before the slash at 19 on the right.
void CRadNavPage::ShowVor(int entry)
{
    const FmcRadioSelection& vor = m_fmcData->VorEntry[entry];
    const bool large = vor.set && vor.manual;
    char ident[sizeof vor.ident];
    CopyTextN(ident, vor.ident, 9);
    char frequency[McduTextRecord::kTextSize];
    BoundedFormat(frequency, static_cast<int>(sizeof frequency), "%5.2f", vor.frequency);
    const char* identText = vor.set ? ident : "---";
    const char* frequencyText = vor.set ? frequency : "---.--";
    if (entry == 0) {
        ShowField(0, 0, identText, large);
        ShowField(0, 4, "/", large);
        ShowField(0, 5, frequencyText, large);
    } else {
        ShowField(0, 13, frequencyText, large);
        ShowField(0, 19, "/", large);
        ShowField(0, 20, identText, large);
    }
}

void CRadNavPage::ShowVorCourse(int entry)
{
    const FmcRadioSelection& vor = m_fmcData->VorEntry[entry];
    const int column = entry == 0 ? 0 : 20;
    if (!CourseShown(vor.set, vor.course)) {
        ShowField(1, column, "[ ]", false);
        return;
    }
    char text[8];
    BoundedFormat(text, static_cast<int>(sizeof text), "%3d", static_cast<int>(vor.course));
    ShowField(1, column, text, vor.manual);
}

void CRadNavPage::ShowIls()
{
    const FmcSharedData& d = *m_fmcData;
    const bool large = d.ILS_SET && d.ILS_MAN;
    char ident[sizeof d.ILS_ID];
    CopyTextN(ident, d.ILS_ID, 9);
    ShowField(2, 0, d.ILS_SET ? ident : "---", large);
    ShowField(2, 4, "/", large);
    // A cleared ILS has frequency 0.0, so the range test shows dashes instead of that figure.
    if (d.ILS_SET && d.ILS_FREQ > kMinIlsFrequency) {
        char frequency[McduTextRecord::kTextSize];
        BoundedFormat(frequency, static_cast<int>(sizeof frequency), "%5.2f", d.ILS_FREQ);
        ShowField(2, 5, frequency, large);
    } else {
        ShowField(2, 5, "---.--", false);
    }
}

void CRadNavPage::ShowIlsCourse()
{
    const FmcSharedData& d = *m_fmcData;
    if (!CourseShown(d.ILS_SET, d.ILS_CRS)) {
        ShowField(3, 0, "[ ]", false);
        return;
    }
    char text[8];
    BoundedFormat(text, static_cast<int>(sizeof text), "%3d", static_cast<int>(d.ILS_CRS));
    ShowField(3, 0, text, d.ILS_MAN);
}

void CRadNavPage::ShowAdf(int entry)
{
    const FmcRadioSelection& adf = m_fmcData->AdfEntry[entry];
    const bool large = adf.set && adf.manual;
    char ident[sizeof adf.ident];
    CopyTextN(ident, adf.ident, 9);
    char frequency[McduTextRecord::kTextSize];
    BoundedFormat(frequency, static_cast<int>(sizeof frequency), "%5.2f", adf.frequency);
    const char* identText = adf.set ? ident : "---";
    const char* frequencyText = adf.set ? frequency : "---.--";
    const int identColumn = entry == 0 ? 0 : 20;
    const int slashColumn = entry == 0 ? 4 : 19;
    const int frequencyColumn = entry == 0 ? 5 : 13;
    ShowField(4, identColumn, identText, large);
    // Sent directly because this slash is white, which ShowField cannot produce.
    SendText(McduText("/", kWhite, large, 4, slashColumn));
    ShowField(4, frequencyColumn, frequencyText, large);
}
