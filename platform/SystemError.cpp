#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

std::string SystemErrorText(int error)
{
    char buffer[256];
    return SystemErrorText(error, buffer, sizeof(buffer));
}

std::string LastSystemErrorText()
{
    return SystemErrorText(errno);
}

char* SystemErrorText(int error, char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return buffer;
    char scratch[256];
    // GNU strerror_r returns the text, which may or may not be in scratch.
    const char* text = strerror_r(error, scratch, sizeof(scratch));
    std::size_t n = std::strlen(text);
    if (n >= size)
        n = size - 1;
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return buffer;
}
