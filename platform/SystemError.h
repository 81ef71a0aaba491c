#pragma once
// The system's text for an error number, in place of the platform's message
// table look-up of the last error.
#include <cstddef>
#include <deque>
#include <string>

// Text of the error number, e.g. "No such file or directory".
std::string SystemErrorText(int error);

// Text of the current errno.
std::string LastSystemErrorText();

// The text into a caller's buffer, bounded and always terminated; returns the buffer.
char* SystemErrorText(int error, char* buffer, std::size_t size);

// A recorder's next scripted failure into its result: the error and its text.
// False when none is left.
template <typename Result> bool TakeScriptedFailure(std::deque<int>& failures, Result& result)
{
    if (failures.empty())
        return false;
    result.error = failures.front();
    result.reason = SystemErrorText(result.error);
    failures.pop_front();
    return true;
}
