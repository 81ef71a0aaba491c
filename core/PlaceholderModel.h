#pragma once
// The common part of the stand-ins for aircraft models whose subsystems are
// not built yet: each keeps the record it was built on and accepts the calls
// of its owners. While a trace is on, every stand-in call that steps a model
// is logged (operation and time step) into a fixed process-wide table, so that
// tests can check the schedule of the models' owners.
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
    static void StartTrace();
    static void StopTrace();
    static int GetTraceCount();
    // The call at the index, or an empty call outside the trace.
    static PlaceholderCall GetTraceCall(int index);

protected:
    static void Trace(const char* operation, double timeStep);

private:
    GenericSimSharedMemory* m_record;
};
