#pragma once
// A panel light with an on and an off image (FCU labels and dots, the EFIS
// baro light). Position 0 shows the on image, 1 the off image.
#include "cockpit/CButtonClass.h"

class LightClass : public CButtonClass
{
public:
    LightClass();
    ~LightClass() override;

    bool Initialise(const ButtonDesc& desc);
    void SetLight(bool on, bool test);
    bool IsLit() const { return m_position == 0; }
};
