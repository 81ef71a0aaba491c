#pragma once

struct GenericSimSharedMemory;

// A model's start-up and status message slot in the shared record (slots 1 to
// 38). Stand-in until the start-up message component is built: it binds the
// record and the slot and accepts the calls, writing nothing yet.
class KWP0001_02_InitMessage
{
public:
    KWP0001_02_InitMessage(GenericSimSharedMemory* record, int slot);
    ~KWP0001_02_InitMessage() = default;

    void SetIdentity(const char* name, const char* version, const char* description);
    void Report(const char* source, const char* text);

    int GetSlot() const { return slot_; }
    bool IsValid() const { return valid_; }

private:
    GenericSimSharedMemory* rec_;
    int slot_;
    bool valid_;
};
