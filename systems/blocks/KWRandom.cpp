/*
 * Turns integers from one shared source into table fractions, uniform values, held values and
 * on/off states. Next does the drawing for every instance and refreshes its stored value as a side
 * effect, so the other methods are thin layers over it. The source is process-wide, so a draw by
 * one instance moves the sequence the others see.
 */
#include "systems/blocks/KWRandom.h"

#include "core/RevisionRegistry.h"

#include <cstdint>

namespace {

constexpr double kFractions[KWRandom::kFractionCount] = {
    0.05,  0.951, 0.765, 0.212, 0.875, 0.312, 0.452, 0.157, 0.687, 0.317, 0.07,  0.919, 0.565, 0.674, 0.443,
    0.456, 0.89,  0.246, 0.756, 0.456, 0.198, 0.619, 0.243, 0.174, 0.578, 0.486, 0.39,  0.276, 0.956, 0.256,
    0.298, 0.591, 0.343, 0.401, 0.876, 0.991, 0.221, 0.457, 0.672, 0.706, 0.388, 0.419, 0.565, 0.974, 0.234,
    0.456, 0.89,  0.246, 0.756, 0.556, 0.498, 0.319, 0.143, 0.324, 0.978, 0.565, 0.79,  0.446, 0.356, 0.346,
    0.898, 0.291, 0.543, 0.474, 0.576, 0.908, 0.321, 0.757, 0.046, 0.756, 0.658, 0.08,  0.059};

// A linear congruential generator with a fixed seed: the same sequence on every platform.
class DefaultSource : public KWRandomSource
{
public:
    int Draw() override
    {
        // Unsigned arithmetic wraps modulo 2^32, which the recurrence relies on. From state 1 the
        // new state is 1103527590, whose upper bits give 16838 as the first draw.
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state / 65536u) % 32768u);
    }
    void Reset() { m_state = 1u; }

private:
    std::uint32_t m_state = 1u;
};

DefaultSource g_default;
KWRandomSource* g_source = &g_default;

int DrawClamped()
{
    // An installed source may return a value out of range; the clamp keeps r + 1 in Next between 1
    // and 32768, so the divisor is never zero.
    const int r = g_source->Draw();
    return r < 0 ? 0 : (r > KWRandom::kMaxDraw ? KWRandom::kMaxDraw : r);
}

} // namespace

KWRandom::KWRandom()
{
    RegisterVersion();
}

void KWRandom::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KWRandom",
                          {"%Z% KW_Remember KW2XXXX KWRandom.cpp $Revision: 1.1 $",
                           "%Z% KW_Remember KWxxxx KWRandom.h $Revision: 1.1 $"});
}

KWRandomSource* KWRandom::SetSource(KWRandomSource* source)
{
    KWRandomSource* previous = g_source;
    g_source = source ? source : &g_default;
    // The default is reported as nullptr, so the result can be handed back to SetSource to restore
    // it.
    return previous == &g_default ? nullptr : previous;
}

void KWRandom::ResetDefaultSource()
{
    g_default.Reset();
}

double KWRandom::Fraction(int index)
{
    return index >= 0 && index < kFractionCount ? kFractions[index] : 0.0;
}

double KWRandom::Next()
{
    const int r = DrawClamped();
    m_value = r / 32767.0;
    // The returned fraction and the stored value differ: for r = 99 the value is about 0.003,
    // while 32767 / 100 = 327 and 327 mod 73 = 35 select 0.991.
    return kFractions[(kMaxDraw / (r + 1)) % kFractionCount];
}

double KWRandom::Scaled(double scale)
{
    Next();
    return scale * m_value;
}

double KWRandom::NextEvery(int n, double scale)
{
    ++m_counter;
    // With n = 3, two calls return the held value and the third draws.
    if (m_counter == n || n == 0) {
        Next();
        m_counter = 0;
    }
    return scale * m_value;
}

bool KWRandom::CoinFlip()
{
    return Next() > 0.5;
}

bool KWRandom::ToggleWith(double high, double low)
{
    const double x = Next();
    // Between low and high the state holds. UniformToggleValue switches the same state, so mixed
    // calls on one instance affect each other.
    if (x > high)
        m_state = true;
    else if (x < low)
        m_state = false;
    return m_state;
}

bool KWRandom::Toggle()
{
    return ToggleWith(0.75, 0.25);
}

bool KWRandom::ToggleWide()
{
    return ToggleWith(0.9, 0.1);
}

double KWRandom::ToggleValue(double value)
{
    return Toggle() ? value : 0.0;
}

double KWRandom::ToggleOne()
{
    return Toggle() ? 0.0 : 1.0;
}

double KWRandom::ToggleWideOne()
{
    return ToggleWide() ? 0.0 : 1.0;
}

double KWRandom::UniformToggleValue(double value)
{
    const double x = Scaled(1.0);
    if (x > 0.9)
        m_state = true;
    else if (x < 0.1)
        m_state = false;
    return m_state ? value : 0.0;
}

double KWRandom::UniformCoinValue(double value)
{
    return Scaled(1.0) > 0.5 ? value : 0.0;
}
