/*
 * Supplies the page's defaulted constructor and destructor and reports its two revision strings
 * under one flag shared by all instances, then calls RegisterItemRevisions on every call.
 */
#include "displays/DisplayIls.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayIls.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1002 DisplayIls.h $Revision: 1.1 $";

} // namespace

DisplayIls::DisplayIls() = default;

DisplayIls::~DisplayIls() = default;

void DisplayIls::RegisterRevisions()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplayIls", {kSourceRevision, kHeaderRevision});
    RegisterItemRevisions();
}
