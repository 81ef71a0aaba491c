// The A320 BLEED page: construction and revisions.
#include "displays/a320/A320_SdBleed.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kHeaderRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 A320_SdBleed.h $Revision: 1.1 $";

} // namespace

A320_SdBleed::A320_SdBleed() = default;

void A320_SdBleed::RegisterRevisions()
{
    AddRevision(kHeaderRevision);
}
