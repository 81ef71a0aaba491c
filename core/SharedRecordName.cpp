/*
 * Picks the record name from the environment or falls back to the default.
 */
#include "core/SharedRecordName.h"

#include "core/TextFunctions.h"

#include <cstdlib>

const char* SharedRecordName()
{
    static char name[64];
    const char* chosen = std::getenv("ZZ_SHM_NAME");
    if (!chosen || !*chosen) {
        return kDefaultSharedRecordName;
    }
    if (*chosen == '/') {
        BoundedCopy(name, chosen, 63);
    } else {
        name[0] = '/';
        // At most 61 characters follow the added slash, 62 in all.
        BoundedCopy(name + 1, chosen, 62);
    }
    return name;
}
