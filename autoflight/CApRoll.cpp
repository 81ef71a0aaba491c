/*
 * Writes the roll command and the flight director's roll bar to the data block, and the fit's gain
 * factor to the shared record.
 */
#include "autoflight/CApRoll.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-012 ApRoll.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-012 ApRoll.h $Revision: 1.1 $";

constexpr double kBarLimit = 30.0;

} // namespace

CApRoll::CApRoll()
    : CApBase(kSourceRevision, kHeaderRevision),
      fdRollFilter(EngineeringFilter::Definition(EngineeringFilter::Lag, 0.5, 0.1, 0.1))
{
    fdRollFilter.Reset(0.0);
}

void CApRoll::SetFitGain()
{
    if (sharedRecord == nullptr || dataBlock == nullptr) {
        return;
    }
    sharedRecord->options.apRollGainFactor = dataBlock->a320Fit ? kA320RollGainFactor : kRollGainFactor;
}

void CApRoll::Update(double command, double dt)
{
    APDataBlock& b = *dataBlock;
    const bool barRemoved = b.activeRollMode == 0 || b.bankAbove45;
    b.rollCommand = b.onGroundFor5s ? 0.0 : command;
    // The bar uses the incoming command, so the zeroing on the ground does not reach it. A command
    // of 25 at a bank of -10 gives an error of 35, which is held to 30 before the filter.
    b.fdRollBar = fdRollFilter.Filter(Clamp(-kBarLimit, command - b.rollAttitude, kBarLimit), dt);
    if (barRemoved) {
        b.fdRollBar = kBarRemoved;
    }
}
