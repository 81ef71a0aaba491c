/*
 * Flies the flare by giving a fixed descent rate to an inner vertical-speed law and, once the
 * aircraft has touched down, reducing what that law returns. SetUp must reach the inner law as
 * well, since that law computes the command.
 */
#include "autoflight/CFlare.h"

#include "autoflight/APDataBlock.h"
#include "core/Units.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-016 CFlare.cpp $Revision: 1.4 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-016 CFlare.h $Revision: 1.2 $";

constexpr double kFlareHeight = 50.0 * Units::kFoot;
// With a foot of 0.3048 m this is about -1.78 m/s.
constexpr double kFlareVs = -350.0 * Units::kFoot / 60.0; // m/s, 350 ft/min down
constexpr double kEaseOffRate = 0.1;   // taken off each step's command, times the step time

} // namespace

CFlare::CFlare() : CApBase(kSourceRevision, kHeaderRevision) {}

bool CFlare::SetUp(APDataBlock* block, GenericSimSharedMemory* record, int s)
{
    CApBase::SetUp(block, record, s);
    return innerVs.SetUp(block, record, s);
}

bool CFlare::IsFlareHeight() const
{
    return dataBlock && dataBlock->radioAltitudeValid && dataBlock->radioAltitude < kFlareHeight;
}

double CFlare::Update(bool firstStep)
{
    if (!dataBlock)
        return 0.0;
    if (firstStep)
        touchdownLatch = false;
    double command = innerVs.Command(kFlareVs);
    if (dataBlock->onGround || touchdownLatch) {
        // Held until the next first step, so a bounce does not bring the full command back.
        touchdownLatch = true;
        command -= kEaseOffRate * dataBlock->deltaTime;
        if (command < 0.0)
            command = 0.0;
    }
    return command;
}
