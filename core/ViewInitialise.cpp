#include "core/ViewInitialise.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/Shell.h"

namespace {
const char kRevisionHeader[] = "%Z% KW-P-0001-02 KW-P-0001-02-7031 ViewInitialise.h $Revision: 1.2 $";
const char kRevisionSource[] = "%Z% KW-P-0001-02 KW-P-0001-02-7031 ViewInitialise.cpp $Revision: 1.4 $";

InitProgressFeed* g_feed = nullptr;

std::string& ViewerProgram()
{
    static std::string program = "InitialisationViewer";
    return program;
}

// The feed's texts are bounded by their fields and always terminated.
template <std::size_t N> void CopyToField(char (&field)[N], const char* text)
{
    BoundedCopy(field, text != nullptr ? text : "", static_cast<int>(N));
}
} // namespace

void ViewInitialise::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "ViewInitialise", {kRevisionSource, kRevisionHeader});
}

ViewInitialise::ViewInitialise() = default;

ViewInitialise::ViewInitialise(InitProgressFeed* feed)
{
    RegisterVersion();
    SetFeedBlock(feed);
}

void ViewInitialise::SetFeedBlock(InitProgressFeed* feed)
{
    g_feed = feed;
}

InitProgressFeed* ViewInitialise::GetFeedBlock()
{
    return g_feed;
}

void ViewInitialise::Pause()
{
    GetClock().SleepMs(kReportPauseMs);
}

void ViewInitialise::ReportStep(const char* source, const char* message)
{
    if (g_feed == nullptr) {
        return;
    }
    CopyToField(g_feed->source, source);
    g_feed->stepCount = g_feed->stepCount + 1;
    CopyToField(g_feed->message, message);
    Pause();
}

void ViewInitialise::ReportMessage(const char* message)
{
    if (g_feed == nullptr) {
        return;
    }
    g_feed->stepCount = g_feed->stepCount + 1;
    CopyToField(g_feed->source, "");
    CopyToField(g_feed->message, message);
    Pause();
}

void ViewInitialise::ReportError(const char* problem, const char* whatToCheck, const char* consequence)
{
    if (g_feed == nullptr) {
        return;
    }
    g_feed->errorCount = g_feed->errorCount + 1;
    CopyToField(g_feed->errorProblem, problem);
    CopyToField(g_feed->errorConsequence, consequence);
    CopyToField(g_feed->errorWhatToCheck, whatToCheck);
    g_feed->feedState = 2;
    Pause();
}

void ViewInitialise::SetFeedState(int state)
{
    if (g_feed == nullptr) {
        return;
    }
    g_feed->feedState = state;
}

void ViewInitialise::ReportExtended(const char* text1, const char* text2, const char* text3)
{
    if (g_feed == nullptr) {
        return;
    }
    CopyToField(g_feed->extendedText1, text1);
    CopyToField(g_feed->extendedText3, text3);
    CopyToField(g_feed->extendedText2, text2);
    g_feed->feedState = 3;
    Pause();
}

void ViewInitialise::ReportExtended(const char* text1, const char* text2, const char* text3,
                                    const char* text4)
{
    if (g_feed == nullptr) {
        return;
    }
    CopyToField(g_feed->extendedText4, text4);
    ReportExtended(text1, text2, text3);
}

void ViewInitialise::ReportExtended(const char* text1, const char* text2, const char* text3,
                                    const std::string& text4)
{
    ReportExtended(text1, text2, text3, text4.c_str());
}

void ViewInitialise::ReportExtended(const std::string& text1, const std::string& text2,
                                    const std::string& text3, const std::string& text4)
{
    ReportExtended(text1.c_str(), text2.c_str(), text3.c_str(), text4.c_str());
}

bool ViewInitialise::StartViewer()
{
    ProcessRequest request;
    request.program = ViewerProgram();
    const ProcessResult result = StartProcess(request);
    if (!result.ok) {
        SetError3("ViewInitialise::StartViewer", result.reason.c_str(), ViewerProgram().c_str());
        return false;
    }
    return true;
}

bool ViewInitialise::OpenViewer(void* ownerWindow)
{
    ShellRequest request;
    request.path = ResolveProgram(ViewerProgram());
    request.owner = ownerWindow;
    request.showNormal = true;
    const ShellResult result = ShellOpen(request);
    if (!result.ok) {
        SetError3("ViewInitialise::OpenViewer", result.reason.c_str(), ViewerProgram().c_str());
        return false;
    }
    return true;
}

void ViewInitialise::SetViewerProgram(const std::string& program)
{
    ViewerProgram() = program;
}

const std::string& ViewInitialise::GetViewerProgram()
{
    return ViewerProgram();
}
