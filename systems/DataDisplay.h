#pragma once
// The writer of the record's debug data page: a model embeds one, binds it to the
// record and fills the page's lines while its page id is selected.
#include <cstdint>

struct GenericSimSharedMemory;

struct DataDisplaySetUp
{
    std::int32_t PageId = 0; // 0: the page is never written
    std::int32_t LastSubPage = 0;
    char Title[40] = {};
    GenericSimSharedMemory* SharedRecord = nullptr;
};

class DataDisplay
{
public:
    static constexpr int kLineCount = 20;
    static constexpr int kLastLine = kLineCount - 1;

    DataDisplay() = default;

    void Initialise(const DataDisplaySetUp& setUp);

    // The selected sub-page, wrapped into 0..LastSubPage, after writing the
    // title line; -1 while another page (or none) is selected.
    int WriteHeader();

    // Line numbers are clamped to 0..19; every line keeps at most 23 characters.
    void WriteText(int line, const char* text);
    void WriteInt(int line, const char* format, int value);
    void WriteDouble(int line, const char* format, double value);
    void WriteString(int line, const char* format, const char* text);
    void WriteFooter(const char* text);
    void ClearLine(int line);

    static char BoolChar(bool flag) { return flag ? 'T' : 'F'; }
    // The returned text stays valid until the next call of any of the three.
    const char* OpenClosedText(bool flag);
    const char* LeftRightText(bool flag);
    const char* UpDownText(bool flag);

private:
    char* Line(int line);
    const char* Value(const char* text);

    GenericSimSharedMemory* SharedRecord = nullptr;
    DataDisplaySetUp SetUp;
    char HeaderText[40] = {};
    char ValueText[20] = {};
};
