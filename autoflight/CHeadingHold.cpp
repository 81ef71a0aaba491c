/*
 * Holds a track by feeding the inherited course law with the track stored on the first step and
 * the present one.
 */
#include "autoflight/CHeadingHold.h"

#include "autoflight/APDataBlock.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-019 CHeadingHold.cpp $Revision: 1.2 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-019 CHeadingHold.h $Revision: 1.1 $";

} // namespace

CHeadingHold::CHeadingHold() : CTrack(kSourceRevision, kHeaderRevision)
{
    SetGains(20.0, 1.0, 10.0, 1.0, 0.75, 30.0);
}

bool CHeadingHold::IsAvailable() const
{
    return dataBlock != nullptr && dataBlock->trackValid;
}

double CHeadingHold::Update(bool firstStep)
{
    if (dataBlock == nullptr)
        return 0.0;
    // Stored once per activation; later steps steer back to this value, so a drift does not move
    // the target.
    if (firstStep)
        heldTrack = dataBlock->track;
    SetInputs(heldTrack, dataBlock->track, 0.0, dataBlock->deltaTime);
    return Step(firstStep);
}
