/*
 * Feeds the inherited course law on each step with the selected heading as course target, the
 * aircraft's track as course and a zero deviation; without a data block the command is 0.
 */
#include "autoflight/CTrackSelect.h"

#include "autoflight/APDataBlock.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-027 CTrackSelect.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-027 CTrackSelect.h $Revision: 1.1 $";

} // namespace

CTrackSelect::CTrackSelect() : CTrack(kSourceRevision, kHeaderRevision)
{
    SetGains(90.0, 4.0, 0.0, 2.0, 0.75, 30.0);
}

double CTrackSelect::Update(bool firstStep)
{
    if (dataBlock == nullptr)
        return 0.0;
    SetInputs(dataBlock->selectedHeading, dataBlock->track, 0.0, dataBlock->deltaTime);
    return Step(firstStep);
}
