#pragma once
// The common base of the navigation display's pages (ROSE VOR, ROSE ILS, ROSE
// NAV, ARC, PLAN): the side and its ND output block, the wind and speed item
// in the top-left corner, the message line at the bottom with its three
// navigation messages, four values of the block for the page, and the flag by
// which a page tells the ND unit that its map is partially displayed.
//
// A page's draw: ReadWind with its block, its own drawing, DrawMessage, then
// DrawWind (DrawWindAt on the PLAN page).
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/DisplayItemRegistry.h"

#include <cstdint>
#include <memory>

struct GenericSimSharedMemory;
struct NdOutputBlock;
class BaseDisplay;

class StandardHsi
{
public:
    static constexpr int kPageValueCount = 4;
    static constexpr double kInvalidValue = -999.0;

    StandardHsi();
    virtual ~StandardHsi();
    StandardHsi(const StandardHsi&) = delete;
    StandardHsi& operator=(const StandardHsi&) = delete;

    virtual void RegisterRevisions() {}
    // A page that lays out items of its own overrides this and calls it first.
    virtual void Initialise(const DisplayHeadInit& init);
    // One frame of the page; the PLAN page centres on the flight-plan object of
    // the plan reference, the other pages ignore it.
    virtual void Update(const NdOutputBlock* block, std::int16_t planReference) = 0;
    // The map pages' side for the FMC's ND area, and the route's present
    // position from the side-0 block (ROSE NAV).
    virtual void SetMapSide(int /*side*/) {}
    virtual void SetRouteData(const NdOutputBlock* /*block*/) {}
    // True while the page changes its picture from frame to frame by itself (a
    // notice counting down), so that it is drawn even when its inputs are the same.
    virtual bool IsAnimating() const { return false; }

    // The page values: heading, selected heading, track and ILS course of the
    // block, each -999 when its invalid word is set.
    void ReadWind(const NdOutputBlock* block);
    void DrawWind();
    // The wind item with the given reference direction (valid) in place of the
    // block's heading.
    void DrawWindAt(double referenceDirectionDeg);
    // At most one message: OFFSIDE FM CNTL before NAV ACCUR DOWNGRADE before
    // GPS PRIMARY LOST.
    void DrawMessage(const NdOutputBlock* block);

    void SetMapPartial(bool partial) { m_mapPartial = partial; }
    bool IsMapPartial() const { return m_mapPartial; }
    int GetSide() const { return m_side; }
    double GetPageValue(int i) const { return m_pageValues[i]; }
    const NdOutputBlock* GetBlock() const { return m_block; }
    const WindData& GetWindData() const { return m_wind; }
    WindItem& GetWindItem() { return *m_windItem; }
    TextLineItem& GetMessageLine() { return *m_messageLine; }

protected:
    // Disable bytes of the pages' rose, map, course and station steps; nothing
    // sets them.
    unsigned char m_flags[6] = {};
    double m_pageValues[kPageValueCount] = {};
    int m_side = 0;
    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;

private:
    void FillWind(float referenceDirection, int referenceInvalid);

    // The side's ND output block (its wind part begins at the map heading).
    const NdOutputBlock* m_block = nullptr;
    WindData m_wind;
    bool m_mapPartial = false;
    std::unique_ptr<WindItem> m_windItem;
    std::unique_ptr<TextLineItem> m_messageLine;
};
