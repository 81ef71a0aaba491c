#pragma once
// The system-block library's pseudo-random source: models embed one per noisy quantity and take a
// new draw only every n-th call, so an offset holds for a while and then jumps. Every instance
// draws from one process-wide source of values 0 to 32767; by default a fixed-seed generator, so
// every run draws the same sequence.

class KWRandomSource
{
public:
    virtual ~KWRandomSource() = default;
    // A value 0 .. 32767.
    virtual int Draw() = 0;
};

class KWRandom
{
public:
    static constexpr int kMaxDraw = 32767;
    static constexpr int kFractionCount = 73;

    KWRandom();
    ~KWRandom() = default;

    // Replaces the process-wide source and returns the previous one; nullptr puts the default
    // generator back. The caller keeps ownership.
    static KWRandomSource* SetSource(KWRandomSource* source);
    // Restarts the default generator's sequence.
    static void ResetDefaultSource();

    // Draws r, keeps r / 32767 as Value and returns the fraction table entry (32767 / (r + 1)) mod 73.
    double Next();
    // scale x a uniform draw.
    double Scaled(double scale);
    // A new draw every n-th call (every call for n 0, never for n negative); returns scale x Value.
    double NextEvery(int n, double scale);
    bool CoinFlip();
    bool Toggle();
    bool ToggleWide();
    double ToggleValue(double value);
    double ToggleOne();
    double ToggleWideOne();
    double UniformToggleValue(double value);
    double UniformCoinValue(double value);

    bool GetState() const { return m_state; }
    double GetValue() const { return m_value; }
    int GetCounter() const { return m_counter; }

    static double Fraction(int index);
    static void RegisterVersion();

private:
    bool ToggleWith(double high, double low);

    bool m_state = false;
    double m_value = 0.0;
    int m_counter = 0;
};
