#pragma once
// The error-text holder that most classes derive from or embed: the last
// error, "Class::Method\nwhat happened\ndetail", and up to 50 report-once keys
// so that an error reported under a key is stored only once.
#include <cstdint>
#include <string>

class KW_ErrorReport
{
public:
    static constexpr int kMaxKeys = 50;

    KW_ErrorReport();
    ~KW_ErrorReport() = default;

    // The message, at most 255 characters, always terminated.
    const char* GetErrorText();

    void SetError3(const char* where, const char* what, const char* detail);
    void SetError(const char* where, const char* what);
    void SetErrorValue(const char* where, const char* what, int n);
    void SetErrorText(const char* text);
    void CopyErrorText(const char* message);

    void SetErrorOnce(const char* where, const char* what, int key);
    void SetError3Once(const char* where, const char* what, const char* detail, int key);
    void SetErrorValueOnce(const char* where, const char* what, int n, int key);
    void SetErrorTextOnce(const char* text, int key);

    // True when the key was reported before (and the message is not to be
    // stored); otherwise the key is remembered, while there is room.
    bool HasBeenReported(int key);

    // The whole message, unbounded.
    const std::string& GetMessage() const { return m_message; }

    static void RegisterVersion();

private:
    char m_text[256];
    std::string m_message;
    std::int32_t m_keys[kMaxKeys];
    std::int32_t m_keyCount;
    char m_number[32];
};
