#pragma once
// A motorised valve of the fuel plant that travels between closed and open.
#include <cstdint>

struct CFuelValveSetUp
{
    double Travel = 0.0;
    std::int32_t State = 1;
};

class CFuelValve
{
public:
    enum : std::int32_t
    {
        kClosed = 1,
        kOpening = 2,
        kOpen = 3,
        kClosing = 4
    };

    CFuelValve();

    void SetUp(const CFuelValveSetUp& setUp);
    void CommandOpen();
    void CommandClose();
    void ForceOpen();
    // step: the fuel step's time, s; an unpowered valve stays where it is.
    void Update(double step, bool powered);

    bool IsOpen() const { return State == kOpen; }
    std::int32_t GetState() const { return State; }
    double GetPosition() const { return Position; }

    static void RegisterVersion();

private:
    double Travel = 0.0;
    std::int32_t State = kClosed;
    bool OpenCommand = false;
    bool CloseCommand = false;
    double Position = 0.0;
};
