#pragma once
// The C/B page of the system display (page code 12): up to ten tripped
// circuit breakers, each an ECAM text line on the left and a second text in
// cyan right of a vertical separator. Shown entries are packed upwards.
#include "cockpit/DisplayEcamLine.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "displays/items/SystemLine.h"
#include "platform/gdi/GdiTypes.h"

class BaseDisplay;
struct GenericSimSharedMemory;

class DisplayCb : public SdPage
{
public:
    static constexpr int kLines = 10;

    static const char* const kClassRevision;
    static const char* const kInitRevision;
    static const char* const kUpdateRevision;

    DisplayCb() = default;
    ~DisplayCb() override = default;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    int GetSeparatorX() const { return m_separatorX; }
    gdi::Point GetSecondPoint(int line) const { return m_secondPoint[line]; }
    const DisplayEcamLine& GetLine(int line) const { return m_lines[line]; }

private:
    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    int m_separatorX = 0;
    gdi::Point m_secondPoint[kLines];

    DisplayEcamLine m_lines[kLines];
    SdTitle m_title;
    SystemLine m_separator;
};
