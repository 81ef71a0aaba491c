/*
 * Pairs a colour with back-end state it owns. The brush counts as created exactly while that state
 * exists, so Colour alone does not tell whether it is usable.
 */
#pragma once
// A solid brush of the drawing layer.
#include "platform/gdi/GdiTypes.h"

#include <memory>

namespace gdi {

class Brush
{
public:
    Brush();
    ~Brush();
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    bool CreateSolidBrush(ColorRef colour);
    void DeleteObject();

    bool IsCreated() const { return m_impl != nullptr; }
    ColorRef Colour() const { return m_colour; }

    struct Impl;
    const Impl* GetImpl() const { return m_impl.get(); }

private:
    std::unique_ptr<Impl> m_impl;
    ColorRef m_colour = 0;
};

} // namespace gdi
