#pragma once
// Stand-in for the primary flight display unit until its subsystem is built:
// it takes its place on the main picture and the tape bitmaps, and draws
// nothing, so the main picture's screen shows through.
#include "cockpit/BaseDisplayHead.h"

struct PfdOutputBlock;
struct FmaOutputBlock;

class Pfd : public BaseDisplayHead
{
public:
    bool Initialise(const DisplayHeadInit& init);
    void SetAltitudeTapeBitmaps(int drumBitmap, int tapeBitmap);
    void Draw(const PfdOutputBlock* block, const FmaOutputBlock* fma);

    int GetSide() const { return m_side; }
    int GetDrumBitmap() const { return m_drumBitmap; }
    int GetTapeBitmap() const { return m_tapeBitmap; }

private:
    int m_side = 0;
    int m_drumBitmap = 0;
    int m_tapeBitmap = 0;
};
