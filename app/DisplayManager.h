#pragma once
// The owner of the cockpit's display units: places them on the main picture
// from its layout table, derives the display scale, initialises every unit
// with its rectangle and the shared record, and at each paint of the main
// dialog draws one PFD and one ND. The system display, the E/WD and the data
// screen are initialised but not drawn.
#include "app/DisplayLayoutEntry.h"
#include "cockpit/CDataScreenDisplay.h"
#include "cockpit/DamageList.h"
#include "cockpit/Ewd.h"
#include "cockpit/NavDisplay.h"
#include "cockpit/Pfd.h"
#include "cockpit/SystemDisplay.h"
#include "core/KW_ErrorReport.h"

struct FmaBlock;
struct GenericSimSharedMemory;
struct NdOutputBlock;
struct PfdOutputBlock;

class DisplayManager : public KW_ErrorReport
{
public:
    static constexpr int kEntryCount = 9;
    enum Entry
    {
        FirstPfd = 0,
        SecondPfd = 1,
        FirstNd = 2,
        SecondNd = 3,
        SystemDisplayEntry = 4,
        EwdEntry = 5,
        DataScreenEntry = 8,
    };
    static constexpr int kDataScreenFit = 9;

    DisplayManager();
    ~DisplayManager();
    DisplayManager(const DisplayManager&) = delete;
    DisplayManager& operator=(const DisplayManager&) = delete;

    // Takes effect at Initialise: 0, 1, any other index selects layout 2.
    void SetLayout(int index) { m_layout = index; }
    // Places and initialises every unit; always true.
    bool Initialise(GenericSimSharedMemory* record, BaseDisplay* surface);
    void AttachNdBitmaps(int first, int second);
    void SetPfdAltitudeTapeBitmaps(int drum, int tape);
    void SetTakeOffSource(const TakeOffDataSource* source) { m_dataScreen.SetTakeOffSource(source); }
    void DrawFirstPair(gdi::DeviceContext* dc);
    void DrawSecondPair(gdi::DeviceContext* dc);
    // One pair, each unit drawn only when its picture changed, something was
    // drawn over it in this paint, or all are; adds where it drew.
    void DrawPairChanges(bool second, gdi::DeviceContext* dc, DamageList& damage, bool all);

    const DisplayLayoutEntry& GetEntry(int index) const { return m_table[index]; }
    double GetScale() const { return m_scale; }
    const Pfd& GetPfd(int i) const { return i == 0 ? m_pfd1 : m_pfd2; }
    const NavDisplay& GetNd(int i) const { return i == 0 ? m_nd1 : m_nd2; }

private:
    void FillTable();
    DisplayHeadInit HeadInit(int side, int entry, BaseDisplay* surface) const;
    DisplayInit UnitInit(int entry) const;

    // The display library's pages and items, registered before the units
    // below are built and ask for them.
    struct ItemRegistration
    {
        ItemRegistration();
    } m_itemRegistration;
    SystemDisplay m_systemDisplay;
    NavDisplay m_nd1;
    NavDisplay m_nd2;
    Ewd m_ewd;
    Pfd m_pfd1;
    Pfd m_pfd2;
    CDataScreenDisplay m_dataScreen;

    int m_layout = 2;
    double m_scale = 0.0;
    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    DisplayLayoutEntry m_table[kEntryCount];
    PfdOutputBlock* m_pfdBlock = nullptr;
    FmaBlock* m_fmaBlock = nullptr;
    NdOutputBlock* m_ndBlock = nullptr;
    NdOutputBlock* m_ndBlockSide1 = nullptr;
};
