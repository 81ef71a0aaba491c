/*
 * Logs model steps into one process-wide table between StartTrace and StopTrace; the entries stay
 * readable after the stop, until the next start.
 */
#include "core/PlaceholderModel.h"

namespace {

PlaceholderCall g_trace[PlaceholderModel::kTraceCapacity];
int g_traceCount = 0;
bool g_tracing = false;

} // namespace

void PlaceholderModel::StartTrace()
{
    g_traceCount = 0;
    g_tracing = true;
}

void PlaceholderModel::StopTrace()
{
    g_tracing = false;
}

int PlaceholderModel::GetTraceCount()
{
    return g_traceCount;
}

PlaceholderCall PlaceholderModel::GetTraceCall(int index)
{
    if (index < 0 || index >= g_traceCount)
        return {};
    return g_trace[index];
}

void PlaceholderModel::Trace(const char* operation, double timeStep)
{
    if (!g_tracing || g_traceCount >= kTraceCapacity)
        return;
    // Only the pointer is kept, so the operation text must outlive the trace.
    g_trace[g_traceCount++] = PlaceholderCall{operation, timeStep};
}
