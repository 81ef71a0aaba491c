/*
 * Passes the yaw command on, integrates it into a rudder trim command and drives the yaw bar from
 * a lagged copy, with the yaw mode in the data block choosing how each of them responds.
 */
#include "autoflight/CApYaw.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"

#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-013 ApYaw.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-013 ApYaw.h $Revision: 1.1 $";

// Below this yaw command the rudder trim is not integrated.
constexpr double kTrimThreshold = 0.5;
constexpr double kTrimLimit = 1.0;
constexpr double kBarStowed = 90.0;

} // namespace

CApYaw::CApYaw()
    : CApBase(kSourceRevision, kHeaderRevision),
      fdYawFilter(EngineeringFilter::Definition(EngineeringFilter::Lag, 1.0, 0.1, 0.1))
{
    fdYawFilter.Reset(0.0);
}

void CApYaw::Reset()
{
    laggedCommand = -45.0;
    fdYawFilter.Reset(45.0);
}

void CApYaw::Update(double command, double dt)
{
    APDataBlock& b = *dataBlock;
    const int mode = b.yawMode;
    double out = command;
    if (mode == kRunwayAlign || mode == kRollOut) {
        laggedCommand = fdYawFilter.Filter(command, dt);
    } else if (mode == kNotAssigned) {
        // Only the bar follows the command here; the zero output also clears the trim integrator
        // below.
        out = 0.0;
        laggedCommand = fdYawFilter.Filter(command, dt);
    } else {
        // A later runway mode then starts its lag from the latest command.
        fdYawFilter.Reset(command);
        laggedCommand = kBarStowed;
    }
    b.yawCommandOut = out;

    rudderTrimIntegrator += dt * out;
    // A steady command of 2 reaches the trim limit in 0.5 s, but dropping below the threshold
    // clears the trim at once.
    if (std::fabs(out) < kTrimThreshold || mode == kRollOut) {
        rudderTrimIntegrator = 0.0;
    }
    rudderTrimIntegrator = Clamp(-kTrimLimit, rudderTrimIntegrator, kTrimLimit);
    b.rudderTrimCommand = rudderTrimIntegrator;
    b.fdYawBar = -laggedCommand;
}
