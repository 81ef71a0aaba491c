#pragma once
// The base of every display unit: its drawing surface and rectangle, the bit
// of its display in a power-flags byte, the aircraft type, per-item disable
// flags and the drawing-time readings. All units share one pointer to the
// shared record, through which they read the model step counter and the blink
// phase. Draws nothing of its own but the no-data diagonal.
#include "cockpit/DisplayHeadInit.h"
#include "core/KW_ErrorReport.h"

#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;

class BaseDisplayHead : public KW_ErrorReport
{
public:
    static constexpr int kItemDisableCount = 6;

    BaseDisplayHead();
    ~BaseDisplayHead();

    void SetDisplayIndex(int index) { m_displayIndex = index; }
    int GetDisplayIndex() const { return m_displayIndex; }
    bool IsPowered(std::uint8_t powerFlags) const;
    void SetAircraftType(unsigned type);
    bool IsA320() const { return m_a320; }

    int GetFrameCount() const;
    std::uint8_t GetSlowFlash() const;

    void DrawNoDataDiagonal();
    void EndOfDraw() {}

    BaseDisplay* GetSurface() const { return m_surface; }
    int GetLeft() const { return m_left; }
    int GetTop() const { return m_top; }
    int GetRight() const { return m_right; }
    int GetBottom() const { return m_bottom; }

    static GenericSimSharedMemory* GetRecord() { return s_record; }
    static void SetRecord(GenericSimSharedMemory* record) { s_record = record; }

protected:
    // The surface, the unit rectangle with its width and height, and the
    // process-wide record pointer, as a unit's initialisation stores them.
    void SetPlace(BaseDisplay* surface, int left, int top, int right, int bottom,
                  GenericSimSharedMemory* record);
    // Readings of the performance counter, in its own ticks.
    static std::int64_t ReadCounter();

    BaseDisplay* m_surface = nullptr;
    bool m_itemDisabled[kItemDisableCount] = {};
    int m_displayIndex = 0;
    bool m_forceDisplay = false;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    int m_width = 0;
    int m_height = 0;
    int m_borderLeft = 0;
    int m_borderTop = 0;
    int m_borderRight = 0;
    int m_borderBottom = 0;
    bool m_a320 = false;
    unsigned m_aircraftType = 0;
    double m_counterPeriod = 0.0; // seconds per count; 0 without a high-resolution counter
    std::int64_t m_drawStart = 0;
    std::int64_t m_drawEnd = 0;

    static GenericSimSharedMemory* s_record;
};
