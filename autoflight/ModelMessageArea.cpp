/*
 * Formats into a local buffer first, so the shared area receives one bounded copy and its flag
 * goes up last.
 */
#include "autoflight/ModelMessageArea.h"

#include "core/TextFunctions.h"

namespace modelmessage {

void Post(char* area, const char* format, va_list arguments)
{
    if (area == nullptr || format == nullptr) {
        return;
    }
    char text[kFormatSize + 1];
    BoundedFormatV(text, sizeof text, format, arguments);
    BoundedCopy(area, text, kTextSize);
    area[kTextSize] = 1;
}

} // namespace modelmessage
