#pragma once
// PRINT FUNCTION: the preflight, in-flight and end-of-flight reports. A print
// request writes the report into the log folder and hands the file to the
// desktop's print action; the end-of-flight report is also written when the
// flight is done.
#include "core/SettingsFileClass.h"
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"

#include <string>

class CPrintPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 60;
    static constexpr int kLineBufferSize = 200;
    static constexpr int kPathSize = 1024;

    // Print kinds.
    static constexpr int kNoPrint = 0;
    static constexpr int kEndOfFlightReport = 1;
    static constexpr int kPreflightReport = 2;
    static constexpr int kInFlightReport = 3;

    CPrintPage();

    int Update(int key, const char* scratchpad, int pageId);
    void UpdatePage() override;

    // Writes the end-of-flight report file; nothing is printed.
    void WriteEndOfFlightReport();

    // The accepted print keys of the phase; sets the print kind.
    bool IsPrintRequested(int key);
    void ManagePrintFunction(int key);
    // Hands the file to the desktop's print action; false with the error text set.
    bool OnPrintIt(const char* path);

    // The error text of the error number a print failure reports.
    static void PrintErrorText(int error, char* buffer, int size);

    int GetReportCount() const { return m_reportCount; }
    int GetPrintKind() const { return m_printKind; }
    const std::string& GetPrintError() const { return m_printError; }

    // "<log folder>/<name>", as a path of this system, cut to kPathSize - 1 characters.
    void ReportPath(const char* name, char (&path)[kPathSize]) const;

private:
    bool IsEndOfFlightReportOffered() const;
    void FailPrint();

    // The report body of a print kind into the open report file.
    void WriteReportBody(int kind);
    void WriteReportLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void WriteFourColumns(const char* label1, const char* value1, const char* label2, const char* value2);
    void WriteTwoColumns(const char* label, const char* value);
    void WriteDestinationLines();
    void WriteActualValues();
    void WritePredictedValues();
    void WriteValuesLine(const char* ident, const char* time, double speed, double altitude, double fuel,
                         const char* wind, int tas, int sat, int course, int distance);
    // The entry's text when it is valid, else the default text.
    const char* EntryValue(const FmcTextEntry& entry, char (&buffer)[sizeof(FmcTextEntry::text) + 1]) const;

    int m_reportCount = 0;
    int m_printKind = kNoPrint;
    char m_defaultText[4] = "---";
    std::string m_printError;
    char m_line[kLineBufferSize] = {};
    SettingsFileClass m_reportFile;
    CWayPoint m_wayPoint;
    bool m_keyReleased = true;
};
