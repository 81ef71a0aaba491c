#pragma once
// The base of the drawn cockpit panels (EFIS control panel, FCU, MCDU panel):
// the error text, origin and scale, the aircraft type that ties a panel to its
// blocks of the shared record, the revision strings and the one process-wide
// pointer to the shared simulator record.
//
// Aircraft types: 7..9 A330 blocks, 10..13 A320 blocks, others none.
#include "cockpit/ButtonDesc.h"
#include "cockpit/PanelDisplayDesc.h"
#include "cockpit/RotaryDesc.h"
#include "core/KW_ErrorReport.h"

struct GenericSimSharedMemory;

class BasePanel : public KW_ErrorReport
{
public:
    static constexpr int kRevisionSize = 250;
    static constexpr int kDefaultAircraftType = 9;

    // Clears the process-wide record pointer (the main dialog builds one for a
    // moment to set it).
    BasePanel();
    BasePanel(const char* sourceRevision, const char* headerRevision);
    virtual ~BasePanel();
    BasePanel(const BasePanel&) = delete;
    BasePanel& operator=(const BasePanel&) = delete;

    static void SetSharedRecord(GenericSimSharedMemory* record);
    static GenericSimSharedMemory* GetSharedRecord() { return s_record; }

    void SetScale(double scale);
    double GetScale() const { return m_scale; }
    int GetOriginX() const { return m_originX; }
    int GetOriginY() const { return m_originY; }
    int GetAircraftType() const { return m_aircraftType; }

    static bool IsA330Type(int type) { return type >= 7 && type <= 9; }
    static bool IsA320Type(int type) { return type >= 10 && type <= 13; }

    // Virtual operations, in slot order.
    virtual void RegisterVersion();
    virtual void Reserved(int, int, int) {}
    virtual void UpdateLights() {}
    virtual void Reset() {}
    virtual void SetAircraftType(int type) { m_aircraftType = type; }
    virtual bool ConnectSimRecord() { return false; }

protected:
    // A control of this panel at its place in panel units: the panel's origin and scale.
    ButtonDesc DescribeControl(const char* folder, const char* name, int identifier, int x, int y) const
    {
        ButtonDesc desc;
        desc.identifier = identifier;
        desc.folder = folder;
        desc.name = name;
        desc.originX = m_originX;
        desc.originY = m_originY;
        desc.x = x;
        desc.y = y;
        desc.scale = m_scale;
        return desc;
    }

    // A rotary knob of this panel with its pulled, pushed and normal images.
    RotaryDesc DescribeRotary(const char* folder, const char* pulled, const char* pushed, const char* normal,
                              int x, int y, int step, int maximum, int minimum) const
    {
        return {.folder = folder,
                .files = {pulled, pushed, normal},
                .x = x,
                .y = y,
                .originX = m_originX,
                .originY = m_originY,
                .step = step,
                .maximum = maximum,
                .minimum = minimum,
                .scale = m_scale};
    }

    // A digit window of this panel with the given number of cells.
    PanelDisplayDesc DescribeWindow(const char* folder, int cells, int x, int y) const
    {
        return {.count = cells,
                .folder = folder,
                .x = x,
                .y = y,
                .originX = m_originX,
                .originY = m_originY,
                .scale = m_scale};
    }

    // Stores the origin; false, with "<where> --> SharedMemory ptr not set",
    // while no record is set (for panels whose initialisation is only that).
    bool PlaceAt(const char* where, int originX, int originY);

    int m_originX = 0;
    int m_originY = 0;
    double m_scale = 1.0;
    int m_aircraftType = kDefaultAircraftType;
    char m_sourceRevision[kRevisionSize] = {};
    char m_headerRevision[kRevisionSize] = {};

private:
    static GenericSimSharedMemory* s_record;
};
