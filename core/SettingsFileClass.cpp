/*
 * Wraps one C stream per object for reading and writing text lines, with an open flag, a writing
 * flag and the last system error number kept beside it. Each way of opening a file ends in
 * OpenWith, which closes what was open and then calls the program-wide opener. Reads fetch one
 * line and turn a CR LF ending into a plain line feed; writes all end in the WriteToSettingsFile
 * that takes a char pointer. Written text may wait in the stream's buffer, so a write counts as
 * delivered only once Close returns true.
 */
#include "core/SettingsFileClass.h"

#include "core/CLocaleScope.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {
const char kRevisionHeader[] = "%Z% KW-P-0001-02 ZZ-CORE-020 SettingsFileClass.h $Revision: 1.4 $";
const char kRevisionSource[] = "%Z% KW-P-0001-02 ZZ-CORE-020 SettingsFileClass.cpp $Revision: 1.6 $";

std::FILE* OpenStream(const char* fileName, const char* mode)
{
    return std::fopen(fileName, mode);
}

// Shared by every object in the program. It is never null, because SetStreamOpener puts OpenStream
// in place of null, so OpenWith calls it without a check.
SettingsFileClass::StreamOpener g_opener = OpenStream;

} // namespace

// A new opener counts from the next open on; streams already open are not touched. The returned
// pointer can be passed back later to restore the former opener.
SettingsFileClass::StreamOpener SettingsFileClass::SetStreamOpener(StreamOpener opener)
{
    const StreamOpener previous = g_opener;
    g_opener = opener != nullptr ? opener : OpenStream;
    return previous;
}

void SettingsFileClass::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "SettingsFileClass", {kRevisionSource, kRevisionHeader});
}

SettingsFileClass::SettingsFileClass() = default;

// A constructor returns nothing, so the caller learns of a failed open from IsOpen.
SettingsFileClass::SettingsFileClass(const char* fileName, int mode)
{
    Open(fileName, mode);
}

SettingsFileClass::SettingsFileClass(const std::string& fileName, int mode)
{
    Open(fileName.c_str(), mode);
}

SettingsFileClass::~SettingsFileClass()
{
    // The result is lost here; a caller that must know whether its text was written out calls
    // Close itself first.
    Close();
}

bool SettingsFileClass::Open(const char* fileName, int mode)
{
    RegisterVersion();
    // One stream per object: a second open must not leave the first one behind.
    Close();
    // Copied only after the close, so that an error from closing the former file still carries the
    // former name.
    BoundedCopy(m_fileName, fileName != nullptr ? fileName : "", kTextSize);
    if (m_fileName[0] == '\0') {
        return false;
    }
    switch (mode) {
    case kRead:
        return OpenFileForReading();
    case kWrite:
        return OpenFileForWriting();
    case kReadWrite:
        return OpenFileForReadWrite();
    case kAppend:
        return OpenFileForAppending();
    default:
        return false;
    }
}

bool SettingsFileClass::OpenWith(const char* cMode, const char* where)
{
    // Needed here as well as in Open: the OpenFileFor methods can be called directly and then
    // reopen the stored name.
    Close();
    // Cleared so that a number left by some earlier call is not taken for the reason of this
    // failure.
    errno = 0;
    m_file = g_opener(m_fileName, cMode);
    if (m_file == nullptr) {
        m_errorNumber = errno;
        SetError3(where, std::strerror(errno), m_fileName);
        m_open = false;
        return false;
    }
    m_open = true;
    // Only plain "r" leaves this false; "r+", "w" and "a" set it, and Close then reports text that
    // could not be written.
    m_writing = cMode[0] != 'r' || cMode[1] == '+';
    return true;
}

bool SettingsFileClass::OpenFileForReading()
{
    return OpenWith("r", "SettingsFileClass::OpenFileForReading");
}

bool SettingsFileClass::OpenFileForWriting()
{
    return OpenWith("w", "SettingsFileClass::OpenFileForWriting");
}

bool SettingsFileClass::OpenFileForReadWrite()
{
    return OpenWith("r+", "SettingsFileClass::OpenFileForReadWrite");
}

bool SettingsFileClass::OpenFileForAppending()
{
    return OpenWith("a", "SettingsFileClass::OpenFileForAppending");
}

bool SettingsFileClass::Close()
{
    bool ok = true;
    if (m_file != nullptr) {
        // A write that failed unnoticed, or buffered text the disk cannot take, fails the close.
        const bool writeFailed = m_writing && std::ferror(m_file) != 0;
        errno = 0;
        const bool closeFailed = std::fclose(m_file) != 0;
        m_file = nullptr;
        if (m_writing && (closeFailed || writeFailed)) {
            // A failed close has the newer reason. When only an earlier write failed, the number
            // stored by that write is kept; EIO is used when the system gave none.
            if (closeFailed || m_errorNumber == 0) {
                m_errorNumber = errno != 0 ? errno : EIO;
            }
            SetError3("SettingsFileClass::Close", std::strerror(m_errorNumber), m_fileName);
            ok = false;
        }
    }
    m_open = false;
    m_writing = false;
    return ok;
}

bool SettingsFileClass::ReadLineInto(char* buffer)
{
    if (!m_open) {
        SetError3("SettingsFileClass::ReadFromSettingsFile", "File is not opened", m_fileName);
        return false;
    }
    // fgets ends what it read with a NUL: one in the last place means a full buffer.
    buffer[kTextSize - 1] = 1;
    m_lineCut = false;
    if (std::fgets(buffer, kTextSize, m_file) == nullptr) {
        SetError3("SettingsFileClass::ReadFromSettingsFile", "NULL read from file", m_fileName);
        return false;
    }
    // A line of 1023 characters plus its line feed fills the buffer without the line feed, so it
    // counts as cut and the next read gives the line feed alone.
    m_lineCut = buffer[kTextSize - 1] == '\0' && buffer[kTextSize - 2] != '\n';
    DropCarriageReturn(buffer);
    return true;
}

bool SettingsFileClass::ReadFromSettingsFile(char* destination, int size)
{
    const bool ok = ReadLineInto(m_lineBuffer);
    // Without a usable destination the line is still read, which skips it.
    if (destination == nullptr || size <= 0) {
        return ok;
    }
    if (!ok) {
        destination[0] = '\0';
        return false;
    }
    BoundedCopy(destination, m_lineBuffer, size);
    return true;
}

bool SettingsFileClass::ReadFromSettingsFile(std::string& text)
{
    // Loaded first because the buffer is copied back into the string whether or not the read
    // succeeds.
    BoundedCopy(m_transferBuffer, text.c_str(), kTextSize);
    const bool ok = ReadLineInto(m_transferBuffer);
    text = m_transferBuffer;
    return ok;
}

bool SettingsFileClass::ReadLineCut(char* destination, int size, bool* cut)
{
    if (cut != nullptr) {
        *cut = false;
    }
    if (destination != nullptr && size > 0) {
        destination[0] = '\0';
    }
    if (!m_open) {
        SetError3("SettingsFileClass::ReadFromSettingsFile", "File is not opened", m_fileName);
        return false;
    }
    // Character by character, so that a NUL inside a line does not end it either.
    const std::size_t capacity = destination != nullptr && size > 0 ? static_cast<std::size_t>(size - 1) : 0;
    std::size_t kept = 0;
    bool any = false;
    bool dropped = false;
    int c;
    while ((c = std::getc(m_file)) != EOF) {
        any = true;
        // With size 5, "abcdef" is kept as "abcd" and cut becomes true. For "abcd" just the line
        // feed finds no room, which does not count as a cut.
        if (c != '\n' && kept >= capacity) {
            dropped = true;
            continue;
        }
        if (kept < capacity) {
            destination[kept++] = static_cast<char>(c);
        }
        if (c == '\n') {
            break;
        }
    }
    // Only an end of file before the first character is a failure; a last line without a line feed
    // is still a line.
    if (!any) {
        SetError3("SettingsFileClass::ReadFromSettingsFile", "NULL read from file", m_fileName);
        return false;
    }
    if (capacity > 0) {
        destination[kept] = '\0';
        DropCarriageReturn(destination);
    }
    if (cut != nullptr) {
        *cut = dropped;
    }
    return true;
}

bool SettingsFileClass::Rewind()
{
    if (!m_open) {
        return false;
    }
    std::clearerr(m_file);
    return std::fseek(m_file, 0L, SEEK_SET) == 0;
}

bool SettingsFileClass::WriteToSettingsFile(const char* text)
{
    if (!m_open) {
        SetError3("SettingsFileClass::WriteToSettingsFile", "File is not opened", m_fileName);
        return false;
    }
    errno = 0;
    if (text == nullptr || std::fputs(text, m_file) == EOF) {
        // Null text is refused as EINVAL before the stream is touched.
        m_errorNumber = text == nullptr ? EINVAL : errno != 0 ? errno : EIO;
        SetError3("SettingsFileClass::WriteToSettingsFile", "EOF Error On writing", m_fileName);
        return false;
    }
    return true;
}

bool SettingsFileClass::WriteToSettingsFile(const std::string& text)
{
    return WriteToSettingsFile(text.c_str());
}

bool SettingsFileClass::WriteLine(const char* text)
{
    if (!WriteToSettingsFile(text)) {
        return false;
    }
    return WriteToSettingsFile("\n");
}

bool SettingsFileClass::WriteLine(const std::string& text)
{
    return WriteLine(text.c_str());
}

bool SettingsFileClass::WriteFormattedLine(const char* format, ...)
{
    std::memset(m_formatBuffer, 0, sizeof m_formatBuffer);
    if (format != nullptr) {
        const CLocaleScope cLocale;
        va_list args;
        va_start(args, format);
        std::vsnprintf(m_formatBuffer, sizeof m_formatBuffer, format, args);
        va_end(args);
    }
    // WriteLine adds the line feed itself, so a text cut to 1023 characters still ends its line. A
    // null format writes an empty line.
    return WriteLine(m_formatBuffer);
}

bool SettingsFileClass::WriteBoolKey(const char* key, bool value)
{
    std::snprintf(m_formatBuffer, sizeof m_formatBuffer, "%s = %s\n", key != nullptr ? key : "",
                  value ? "TRUE" : "FALSE");
    return WriteToSettingsFile(m_formatBuffer);
}

const char* SettingsFileClass::GetFileName()
{
    // A separate copy, so that Open(GetFileName(), mode) does not read from the array it is
    // filling.
    BoundedCopy(m_fileNameCopy, m_fileName, kTextSize);
    return m_fileNameCopy;
}
