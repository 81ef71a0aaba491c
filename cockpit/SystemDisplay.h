#pragma once
// The display unit of the ECAM system display. It owns one object of every SD
// page, of the A330 family and of the A320, with the title item and the
// permanent-data strip; places and initialises them all once; and on each
// draw has the page of the page code in the SD output block draw itself, after
// one frame of "PLEASE WAIT" whenever the code changes. The main window does
// not draw it: it is a complete renderer for a layout that gives it a place.
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "core/KW_Remember.h"

#include <memory>

struct SdOutputBlock;

class SystemDisplay : public BaseDisplayHead
{
public:
    static constexpr double kFrameTime = 0.1;       // s, one draw
    static constexpr double kPageChangeDelay = 0.2; // s

    SystemDisplay();
    ~SystemDisplay() = default;
    SystemDisplay(const SystemDisplay&) = delete;
    SystemDisplay& operator=(const SystemDisplay&) = delete;

    // Once per process: the unit's revision strings, then the pages'.
    void RegisterRevisions();
    bool Initialise(const DisplayInit& init);
    // One frame from the SD output block; the second pointer is not read.
    void Draw(const SdOutputBlock* block, const void* unused = nullptr);
    void DrawStrip(const SdOutputBlock* block);
    void DrawPleaseWait();

    double GetCountdown() const { return m_countdown; }
    gdi::Point GetUnitOrigin() const { return m_origin; }
    DataStripItem& GetStrip() { return *m_strip; }
    SdTitle& GetTitle() { return m_title; }
    SdPage& GetPage(SdPageId page) { return *m_pages[static_cast<int>(page)]; }

private:
    SdPage& Page(SdPageId page) { return *m_pages[static_cast<int>(page)]; }

    KW_Remember m_pageCode;
    std::unique_ptr<SdPage> m_pages[kSdPageCount];
    std::unique_ptr<DataStripItem> m_strip;
    SdTitle m_title;
    gdi::Point m_origin;
    double m_frameTime = kFrameTime;
    double m_countdown = 0.0;
    bool m_dataOverride = false; // no operation sets it
};
