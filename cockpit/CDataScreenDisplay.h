#pragma once
// A small text display of twenty lines showing one page of the shared record's
// data-screen text area. The area is a shared channel: the page number chooses
// the component that writes the lines. Page 0 is this unit's own, with thirteen
// sub-pages (a blank title, take-off data, eight checklists and three basic-data
// pages); pages 1 to 39 are filled by other components. The unit also turns its
// fit's three key bytes into page and sub-page changes.
//
// Unit and basic-data pages in CDataScreenDisplay.cpp, the take-off data page
// and the checklists in CDataScreenChecklists.cpp.
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayEcamLine.h"
#include "core/KW_Remember.h"

class TakeOffDataSource;
struct DataScreenKeys;

class CDataScreenDisplay : public BaseDisplayHead
{
public:
    static constexpr int kLineCount = 24;
    static constexpr int kShownLines = 20;
    static constexpr int kLineSize = 24;
    static constexpr int kLastPage = 39;
    static constexpr int kLastSubPage = 12;

    // Take-off speeds of one flap setting, knots.
    struct TakeOffSpeeds
    {
        int v1;
        int vr;
        int v2;
    };

    CDataScreenDisplay();
    ~CDataScreenDisplay() = default;
    CDataScreenDisplay(const CDataScreenDisplay&) = delete;
    CDataScreenDisplay& operator=(const CDataScreenDisplay&) = delete;

    static void RegisterVersion();

    // Empties the text area and selects page 0, sub-page 1. An unsupported fit
    // leaves an error text and no key source.
    void Initialise(const DisplayInit& init, int aircraftFit);
    // Fits 7 to 9 (A330) and 10 to 13 (A320); false for any other fit.
    bool SetAircraftFit(int fit);
    void SetAircraftFitOnly(int fit) { (void)SetAircraftFit(fit); }
    void SetTakeOffSource(const TakeOffDataSource* source) { m_takeOffSource = source; }
    void Draw();

    bool IsA320() const { return m_a320; }
    const DataScreenKeys* GetKeySource() const { return m_keys; }
    const DisplayEcamLine& GetLine(int i) const { return m_lines[i]; }
    // Speeds of FLAP 1+F (0) and FLAP 2 (1) from the last take-off data page.
    TakeOffSpeeds GetTakeOffSpeeds(int flap) const { return flap == 0 ? m_speeds1F : m_speeds2; }
    void ComputeTakeOffSpeeds(double weightTonnes);

private:
    void PlaceLines(const DisplayInit& init);
    void DrawLine(int k, const char* text);
    void ClearPage();
    void FillPage();
    void Write(int k, const char* format, ...) __attribute__((format(printf, 3, 4)));

    void FillBlankTitle();
    void FillBasicData();
    void FillBasicData1();
    void FillBasicDataWind();
    void FillTakeOffData();
    void FillBeforeStart();
    void FillAfterStart();
    void FillBeforeTakeoff();
    void FillAfterTakeoff();
    void FillDescent();
    void FillApproach();
    void FillLanding();
    void FillAfterLanding();

    DisplayEcamLine m_lines[kLineCount];
    bool m_initialised = false;
    GenericSimSharedMemory* m_record = nullptr;
    const TakeOffDataSource* m_takeOffSource = nullptr;
    DataScreenKeys* m_keys = nullptr;
    bool m_a320 = false;
    int m_lineSize = kLineSize;
    TakeOffSpeeds m_speeds1F = {0, 0, 0};
    TakeOffSpeeds m_speeds2 = {0, 0, 0};
    KW_Remember m_nextPageKey;
    KW_Remember m_previousPageKey;
    KW_Remember m_subPageKey;
    EcamLineRecord m_lineRecord;
};
