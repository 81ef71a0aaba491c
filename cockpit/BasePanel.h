#pragma once
// Stand-in for the base of the drawn cockpit panels until its subsystem is
// built: the process-wide record pointer that every panel reads, and the
// panel's origin on the main picture.
#include "core/KW_ErrorReport.h"

struct GenericSimSharedMemory;

class BasePanel : public KW_ErrorReport
{
public:
    BasePanel() = default;

    static void SetSharedRecord(GenericSimSharedMemory* record) { s_record = record; }
    static GenericSimSharedMemory* GetSharedRecord() { return s_record; }

    int GetOriginX() const { return m_originX; }
    int GetOriginY() const { return m_originY; }

protected:
    // False, with "<where> --> SharedMemory ptr not set", while no record is set.
    bool PlaceAt(const char* where, int originX, int originY);

private:
    static GenericSimSharedMemory* s_record;
    int m_originX = 0;
    int m_originY = 0;
};
