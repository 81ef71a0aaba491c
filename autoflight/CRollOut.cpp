/*
 * Adapts the localiser law to the runway by changing its gains and its deviation path; the
 * steering steps themselves are inherited.
 */
#include "autoflight/CRollOut.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-024 CRollOut.cpp $Revision: 1.2 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-024 CRollOut.h $Revision: 1.1 $";

constexpr double kDeviationBase = 20.0;
constexpr double kCourseBase = 1.3;
constexpr double kRateGain = 10.0;

} // namespace

CRollOut::CRollOut() : CLoc(kSourceRevision, kHeaderRevision)
{
    SetRollOutValues();
    // SteeringLaw admits deviations up to 44, but Step then cuts them to this limit of 6.
    SetGains(90.0, 6.0, 20.0, 1.3, 1.0, 30.0);
}

void CRollOut::SetRollOutValues()
{
    SetSchedule(kDeviationBase, kCourseBase, kRateGain);
    SetLocLaw(false);
}

void CRollOut::InitialiseLaw()
{
    Initialise();
    distanceGain = kDistanceGain;
    distanceFilter.Reset(0.0);
    SetRollOutValues();
    SetLawName("ROLL OUT");
}
