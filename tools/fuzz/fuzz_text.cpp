// The text functions: the input's first bytes choose a function, a buffer
// size, a character and a number, the rest is the text (for the formats also
// read as a number, so that data-file lines give real coordinates). Buffers
// are allocated with exactly their size, so that any write past them is an
// AddressSanitizer report; the results are checked against what each
// function promises.
#include "FuzzSupport.h"
#include "core/TextFunctions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct Buffer
{
    // At least one byte is allocated and filled even for size 0, while the size member keeps the
    // value asked for. The 'X' fill leaves no zero byte behind, so a function that forgets its
    // terminator is noticed by Length.
    explicit Buffer(int size) : size(size), bytes(new char[size > 0 ? size : 1]) { std::memset(bytes.get(), 'X', size > 0 ? size : 1); }
    int size;
    std::unique_ptr<char[]> bytes;
    char* get() { return bytes.get(); }
};

// A heap copy of the text with exactly its terminator after it.
std::unique_ptr<char[]> Copy(const std::string& text)
{
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

// A strlen that stops at the buffer's end and fails the run there. It does so even with property
// checks off, and a size of 0 fails at once, hence the n > 0 tests in the callers.
std::size_t Length(const char* text, int size)
{
    for (int i = 0; i < size; ++i)
        if (text[i] == '\0')
            return static_cast<std::size_t>(i);
    fuzz::Fail("text function", "result not terminated inside its buffer");
}

// The arguments are evaluated before the call, so a Length inside the condition still looks for
// the terminator when property checks are off.
void Expect(bool condition, const char* what, const std::string& detail)
{
    if (fuzz::CheckProperties() && !condition)
        fuzz::Fail(what, detail);
}

// The text cut at its first terminator, as the C functions see it.
std::string C(const std::string& text)
{
    return std::string(text.c_str());
}

// Replaces from left to right without overlap and does not search the replaced text again: "aaa"
// with pattern "aa" and replacement "<>" gives "<>a".
std::string ReplaceAllReference(const std::string& source, const std::string& pattern, const std::string& replacement)
{
    // An empty pattern would be found at every position without moving from forward, and the loop
    // would not end.
    if (pattern.empty())
        return source;
    std::string out;
    std::size_t from = 0;
    for (std::size_t hit; (hit = source.find(pattern, from)) != std::string::npos; from = hit + pattern.size())
        out += source.substr(from, hit - from) + replacement;
    return out + source.substr(from);
}

// A zero-size buffer can hold no result and is skipped. A maximum of 1023 can only fail for
// buffers above 1024 bytes, since Length is otherwise below it already.
void CheckFormat(const char* what, Buffer& buffer, std::size_t maximum)
{
    if (buffer.size <= 0)
        return;
    const std::size_t n = Length(buffer.get(), buffer.size);
    Expect(n <= maximum, what, buffer.get());
}

// The fuzzed choices and texts of one run.
struct Input
{
    // From 0 to 31; the case number in the Fuzz functions below.
    int which;
    char c;
    // From -3 to 1100; used as a length limit, a table size, a precision or a format selector, so
    // negative values reach the functions too.
    int k;
    std::string second;
    std::string text;
    // The text read by strtod, which gives 0 when the text does not start with a number.
    double number;
    // Borrowed from the Buffer of the run, which has to outlive this struct's use.
    char* b; // the buffer's bytes
    int n;   // and its size
};

// Bounded copies and formats into the buffer.
void FuzzCopies(const Input& in, Buffer& buffer)
{
    // The names bind to the fields of Input by position, so reordering those fields changes what
    // each name means here and in the other Fuzz functions.
    const auto& [which, c, k, second, text, number, b, n] = in;
    switch (which) {
    case 0: {
        BoundedCopy(b, text.c_str(), n);
        if (n > 0) {
            const std::size_t length = Length(b, n);
            // The copy is the longest prefix that leaves room for the terminator: "abcdef" with n
            // = 4 gives "abc", length min(6, 3) = 3.
            Expect(text.compare(0, length, b) == 0 && length == std::min<std::size_t>(text.size(), n - 1),
                   "BoundedCopy", text);
            // The whole rest of the buffer must be zero, not just the first byte after the text:
            // "abcdef" with n = 10 needs zeros at 6 to 9.
            for (int i = static_cast<int>(length); i < n; ++i)
                Expect(b[i] == '\0', "BoundedCopy zero fill", text);
        }
        break;
    }
    case 1:
        CopyTextN(b, text.c_str(), k, n);
        if (n > 0)
            Expect(Length(b, n) <= static_cast<std::size_t>(std::max(k, 0)), "CopyTextN", text);
        break;
    case 2:
        CopyUpTo20(b, text.c_str(), n);
        if (n > 0)
            Expect(Length(b, n) <= 20, "CopyUpTo20", text);
        break;
    case 3: {
        // A zero character would end the result early and make Length disagree with the full
        // count, so 'x' takes its place.
        const int r = BoundedFormat(b, n, "%s|%d|%c", text.c_str(), k, c ? c : 'x');
        if (n > 0) {
            const std::size_t length = Length(b, n);
            // The 3 stands for the two bars and the one character: "ab", -3 and 'x' give
            // "ab|-3|x", which is 2 + 2 + 3 = 7.
            const std::size_t full = std::strlen(text.c_str()) + std::to_string(k).size() + 3;
            // A negative return is accepted only when the full text is longer than n. Otherwise
            // the return is the uncut length and the buffer holds at most n - 1 characters; at
            // full == n the last character is cut.
            Expect(r < 0
                       ? full > static_cast<std::size_t>(n)
                       : static_cast<std::size_t>(r) == full && length == std::min<std::size_t>(full, n - 1),
                   "BoundedFormat", text);
        }
        break;
    }
    case 4: {
        const int limit = k;
        const int r = BoundedFormatRaw(b, n, limit, "%s", text.c_str());
        if (n > 0) {
            const std::size_t length = Length(b, n);
            // A return that is not negative promises the whole text, uncut. After a negative one
            // only the terminator is required.
            Expect(r < 0 || (static_cast<std::size_t>(r) == text.size() && length == text.size()),
                   "BoundedFormatRaw", text);
        }
        break;
    }
    default:
        break;
    }
}

// In-place edits of a copy of the text, and the edits into the buffer.
void FuzzEdits(const Input& in, Buffer& buffer)
{
    const auto& [which, c, k, second, text, number, b, n] = in;
    switch (which) {
    case 5: {
        // The edits run one after another on the same copy, so each one sees what the previous
        // left.
        auto t = Copy(text);
        StripNewLine(t.get());
        Expect(std::strchr(t.get(), '\n') == nullptr, "StripNewLine", text);
        DropCarriageReturn(t.get());
        StripTrailingTab(t.get());
        TrimTrailingSpaces(t.get());
        const std::size_t length = std::strlen(t.get());
        Expect(length == 0 || t[length - 1] != ' ', "TrimTrailingSpaces", text);
        SkipLeadingSpaces(t.get());
        break;
    }
    case 6: {
        auto t = Copy(text);
        DropCarriageReturn(t.get());
        // Only the last "\r\n" becomes "\n", as a text-mode read makes it.
        std::string expected = text;
        // The size test comes first because size() - 2 would wrap on shorter text and compare
        // would throw.
        if (expected.size() >= 2 && expected.compare(expected.size() - 2, 2, "\r\n") == 0)
            expected.replace(expected.size() - 2, 2, "\n");
        Expect(expected == t.get(), "DropCarriageReturn", text);
        break;
    }
    case 7: {
        auto t = Copy(text);
        RemoveSpaces(t.get());
        Expect(std::strchr(t.get(), ' ') == nullptr, "RemoveSpaces", text);
        break;
    }
    case 8: {
        auto t = Copy(text);
        CollapseRepeats(t.get(), c);
        const std::size_t length = std::strlen(t.get());
        // This limit holds however long the text was, so longer texts are expected to come out
        // cut.
        Expect(length <= 1023, "CollapseRepeats length", text);
        for (std::size_t i = 1; c && i < length; ++i)
            Expect(!(t[i] == c && t[i - 1] == c), "CollapseRepeats run", text);
        auto u = Copy(text);
        CollapseTabs(u.get());
        break;
    }
    case 9: {
        auto t = Copy(text);
        ReplaceWithUnderscore(t.get(), c);
        // strchr finds the terminator when c is zero, and an underscore is replaced by itself, so
        // neither case can be tested this way.
        Expect(!c || std::strchr(t.get(), c) == nullptr || c == '_', "ReplaceWithUnderscore", text);
        ReplaceChar(t.get(), '_', c);
        TabsToSpaces(t.get());
        RemoveChar(t.get(), c);
        break;
    }
    case 10: {
        ReplaceAll(text.c_str(), b, n, second.c_str(), "<>");
        if (n > 0) {
            // The reference is cut to what fits: "a,b" with pattern "," becomes "a<>b", and n = 4
            // leaves "a<>".
            const std::string expected = ReplaceAllReference(text, second, "<>").substr(0, n - 1);
            Expect(Length(b, n) == expected.size() && expected == b, "ReplaceAll", text);
        }
        break;
    }
    case 11: {
        auto t = Copy(text);
        CompactLine(t.get());
        auto u = Copy(text);
        TruncateAtChar(u.get(), c);
        Expect(!c || std::strchr(u.get(), c) == nullptr, "TruncateAtChar", text);
        break;
    }
    case 12: {
        RemoveSubstring(text.c_str(), b, n, second.c_str());
        if (n > 0) {
            // Only the first occurrence goes, then the result is cut to n - 1 characters: "abcabc"
            // without "bc" is "aabc", and n = 4 leaves "aab". An empty pattern removes nothing.
            std::string expected = text;
            if (!second.empty()) {
                const std::size_t at = text.find(second);
                if (at != std::string::npos)
                    expected.erase(at, second.size());
            }
            expected = expected.substr(0, n - 1);
            Expect(Length(b, n) == expected.size() && expected == b, "RemoveSubstring", text);
        }
        break;
    }
    // No result is checked here; the run only shows whether the edit stays inside the copy.
    case 13: {
        auto t = Copy(text);
        RemoveSpacesOutsideQuotes(t.get());
        break;
    }
    default:
        break;
    }
}

// Queries of the text and the hexadecimal parse.
void FuzzQueries(const Input& in, Buffer& buffer)
{
    const auto& [which, c, k, second, text, number, b, n] = in;
    switch (which) {
    // The results are dropped; these calls are run for their memory accesses alone.
    case 14:
        IsEmptyText(text.c_str());
        MatchIgnoringSpaces(text.c_str(), second.c_str());
        ContainsAnyChar(text.c_str(), second.c_str());
        TextToKey(text.c_str());
        BoolToChar(!text.empty());
        break;
    case 15: {
        const int value = ParseHex(text.c_str());
        // Compared only for one to eight hexadecimal digits, which fit 32 bits: "FFFFFFFF" becomes
        // -1 on both sides. Longer or other text is still parsed, without a promise about the
        // value.
        if (text.size() <= 8 && !text.empty() &&
            text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
            Expect(value == static_cast<int>(std::strtoul(text.c_str(), nullptr, 16)), "ParseHex", text);
        break;
    }
    default:
        break;
    }
}

// Number, angle, position and time formats of the number read from the text.
void FuzzFormats(const Input& in, Buffer& buffer)
{
    const auto& [which, c, k, second, text, number, b, n] = in;
    switch (which) {
    case 16: {
        // No buffer is passed here, so only the length of the returned text can be checked, for
        // any precision from -3 to 1100.
        const char* fixed = FormatFixed(number, k);
        Expect(std::strlen(fixed) < 64, "FormatFixed", text);
        break;
    }
    case 17:
        FormatHoursMinSec(b, n, number);
        CheckFormat("FormatHoursMinSec", buffer, 1023);
        break;
    case 18:
        FormatSignedDegMinSec(b, n, number);
        CheckFormat("FormatSignedDegMinSec", buffer, 1023);
        break;
    case 19:
        // The remainder keeps the sign of k, so the selector runs from -2 to 2 and includes values
        // below zero.
        FormatLatLonArcSeconds(b, n, number, k % 3);
        CheckFormat("FormatLatLonArcSeconds", buffer, 1023);
        // Writes over the same buffer, so it has to follow the check of the previous result.
        FormatArcSecondsByAxis(b, n, number, k % 2);
        break;
    case 20:
        FormatLatLonDegrees(b, n, number, k % 3);
        CheckFormat("FormatLatLonDegrees", buffer, 1023);
        FormatLatLonRadians(b, n, number, k % 3);
        break;
    case 21:
        FormatDegMinDecimal(b, n, number);
        CheckFormat("FormatDegMinDecimal", buffer, 1023);
        break;
    case 22:
        FormatLatLonMcdu(b, n, number, k % 2);
        CheckFormat("FormatLatLonMcdu", buffer, 10);
        break;
    case 23:
        FormatLatLonWholeDegrees(b, n, number, k % 2);
        CheckFormat("FormatLatLonWholeDegrees", buffer, 10);
        break;
    case 24:
        FormatLatLonHemisphereFirst(b, n, number, k % 2 == 0);
        CheckFormat("FormatLatLonHemisphereFirst", buffer, 10);
        break;
    case 25: {
        // Read again as a whole number, since going through the double would lose digits of large
        // values.
        const std::time_t time = static_cast<std::time_t>(std::strtoll(text.c_str(), nullptr, 10));
        FormatUtcHoursMinutes(b, n, time);
        // Five characters and the terminator need six bytes; smaller buffers are not checked for
        // content.
        if (n >= 6)
            Expect(Length(b, n) == 5, "FormatUtcHoursMinutes", text);
        break;
    }
    default:
        break;
    }
}

// Splitting and tokenising a copy of the text into a bounded field table.
void FuzzSplits(const Input& in, Buffer& buffer)
{
    const auto& [which, c, k, second, text, number, b, n] = in;
    switch (which) {
    case 26: {
        auto t = Copy(text);
        // Gives 0 to 39: a negative k becomes 0 and 45 becomes 5. The table has one slot even at
        // capacity 0, but the function is still told 0.
        const int capacity = std::max(k, 0) % 40;
        std::unique_ptr<char*[]> fields(new char*[capacity > 0 ? capacity : 1]);
        const int count = SplitFields(t.get(), second.c_str(), fields.get(), capacity);
        Expect(count >= 0 && count <= capacity, "SplitFields count", text);
        break;
    }
    case 27: {
        auto t = Copy(text);
        // Each split adds one field to the first, so 3 splits need 4 slots and the count lies
        // between 1 and 4; even without a split there is one field.
        const int splits = std::max(k, 0) % 40;
        std::unique_ptr<char*[]> fields(new char*[splits + 1]);
        const int count = SplitFieldsN(t.get(), second.c_str(), fields.get(), splits);
        Expect(count >= 1 && count <= splits + 1, "SplitFieldsN count", text);
        break;
    }
    case 28: {
        auto t = Copy(text);
        const int capacity = std::max(k, 0) % 40;
        std::unique_ptr<char*[]> tokens(new char*[capacity > 0 ? capacity : 1]);
        const int count = Tokenise(t.get(), second.c_str(), tokens.get(), capacity);
        // The count stays below the capacity except that a single token is accepted at capacity 1.
        // At capacity 0 only a negative count is refused.
        Expect(count >= 0 && (capacity == 0 || count < capacity || count == 1), "Tokenise count", text);
        for (int i = 0; i < count && i < capacity && tokens[i]; ++i)
            Expect(tokens[i][0] != '\0', "Tokenise empty token", text);
        break;
    }
    case 29: {
        auto t = Copy(text);
        const int last = std::max(k, 0) % 40;
        std::unique_ptr<char*[]> tokens(new char*[last + 1]);
        const int count = TokeniseN(t.get(), second.c_str(), tokens.get(), last);
        // The count may reach last, or 1 when last is 0; the table has one slot more than last.
        Expect(count >= 0 && count <= std::max(last, 1), "TokeniseN count", text);
        break;
    }
    default:
        break;
    }
}

// The path functions.
void FuzzPaths(const Input& in, Buffer& buffer)
{
    const auto& [which, c, k, second, text, number, b, n] = in;
    switch (which) {
    case 30: {
        auto t = Copy(text);
        RemoveFileName(t.get());
        // Takes only the buffer and its size from the input, so the text has no part in it.
        GetProgramFolder(b, n);
        if (n > 0)
            Length(b, n);
        break;
    }
    default:
        break;
    }
}

// Null pointers: each function accepts them and does nothing.
void FuzzNullPointers(const Input& in, Buffer& buffer)
{
    const auto& [which, c, k, second, text, number, b, n] = in;
    BoundedCopy(nullptr, text.c_str(), n);
    CopyTextN(nullptr, text.c_str(), k, n);
    BoundedFormat(nullptr, n, "%s", "x");
    StripNewLine(nullptr);
    DropCarriageReturn(nullptr);
    StripTrailingTab(nullptr);
    // The cast settles the pointer type, which a bare nullptr leaves open.
    SkipLeadingSpaces(static_cast<char*>(nullptr));
    RemoveSpaces(nullptr);
    TrimTrailingSpaces(nullptr);
    CollapseTabs(nullptr);
    CollapseRepeats(nullptr, c);
    ReplaceChar(nullptr, c, c);
    // Only the source is null here; the destination and its size are real.
    ReplaceAll(nullptr, b, n, "a", "b");
    CompactLine(nullptr);
    TruncateAtChar(nullptr, c);
    TabsToSpaces(nullptr);
    RemoveChar(nullptr, c);
    RemoveSubstring(nullptr, b, n, "a");
    RemoveSpacesOutsideQuotes(nullptr);
    IsEmptyText(nullptr);
    MatchIgnoringSpaces(nullptr, text.c_str());
    ContainsAnyChar(nullptr, nullptr);
    TextToKey(nullptr);
    ParseHex(nullptr);
    FormatHoursMinSec(nullptr, n, number);
    FormatLatLonMcdu(nullptr, n, number, 0);
    // Text and table are both null while the capacity still says 4, so the capacity alone does not
    // keep the function from the table.
    SplitFields(nullptr, ",", nullptr, 4);
    Tokenise(nullptr, ",", nullptr, 4);
    TokeniseN(nullptr, ",", nullptr, 4);
    RemoveFileName(nullptr);
    GetProgramFolder(nullptr, n);
}

} // namespace

// The order and ranges of these reads decide what a stored input means; changing them makes saved
// inputs select other cases.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    Input in{};
    in.which = provider.ConsumeIntegralInRange(0, 31);
    const int bufferSize = provider.ConsumeIntegralInRange(0, 1100);
    in.c = provider.ConsumeIntegral<char>();
    in.k = provider.ConsumeIntegralInRange(-3, 1100);
    in.second = provider.ConsumeRandomLengthString(64);
    // Taken last because it leaves nothing for later reads. Cutting at the first terminator makes
    // size() agree with the length the C functions see, which the checks rely on.
    in.text = C(provider.ConsumeRemainingBytesAsString());
    in.second = C(in.second);
    in.number = std::strtod(in.text.c_str(), nullptr);
    Buffer buffer(bufferSize);
    in.b = buffer.get();
    in.n = buffer.size;

    // The limits must follow the case labels of the functions called: a number sent to the wrong
    // one falls into its default and tests nothing. A new case also needs the range of which
    // extended.
    if (in.which <= 4)
        FuzzCopies(in, buffer);
    else if (in.which <= 13)
        FuzzEdits(in, buffer);
    else if (in.which <= 15)
        FuzzQueries(in, buffer);
    else if (in.which <= 25)
        FuzzFormats(in, buffer);
    else if (in.which <= 29)
        FuzzSplits(in, buffer);
    else if (in.which == 30)
        FuzzPaths(in, buffer);
    else
        FuzzNullPointers(in, buffer);
    return 0;
}
