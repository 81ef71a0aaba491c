#pragma once
// The APU exhaust gas temperature dial of the APU page: the scale over the
// top of the dial, the needle, the temperature in digits and the red band of
// the temperature limit. The temperature and the limit go through tables: the
// scale is not linear.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/Dial.h"
#include "core/Lfi.h"
#include "core/Table.h"
#include "displays/items/ApuDialScale.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>
#include <memory>
#include <span>

// One frame of the APU page data.
struct ApuEgtReading
{
    float egt = 0.0f; // degrees Celsius
    std::int32_t status = 0;
    float limit = 0.0f; // the APU EGT limit, degrees Celsius
    std::int32_t spare = 0;
};

class ApuEgt : public BaseDisplayItem
{
public:
    ApuEgt();
    ~ApuEgt() = default;

    void RegisterRevisions() override;
    void OnPlaced() override;
    void Draw(const ApuEgtReading& reading);

    // The dial input of a temperature, the scale angle of a limit.
    double DialInput(double egt) { return m_egtTable->Lookup(egt); }
    double LimitAngle(double limit) { return m_limitTable->Lookup(limit); }

    const Dial& GetDial() const { return m_dial; }
    const ApuDialScale& GetScale() const { return m_scale; }
    gdi::Point GetDigitsPoint() const { return m_digitsPos; }
    gdi::Point GetCentre() const { return m_centre; }
    int GetRadius() const { return m_radius; }

protected:
    // The scale and tables of a form of the dial; the arrays outlive it.
    struct Form
    {
        std::span<const ApuDialMark> marks;
        const LfiArray* egtAxis;
        const LfiArray* egtValues;
        const LfiArray* limitAxis;
        const LfiArray* limitValues;
        int frameMargin; // design units; 0: no dial frame
    };
    ApuEgt(const char* sourceRevision, const char* headerRevision, const Form& form);

    void DrawScale();

    Form m_form;
    gdi::Rect m_rect;
    gdi::Point m_centre;
    int m_radius = 0;
    gdi::Point m_digitsPos;
    Dial m_dial;
    ApuDialScale m_scale;
    ApuEgtReading m_reading;
    std::unique_ptr<Table> m_egtTable;
    std::unique_ptr<Table> m_limitTable;
};
