#pragma once
// A two- or three-position toggle switch of a drawn panel (the EFIS ADF/VOR
// selectors). Click zones turn a left press into a position; the momentary
// kinds spring back to the centre; a position converts to and from the pair of
// state bytes the panel writes into or reads from the shared record.
//
// Kinds: 1 vertical three-position (0 top, 1 centre, 2 bottom), 2 vertical
// two-position (0, 2), 3 horizontal three-position (0 left, 1, 2 right),
// 4 horizontal two-position, 5 and 6 as 1 and 3 with a spring return to 1.
#include "cockpit/CBaseCockpitControl.h"
#include "cockpit/SwitchDescription.h"

#include <cstdint>

struct CockpitMouse;

class SwitchClass : public CBaseCockpitControl
{
public:
    // GetState calls for which a momentary switch reports its end after a press.
    static constexpr int kSpringHold = 10;

    SwitchClass();
    ~SwitchClass() override;

    bool Initialise(const SwitchDescription& desc);
    void HandleMouse(const CockpitMouse& mouse);
    void SetPosition(int position);
    // -1 when not initialised. Kinds 2 and 4 set to the centre report 1.
    int GetPosition();
    void GetState(std::uint8_t state[2]);
    void SetFromState(const std::uint8_t state[2]);

    bool IsInitialised() const { return m_initialised; }
    int GetKind() const { return m_kind; }

private:
    static bool Holds(const gdi::Rect& zone, int x, int y);

    bool m_initialised = false;
    int m_kind = 0;
    int m_holdCounter = -100; // at rest below -1
    gdi::Rect m_upper{};
    gdi::Rect m_lower{};
    gdi::Rect m_middle{};
    gdi::Rect m_left{};
    gdi::Rect m_right{};
};
