#pragma once
// Numbers that a peer program may write into the record's input fields (stick,
// levers, panels, request slots), checked where they are read: a value that is
// not finite is ignored (the field's fallback is used), a finite one is kept
// within the field's range, and no double beyond the int range becomes an int.

#include <cstdint>

// The range a field's owner takes, and the value used in place of one that is
// not finite.
struct InputRange
{
    double low;
    double high;
    double fallback;
};

// True when the value is finite and within low..high.
bool IsFiniteWithin(double value, double low, double high);
// The value within the range: not finite gives the fallback, a finite value
// outside is taken at the nearer end.
double LimitInput(double value, const InputRange& range);
// The whole part of the value (toward zero) as an int: 0 for not-a-number, the
// nearer int limit beyond the int range.
int TruncateToInt(double value);

// One reader's check of the fields it reads: each field that had to be mended
// or was refused is written to the log once, under its bit (0 .. 63).
class RecordInputCheck
{
public:
    static constexpr int kMaxFields = 64;

    explicit RecordInputCheck(const char* reader) : m_reader(reader) {}

    // LimitInput; a value it changed is logged once under the bit.
    double Limit(double value, const InputRange& range, const char* field, int bit);
    // True when the value is finite and within low..high; otherwise false, logged
    // once under the bit.
    bool Accept(double value, double low, double high, const char* field, int bit);
    // True once a value of the field under the bit was mended or refused.
    bool HasReported(int bit) const;

private:
    void ReportOnce(const char* field, double value, const char* action, int bit);

    const char* m_reader;
    std::uint64_t m_reported = 0;
};
