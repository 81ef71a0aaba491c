#pragma once
// Stand-in for the navigation display unit until its subsystem is built: it
// takes its place on the main picture and its bitmap, and draws nothing, so
// the main picture's screen shows through.
#include "cockpit/BaseDisplayHead.h"

struct NdOutputBlock;
namespace gdi {
class DeviceContext;
}

class NavDisplay : public BaseDisplayHead
{
public:
    bool Initialise(const DisplayHeadInit& init);
    void AttachBitmap(int bitmapId) { m_bitmap = bitmapId; }
    void UpdateRouteMap(const NdOutputBlock* block);
    void Draw(const NdOutputBlock* block, gdi::DeviceContext* dc);

    int GetSide() const { return m_side; }
    int GetBitmap() const { return m_bitmap; }

private:
    int m_side = 0;
    int m_bitmap = 0;
};
