#pragma once
// Receives the name of each manager and output-group call of the dual FMC's
// powered cycle, in call order, while one is set (the schedule tests).

class FmcCallObserver
{
public:
    virtual ~FmcCallObserver() = default;
    virtual void Note(const char* operation) = 0;

    static void Note(FmcCallObserver* observer, const char* operation)
    {
        if (observer != nullptr)
            observer->Note(operation);
    }
};
