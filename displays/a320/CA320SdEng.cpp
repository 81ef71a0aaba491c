// The A320 ENGINE page: construction and revisions.
#include "displays/a320/CA320SdEng.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023-1000 CA320SdEng.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0023 KW-P-0023 A320_SdEng.h $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0023 KW-P-0023-1000 Init.cpp $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0023 KW-P-0023-1000 Update.cpp $Revision: 1.2 $";

} // namespace

CA320SdEng::CA320SdEng() = default;

// The strings are plain constants with no table behind them, so a new one needs both a definition
// above and its own AddRevision call here. They are added in the order source, header, set-up,
// update.
void CA320SdEng::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
}
