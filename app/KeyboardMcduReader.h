#pragma once
// Types on the MCDU from the PC keyboard: polls the asynchronous key state of
// the digits, letters, the four arithmetic signs of both keyboards and
// Backspace (the MCDU's clear key, "&") once per model step. A key types once
// per press, on the second step it is held; holding it does not repeat.
class KeyboardMcduReader
{
public:
    struct KeyEntry
    {
        int virtualKey;
        char character;
    };
    // The polled keys in their order.
    static constexpr int kKeyCount = 10 + 26 + 4 + 4 + 1;
    static const KeyEntry kKeys[kKeyCount];

    // Polls every key once and writes the characters to send this step into
    // out (room for kKeyCount); returns their number.
    int Read(char* out, int capacity);
    void Reset();

    char GetLastCharacter() const { return m_lastCharacter; }
    bool IsNoKey() const { return m_noKey; }

private:
    char m_lastCharacter = 0;
    bool m_noKey = true;
};
