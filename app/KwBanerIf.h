#pragma once
// The main program's side of the loading banner: starts the banner program
// and writes the banner feed of the shared simulator record, which the banner
// polls. With no record every setter does nothing.
#include "core/KW_ErrorReport.h"
#include "core/record/GenericSimSharedMemory.h"
#include <string>

class KwBanerIf : public KW_ErrorReport
{
public:
    explicit KwBanerIf(GenericSimSharedMemory* record);

    // Flushes the output streams and starts the banner program on its own (no
    // wait). A failure is only kept in the error text: start-up goes on.
    bool StartBanner();
    // The banner program was started: it shows what the feed says.
    bool IsStarted() const { return m_started; }

    void SetProgramName(const char* text); // at most 49 characters
    void SetStatusText(const char* text);  // at most 1023 characters
    // The progress in percent, kept within the banner's bar (0..100).
    void SetProgress(int percent);
    void AddProgress(int percent);
    void SetDone();
    void SetWarning();
    void SetError();

    // The banner program: by default Zirizuv in the running program's folder.
    void SetBannerProgram(const std::string& path) { m_bannerProgram = path; }
    const std::string& GetBannerProgram() const { return m_bannerProgram; }

private:
    GenericSimSharedMemory* m_record;
    std::string m_bannerProgram;
    bool m_started = false;
};
