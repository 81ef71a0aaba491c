#pragma once
// Stand-in for the autothrust until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class CAts : public PlaceholderModel
{
public:
    explicit CAts(GenericSimSharedMemory* record);
    ~CAts();

    CAts(const CAts&) = delete;
    CAts& operator=(const CAts&) = delete;

    void Update(double dt);
    // The main dialog's model message area: a 500-character text, then the new-message byte.
    void SetMessageSink(char* area) { m_messageArea = area; }
    char* GetMessageSink() const { return m_messageArea; }

private:
    char* m_messageArea = nullptr;
};
