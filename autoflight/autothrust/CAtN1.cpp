/*
 * Writes the block's thrustLawRate in lever units per second, from two fixed rates or from the
 * block's own fullThrustRate; without a block each call does nothing.
 */
#include "autoflight/autothrust/CAtN1.h"

#include "autoflight/autothrust/AtsDataBlock.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtN1.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtN1.h $Revision: 1.1 $";

} // namespace

CAtN1::CAtN1() : CAtBase(kSourceRevision, kHeaderRevision) {}

void CAtN1::ClimbRate()
{
    if (m_data)
        m_data->thrustLawRate = kClimbRate;
}

void CAtN1::IdleRate()
{
    if (m_data)
        m_data->thrustLawRate = kIdleRate;
}

void CAtN1::FullRate()
{
    if (m_data)
        m_data->thrustLawRate = m_data->fullThrustRate;
}
