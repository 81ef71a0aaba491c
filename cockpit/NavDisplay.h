#pragma once
// The display unit of one navigation display. It owns one page per ND mode
// (ROSE VOR, ROSE ILS, ARC, ROSE NAV, PLAN and the engine page), draws the page
// of the mode code in the side's ND output block, shows "MODE CHANGE" for 19
// frames after every change of mode and "MAP PARTIALLY DISPLAYED" while the
// page reports its map cut, and writes the clock.
//
// Given no surface at initialisation, the unit draws into a surface and memory
// picture of its own and copies that picture into the target at its place
// (local clipped version): its drawing stays inside its square and the target
// is touched once per frame. Given a surface, it draws into it (main display
// version).
#include "cockpit/BaseDisplay.h"
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "cockpit/StandardHsi.h"
#include "core/KW_Remember.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecord.h"

#include <memory>

struct NdOutputBlock;

class NavDisplay : public BaseDisplayHead
{
public:
    static constexpr int kModeChangeFrames = 20;
    // The memory picture when its bitmap resource is missing.
    static constexpr int kPictureWidth = 526;
    static constexpr int kPictureHeight = 549;

    NavDisplay();
    ~NavDisplay();
    NavDisplay(const NavDisplay&) = delete;
    NavDisplay& operator=(const NavDisplay&) = delete;

    static void RegisterVersion();

    // Without a surface in init the unit makes its own, writes it back into
    // init and rewrites init's rectangle to (0, 0, width, height).
    bool Initialise(DisplayHeadInit& init);
    // Loads the memory picture's bitmap resource and selects it.
    void AttachBitmap(int bitmapId);
    void UpdateRouteMap(const NdOutputBlock* block);
    // One frame into the target picture's device context.
    void Draw(const NdOutputBlock* block, gdi::DeviceContext* target);
    // One frame, recorded and drawn only when it draws other than the frame
    // drawn last (or when forced); its pages run at every frame. True when it
    // drew (within GetArea).
    bool DrawChanges(const NdOutputBlock* block, gdi::DeviceContext* target, bool force);
    gdi::Rect GetArea() const;

    int GetSide() const { return m_side; }
    int GetBitmap() const { return m_bitmapId; }
    bool HasOwnSurface() const { return m_ownSurface != nullptr; }
    int GetCurrentMode() const { return m_mode; }
    int GetCountdown() const { return m_countdown; }
    gdi::Point GetClockPoint() const { return m_clock; }
    gdi::Point GetPlace() const { return m_place; }
    const gdi::DeviceContext& GetPicture() const { return m_memoryDc; }
    // The page base of a mode code 1 to 5, else null.
    StandardHsi* PageOfMode(int mode);
    EngineSectionItem& GetEnginePage() { return *m_engine; }

private:
    void Update(const NdOutputBlock* block, gdi::DeviceContext* dc);
    void DrawClock(const NdOutputBlock& sideBlock);

    KW_Remember m_modeMemory;
    // The pages of mode codes 1 to 5, at index code - 1.
    static constexpr int kPageCount = 5;
    std::unique_ptr<StandardHsi> m_pages[kPageCount];
    std::unique_ptr<EngineSectionItem> m_engine;
    SdTitle m_modeChangeLine;
    SdTitle m_mapPartialLine;
    gdi::DeviceContext m_memoryDc;
    gdi::Bitmap m_bitmap;

    std::unique_ptr<BaseDisplay> m_ownSurface;
    int m_side = 0;
    bool m_initialised = false;
    int m_mode = 0;
    int m_countdown = 0;
    gdi::Point m_place;
    int m_bitmapId = 0;
    gdi::Point m_clock;
    char m_clockText[8] = {};
    TextRecord m_clockRecord;
    gdi::RecordedDrawing m_drawing;
};
