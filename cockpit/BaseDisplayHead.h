#pragma once
// The base of every display unit: its surface, its rectangle on that surface
// and the index of its display in the power-flags byte.
#include "cockpit/DisplayHeadInit.h"
#include "core/KW_ErrorReport.h"

class BaseDisplayHead : public KW_ErrorReport
{
public:
    BaseDisplayHead() = default;

    void SetDisplayIndex(int index) { m_displayIndex = index; }
    int GetDisplayIndex() const { return m_displayIndex; }
    // Bit n of the power flags, n the display index (0 to 5).
    bool IsPowered(unsigned char powerFlags) const;

    BaseDisplay* GetSurface() const { return m_surface; }
    int GetLeft() const { return m_left; }
    int GetTop() const { return m_top; }
    int GetRight() const { return m_right; }
    int GetBottom() const { return m_bottom; }

    static GenericSimSharedMemory* GetRecord() { return s_record; }

protected:
    void SetPlace(BaseDisplay* surface, int left, int top, int right, int bottom,
                  GenericSimSharedMemory* record);

private:
    static GenericSimSharedMemory* s_record;
    BaseDisplay* m_surface = nullptr;
    int m_displayIndex = 0;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
};
