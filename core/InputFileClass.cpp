/*
 * Reads a text file in pieces of bounded length through one C stream owned by the object. Attach
 * and Open both store the name and go through OpenInputFile, which closes any stream still held
 * before opening the next. Reading, rewinding and line counting share that stream and so its
 * position. Failures are returned to the caller, and several are also reported through the error
 * base class.
 */
#include "core/InputFileClass.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
const char kRevisionHeader[] = "%Z% KW-P-0001-02 ZZ-CORE-008 InputFileClass.h $Revision: 1.3 $";
const char kRevisionSource[] = "%Z% KW-P-0001-02 ZZ-CORE-008 InputFileClass.cpp $Revision: 1.5 $";
const char kRevisionFunctions[] =
    "%Z% KW-P-0001-02 ZZ-CORE-008 InputFileFunctions.cpp $Revision: 1.2 $";

// Report-once key of the read-before-open error.
constexpr int kReadBeforeOpenKey = 1;

} // namespace

void InputFileClass::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "InputFileClass",
                          {kRevisionHeader, kRevisionSource, kRevisionFunctions});
}

InputFileClass::InputFileClass() = default;

InputFileClass::InputFileClass(const char* fileName)
{
    Attach(fileName);
}

InputFileClass::InputFileClass(const std::string& fileName)
{
    Attach(fileName.c_str());
}

InputFileClass::~InputFileClass()
{
    CloseFile();
}

// A null name is stored as an empty one, which the opening code treats as no name at all.
void InputFileClass::StoreName(const char* fileName)
{
    m_fileName[0] = '\0';
    BoundedCopy(m_fileName, fileName != nullptr ? fileName : "", kTextSize);
    m_noName = m_fileName[0] == '\0';
}

void InputFileClass::Attach(const char* fileName)
{
    RegisterVersion();
    CloseFile();
    m_lineBuffer[0] = '\0';
    // Cleared before the name is looked at, so attaching an empty name leaves IsValid true while
    // IsOpen is false.
    m_openFailed = false;
    StoreName(fileName);
    if (!m_noName) {
        OpenInputFile();
    }
}

bool InputFileClass::Open(const char* fileName)
{
    CloseFile();
    StoreName(fileName);
    return OpenInputFile();
}

bool InputFileClass::OpenInputFile()
{
    // A missing name is reported but does not touch m_openFailed; only the result of fopen decides
    // what IsValid tells.
    if (m_fileName[0] == '\0') {
        SetError3("InputFileClass::OpenInputFile", "No valid File name given :>", m_fileName);
        return false;
    }
    CloseFile();
    m_file = std::fopen(m_fileName, "r");
    if (m_file == nullptr) {
        m_openFailed = true;
        SetError3("InputFileClass::OpenInputFile", std::strerror(errno), m_fileName);
        return false;
    }
    m_openFailed = false;
    return true;
}

bool InputFileClass::ReadFromInputFile(char* buffer, int size)
{
    if (m_file == nullptr) {
        SetError3Once("InputFileClass::ReadFromInputFile", "Trying to read before file is opened", m_fileName,
                      kReadBeforeOpenKey);
        return false;
    }
    // With a size of 1 fgets has room only for the terminator and could never move forward in the
    // file.
    if (buffer == nullptr || size <= 1) {
        return false;
    }
    // A longer line arrives over several calls: 2500 characters and a line feed come as 1023, 1023
    // and then 454 with the line feed.
    if (std::fgets(buffer, std::min(size, kTextSize), m_file) == nullptr) {
        return false;
    }
    DropCarriageReturn(buffer);
    return true;
}

bool InputFileClass::ReadFromInputFile(std::string& text)
{
    // The line goes through m_lineBuffer first, so a failed read cannot damage the caller's text.
    if (!ReadFromInputFile(m_lineBuffer, kTextSize)) {
        char former[kTextSize];
        BoundedCopy(former, text.c_str(), kTextSize);
        text = former;
        return false;
    }
    text = m_lineBuffer;
    return true;
}

bool InputFileClass::Rewind()
{
    if (m_file == nullptr) {
        return false;
    }
    // Drops the end-of-file and error marks left by earlier reads.
    std::clearerr(m_file);
    return std::fseek(m_file, 0L, SEEK_SET) == 0;
}

// Counts by reading the whole file from the top, so the caller's reading position is lost. An
// empty file gives 0.
std::int32_t InputFileClass::GetNumberOfLines()
{
    if (m_file == nullptr) {
        SetError("InputFileClass::GetNumberOfLines", "File not opened yet");
        return 0;
    }
    std::int32_t count = 0;
    if (!Rewind()) {
        SetError("InputFileClass::GetNumberOfLines", "Could not get to the Top of the file");
    } else {
        // A line longer than one read is still one line.
        bool inLine = false;
        char piece[kTextSize];
        while (std::fgets(piece, kTextSize, m_file) != nullptr) {
            inLine = true;
            const std::size_t n = std::strlen(piece);
            // The length check guards the index: a piece that begins with a zero byte has length
            // 0.
            if (n > 0 && piece[n - 1] == '\n') {
                ++count;
                inLine = false;
            }
        }
        if (inLine) {
            ++count;
        }
    }
    Rewind();
    return count;
}

// Returns a copy, so a caller cannot reach the stored name through it; the next call writes the
// same buffer again.
const char* InputFileClass::GetFileName()
{
    BoundedCopy(m_nameCopy, m_fileName, kTextSize);
    return m_nameCopy;
}

void InputFileClass::CloseFile()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
        // Cleared so that a second close, such as the destructor's after ForceClose, does nothing.
        m_file = nullptr;
    }
}

void InputFileClass::ForceClose()
{
    CloseFile();
}
