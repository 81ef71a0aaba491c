/*
 * Clears the record's two reposition requests, or does nothing without a record.
 */
#include "flightmodel/SsfResponse.h"

#include "core/record/GenericSimSharedMemory.h"

void SsfResponse::Respond()
{
    if (!IsAttached()) {
        return;
    }
    rec_->requests.repositionPending = 0;
    rec_->requests.inAirReposition = 0;
}
