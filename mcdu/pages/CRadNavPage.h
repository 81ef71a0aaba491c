#pragma once
// RADIO NAV: the radio-tuning block of the FMC data (VOR 1 and 2 with their
// courses, the ILS with its course, ADF 1 and 2) and its manual tuning: VOR and
// ADF by navaid ident, the ILS by ident, frequency or both, the courses and CLR.
// One page per side; an ident shared by several navaids opens the embedded
// DUPLICATE NAMES list.
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/CChooseNavAidPage.h"
#include "navdata/CRunwayManager.h"
#include "navdata/WayPointManager.h"

class CRadNavPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 23;

    // Which ILS references ClearIls drops.
    static constexpr int kTakeOffReference = 0;
    static constexpr int kLandingReference = 1;
    static constexpr int kBothReferences = 2;

    CRadNavPage();

    // One step of the page; the key is non-zero only on the step of a new press.
    int Update(int key, const char* scratchpad, int pageId);

    // Drops the chosen runway references; an ILS not tuned by hand goes with them.
    void ClearIls(int which);

    void RegisterVersion() override;
    void UpdatePage() override;
    void ComputePageData() override {}

    double GetIlsMagneticCourse() const { return m_ilsMagneticCourse; }

private:
    // Selection kinds: the entry a chosen navaid is tuned into.
    static constexpr int kSelectVor1 = 0;
    static constexpr int kSelectVor2 = 1;
    static constexpr int kSelectAdf1 = 4;
    static constexpr int kSelectAdf2 = 5;
    static constexpr int kSelectNone = 6;

    // What an ILS look-up made of the entry.
    enum class IlsLookUp
    {
        kRejected, // not an ILS entry form: FORMAT ERROR
        kDone,     // tuned, or refused with its own message
    };

    bool ProcessKey(int key);
    bool FindNavAidCandidates(int kind, int entry, const char* text);
    void TuneChosen();
    void TuneVor(int entry, int index);
    void TuneAdf(int entry, int index);
    void TuneSelection(FmcRadioSelection& selection, int index);
    void EnterVorCourse(int entry);
    void EnterIlsCourse();
    // A course from 1 to 359; anything else is ignored without a message.
    void EnterCourse(std::uint16_t& course);
    void EnterIls(const char* text);
    IlsLookUp TuneIlsByIdent(const char* ident, const char* referenceAirport);
    IlsLookUp TuneIlsByFrequency(const char* frequencyText);
    IlsLookUp TuneIlsByIdentAndFrequency(const char* ident, const char* frequencyText);
    bool ReadIlsFrequency(const char* text, double& frequency);
    void TuneIlsRunway(int index, const RunwayRecord& runway);
    void ClearDirectIlsFrequency();
    void CheckRunwayMismatch(int referenceIndex);
    void ShowIlsMessage(const char* format, const char* first, const char* second = nullptr);

    void ShowVor(int entry);
    void ShowVorCourse(int entry);
    void ShowIls();
    void ShowIlsCourse();
    void ShowAdf(int entry);
    void ShowField(int row, int column, const char* text, bool large);
    CRunwayManager& Runways();

    CChooseNavAidPage m_chooser;
    WayPointManager m_wayPoints;
    CRunwayManager m_runwayLookUp; // the process-wide runway table, when none is bound
    bool m_chooserBound = false;
    bool m_chooserOpen = false;
    int m_chooserResult = -1;
    int m_selectionKind = kSelectNone;
    int m_selectedIndex = -1;
    int m_candidates[CChooseNavAidPage::kCandidates];
    bool m_keyEdge = true;
    double m_ilsMagneticCourse = 0.0; // degrees
};
