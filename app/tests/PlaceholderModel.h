#pragma once
// A test double for an aircraft model: it keeps the record it was built on and,
// while a trace is on, logs every call that steps it (operation and time step)
// into a fixed process-wide table, so that tests can check the schedule of the
// models' owners.
struct GenericSimSharedMemory;

struct PlaceholderCall
{
    const char* operation = nullptr; // "Class::Method"
    double timeStep = 0.0;
};

class PlaceholderModel
{
public:
    static constexpr int kTraceCapacity = 8192;

    explicit PlaceholderModel(GenericSimSharedMemory* record) : m_record(record) {}

    GenericSimSharedMemory* GetRecord() const { return m_record; }

    // Empties the trace and starts logging; calls past the capacity are dropped.
    static void StartTrace()
    {
        s_traceCount = 0;
        s_tracing = true;
    }
    static void StopTrace() { s_tracing = false; }
    static int GetTraceCount() { return s_traceCount; }
    // The call at the index, or an empty call outside the trace.
    static PlaceholderCall GetTraceCall(int index)
    {
        if (index < 0 || index >= s_traceCount)
            return {};
        return s_trace[index];
    }

protected:
    static void Trace(const char* operation, double timeStep)
    {
        if (!s_tracing || s_traceCount >= kTraceCapacity)
            return;
        s_trace[s_traceCount++] = PlaceholderCall{operation, timeStep};
    }

private:
    static inline PlaceholderCall s_trace[kTraceCapacity];
    static inline int s_traceCount = 0;
    static inline bool s_tracing = false;

    GenericSimSharedMemory* m_record;
};
