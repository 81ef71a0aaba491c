#pragma once
// Start-up progress reporter: loading components create one, report their
// steps, messages and errors into the initialisation progress feed of the
// shared record, and delete it. The feed's address is one for the process,
// set once during start-up; reports made before it is known are dropped.
// Each report pauses the calling thread for 100 ms so that a viewer polling
// the feed can follow.

#include "core/KW_ErrorReport.h"
#include "core/record/InitProgressFeed.h"

#include <string>

class ViewInitialise : public KW_ErrorReport
{
public:
    static constexpr int kReportPauseMs = 100;

    ViewInitialise();
    // Also sets the process-wide feed address.
    explicit ViewInitialise(InitProgressFeed* feed);
    ~ViewInitialise() = default;

    static void SetFeedBlock(InitProgressFeed* feed);
    static InitProgressFeed* GetFeedBlock();

    void ReportStep(const char* source, const char* message);
    void ReportMessage(const char* message);
    void ReportError(const char* problem, const char* whatToCheck, const char* consequence);
    void SetFeedState(int state);
    void ReportExtended(const char* text1, const char* text2, const char* text3);
    void ReportExtended(const char* text1, const char* text2, const char* text3, const char* text4);
    void ReportExtended(const char* text1, const char* text2, const char* text3, const std::string& text4);
    void ReportExtended(const std::string& text1, const std::string& text2, const std::string& text3,
                        const std::string& text4);

    // Starts the viewer program from the program's folder (argument vector, no shell).
    bool StartViewer();
    // Asks the desktop to run the viewer program's file.
    bool OpenViewer(void* ownerWindow);

    // The viewer program's file name, a setting of the system.
    static void SetViewerProgram(const std::string& program);
    static const std::string& GetViewerProgram();

    static void RegisterVersion();

private:
    static void Pause();
};
