#include "cockpit/Pfd.h"

bool Pfd::Initialise(const DisplayHeadInit& init)
{
    m_side = init.side;
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    return true;
}

void Pfd::SetAltitudeTapeBitmaps(int drumBitmap, int tapeBitmap)
{
    m_drumBitmap = drumBitmap;
    m_tapeBitmap = tapeBitmap;
}

void Pfd::Draw(const PfdOutputBlock*, const FmaOutputBlock*) {}
