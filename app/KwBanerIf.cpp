// The banner feed.
#include "app/KwBanerIf.h"
#include "core/TextFunctions.h"
#include "platform/Process.h"
#include "platform/ProgramPaths.h"
#include <algorithm>
#include <cstdio>
#include <iostream>

namespace {
constexpr int kBarMinimum = 0;
constexpr int kBarMaximum = 100;
} // namespace

// The record is neither copied nor freed here, so it must outlive this object; null is allowed.
KwBanerIf::KwBanerIf(GenericSimSharedMemory* record)
    : m_record(record), m_bannerProgram(ProgramFolder() + "/Zirizuv")
{
}

bool KwBanerIf::StartBanner()
{
    // Output buffered so far is written out before the banner program can write any of its own.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    ProcessRequest request;
    request.program = m_bannerProgram;
    const ProcessResult result = StartProcess(request);
    // Follows the latest attempt: a failed second start clears it again.
    m_started = result.ok;
    if (!result.ok) {
        SetError3("KwBanerIf::StartBanner", result.reason.c_str(), m_bannerProgram.c_str());
        return false;
    }
    return true;
}

void KwBanerIf::SetProgramName(const char* text)
{
    // A null text leaves the previous one in place.
    if (m_record && text) {
        // sizeof gives the full field size only while programName is an array, not a pointer.
        BoundedCopy(m_record->banner.programName, text, sizeof m_record->banner.programName);
    }
}

void KwBanerIf::SetStatusText(const char* text)
{
    if (m_record && text) {
        BoundedCopy(m_record->banner.statusText, text, sizeof m_record->banner.statusText);
    }
}

void KwBanerIf::SetProgress(int percent)
{
    if (m_record) {
        // 120 is stored as 100, and -5 as 0.
        m_record->banner.progress = std::clamp(percent, kBarMinimum, kBarMaximum);
    }
}

void KwBanerIf::AddProgress(int percent)
{
    if (m_record) {
        // In 64 bits, so that no sum can overflow before it is clamped.
        const long long sum = static_cast<long long>(m_record->banner.progress) + percent;
        // The clamped sum is what later steps build on: 90 plus 25 stores 100, and -10 after that
        // gives 90, not 105.
        m_record->banner.progress =
            static_cast<std::int32_t>(std::clamp<long long>(sum, kBarMinimum, kBarMaximum));
    }
}

void KwBanerIf::SetDone()
{
    if (m_record) {
        // No method of this class lowers this flag again.
        m_record->banner.done = 1;
    }
}

void KwBanerIf::SetWarning()
{
    if (m_record) {
        m_record->banner.warning = 1;
    }
}

void KwBanerIf::SetError()
{
    if (m_record) {
        m_record->banner.error = 1;
    }
}
